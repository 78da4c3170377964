#pragma once

#include <QList>
#include <QPersistentModelIndex>
#include <QString>
#include <QTableView>
#include <QtGlobal>

#include <deque>
#include <functional>

class ListenDelegate;
class ListenModell;
class ListenZeichner;

// A list box whose cells the window paints: a table view over a ListenModell
// with a ListenDelegate that calls the window's hooks (ListenZeichner). Rows
// and columns count from 0; columns in the window's numbering, hidden ones
// included (ListenModell).
//
// Events: a press in a cell goes to the window's CellPressed first (which may
// consume it); a press on the open/closed mark of an expandable row, and
// ZeileUmklappen, open or close it (ZeileAufgeklappt/ZeileZugeklappt). A press
// in a check-box column ticks or clears the box, and one in an editable column
// opens the cell's editor, as ZelleBearbeiten does; the editor reports each
// change of its text (ZellTextGeaendert), and both end in ZelleBearbeitet. A
// double-click reports its cell (DoppelKlick), a press on a column heading its
// column (UeberschriftGedrueckt; the list never sorts itself), and
// AuswahlGeaendert follows every change of the selected rows.
//
// ZelleBearbeitet comes inside the editor's commit, where no question may be
// asked and no row the editor sits in may go. An answer that asks or
// rebuilds the list listens to ZelleAbgeschlossen instead: the same edit,
// reported once from a queued call after the editor has closed (a tick in a
// check-box column too). Keys and text changes whose answer asks go through
// Nachher.
class Listenfeld : public QTableView
{
    Q_OBJECT
public:
    enum class Auswahl { Keine, Einzeln, Mehrfach };

    explicit Listenfeld(QWidget* parent = nullptr);

    // The model stays the caller's (or its parent's); the view does not own it.
    void SetzeModell(ListenModell* modell);
    ListenModell* Modell() const { return zModell; }
    void SetzeZeichner(ListenZeichner* zeichner);
    ListenDelegate* Delegat() const { return zDelegat; }

    // Presentation, as a window's layout gives it.
    void SetzeUeberschriftZeigen(bool zeigen);
    void SetzeGitter(bool waagerecht, bool senkrecht);
    void SetzeZeilenhoehe(int hoehe);
    void SetzeAuswahl(Auswahl art);
    void SetzeAufklappbar(bool aufklappbar);
    // Column widths over all columns, hidden ones included, separated by ",":
    // points ("30"), a share of the list's width ("100%") or "*" for an equal
    // share of what is left. Missing entries count as "*".
    void SetzeSpaltenbreiten(const QString& breiten);

    // The first selected row, -1 when none; whether a row is selected; all
    // selected rows in ascending order.
    qint64 AusgewaehlteZeile() const;
    bool ZeileAusgewaehlt(qint64 zeile) const;
    QList<qint64> AusgewaehlteZeilen() const;
    void ZeileAuswaehlen(qint64 zeile);
    void AuswahlAufheben();

    // Opens the editor of a cell of a visible column; false when there is none.
    bool ZelleBearbeiten(qint64 zeile, qint64 spalte);
    // Takes the text of the open cell editor into the model, as leaving the
    // cell does (ZelleBearbeitet included), and closes the editor; then the
    // answers still waiting (ZelleAbgeschlossen, Nachher) run at once, unless
    // it is called from one of them. Saving and closing call it, so that a
    // number still being typed is not lost.
    void BearbeitungAbschliessen();
    void ZeileUmklappen(qint64 zeile);

    // Runs the action from a queued call, outside the key press or the
    // commit that asks for it; an action that wants the text of an editor
    // still open ends it with BearbeitungAbschliessen first. Actions run one
    // after the other in the order asked: one asked while another waits for
    // an answer runs after it. Gone with the list, the actions are dropped.
    void Nachher(std::function<void()> aktion);

    // The rectangle of a cell in viewport coordinates (empty for a hidden one).
    QRect ZellRechteck(qint64 zeile, qint64 spalte) const;

signals:
    void DoppelKlick(qint64 zeile, qint64 spalte);
    void UeberschriftGedrueckt(qint64 spalte);
    void ZelleBearbeitet(qint64 zeile, qint64 spalte);
    void ZelleAbgeschlossen(qint64 zeile, qint64 spalte);
    void ZellTextGeaendert(qint64 zeile, qint64 spalte);
    void AuswahlGeaendert();
    void ZeileAufgeklappt(qint64 zeile);
    void ZeileZugeklappt(qint64 zeile);

protected:
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hinweis) override;
    void commitData(QWidget* editor) override;
    void selectionChanged(const QItemSelection& ausgewaehlt, const QItemSelection& abgewaehlt) override;

private:
    void BreitenAnwenden();
    // Reports the committed cell (ZelleAbgeschlossen) from a queued call.
    void AbschlussMelden();
    void Planen();
    void NaechsteAusfuehren();

    ListenModell* zModell = nullptr;
    ListenDelegate* zDelegat = nullptr;
    ListenZeichner* zZeichner = nullptr;
    QStringList zBreiten;
    // The cell whose editor is open (-1 when none).
    qint64 zEditZeile = -1;
    qint64 zEditSpalte = -1;
    // The cell committed by the editor still open; reported once it closes.
    QPersistentModelIndex zAbschluss;
    std::deque<std::function<void()>> zNachher;
    bool zNachherGeplant = false;
    bool zNachherLaeuft = false;
};

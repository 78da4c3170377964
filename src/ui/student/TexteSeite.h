#pragma once

#include "ui/student/SchuelerSeite.h"

#include <QPlainTextEdit>
#include <QSize>
#include <QtGlobal>

class QTreeWidget;
class QTreeWidgetItem;

// The inline text editor of the texts tab: a plain-text area laid over the
// text cell of one row. Angle brackets never enter it (typed, pasted or
// dropped); dropped text and text files are appended at its end. Tab ends
// the edit.
class TextEingabeFeld : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit TextEingabeFeld(QWidget* parent = nullptr);

    // The largest text file a drop reads.
    static constexpr qint64 HoechsteDateigroesse = 1024 * 1024;

    qint64 aktRow = -1;
    qint64 aktColumn = -1;
    // A drop is taken only while the row's own text is edited.
    bool NimmtAbwurf = false;

signals:
    // Tab was pressed: the edit ends before the focus moves on.
    void TabGedrueckt();

protected:
    bool event(QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    bool canInsertFromMimeData(const QMimeData* daten) const override;
    void insertFromMimeData(const QMimeData* daten) override;
    void dragEnterEvent(QDragEnterEvent* ereignis) override;
    void dragMoveEvent(QDragMoveEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;
};

// The tab "Texte": the document's text modules with the student's texts in
// one list of three columns (the module's name, a box set while the
// module's standard text applies, and the text that applies), which fills
// the page and follows it on all four edges. A press on a text opens the
// inline editor over its row, editable for an own text and read-only for the
// standard text; a changed text goes into the copy when the edit ends
// (another press in the list, Tab, leaving the tab, saving, moving on or
// closing). The editor holds the entry's SchuelerTextBaustein::kTextBytes
// (Bytegrenze). The row being edited opens again for the next student.
class TexteSeite : public SchuelerSeite
{
    Q_OBJECT
public:
    TexteSeite(const bool& initLaeuft, QWidget* parent = nullptr);

    // BausteineEintragen, then the editor again on the row that was open
    // when the window moved to another student.
    void Zeigen(Schueler& schueler) override;
    // Ends a pending edit, storing it.
    bool Uebernehmen() override;

    // Fills the rows from the document's modules and the copy's entries.
    void BausteineEintragen();
    // Opens the editor over the cell; a row outside the list opens nothing.
    void ManuelleTextEingabeAn(qint64 zeile, qint64 spalte);
    // Ends editing; a changed text goes into the copy and the list.
    void ManuelleTextEingabeAus();
    // The row open in the editor, -1 when none.
    qint64 AktuelleBausteinNr() const { return zAktuelleBausteinNr; }
    // A list window gave the module of the row an own text: the row shows it
    // as the own text in use and the editor opens on it.
    void TextVonListe(qint64 zeile, const QString& text);

    QTreeWidget* ListBoxBausteine = nullptr;
    TextEingabeFeld* TextEingabe = nullptr;
    QWidget* TextEingabefeldRahmen = nullptr;

signals:
    // The editor holds an unstored change (true) or none any more (false).
    void TextGeaendert(bool offen);

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    void hideEvent(QHideEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void CellAction(QTreeWidgetItem* zeile, int spalte);
    void EditorGeaendert();
    // The editor's text is the page's, not the user's: while the page fills
    // it, while it shows the standard text or is hidden.
    bool Fuellt() const;
    bool StandardtextGilt(qint64 zeile) const;

    Schueler* zSchueler = nullptr;
    bool zFuellt = false;
    bool zTextGeaendert = false;
    qint64 zAktuelleBausteinNr = -1;
    // The row open when the edit last ended without leaving the tab; the
    // next fill while the tab stays shown opens it again.
    qint64 zWiederOeffnen = -1;
    // The page's size when it was first shown, with the list in its laid-out size.
    QSize zGrundgroesse;
};

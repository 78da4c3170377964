#pragma once

#include "core/Menge.h"
#include "lists/EinfacheTabelle.h"
#include "lists/Tabellendaten.h"
#include "ui/controls/MenueEintrag.h"
#include "ui/core/ListenZeichner.h"
#include "ui/core/Nachrichtenfenster.h"

#include <QPoint>
#include <QString>
#include <QWidget>
#include <QtGlobal>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class Aufklappliste;
class AufklapplisteEinzel;
class Listenfeld;
class Listeninhalt;
class ListenGeneratorMuster;
class QAction;
class QFrame;
class QGroupBox;
class QLineEdit;
class QMimeData;
class QScrollBar;
class QTabWidget;
class ToolbarVorlage;

// A list box's hooks handed to functions, so one window serves several lists
// (and the content lists of every category) with handlers of its own.
class ListenGeneratorHaken : public ListenZeichner
{
public:
    std::function<bool(QPainter&, qint64, qint64, const QRect&)> Hintergrund;
    std::function<bool(QPainter&, qint64, qint64, const QRect&)> Text;
    std::function<bool(qint64, qint64, const QPoint&)> Druck;
    std::function<void(qint64, qint64, QLineEdit&)> EditorGeoeffnet;

    bool PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& r, QStyle::State) override
    {
        return Hintergrund ? Hintergrund(g, zeile, spalte, r) : false;
    }
    bool PaintCellText(QPainter& g, qint64 zeile, qint64 spalte, const QRect& r, QStyle::State) override
    {
        return Text ? Text(g, zeile, spalte, r) : false;
    }
    bool CellPressed(qint64 zeile, qint64 spalte, const QPoint& punkt) override
    {
        return Druck ? Druck(zeile, spalte, punkt) : false;
    }
    void CellEditorOpened(qint64 zeile, qint64 spalte, QLineEdit& editor) override
    {
        if (EditorGeoeffnet)
            EditorGeoeffnet(zeile, spalte, editor);
    }
};

// The divider between the template lists and the right pane: a grey outline
// that the user drags sideways; its mouse events go to the window.
class ListenGeneratorTeiler : public QWidget
{
    Q_OBJECT
public:
    explicit ListenGeneratorTeiler(QWidget* parent);

signals:
    // Positions in the coordinates of the window's content.
    void Gedrueckt(int x, int y);
    void Gezogen(int x);
    void Losgelassen();

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
};

// The list template generator: the course-list and overall-list templates of
// the lists folder, chosen on two tabs, edited in the property panels, the
// content tree and the sample table, and written to their files by "Sichern"
// or the closing question. The window works on a store of its own, read when
// it is built; nothing reaches the files or the other windows before saving,
// except a deletion, which removes the template's file at once.
//
// Positions are those of the window's content (below the toolbar), which is
// 900 x 572 when the window opens.
class ListenGenerator : public Nachrichtenfenster
{
    Q_OBJECT
public:
    ListenGenerator();
    ~ListenGenerator() override;

    // The one open editor, built when none is open.
    static ListenGenerator* Instanz();
    static ListenGenerator* Vorhanden();

    // --- Controls ---
    ToolbarVorlage* ToolbarWerkzeuge = nullptr;
    QWidget* Inhalt = nullptr;
    QTabWidget* TabPanelListen = nullptr;
    Listenfeld* Kurslisten = nullptr;
    Listenfeld* Gesamtlisten = nullptr;
    QGroupBox* GroupBoxEigenschaften = nullptr;
    Aufklappliste* ListBoxEigenschaftenMutter = nullptr;
    Listenfeld* ListBoxTabelle = nullptr;
    Listenfeld* ListBoxSpalte = nullptr;
    QGroupBox* GroupBoxInhalte = nullptr;
    AufklapplisteEinzel* ListBoxInhalteMutter = nullptr;
    QScrollBar* ScrollBarX = nullptr;
    Listenfeld* MusterTabelle = nullptr;
    QLineEdit* EditUeberschrift = nullptr;
    QFrame* MarkAktuelleSpalte = nullptr;
    ListenGeneratorTeiler* Teiler = nullptr;

    QAction* zToolNeu = nullptr;
    QAction* zToolDuplizieren = nullptr;
    QAction* zToolLoeschen = nullptr;
    QAction* zToolZeigen = nullptr;
    QAction* zToolSichern = nullptr;

    // The content list of a category; nullptr for an unknown one.
    Listenfeld* Inhaltsliste(qint64 rubrik) const;
    Listeninhalt* InhaltslistenInhalt(qint64 rubrik) const;

    // --- State ---
    Menge zOrdnerInhalteOffen;
    EinfacheTabellePtr zTabelle;
    Menge zInhalte;
    // The half-years chosen on the several-half-years selector; never empty.
    Menge zSemesterMenge {QStringLiteral("0")};
    qint64 zAbifach = 1;
    qint64 zSemester = 0;
    qint64 zFHRSemester = 0;
    Menge zRubriken;
    bool zIstKursliste = false;
    std::unique_ptr<Tabellendaten> zTabellen;
    qint64 zAktuelleKL = -1;
    qint64 zAktuelleGL = -1;
    bool eintragen = false;
    qint64 zXPos = 0;
    qint64 zSpaltenNr = 0;
    qint64 zAlteBreite = 0;
    bool zNameGeaendert = false;
    qint64 zMaxBreite = 568;
    qint64 zXAlt = 0;

    // --- Seams: the pop-up menus and the start of a column drag. The
    // defaults pop the menu up at the global position and run the drag. ---
    std::function<std::optional<QString>(const QList<MenueEintrag>&, const QPoint&)> MenueWahl;
    std::function<void(qint64 spalte)> SpalteZiehen;

    // --- Toolbar and template lists ---
    void ToolbarWerkzeuge_Pressed(QAction* knopf);
    void ToolAnpassen();
    void UpdateKurslisten();
    void UpdateGesamtlisten();
    void Bearbeiten(bool kursliste);
    void TabPanelListen_PanelChanged();
    void Liste_SelectionChanged(bool kursliste);
    void Liste_CellAction(bool kursliste, qint64 zeile);
    void Kurslisten_StandardKlick(qint64 zeile);
    // The name for a renamed template: the text itself unless another
    // template of the kind bears it (letter case ignored), else with the
    // first free number from 1.
    QString NameFuerUmbenennung(bool kursliste, const QString& text) const;

    // --- Property panels ---
    void EigenschaftenInit();
    void UpdateEigenschaftenHoehe();
    void ListeTabelleErzeugen();
    void ListeTabelleEintragen();
    void ListeTabelleAnwenden(qint64 zeile);
    void ListeSpalteErzeugen();
    void ListeSpalteEintragen();
    void ListeSpalteAnwenden(qint64 zeile);
    void EigenschaftenEintragen();
    bool ListBoxTabelle_CellPressed(qint64 zeile, qint64 spalte);
    bool ListBoxSpalte_CellPressed(qint64 zeile, qint64 spalte, bool option);
    Listeninhalt* TabellenInhalt() const { return zTabellenInhalt; }
    Listeninhalt* SpaltenInhalt() const { return zSpaltenInhalt; }

    // --- Content tree ---
    void InhaltslistenErzeugen();
    void BauSteineEintragen();
    void GlobalBauSteineEintragen();
    void ZusatzdatenEintragen();
    void WennBausteineEintragen();
    void InhalteEintragen(const QString& rubriken);
    void InhalteInit();
    void SetzeSpaltenInhalt(const QString& code);
    bool FHRWahl(qint64 x, qint64 breite);
    bool AbiFachWahl(qint64 x, qint64 breite);
    bool Semesterwahl(qint64 x, qint64 breite, bool einzeln);
    bool Inhaltsliste_CellPressed(qint64 rubrik, qint64 zeile, qint64 x);
    // The code a row of a content list writes.
    QString InhaltsCode(qint64 rubrik, qint64 zeile) const;

    // --- Sample table, heading and divider ---
    void Update();
    void UpdateMusterTabelle();
    void SetzeAktuelleSpalte(qint64 n);
    void MarkiereAktuelleSpalte();
    void RollbalkenEinstellen();
    void NeuePositionen();
    void UpdateUeberschrift();
    bool MusterTabelle_CellPressed(qint64 zeile, qint64 spalte, bool option);
    void MusterTabelle_CellAction(qint64 zeile, qint64 spalte);
    // A drop at x, measured from the left edge of the table's first column.
    void MusterTabelle_DropObject(const QMimeData& daten, qint64 x);
    // The border band's press at x (viewport position): true when it starts
    // a width drag.
    bool MusterTabelle_MouseDown(qint64 x, qint64 y);
    void MusterTabelle_MouseDrag(qint64 x);
    void MusterTabelle_MouseUp();
    void MusterTabelle_MouseMove(qint64 x, qint64 y);
    // The height of the band at the top of the sample table in which a press
    // near a column border drags it: the heading row.
    qint64 TrennerBand() const;
    void EditUeberschrift_TextChanged(const QString& text);
    bool Event_MouseDown(qint64 x, qint64 y);
    void Event_MouseDrag(qint64 x);
    void Event_MouseUp();
    bool TeilerZiehtGerade() const { return zTeilerZieht; }

    // --- Messages ---
    bool MFensterGesichert() override;
    void MBasisTexteGeaendert() override;
    void MGlobaleTexteGeaendert() override;
    void MZusatzdatenGeaendert() override;

    static constexpr const char* kMimeSpalten = "kuvra.listenSpalten";

protected:
    bool Event_CancelClosing(bool anwendungWirdBeendet) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void ToolbarInit();
    void SteuerelementeAnlegen();
    void ListenordnerPruefen();
    void Neu();
    void Duplizieren();
    void Loeschen();
    void Zeigen();
    void Sichern();
    void EinfuegenUndWaehlen(const EinfacheTabellePtr& tabelle);
    qint64 Kennung(const Listeninhalt& inhalt, qint64 zeile, bool kursliste) const;
    void ListeFuellen(bool kursliste);
    void Eigenschaftszeilen(Listeninhalt& inhalt, const QStringList& beschriftungen);
    bool Eigenschaftsliste_Zeichnen(QPainter& g, const Listeninhalt& inhalt, qint64 zeile, qint64 spalte,
                                    const QRect& r, bool hintergrund);
    void Eigenschaften_Ereignis(bool eintragen, qint64 oben, const QString& schluessel);
    void Inhalte_Ereignis(bool eintragen, qint64 oben, const QString& schluessel);
    bool Inhaltsliste_Zeichnen(QPainter& g, qint64 rubrik, qint64 zeile, const QRect& r);
    void ModulListeFuellen(qint64 rubrik, const QStringList& namen);
    void ModulRubrikKorrigieren(qint64 rubrik);
    std::optional<QString> Waehlen(const QList<MenueEintrag>& eintraege, const Listenfeld& liste, qint64 zeile);
    bool Speichern();
    qint64 SpaltenLinks(qint64 spalte) const;

    Listeninhalt* zKurslistenInhalt = nullptr;
    Listeninhalt* zGesamtlistenInhalt = nullptr;
    Listeninhalt* zTabellenInhalt = nullptr;
    Listeninhalt* zSpaltenInhalt = nullptr;
    Listeninhalt* zMusterInhalt = nullptr;
    ListenGeneratorHaken zKurslistenHaken;
    ListenGeneratorHaken zGesamtlistenHaken;
    ListenGeneratorHaken zTabellenHaken;
    ListenGeneratorHaken zSpaltenHaken;
    ListenGeneratorHaken zMusterHaken;
    struct Inhaltsglied
    {
        Listenfeld* liste = nullptr;
        Listeninhalt* inhalt = nullptr;
        std::unique_ptr<ListenGeneratorHaken> haken;
    };
    std::map<qint64, Inhaltsglied> zInhaltslisten;
    bool zKurslistenAbsteigend = false;
    bool zGesamtlistenAbsteigend = false;
    bool zBreiteZieht = false;
    bool zTeilerZieht = false;
    bool zOption = false;
    // The viewports the window filters, as they were when the filter was
    // installed: the filter compares with them and never asks the lists,
    // which it also sees while they are being destroyed.
    const QObject* zMusterFlaeche = nullptr;
    const QObject* zSpaltenFlaeche = nullptr;
};

#pragma once

#include "core/Menge.h"
#include "ui/core/Kantenanker.h"
#include "ui/core/Nachrichtenfenster.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

class AuswahlListbox;
class Codierer;
class QMenu;
class QProgressDialog;
class Teilblockung;
class VerteilKursModell;
class VerteilungsAuftrag;
struct SATVorgaben;
struct VorgabenErgebnis;
class BlockSteuerung;
class BlockungsUebersicht;
class BlockrasterModell;
class BlockungsAuftrag;
class QDrag;
class QProgressDialog;
class Blockung;
class BlockungslistenModell;
class KursgruppenlistenModell;
class QMenu;
class Rueckrufzeichner;
class QAction;
class QMimeData;
class TeilblockungslistenModell;
class Listeninhalt;
class Listenfeld;
class MarkierungenListbox;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Seitenpanel;
class SourceList;
class ToolbarVorlage;

// The window in which all course blockings of the open document are edited:
// a page panel with the five pages "Blockungen", "Kurse", "Blocken",
// "Verteilen" and "Schüler", a column beside it with the course-change list,
// and the toolbar. At most one is open (Einzelfenster<BlockFenster>).
//
// The window is laid out from design data: every control has its place in
// window coordinates (the content area's top-left corner is 0, 0; the toolbar
// and menu bar lie outside it), its locked edges and its properties, and the
// controls are created in one fixed order, a parent before its children. A
// failure while one is created ends the creation there and leaves the
// constructor. Every control is reached through the accessor of its name;
// members of a control set by their index from 0.
//
// The window edits working copies of all blockings and exam plans, which its
// controller BlockSteuerung owns with the selection and the changed state;
// the window shows them and hands the user's commands to it. Only "Sichern"
// (or the question on closing) writes them back into the document.
class BlockFenster : public Nachrichtenfenster
{
    Q_OBJECT
public:
    static constexpr int Designbreite = 1000;
    static constexpr int Designhoehe = 536;
    static constexpr int Hoechstmass = 32000;

    BlockFenster();
    ~BlockFenster() override;

    // The content area below the toolbar, in whose coordinates the design
    // places the controls.
    QWidget* Inhalt() const { return zInhalt; }
    // A control's rectangle in window coordinates.
    QRect Fensterrechteck(const QWidget* steuerelement) const;
    // The locked edges a control was created with.
    Kantenanker::Kanten Kanten(const QWidget* steuerelement) const;

    bool MOrganisationsfensterGeoeffnet() override;
    bool MFensterGesichert() override;
    void MListeSchuelerMengeGeaendert(const Menge& schueler, qint64 teilblockung, qint64 kursgruppe,
                                      qint64 kurs) override;
    void MNeueHalbjahrBezeichnung() override;
    void MErlaubteFaecherGeaendert(const Menge& halbjahre) override;
    void MAPODateiGeaendert() override;
    void MErlaubteKurseGeloescht(const Menge& faecher) override;
    void MSchuelerImportiert(const Menge& schueler) override;
    void MSchuelerGeaendert(qint64 alt, qint64 neu) override;
    void MSchuelerLoeschen(const Menge& schueler) override;
    void MSchuelerAPOGeaendert(const Menge& schueler) override;
    // Every course group of the copies admits every rule version now; the
    // page shown and the course-change list follow (BlockFenster_Aendern.cpp).
    void MKursgruppenAnAPOAnpassen() override;

    // The working copies, the selection and the changed state.
    BlockSteuerung& Steuerung() const { return *zSteuerung; }
    BlockungslistenModell* Blockungsliste() const { return zBlockungsliste; }
    TeilblockungslistenModell* Teilblockungsliste() const { return zTeilblockungsliste; }

    // The overview page shown from the controller's state: the lists, the
    // slots, the fields of the selected blocking and part-blocking.
    void BlockungenEintragen();
    void TeilBlockungenEintragen();
    void TeilblockungWechseln(qint64 i);
    // The selected blocking's row and the six slots written again.
    void BlockungAendern();
    // The selected part-blocking's row written again.
    void TeilBlockungAendern();

    // The toolbar's commands and the print command "Drucken ...".
    QAction* ToolSichern() const { return zToolSichern; }
    QAction* ToolUebersicht() const { return zToolUebersicht; }
    void ToolbarPressed(QAction* item);
    bool _AblageDrucken_Action();
    // The help topic of a page; empty for an index that is no page.
    static QString Hilfethema(qint64 seite);

    // The courses page (BlockFenster_Kurse.cpp).
    KursgruppenlistenModell* Kursgruppenliste() const { return zKursliste; }
    Listeninhalt* APOListe() const { return zAPOListe; }
    Listeninhalt* Blockraster() const { return zBlockraster; }
    // The selected rows of the course-group list as groups and courses.
    QList<std::pair<qint64, qint64>> AusgewaehlteKurszeilen() const;
    void ListBoxKurse_CellAction(qint64 zeile, qint64 spalte);
    bool ListBoxKurse_CellKeyDown(qint64 zeile, qint64 spalte, int taste);
    void ListBoxKurse_DoublePressed();
    void ListBoxKurse_SelectionChanged();
    void ListBoxKurse_ColumnSorted(qint64 spalte);
    void ListBoxFaecher_Uebernehmen();
    void ListBoxMarkierung_MenueOeffnen();
    void ButtonKurseNeu_Pressed();
    void ButtonKurseLoeschen_Pressed();
    void EditBlockzahl_TextChanged();
    void ListBoxBloecke_CellPressed(qint64 zeile, qint64 spalte);
    // The block grid laid out for the selected part-blocking.
    void BlockrasterAnlegen();
    // The info line's menu of part-blockings, and a choice from it.
    void BlockInfoMenueFuellen(QMenu& menue) const;
    void BlockInfoGewaehlt(const QString& name);
    // How a pop-up menu is shown and answered: the chosen action or nullptr.
    // Tests put a choice of their own here.
    using Menuewahl = QAction* (*)(QMenu& menue);
    static void SetzeMenuewahl(Menuewahl wahl);

    // The blocking page's course list (BlockFenster_Blocken.cpp): the drag
    // data of a row, a heading moved onto a row, dropped data.
    QMimeData* ListBoxBlockenKurse_DragRow(qint64 zeile);
    void ListBoxBlockenKurse_DragReorderRows(qint64 von, qint64 nach);
    bool ListBoxBlockenKurse_DropObject(const QMimeData* daten);
    static const QString KursInBlockungFormat;
    static const QString KursAusBlockungFormat;
    // The blocking page (BlockFenster_Blockraster.cpp): the block grid, its
    // drags and the blocking runs.
    BlockrasterModell* Blockraster_Ergebnis() const { return zBlockergebnis; }
    void BlockdatenUpdate(qint64 b);
    void BlockListeAnpassen();
    void ErgebnisZeigen();
    // Ends a block name being edited: the text goes to its block.
    void BlocknamenAbschliessen();
    void BlockungNeu_Pressed();
    void BlockungManuell_Pressed();
    void BlockungRechnen_Pressed();
    void BlockungSolver_Pressed();
    bool ListboxBlockenErgebnis_CellPressed(qint64 zeile, qint64 spalte);
    void ListboxBlockenErgebnis_CellAction(qint64 zeile, qint64 spalte);
    bool ListboxBlockenErgebnis_CellKeyDown(qint64 zeile, qint64 spalte, int taste);
    void ListboxBlockenErgebnis_DragEnter();
    void ListboxBlockenErgebnis_DragOver(const QPoint& punkt, const QMimeData* daten);
    void ListboxBlockenErgebnis_DragExit();
    void ListboxBlockenErgebnis_DropObject(const QMimeData* daten);
    // The drag state the grid paints.
    const Menge& GesperrteBloecke() const;
    qint64 AktDropOverBlockNr() const { return zAktDropOverBlockNr; }
    bool AktDropOvermoeglich() const { return zAktDropOvermoeglich; }
    bool Over() const { return zOver; }
    // The heuristic run in progress and its progress window; nullptr between runs.
    BlockungsAuftrag* LaufenderAuftrag() const;
    QProgressDialog* Fortschrittsanzeige() const { return zFortschritt; }
    // How a drag of a course cell is run: by default QDrag::exec. Tests put
    // their own here, which gets the prepared drag.
    using Ziehstart = void (*)(QDrag& ziehen);
    static void SetzeZiehstart(Ziehstart start);
    // The course-change list (BlockFenster_Umwahlliste.cpp).
    Listeninhalt* Umwahlinhalt() const { return zUmwahlinhalt; }
    void Umwahlliste_CellPressed(qint64 zeile);
    void Umwahlliste_SelectionChanged();
    // "Ändern" of the courses page.
    void ButtonKurseAendern_Pressed();

    // The handlers of the overview page's controls; the controls call them.
    void ListBoxBlockung_SelectionChanged();
    void ListBoxBlockung_DoublePressed();
    void ListBoxBlockung_ColumnSorted(qint64 spalte);
    void ListBoxBlockung_DragReorderRows(qint64 von, qint64 nach);
    void EditAktBlock_DropObject(qint64 slot, const QMimeData* daten);
    void ButtonBlockungNeu_Pressed();
    void ButtonBlockungKopie_Pressed();
    void ButtonBlockungLoeschen_Pressed();
    void ButtonBlockungAendern_Pressed();
    void ListBoxTeilBlockung_SelectionChanged();
    void ListBoxTeilBlockung_DragReorderRows(qint64 von, qint64 nach);
    void EditTeilBlockBezeichnung_TextChanged();
    void EditTeilBlockAnzahl_FocusLost();
    void ButtonTeilBlockungNeu_Pressed();
    void ButtonTeilBlockungLoeschen_Pressed();

    // The accessors, in creation order.
    Seitenpanel* Panel() const { return e.Panel; }
    QGroupBox* GroupBlockung() const { return e.GroupBlockung; }
    QPushButton* ButtonBlockungNeu() const { return e.ButtonBlockungNeu; }
    QPushButton* ButtonBlockungKopie() const { return e.ButtonBlockungKopie; }
    QPushButton* ButtonBlockungLoeschen() const { return e.ButtonBlockungLoeschen; }
    QGroupBox* GroupAktuelleBlockungen() const { return e.GroupAktuelleBlockungen; }
    QLineEdit* EditAktBlock(qint64 index) const { return Mitglied(e.EditAktBlock, index); }
    QLabel* StaticHalbjahr(qint64 index) const { return Mitglied(e.StaticHalbjahr, index); }
    Listenfeld* ListBoxBlockung() const { return e.ListBoxBlockung; }
    QGroupBox* Groupeigenschaften() const { return e.Groupeigenschaften; }
    QLabel* StaticBlockBezeichnung() const { return e.StaticBlockBezeichnung; }
    QGroupBox* GroupHalbjahre() const { return e.GroupHalbjahre; }
    QRadioButton* RadioHalbjahr(qint64 index) const { return Mitglied(e.RadioHalbjahr, index); }
    QLineEdit* EditBlockBezeichnung() const { return e.EditBlockBezeichnung; }
    QPushButton* ButtonBlockungAendern() const { return e.ButtonBlockungAendern; }
    QGroupBox* GroupTeilBlockung() const { return e.GroupTeilBlockung; }
    Listenfeld* ListBoxTeilBlockung() const { return e.ListBoxTeilBlockung; }
    QLabel* StaticteilBlockBezeichnung() const { return e.StaticteilBlockBezeichnung; }
    QLineEdit* EditTeilBlockBezeichnung() const { return e.EditTeilBlockBezeichnung; }
    QLabel* StaticTeilBlockAnzahl() const { return e.StaticTeilBlockAnzahl; }
    QLineEdit* EditTeilBlockAnzahl() const { return e.EditTeilBlockAnzahl; }
    QPushButton* ButtonTeilBlockungNeu() const { return e.ButtonTeilBlockungNeu; }
    QPushButton* ButtonTeilBlockungLoeschen() const { return e.ButtonTeilBlockungLoeschen; }
    QLabel* StaticBlockInfoKurse() const { return e.StaticBlockInfoKurse; }
    QGroupBox* GroupDefinieren() const { return e.GroupDefinieren; }
    QLabel* StaticBezeichnung() const { return e.StaticBezeichnung; }
    QLineEdit* EditBezeichnung() const { return e.EditBezeichnung; }
    QLabel* StaticKuerzel() const { return e.StaticKuerzel; }
    QLineEdit* EditKuerzel() const { return e.EditKuerzel; }
    QLabel* StaticBloecke() const { return e.StaticBloecke; }
    QLineEdit* EditBlockzahl() const { return e.EditBlockzahl; }
    QLabel* StaticFaecher() const { return e.StaticFaecher; }
    AuswahlListbox* ListBoxFaecher() const { return e.ListBoxFaecher; }
    QLabel* StaticMarkierungen() const { return e.StaticMarkierungen; }
    MarkierungenListbox* ListBoxMarkierung() const { return e.ListBoxMarkierung; }
    QLabel* StaticAPO() const { return e.StaticAPO; }
    Listenfeld* ListBoxAPO() const { return e.ListBoxAPO; }
    QPushButton* ButtonKurseNeu() const { return e.ButtonKurseNeu; }
    QPushButton* ButtonKurseLoeschen() const { return e.ButtonKurseLoeschen; }
    QGroupBox* GroupEinstellen() const { return e.GroupEinstellen; }
    QLabel* StaticFreieBloecke() const { return e.StaticFreieBloecke; }
    Listenfeld* ListBoxBloecke() const { return e.ListBoxBloecke; }
    Listenfeld* ListBoxKurse() const { return e.ListBoxKurse; }
    QLabel* StaticBlockInfoBlocken() const { return e.StaticBlockInfoBlocken; }
    QLabel* StaticBlockenKurse() const { return e.StaticBlockenKurse; }
    SourceList* ListBoxBlockenKurse() const { return e.ListBoxBlockenKurse; }
    QLabel* StaticBlockenBloecke() const { return e.StaticBlockenBloecke; }
    QLabel* StaticBlockInfoVerteilen() const { return e.StaticBlockInfoVerteilen; }
    Listenfeld* ListBoxVerteilenKurse() const { return e.ListBoxVerteilenKurse; }
    Listenfeld* ListBoxVerteilenSchueler() const { return e.ListBoxVerteilenSchueler; }
    QLabel* StaticTextLehrer() const { return e.StaticTextLehrer; }
    QLineEdit* EditLehrer() const { return e.EditLehrer; }
    QPushButton* ButtonKurseAendern() const { return e.ButtonKurseAendern; }
    QPushButton* ButtonVerteilenStart() const { return e.ButtonVerteilenStart; }
    QPushButton* BlockungNeu() const { return e.BlockungNeu; }
    QPushButton* BlockungRechnen() const { return e.BlockungRechnen; }
    QPushButton* BlockungManuell() const { return e.BlockungManuell; }
    Listenfeld* ListBoxVerteilenZahlen() const { return e.ListBoxVerteilenZahlen; }
    Listenfeld* ListBoxSchuelerFaecher(qint64 index) const { return Mitglied(e.ListBoxSchuelerFaecher, index); }
    Listenfeld* ListBoxSchuelerKurse(qint64 index) const { return Mitglied(e.ListBoxSchuelerKurse, index); }
    Listenfeld* ListBoxSchuelerBloecke(qint64 index) const { return Mitglied(e.ListBoxSchuelerBloecke, index); }
    QLabel* StaticBlockInfoSchueler() const { return e.StaticBlockInfoSchueler; }
    QPushButton* ButtonVerteilenLeeren() const { return e.ButtonVerteilenLeeren; }
    QLabel* Zeitfeld() const { return e.Zeitfeld; }
    Listenfeld* ListboxBlockenErgebnis() const { return e.ListboxBlockenErgebnis; }
    QPushButton* BlockungSolver() const { return e.BlockungSolver; }
    QPushButton* BlockungDijkstra() const { return e.BlockungDijkstra; }
    QFrame* ToolbarSeparator1() const { return e.ToolbarSeparator1; }
    QPushButton* ButtonVerteilenAutomat() const { return e.ButtonVerteilenAutomat; }
    QPushButton* WeiterDijkstra() const { return e.WeiterDijkstra; }
    Listenfeld* Umwahlliste() const { return e.Umwahlliste; }
    QCheckBox* CheckBoxNurTeilblockung() const { return e.CheckBoxNurTeilblockung; }

    // The number of members of a control set as far as they exist.
    qint64 AnzahlListBoxSchueler() const { return qint64(e.ListBoxSchuelerFaecher.size()); }

    // The page switch, handed the selected page counted from 0. The pages
    // other than the overview need a selected blocking, else the overview
    // is shown.
    virtual void PanelWechseln(qint64 seite);

    // The distribution page (BlockFenster_Verteilen.cpp): the course list
    // with its group and course rows, the student list of the selected row,
    // the course sizes, the runs and the placing of students by hand.
    VerteilKursModell* VerteilenKursliste() const { return zVerteilKurse; }
    Listeninhalt* VerteilenSchuelerliste() const;
    Listeninhalt* VerteilenZahlenliste() const;
    // Fills the student list and the teacher field for the selected row.
    void UpdateVerteilenSchueler();
    void ListBoxVerteilenKurse_SelectionChanged();
    void ListBoxVerteilenKurse_RowExpanded(qint64 zeile);
    void ListBoxVerteilenKurse_CellAction(qint64 zeile, qint64 spalte);
    void ListBoxVerteilenKurse_CellTextChanged(qint64 zeile, qint64 spalte);
    bool ListBoxVerteilenKurse_CellPressed(qint64 zeile, qint64 spalte);
    bool ListBoxVerteilenKurse_KeyDown(const QString& taste);
    bool ListBoxVerteilenKurse_HeaderPressed(qint64 spalte);
    void ListBoxVerteilenKurse_DoublePressed();
    // The drag of a course row's students (empty for a group row) and their
    // drop on a course row.
    QString ListBoxVerteilenKurse_DragRow(qint64 zeile) const;
    void ListBoxVerteilenKurse_DropObjectOnRow(qint64 zeile, const QString& daten);
    bool ListBoxVerteilenSchueler_CellPressed(qint64 zeile, qint64 spalte);
    void ListBoxVerteilenZahlen_SelectionChanged();
    void ButtonVerteilenStart_Pressed();
    void ButtonVerteilenLeeren_Pressed();
    void ButtonVerteilenAutomat_Pressed();
    // The info line's menu of part-blockings, and a choice from it.
    void StaticBlockInfoVerteilen_MenueFuellen(QMenu& menue) const;
    void StaticBlockInfoVerteilen_Gewaehlt(const QString& name);
    // The heuristic run still going (its progress window open).
    bool VerteilungLaeuft() const;
    // What stands in for the modal steps in tests: the limits dialog and
    // the solver window (pop-up menus answer through SetzeMenuewahl).
    using Verteilvorgaben = VorgabenErgebnis (*)(Teilblockung& teilblockung, const SATVorgaben& vorgaben,
                                                 QWidget* eltern);
    using Verteilsolver = bool (*)(Codierer& codierer, QWidget* eltern);
    static void SetzeVerteilvorgaben(Verteilvorgaben abfrage);
    static void SetzeVerteilsolver(Verteilsolver solver);

    // The students page (BlockFenster_Schueler.cpp).
    qint64 MaxBlocklisten() const { return zMaxBlocklisten; }
    void OrganisationsdatenAendern(qint64 i, qint64 zeile, qint64 spalte, const QString& text);
    bool ListBoxSchuelerKurse_CellPressed(qint64 i, qint64 zeile, qint64 spalte);
    // The result grid and the counts grid follow the panel's width (only
    // while a part-blocking is selected).
    void Event_Resizing();

protected:
    bool Event_CancelClosing(bool anwendungWirdBeendet) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

    // The fillers of the pages that the page switch and the message
    // reactions call; the courses, blocking, distribution and students pages
    // fill their lists in them.
    virtual void BlockZahlfuerKurseVoreinstellen();
    virtual void UpdateKurseTeilblockung();
    virtual void BlocklisteErzeugen();
    virtual void BlockdatenEintragen();
    virtual void KursListeEintragen();
    virtual void UpdateVerteilliste();
    virtual void UpdateVerteilenKurse();
    virtual void UpdateVerteilenZahlen();
    virtual void OrganisationsdatenEintragen();
    // The course-change list beside the pages; without a blocking it is empty.
    virtual void UpdateUmwahlliste(bool alle);

    // The accessors the window's own operations use.
    QRadioButton* RadioButtonUmwahl(qint64 index) const { return Mitglied(e.RadioButtonUmwahl, index); }
    QLabel* LabelSchuelerzahl() const { return e.LabelSchuelerzahl; }
    QLabel* LabelSchuelerzahlText() const { return e.LabelSchuelerzahlText; }
    ToolbarVorlage* ToolbarWerkzeuge() const { return e.ToolbarWerkzeuge; }

private:
    // Applies the window's own properties.
    void _Layout();
    // The four runs of the fixed creation order.
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    void _CreateControls3();

    void Panel_PanelChanged(Seitenpanel* panel);

    // The controller, the models and the wiring of the overview page.
    void UebersichtEinrichten();
    void ToolbarInit();
    void AddMenuHandlers();
    void MenueEinstellen();
    // The info text of the courses and blocking pages.
    QString BlockInfo(bool mitBlockzahl) const;
    void SchuelerzahlEintragen();
    void AktBlockEintragen();
    void HalbjahrTexteEintragen();
    // The redraw after a change message: the shown page filled again.
    void SeiteNeuZeigen();
    void KurseEinrichten();
    void BlockenEinrichten();
    void KursseiteZeigen();
    void DefinitionZuruecksetzen();
    // Opens the cell editor of the course count (column 3) or the maximum (7).
    void KurszelleOeffnen(qint64 zeile, qint64 spalte);
    static QAction* MenueZeigen(QMenu& menue);

    // A member of a control set; nullptr for an index that no member bears.
    template <class W>
    static W* Mitglied(const std::vector<W*>& satz, qint64 index)
    {
        return index >= 0 && index < qint64(satz.size()) ? satz[size_t(index)] : nullptr;
    }

    // Puts a created control in its place: named, at its window rectangle
    // inside its parent, with its locked edges.
    template <class W>
    W* Platzieren(W* steuerelement, const char* name, const QRect& fenster, Kantenanker::Kanten kanten = {})
    {
        PlatzierenIn(steuerelement, name, fenster, kanten);
        return steuerelement;
    }
    void PlatzierenIn(QWidget* steuerelement, const char* name, const QRect& fenster, Kantenanker::Kanten kanten);
    QWidget* Seite(qint64 seite) const;

    QWidget* zInhalt = nullptr;
    Kantenanker* zAnker = nullptr;

    struct Steuerelemente
    {
        Seitenpanel* Panel = nullptr;
        QGroupBox* GroupBlockung = nullptr;
        QPushButton* ButtonBlockungNeu = nullptr;
        QPushButton* ButtonBlockungKopie = nullptr;
        QPushButton* ButtonBlockungLoeschen = nullptr;
        QGroupBox* GroupAktuelleBlockungen = nullptr;
        std::vector<QLineEdit*> EditAktBlock;
        std::vector<QLabel*> StaticHalbjahr;
        Listenfeld* ListBoxBlockung = nullptr;
        QGroupBox* Groupeigenschaften = nullptr;
        QLabel* StaticBlockBezeichnung = nullptr;
        QGroupBox* GroupHalbjahre = nullptr;
        std::vector<QRadioButton*> RadioHalbjahr;
        QLineEdit* EditBlockBezeichnung = nullptr;
        QPushButton* ButtonBlockungAendern = nullptr;
        QGroupBox* GroupTeilBlockung = nullptr;
        Listenfeld* ListBoxTeilBlockung = nullptr;
        QLabel* StaticteilBlockBezeichnung = nullptr;
        QLineEdit* EditTeilBlockBezeichnung = nullptr;
        QLabel* StaticTeilBlockAnzahl = nullptr;
        QLineEdit* EditTeilBlockAnzahl = nullptr;
        QPushButton* ButtonTeilBlockungNeu = nullptr;
        QPushButton* ButtonTeilBlockungLoeschen = nullptr;
        QLabel* StaticBlockInfoKurse = nullptr;
        QGroupBox* GroupDefinieren = nullptr;
        QLabel* StaticBezeichnung = nullptr;
        QLineEdit* EditBezeichnung = nullptr;
        QLabel* StaticKuerzel = nullptr;
        QLineEdit* EditKuerzel = nullptr;
        QLabel* StaticBloecke = nullptr;
        QLineEdit* EditBlockzahl = nullptr;
        QLabel* StaticFaecher = nullptr;
        AuswahlListbox* ListBoxFaecher = nullptr;
        QLabel* StaticMarkierungen = nullptr;
        MarkierungenListbox* ListBoxMarkierung = nullptr;
        QLabel* StaticAPO = nullptr;
        Listenfeld* ListBoxAPO = nullptr;
        QPushButton* ButtonKurseNeu = nullptr;
        QPushButton* ButtonKurseLoeschen = nullptr;
        QGroupBox* GroupEinstellen = nullptr;
        QLabel* StaticFreieBloecke = nullptr;
        Listenfeld* ListBoxBloecke = nullptr;
        Listenfeld* ListBoxKurse = nullptr;
        QLabel* StaticBlockInfoBlocken = nullptr;
        QLabel* StaticBlockenKurse = nullptr;
        SourceList* ListBoxBlockenKurse = nullptr;
        QLabel* StaticBlockenBloecke = nullptr;
        QLabel* StaticBlockInfoVerteilen = nullptr;
        Listenfeld* ListBoxVerteilenKurse = nullptr;
        Listenfeld* ListBoxVerteilenSchueler = nullptr;
        QLabel* StaticTextLehrer = nullptr;
        QLineEdit* EditLehrer = nullptr;
        QPushButton* ButtonKurseAendern = nullptr;
        QPushButton* ButtonVerteilenStart = nullptr;
        QPushButton* BlockungNeu = nullptr;
        QPushButton* BlockungRechnen = nullptr;
        QPushButton* BlockungManuell = nullptr;
        Listenfeld* ListBoxVerteilenZahlen = nullptr;
        std::vector<Listenfeld*> ListBoxSchuelerFaecher;
        std::vector<Listenfeld*> ListBoxSchuelerKurse;
        std::vector<Listenfeld*> ListBoxSchuelerBloecke;
        QLabel* StaticBlockInfoSchueler = nullptr;
        QPushButton* ButtonVerteilenLeeren = nullptr;
        QLabel* Zeitfeld = nullptr;
        Listenfeld* ListboxBlockenErgebnis = nullptr;
        QPushButton* BlockungSolver = nullptr;
        QPushButton* BlockungDijkstra = nullptr;
        QFrame* ToolbarSeparator1 = nullptr;
        QPushButton* ButtonVerteilenAutomat = nullptr;
        QPushButton* WeiterDijkstra = nullptr;
        Listenfeld* Umwahlliste = nullptr;
        std::vector<QRadioButton*> RadioButtonUmwahl;
        QLabel* LabelSchuelerzahl = nullptr;
        QLabel* LabelSchuelerzahlText = nullptr;
        QCheckBox* CheckBoxNurTeilblockung = nullptr;
        ToolbarVorlage* ToolbarWerkzeuge = nullptr;
    } e;
    QButtonGroup* zUmwahlAnsicht = nullptr;

    std::unique_ptr<BlockSteuerung> zSteuerung;
    BlockungslistenModell* zBlockungsliste = nullptr;
    TeilblockungslistenModell* zTeilblockungsliste = nullptr;
    QAction* zToolSichern = nullptr;
    QAction* zToolUebersicht = nullptr;
    // The overviews opened on the working copy; they close with the window,
    // since what they show is gone with it.
    QList<QPointer<BlockungsUebersicht>> zUebersichten;

    // The distribution and students pages.
    void VerteilenEinrichten();
    bool VerteilenListeHatFokus() const;
    // The course list's row: its group's position and its course number (0
    // for a group row).
    qint64 VerteilGruppeVon(qint64 zeile) const;
    qint64 VerteilKursVon(qint64 zeile) const;
    bool IstKurszeile(qint64 zeile) const;
    // The group row's courses listed again around a change of the group.
    template <class Aenderung>
    void GruppeNeuListen(qint64 zeile, Aenderung&& aenderung);
    void VerteilKurszahlSetzen(qint64 zeile, qint64 anzahl);
    // The same from a queued call, after the row's editor has closed.
    void VerteilKurszahlNachher(qint64 zeile, qint64 anzahl);
    void VerteilZahlenBreite();
    void VerteilungBeendet();
    void SchuelerlistenAnlegen();
    void SchuelerlistenEinrichten(qint64 i);
    QString KursZelle(qint64 i, qint64 zeile, qint64 kurs) const;
    bool SchuelerFachGelb(qint64 i, qint64 zeile) const;
    bool SchuelerKursGelb(qint64 i, qint64 zeile, qint64 spalte) const;
    bool SchuelerBlockGelb(qint64 i, qint64 spalte) const;
    VerteilKursModell* zVerteilKurse = nullptr;
    std::vector<std::unique_ptr<Rueckrufzeichner>> zVerteilZeichner;
    QProgressDialog* zVerteilFortschritt = nullptr;
    VerteilungsAuftrag* zVerteilAuftrag = nullptr;
    qint64 zVerteilSortSpalte = -1;
    bool zVerteilSortAufsteigend = true;
    qint64 zMaxBlocklisten = 0;
    // True while the window fills its own controls: their handlers stay idle.
    bool zEintragen = false;
    // The column the blockings were last sorted by, and its direction.
    qint64 zSortSpalte = -1;
    bool zSortAufsteigend = true;
    // The most columns of the courses page's block grid, as laid out.
    qint64 zBlockSpalten = 0;
    KursgruppenlistenModell* zKursliste = nullptr;
    Listeninhalt* zAPOListe = nullptr;
    Listeninhalt* zBlockraster = nullptr;
    std::unique_ptr<Rueckrufzeichner> zKurszeichner;
    std::unique_ptr<Rueckrufzeichner> zAPOZeichner;
    std::unique_ptr<Rueckrufzeichner> zRasterzeichner;
    std::unique_ptr<Rueckrufzeichner> zQuellzeichner;

    // After the course groups of the copies changed (rule versions, students'
    // versions): the page on view and the course-change list follow.
    void SeiteNachGruppenAnpassen();
    // The blocking page and the course-change list.
    void BlockrasterEinrichten();
    void UmwahllisteEinrichten();
    // The page refresh after a run: source list, row count, every column.
    void BlockenSeiteAuffrischen();
    void HeuristikStarten(bool einzeln);
    // Names the teacher clashes of the last placement or run, once the page
    // shows its result; the move stays.
    void LehrerkonflikteMelden();
    void BlockrasterNeuZeichnen();
    // min(blocks × 60, panel width − 185) + 18.
    void BlockrasterBreiteSetzen();
    BlockrasterModell* zBlockergebnis = nullptr;
    std::unique_ptr<Rueckrufzeichner> zErgebniszeichner;
    std::unique_ptr<QObject> zRasterfilter;
    qint64 zAktDropOverBlockNr = 0;
    bool zAktDropOvermoeglich = false;
    bool zOver = false;
    BlockungsAuftrag* zAuftrag = nullptr;
    QProgressDialog* zFortschritt = nullptr;
    Listeninhalt* zUmwahlinhalt = nullptr;
    std::unique_ptr<Rueckrufzeichner> zUmwahlzeichner;
};

#pragma once

#include "core/Menge.h"
#include "document/KUVRADaten.h"
#include "exchange/ExportInhalte.h"
#include "exchange/ImportFilter.h"
#include "exchange/Exportschema.h"
#include "ui/core/Nachrichtenfenster.h"

#include <QList>
#include <QPointer>
#include <QtGlobal>

#include <functional>
#include <map>
#include <memory>

class Aufklappliste;
class AuswahlListbox;
class ExportHalbjahrModell;
class MarkierungenListbox;
class ExportBoxModell;
class ExportInhaltsliste;
class ExportLauf;
class Filtertabellenzeichner;
class Konverterzeichner;
class Listeninhalt;
class ListenModell;
class Kantenanker;
class Listenfeld;
class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QMimeData;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QToolButton;
class Seitenpanel;
class TextCodierer;
class ToolbarVorlage;

// The general export window "Export": the export schema in its grids (the
// base table, the subject and the language sub-table of the column being
// edited), the schema's name, encoding, direction, separators and lines per
// record, the students to export, and the run that writes the delimited text
// file. At most one is open; it registers with the message centre and asks
// before it closes while the schema or the converters are unsaved.
class AllgemeinExport : public Nachrichtenfenster
{
    Q_OBJECT

public:
    static constexpr int Breite = 1055;
    static constexpr int Hoehe = 600;
    static constexpr int MinHoehe = 350;
    static constexpr int Zeilenhoehe = 18;

    AllgemeinExport();
    ~AllgemeinExport() override;

    // The student selection the toolbar's "Schüler auswählen" runs; tests
    // put their own in its place. Null restores the selection dialog.
    using Schuelerwahl = std::function<MengePtr()>;
    static void SetzeSchuelerwahl(Schuelerwahl wahl);

    // --- Change flags and toolbar ---
    // The schema has changed, unless the window is filling its own controls.
    void Geaendert();
    void GeaendertFilter();
    void ToolbarAnpassen();
    void ToolbarWerkzeuge_Pressed(QAction* item);

    // --- Schema and options ---
    void Neu();
    // "Schema sichern": asks for a file and writes the schema in version 3.
    void ExportSchemaSpeichern();
    // Writes the schema to that file (through a temporary file); false, with
    // the message shown, when it was refused or failed.
    bool SchemaSchreiben(const QString& pfad);
    // "Schema öffnen": asks for a file and loads it.
    void ExportSchemaLaden();
    // Loads the file; the window keeps its schema and the document its
    // converters unless the whole file was read.
    bool SchemaLesen(const QString& pfad);
    // True when a file of that version must not be read: newer ones are
    // refused, older ones after the question.
    static bool ExportVersionTestNegativ(qint64 version);
    // Before a new or another schema: offers to save a changed one. False
    // for "Abbrechen": the schema stays, and no other one comes.
    bool SchemaSichernAnbieten(const QString& titel);
    void ExportSchuelerZeigen();
    // Shows the "Stundenplan" button exactly in the horizontal direction.
    void RichtungWaagerecht(bool waagerecht);
    void UpDownTrennlinie_DownPressed();
    void UpDownTrennlinie_UpPressed();
    // The base grid's column was edited; with text in the last column a
    // column (and its two boxes) is appended.
    void Excelliste_CellAction(qint64 zeile, qint64 spalte);
    // Shows page 0 to 3 of the page panel, the grids' separators on their
    // radio buttons.
    void SeiteZeigen(qint64 seite);
    // Shows base column n's subject (page 1) or language (page 2) box.
    void UntertabelleZeigen(qint64 spalte);

    // --- The content tree ("Bausteine") ---
    // Where a press on a content row hands its placeholder; tests put their
    // own in place of the drag. Null restores the drag.
    using Ziehstart = std::function<void(const QString& platzhalter)>;
    static void SetzeZiehstart(Ziehstart start);
    // Lists the rubrics ("1,13,3,9,15,6,7" and so on) as sections; open
    // sections stay open across the lists.
    void InhalteZeigen(const QString& rubriken);
    // A press on row zeile of a rubric's list at x: a selector row changes
    // its choice, any other row starts the drag of its placeholder.
    void Inhaltsliste_CellPressed(qint64 rubrik, qint64 zeile, qint64 x);
    ExportInhaltsliste* Inhaltsliste(qint64 rubrik) const;
    ExportInhalte::Wahl zWahl;
    Menge zRubriken;
    Menge zInhalteOrdnerOffen;
    Aufklappliste* ListBoxInhalteMutter = nullptr;

    // --- The selection pane ("Auswahl") of the shown subject sub-table ---
    // Where the marking menu pops up; tests put their own choice in place.
    using Menuewahl = std::function<QAction*(QMenu& menue)>;
    static void SetzeMenuewahl(Menuewahl wahl);
    // Rebuilds the sections "Fächer", "Halbjahre", "Eigenschaften" for the
    // shown subject box; the open sections stay open.
    void EigenschaftenInitListe();
    // The marking menu of the selected row of the marking list.
    void ListBoxMarkierung_MenueOeffnen();
    // Takes the subject list's choice into the shown subject box.
    void FaecherUebernehmen();
    Menge zEigenschaftenOrdnerOffen {QStringLiteral(",6,7,8,")};
    Aufklappliste* ListBoxEigenschaftenMutter = nullptr;
    AuswahlListbox* ListBoxFaecher = nullptr;
    Listenfeld* ListBoxHalbjahre = nullptr;
    ExportHalbjahrModell* zHalbjahrModell = nullptr;
    MarkierungenListbox* ListBoxMarkierung = nullptr;

    // --- Editing the grids ---
    // The drag types of a placeholder and of a sub-table.
    static QString BausteinTyp() { return QStringLiteral("kuvra.exportbaustein"); }
    static QString TabellenTyp() { return QStringLiteral("kuvra.exporttabelle"); }
    // Whether another subject or language sub-table may come in: always
    // horizontally, vertically only while there is none (else the message).
    bool UntertabelleMoeglich();
    // While the schema has a timetable column "senkrecht" is disabled and
    // the "Stundenplan" button hidden.
    void MitPlan(bool mitPlan);
    // A drop on cell (zeile, spalte) of a grid: a sub-table or a placeholder
    // on the base grid, a placeholder on a sub-table grid (its "<F:", "<S:"
    // prefix dropped).
    void Excelliste_DropObject(const QMimeData& daten, qint64 zeile, qint64 spalte);
    void Untertabelle_DropObject(Listenfeld* ansicht, const QMimeData& daten, qint64 zeile, qint64 spalte);
    // A press on a base-grid cell: a subject or language column shows its
    // page; with Alt a sub-table or timetable is removed after the question.
    bool Excelliste_CellPressed(qint64 zeile, qint64 spalte, bool alt);
    // A press on a sub-table grid: on a converter column, or with Alt on an
    // input cell, removes after the question (the cell's text without one).
    bool Untertabelle_CellPressed(Listenfeld* ansicht, qint64 zeile, qint64 spalte, bool alt);
    // A double click on a converter column opens or closes its inputs.
    void Gitter_DoublePressed(Listenfeld* ansicht, qint64 spalte);
    // The context menu of a grid cell: the document's converters by name,
    // and every removal that Alt-clicks do.
    QMenu* KontextmenueBauen(Listenfeld* ansicht, qint64 zeile, qint64 spalte);
    // Puts the first converter of that name on the column of the grid.
    void KonverterEinsetzen(Listenfeld* ansicht, qint64 spalte, const QString& name);

    // --- The converter page (page 3) ---
    // A fresh working copy of the document's export converters, none shown.
    void InitFilter();
    // Writes the working copy back into the document (after the question
    // when fragen), marking the document and the schema changed; "Nein"
    // only clears the flag. Nothing happens without a change. False for
    // "Abbrechen": the working copy and its flag stay, and what asked stops.
    bool FilterSpeichern(bool fragen);
    void MExportFilterImportiert() override;
    // The converter list's buttons.
    void FilterNeu();
    void FilterKopie();
    void FilterLoeschen();
    void FilterPlus();
    void FilterMinus();

    // --- The run ---
    void Exportieren();
    bool Laeuft() const;

    // --- Messages ---
    void MSchuelerLoeschen(const Menge& schueler) override;
    void MBasisTexteGeaendert() override;
    void MGlobaleTexteGeaendert() override;
    bool MFensterGesichert() override;
    // The content lists and the selection pane follow the rule file's
    // subjects and the half-years' names.
    void MErlaubteFaecherGeaendert(const Menge& faecher) override;
    void MAPODateiGeaendert() override;
    void MNeueHalbjahrBezeichnung() override;

    Exportschema zSchema;
    Menge zExportSchueler;
    bool zGeaendert = false;
    // The converter page's working copy; its rows table at most 480 wide.
    ImportFilter zFilter {KUVRADaten::KonverterExport, 480};
    bool& zFilterGeaendert = zFilter.zFilterGeaendert;
    bool zEintragen = false;
    // The base column whose sub-table page is shown, -1 when none.
    qint64 aktColumn = -1;

    ToolbarVorlage* ToolbarWerkzeuge = nullptr;
    QAction* zToolNeu = nullptr;
    QAction* zToolOeffnen = nullptr;
    QAction* zToolSichern = nullptr;
    QAction* zToolFilter = nullptr;
    QAction* zToolFilterSpeichern = nullptr;
    QAction* zToolSchueler = nullptr;
    QAction* zToolExport = nullptr;
    QFrame* ToolbarSeparator = nullptr;
    QProgressBar* ProgressBalken = nullptr;
    QLabel* LabelExportschema = nullptr;
    QLineEdit* TextFieldExportschema = nullptr;
    QGroupBox* GroupBoxRichtung = nullptr;
    QRadioButton* RadioWaagerecht = nullptr;
    QRadioButton* RadioSenkrecht = nullptr;
    QFrame* Rectangle1 = nullptr;
    QStackedWidget* PagePanelListen = nullptr;
    Seitenpanel* TabPanelEinstellungen = nullptr;
    QLabel* LabelExportSchueler = nullptr;
    QLabel* LabelCodierung = nullptr;
    TextCodierer* PopupEncoding = nullptr;
    // Page 0.
    QLabel* Label1 = nullptr;
    QPushButton* butKurse = nullptr;
    QPushButton* butSprachen = nullptr;
    QPushButton* butPlan = nullptr;
    QGroupBox* GroupBoxTrenner = nullptr;
    QWidget* UpDownTrennlinie = nullptr;
    QToolButton* UpDownHoch = nullptr;
    QToolButton* UpDownRunter = nullptr;
    Listenfeld* Excelliste = nullptr;
    // Pages 1 and 2.
    QLabel* LabelFaecher = nullptr;
    QPushButton* butZurueckFaecher = nullptr;
    QGroupBox* GroupBoxTrenner1 = nullptr;
    Listenfeld* ExcellisteFach = nullptr;
    QLabel* LabelSprachen = nullptr;
    QPushButton* butZurueckSprachen = nullptr;
    QGroupBox* GroupBoxTrenner2 = nullptr;
    Listenfeld* ExcellisteSprache = nullptr;
    // Page 3: the export converters.
    QLabel* Label2 = nullptr;
    Listenfeld* ListBoxKonverter = nullptr;
    Listenfeld* ListboxTabelle = nullptr;
    QPushButton* BevelFilterNeu = nullptr;
    QPushButton* BevelFilterKopie = nullptr;
    QPushButton* BevelFilterLoeschen = nullptr;
    QPushButton* BevelMinus = nullptr;
    QPushButton* BevelPlus = nullptr;
    // The separator radios of pages 0 to 2, members 1 to 4 at 0 to 3.
    QList<QRadioButton*> RadioTrenner0;
    QList<QRadioButton*> RadioTrenner1;
    QList<QRadioButton*> RadioTrenner2;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    bool Event_CancelClosing(bool anwendungWirdBeendet) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void SteuerelementeAnlegen();
    void ToolbarInit();
    void Verbinden();
    QList<QRadioButton*> TrennerGruppe(QGroupBox* gruppe, const char* name);
    void TrennerGewaehlt(qint64 gitter, qint64 mitglied);
    void TrennerZeigen();
    // Puts the separator line's arrows beside the schema's separator line.
    void TrennlinieZeigen();
    void RadioSenkrecht_ValueChanged(bool gewaehlt);
    void RadioWaagerecht_ValueChanged(bool gewaehlt);
    void TabPanelEinstellungen_PanelChanged(qint64 tab);
    void ExportSchuelerWaehlen();
    // Builds the model of a grid view anew (after its columns changed).
    void GitterZeigen(Listenfeld* ansicht, ExportBox* box);
    void AlleGitterZeigen();
    void Anpassen();
    void FilterVerbinden();
    void FilterAbbauen();
    // Refills the converter list and selects that row (-1: none).
    void FilterAnzeigen(qint64 auswahl);
    void TabelleAnzeigen();
    Listeninhalt* zKonverterInhalt = nullptr;
    ListenModell* zTabelleInhalt = nullptr;
    Konverterzeichner* zKonverterzeichner = nullptr;
    Filtertabellenzeichner* zTabellenzeichner = nullptr;
    void LaufBeendet();
    ExportBox* GezeigteBox(qint64 seite) const;
    ExportBox* BoxVon(Listenfeld* ansicht) const;
    void GitterVerbinden();
    void Ziehen(QPushButton* knopf);
    // After an edit of the last column of a grid: a new column at its end.
    void LetzteSpalteAnfuegen(Listenfeld* ansicht, qint64 spalte);
    // The questions before a removal; true for "Ja".
    static bool TabelleLoeschenFragen(const QString& art);
    static bool FilterLoeschenFragen();

    void InhaltslistenErzeugen();
    // The document's (rubric 6) or the global (rubric 7) text modules have
    // changed: their content list anew, and grid cells naming a module gone
    // are emptied.
    void TexteGeaendert(qint64 rubrik);
    void InhalteNeuAufbauen();
    void EigenschaftenAnlegen();
    void Eigenschaften_Ereignis(bool eintragen, qint64 oben, const QString& schluessel);
    ExportFachBox* GezeigteFachBox() const;
    void Inhalte_Ereignis(bool eintragen, qint64 oben, const QString& schluessel);
    std::map<qint64, ExportInhaltsliste*> zInhaltslisten;
    Kantenanker* zAnker = nullptr;
    QPointer<ExportLauf> zLauf;
};

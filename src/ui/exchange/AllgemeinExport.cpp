/*
 * Lets the user build an export schema in grids, choose students, run the export and save the
 * result as a CSV file. GezeigteBox ties the parts together: from page and aktColumn it finds the
 * table that grids, separator buttons and selection pane work on. SeiteZeigen switches between
 * base table (0), subject sub-table (1), language sub-table (2) and converters (3). Geaendert and
 * GeaendertFilter raise the flags that closing asks about; zEintragen is set while code fills
 * controls, so that their signals do not count as edits. Exportieren starts a run, and LaufBeendet
 * receives its end, asks for a path and writes the bytes.
 */
#include "ui/exchange/AllgemeinExport.h"

#include "core/Dialoge.h"
#include "core/Hilfsmittel.h"
#include "core/Modales.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "placeholders/FormularBausteine.h"
#include "rules/APODatei.h"
#include "exchange/ExportLauf.h"
#include "exchange/Schreibmeldung.h"
#include "settings/Transfertabelle.h"
#include "settings/Transfertabellen.h"
#include "ui/controls/Aufklappliste.h"
#include "ui/controls/AuswahlListbox.h"
#include "ui/controls/MarkMenue.h"
#include "ui/controls/MarkierungenListbox.h"
#include "ui/controls/CSVSpeichernDialog.h"
#include "ui/controls/Klickzonen.h"
#include "ui/controls/TextCodierer.h"
#include "ui/core/Kantenanker.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Menuebefehle.h"
#include "ui/core/Seitenpanel.h"
#include "ui/core/ToolbarVorlage.h"
#include "ui/exchange/ExportBoxModell.h"
#include "ui/exchange/ExportHalbjahrModell.h"
#include "ui/exchange/ExportInhaltsliste.h"
#include "ui/exchange/Importbilder.h"
#include "ui/selection/AuswahlOeffner.h"

#include <QAction>
#include <QCursor>
#include <QMouseEvent>
#include <QDrag>
#include <QMimeData>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>

namespace
{
// The order is that of the four radio buttons in each separator group: button 2 stands for
// kTrenner.at(1), the comma. Reordering one without the other would store the wrong separator.
const QStringList kTrenner {QStringLiteral(";"), QStringLiteral(","), QStringLiteral("\t"), QStringLiteral("|")};

// Holds a replacement for the student selection dialog. The static is created at the first call
// and shared by all export windows; while it is empty, ExportSchuelerWaehlen opens the built-in
// selection.
AllgemeinExport::Schuelerwahl& Wahl()
{
    static AllgemeinExport::Schuelerwahl wahl;
    return wahl;
}

// Holds a replacement for the drag of a content row. When set, Inhaltsliste_CellPressed hands it
// the code and starts no QDrag.
AllgemeinExport::Ziehstart& Start()
{
    static AllgemeinExport::Ziehstart start;
    return start;
}

// Holds a replacement for showing the mark menu. When set, it receives the prepared menu and
// returns the chosen action, or null for no choice.
AllgemeinExport::Menuewahl& MenueWahl()
{
    static AllgemeinExport::Menuewahl wahl;
    return wahl;
}

// Appended to the question in Event_CancelClosing; the leading line break sets it below the
// sentence that names what is unsaved.
const QString kNachfrage = QStringLiteral("\nSoll das Fenster dennoch geschlossen werden?");
} // namespace

// Takes effect for open windows too, since the function is looked up at each menu opening. An
// empty function brings the normal popup menu back.
void AllgemeinExport::SetzeMenuewahl(Menuewahl wahl)
{
    MenueWahl() = std::move(wahl);
}

// Must be set before the row is pressed; an empty function brings the normal drag back.
void AllgemeinExport::SetzeZiehstart(Ziehstart start)
{
    Start() = std::move(start);
}

// An empty function brings the built-in student selection back. A set one may return null or an
// empty set, which ExportSchuelerWaehlen treats as no choice.
void AllgemeinExport::SetzeSchuelerwahl(Schuelerwahl wahl)
{
    Wahl() = std::move(wahl);
}

// The order matters: the controls come first, then the grids and content lists that fill them, and
// the general connections only after that. zEintragen stays set throughout, so nothing done while
// building leaves the schema marked as changed.
AllgemeinExport::AllgemeinExport()
    : Nachrichtenfenster(QStringLiteral("Export"))
    , zAnker(new Kantenanker(this))
{
    zEintragen = true;
    setWindowTitle(QStringLiteral("Export"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMaximizeButtonHint);
    Importbilder::Registrieren();
    SteuerelementeAnlegen();
    ToolbarInit();
    setMinimumSize(Breite, MinHoehe);
    setMaximumSize(32000, Hoehe);
    resize(Breite, Hoehe);
    // The export starts with a copy of the document's whole student set; without a document it
    // stays as it was initialised.
    if (KUVRADaten::alleSchueler)
        zExportSchueler = *KUVRADaten::alleSchueler->Schuelermenge();
    AlleGitterZeigen();
    // The lists must exist before InhalteZeigen, which looks each one up by its number and skips
    // those it does not find.
    InhaltslistenErzeugen();
    InhalteZeigen(ExportInhalte::Basisrubriken);
    EigenschaftenAnlegen();
    Verbinden();
    Menuebefehle::Binden(this, QStringLiteral("AblageSchliessen"), [this] { return AblageSchliessen(); });
    ToolbarSeparator->hide();
    ExportSchuelerZeigen();
    zEintragen = false;
}

// A run can still be active here. Its signals are cut before it is cancelled, because an end
// reported by Abbrechen would otherwise call LaufBeendet on a window being destroyed.
AllgemeinExport::~AllgemeinExport()
{
    if (zLauf) {
        zLauf->disconnect(this);
        zLauf->Abbrechen();
    }
    FilterAbbauen();
}

// The item names given here are the keys by which ToolbarWerkzeuge_Pressed tells the commands
// apart; a renamed item needs the same change there.
void AllgemeinExport::ToolbarInit()
{
    ToolbarWerkzeuge = ToolbarVorlage::Anlegen(this);
    auto* t = ToolbarWerkzeuge;
    zToolNeu = t->Knopf("ToolItemNeu", QStringLiteral("Neues Schema"), "ToolSchemaNeu.png", false);
    zToolOeffnen = t->Knopf("ToolItemOeffnen", QStringLiteral("Schema öffnen"), "ToolSchemaLaden.png", false);
    zToolSichern = t->Knopf("ToolItemSichern", QStringLiteral("Schema sichern"), "ToolSchemaSpeichern.png", false);
    zToolFilter = t->Knopf("ToolItemFilter", QStringLiteral("Filter"), "ToolFilter.png", true);
    zToolFilterSpeichern =
        t->Knopf("ToolItemFilterSichern", QStringLiteral("Filter speichern"), "ToolFilterSichern.png", false);
    zToolSchueler = t->Knopf("ToolItemSchueler", QStringLiteral("Schüler auswählen"), "ToolSchueler.png", false);
    zToolExport = t->Knopf("ToolItemExport", QStringLiteral("Export"), "ToolExportAllgemein.png", false);
    t->VorHilfeEinfuegen({zToolNeu, zToolOeffnen, zToolSichern, t->Trennstrich(), zToolFilter, zToolFilterSpeichern,
                          t->Trennstrich(), zToolSchueler, zToolExport, t->Dehnung()});
    // Brings the new buttons in line with the flags at once, so both save buttons start disabled
    // while nothing has been changed.
    ToolbarAnpassen();
}

void AllgemeinExport::Verbinden()
{
    connect(ToolbarWerkzeuge, &ToolbarVorlage::Pressed, this, &AllgemeinExport::ToolbarWerkzeuge_Pressed);
    // textChanged also fires when the program sets the text, as Neu does. zEintragen is set there,
    // so Geaendert leaves the schema unmarked.
    connect(TextFieldExportschema, &QLineEdit::textChanged, this, [this](const QString& text) {
        zSchema.Name = text;
        Geaendert();
    });
    connect(PopupEncoding, &TextCodierer::Action, this, &AllgemeinExport::Geaendert);
    connect(RadioWaagerecht, &QRadioButton::toggled, this, &AllgemeinExport::RadioWaagerecht_ValueChanged);
    connect(RadioSenkrecht, &QRadioButton::toggled, this, &AllgemeinExport::RadioSenkrecht_ValueChanged);
    connect(UpDownRunter, &QToolButton::clicked, this, &AllgemeinExport::UpDownTrennlinie_DownPressed);
    connect(UpDownHoch, &QToolButton::clicked, this, &AllgemeinExport::UpDownTrennlinie_UpPressed);
    connect(butZurueckFaecher, &QPushButton::clicked, this, [this] { SeiteZeigen(0); });
    connect(butZurueckSprachen, &QPushButton::clicked, this, [this] { SeiteZeigen(0); });
    connect(TabPanelEinstellungen, &Seitenpanel::PanelChanged, this,
            &AllgemeinExport::TabPanelEinstellungen_PanelChanged);
    connect(Excelliste, &Listenfeld::ZelleBearbeitet, this, &AllgemeinExport::Excelliste_CellAction);
    const QList<QRadioButton*>* gruppen[] = {&RadioTrenner0, &RadioTrenner1, &RadioTrenner2};
    // g is the grid (0 to 2), m the button in its group (0 to 3), passed on as member 1 to 4.
    // Changing the choice toggles two buttons, one off and one on; only the one going on is
    // handled.
    for (qint64 g = 0; g < 3; ++g)
        for (qint64 m = 0; m < 4; ++m)
            connect(gruppen[g]->at(m), &QRadioButton::toggled, this, [this, g, m](bool an) {
                if (an)
                    TrennerGewaehlt(g, m + 1);
            });
    // A grid grows a column when its last one receives text.
    for (Listenfeld* ansicht : {ExcellisteFach, ExcellisteSprache})
        connect(ansicht, &Listenfeld::ZelleBearbeitet, this, [this, ansicht](qint64 /*zeile*/, qint64 spalte) {
            // The box is looked up at the time of the edit and not captured, because the sub-table
            // behind a grid changes with aktColumn.
            ExportBox* box = BoxVon(ansicht);
            if (box && box->SpaltenMax() == spalte)
                LetzteSpalteAnfuegen(ansicht, spalte);
        });
    GitterVerbinden();
    FilterVerbinden();
}

// --- Change flags and toolbar ---

void AllgemeinExport::Geaendert()
{
    // An assignment, not just a setting: a call while zEintragen is set also clears an earlier
    // mark. Handlers that may fire during filling therefore return before they get here.
    zGeaendert = !zEintragen;
    ToolbarAnpassen();
}

// Unlike Geaendert it does not look at zEintragen, so a call marks the converters as changed even
// while controls are being filled.
void AllgemeinExport::GeaendertFilter()
{
    zFilterGeaendert = true;
    ToolbarAnpassen();
}

// Has to be called after each change of zGeaendert, zFilterGeaendert or zLauf, since the buttons
// do not follow these by themselves.
void AllgemeinExport::ToolbarAnpassen()
{
    zToolSichern->setEnabled(zGeaendert);
    zToolFilterSpeichern->setEnabled(zFilterGeaendert);
    zToolExport->setEnabled(!Laeuft());
}

void AllgemeinExport::ToolbarWerkzeuge_Pressed(QAction* item)
{
    if (!item)
        return;
    const QString name = item->objectName();
    const auto ist = [&name](const char* n) { return name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
    // Help and saving the converters are handled before the page test, so both work on the
    // converter page without leaving it.
    if (ist("ToolItemHilfe")) {
        Hilfsmittel::ZeigeHilfe(QStringLiteral("export-allgemein"));
        return;
    }
    if (ist("ToolItemFilterSichern")) {
        FilterSpeichern(false);
        return;
    }
    // Every other command leaves the converter page first, offering to
    // write the converters back.
    if (PagePanelListen->currentIndex() == 3) {
        if (!FilterSpeichern(true)) {
            // "Abbrechen": the converter page stays, "Filter" pressed.
            zToolFilter->setChecked(true);
            return;
        }
        SeiteZeigen(0);
        zToolFilter->setChecked(false);
        // Pressed on the converter page, "Filter" only closes that page. Without this return the
        // branch further down would open it again at once.
        if (ist("ToolItemFilter"))
            return;
    }
    if (ist("ToolItemNeu")) {
        // The offer to save comes before anything is discarded; if it returns false, the current
        // schema stays untouched.
        if (SchemaSichernAnbieten(QStringLiteral("Neues Exportschema?")))
            Neu();
    } else if (ist("ToolItemOeffnen")) {
        if (SchemaSichernAnbieten(QStringLiteral("Exportschema öffnen?")))
            ExportSchemaLaden();
    } else if (ist("ToolItemSichern")) {
        ExportSchemaSpeichern();
    } else if (ist("ToolItemFilter")) {
        SeiteZeigen(3);
        zToolFilter->setChecked(true);
    } else if (ist("ToolItemSchueler")) {
        ExportSchuelerWaehlen();
    } else if (ist("ToolItemExport")) {
        Exportieren();
    }
}

// --- Schema and options ---

void AllgemeinExport::Neu()
{
    zGeaendert = false;
    ToolbarAnpassen();
    // Set before the schema's values go into the controls: setText raises textChanged, and
    // Geaendert would otherwise mark the new schema as changed.
    zEintragen = true;
    zSchema.Neu();
    MitPlan(zSchema.MitPlan());
    TextFieldExportschema->setText(zSchema.Name);
    TrennlinieZeigen();
    // The page shows every grid anew.
    SeiteZeigen(0);
    zEintragen = false;
}

// Compares numbers, not sets. With 120 students in the document, 120 chosen give the first text,
// 35 the second and 0 the third; 0 out of 0 counts as all.
void AllgemeinExport::ExportSchuelerZeigen()
{
    const qint64 n = zExportSchueler.Anzahl();
    const qint64 alle = KUVRADaten::alleSchueler ? KUVRADaten::alleSchueler->AnzahlSchueler() : 0;
    if (n == alle)
        LabelExportSchueler->setText(QStringLiteral("Für alle Schülerinnen und Schüler werden Daten exportiert."));
    else if (n > 0)
        LabelExportSchueler->setText(
            QStringLiteral("Für %1 Schülerinnen oder Schüler werden Daten exportiert.").arg(n));
    else
        LabelExportSchueler->setText(
            QStringLiteral("Keine Schülerinnen oder Schüler wurden für den Datenexport ausgewählt."));
}

void AllgemeinExport::ExportSchuelerWaehlen()
{
    const MengePtr gewaehlt = Wahl() ? Wahl()() : AuswahlOeffner::SchuelerAuswahl();
    // Null or an empty choice keeps the former selection, so this command cannot empty the export
    // set.
    if (!gewaehlt || gewaehlt->Leer())
        return;
    zExportSchueler = *gewaehlt;
    ExportSchuelerZeigen();
}

// Sets the direction and the button that depends on it, without marking the schema. Callers decide
// on the mark, because RadioSenkrecht_ValueChanged also uses it to undo a refused choice.
void AllgemeinExport::RichtungWaagerecht(bool waagerecht)
{
    zSchema.zWaagerecht = waagerecht;
    butPlan->setVisible(waagerecht && !zSchema.MitPlan());
}

void AllgemeinExport::RadioWaagerecht_ValueChanged(bool gewaehlt)
{
    // toggled also reports the button that goes off; that half of the change is left to the
    // handler of the other button.
    if (zEintragen || !gewaehlt)
        return;
    RichtungWaagerecht(true);
    // The direction is stored with the schema.
    Geaendert();
}

void AllgemeinExport::RadioSenkrecht_ValueChanged(bool gewaehlt)
{
    if (zEintragen || !gewaehlt)
        return;
    // The vertical arrangement has room for one sub-table. With two or more the choice is refused
    // and the horizontal direction restored.
    if (zSchema.Basis().UntertabellenZahl() > 1) {
        Dialoge::Meldung(QStringLiteral("Bei senkrechter Exportanordnung kann nur eine Untertabelle verwendet werden. "
                                        "Sie müssen die überzähligen Untertabellen löschen."));
        RichtungWaagerecht(true);
        // The button is set back under zEintragen, so that its toggled signal does not run
        // RadioWaagerecht_ValueChanged and mark the schema for a change that did not happen.
        zEintragen = true;
        RadioWaagerecht->setChecked(true);
        zEintragen = false;
        return;
    }
    RichtungWaagerecht(false);
    Geaendert();
}

// gitter is 0 to 2 as in GezeigteBox, mitglied 1 to 4. A number outside the range, or a page that
// has no box, changes nothing.
void AllgemeinExport::TrennerGewaehlt(qint64 gitter, qint64 mitglied)
{
    if (zEintragen)
        return;
    ExportBox* box = GezeigteBox(gitter);
    if (!box || mitglied < 1 || mitglied > kTrenner.size())
        return;
    box->Trennzeichen = kTrenner.at(mitglied - 1);
    Geaendert();
}

void AllgemeinExport::TrennerZeigen()
{
    const QList<QRadioButton*>* gruppen[] = {&RadioTrenner0, &RadioTrenner1, &RadioTrenner2};
    // The former value is restored at the end instead of false, because Neu gets here through
    // SeiteZeigen with zEintragen already set and still needs it afterwards.
    const bool vorher = zEintragen;
    zEintragen = true;
    for (qint64 g = 0; g < 3; ++g) {
        ExportBox* box = GezeigteBox(g);
        // indexOf gives -1 for a separator that is not in the list. The next line raises that to
        // 0, so the semicolon button is shown while the box keeps its own separator.
        const qint64 i = box ? kTrenner.indexOf(box->Trennzeichen) : 0;
        gruppen[g]->at(std::max<qint64>(i, 0))->setChecked(true);
    }
    zEintragen = vorher;
}

// Returns the table belonging to a page, not necessarily the visible one, and null for the
// converter page or a missing sub-table. Callers must test for null. The pointer belongs to the
// schema and should be fetched anew after the schema or aktColumn has changed.
ExportBox* AllgemeinExport::GezeigteBox(qint64 seite) const
{
    if (seite == 0)
        return const_cast<ExportBox*>(&zSchema.Basis());
    // aktColumn is the column of the base table whose sub-table was opened last. Nummer turns it
    // into the sub-table's number; without a column, or with a negative number, 0 is used.
    const qint64 n = aktColumn >= 0 ? zSchema.Basis().Nummer(aktColumn) : 0;
    if (seite == 1)
        return zSchema.FachBox(std::max<qint64>(n, 0)).get();
    if (seite == 2)
        return zSchema.SprachBox(std::max<qint64>(n, 0)).get();
    return nullptr;
}

void AllgemeinExport::TrennlinieZeigen()
{
    // The arrows stand at the separator line: at 188 points of the content
    // area with line 1, a row lower for each further line.
    UpDownTrennlinie->move(UpDownTrennlinie->x(), 188 - 84 + int(zSchema.TrennLinie() - 1) * Zeilenhoehe);
}

// The separator line is common to the base table and the sub-tables, so it is moved for all of
// them together. At MaxTrennLinie the click does nothing and leaves the schema unmarked.
void AllgemeinExport::UpDownTrennlinie_DownPressed()
{
    if (zSchema.TrennLinie() >= ExportBox::MaxTrennLinie)
        return;
    zSchema.AlleTrennLinienSetzen(zSchema.TrennLinie() + 1);
    TrennlinieZeigen();
    Geaendert();
    AlleGitterZeigen();
}

// Counterpart of UpDownTrennlinie_DownPressed; the line never goes above 1 here, which keeps the
// arrows from moving past their first position.
void AllgemeinExport::UpDownTrennlinie_UpPressed()
{
    if (zSchema.TrennLinie() <= 1)
        return;
    zSchema.AlleTrennLinienSetzen(zSchema.TrennLinie() - 1);
    TrennlinieZeigen();
    Geaendert();
    AlleGitterZeigen();
}

// The base grid gains a column once its last one has been edited, so there is a free column for
// the next content. The sub-table grids get the same from the lambda in Verbinden.
void AllgemeinExport::Excelliste_CellAction(qint64 /*zeile*/, qint64 spalte)
{
    if (zSchema.Basis().SpaltenMax() == spalte)
        LetzteSpalteAnfuegen(Excelliste, spalte);
}

// Sends the pane back to the first tab. Should that report a change again, the call arrives with
// tab 0 and ends at the test, so it cannot loop.
void AllgemeinExport::TabPanelEinstellungen_PanelChanged(qint64 tab)
{
    // "Auswahl" belongs to the subject sub-table page.
    if (tab != 0 && PagePanelListen->currentIndex() != 1)
        TabPanelEinstellungen->SetzeSelectedPanelIndex(0);
}

void AllgemeinExport::SeiteZeigen(qint64 seite)
{
    // The converter page is filled before it becomes visible.
    if (seite == 3)
        InitFilter();
    FaecherUebernehmen();
    PagePanelListen->setCurrentIndex(int(seite));
    // The selection pane shows values of one particular subject sub-table, so it is filled anew
    // each time page 1 opens.
    if (seite == 1)
        EigenschaftenInitListe();
    // Each page offers its own content headings. The converter page has none, so the tree keeps
    // those of the page before.
    if (seite == 0)
        InhalteZeigen(ExportInhalte::Basisrubriken);
    else if (seite == 1)
        InhalteZeigen(ExportInhalte::Fachrubriken);
    else if (seite == 2)
        InhalteZeigen(ExportInhalte::Sprachrubriken);
    if (seite != 1 && TabPanelEinstellungen->SelectedPanelIndex() != 0)
        TabPanelEinstellungen->SetzeSelectedPanelIndex(0);
    AlleGitterZeigen();
    TrennerZeigen();
}

// Columns of any other kind have no sub-table and are ignored.
void AllgemeinExport::UntertabelleZeigen(qint64 spalte)
{
    const QString art = zSchema.Basis().Art(spalte);
    if (art != QLatin1String("fachtabelle") && art != QLatin1String("sprachtabelle"))
        return;
    // GezeigteBox finds the sub-table through aktColumn, so the column must be set before
    // SeiteZeigen fills the grids.
    aktColumn = spalte;
    SeiteZeigen(art == QLatin1String("fachtabelle") ? 1 : 2);
}

// Gives the grid a fresh model for the box; the model holds the column layout and also paints the
// cells. Called again after changes to the box that the old model does not know of. Without a box
// the grid is hidden.
void AllgemeinExport::GitterZeigen(Listenfeld* ansicht, ExportBox* box)
{
    // Kept before SetzeModell replaces it, so that it can be deleted at the end. Inside the lambda
    // below, the same name means the Alt key.
    ListenModell* alt = ansicht->Modell();
    if (!box) {
        ansicht->hide();
        return;
    }
    auto* modell = new ExportBoxModell(
        *box, [this](qint64, qint64) { Geaendert(); }, ansicht);
    modell->Gedrueckt = [this, ansicht](qint64 zeile, qint64 spalte) {
        const bool alt = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
        return ansicht == Excelliste ? Excelliste_CellPressed(zeile, spalte, alt)
                                     : Untertabelle_CellPressed(ansicht, zeile, spalte, alt);
    };
    ansicht->SetzeModell(modell);
    // Model and painter are the same object and must be exchanged together; otherwise the grid
    // would go on painting with the old one after its deletion.
    ansicht->SetzeZeichner(modell);
    // A closed converter's input columns are 0 wide.
    ansicht->horizontalHeader()->setMinimumSectionSize(0);
    ansicht->SetzeSpaltenbreiten(box->Spaltenbreiten());
    ansicht->show();
    // Deletion waits for the event loop, because a rebuild can be started by a key press or an
    // edit that the old model is still handling.
    if (alt)
        alt->deleteLater();
}

void AllgemeinExport::AlleGitterZeigen()
{
    GitterZeigen(Excelliste, GezeigteBox(0));
    GitterZeigen(ExcellisteFach, GezeigteBox(1));
    GitterZeigen(ExcellisteSprache, GezeigteBox(2));
    // Comes last, since it measures the scroll bar and sets the width of the grid that has just
    // received its columns.
    Anpassen();
}

// Fits only the grid of the visible page; the converter page, number 3, has none of these grids
// and returns early.
void AllgemeinExport::Anpassen()
{
    const qint64 seite = PagePanelListen->currentIndex();
    Listenfeld* ansichten[] = {Excelliste, ExcellisteFach, ExcellisteSprache};
    if (seite < 0 || seite > 2)
        return;
    ExportBox* box = GezeigteBox(seite);
    if (!box)
        return;
    const int grenze = PagePanelListen->width() - 30;
    box->Anpassen(grenze);
    Listenfeld* ansicht = ansichten[seite];
    // The frame and the vertical scroll bar come beyond the columns, within
    // the same limit.
    const int rand = 2 * ansicht->frameWidth() +
        (ansicht->verticalScrollBar()->isVisible() ? ansicht->verticalScrollBar()->sizeHint().width() : 0);
    // With a panel of 600 the limit is 570. Columns of 500 and 20 for frame and scroll bar give
    // 520; columns of 560 would give 580 and are cut to 570. A panel narrower than 30 gives 0 and
    // not a negative width.
    ansicht->resize(std::min(int(box->Gesamtbreite()) + rand, std::max(grenze, 0)), ansicht->height());
}

void AllgemeinExport::resizeEvent(QResizeEvent* ereignis)
{
    Nachrichtenfenster::resizeEvent(ereignis);
    // The anchors are applied before Anpassen, which reads the width of PagePanelListen.
    zAnker->Anwenden();
    Anpassen();
}

// --- The run ---

bool AllgemeinExport::Laeuft() const
{
    // zLauf is null before the first run and again once LaufBeendet has taken the result.
    return zLauf && zLauf->Laeuft();
}

void AllgemeinExport::Exportieren()
{
    // One run at a time: "Export" stays disabled while a run is active.
    if (Laeuft())
        return;
    // Takes over what is ticked in the subject list and, next, the encoding from the popup;
    // neither may have reached the schema yet.
    FaecherUebernehmen();
    zSchema.Kodierung = PopupEncoding->LiefereEncoding();
    auto* lauf = new ExportLauf(zSchema, zExportSchueler, this);
    // Stored before the start, because Laeuft and LaufBeendet work with zLauf and the end may be
    // reported early.
    zLauf = lauf;
    ProgressBalken->setRange(0, int(lauf->Anzahl()));
    ProgressBalken->setValue(0);
    // With no students the range would be 0 to 0, which a QProgressBar shows as an endless busy
    // bar, so the bar stays hidden.
    ProgressBalken->setVisible(lauf->Anzahl() > 0);
    connect(lauf, &Auftrag::Fortschritt, this, [this](qint64 stand) { ProgressBalken->setValue(int(stand)); });
    connect(lauf, &Auftrag::Fertig, this, [this](Auftrag::Ende) { LaufBeendet(); });
    // Started only after both connections exist, so that neither progress nor the end of a short
    // run is missed.
    lauf->Starten();
    ToolbarAnpassen();
    Dialoge::Signalton();
}

// Takes the result out of the run, releases it and only then opens dialogs. A cancelled run
// without an error text ends silently; a failed one shows its message.
void AllgemeinExport::LaufBeendet()
{
    ExportLauf* lauf = zLauf.data();
    ProgressBalken->hide();
    if (!lauf)
        return;
    const bool fertig = lauf->Ergebnis() == Auftrag::Ende::Fertig;
    const qint64 anzahl = lauf->Anzahl();
    const QByteArray text = lauf->Ergebnisbytes();
    // deleteLater keeps the object alive until control is back in the event loop, so the error
    // text can still be read below. Deleting it directly would also destroy the sender of the
    // signal being handled.
    lauf->deleteLater();
    // Cleared before ToolbarAnpassen and the dialogs, so that "Export" is enabled again.
    zLauf = nullptr;
    ToolbarAnpassen();
    if (!fertig) {
        if (!lauf->Fehlertext().isEmpty())
            Dialoge::Meldung(QStringLiteral("Beim Export ist ein Fehler aufgetreten!\n") + lauf->Fehlertext());
        return;
    }
    // An empty set writes nothing and asks for no file.
    if (anzahl == 0)
        return;
    CSVSpeichernDialog dialog(zSchema.Name + QStringLiteral(".csv"), this);
    const std::optional<QString> pfad = dialog.ShowModal();
    // If the file dialog is cancelled, the result is dropped; a new run is needed to save it.
    if (!pfad || pfad->isEmpty())
        return;
    QString meldung;
    // On failure Schreiben leaves the reason in meldung, which is shown in place of the success
    // message with path and count.
    if (!ExportLauf::Schreiben(*pfad, text, meldung))
        Dialoge::Meldung(meldung);
    else
        Dialoge::Meldung(Schreibmeldung::Geschrieben(*pfad, anzahl));
}

// --- Closing and messages ---

bool AllgemeinExport::Event_CancelClosing(bool anwendungWirdBeendet)
{
    // After "Ja" at the document's closing the window closes without asking.
    if (!anwendungWirdBeendet && !VerwerfenZugesagt() && (zGeaendert || zFilterGeaendert)) {
        QString frage;
        if (zGeaendert && zFilterGeaendert)
            frage = QStringLiteral("Sie haben das Exportschema und die Änderungen der Filter nicht gespeichert.");
        else if (zFilterGeaendert)
            frage = QStringLiteral("Sie haben die Änderungen der Filter nicht gespeichert.");
        else
            frage = QStringLiteral("Sie haben das Exportschema nicht gespeichert.");
        // NeinJa returns true for "Nein". True from this method stops the closing, and as the run
        // is cancelled only further down, it goes on undisturbed.
        if (Modales::NeinJa(QStringLiteral("Fenster schließen?"), frage + kNachfrage, QString()))
            return true;
    }
    // A run still active ends with the window.
    if (zLauf)
        zLauf->Abbrechen();
    // False lets the window close.
    return false;
}

// Asked when the document is to close: true agrees, false stops it. After "Ja" the promise made by
// VerwerfenZusagen keeps Event_CancelClosing from asking the same question again.
bool AllgemeinExport::MFensterGesichert()
{
    if (!zGeaendert && !zFilterGeaendert)
        return true;
    QString text;
    if (zGeaendert && zFilterGeaendert)
        text = QStringLiteral("Das Exportschema und die Änderungen der Filter wurden noch nicht gespeichert.");
    else if (zFilterGeaendert)
        text = QStringLiteral("Die Änderungen der Filter wurden noch nicht gespeichert.");
    else
        text = QStringLiteral("Das Exportschema wurde noch nicht gespeichert.");
    if (Modales::NeinJa(QStringLiteral("Daten speichern?"),
                        text + QStringLiteral("\nSoll die Datei dennoch geschlossen werden?"),
                        QStringLiteral("Sie können das Schließen der Datei hier abbrechen und zuvor die Daten "
                                       "sichern.")))
        return false;
    // The schema, the converters and their marks stay until the document has
    // really closed: a closing stopped later leaves them to be saved.
    VerwerfenZusagen();
    return true;
}

// Takes deleted students out of the export set, so that a later run does not include them, and
// corrects the number shown.
void AllgemeinExport::MSchuelerLoeschen(const Menge& schueler)
{
    zExportSchueler.MengeEntnehmen(schueler);
    ExportSchuelerZeigen();
}

// 6 is the number of the heading whose list holds these texts; MGlobaleTexteGeaendert does the
// same with 7.
void AllgemeinExport::MBasisTexteGeaendert()
{
    TexteGeaendert(6);
}

void AllgemeinExport::MGlobaleTexteGeaendert()
{
    TexteGeaendert(7);
}

// The list is filled first, because InhalteZeigen takes the number of rows from it. Then the base
// table checks its text blocks, and the grids are rebuilt to show the outcome.
void AllgemeinExport::TexteGeaendert(qint64 rubrik)
{
    if (auto* liste = Inhaltsliste(rubrik))
        liste->Fuellen();
    InhalteZeigen(zRubriken.Ausgeben());
    zSchema.Basis().PruefeTextbaustein();
    AlleGitterZeigen();
}

// --- The content tree ---

void AllgemeinExport::InhaltslistenErzeugen()
{
    // Creates one list per heading number found in the three comma-separated strings. They are
    // children of the tab page and are laid over the tree, not rows of it. All of them refer to
    // zWahl, so a semester chosen in one counts for the others.
    QWidget* seite = TabPanelEinstellungen->Seite(0);
    for (const QString& liste :
         {ExportInhalte::Basisrubriken, ExportInhalte::Fachrubriken, ExportInhalte::Sprachrubriken})
        for (const QString& teil : liste.split(QLatin1Char(','))) {
            const qint64 rubrik = teil.toLongLong();
            auto* inhalt = new ExportInhaltsliste(rubrik, zWahl, seite);
            inhalt->Gedrueckt = [this](qint64 r, qint64 z, qint64 x) { Inhaltsliste_CellPressed(r, z, x); };
            zInhaltslisten[rubrik] = inhalt;
        }
    connect(ListBoxInhalteMutter, &Aufklappliste::InhalteEintragen, this,
            [this](qint64, qint64 oben, const QString& schluessel) { Inhalte_Ereignis(true, oben, schluessel); });
    connect(ListBoxInhalteMutter, &Aufklappliste::InhalteLoeschen, this,
            [this](qint64, const QString& schluessel) { Inhalte_Ereignis(false, 0, schluessel); });
}

ExportInhaltsliste* AllgemeinExport::Inhaltsliste(qint64 rubrik) const
{
    const auto it = zInhaltslisten.find(rubrik);
    return it == zInhaltslisten.end() ? nullptr : it->second;
}

// Remembers the headings in zRubriken, so that a refresh can show the same ones again, and reopens
// those recorded in zInhalteOrdnerOffen. The order is that of the normalised set, not necessarily
// that of the string.
void AllgemeinExport::InhalteZeigen(const QString& rubriken)
{
    zRubriken.Setzen(Menge::Normalisiert(rubriken));
    // The lists lie over the tree as separate widgets, so Reset does not remove them; one whose
    // heading is gone would otherwise remain visible.
    for (auto& [n, liste] : zInhaltslisten)
        liste->hide();
    ListBoxInhalteMutter->Reset();
    // Element counts from 1, unlike Qt's containers.
    for (qint64 i = 1; i <= zRubriken.Anzahl(); ++i) {
        const qint64 n = zRubriken.Element(i).toLongLong();
        const ExportInhaltsliste* liste = Inhaltsliste(n);
        if (!liste)
            continue;
        ListBoxInhalteMutter->NeueZeile(FormularBausteine::RubrikUeberschrift(n),
                                        ExportInhalte::SichtbareZeilen(n, liste->Zeilen().size()), QString::number(n),
                                        zInhalteOrdnerOffen.Enthalten(n));
    }
    ListBoxInhalteMutter->UpdateHoehe();
}

// Opens or closes one heading. oben is the offset of the free rows within the tree; the list is
// moved there. The open state is recorded even if there is no list for the number.
void AllgemeinExport::Inhalte_Ereignis(bool eintragen, qint64 oben, const QString& schluessel)
{
    const qint64 n = schluessel.toLongLong();
    ExportInhaltsliste* liste = Inhaltsliste(n);
    if (eintragen)
        zInhalteOrdnerOffen.Einfuegen(n);
    else
        zInhalteOrdnerOffen.Entnehmen(n);
    ListBoxInhalteMutter->UpdateHoehe();
    if (!liste)
        return;
    if (!eintragen) {
        liste->hide();
        return;
    }
    liste->move(ListBoxInhalteMutter->x() + 1, int(ListBoxInhalteMutter->y() + oben));
    // One pixel on each side stays free, so the list does not cover the tree's border.
    liste->resize(ListBoxInhalteMutter->width() - 2, liste->height());
    liste->show();
    liste->raise();
    liste->viewport()->update();
}

// A press either changes a choice row or starts a drag with the row's code. Rows numbered 999, 998
// and 997 only alter zWahl; the code of the other rows is then formed with these choices.
void AllgemeinExport::Inhaltsliste_CellPressed(qint64 rubrik, qint64 zeile, qint64 x)
{
    ExportInhaltsliste* liste = Inhaltsliste(rubrik);
    if (!liste || zeile < 0 || zeile >= liste->Zeilen().size())
        return;
    const ExportInhalte::Zeile& z = liste->Zeilen().at(zeile);
    const qint64 breite = liste->width();
    if (z.Nummer == 999 || z.Nummer == 998) {
        const qint64 zone = Klickzonen::Semesterwahl(x, breite);
        if (zone < 0)
            return;
        // Row 999 switches single semesters on and off, so several can be active; row 998 replaces
        // its one semester by the pressed zone.
        if (z.Nummer == 999)
            zWahl.Semester = Inhaltscodes::SemesterUmschalten(zWahl.Semester, zone);
        else
            zWahl.EinSemester = zone;
        // The lists share zWahl, so each is repainted to show the new choice.
        for (auto& [n, l] : zInhaltslisten)
            l->viewport()->update();
        return;
    }
    if (z.Nummer == 997) {
        const qint64 zone = Klickzonen::AbiFachWahl(x, breite);
        if (zone < 0)
            return;
        zWahl.Abifach = zone;
        liste->viewport()->update();
        return;
    }
    const QString code = ExportInhalte::Code(rubrik, z, zWahl);
    // A row without a code, given the present choices, cannot be dragged.
    if (code.isEmpty())
        return;
    if (Start()) {
        Start()(code);
        return;
    }
    auto* daten = new QMimeData();
    // The code travels as UTF-8 under the program's own data type, so a receiving grid can
    // recognise it.
    daten->setData(BausteinTyp(), code.toUtf8());
    auto* ziehen = new QDrag(this);
    // QDrag takes ownership of the data here. exec below returns only when the drag has ended.
    ziehen->setMimeData(daten);
    QPixmap bild(60, ExportInhaltsliste::Zeilenhoehe);
    bild.fill(QColor(0x91, 0xB3, 0xD5, 160));
    ziehen->setPixmap(bild);
    ziehen->exec(Qt::CopyAction);
}

// --- The selection pane ---

ExportFachBox* AllgemeinExport::GezeigteFachBox() const
{
    // The cast holds because GezeigteBox(1) returns nothing but subject sub-tables; null stays
    // null.
    return static_cast<ExportFachBox*>(GezeigteBox(1));
}

// Builds the selection pane: a tree with three headings and, laid over it, the lists for subjects,
// half-years and marks. They start hidden and are shown by Eigenschaften_Ereignis when their
// heading opens.
void AllgemeinExport::EigenschaftenAnlegen()
{
    QWidget* seite = TabPanelEinstellungen->Seite(1);
    ListBoxEigenschaftenMutter = new Aufklappliste(seite);
    ListBoxEigenschaftenMutter->setObjectName(QStringLiteral("ListBoxEigenschaftenMutter"));
    ListBoxEigenschaftenMutter->setGeometry(2, 58 - 20 - Seitenpanel::Reiterhoehe, 270, 50);

    ListBoxFaecher = new AuswahlListbox(seite);
    ListBoxFaecher->setObjectName(QStringLiteral("ListBoxFaecher"));
    ListBoxFaecher->SetzeSpaltenzahl(6);
    ListBoxFaecher->SetzeZeilenhoehe(Zeilenhoehe);
    ListBoxFaecher->resize(268, 40);
    ListBoxFaecher->hide();
    ListBoxFaecher->viewport()->installEventFilter(this);
    connect(ListBoxFaecher, &AuswahlListbox::Uebernehmen, this, &AllgemeinExport::FaecherUebernehmen);
    // Emptying the list through its own menu action must reach the sub-table too, just like a
    // normal choice.
    connect(ListBoxFaecher->LeerenAktion(), &QAction::triggered, this, &AllgemeinExport::FaecherUebernehmen);

    ListBoxHalbjahre = new Listenfeld(seite);
    ListBoxHalbjahre->setObjectName(QStringLiteral("ListBoxHalbjahre"));
    zHalbjahrModell = new ExportHalbjahrModell(ListBoxHalbjahre);
    ListBoxHalbjahre->SetzeModell(zHalbjahrModell);
    ListBoxHalbjahre->SetzeZeichner(zHalbjahrModell);
    ListBoxHalbjahre->SetzeUeberschriftZeigen(false);
    ListBoxHalbjahre->SetzeGitter(false, false);
    ListBoxHalbjahre->SetzeZeilenhoehe(Zeilenhoehe);
    ListBoxHalbjahre->SetzeAuswahl(Listenfeld::Auswahl::Keine);
    // The check-box columns are narrower than a header's usual minimum.
    ListBoxHalbjahre->horizontalHeader()->setMinimumSectionSize(0);
    // One label column and four pairs of check box and text: 23 + 4 * (18 + 40) = 255, which fits
    // into the width of 268 set below.
    ListBoxHalbjahre->SetzeSpaltenbreiten(QStringLiteral("23,18,40,18,40,18,40,18,40"));
    ListBoxHalbjahre->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBoxHalbjahre->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBoxHalbjahre->resize(268, 2 * Zeilenhoehe + 2);
    ListBoxHalbjahre->hide();

    ListBoxMarkierung = new MarkierungenListbox(seite);
    ListBoxMarkierung->setObjectName(QStringLiteral("ListBoxMarkierung"));
    ListBoxMarkierung->SetzeZeilenhoehe(Zeilenhoehe);
    ListBoxMarkierung->resize(268, 40);
    ListBoxMarkierung->Init();
    ListBoxMarkierung->hide();
    connect(ListBoxMarkierung, &MarkierungenListbox::MenueOeffnen, this,
            &AllgemeinExport::ListBoxMarkierung_MenueOeffnen);
    // The mark text is stored in the box first, because EigenschaftenInitListe reads it back from
    // there and would otherwise restore the old marks.
    connect(ListBoxMarkierung, &MarkierungenListbox::Anpassen, this, [this] {
        if (ExportFachBox* box = GezeigteFachBox())
            box->MarkString = ListBoxMarkierung->MarkString();
        EigenschaftenInitListe();
    });

    connect(ListBoxEigenschaftenMutter, &Aufklappliste::InhalteEintragen, this,
            [this](qint64, qint64 oben, const QString& schluessel) { Eigenschaften_Ereignis(true, oben, schluessel); });
    connect(ListBoxEigenschaftenMutter, &Aufklappliste::InhalteLoeschen, this,
            [this](qint64, const QString& schluessel) { Eigenschaften_Ereignis(false, 0, schluessel); });
    EigenschaftenInitListe();
}

// The list works on its own copy of the subjects, made in EigenschaftenInitListe, so its choice
// has to be carried back here. It does not mark the schema as changed.
void AllgemeinExport::FaecherUebernehmen()
{
    ExportFachBox* box = GezeigteFachBox();
    if (box && ListBoxFaecher && ListBoxFaecher->AuswahlMenge())
        box->Faecher = *ListBoxFaecher->AuswahlMenge();
}

// Loads the pane from the shown subject sub-table, or with empty values if there is none. The list
// heights are set before the tree is rebuilt, since its rows are counted from them.
void AllgemeinExport::EigenschaftenInitListe()
{
    ExportFachBox* box = GezeigteFachBox();
    const auto& apo = KUVRADaten::APODaten;
    const MengePtr erlaubt = apo ? apo->ErlaubteFaecherOberstufe() : std::make_shared<Menge>();
    ListBoxFaecher->FaecherEintragen(*erlaubt);
    ListBoxFaecher->SetzeAuswahlMenge(std::make_shared<Menge>(box ? box->Faecher : Menge()));
    // Six subjects stand in a row, rounded up: 13 subjects give (13 + 5) / 6 = 3 rows. The 2 added
    // is for the frame.
    ListBoxFaecher->resize(ListBoxFaecher->width(), int(((erlaubt->Anzahl() + 5) / 6) * Zeilenhoehe + 2));
    // The model gets a pointer to the box's own half-years, not a copy, so it must be set anew
    // whenever another box is shown.
    zHalbjahrModell->SetzeHalbjahre(box ? &box->Halbjahre : nullptr);
    ListBoxMarkierung->MarkEintragen(box ? box->MarkString : QString());
    const qint64 markzeilen = ListBoxMarkierung->Modell() ? ListBoxMarkierung->Modell()->Zeilenzahl() : 1;
    ListBoxMarkierung->resize(ListBoxMarkierung->width(), int(markzeilen * Zeilenhoehe + 2));

    for (QWidget* w : {static_cast<QWidget*>(ListBoxFaecher), static_cast<QWidget*>(ListBoxHalbjahre),
                       static_cast<QWidget*>(ListBoxMarkierung)})
        w->hide();
    ListBoxEigenschaftenMutter->Reset();
    // Turns a height back into rows, rounding up; a list of 3 * Zeilenhoehe + 2 gives 3 again.
    const auto zeilen = [](QWidget* w) { return qint64((w->height() - 2 + Zeilenhoehe - 1) / Zeilenhoehe); };
    ListBoxEigenschaftenMutter->NeueZeile(QStringLiteral("Fächer"), zeilen(ListBoxFaecher), QStringLiteral("abt06"),
                                          zEigenschaftenOrdnerOffen.Enthalten(qint64(6)));
    ListBoxEigenschaftenMutter->NeueZeile(QStringLiteral("Halbjahre"), 2, QStringLiteral("abt07"),
                                          zEigenschaftenOrdnerOffen.Enthalten(qint64(7)));
    ListBoxEigenschaftenMutter->NeueZeile(QStringLiteral("Eigenschaften"), zeilen(ListBoxMarkierung),
                                          QStringLiteral("abt08"), zEigenschaftenOrdnerOffen.Enthalten(qint64(8)));
    ListBoxEigenschaftenMutter->UpdateHoehe();
}

// The keys abt06 to abt08 are those given to NeueZeile in EigenschaftenInitListe, and the numbers
// 6 to 8 record which headings are open. An unknown key only updates the tree's height.
void AllgemeinExport::Eigenschaften_Ereignis(bool eintragen, qint64 oben, const QString& schluessel)
{
    QWidget* liste = nullptr;
    qint64 n = 0;
    if (schluessel == QLatin1String("abt06")) {
        liste = ListBoxFaecher;
        n = 6;
    } else if (schluessel == QLatin1String("abt07")) {
        liste = ListBoxHalbjahre;
        n = 7;
    } else if (schluessel == QLatin1String("abt08")) {
        liste = ListBoxMarkierung;
        n = 8;
    }
    if (liste) {
        if (eintragen) {
            zEigenschaftenOrdnerOffen.Einfuegen(n);
            liste->move(ListBoxEigenschaftenMutter->x() + 1, int(ListBoxEigenschaftenMutter->y() + oben));
            liste->show();
            liste->raise();
        } else {
            zEigenschaftenOrdnerOffen.Entnehmen(n);
            liste->hide();
        }
    }
    ListBoxEigenschaftenMutter->UpdateHoehe();
}

void AllgemeinExport::ListBoxMarkierung_MenueOeffnen()
{
    ExportFachBox* box = GezeigteFachBox();
    if (!box)
        return;
    MarkMenue menue(this);
    // The state of the Ctrl key is read as the menu is built and affects what it offers.
    menue.ExportFachMarkAnpassen(QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier));
    QAction* gewaehlt = MenueWahl() ? MenueWahl()(menue) : menue.exec(QCursor::pos());
    // Null means the menu was closed without a choice; the marks stay as they are.
    if (!gewaehlt)
        return;
    // The entry's text is what identifies the mark, and the list works out the new mark string
    // from it.
    ListBoxMarkierung->MarkierungEintragen(gewaehlt->text());
    // The choice goes into the sub-table; it does not mark the schema changed.
    box->MarkString = ListBoxMarkierung->MarkString();
    EigenschaftenInitListe();
}

// The content lists are filled before InhalteZeigen, which needs their new row counts. The same
// headings remain shown, and the selection pane is loaded again with the subjects now permitted.
void AllgemeinExport::InhalteNeuAufbauen()
{
    for (auto& [n, liste] : zInhaltslisten)
        liste->Fuellen();
    InhalteZeigen(zRubriken.Ausgeben());
    EigenschaftenInitListe();
}

// The set passed in is not used: EigenschaftenInitListe reads the permitted subjects from
// APODaten.
void AllgemeinExport::MErlaubteFaecherGeaendert(const Menge& /*faecher*/)
{
    InhalteNeuAufbauen();
}

void AllgemeinExport::MAPODateiGeaendert()
{
    InhalteNeuAufbauen();
}

void AllgemeinExport::MNeueHalbjahrBezeichnung()
{
    InhalteNeuAufbauen();
}

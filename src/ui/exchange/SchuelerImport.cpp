/*
 * Builds the window that imports students from a CSV file, lets the user map the file's columns to
 * fields, and reports what a run did. The file, separator, encoding, mapping and current record
 * live in zImport, and the controls are refreshed from it. A new file is read and tested on its
 * own and handed to zImport after that; from then on a step to another record goes through
 * UpdateImportDaten, which reads the record and redraws the data box and the targets. Importieren
 * checks the key, creates a SchuelerImportLauf on zImport, locks the controls and starts it, and
 * LaufBeendet unlocks them and shows the messages.
 */
#include "ui/exchange/SchuelerImport.h"

#include "core/Dialoge.h"
#include "core/Hilfsmittel.h"
#include "core/Modales.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "exchange/Importdokument.h"
#include "student/Basisdaten.h"
#include "student/Geschlechter.h"
#include "ui/controls/TextCodierer.h"
#include "ui/core/Entwurf.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Menuebefehle.h"
#include "ui/core/ToolbarVorlage.h"
#include "ui/exchange/CSVImportDialog.h"
#include "ui/exchange/Importbilder.h"
#include "ui/exchange/Kodierungsfrage.h"
#include "ui/exchange/ProblemKennungSchuelerImport.h"
#include "ui/controls/Rechtschreibpruefung.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QMenu>
#include <QTextEdit>
#include <QDrag>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <utility>

namespace
{
// Where the pages of the tab panel begin in the content area: the design
// places the page controls in the content area's coordinates.
constexpr int kPanelX = 22;
constexpr int kPanelY = 20;
constexpr int kReiter = 25;

// One setting shared by all windows of the class. It is handed out by reference so that
// SetzeZiehstart can replace it; while it is null, CellPressed carries out a real drag.
SchuelerImport::Ziehstart& Start()
{
    static SchuelerImport::Ziehstart start = nullptr;
    return start;
}

// Places a control given in the content area's coordinates inside a parent
// that lies at `ursprung` of the content area.
template <class W>
W* Platz(W* w, const QPoint& ursprung, int x, int y, int b, int h)
{
    // The plus button, given at (266, 443) in a group that lies at (20, 30), is placed at (246,
    // 413) inside that group.
    w->setGeometry(x - ursprung.x(), y - ursprung.y(), b, h);
    return w;
}

QFont Arial(int punkte)
{
    return Entwurf::Schrift(QStringLiteral("Arial"), punkte);
}

// The model gets the list as its parent and is deleted with it. A row height of 0 keeps the list's
// own height. The scroll bar settings are a starting point that a caller may change afterwards.
Listeninhalt* Liste(Listenfeld* liste, qint64 spalten, const QString& breiten, int zeilenhoehe)
{
    auto* inhalt = new Listeninhalt(QList<ListenSpalte>(spalten), liste);
    liste->SetzeModell(inhalt);
    liste->SetzeUeberschriftZeigen(false);
    liste->SetzeSpaltenbreiten(breiten);
    if (zeilenhoehe > 0)
        liste->SetzeZeilenhoehe(zeilenhoehe);
    liste->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return inhalt;
}

QPushButton* Bevel(QWidget* eltern, const QString& text, const QFont& schrift)
{
    QPushButton* k = Entwurf::Knopf(eltern, text);
    k->setFont(schrift);
    return k;
}
} // namespace

SchuelerImport::SchuelerImport()
    : Nachrichtenfenster(QStringLiteral("Import"))
    , zImport(Importdokument::ZusatznotenArten())
{
    setWindowTitle(QStringLiteral("Import"));
    // An ordinary document window of a fixed size: no zoom, no full screen.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    zInhalt = new QWidget(this);
    zInhalt->setFixedSize(kBreite, kHoehe);
    setCentralWidget(zInhalt);
    // The order of these calls matters: SeitenAnlegen puts its fields into the tab panel made
    // here, and Verbinden connects and chains controls of both, which must exist by then.
    SteuerelementeAnlegen();
    SeitenAnlegen();
    Verbinden();
    ZieleVerbinden();
    ToolbarInit();
    FilterVerbinden();
    Menuebefehle::Binden(this, QStringLiteral("AblageSchliessen"), [this] { return AblageSchliessen(); });
    // With this constraint the window always has the size its layout asks for, here set by the
    // fixed content area, and the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // What the controls do when the window opens.
    APOFuellen();
    InitDatenbox();
    ZieleAnzeigen();
    // RadioKomplett was checked before Verbinden connected it, so its slot has not run; the key
    // and its colours are set up here by a direct call.
    UpdateSchluessel();
    UpdateSchuelerzahl();
}

QString SchuelerImport::Ziehtyp()
{
    return QStringLiteral("kuvra.import");
}

void SchuelerImport::SetzeZiehstart(Ziehstart start)
{
    Start() = start;
}

// With the mouse at (100, 100) and rows 15 high the result starts at (70, 92), 92.5 being cut to
// 92, and is 60 by 15 in size. CellPressed then holds the picture at (30, 8).
QRect SchuelerImport::Ziehrechteck(const QPoint& maus, int zeilenhoehe)
{
    // Half a row above the mouse, the top cut toward zero.
    return QRect(maus.x() - 30, int(maus.y() - zeilenhoehe / 2.0), 60, zeilenhoehe);
}

// --- Building ---

void SchuelerImport::SteuerelementeAnlegen()
{
    const QPoint fenster(0, 0);
    const QFont klein = Entwurf::KleineSystemschrift();

    GroupBoxFilter = Platz(Entwurf::Gruppe(zInhalt, QStringLiteral("Filter")), fenster, 20, 30, 540, 446);
    // The group takes turns with the tab panel: ToolbarWerkzeuge_Pressed shows the one and hides
    // the other.
    GroupBoxFilter->hide();
    const QPoint filter(20, 30);
    QFont fett = Entwurf::Systemschrift(true);
    BevelPlus = Platz(Bevel(GroupBoxFilter, QStringLiteral("+"), fett), filter, 266, 443, 22, 22);
    BevelMinus = Platz(Bevel(GroupBoxFilter, QStringLiteral("-"), fett), filter, 234, 443, 22, 22);
    BevelPlus->setEnabled(false);
    BevelMinus->setEnabled(false);
    BevelFilterLoeschen = Platz(Bevel(GroupBoxFilter, QStringLiteral("Löschen"), klein), filter, 159, 443, 60, 22);
    BevelFilterKopie = Platz(Bevel(GroupBoxFilter, QStringLiteral("Kopie"), klein), filter, 96, 443, 60, 22);
    BevelFilterNeu = Platz(Bevel(GroupBoxFilter, QStringLiteral("Neu"), klein), filter, 33, 443, 60, 22);
    ListboxTabelle = Platz(new Listenfeld(GroupBoxFilter), filter, 234, 66, 160, 366);
    zTabelleInhalt = Liste(ListboxTabelle, 2, QStringLiteral("80,80"), 0);
    // Has to follow Liste(), which sets the vertical bar to always on and the horizontal one to
    // always off.
    ListboxTabelle->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ListboxTabelle->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ListBoxKonverter = Platz(new Listenfeld(GroupBoxFilter), filter, 33, 66, 187, 366);
    zKonverterInhalt = Liste(ListBoxKonverter, 1, QStringLiteral("200"), 20);
    ListBoxKonverter->SetzeAuswahl(Listenfeld::Auswahl::Einzeln);

    Datenbox = Platz(new Listenfeld(zInhalt), fenster, 575, 135, 330, 408);
    // The heading column has width 0 at first and is opened by CheckHeader_ValueChanged; the
    // headings are filled in all the same.
    zDatenboxInhalt = Liste(Datenbox, 2, QStringLiteral("0,*"), 15);
    Datenbox->setFont(Arial(10));
    Datenbox->SetzeAuswahl(Listenfeld::Auswahl::Keine);
    Datenbox->SetzeZeichner(this);

    ProgressBalken = Platz(new QProgressBar(zInhalt), fenster, 0, 0, kBreite, 10);
    ProgressBalken->setRange(0, 100);
    ProgressBalken->setValue(0);
    ProgressBalken->setTextVisible(false);
    ProgressBalken->hide();

    CheckErsterDatensatz =
        Platz(new QCheckBox(QStringLiteral("ersten Datensatz nicht importieren"), zInhalt), fenster, 303, 538, 257, 20);
    CheckErsterDatensatz->setFont(klein);
    CheckErsterDatensatz->setToolTip(
        QStringLiteral("Wenn der erste Datensatz als Header die Inhalte der Datensätze beschreibt, dann sollte dieser "
                       "erste Datensatz nicht importiert werden. "));

    PopupEncoding = Platz(new TextCodierer(zInhalt), fenster, 745, 101, 160, 20);
    PopupEncoding->setFont(Arial(12));
    PopupEncoding->setToolTip(
        QStringLiteral("Hier kann die Textkodierung der importierten Textdaten eingestellt werden. "));

    GroupBoxTrenner = Platz(Entwurf::Gruppe(zInhalt, QStringLiteral("Trennzeichen")), fenster, 575, 22, 264, 72);
    GroupBoxTrenner->setFont(Arial(9));
    Zeichen = new QButtonGroup(this);
    const QPoint trenner(575, 22);
    const struct
    {
        const char* text;
        int x, y;
    } zeichen[] = {{"Semikolon", 587, 42}, {"Komma", 587, 67}, {"Tabulator", 719, 42}, {"Pipe - |", 719, 67}};
    for (int i = 0; i < 4; ++i) {
        auto* knopf = Platz(new QRadioButton(QString::fromUtf8(zeichen[i].text), GroupBoxTrenner), trenner,
                            zeichen[i].x, zeichen[i].y, 100, 20);
        knopf->setFont(klein);
        // The id is the index that Zeichen_ValueChanged passes to zImport.TrennerSetzen, so the
        // order of the table is binding: 0 semicolon, 1 comma, 2 tab, 3 pipe.
        Zeichen->addButton(knopf, i);
    }
    // Checked before Verbinden connects the group, so this does not set off Zeichen_ValueChanged.
    Zeichen->button(0)->setChecked(true);

    CheckHeader = Platz(new QCheckBox(QStringLiteral("Header zeigen"), zInhalt), fenster, 575, 101, 149, 21);
    CheckHeader->setFont(klein);
    CheckHeader->setToolTip(QStringLiteral("Wenn der erste Datensatz als Header die Inhalte der Datensätze "
                                           "beschreibt, kann er zur besseren Übersicht in der Liste angezeigt werden."));

    GroupBoxSchluessel = Platz(Entwurf::Gruppe(zInhalt, QStringLiteral("Schlüssel")), fenster, 22, 487, 238, 124);
    GroupBoxSchluessel->setFont(Arial(9));
    GroupBoxSchluessel->setToolTip(QStringLiteral("Wenn ein Schlüssel angegeben wird, werden die neuen Daten an "
                                                  "vorhandene Daten mit gleichen Schlüsselwerten angepasst."));
    const QPoint schluessel(22, 487);
    const auto radio = [&](const char* text, int y) {
        auto* r = Platz(new QRadioButton(QString::fromUtf8(text), GroupBoxSchluessel), schluessel, 34, y, 220, 20);
        r->setFont(klein);
        return r;
    };
    // Radio buttons with the same parent exclude each other in Qt, so these need no button group.
    // GewaehlterSchluessel translates the checked one into the key constant.
    RadioKomplett = radio("Name, Vornamen, Geburtsdatum", 506);
    RadioKennung = radio("Kennung", 556);
    RadioOhne = radio("ohne", 581);
    RadioName = radio("Name, Vornamen", 531);
    RadioKomplett->setChecked(true);

    // Room for two lines: the count of a long run ("1500 von 1500
    // Datensätzen importiert, 12 nicht importiert") wraps rather than being
    // cut.
    LabelSchuelerzahl = Platz(new QLabel(QStringLiteral("Ohne Titel"), zInhalt), fenster, 585, 555, 330, 40);
    LabelSchuelerzahl->setFont(Arial(12));
    LabelSchuelerzahl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelSchuelerzahl->setWordWrap(true);

    CheckBoxNeueNichtImportieren = Platz(
        new QCheckBox(QStringLiteral("neue Schüler*innen nicht importieren"), zInhalt), fenster, 303, 506, 257, 20);
    CheckBoxNeueNichtImportieren->setFont(klein);
    CheckBoxNeueNichtImportieren->setToolTip(QStringLiteral(
        "Wenn neue Schülerinnen und Schüler nicht importiert werden, werden nur vorhandene Daten mit gleichem "
        "Schlüssel angepasst."));

    ImportPanel = Platz(new QTabWidget(zInhalt), fenster, kPanelX, kPanelY, 540, 456);
    QFont reiter = Arial(Entwurf::Systemschrift().pixelSize());
    ImportPanel->tabBar()->setFont(reiter);
    // The order fixes the page indexes that SeitenAnlegen relies on: 0 basic data, 1 languages, 2
    // performance data, 3 texts.
    for (const char* seite : {"Basisdaten", "Fremdsprachen", "Leistungsdaten", "Texte"})
        ImportPanel->addTab(new QWidget(), QString::fromUtf8(seite));
    ImportPanel->setCurrentIndex(0);
    // The filter group lies over the panel's place; only one of them shows.
    GroupBoxFilter->raise();
}

void SchuelerImport::SeitenAnlegen()
{
    // The origin of a page in the content area is (23, 45): the panel's place plus 1 for the frame
    // and 25 for the tabs. EditName, given at (34, 65), therefore lies at (11, 20) in its page.
    const QPoint seite(kPanelX + 1, kPanelY + kReiter);
    QWidget* basis = ImportPanel->widget(0);
    const QFont arial9 = Arial(9);
    const auto beschriftung = [&](QWidget* eltern, const QPoint& ursprung, const char* text, int x, int y, int b) {
        Platz(Entwurf::Beschriftung(eltern, QString::fromUtf8(text), arial9), ursprung, x, y, b, 18);
    };
    const auto feld = [&](QWidget* eltern, const QPoint& ursprung, int x, int y, int b, int h) {
        QLineEdit* f = Platz(Entwurf::Textfeld(eltern), ursprung, x, y, b, h);
        f->setFont(Arial(12));
        return f;
    };
    // Page 1, in the order of the layout.
    beschriftung(basis, seite, "APO", 41, 321, 60);
    beschriftung(basis, seite, "Konfession", 34, 278, 60);
    beschriftung(basis, seite, "Notizen", 237, 306, 94);
    beschriftung(basis, seite, "Foto", 396, 135, 80);
    Rectangle1 = Platz(new QFrame(basis), seite, 396, 150, 120, 160);
    Rectangle1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Rectangle1->setLineWidth(1);
    Rectangle1->setAutoFillBackground(true);
    beschriftung(basis, seite, "Name", 34, 50, 80);
    beschriftung(basis, seite, "Vornamen", 34, 87, 80);
    beschriftung(basis, seite, "Geburtsdatum", 34, 237, 80);
    beschriftung(basis, seite, "Straße", 34, 161, 80);
    beschriftung(basis, seite, "PLZ", 34, 198, 80);
    beschriftung(basis, seite, "Ort", 89, 198, 80);
    beschriftung(basis, seite, "Geburtsort", 118, 237, 80);
    EditGeburtsort = feld(basis, seite, 118, 253, 266, 25);
    popAktuelleAPO = Platz(new QComboBox(basis), seite, 34, 336, 173, 20);
    popAktuelleAPO->setFont(Entwurf::Systemschrift());
    beschriftung(basis, seite, "SchildKennung", 396, 50, 80);
    GroupSekII = Platz(Entwurf::Gruppe(basis, QStringLiteral("Sekundarstufe II")), seite, 34, 361, 155, 61);
    GroupSekII->setFont(arial9);
    // The group is itself a parent, so its children subtract its place and not the page's: the
    // entry date, given at (41, 391), lies at (7, 30) inside the group.
    const QPoint sekII(34, 361);
    beschriftung(GroupSekII, sekII, "Jahrgang", 136, 376, 43);
    beschriftung(GroupSekII, sekII, "Eintrittsdatum", 41, 376, 85);
    EditEintrittDatum = feld(GroupSekII, sekII, 41, 391, 80, 25);
    // Ten characters are enough for a date in the form TT.MM.JJJJ.
    EditEintrittDatum->setMaxLength(10);
    EditEintrittHalbjahr = feld(GroupSekII, sekII, 136, 391, 37, 25);
    EditVorname = feld(basis, seite, 34, 102, 350, 25);
    EditKennung = feld(basis, seite, 396, 64, 88, 26);
    EditStrasse = feld(basis, seite, 34, 176, 350, 25);
    EditPLZ = feld(basis, seite, 34, 213, 50, 25);
    EditOrt = feld(basis, seite, 89, 213, 295, 25);
    EditGeburtsdatum = feld(basis, seite, 34, 253, 80, 25);
    EditGeburtsdatum->setMaxLength(10);
    EditKonfession = feld(basis, seite, 34, 293, 150, 25);
    butGeschlecht = Platz(Entwurf::Knopf(basis, QString()), seite, 396, 102, 85, 22);
    // The Tab key reaches the button, but a click leaves the focus in the field that has it.
    butGeschlecht->setFocusPolicy(Qt::TabFocus);
    butGeschlecht->setMenu(new QMenu(butGeschlecht));
    // Wide enough for the longest caption, "ohne Angabe", beside the mapping
    // mark and the menu arrow.
    butGeschlecht->setText(Geschlechter::Variante(4));
    butGeschlecht->setIcon(GelbIcon());
    butGeschlecht->resize(std::max(butGeschlecht->width(), butGeschlecht->sizeHint().width()),
                          butGeschlecht->height());
    // Caption and icon were set for measuring only; the button starts blank and keeps the width
    // found.
    butGeschlecht->setIcon(QIcon());
    butGeschlecht->setText(QString());
    EditMerkmal = Platz(new QTextEdit(basis), seite, 237, 321, 279, 138);
    Rechtschreibpruefung::Einrichten(EditMerkmal);
    EditMerkmal->setFont(Arial(12));
    // Pasted text loses its formatting, so the field holds plain text.
    EditMerkmal->setAcceptRichText(false);
    // Tab moves on to the next control, as the keyboard order set in Verbinden expects, and does
    // not enter a tab character.
    EditMerkmal->setTabChangesFocus(true);
    EditMerkmal->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EditMerkmal->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // Page 4: the text modules.
    ListBoxBausteine = Platz(new Listenfeld(ImportPanel->widget(3)), seite, 37, 61, 485, 402);
    QList<ListenSpalte> spalten(2);
    spalten[1].Typ = ListenSpalte::Art::Bearbeitbar;
    zBausteinInhalt = new Listeninhalt(spalten, ListBoxBausteine);
    ListBoxBausteine->SetzeModell(zBausteinInhalt);
    ListBoxBausteine->SetzeUeberschriftZeigen(false);
    ListBoxBausteine->SetzeSpaltenbreiten(QStringLiteral("40%,60%"));
    ListBoxBausteine->SetzeZeilenhoehe(20);
    ListBoxBausteine->SetzeGitter(true, true);
    ListBoxBausteine->SetzeAuswahl(Listenfeld::Auswahl::Einzeln);
    ListBoxBausteine->setFont(Arial(12));
    ListBoxBausteine->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    EditName = feld(basis, seite, 34, 65, 350, 25);

    // Page 3: the performance-data grid; its columns follow its model.
    ListboxLeistungsdaten = Platz(new Listenfeld(ImportPanel->widget(2)), seite, 30, 57, 527, 407);
    ListboxLeistungsdaten->SetzeUeberschriftZeigen(true);
    ListboxLeistungsdaten->SetzeZeilenhoehe(25);
    ListboxLeistungsdaten->SetzeGitter(true, true);
    ListboxLeistungsdaten->SetzeAuswahl(Listenfeld::Auswahl::Einzeln);
    ListboxLeistungsdaten->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListboxLeistungsdaten->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ListboxLeistungsdaten->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    // Page 2: the six language rows of the lower secondary stage.
    QWidget* sprachen = ImportPanel->widget(1);
    // The entries stand in the order of the Satz constants, because the loop uses the constant as
    // its index. Each holds the address of a member pointer, through which the new button group is
    // stored in the window.
    const struct
    {
        QButtonGroup** satz;
        int x, b;
    } saetze[] = {{&SekIFach, 63, 140}, {&SpracheVon, 212, 100}, {&SpracheBis, 322, 100}, {&SpracheNote, 431, 60}};
    for (qint64 s = SchuelerImportZustand::SatzFach; s <= SchuelerImportZustand::SatzNote; ++s) {
        QButtonGroup*& satz = *saetze[s].satz;
        satz = new QButtonGroup(this);
        // The group gives a button its row, 1 to 6, as id. No choice among the rows is meant, so
        // the buttons must not exclude each other.
        satz->setExclusive(false);
        for (int reihe = 1; reihe <= 6; ++reihe) {
            const bool note = s == SchuelerImportZustand::SatzNote;
            const int x = note && reihe >= 5 ? 430 : saetze[s].x;
            // Rows are 27 apart: row 2 lies at 105 and row 6 at 213. The grade buttons deviate
            // slightly, with the first at 77 instead of 78, and the last two one unit further
            // left.
            const int y = note && reihe == 1 ? 77 : 78 + 27 * (reihe - 1);
            QPushButton* knopf =
                Platz(Entwurf::Knopf(sprachen, SchuelerImportZustand::SprachVorgabe(s)), seite, x, y, saetze[s].b, 22);
            // The menu's cursor: the button offers a pop-up menu.
            knopf->setCursor(Qt::PointingHandCursor);
            satz->addButton(knopf, reihe);
        }
    }

    // Page 1's last field, after the other pages' controls.
    beschriftung(basis, seite, "Rufname", 34, 124, 80);
    EditRufname = feld(basis, seite, 34, 139, 350, 25);
}

void SchuelerImport::Verbinden()
{
    connect(Zeichen, &QButtonGroup::idToggled, this, [this](int id, bool an) {
        // Only the button that becomes selected changes the separator.
        if (an)
            Zeichen_ValueChanged(id);
    });
    connect(PopupEncoding, &TextCodierer::Action, this, &SchuelerImport::PopupEncoding_Action);
    connect(CheckHeader, &QCheckBox::toggled, this, &SchuelerImport::CheckHeader_ValueChanged);
    connect(CheckErsterDatensatz, &QCheckBox::toggled, this, &SchuelerImport::UpdateSchuelerzahl);
    // A change of the key toggles two buttons, the one left and the one chosen. Reacting to the
    // one switched on runs UpdateSchluessel once, when the new choice already stands.
    for (QRadioButton* r : {RadioKomplett, RadioKennung, RadioOhne, RadioName})
        connect(r, &QRadioButton::toggled, this, [this](bool an) {
            if (an)
                UpdateSchluessel();
        });

    // The keyboard order of the window.
    QList<QWidget*> folge {Datenbox,       EditName,          EditVorname,          EditStrasse,   EditPLZ,
                           EditOrt,        EditGeburtsdatum,  EditGeburtsort,       EditKonfession, EditMerkmal,
                           EditEintrittDatum, EditEintrittHalbjahr, EditKennung,     popAktuelleAPO, butGeschlecht,
                           EditRufname,    ListBoxBausteine,  CheckErsterDatensatz, PopupEncoding};
    for (QAbstractButton* k : Zeichen->buttons())
        folge << k;
    folge << CheckHeader << RadioKomplett << RadioName << RadioKennung << RadioOhne << CheckBoxNeueNichtImportieren
          << ListboxTabelle << ListBoxKonverter;
    // The pairs are linked from front to back: setTabOrder places the second widget behind the
    // first, so another sequence of calls could undo links made before.
    for (qsizetype i = 1; i < folge.size(); ++i)
        setTabOrder(folge[i - 1], folge[i]);
}

void SchuelerImport::ToolbarInit()
{
    Importbilder::Registrieren();
    ToolbarWerkzeuge = ToolbarVorlage::Anlegen(this);
    // The identifiers given here are the object names that ToolbarWerkzeuge_Pressed compares, so a
    // change has to be made in both places.
    zToolOeffnen = ToolbarWerkzeuge->Knopf("ToolItemOeffnen", QStringLiteral("CSV-Datei öffnen"), "ToolSchemaLaden.png",
                                           false);
    zToolImport = ToolbarWerkzeuge->Knopf("ToolItemImport", QStringLiteral("Import"), "ToolImport.png", false);
    zToolFilter = ToolbarWerkzeuge->Knopf("ToolItemFilter", QStringLiteral("Filter"), "ToolFilter.png", true);
    zToolFilterSpeichern = ToolbarWerkzeuge->Knopf("ToolItemFilterSichern", QStringLiteral("Filter speichern"),
                                                   "ToolFilterSichern.png", false);
    zToolZurueck = ToolbarWerkzeuge->Knopf("ToolItemVoriger", QStringLiteral("Voriger"), "ToolPfeillinks.png", false);
    zToolVor = ToolbarWerkzeuge->Knopf("ToolItemNaechster", QStringLiteral("Nächster"), "ToolPfeilRechts.png", false);
    for (QAction* a : {zToolImport, zToolFilterSpeichern, zToolZurueck, zToolVor})
        a->setEnabled(false);
    ToolbarWerkzeuge->VorHilfeEinfuegen({zToolOeffnen, ToolbarWerkzeuge->Trennstrich(), zToolImport,
                                         ToolbarWerkzeuge->Trennstrich(), zToolFilter, zToolFilterSpeichern,
                                         ToolbarWerkzeuge->Trennstrich(), zToolZurueck, zToolVor,
                                         ToolbarWerkzeuge->Dehnung()});
    connect(ToolbarWerkzeuge, &ToolbarVorlage::Pressed, this, &SchuelerImport::ToolbarWerkzeuge_Pressed);
}

// --- The toolbar ---

void SchuelerImport::ToolbarWerkzeuge_Pressed(QAction* item)
{
    // Without an action the name is empty, matches none of the branches, and nothing happens.
    const QString name = item ? item->objectName() : QString();
    if (name == QLatin1String("ToolItemOeffnen")) {
        DateiOeffnen();
    } else if (name == QLatin1String("ToolItemImport")) {
        Importieren();
    } else if (name == QLatin1String("ToolItemFilter")) {
        // The button has already changed its state when this runs: checked means the converters
        // are being opened, unchecked that they are being left. Leaving first offers to save, and
        // a false from FilterSpeichern means that the user wants to stay.
        if (zToolFilter->isChecked()) {
            InitFilter();
            ImportPanel->hide();
            GroupBoxFilter->show();
        } else if (!FilterSpeichern(true)) {
            // "Abbrechen": the converters stay shown, "Filter" pressed.
            zToolFilter->setChecked(true);
        } else {
            ImportPanel->show();
            GroupBoxFilter->hide();
        }
    } else if (name == QLatin1String("ToolItemFilterSichern")) {
        FilterSpeichern(false);
    } else if (name == QLatin1String("ToolItemVoriger")) {
        Schritt(false);
    } else if (name == QLatin1String("ToolItemNaechster")) {
        Schritt(true);
    } else if (name == QLatin1String("ToolItemHilfe")) {
        Hilfsmittel::ZeigeHilfe(QStringLiteral("import-csv"));
    }
}

void SchuelerImport::Schritt(bool vor)
{
    // The buttons are enabled only where a step stays within the records; the
    // state refuses any other step as well.
    if (zImport.Schritt(vor, CheckHeader->isChecked()))
        UpdateImportDaten();
    // Also done after a refused step, so that the buttons match the record that is really in hand.
    ToolbarAnpassen();
}

void SchuelerImport::ToolbarAnpassen()
{
    // The way back depends on the heading box, the way forward does not. That is why
    // CheckHeader_ValueChanged has to call this method too.
    zToolZurueck->setEnabled(zImport.VorigerMoeglich(CheckHeader->isChecked()));
    zToolVor->setEnabled(zImport.NaechsterMoeglich());
    // The button does not depend on a loaded file: Importieren itself ends the case in which there
    // is nothing to enter.
    zToolImport->setEnabled(!zImportLaeuft);
    zToolFilterSpeichern->setEnabled(zFilterGeaendert);
}

// --- The file ---

void SchuelerImport::DateiOeffnen()
{
    CSVImportDialog dialog(this);
    const std::optional<QString> pfad = dialog.ShowModal();
    // No value and an empty path are both taken as no choice; the window stays as it was.
    if (!pfad || pfad->isEmpty())
        return;
    QString fehler;
    // The file is read into a local object, so an error here or a refusal by the encoding test
    // below leaves zImport with its previous file, record and count.
    std::optional<ImportDatei> datei = ImportDatei::Lesen(*pfad, fehler);
    if (!datei) {
        // The lines, the cursor and the first line of the previous file stay.
        Dialoge::Meldung(fehler);
        return;
    }
    // Every line is tested, not only the first: a file whose first line is
    // plain ASCII may hold umlauts in another encoding further down.
    datei->TrennerSetzen(zImport.Trennzeichen);
    // A file that is no text is not taken: the previous one stays.
    if (KodierungPruefen(*datei, true).KeinText)
        return;
    zImport.DateiUebernehmen(std::move(*datei));
    // Clearing a checked box sets off its slot, which reads zImport. The boxes are therefore reset
    // after the new file has been taken over, so that the slots already work on it.
    CheckHeader->setChecked(false);
    CheckErsterDatensatz->setChecked(false);
    CheckBoxNeueNichtImportieren->setChecked(false);
    // Called directly because the slot of CheckErsterDatensatz runs only if the box was checked
    // before.
    UpdateSchuelerzahl();
    ResetderAnzeigen();
    ImportPanel->setCurrentIndex(0);
    // Has to come before UpdateImportDaten: UpdateDatenbox writes values into rows that exist and
    // adds none, and the new file may have another number of columns.
    InitDatenbox();
    // The mapping stays in force: the targets show the new file's first record.
    UpdateImportDaten();
    ToolbarAnpassen();
}

// The file is passed in because DateiOeffnen tests one that zImport does not hold yet, while
// PopupEncoding_Action tests the loaded one.
Kodierungsfrage::Antwort SchuelerImport::KodierungPruefen(const ImportDatei& datei, bool anbieten)
{
    const Kodierungsfrage::Antwort antwort =
        Kodierungsfrage::Stellen({datei.Pruefdatei()}, zImport.zEncoding, anbieten);
    if (antwort.Gewaehlt) {
        // The chooser takes the encoding without reading a record of the
        // file that is still loaded; the new one is read in it.
        zKodierungWaehlen = true;
        // If this sets off PopupEncoding_Action, the flag makes it return after storing the
        // encoding, which keeps the test from calling itself.
        Kodierungsfrage::Waehlen(*PopupEncoding, *antwort.Gewaehlt);
        zKodierungWaehlen = false;
        // Stores the encoding in any case, without relying on the chooser having reported the
        // change.
        zImport.EncodingSetzen(PopupEncoding->LiefereEncoding());
    }
    return antwort;
}

void SchuelerImport::InitDatenbox()
{
    // Comes first because it settles the rows whose headings and values are copied into the list
    // below.
    zImport.DatenboxAufbauen();
    zDatenboxInhalt->Neuaufbau([&] {
        zDatenboxInhalt->AllesLoeschen();
        for (qint64 i = 0; i < zImport.Datenboxzeilen(); ++i)
            zDatenboxInhalt->NeueZeile({zImport.DatenboxKopf(i), zImport.DatenboxWert(i)});
    });
}

void SchuelerImport::UpdateDatenbox()
{
    // Both row counts limit the loop: with 5 rows in zImport and 3 in the list, 3 are written.
    // Only column 1 is touched, so the headings stay as InitDatenbox wrote them.
    for (qint64 i = 0; i < zImport.Datenboxzeilen() && i < zDatenboxInhalt->Zeilenzahl(); ++i)
        zDatenboxInhalt->SetzeZelle(i, 1, zImport.DatenboxWert(i));
}

void SchuelerImport::UpdateImportDaten()
{
    // If no record can be read, the window keeps showing the previous one. Otherwise the order is
    // fixed: the record is read, the display texts are worked out from it, and then they are
    // drawn.
    if (!zImport.DatensatzLesen())
        return;
    zImport.AnzeigenAktualisieren();
    ImportdatenZeigen();
}

// Draws what zImport holds without reading a record, so a running import can call it for the
// record it is working on without moving the position.
void SchuelerImport::ImportdatenZeigen()
{
    UpdateDatenbox();
    ZieleAnzeigen();
    // After every record the family name has the focus, the insertion
    // point at its end.
    EditName->setFocus(Qt::OtherFocusReason);
    // If the name stayed selected, the next key pressed would replace it.
    EditName->deselect();
    EditName->setCursorPosition(int(EditName->text().size()));
}

void SchuelerImport::UpdateSchuelerzahl()
{
    LabelSchuelerzahl->setText(zImport.Datensatzzahl(CheckErsterDatensatz->isChecked()));
}

void SchuelerImport::ResetderAnzeigen()
{
    zImport.AnzeigenZuruecksetzen();
    ZieleAnzeigen();
}

// --- Options ---

void SchuelerImport::Zeichen_ValueChanged(qint64 index)
{
    // The pages follow the new split at the next record; quoted fields may
    // join lines, so the records are counted anew.
    zImport.TrennerSetzen(index);
    // Another separator can change the number of fields, so the rows are rebuilt and not just
    // refilled: a;b;c gives three fields with the semicolon and a single one with the comma.
    InitDatenbox();
    UpdateSchuelerzahl();
    // The number of records may have changed, and with it whether a step forward is possible.
    ToolbarAnpassen();
}

void SchuelerImport::PopupEncoding_Action()
{
    // The encoding is stored whatever its test gives: later records and the
    // import read in it.
    zImport.EncodingSetzen(PopupEncoding->LiefereEncoding());
    // The change comes from KodierungPruefen itself: the encoding is stored by now, and the caller
    // sees to reading the record.
    if (zKodierungWaehlen)
        return;
    // Without a file there is nothing to test. The encoding stays stored, and DateiOeffnen tests
    // the next file against it.
    if (zImport.Datei().Leer())
        return;
    // An unsuitable encoding is told; one that would garble UTF-8 is asked
    // about, and the answer may take UTF-8 back.
    const Kodierungsfrage::Antwort antwort = KodierungPruefen(zImport.Datei(), false);
    // The record is read again when an encoding was taken from the question, when all lines are
    // text, or when the user kept an encoding that garbles UTF-8. After any other finding the
    // record shown so far stays on the screen.
    if (antwort.Gewaehlt || antwort.Art == Kodierungspruefung::Befund::Text ||
        antwort.Art == Kodierungspruefung::Befund::Utf8Verfaelscht)
        UpdateImportDaten();
}

void SchuelerImport::CheckHeader_ValueChanged()
{
    if (CheckHeader->isChecked()) {
        Datenbox->SetzeSpaltenbreiten(QStringLiteral("50%,50%"));
        // The return value tells whether the current record has to be read and shown again because
        // of the headings.
        if (zImport.HeaderEinschalten())
            UpdateImportDaten();
    } else {
        // Hiding the headings changes the column widths and leaves the record in hand where it is.
        Datenbox->SetzeSpaltenbreiten(QStringLiteral("0,*"));
    }
    ToolbarAnpassen();
}

qint64 SchuelerImport::GewaehlterSchluessel() const
{
    if (RadioKomplett->isChecked())
        return SchuelerImportZustand::SchluesselKomplett;
    if (RadioName->isChecked())
        return SchuelerImportZustand::SchluesselName;
    if (RadioKennung->isChecked())
        return SchuelerImportZustand::SchluesselKennung;
    // RadioOhne is not asked: once the other three are ruled out, it is the one left.
    return SchuelerImportZustand::SchluesselOhne;
}

void SchuelerImport::SetzeFeldfarbe(QWidget* feld, const QColor& farbe)
{
    QPalette p = feld->palette();
    // A QTextEdit is also a QFrame in Qt's class tree and has to be excepted, since text fields
    // paint their background with Base. A plain frame such as Rectangle1 uses Window, which shows
    // because its background is filled automatically.
    p.setColor(qobject_cast<QFrame*>(feld) && !qobject_cast<QTextEdit*>(feld) ? QPalette::Window : QPalette::Base,
               farbe);
    feld->setPalette(p);
}

void SchuelerImport::UpdateSchluessel()
{
    const qint64 schluessel = GewaehlterSchluessel();
    // zImport has to know the key before SchluesselFaerben works out the colours, and the fields
    // are redrawn after that.
    zImport.zSchluesselwahl = schluessel;
    zImport.SchluesselFaerben();
    // These four fields are the ones the key choices are made of, so the other targets need no
    // redrawing.
    for (qint64 ziel : {SchuelerImportZustand::kZielName, SchuelerImportZustand::kZielVorname,
                        SchuelerImportZustand::kZielGeburtsdatum, SchuelerImportZustand::kZielKennung})
        ZielAnzeigen(ziel);
    // Without a key every record is a new student.
    if (schluessel == SchuelerImportZustand::SchluesselOhne)
        CheckBoxNeueNichtImportieren->setChecked(false);
    // Also reached at the end of a run through LaufSteuerelemente, which leaves it to this line
    // whether the box may be used again.
    CheckBoxNeueNichtImportieren->setEnabled(schluessel != SchuelerImportZustand::SchluesselOhne);
}

// --- The data box ---

bool SchuelerImport::CellPressed(qint64 zeile, qint64 spalte, const QPoint& punkt)
{
    const QRect zelle = Datenbox->ZellRechteck(zeile, spalte);
    // punkt counts from the corner of the cell. It is converted by way of the list's viewport into
    // the coordinates of the content area, in which the drag rectangle is worked out.
    const QPoint maus = Datenbox->viewport()->mapTo(zInhalt, zelle.topLeft() + punkt);
    // The drag carries the row number and not the text of the row: row 3 becomes <3>, once under
    // the window's own type and once as plain text.
    const QString marke = QStringLiteral("<%1>").arg(zeile);
    auto* daten = new QMimeData();
    daten->setData(Ziehtyp(), marke.toUtf8());
    daten->setText(marke);
    // The drag shows no picture: a transparent one of the drag rectangle's
    // size, held where the rectangle lies around the mouse.
    const QRect rechteck = Ziehrechteck(maus, Datenbox->verticalHeader()->defaultSectionSize());
    QPixmap bild(rechteck.size());
    bild.fill(Qt::transparent);
    QDrag ziehen(this);
    ziehen.setMimeData(daten);
    ziehen.setPixmap(bild);
    ziehen.setHotSpot(maus - rechteck.topLeft());
    // A start set through SetzeZiehstart gets the fully prepared drag and takes the place of
    // exec(); the cursor is then left alone.
    if (Start()) {
        Start()(ziehen);
    } else {
        QGuiApplication::setOverrideCursor(Qt::OpenHandCursor);
        // exec() returns when the drag has ended, so the override cursor set before it must be
        // taken back right after. Copying is the one action offered, as the box keeps its row.
        ziehen.exec(Qt::CopyAction, Qt::CopyAction);
        QGuiApplication::restoreOverrideCursor();
    }
    // The press is handled: the row does not become selected.
    return true;
}

// --- The import ---

void SchuelerImport::Importieren()
{
    // Creating a new run replaces the object in zLauf, which must not happen while that one is
    // still working.
    if (zLauf && zLauf->Laeuft())
        return;
    zSchluessel = GewaehlterSchluessel();
    // Checked before a run is created, so an incomplete key leaves the result of the previous run
    // and the record shown untouched.
    if (!zImport.SchluesselVollstaendig(zSchluessel)) {
        Dialoge::Meldung(QStringLiteral("Die Schlüsselwerte sind nicht vollständig eingetragen."));
        return;
    }
    const SchuelerImportLauf::Optionen optionen {zSchluessel, CheckErsterDatensatz->isChecked(),
                                                 CheckBoxNeueNichtImportieren->isChecked()};
    // Each run asks the identifier questions anew.
    zLauf = std::make_unique<SchuelerImportLauf>(
        zImport, optionen, [](const SchuelerImportLauf::Kennungskonflikt& konflikt) {
            ProblemKennungSchuelerImport dialog;
            // Two kinds of conflict share this callback. For a new student the position and the
            // student affected are passed on; Inhaber is read only when an existing student is to
            // be overwritten.
            if (konflikt.NeuerSchueler)
                dialog.LoesenNeuerSchueler(konflikt.Position, *konflikt.Betroffen);
            else
                dialog.LoesenUeberschreiben(*konflikt.Inhaber, *konflikt.Betroffen);
            ProblemKennungSchuelerImport::Fragen(dialog);
            // Besides the decision the answer carries the wish not to be asked again, which the
            // run receives and the dialog, a new one for each question, could not remember.
            return SchuelerImportLauf::Antwort {dialog.Wahl, dialog.NichtFragen};
        });
    // Nothing to enter (an empty file, or one line that is not imported): the
    // run is over before it began, and nothing is announced.
    if (zLauf->NichtsZuTun()) {
        ProgressBalken->hide();
        ToolbarAnpassen();
        return;
    }
    // A run whose new students the document cannot hold is not begun.
    if (zLauf->ZuVieleNeue()) {
        Dialoge::Meldung(Schuelerliste::ImportZuGrossText(KUVRADaten::alleSchueler->FreiePlaetze()));
        return;
    }
    // The current record is moved only after the checks above, so a run that is not begun leaves
    // the position where the user had it.
    zImport.zAktDatensatz = zLauf->ErsteZeile();
    // The line number is 64 bits wide and the bar takes an int, so larger values are held at the
    // largest int. The signal handler below limits its values in the same way.
    ProgressBalken->setRange(0, int(std::min<qint64>(zLauf->LetzteZeile(), std::numeric_limits<int>::max())));
    ProgressBalken->setValue(int(zLauf->ErsteZeile()));
    ProgressBalken->show();
    // Set before ToolbarAnpassen, which reads it to disable the import button.
    zImportLaeuft = true;
    LaufSteuerelemente(false);
    ToolbarAnpassen();
    // The connections hang on the new run object. Those of an earlier run went with it when it was
    // replaced, so nothing is counted or shown twice.
    connect(zLauf.get(), &SchuelerImportLauf::Datensatz, this, [this](qint64 zeile) {
        // The record in hand is shown before it is entered, and counted once
        // it was entered or not.
        ProgressBalken->setValue(int(std::min<qint64>(zeile, std::numeric_limits<int>::max())));
        ImportdatenZeigen();
    });
    connect(zLauf.get(), &SchuelerImportLauf::Gezaehlt, this,
            [this] { LabelSchuelerzahl->setText(zLauf->Importzahl()); });
    connect(zLauf.get(), &Auftrag::Fertig, this, &SchuelerImport::LaufBeendet);
    // Comes last, when the bar, the locks and the connections are in place, so that the first
    // signal of the run already finds them.
    zLauf->Starten();
}

void SchuelerImport::LaufBeendet(Auftrag::Ende ende)
{
    // Reset before ToolbarAnpassen, which would otherwise keep the import button disabled. zLauf
    // itself stays alive, because its counts and lists are read below.
    zImportLaeuft = false;
    ProgressBalken->hide();
    LaufSteuerelemente(true);
    ToolbarAnpassen();
    if (ende == Auftrag::Ende::Fehler && isVisible()) {
        QString text = QStringLiteral("Der Import wurde wegen eines Fehlers abgebrochen.");
        if (!zLauf->Fehlertext().isEmpty())
            text += QStringLiteral("\n\n") + zLauf->Fehlertext();
        Dialoge::Meldung(text);
    }
    const QStringList& maengel = zLauf->Maengel();
    // How grade columns were read that did not say it comes first, once.
    const QStringList& lesarten = zLauf->Lesarten();
    // The heading has three forms, for no defect, one and several. With 2 notes on grade columns
    // and 3 defects it names 3 records, and the list below has 5 lines with the 2 notes first. It
    // is shown only if that list has a line.
    const QString warnung = zLauf->Importzahl() + QStringLiteral(". ") +
        (maengel.isEmpty() ? QStringLiteral("Wie Notenspalten gelesen wurden, die nicht zeigen, ob sie Punkte oder "
                                            "Noten enthalten, steht unten:")
             : maengel.size() == 1
             ? QStringLiteral("Von einem Datensatz wurde nicht alles übernommen; was nicht übernommen wurde, nennt "
                              "seine Zeile:")
             : QStringLiteral("Von %1 Datensätzen wurde nicht alles übernommen; was nicht übernommen wurde, nennt "
                              "ihre Zeile:")
                   .arg(maengel.size()));
    const QString zeilen = (lesarten + maengel).join(QLatin1Char('\n'));
    const QStringList& gekuerzt = zLauf->Gekuerzt();
    const QString kuerzung = Basisdaten::Kuerzungswarnung(gekuerzt.size(), true);
    const QString gekuerztZeilen = gekuerzt.join(QLatin1Char('\n'));
    // A run that ended with an error also takes this branch: after the error message the user
    // still learns what was left out or shortened up to then.
    if (ende != Auftrag::Ende::Abgebrochen) {
        if (!zeilen.isEmpty())
            Dialoge::WarnungMitZusatz(warnung, zeilen);
        if (!gekuerzt.isEmpty())
            Dialoge::WarnungMitZusatz(kuerzung, gekuerztZeilen);
        return;
    }
    // A stop comes from the window closing: once it has closed, the user is
    // told how far the run came (and nothing when the program ends).
    QTimer::singleShot(0, qApp, [abbruch = zLauf->Abbruchtext(), warnung, zeilen, kuerzung, gekuerztZeilen] {
        // By now the window may be gone. The texts were captured by value and the timer belongs to
        // qApp, so neither the window nor zLauf is needed here.
        Dialoge::Meldung(abbruch);
        if (!zeilen.isEmpty())
            Dialoge::WarnungMitZusatz(warnung, zeilen);
        if (!gekuerztZeilen.isEmpty())
            Dialoge::WarnungMitZusatz(kuerzung, gekuerztZeilen);
    });
}

void SchuelerImport::LaufSteuerelemente(bool frei)
{
    // The run was created on zImport. These controls change its file, separator, encoding or key,
    // or an option the run has already taken over, and so stay locked until it ends.
    zToolOeffnen->setEnabled(frei);
    GroupBoxTrenner->setEnabled(frei);
    PopupEncoding->setEnabled(frei);
    GroupBoxSchluessel->setEnabled(frei);
    CheckErsterDatensatz->setEnabled(frei);
    // UpdateSchluessel decides about the box for new students by the chosen key; simply enabling
    // it would offer it even where no key is used.
    if (frei)
        UpdateSchluessel();
    else
        CheckBoxNeueNichtImportieren->setEnabled(false);
}

bool SchuelerImport::event(QEvent* ereignis)
{
    // The base class goes first, because the event shows only afterwards whether the closing was
    // accepted. If it was refused, the window stays and the run goes on.
    const bool ergebnis = Nachrichtenfenster::event(ereignis);
    // Stopping the run leads to LaufBeendet with the end Abgebrochen, which puts off its messages
    // until the window has closed.
    if (ereignis->type() == QEvent::Close && ereignis->isAccepted() && zLauf && zLauf->Laeuft())
        zLauf->Abbrechen();
    return ergebnis;
}

// --- The converters ---

// --- Closing ---

bool SchuelerImport::Event_CancelClosing(bool anwendungWirdBeendet)
{
    // After "Ja" at the document's closing the window closes without asking.
    if (anwendungWirdBeendet || VerwerfenZugesagt() || !zFilterGeaendert)
        return false;
    // "Nein", the default, keeps the window open.
    return Modales::NeinJa(QStringLiteral("Filter speichern?"),
                           QStringLiteral("Sie haben die Änderungen der Filter nicht gespeichert.\nSoll das Fenster "
                                          "dennoch geschlossen werden?"),
                           QString());
}

// The answer has the opposite sense of Event_CancelClosing: here true lets the document close,
// there true keeps the window open.
bool SchuelerImport::MFensterGesichert()
{
    if (!zFilterGeaendert)
        return true;
    // NeinJa gives true for "Nein", so declining stops the closing of the document.
    if (Modales::NeinJa(QStringLiteral("Filter speichern?"),
                        QStringLiteral("Sie haben die Änderungen der Filter nicht gesichert.\nSoll die Datei dennoch "
                                       "geschlossen werden?"),
                        QStringLiteral("Sie können das Schließen der Datei hier abbrechen und zuvor die geänderten "
                                       "Filter speichern.")))
        return false;
    // The converters and their mark stay until the document has really
    // closed: a closing stopped later leaves them to be saved.
    VerwerfenZusagen();
    // The promise made just before is what Event_CancelClosing looks for through
    // VerwerfenZugesagt, so the user is not asked a second time when the window itself closes.
    return true;
}

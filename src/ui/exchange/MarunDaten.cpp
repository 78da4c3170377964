/*
 * Builds the fixed-size window for exchanging data with other programs and a web platform, one
 * page each in a stacked widget. A toolbar press releases the other toggles and sets the stack's
 * index; the stack's change signal then updates aktpanel and, for the Portavo page, enters the
 * courses. The constructor registers the icons before the toolbar names them and creates the
 * widgets before it connects them. With incomplete learning-period settings it tells what is
 * missing, sets zAbgewiesen and closes. AbDatum and BisDatum hold the date range, preset from the
 * current half-year and overwritten by the two date fields.
 */
#include "ui/exchange/MarunDaten.h"

#include "core/Dialoge.h"
#include "core/Hilfsmittel.h"
#include "core/HilfsmittelDatum.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "settings/PortavoEinstellungen.h"
#include "settings/ProgrammEinstellungen.h"
#include "ui/core/Bildressourcen.h"
#include "ui/core/Entwurf.h"
#include "ui/core/HTTPSVerbindung.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Menuebefehle.h"
#include "ui/core/ToolbarVorlage.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

// Builds the refusal text, with an extra sentence on the first incomplete half-year if there is
// one. Null settings are allowed: n stays 0 and just the general sentence and the hint remain.
QString MarunDaten::Unvollstaendig(const ProgrammEinstellungen* einstellungen)
{
    const qint64 n = einstellungen ? einstellungen->ErsterUnvollstaendiger() : 0;
    QString welcher;
    if (n > 0) {
        const QString kuerzel = KUVRADaten::APODaten ? KUVRADaten::APODaten->HalbjahrKuerzel(n) : QString();
        QStringList fehlt = einstellungen->Luecken(n);
        // The last gap is split off so that it can follow "und"; an empty fehlt then means exactly
        // one gap. Gaps A, B and C give "fehlen A, B und C", a lone A gives "fehlt A". Luecken has
        // to return at least one entry for this half-year, because takeLast needs a non-empty
        // list.
        const QString letztes = fehlt.takeLast();
        welcher =
            QStringLiteral(" Beim Lernabschnitt des Halbjahres %1 %2 %3.")
                .arg(kuerzel.isEmpty() ? QString::number(n) : kuerzel,
                     fehlt.isEmpty() ? QStringLiteral("fehlt") : QStringLiteral("fehlen"),
                     fehlt.isEmpty() ? letztes : fehlt.join(QStringLiteral(", ")) + QStringLiteral(" und ") + letztes);
    }
    return QStringLiteral("Die Einstellungen zu den Lernabschnittsdaten sind unvollständig.") + welcher +
        QStringLiteral("\n\nErgänzen Sie sie unter »Einstellungen › Lernabschnitte«; diese Seite wird jetzt "
                       "geöffnet.");
}

namespace
{
// Clears the new pixmap, whose pixels start undefined, and opens the painter on it. The fill has
// to come before begin, as Qt refuses to fill a pixmap that is being painted on. The painter stays
// open for the caller.
void Leinwand(QPainter& p, QPixmap& bild)
{
    bild.fill(Qt::transparent);
    p.begin(&bild);
    p.setRenderHint(QPainter::Antialiasing);
}

// The three pane pictures: Velko a stack of course blocks, the timetable
// program a week grid, the web platform a globe.
void BilderRegistrieren()
{
    // The flag lives as long as the program, so further windows do not register the pictures
    // again.
    static bool fertig = false;
    if (fertig)
        return;
    fertig = true;
    // The names registered here must stay equal to the picture names ToolbarInit passes for its
    // buttons.
    Bildressourcen::Registrieren(QStringLiteral("ToolVelko"), [] {
        QPixmap bild(32, 32);
        QPainter p;
        Leinwand(p, bild);
        const QColor farben[] = {QColor(0xd9534f), QColor(0xf0ad4e), QColor(0x5cb85c), QColor(0x428bca)};
        // i % 2 is the column and i / 2 the row of a two-by-two grid with a step of 13: block 3
        // starts at 17, 17 and ends at 28, just above the base line at 29.
        for (int i = 0; i < 4; ++i) {
            p.setPen(QPen(farben[i].darker(140), 1));
            p.setBrush(farben[i]);
            p.drawRoundedRect(QRectF(4 + (i % 2) * 13, 4 + (i / 2) * 13, 11, 11), 2, 2);
        }
        p.setPen(QPen(QColor(0x303030), 1.5));
        p.drawLine(QPointF(4, 29), QPointF(28, 29));
        return bild;
    });
    Bildressourcen::Registrieren(QStringLiteral("ToolHoravi"), [] {
        QPixmap bild(32, 32);
        QPainter p;
        Leinwand(p, bild);
        p.setPen(QPen(QColor(0x303030), 1.2));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3.5, 5.5, 25, 22));
        p.setBrush(QColor(0xc4473a));
        p.drawRect(QRectF(3.5, 5.5, 25, 5));
        p.setPen(QPen(QColor(0x9a9a9a), 1));
        // Four lines split the width of 25 into five columns of 5, at x 8.5 to 23.5. The next loop
        // splits the 17 below the header into four rows of 4.25.
        for (int x = 1; x < 5; ++x)
            p.drawLine(QPointF(3.5 + x * 5, 11), QPointF(3.5 + x * 5, 27));
        for (int y = 1; y < 4; ++y)
            p.drawLine(QPointF(4, 10.5 + y * 4.25), QPointF(28, 10.5 + y * 4.25));
        // The two filled fields lie in single cells: the first in column 2, row 2, the second in
        // column 4, row 3.
        p.fillRect(QRectF(9, 15, 4.5, 3.5), QColor(0x3c8ae0));
        p.fillRect(QRectF(19, 19.5, 4.5, 3.5), QColor(0x3c8ae0));
        return bild;
    });
    Bildressourcen::Registrieren(QStringLiteral("ToolPortavo"), [] {
        QPixmap bild(32, 32);
        QPainter p;
        Leinwand(p, bild);
        p.setPen(QPen(QColor(0x1d5fa8), 1.4));
        p.setBrush(QColor(0xdcebfb));
        p.drawEllipse(QPointF(16, 16), 12, 12);
        // Just outlines from here on. With the brush still set, the path would also fill the area
        // between each curve and its chord and cover part of the vertical line drawn before it.
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(16, 16), 5, 12);
        p.drawLine(QPointF(4, 16), QPointF(28, 16));
        p.drawLine(QPointF(16, 4), QPointF(16, 28));
        QPainterPath breite;
        breite.moveTo(6, 10);
        breite.quadTo(16, 13, 26, 10);
        breite.moveTo(6, 22);
        breite.quadTo(16, 19, 26, 22);
        p.drawPath(breite);
        return bild;
    });
}

QLabel* Ueberschrift(QWidget* seite, const char* name, const QString& text)
{
    QFont schrift = Entwurf::Systemschrift(true);
    schrift.setPointSize(20);
    QLabel* label = Entwurf::Beschriftung(seite, text, schrift);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(0, 10, MarunDaten::kBreite, 26);
    return label;
}

QGroupBox* Gruppe(QWidget* seite, const char* name, const QString& titel, int oben, int hoehe)
{
    QGroupBox* gruppe = Entwurf::Gruppe(seite, titel);
    gruppe->setObjectName(QLatin1String(name));
    gruppe->setGeometry(20, oben, 348, hoehe);
    return gruppe;
}

// A bevel button naming a row's data; one with a menu opens it on a click.
QToolButton* Bevel(QGroupBox* gruppe, const char* name, const QString& text, int oben, bool mitMenue)
{
    auto* knopf = new QToolButton(gruppe);
    knopf->setObjectName(QLatin1String(name));
    knopf->setText(text);
    knopf->setFont(Entwurf::Systemschrift());
    knopf->setFocusPolicy(Qt::NoFocus);
    knopf->setGeometry(20, oben, 230, 22);
    if (mitMenue) {
        // The menu is created empty and belongs to the button. Without mitMenue menu() stays null,
        // so code that fills the menu or connects to it needs a row built with it.
        auto* menue = new QMenu(knopf);
        menue->setObjectName(QLatin1String(name) + QStringLiteral("Menue"));
        knopf->setMenu(menue);
        knopf->setPopupMode(QToolButton::InstantPopup);
    }
    return knopf;
}

// The "OK" button of a row, 288 points (292 on the Velko pane) from the pane's edge.
QPushButton* Ok(QGroupBox* gruppe, const char* name, int oben, int links = 288)
{
    QPushButton* knopf = Entwurf::Knopf(gruppe, QStringLiteral("OK"));
    knopf->setObjectName(QLatin1String(name));
    knopf->setDefault(true);
    // links counts from the page edge, but the button sits in a group that starts at 20: 288
    // becomes 268, and the button ends at 328, level with the course list. It is 2 taller than the
    // bevel beside it and starts 1 above it, which keeps both on one middle line.
    knopf->setGeometry(links - 20, oben - 1, 60, 24);
    return knopf;
}

QDateEdit* Datum(QGroupBox* gruppe, const char* name, int links, int oben)
{
    auto* feld = new QDateEdit(gruppe);
    feld->setObjectName(QLatin1String(name));
    feld->setFont(Entwurf::Systemschrift());
    feld->setCalendarPopup(false);
    feld->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // 100 points, so the year is not cut off beside the stepper.
    feld->setGeometry(links, oben, 100, 22);
    return feld;
}
} // namespace

MarunDaten::MarunDaten()
    : Nachrichtenfenster(QStringLiteral("Datenaustausch Marun"))
{
    setObjectName(QStringLiteral("MarunDaten"));
    setWindowFlags((windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) &
                   ~(Qt::WindowMaximizeButtonHint | Qt::WindowFullscreenButtonHint));
    BilderRegistrieren();
    ToolbarWerkzeuge = ToolbarVorlage::Anlegen(this);
    connect(ToolbarWerkzeuge, &ToolbarVorlage::Pressed, this, &MarunDaten::ToolbarWerkzeuge_Pressed);

    auto* inhalt = new QWidget(this);
    auto* anordnung = new QVBoxLayout(inhalt);
    anordnung->setContentsMargins(0, 0, 0, 0);
    PagePanelEinstellungen = new QStackedWidget(inhalt);
    PagePanelEinstellungen->setObjectName(QStringLiteral("PagePanelEinstellungen"));
    PagePanelEinstellungen->setFixedSize(kBreite, kHoehe);
    anordnung->addWidget(PagePanelEinstellungen);
    setCentralWidget(inhalt);
    PanesAnlegen();
    VerbindungenAnlegen();
    Menuebefehle::Binden(this, QStringLiteral("AblageSchliessen"), [this] { return AblageSchliessen(); });
    // The course tree offers no copy command.
    Menuebefehle::BindeMenueEreignis(this, [this] {
        if (LBKurse->hasFocus())
            Menuebefehle::Freigeben(QStringLiteral("EditCopy"), false);
    });

    // Page and aktpanel are set before currentChanged is connected, so the start page does not run
    // the change handler.
    aktpanel = Velko;
    ToolbarInit();
    PagePanelEinstellungen->setCurrentIndex(int(Velko));
    zToolVelko->setChecked(true);
    connect(PagePanelEinstellungen, &QStackedWidget::currentChanged, this,
            [this](int seite) { PagePanelEinstellungen_PanelChanged(seite); });
    // The toolbar's height is read once its buttons are in place; measured earlier, it could come
    // out too small.
    setFixedSize(kBreite, ToolbarWerkzeuge->sizeHint().height() + kHoehe);

    // The exchanges need the learning periods of every half-year of the rule
    // file; a window opened without them closes again at once.
    if (!KUVRADaten::EinstellungProgramm || KUVRADaten::EinstellungProgramm->UnVollstaendig()) {
        // Set before the message appears, so it already holds while the user reads it. The return
        // below leaves the course list, labels, menus and dates without their start values.
        zAbgewiesen = true;
        Dialoge::Meldung(Unvollstaendig(KUVRADaten::EinstellungProgramm.get()));
        close();
        return;
    }
    // The list and the counter start as the ticked "alle Kurse" has them.
    CheckAlleKurse_ValueChanged();
    BevPortavoExportKurslisten_Opening();
    BevPortavoImportFehlstunden_Opening();
    AustauschmenuesFuellen();
    DatumAnpassen();
}

MarunDaten::~MarunDaten() = default;

// Creates the three pages and connects the Portavo controls. Pages are selected by int(Pane), so
// the order of the addWidget calls must match that enumeration. Positions inside a group box count
// from the box's own corner.
void MarunDaten::PanesAnlegen()
{
    // Velko.
    auto* velko = new QWidget(PagePanelEinstellungen);
    LabelVelko = Ueberschrift(velko, "LabelVelko", QStringLiteral("VELKO"));
    GroupBoxExportVelko = Gruppe(velko, "GroupBoxExportVelko", QStringLiteral("Export"), 40, 160);
    BevVelkoExportSchueler = Bevel(GroupBoxExportVelko, "BevVelkoExportSchueler", QStringLiteral("Schüler"), 28, false);
    ButVelkoSchuelerExport = Ok(GroupBoxExportVelko, "ButVelkoSchuelerExport", 28, 292);
    BevVelkoExportBlockung = Bevel(GroupBoxExportVelko, "BevVelkoExportBlockung", QStringLiteral("Blockung"), 62, true);
    ButVelkoKurseExport = Ok(GroupBoxExportVelko, "ButVelkoKurseExport", 62, 292);
    GroupBoxImportVelko = Gruppe(velko, "GroupBoxImportVelko", QStringLiteral("Import"), 205, 160);
    PagePanelEinstellungen->addWidget(velko);

    // The timetable program.
    auto* horavi = new QWidget(PagePanelEinstellungen);
    LabelHoravi = Ueberschrift(horavi, "LabelHoravi", QStringLiteral("HORAVI"));
    GroupBoxExportHoravi = Gruppe(horavi, "GroupBoxExportHoravi", QStringLiteral("Export"), 40, 160);
    BevHoraviExportKurse = Bevel(GroupBoxExportHoravi, "BevHoraviExportKurse", QStringLiteral("Kurse"), 28, true);
    ButHoraviKurseExport = Ok(GroupBoxExportHoravi, "ButHoraviKurseExport", 28);
    BevHoraviExportKlausuren =
        Bevel(GroupBoxExportHoravi, "BevHoraviExportKlausuren", QStringLiteral("Klausuren"), 62, true);
    ButHoraviKlausurenExport = Ok(GroupBoxExportHoravi, "ButHoraviKlausurenExport", 62);
    GroupBoxImportHoravi = Gruppe(horavi, "GroupBoxImportHoravi", QStringLiteral("Import"), 205, 158);
    BevHoraviImportStundenplan =
        Bevel(GroupBoxImportHoravi, "BevHoraviImportStundenplan", QStringLiteral("Stundenplan"), 28, true);
    ButHoraviStundenplanImport = Ok(GroupBoxImportHoravi, "ButHoraviStundenplanImport", 28);
    StundenplanFortschritt = new QProgressBar(GroupBoxImportHoravi);
    StundenplanFortschritt->setObjectName(QStringLiteral("StundenplanFortschritt"));
    StundenplanFortschritt->setGeometry(20, 64, 220, 20);
    StundenplanFortschritt->hide();
    ButStundenplanAbbrechen = Entwurf::Knopf(GroupBoxImportHoravi, QStringLiteral("Abbrechen"));
    ButStundenplanAbbrechen->setObjectName(QStringLiteral("ButStundenplanAbbrechen"));
    ButStundenplanAbbrechen->setGeometry(248, 62, 80, 24);
    ButStundenplanAbbrechen->hide();
    PagePanelEinstellungen->addWidget(horavi);

    // The web platform.
    auto* portavo = new QWidget(PagePanelEinstellungen);
    LabelPortavo = Ueberschrift(portavo, "LabelPortavo", QStringLiteral("Portavo"));
    GroupBoxExportPortavo = Gruppe(portavo, "GroupBoxExportPortavo", QStringLiteral("Export"), 40, 306);
    BevPortavoExportKurslisten =
        Bevel(GroupBoxExportPortavo, "BevPortavoExportKurslisten", QStringLiteral("Kurslisten"), 28, true);
    butPortavoKurslistenExport = Ok(GroupBoxExportPortavo, "butPortavoKurslistenExport", 28);
    CheckAlleKurse = new QCheckBox(QStringLiteral("alle Kurse"), GroupBoxExportPortavo);
    CheckAlleKurse->setObjectName(QStringLiteral("CheckAlleKurse"));
    CheckAlleKurse->setFont(Entwurf::Systemschrift());
    // Ticked before toggled is connected further down, so this does not run
    // CheckAlleKurse_ValueChanged; the constructor calls it directly once the settings have
    // passed.
    CheckAlleKurse->setChecked(true);
    CheckAlleKurse->setGeometry(20, 62, 200, 20);
    LBKurse = new Listenfeld(GroupBoxExportPortavo);
    LBKurse->setObjectName(QStringLiteral("LBKurse"));
    LBKurse->setGeometry(20, 88, 308, 175);
    LBKurseInhalt = Entwurf::Spalten(LBKurse, {QString(), QString(), QString(), QString(), QString(), QString()},
                                     QStringLiteral("100%,0,0,0,0,0"));
    LBKurse->SetzeUeberschriftZeigen(false);
    LBKurse->SetzeZeilenhoehe(20);
    LBKurse->SetzeAufklappbar(true);
    LBKurse->SetzeAuswahl(Listenfeld::Auswahl::Mehrfach);
    LBKurse->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LBKurse->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    StaticKurszahl = Entwurf::Beschriftung(GroupBoxExportPortavo, QStringLiteral("Anzahl der gewählten Kurse:"));
    StaticKurszahl->setObjectName(QStringLiteral("StaticKurszahl"));
    StaticKurszahl->setGeometry(20, 272, 200, 20);
    STcounter = Entwurf::Beschriftung(GroupBoxExportPortavo, QStringLiteral("0"));
    STcounter->setObjectName(QStringLiteral("STcounter"));
    STcounter->setAlignment(Qt::AlignCenter);
    STcounter->setGeometry(220, 272, 60, 20);

    GroupBoxImportHoravi1 = Gruppe(portavo, "GroupBoxImportHoravi1", QStringLiteral("Import"), 360, 159);
    BevPortavoImportAbschnitte =
        Bevel(GroupBoxImportHoravi1, "BevPortavoImportAbschnitte", QStringLiteral("Lernabschnitte"), 28, false);
    ButPortavoAbschnitte = Ok(GroupBoxImportHoravi1, "ButPortavoAbschnitte", 28);
    BevPortavoExportSchueler =
        Bevel(GroupBoxImportHoravi1, "BevPortavoExportSchueler", QStringLiteral("SchülerID"), 62, false);
    ButPortavoSchuelerID = Ok(GroupBoxImportHoravi1, "ButPortavoSchuelerID", 62);
    BevPortavoImportFehlstunden =
        Bevel(GroupBoxImportHoravi1, "BevPortavoImportFehlstunden", QStringLiteral("Fehlstunden"), 96, false);
    DateTimePickerAb = Datum(GroupBoxImportHoravi1, "DateTimePickerAb", 20, 120);
    Label1 = Entwurf::Beschriftung(GroupBoxImportHoravi1, QStringLiteral("bis"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(120, 120, 30, 22);
    DateTimePickerBis = Datum(GroupBoxImportHoravi1, "DateTimePickerBis", 150, 120);
    ButPortavoFehlstunden = Ok(GroupBoxImportHoravi1, "ButPortavoFehlstunden", 120);
    PagePanelEinstellungen->addWidget(portavo);

    connect(CheckAlleKurse, &QCheckBox::toggled, this, [this] { CheckAlleKurse_ValueChanged(); });
    connect(LBKurseInhalt, &ListenModell::ZeileAufgeklappt, this, &MarunDaten::LBKurse_RowExpanded);
    connect(LBKurse, &Listenfeld::DoppelKlick, this, [this] { LBKurse_DoublePressed(); });
    connect(LBKurse, &Listenfeld::AuswahlGeaendert, this, &MarunDaten::LBKurse_SelectionChanged);
    // menu() is not null here because this bevel was created with mitMenue. On a null sender Qt
    // would merely warn, and the user's choice would go unheard.
    connect(BevPortavoExportKurslisten->menu(), &QMenu::triggered, this,
            &MarunDaten::BevPortavoExportKurslisten_MenuSelected);
    connect(ButPortavoAbschnitte, &QPushButton::clicked, this, &MarunDaten::ButPortavoAbschnitte_Pressed);
    connect(butPortavoKurslistenExport, &QPushButton::clicked, this, &MarunDaten::butPortavoKurslistenExport_Pressed);
    connect(ButPortavoSchuelerID, &QPushButton::clicked, this, &MarunDaten::ButPortavoSchuelerID_Pressed);
    connect(ButPortavoFehlstunden, &QPushButton::clicked, this, &MarunDaten::ButPortavoFehlstunden_Pressed);
    // A changed day is stored as its midnight, for both ends of the range. dateChanged is silent
    // when the date stays the same, so DatumAnpassen also assigns the two members itself.
    connect(DateTimePickerAb, &QDateEdit::dateChanged, this,
            [this](const QDate& tag) { AbDatum = QDateTime(tag, QTime(0, 0)); });
    connect(DateTimePickerBis, &QDateEdit::dateChanged, this,
            [this](const QDate& tag) { BisDatum = QDateTime(tag, QTime(0, 0)); });
}

void MarunDaten::ToolbarInit()
{
    // The item names must match those compared in ToolbarWerkzeuge_Pressed and ToolbarToggle; a
    // button renamed just here would no longer switch its page.
    zToolVelko = ToolbarWerkzeuge->Knopf("ToolItemVelko", QStringLiteral("Velko"), "ToolVelko", true);
    zToolHoravi = ToolbarWerkzeuge->Knopf("ToolItemHoravi", QStringLiteral("MacHoravi"), "ToolHoravi", true);
    zToolPortavo = ToolbarWerkzeuge->Knopf("ToolItemPortavo", QStringLiteral("Portavo"), "ToolPortavo", true);
    zToolVelko->setChecked(true);
    zToolPortavo->setEnabled(KUVRADaten::EinstellungPortavo && KUVRADaten::EinstellungPortavo->mitPortavo);
    ToolbarWerkzeuge->VorHilfeEinfuegen({zToolVelko, zToolHoravi, zToolPortavo, ToolbarWerkzeuge->Dehnung()});
}

void MarunDaten::ToolbarToggle(const QString& name)
{
    const std::pair<const char*, QAction*> knoepfe[] = {
        {"ToolItemVelko", zToolVelko}, {"ToolItemHoravi", zToolHoravi}, {"ToolItemPortavo", zToolPortavo}};
    bool bekannt = false;
    for (const auto& [n, k] : knoepfe)
        bekannt = bekannt || name == QLatin1String(n);
    // An unknown name would differ from all three and release every toggle, leaving no page
    // marked, hence this check before anything is changed.
    if (!bekannt)
        return;
    for (const auto& [n, k] : knoepfe) {
        if (name != QLatin1String(n))
            k->setChecked(false);
    }
}

void MarunDaten::ToolbarWerkzeuge_Pressed(QAction* item)
{
    if (!item)
        return;
    // Page buttons are matched by object name. The help item matches none of the three, drops out
    // of the loop and is compared by pointer.
    const QString name = item->objectName();
    const std::pair<const char*, Pane> panes[] = {
        {"ToolItemVelko", Velko}, {"ToolItemHoravi", Horavi}, {"ToolItemPortavo", Portavo}};
    for (const auto& [n, pane] : panes) {
        if (name != QLatin1String(n))
            continue;
        // The click has flipped the toggle already: a click on the pressed
        // item leaves it pressed and the pane as it is.
        if (!item->isChecked()) {
            item->setChecked(true);
            return;
        }
        ToolbarToggle(name);
        PagePanelEinstellungen->setCurrentIndex(int(pane));
        return;
    }
    if (item == ToolbarWerkzeuge->ToolItemHilfe)
        Hilfsmittel::ZeigeHilfe(QStringLiteral("datenaustausch"));
}

// Keeps aktpanel in step with the stack, whether a toolbar press or MPortavoAnders switched the
// page.
void MarunDaten::PagePanelEinstellungen_PanelChanged(qint64 seite)
{
    if (seite == aktpanel)
        return;
    aktpanel = seite;
    // The courses are entered on each change to this page, not once per window; the check above
    // skips a signal for the page already shown.
    if (seite == Portavo)
        KurseEintragen();
}

void MarunDaten::MPortavoAnders()
{
    const bool mit = KUVRADaten::EinstellungPortavo && KUVRADaten::EinstellungPortavo->mitPortavo;
    // The same condition as in ToolbarInit: missing settings count as switched off.
    zToolPortavo->setEnabled(mit);
    // Another open page is left alone. The switch goes through currentChanged, so aktpanel is
    // updated there and not here.
    if (!mit && aktpanel == Portavo)
        PagePanelEinstellungen->setCurrentIndex(int(Velko));
}

void MarunDaten::BevPortavoImportFehlstunden_Opening()
{
    const auto& apo = KUVRADaten::APODaten;
    const qint64 h = KUVRADaten::AktuellesHalbjahr();
    // Without rule data, or with a half-year beyond HalbjahrMax, no short name is looked up. With
    // a maximum of 6, half-year 7 gives the bare word "Fehlstunden".
    BevPortavoImportFehlstunden->setText(QStringLiteral("Fehlstunden ") +
                                         (apo && h <= apo->HalbjahrMax() ? apo->HalbjahrKuerzel(h) : QString()));
}

// Presets the absence range from the learning period of the current half-year. Each end falls back
// to the present moment on its own, so a valid start is kept even if the end is missing.
void MarunDaten::DatumAnpassen()
{
    const qint64 h = KUVRADaten::AktuellesHalbjahr();
    LernabschnittPtr abschnitt;
    // Half-years count from 1 and index the vector directly, so slot 0 is not used here and the
    // highest valid h is size - 1: with 7 entries, 1 to 6 pass. Other values leave abschnitt null.
    if (KUVRADaten::EinstellungProgramm && h >= 1 && h < qint64(KUVRADaten::EinstellungProgramm->Lernabschnitte.size()))
        abschnitt = KUVRADaten::EinstellungProgramm->Lernabschnitte.at(size_t(h));
    const QDateTime ab = abschnitt ? Hilfsmittel::ErzeugeDateTimeAusString(abschnitt->gueltigAb) : QDateTime();
    const QDateTime bis = abschnitt ? Hilfsmittel::ErzeugeDateTimeAusString(abschnitt->gueltigBis) : QDateTime();
    const QDateTime jetzt = QDateTime::currentDateTime();
    const QDateTime neuAb = ab.isValid() ? ab : jetzt;
    const QDateTime neuBis = bis.isValid() ? bis : jetzt;
    DateTimePickerAb->setDate(neuAb.date());
    DateTimePickerBis->setDate(neuBis.date());
    // Has to follow the setDate calls, whose dateChanged handlers store midnight. With a fallback
    // at 14:30 on a new date, AbDatum is first 00:00 and then 14:30; in the opposite order
    // midnight would remain.
    AbDatum = neuAb;
    BisDatum = neuBis;
}

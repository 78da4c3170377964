// The timetable window's frame: its controls, the choice of half-year and of
// plan version, saving and closing, and its answers to the message centre.
#include "ui/timetable/Stundenplanfenster.h"

#include "blocking/Blockungen.h"
#include "core/Dialoge.h"
#include "core/Modales.h"
#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "settings/ProgrammEinstellungen.h"
#include "ui/core/Fensterabbau.h"
#include "ui/core/Kantenanker.h"
#include "ui/core/ToolbarVorlage.h"
#include "ui/timetable/Stundenplanmasse.h"
#include "ui/timetable/Stundenplansteuerelemente.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QSignalBlocker>

namespace
{
QFont Arial(int punkte, bool fett = false)
{
    QFont f(QStringLiteral("Arial"));
    // The design measures in points of 72 per inch: one point is one pixel.
    f.setPixelSize(punkte);
    f.setBold(fett);
    return f;
}
} // namespace

Stundenplanfenster::Stundenplanfenster()
    : Nachrichtenfenster(QStringLiteral("Stundenplan"))
{
    setWindowTitle(QStringLiteral("Stundenplan"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint);
    zFlaeche = new QWidget(this);
    zFlaeche->setObjectName(QStringLiteral("Flaeche"));
    zFlaeche->setAutoFillBackground(true);
    QPalette weiss = zFlaeche->palette();
    weiss.setColor(QPalette::Window, Qt::white);
    zFlaeche->setPalette(weiss);
    setCentralWidget(zFlaeche);
    zFlaeche->resize(940, Stundenplanmasse::Fensterhoehe);

    StaticBlockInfoPlan = new QLabel(QStringLiteral("Blockung (Halbjahr)"), zFlaeche);
    StaticBlockInfoPlan->setObjectName(QStringLiteral("StaticBlockInfoPlan"));
    StaticBlockInfoPlan->setGeometry(24, 12, 600, 20);
    StaticBlockInfoPlan->setFont(Arial(12, true));
    QPalette schwarz = StaticBlockInfoPlan->palette();
    schwarz.setColor(QPalette::WindowText, Qt::black);
    StaticBlockInfoPlan->setPalette(schwarz);

    PopupVersion = new QComboBox(zFlaeche);
    PopupVersion->setObjectName(QStringLiteral("PopupVersion"));
    PopupVersion->setGeometry(612, 12, Stundenplanmasse::VersionBreite, 20);
    PopupVersion->addItem(QStringLiteral("Version 1"));
    PopupVersion->setCurrentIndex(0);

    popAktuellesSemester = new QComboBox(zFlaeche);
    popAktuellesSemester->setObjectName(QStringLiteral("popAktuellesSemester"));
    popAktuellesSemester->setGeometry(759, 12, 161, 20);

    ListBoxPlan = new Stundenplangitter(zFlaeche);
    ListBoxPlan->setObjectName(QStringLiteral("ListBoxPlan"));
    ListBoxPlan->setGeometry(Stundenplanmasse::RasterLinks, Stundenplanmasse::RasterOben, 725, 390);
    ListBoxPlan->setFont(QFont(QStringLiteral("Arial")));
    zModell = new Rastermodell(zRaster, this);
    ListBoxPlan->SetzeModell(zModell);
    ListBoxPlan->SetzeZeichner(this);
    ListBoxPlan->SetzeUeberschriftZeigen(true);
    ListBoxPlan->SetzeGitter(true, true);
    ListBoxPlan->SetzeAuswahl(Listenfeld::Auswahl::Einzeln);
    ListBoxPlan->SetzeSpaltenbreiten(QStringLiteral("30,113,113,113,113,113,113"));
    ListBoxPlan->SetzeZeilenhoehe(int(Stundenplanraster::MinZeilenhoehe));
    ListBoxPlan->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ListBoxPlan->BeimAblegen = [this](const QMimeData* daten, const QPoint& punkt) {
        ListBoxPlan_DropObject(daten, punkt);
    };

    ListBoxAktBlockung = new Blockliste(zFlaeche);
    ListBoxAktBlockung->setObjectName(QStringLiteral("ListBoxAktBlockung"));
    ListBoxAktBlockung->setGeometry(760, 40, Stundenplanmasse::ListenBreite, 388);
    ListBoxAktBlockung->Nutzlast = [this](QTreeWidgetItem* zeile) { return ListBoxAktBlockung_DragRow(zeile); };
    ListBoxAktBlockung->SteuerungKlick = [this](QTreeWidgetItem* zeile) {
        return ListBoxAktBlockung_CellPressed(zeile);
    };
    connect(ListBoxAktBlockung, &QTreeWidget::itemExpanded, this, &Stundenplanfenster::Aufklappen);
    connect(ListBoxAktBlockung, &QTreeWidget::itemCollapsed, this, &Stundenplanfenster::Zuklappen);
    connect(ListBoxAktBlockung, &QTreeWidget::itemSelectionChanged, this,
            &Stundenplanfenster::ListBoxAktBlockung_SelectionChanged);
    connect(ListBoxAktBlockung, &QTreeWidget::itemDoubleClicked, this, [this] { ListBoxAktBlockung_DoublePressed(); });

    // The grid and the list grow downwards with the window's height.
    zAnker = new Kantenanker(this);
    zAnker->Binden(ListBoxPlan, Kantenanker::Links | Kantenanker::Oben | Kantenanker::Unten);
    zAnker->Binden(ListBoxAktBlockung, Kantenanker::Links | Kantenanker::Oben | Kantenanker::Unten);

    connect(PopupVersion, &QComboBox::currentIndexChanged, this, &Stundenplanfenster::PopupVersion_SelectionChanged);
    connect(popAktuellesSemester, &QComboBox::currentIndexChanged, this,
            &Stundenplanfenster::popAktuellesSemester_SelectionChanged);

    zAufbau = true;
    zGeaendert = false;
    zEintragen = true;
    ToolbarInit();
    FensterEinrichten();
    zPlanVersion = 1;
    zRaster.zAuswahlMenge.Leeren();
    zRaster.zZeilenHoehe = Stundenplanraster::MinZeilenhoehe;
    zEintragen = false;
    popAktuellesSemester_Opening();
    zAufbau = false;
    HoeheFestlegen();
    resize(width(), minimumHeight());
}

Stundenplanfenster::~Stundenplanfenster()
{
    Fensterabbau::FokusAbgeben(this);
}

QString Stundenplanfenster::HalbjahrKuerzel(qint64 halbjahr) const
{
    return KUVRADaten::APODaten ? KUVRADaten::APODaten->HalbjahrKuerzel(halbjahr) : QString();
}

// --- Layout ---

void Stundenplanfenster::FensterEinrichten()
{
    const ProgrammEinstellungenPtr e = KUVRADaten::EinstellungProgramm;
    zRaster.zErsteStunde = e ? e->PlanErsteStunde : 0;
    zRaster.zLetzteStunde = e ? e->PlanLetzteStunde : 12;
    zLetzterTag = !e || e->PlanBisFreitag ? 5 : 6;
    const qint64 hoehe =
        Stundenplanmasse::Rasterhoehe(Kopfhoehe(), zRaster.zErsteStunde, zRaster.zLetzteStunde, ZeilenHoehe(),
                                      zAufbau ? Stundenplanmasse::Fensterhoehe : zFlaeche->height());
    const int breite = Stundenplanmasse::Rasterbreite(int(zLetzterTag));
    ListBoxPlan->setGeometry(ListBoxPlan->x(), ListBoxPlan->y(), breite, int(std::max<qint64>(0, hoehe)));
    // The Saturday column always exists; with five days it is out of sight.
    ListBoxPlan->setColumnHidden(6, zLetzterTag < 6);
    PopupVersion->move(Stundenplanmasse::VersionLinks(int(zLetzterTag)), PopupVersion->y());
    ListBoxAktBlockung->move(Stundenplanmasse::ListenLinks(int(zLetzterTag)), ListBoxAktBlockung->y());
    popAktuellesSemester->move(ListBoxAktBlockung->x(), popAktuellesSemester->y());
    setFixedWidth(Stundenplanmasse::Fensterbreite(int(zLetzterTag)));
    zFlaeche->resize(width(), zFlaeche->height());
}

int Stundenplanfenster::Kopfhoehe() const
{
    // The grid's frame is part of its height as well.
    return ListBoxPlan->horizontalHeader()->sizeHint().height() + 2 * ListBoxPlan->frameWidth() - 1;
}

int Stundenplanfenster::Rahmenhoehe() const
{
    const int menue = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    return menue + (ToolbarWerkzeuge ? ToolbarWerkzeuge->sizeHint().height() : 0);
}

void Stundenplanfenster::HoeheFestlegen()
{
    // The block view keeps the window's height; the course view lets the
    // user make it as high as the rows need.
    if (zPlanKomplett) {
        setMinimumHeight(Rahmenhoehe() + 64);
        setMaximumHeight(32000);
    } else {
        setFixedHeight(Rahmenhoehe() + Stundenplanmasse::Fensterhoehe);
    }
}

// --- Half-years and versions ---

void Stundenplanfenster::HalbjahreEintragen()
{
    const qint64 max = KUVRADaten::APODaten ? KUVRADaten::APODaten->HalbjahrMax() : 0;
    for (qint64 h = 1; h <= max; ++h)
        popAktuellesSemester->addItem(HalbjahrKuerzel(h));
}

void Stundenplanfenster::popAktuellesSemester_Opening()
{
    const QSignalBlocker sperre(popAktuellesSemester);
    popAktuellesSemester->clear();
    HalbjahreEintragen();
    popAktuellesSemester->setCurrentIndex(-1);
    const BlockungenPtr alle = KUVRADaten::alleBlockungen;
    const qint64 max = KUVRADaten::APODaten ? KUVRADaten::APODaten->HalbjahrMax() : 0;
    qint64 gewaehlt = 0;
    if (alle) {
        const qint64 aktuell = KUVRADaten::AktuellesHalbjahr();
        if (alle->AktuellVorhanden(aktuell)) {
            gewaehlt = aktuell;
        } else {
            for (qint64 h = 1; h <= max && gewaehlt == 0; ++h) {
                if (alle->AktuellVorhanden(h))
                    gewaehlt = h;
            }
        }
    }
    if (gewaehlt == 0) {
        zBlockung.reset();
        zAktBlockSemester = 0;
        return;
    }
    zBlockung = alle->AktuelleBlockung(gewaehlt)->Clone();
    zAktBlockSemester = gewaehlt;
    NeuerPlan();
    popAktuellesSemester->setCurrentIndex(int(gewaehlt - 1));
}

void Stundenplanfenster::popAktuellesSemester_SelectionChanged(int zeile)
{
    if (zeile + 1 == zAktBlockSemester)
        return;
    const BlockungPtr b =
        KUVRADaten::alleBlockungen ? KUVRADaten::alleBlockungen->AktuelleBlockung(zeile + 1) : nullptr;
    if (b) {
        // "Abbrechen" at the save question keeps the half-year and its plan.
        if (!zEintragen && !Sichern(true)) {
            const QSignalBlocker sperre(popAktuellesSemester);
            popAktuellesSemester->setCurrentIndex(int(zAktBlockSemester - 1));
            return;
        }
        zBlockung = b->Clone();
        zAktBlockSemester = b->Halbjahr;
        NeuerPlan();
        return;
    }
    const QString kuerzel = popAktuellesSemester->itemText(zeile);
    Dialoge::Meldung(QStringLiteral("Im gewählten Halbjahr ") + kuerzel +
                     QStringLiteral(" ist noch keine Blockung festgelegt!"));
    const QSignalBlocker sperre(popAktuellesSemester);
    popAktuellesSemester->setCurrentIndex(int(zAktBlockSemester - 1));
}

void Stundenplanfenster::PopupVersion_SelectionChanged(int zeile)
{
    if (zeile < 0 || zeile + 1 == zPlanVersion)
        return;
    zPlanVersion = zeile + 1;
    zRaster.zAuswahlMenge.Leeren();
    ZeigePlan();
}

void Stundenplanfenster::NeuerPlan()
{
    zPlanVersion = 1;
    {
        const QSignalBlocker sperre(PopupVersion);
        PopupVersion->clear();
        PopupVersion->addItem(QStringLiteral("Version 1"));
        const qint64 versionen = zBlockung ? zBlockung->PlanVersionen : 1;
        for (qint64 i = 2; i <= versionen; ++i)
            PopupVersion->addItem(QStringLiteral("Version ") + QString::number(i));
        PopupVersion->setCurrentIndex(0);
    }
    ZeigePlan();
    ToolbarToggle();
}

void Stundenplanfenster::ZeigePlan()
{
    if (!zBlockung)
        return;
    StaticBlockInfoPlan->setText(zBlockung->Bezeichnung + QStringLiteral(" - ") + HalbjahrKuerzel(zBlockung->Halbjahr) +
                                 QStringLiteral(" - Version ") + QString::number(zPlanVersion));
    PlandatenEintragen();
    UpdatePlanKurse();
    zRaster.ErmittleZeilenhoehe();
}

// --- Saving and closing ---

void Stundenplanfenster::Geaendert(bool geaendert)
{
    zGeaendert = geaendert;
    if (zToolSichern)
        zToolSichern->setEnabled(geaendert);
}

QString Stundenplanfenster::SichernFrage(const QString& wann) const
{
    return QStringLiteral("Soll der geänderte Stundenplan für ") + HalbjahrKuerzel(zBlockung->Halbjahr) + wann +
        QStringLiteral(" gespeichert werden?");
}

bool Stundenplanfenster::Sichern(bool fragen)
{
    if (!zGeaendert)
        return true;
    if (zBlockung && fragen) {
        switch (Modales::JaNeinAbbrechen(QStringLiteral("Stundenplan sichern?"), SichernFrage(QString()), QString())) {
        case DialogKnopf::Standard: break;
        // The caller goes on and drops the working copy.
        case DialogKnopf::Alternativ: Geaendert(false); return true;
        case DialogKnopf::Abbrechen: return false;
        }
    }
    Geaendert(false);
    if (!zBlockung)
        return true;
    // The document gets a copy of its own: later edits in the window reach it
    // only through the next save.
    Nachrichtenzentrum::MessageStundenplanGeaendert(zBlockung->Clone());
    return true;
}

bool Stundenplanfenster::Event_CancelClosing(bool anwendungWirdBeendet)
{
    // A closing document has asked already (MFensterGesichert): at the quit,
    // and after its "Nein" when another document is opened.
    if (anwendungWirdBeendet || VerwerfenZugesagt() || !zGeaendert || !zBlockung)
        return false;
    // "Ja" saves and "Nein" drops the changes; after "Abbrechen" the window
    // stays open with its changes and its changed mark.
    return !Sichern(true);
}

bool Stundenplanfenster::MFensterGesichert()
{
    if (!zGeaendert || !zBlockung)
        return true;
    switch (Modales::JaNeinAbbrechen(QStringLiteral("Stundenplan sichern?"),
                                     SichernFrage(QStringLiteral(" vor dem Schließen der Datei")), QString())) {
    case DialogKnopf::Standard: return Sichern(false);
    // The plan and its changed mark stay until the document has really
    // closed: a closing stopped later leaves the window as it was.
    case DialogKnopf::Alternativ: VerwerfenZusagen(); return true;
    case DialogKnopf::Abbrechen: break;
    }
    return false;
}

// --- Messages ---

void Stundenplanfenster::Neuaufbau()
{
    UpdatePlanKurse();
    PlandatenEintragen();
    zRaster.ErmittleZeilenhoehe();
    UpdatePlan();
}

void Stundenplanfenster::MSchuelerGeaendert(qint64 alt, qint64 neu)
{
    if (zBlockung)
        zBlockung->MSchuelerGeaendert(alt, neu);
}

// Deleted students leave the working copy as they leave the document's
// blockings; otherwise the next save would bring them back into the courses.
void Stundenplanfenster::MSchuelerLoeschen(const Menge& schueler)
{
    if (zBlockung)
        zBlockung->MSchuelerLoeschen(schueler);
}

void Stundenplanfenster::MSchuelerAPOGeaendert(const Menge& schueler)
{
    if (zBlockung)
        zBlockung->MSchuelerAPOGeaendert(schueler);
}

void Stundenplanfenster::MErlaubteFaecherGeaendert(const Menge& halbjahre)
{
    if (!zBlockung || !halbjahre.Enthalten(zBlockung->Halbjahr))
        return;
    zBlockung->MErlaubteFaecherGeaendert(halbjahre, nullptr);
    Neuaufbau();
}

void Stundenplanfenster::MAPODateiGeaendert()
{
    if (!zBlockung)
        return;
    zBlockung->MAPODateiGeaendert();
    Neuaufbau();
}

void Stundenplanfenster::MErlaubteKurseGeloescht(const Menge& faecher)
{
    if (!zBlockung)
        return;
    zBlockung->MErlaubteKurseGeloescht(faecher);
    Neuaufbau();
}

void Stundenplanfenster::MPlanAnders()
{
    if (!zBlockung)
        return;
    zBlockung->MPlanAnders();
    FensterEinrichten();
    PlandatenEintragen();
    UpdatePlan();
}

void Stundenplanfenster::MNeueHalbjahrBezeichnung()
{
    const int zeile = popAktuellesSemester->currentIndex();
    zEintragen = true;
    {
        const QSignalBlocker sperre(popAktuellesSemester);
        popAktuellesSemester->clear();
        HalbjahreEintragen();
        popAktuellesSemester->setCurrentIndex(zeile);
    }
    zEintragen = false;
}

void Stundenplanfenster::MPlanImport()
{
    const BlockungPtr b =
        KUVRADaten::alleBlockungen ? KUVRADaten::alleBlockungen->AktuelleBlockung(zAktBlockSemester) : nullptr;
    if (!b)
        return;
    zBlockung = b->Clone();
    NeuerPlan();
}

void Stundenplanfenster::MSchuelerImportiert(const Menge& schueler)
{
    if (zBlockung)
        zBlockung->MSchuelerImportiert(schueler);
}

// The student window's frame: construction, the tabs and the switch between
// them, the title, saving and moving on, and the closing questions.

#include "ui/student/Schuelerfenster.h"

#include "blocking/Blockungen.h"
#include "core/Dialoge.h"
#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "student/Schueler.h"
#include "ui/core/Fensterabbau.h"
#include "ui/core/ToolbarVorlage.h"
#include "ui/student/AbiturSeite.h"
#include "ui/student/DatenSeite.h"
#include "ui/student/FehlstundenSeite.h"
#include "ui/student/KlausurSeite.h"
#include "ui/student/KurseSeite.h"
#include "ui/student/LaufbahnSeite.h"
#include "ui/student/PlanSeite.h"
#include "ui/student/PruefFensterEinzel.h"
#include "ui/student/PruefenSeite.h"
#include "ui/student/SchuelerSeite.h"
#include "ui/student/SprachenSeite.h"
#include "ui/student/TexteSeite.h"
#include "ui/student/ZeugnisSeite.h"
#include "ui/student/ZulassungSeite.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTabWidget>

namespace
{
bool AktuelleBlockungVorhanden()
{
    return KUVRADaten::alleBlockungen && KUVRADaten::alleBlockungen->Aktuell() != nullptr;
}

QString DatumAbgelehnt(const QString& feld)
{
    return QStringLiteral("Das Feld „%1“ enthält kein gültiges Datum. Die Daten wurden nicht gesichert.").arg(feld);
}
} // namespace

Schuelerfenster* Schuelerfenster::Oeffnen(qint64 position)
{
    if (!KUVRADaten::alleSchueler || position < 0 || position > KUVRADaten::alleSchueler->AnzahlSchueler())
        return nullptr;
    auto steuerung = std::make_unique<SchuelerfensterSteuerung>(position);
    if (!steuerung->RegelversionVorhanden()) {
        // Refused before the window is built, so neither a window nor a
        // Window-menu entry is left.
        Dialoge::Meldung(QStringLiteral("Die APO-Datei enthält nicht die APO-Version, die dieser Schüler für seine "
                                        "Laufbahn benötigt.\nSie sollten das Programm beenden und mit einer neueren "
                                        "APO-Version neu starten!"));
        return nullptr;
    }
    return new Schuelerfenster(std::move(steuerung));
}

Schuelerfenster::Schuelerfenster(std::unique_ptr<SchuelerfensterSteuerung> steuerung)
    : Nachrichtenfenster(QStringLiteral(" Schülerfenster"))
    , zSteuerung(std::move(steuerung))
{
    zSteuerung->Senden = [this](qint64 alt, qint64 neu) {
        zNachrichtUebergehen = true;
        const QScopedValueRollback<bool> sendet(zSendet, true);
        Nachrichtenzentrum::MessageSchuelerGeaendert(alt, neu);
        // A window that received nothing (no other windows) keeps no stale flag.
        zNachrichtUebergehen = false;
    };
    Aufbauen();
    // The copy equals the stored student: the plans' own writers hold.
    zKlausur->PlaeneErneuern(nullptr);
    ToolbarInit();
    AddMenuHandlers();

    qint64 erste = SchuelerfensterSteuerung::Daten;
    if (zSteuerung->zIndex != 0) {
        erste = KUVRADaten::ErsterDialog();
        if (erste < 0 || erste >= SchuelerfensterSteuerung::Seitenzahl)
            erste = SchuelerfensterSteuerung::Daten;
        if (erste == SchuelerfensterSteuerung::Plan && !AktuelleBlockungVorhanden())
            erste = SchuelerfensterSteuerung::Daten;
    }
    zDaten->KennungBearbeitbar(zSteuerung->zIndex == 0);
    // The personal-data fields show the copy whatever tab comes first: the
    // name fields and the messages write into them.
    SeiteZeigen(SchuelerfensterSteuerung::Daten);
    if (erste != SchuelerfensterSteuerung::Daten)
        zPanel->setCurrentIndex(int(erste));
    if (zPanel->currentIndex() == SchuelerfensterSteuerung::Daten)
        ToolAnpassen();
    TitelAendern();
    zSteuerung->zTextGeaendert = false;
    ToolSichernAnpassen();
    show();
}

Schuelerfenster::~Schuelerfenster()
{
    // The widgets going give the focus away: the captions are no longer ours.
    disconnect(zFokusVerbindung);
    Fensterabbau::FokusAbgeben(this);
    // The check window checks this window's copy: it does not outlive it.
    if (zPrueffenster && !zPrueffenster->Geschlossen())
        zPrueffenster->close();
}

void Schuelerfenster::Aufbauen()
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    auto* inhalt = new QWidget(this);
    inhalt->setObjectName(QStringLiteral("Inhalt"));
    inhalt->setFixedSize(812, 594);
    setCentralWidget(inhalt);

    zPanel = new QTabWidget(inhalt);
    zPanel->setObjectName(QStringLiteral("Panel"));
    zPanel->setGeometry(20, 20, 772, 547);
    // All twelve captions fit the panel's width without scroll buttons.
    QFont reiter = zPanel->font();
    reiter.setPixelSize(11);
    zPanel->tabBar()->setFont(reiter);
    zPanel->tabBar()->setElideMode(Qt::ElideNone);
    zPanel->setUsesScrollButtons(false);
    zDaten = new DatenSeite(InitLaeuft);
    zDaten->AktuellesWerkzeug = [this] { return zSteuerung->zAktuellesTool; };
    zDaten->WerkzeugSetzen = [this](qint64 werkzeug) { ToolSetzen(werkzeug); };
    // As after a version changed elsewhere: the check window's lists and the
    // exam writers were found in the old version.
    connect(zDaten, &DatenSeite::RegelversionGeaendert, this, [this] {
        PrueffensterSchliessen();
        KlausurplanungenErneuern();
    });
    zPlan = new PlanSeite(InitLaeuft);
    zKlausur = new KlausurSeite(InitLaeuft);
    const QList<SchuelerSeite*> seiten {zDaten,
                                        new LaufbahnSeite(InitLaeuft),
                                        new KurseSeite(InitLaeuft),
                                        new ZulassungSeite(InitLaeuft),
                                        new AbiturSeite(InitLaeuft),
                                        new PruefenSeite(InitLaeuft),
                                        new TexteSeite(InitLaeuft),
                                        new FehlstundenSeite(InitLaeuft),
                                        zPlan,
                                        zKlausur,
                                        new ZeugnisSeite(InitLaeuft),
                                        new SprachenSeite(InitLaeuft)};
    for (SchuelerSeite* seite : seiten) {
        connect(seite, &SchuelerSeite::Geaendert, this, &Schuelerfenster::Geaendert);
        zSeiten.append(seite);
        zPanel->addTab(seite, seite->Titel());
    }
    connect(zPanel, &QTabWidget::currentChanged, this, &Schuelerfenster::Panel_PanelChanged);
    SeitenVerbinden();

    zStatusLabel = new QLabel(inhalt);
    zStatusLabel->setObjectName(QStringLiteral("StatusLabel"));
    zStatusLabel->setGeometry(20, 564, 730, 20);
}

SchuelerSeite* Schuelerfenster::Seite(qint64 index) const
{
    return index >= 0 && index < zSeiten.size() ? zSeiten.at(index) : nullptr;
}

void Schuelerfenster::TitelAendern()
{
    setWindowTitle(QStringLiteral("Schüler: ") + zSteuerung->derSchueler->Name());
    if (FensterIndex >= 0)
        Nachrichtenzentrum::FensterTitelAendern(FensterIndex);
}

void Schuelerfenster::Geaendert(bool name)
{
    if (name)
        TitelAendern();
    PrueffensterAktualisieren();
    ToolSichernAnpassen();
}

void Schuelerfenster::SeiteZeigen(qint64 t)
{
    Schueler& s = *zSteuerung->derSchueler;
    // The statistics a tab shows are computed on the copy first.
    switch (t) {
    case SchuelerfensterSteuerung::Laufbahn: s.BerechneStundenStatistik(); break;
    case SchuelerfensterSteuerung::Zulassung: s.BerechneKursStatistik(); break;
    case SchuelerfensterSteuerung::Abitur:
        s.AktualisiereAbiturDaten();
        s.ErmittleMuendlichePruefung();
        break;
    case SchuelerfensterSteuerung::Pruefen: s.ErmittleMuendlichePruefung(); break;
    default: break;
    }
    if (SchuelerSeite* seite = Seite(t)) {
        InitLaeuft = true;
        seite->KopieHalten(zSteuerung->derSchueler);
        seite->Zeigen(s);
        InitLaeuft = false;
    }
}

void Schuelerfenster::Panel_PanelChanged(int t)
{
    if (zSchaltetUm)
        return;
    const qint64 p = zSteuerung->aktPanel;
    if (t == p)
        return;
    SchuelerSeite* verlassen = Seite(p);
    if (verlassen && !verlassen->Uebernehmen()) {
        // The page refused its pending input: it stays shown.
        zSchaltetUm = true;
        zPanel->setCurrentIndex(int(p));
        zSchaltetUm = false;
        return;
    }
    if (t == SchuelerfensterSteuerung::Plan && !AktuelleBlockungVorhanden()) {
        // The timetable needs a current blocking; the tab left comes back.
        zSchaltetUm = true;
        zPanel->setCurrentIndex(int(p));
        zSchaltetUm = false;
        return;
    }
    if (t == SchuelerfensterSteuerung::Plan)
        zPlan->PlanVersionSetzen();
    SeiteZeigen(t);
    zSteuerung->aktPanel = t;
    ToolAnpassen();
}

void Schuelerfenster::SchuelerWechseln()
{
    if (!zSteuerung->RegelversionVorhanden()) {
        Dialoge::Meldung(QStringLiteral("Die APO-Datei enthält nicht die APO-Version, die dieser Schüler für seine "
                                        "Laufbahn benötigt.\nSie sollten das Programm beenden und mit einer neueren "
                                        "APO-Version neu starten!"));
        OhneFrageSchliessen();
        return;
    }
    zDaten->KennungBearbeitbar(zSteuerung->zIndex == 0);
    TitelAendern();
    KlausurplanungenErneuern();
    PrueffensterNeuerSchueler();
    // The Daten tab's fields always show the copy; the shown tab is refreshed in place.
    if (zSteuerung->aktPanel != SchuelerfensterSteuerung::Daten)
        SeiteZeigen(SchuelerfensterSteuerung::Daten);
    SeiteZeigen(zSteuerung->aktPanel);
    zSteuerung->zTextGeaendert = false;
    ToolSichernAnpassen();
}

void Schuelerfenster::ToolSichernAnpassen()
{
    if (zToolSichern)
        zToolSichern->setEnabled(zSteuerung->UngesicherteAenderungen());
}

bool Schuelerfenster::EingabenUebernehmen()
{
    SchuelerSeite* seite = Seite(zSteuerung->aktPanel);
    if (seite && !seite->Uebernehmen())
        return false;
    zDaten->EditName()->setFocus();
    return true;
}

void Schuelerfenster::Sichern()
{
    if (!EingabenUebernehmen()) {
        // Nothing is stored while a field holds what it refused: "Sichern"
        // stays enabled and closing still asks.
        if (zSteuerung->aktPanel == SchuelerfensterSteuerung::Daten && !zDaten->AbgelehntesFeld().isEmpty())
            Dialoge::Meldung(DatumAbgelehnt(zDaten->AbgelehntesFeld()));
        ToolSichernAnpassen();
        return;
    }
    if (zSteuerung->Sichern()) {
        if (zSteuerung->zUeberholt) {
            // Stored, then replaced by another window's copy of the student:
            // as for any save elsewhere, this copy does not stay open.
            OhneFrageSchliessen();
            return;
        }
        if (zSteuerung->zAbgeglichen) {
            // Merged with what another writer stored: the window shows the
            // record as stored now, as after moving to a student.
            SchuelerWechseln();
            return;
        }
        // A stored student keeps its identifier.
        zDaten->KennungBearbeitbar(zSteuerung->zIndex == 0);
        TitelAendern();
    }
    ToolSichernAnpassen();
}

void Schuelerfenster::Voriger()
{
    if (EingabenUebernehmen() && zSteuerung->Wechseln(false))
        SchuelerWechseln();
    ToolSichernAnpassen();
}

void Schuelerfenster::Naechster()
{
    if (EingabenUebernehmen() && zSteuerung->Wechseln(true))
        SchuelerWechseln();
    ToolSichernAnpassen();
}

bool Schuelerfenster::VorDemSchliessen(SchuelerfensterSteuerung::Schliessanlass anlass)
{
    SchuelerSeite* seite = Seite(zSteuerung->aktPanel);
    const bool genommen = !seite || seite->Uebernehmen();
    const QString ablehnung =
        !genommen && zSteuerung->aktPanel == SchuelerfensterSteuerung::Daten && !zDaten->AbgelehntesFeld().isEmpty()
        ? DatumAbgelehnt(zDaten->AbgelehntesFeld())
        : QString();
    if (zSteuerung->VorDemSchliessen(anlass, genommen, ablehnung))
        return true;
    ToolSichernAnpassen();
    return false;
}

void Schuelerfenster::SchliessenOderBleiben(SchuelerfensterSteuerung::Schliessanlass anlass)
{
    if (VorDemSchliessen(anlass)) {
        OhneFrageSchliessen();
        return;
    }
    // The window goes on beside what was stored: its copy takes it where
    // the window left the fields alone, and keeps its own edits.
    VonAussen();
}

void Schuelerfenster::OhneFrageSchliessen()
{
    zSteuerung->zTextGeaendert = false;
    zSteuerung->derSchueler->GeaendertReset();
    FensterSchliessen(true);
}

bool Schuelerfenster::Event_CancelClosing(bool anwendungWirdBeendet)
{
    if (anwendungWirdBeendet)
        return false;
    // After "Ja" at the document's closing the window closes without asking.
    if (!VerwerfenZugesagt()) {
        if (SchuelerSeite* seite = Seite(zSteuerung->aktPanel))
            seite->Uebernehmen();
        if (zSteuerung->SchliessenAbbrechen(false))
            return true;
    }
    // An open photo editor closes with the window; nothing is stored.
    zDaten->BildBearbeitungSchliessen();
    return false;
}

void Schuelerfenster::MSchuelerGeaendert(qint64 alt, qint64 neu)
{
    if (NachrichtUebergehen())
        return;
    // Another window that answers this window's save by storing its own copy
    // of the same student sends while this window's message is still being
    // delivered; that nested message may take the skip flag, so neither it
    // nor this window's own echo is answered here. The position is checked
    // again before each use, and Sichern sees whether the copy was overtaken.
    if (zSendet)
        return;
    // Stored by another writer: unsaved edits are not dropped unasked, and
    // the window closes only with them stored or dropped.
    if (zSteuerung->SchuelerGeaendert(alt, neu) == SchuelerfensterSteuerung::Folge::Schliessen)
        SchliessenOderBleiben(SchuelerfensterSteuerung::Schliessanlass::AnderswoGesichert);
}

void Schuelerfenster::MSchuelerLoeschen(const Menge& schueler)
{
    if (zSteuerung->SchuelerGeloescht(schueler) == SchuelerfensterSteuerung::Folge::Schliessen)
        OhneFrageSchliessen();
}

bool Schuelerfenster::MFensterGesichert()
{
    if (SchuelerSeite* seite = Seite(zSteuerung->aktPanel))
        seite->Uebernehmen();
    const bool ungesichert = zSteuerung->derSchueler->Geaendert();
    const bool gesichert = zSteuerung->FensterGesichert();
    // "Ja" drops the edits only when the document really closes.
    if (gesichert && ungesichert)
        VerwerfenZusagen();
    ToolSichernAnpassen();
    return gesichert;
}

// The forecast window's frame: construction on a forecast copy, the four
// tabs and the switch between them, the title, the previous and next
// student, Return and the closing.

#include "ui/forecast/Prognosefenster.h"

#include "core/Dialoge.h"
#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "student/Schueler.h"
#include "ui/controls/Prueftextfeld.h"
#include "ui/core/Entwurf.h"
#include "ui/core/Fensterabbau.h"
#include "ui/core/ToolbarVorlage.h"
#include "ui/student/LaufbahnTafelOeffner.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

namespace
{
// Where a page of the tab panel begins in the window's content area: the
// panel lies at (21, 16), its pages begin inside its frame below the tab bar.
const QPoint kSeite(22, 40);
// The shared panels place their controls by the window coordinates of the
// student window; this origin puts the grids where the forecast layout has
// them (the subject button at 46, 52).
const QPoint kTafelUrsprung(17, 44);

// Places the panel's controls of that name (and index, where a set shares
// the name) at the forecast layout's window coordinates.
void Umsetzen(QWidget* eltern, const char* name, int x, int y, int breite, int hoehe, int index = -1)
{
    for (QWidget* w : eltern->findChildren<QWidget*>(QLatin1String(name), Qt::FindDirectChildrenOnly)) {
        if (index < 0 || w->property("Index").toInt() == index)
            w->setGeometry(x - kSeite.x(), y - kSeite.y(), breite, hoehe);
    }
}

// Gives the controls of that name a new height; they keep their places.
void Hoehe(QWidget* eltern, const char* name, int hoehe)
{
    for (QWidget* w : eltern->findChildren<QWidget*>(QLatin1String(name), Qt::FindDirectChildrenOnly))
        w->resize(w->width(), hoehe);
}

void Platzieren(QWidget* w, int x, int y, int breite, int hoehe)
{
    if (w)
        w->setGeometry(x - kSeite.x(), y - kSeite.y(), breite, hoehe);
}

bool Eingabetafel(qint64 t)
{
    return t == Prognosefenster::Laufbahn || t == Prognosefenster::Zulassung;
}

const QString kFehlendeVersion = QStringLiteral(
    "Die APO-Datei enthält nicht die APO-Version, die dieser Schüler für seine Laufbahn benötigt.\nSie sollten das "
    "Programm beenden und mit einer neueren APO-Version neu starten!");
} // namespace

std::shared_ptr<Schueler> Prognosefenster::Kopie(qint64 position)
{
    const auto& liste = KUVRADaten::alleSchueler;
    if (!liste || position < 1 || position > liste->AnzahlSchueler())
        return nullptr;
    const std::shared_ptr<Schueler> gespeichert = liste->Zeigen(position);
    if (!gespeichert)
        return nullptr;
    // The clone is complete before it replaces anything.
    std::shared_ptr<Schueler> kopie = gespeichert->Clone();
    if (kopie->AktuelleAPO())
        kopie->Prognose();
    return kopie;
}

Prognosefenster* Prognosefenster::Oeffnen(qint64 position)
{
    std::shared_ptr<Schueler> kopie = Kopie(position);
    if (!kopie)
        return nullptr;
    if (!kopie->AktuelleAPO()) {
        // The grids need the student's regulation version.
        Dialoge::Meldung(kFehlendeVersion);
        return nullptr;
    }
    return new Prognosefenster(position, std::move(kopie));
}

Prognosefenster::Prognosefenster(qint64 position, std::shared_ptr<Schueler> kopie)
    : Nachrichtenfenster(QStringLiteral(" Prognose"))
    , derSchueler(std::move(kopie))
    , zIndex(position)
{
    Aufbauen();
    ToolbarInit();
    WerkzeugInit();
    AddMenuHandlers();
    Verbinden();
    zPanel->setCurrentIndex(Laufbahn);
    aktPanel = Laufbahn;
    TitelAendern();
    ToolAnpassen();
    SeiteZeigen(Laufbahn, Anlass::Umschalten);
    show();
}

Prognosefenster::~Prognosefenster()
{
    Fensterabbau::FokusAbgeben(this);
    // The check window checks this window's copy: it does not outlive it.
    if (zPrueffenster && !zPrueffenster->Geschlossen())
        zPrueffenster->close();
}

QString Prognosefenster::Hilfethema(qint64 seite)
{
    switch (seite) {
    case Laufbahn: return QStringLiteral("prognose-laufbahn");
    case Zulassung: return QStringLiteral("prognose-zulassung");
    case Abitur: return QStringLiteral("prognose-abitur");
    case Pruefen: return QStringLiteral("prognose-pruefen");
    default: return QString();
    }
}

bool Prognosefenster::Druckbar(qint64 seite)
{
    return seite == Laufbahn || seite == Zulassung || seite == Pruefen;
}

std::array<bool, 5> Prognosefenster::Werkzeugzustand(qint64 seite)
{
    switch (seite) {
    case Laufbahn:
    case Zulassung: return {true, true, true, true, true};
    case Abitur: return {true, true, false, true, false};
    case Pruefen: return {true, false, false, false, true};
    default: return {};
    }
}

void Prognosefenster::Aufbauen()
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    auto* inhalt = new QWidget(this);
    inhalt->setObjectName(QStringLiteral("Inhalt"));
    inhalt->setFixedSize(766, 522);
    // The tinted background tells a forecast from the student window.
    QPalette farben = inhalt->palette();
    farben.setColor(QPalette::Window, QColor(150, 200, 200));
    inhalt->setPalette(farben);
    inhalt->setAutoFillBackground(true);
    setCentralWidget(inhalt);
    // The window keeps the size of its content: it cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    zPanel = new QTabWidget(inhalt);
    zPanel->setObjectName(QStringLiteral("Panel"));
    zPanel->setGeometry(21, 16, 731, 495);
    zPanel->tabBar()->setFont(Entwurf::Schrift(QStringLiteral("Arial"), 12));
    zPanel->tabBar()->installEventFilter(this);

    // "Laufbahn" and "Zulassung": the student window's panels on this copy.
    const auto tafelSeite = [this](LaufbahnTafel::Art art, LaufbahnTafel*& tafel) {
        auto* seite = new QWidget;
        tafel = new LaufbahnTafel(art, kTafelUrsprung, seite);
        tafel->setGeometry(0, 0, 731, 471);
        tafel->Werkzeug = [this] { return zAktuellesTool; };
        tafel->CursorEinstellen = [this] { CursorEinstellen(); };
        // Return in the entry field ends the entry; it does not close the window.
        tafel->EingabeFeld()->installEventFilter(this);
        return seite;
    };
    zPanel->addTab(tafelSeite(LaufbahnTafel::Art::Laufbahn, zLaufbahn), QStringLiteral("Laufbahn"));
    zPanel->addTab(tafelSeite(LaufbahnTafel::Art::Zulassung, zZulassung), QStringLiteral("Zulassung"));
    Umsetzen(zLaufbahn, "Laufbahnliste", 46, 76, 660, 400);
    Umsetzen(zLaufbahn, "StaticStunden", 46, 481, 110, 22);
    Umsetzen(zLaufbahn, "EditStundenAlle", 165, 481, 120, 22);
    for (int k = 1; k <= 3; ++k)
        Umsetzen(zLaufbahn, "EditStunden", 286 + 140 * (k - 1), 481, 139, 22, k);
    Umsetzen(zZulassung, "ZulassungListe", 46, 76, 660, 340);
    Hoehe(zZulassung, "LKSeparator", 341);
    Hoehe(zZulassung, "GKSeparator", 341);
    Umsetzen(zZulassung, "StaticAnzahl", 46, 419, 230, 20);
    Umsetzen(zZulassung, "ListKurszahl", 286, 419, 280, 20);
    Umsetzen(zZulassung, "ListKursstatistik", 187, 445, 379, 60);
    Umsetzen(zZulassung, "StaticBlockI", 588, 423, 114, 52);
    Umsetzen(zZulassung, "EditBlockI", 590, 483, 107, 25);
    zLaufbahn->UpdateLines();
    zZulassung->UpdateLines();

    // "Abitur" and "Prüfen": the student window's pages on this copy.
    zAbitur = new AbiturSeite(InitLaeuft);
    zPanel->addTab(zAbitur, QStringLiteral("Abitur"));
    AbiturEinrichten();
    zPruefen = new PruefenSeite(InitLaeuft);
    zPanel->addTab(zPruefen, QStringLiteral("Prüfen"));
    Platzieren(zPruefen->Pruefergebnisse(), 41, 56, 498, 411);
    Platzieren(zPruefen->PruefungsAuswahl(), 556, 56, 183, 411);
    Platzieren(zPruefen->ButPruefungStart(), 556, 478, 170, 24);
    Platzieren(zPruefen->CheckBoxMitWarnung(), 45, 477, 139, 20);
    Platzieren(zPruefen->BevelPrueffenster(), 370, 478, 169, 22);
    zPruefen->CheckBoxMitWarnung()->setText(QStringLiteral("Warnungen zeigen"));
    zPruefen->CheckBoxMitWarnung()->setChecked(true);

    // The default button lies right of the content area and is never seen:
    // Return that no control takes closes the window.
    zSchuelerOK = new QPushButton(QStringLiteral("Ok"), inhalt);
    zSchuelerOK->setObjectName(QStringLiteral("SchuelerOK"));
    zSchuelerOK->setGeometry(783, 30, 100, 20);
    zSchuelerOK->setFocusPolicy(Qt::NoFocus);
    connect(zSchuelerOK, &QPushButton::clicked, this, [this] { close(); });
    for (const QKeySequence& taste : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        auto* kurz = new QShortcut(taste, this);
        kurz->setContext(Qt::WindowShortcut);
        connect(kurz, &QShortcut::activated, zSchuelerOK, &QPushButton::click);
    }
}

void Prognosefenster::Verbinden()
{
    connect(zPanel, &QTabWidget::currentChanged, this, &Prognosefenster::Panel_PanelChanged);
    // A change of the copy re-checks in the coupled check window; nothing
    // reaches the document.
    for (LaufbahnTafel* tafel : {zLaufbahn, zZulassung})
        connect(tafel, &LaufbahnTafel::Geaendert, this, [this] { PrueffensterAktualisieren(); });
    zAbitur->WerkzeugQuelle = [this] { return zAktuellesTool; };
    connect(zAbitur, &SchuelerSeite::Geaendert, this, [this] { PrueffensterAktualisieren(); });
    connect(zPruefen, &PruefenSeite::PruefungGelaufen, this, [this] { PrueffensterAnpassen(); });
    connect(zPruefen, &PruefenSeite::PrueffensterGedrueckt, this, &Prognosefenster::BevelPrueffenster_Pressed);
}

LaufbahnTafel* Prognosefenster::Tafel(qint64 t) const
{
    if (t == Laufbahn)
        return zLaufbahn;
    if (t == Zulassung)
        return zZulassung;
    return nullptr;
}

void Prognosefenster::TitelAendern()
{
    setWindowTitle(QStringLiteral("Prognose: ") + derSchueler->Name());
    if (FensterIndex >= 0)
        Nachrichtenzentrum::FensterTitelAendern(FensterIndex);
}

void Prognosefenster::SeiteZeigen(qint64 t, Anlass anlass)
{
    Schueler& s = *derSchueler;
    InitLaeuft = true;
    switch (t) {
    case Laufbahn:
        s.BerechneStundenStatistik();
        zLaufbahn->Zeigen(s);
        break;
    case Zulassung:
        s.BerechneKursStatistik();
        zZulassung->Zeigen(s);
        break;
    case Abitur:
        // A switch to the tab or a message derives the exam subjects from
        // the markings again; a new copy keeps its own.
        if (anlass != Anlass::NeueKopie)
            s.AktualisiereAbiturDaten();
        s.ErmittleMuendlichePruefung();
        zAbitur->Zeigen(s);
        break;
    case Pruefen:
        if (anlass != Anlass::NeueKopie) {
            activeRow = 0;
            s.ErmittleMuendlichePruefung();
        }
        zPruefen->Zeigen(s);
        break;
    default: break;
    }
    InitLaeuft = false;
    if (t == Pruefen && anlass == Anlass::Nachricht)
        PrueffensterSchliessen();
}

void Prognosefenster::UpdateAbiturDaten()
{
    InitLaeuft = true;
    zAbitur->Zeigen(*derSchueler);
    InitLaeuft = false;
}

void Prognosefenster::UpdatePruefungsauswahl()
{
    InitLaeuft = true;
    zPruefen->UpdatePruefungsauswahl();
    InitLaeuft = false;
}

void Prognosefenster::UpdatePruefErgebnisse()
{
    zPruefen->UpdatePruefErgebnisse();
}

bool Prognosefenster::Panel_MouseDown()
{
    if (!Eingabetafel(aktPanel) || zAktuellesTool != Text)
        return false;
    // A refused entry keeps the tab: the click is swallowed.
    return !Tafel(aktPanel)->ManuelleEingabeAus();
}

void Prognosefenster::Panel_PanelChanged(int t)
{
    if (zSchaltetUm)
        return;
    const qint64 p = aktPanel;
    if (t == p)
        return;
    if (LaufbahnTafel* verlassen = Tafel(p); verlassen && !verlassen->ManuelleEingabeAus()) {
        // The typed value was refused: the tab left comes back with its
        // entry field still open on the same cell.
        zSchaltetUm = true;
        zPanel->setCurrentIndex(int(p));
        zSchaltetUm = false;
        verlassen->EingabeFeld()->setFocus(Qt::OtherFocusReason);
        return;
    }
    SeiteZeigen(t, Anlass::Umschalten);
    aktPanel = t;
    ToolAnpassen();
}

void Prognosefenster::SchuelerWechseln()
{
    std::shared_ptr<Schueler> kopie = Kopie(zIndex);
    if (!kopie || !kopie->AktuelleAPO()) {
        // The position lies outside the list (shortened meanwhile), or the
        // rule file lacks the student's version: nothing is left to show.
        if (kopie)
            Dialoge::Meldung(kFehlendeVersion);
        Schliessen();
        return;
    }
    KopieSetzen(std::move(kopie));
    TitelAendern();
    PrueffensterNeuerSchueler();
    SeiteZeigen(aktPanel, Anlass::NeueKopie);
}

void Prognosefenster::KopieSetzen(std::shared_ptr<Schueler> kopie)
{
    derSchueler = std::move(kopie);
    // Both grids drop their entry and turn to the new copy at once, the
    // hidden one too: none of them may keep the dropped copy.
    for (LaufbahnTafel* tafel : {zLaufbahn, zZulassung}) {
        tafel->EingabeVerwerfen();
        if (tafel != Tafel(aktPanel)) {
            InitLaeuft = true;
            tafel->Zeigen(*derSchueler);
            InitLaeuft = false;
        }
    }
}

void Prognosefenster::Voriger()
{
    if (!KUVRADaten::alleSchueler)
        return;
    zIndex = KUVRADaten::alleSchueler->FindeVorherigenIndex(zIndex);
    SchuelerWechseln();
}

void Prognosefenster::Naechster()
{
    if (!KUVRADaten::alleSchueler)
        return;
    zIndex = KUVRADaten::alleSchueler->FindeNaechstenIndex(zIndex);
    SchuelerWechseln();
}

void Prognosefenster::Schliessen()
{
    if (zSchliesst)
        return;
    zSchliesst = true;
    // Inside a message handler the centre may still walk its registry: the
    // window deregisters now and goes when the event loop runs again.
    FensterSchliessen(true);
}

bool Prognosefenster::Event_CancelClosing(bool anwendungWirdBeendet)
{
    // Nothing is asked and nothing is saved; a coupled check window goes
    // with the window unless the application quits and closes it anyway.
    if (!anwendungWirdBeendet)
        PrueffensterSchliessen();
    return false;
}

bool Prognosefenster::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == zPanel->tabBar() && ereignis->type() == QEvent::MouseButtonPress) {
        const auto* maus = static_cast<QMouseEvent*>(ereignis);
        const int reiter = zPanel->tabBar()->tabAt(maus->position().toPoint());
        if (reiter >= 0 && reiter != zPanel->currentIndex() && Panel_MouseDown())
            return true;
    }
    if (ereignis->type() == QEvent::ShortcutOverride &&
        (objekt == zLaufbahn->EingabeFeld() || objekt == zZulassung->EingabeFeld())) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) {
            // The entry field takes Return itself.
            ereignis->accept();
            return true;
        }
    }
    return Nachrichtenfenster::eventFilter(objekt, ereignis);
}

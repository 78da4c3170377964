#include "app/KUVRA.h"
#include "ui/overview/Gesamtliste.h"

#include "app/Hauptfenster.h"
#include "app/Menue.h"
#include "app/Schluesselbund.h"
#include "app/SplashScreen.h"
#include "app/Splashbild.h"
#include "core/Pruefsemaphore.h"
#include "core/Dialoge.h"
#include "core/FensterMenue.h"
#include "core/Hilfsmittel.h"
#include "core/Nachrichtenzentrum.h"
#include "core/Zufall.h"
#include "document/BasisEinstellungen.h"
#include "document/KUVRADaten.h"
#include "rules/Pruefungen.h"
#include "ui/core/Bildressourcen.h"
#include "ui/core/Bildschirmplatz.h"
#include "ui/core/Menuebefehle.h"
#include "ui/core/Nachrichtenfenster.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace
{
} // namespace

KUVRA::Befehlsrahmen::Befehlsrahmen(KUVRA& app)
    : zApp(app)
{
    ++zApp.zBefehlstiefe;
}

KUVRA::Befehlsrahmen::~Befehlsrahmen()
{
    if (--zApp.zBefehlstiefe == 0)
        zApp.HauptfensterAbgleichen();
}

KUVRA& App()
{
    auto* app = qobject_cast<KUVRA*>(QCoreApplication::instance());
    if (app == nullptr)
        throw std::logic_error("KUVRA: kein Anwendungsobjekt");
    return *app;
}

KUVRA::KUVRA(int& argc, char** argv)
    : QApplication(argc, argv)
{
    initialisiert = false;

    setOrganizationName(QStringLiteral("KUVRA"));
    setApplicationName(QStringLiteral("KUVRA"));
    setApplicationVersion(Version());
    // The address of the help pages, an installation setting (see README).
    Hilfsmittel::HilfeEinstellungLesen();
    // The default mail account's password lives in the desktop's secret store.
    Schluesselbund::Installieren();
    // The program speaks German whatever the desktop's language: numbers and
    // dates in German form, and Qt's own dialogs (file chooser, input boxes)
    // with German captions where the translations are installed.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto* uebersetzer = new QTranslator(this);
    if (uebersetzer->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(uebersetzer);
    // The program ends on "Beenden" only, not when its last window closes:
    // without a document window the main window carries the menu bar.
    setQuitOnLastWindowClosed(false);
    // Every window the program shows opens inside the free screen space.
    new Bildschirmplatz::Waechter(this);

    Bildressourcen::Registrieren(QStringLiteral("KUVRASplashScreen.jpg"), &Splashbild::Zeichnen);

    Menue& menue = Menue::Instanz();
    connect(&menue, &Menue::Gewaehlt, this, [this](const QString& name) { Befehl(name); });
    connect(&menue, &Menue::WirdGeoeffnet, this, &KUVRA::MenueAktualisieren);
    Menuebefehle::SetzeEintragssuche([](const QString& name) { return Menue::Instanz().Eintrag(name); });
    Menuebefehle::SetzeEditUmschalter([this](bool spezial) { EditUmschalten(spezial); });
    Menuebefehle::SetzeMenueleistenAusstattung(
        [](QMenuBar* leiste, QAction* vor) { Menue::Instanz().Ausstatten(leiste, vor); });

    // "Hilfe" in the Window menu is chosen through the message centre's model.
    FensterMenue& fenstermenue = Nachrichtenzentrum::Menue();
    connect(&fenstermenue, &FensterMenue::HilfeGewaehlt, this, [this] { Befehl(QStringLiteral("HilfeItem")); });
    connect(&fenstermenue, &FensterMenue::Geaendert, this, &KUVRA::HauptfensterAbgleichen);

    ApplicationAddMenuHandlers();
}

KUVRA::~KUVRA()
{
    delete zHauptfenster.data();
    Menuebefehle::AnwendungsbindungenLoeschen();
    KUVRADaten::SetzeNachDemOeffnen({});
    Gesamtliste::SetzeOeffner({});
    Menuebefehle::SetzeEditUmschalter({});
    Menuebefehle::SetzeMenueleistenAusstattung({});
    Menuebefehle::SetzeEintragssuche({});
}

QString KUVRA::Version() const
{
    return QStringLiteral("%1.%2.%3").arg(MajorVersion).arg(MinorVersion).arg(BugVersion);
}

QString KUVRA::LongVersion() const
{
    return QStringLiteral("KUVRA ") + Version();
}

QString KUVRA::Copyright() const
{
    return QStringLiteral("© KUVRA-Team");
}

QString KUVRA::VersionsZeile() const
{
    QString zeile = QStringLiteral("Version ") + Version();
    if (zStufe == Stufe::Beta)
        zeile += QStringLiteral(" BETA");
    return zeile;
}

QString KUVRA::CopyrightHinweis() const
{
    return Copyright() + QLatin1Char('\n') + QStringLiteral("Alle Rechte vorbehalten.") + QLatin1Char('\n') +
        QStringLiteral("Urheberrechtlich geschützt.");
}

QString KUVRA::Schulname() const
{
    return BasisEinstellungen::Schulname();
}

void KUVRA::SetzeSchulname(const QString& name)
{
    BasisEinstellungen::SetzeSchulname(name);
}

// ---- events ----------------------------------------------------------------

QString KUVRA::AktuellerFehlertyp()
{
    const std::type_info* typ = abi::__cxa_current_exception_type();
    if (typ == nullptr)
        return QString();
    int status = 0;
    char* lesbar = abi::__cxa_demangle(typ->name(), nullptr, nullptr, &status);
    const QString name = QString::fromUtf8(status == 0 && lesbar != nullptr ? lesbar : typ->name());
    std::free(lesbar);
    return name;
}

bool KUVRA::UnhandledException(const QString& typName)
{
    // The failed operation stays as far as it got; the program goes on.
    QString text = QStringLiteral("Ein unbekannter Fehler ist aufgetreten.");
    if (!typName.isEmpty())
        text += QStringLiteral("\n\n") + typName;
    try {
        Dialoge::Meldung(text);
    } catch (...) {
        // Nothing is left to tell it with.
    }
    return true;
}

bool KUVRA::notify(QObject* empfaenger, QEvent* ereignis)
{
    try {
        // The shortcut of a disabled item does not fire: the enabling is
        // settled before the shortcut is looked up, as before a menu opens.
        if (ereignis->type() == QEvent::ShortcutOverride) {
            MenueAktualisieren();
            // The menu bar's shortcuts come before a control's own key
            // bindings: a text field that binds Ctrl+E, Ctrl+K, Ctrl+D or
            // Ctrl+U itself (as on Linux desktops) never hears of the key,
            // so the shortcut fires.
            if (IstMenuekurzbefehl(empfaenger, *static_cast<QKeyEvent*>(ereignis))) {
                ereignis->ignore();
                return false;
            }
        }
        return QApplication::notify(empfaenger, ereignis);
    } catch (...) {
        UnhandledException(AktuellerFehlertyp());
        return false;
    }
}

bool KUVRA::IstMenuekurzbefehl(QObject* empfaenger, const QKeyEvent& taste)
{
    // Only the windows with the application's menu bar know its shortcuts.
    const auto* steuerelement = qobject_cast<QWidget*>(empfaenger);
    if (steuerelement == nullptr || qobject_cast<QMainWindow*>(steuerelement->window()) == nullptr)
        return false;
    if (!taste.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QKeySequence kurzbefehl(QKeyCombination(taste.modifiers() & ~Qt::KeypadModifier, Qt::Key(taste.key())));
    if (kurzbefehl == QKeySequence(FensterMenue::HilfeKurzbefehl))
        return true;
    for (const QAction* eintrag : Menue::Instanz().Eintraege()) {
        if (eintrag->isEnabled() && eintrag->isVisible() && eintrag->shortcuts().contains(kurzbefehl))
            return true;
    }
    return false;
}

bool KUVRA::CancelClosing()
{
    return !KUVRADaten::DateiGeschlossen();
}

void KUVRA::Opening()
{
    MyRandom = &::MyRandom();
    PruefungsSemaphore = &Pruefsemaphore();
    BasisEinstellungen::Init();
    Nachrichtenzentrum::Init();
    Pruefungen::Init();
    KUVRADaten::Init();
}

void KUVRA::Starten()
{
    if (initialisiert)
        return;
    // A failure here leaves initialisiert false: the next document event
    // shows the splash screen again.
    SplashScreen::Instanz()->exec();
    initialisiert = true;
}

void KUVRA::DocumentCreated()
{
    Befehlsrahmen rahmen(*this);
    Starten();
    zGestartet = true;
    HauptfensterAbgleichen();
    KUVRADaten::DateiOeffnen();
}

void KUVRA::DocumentOpened(const QString& datei)
{
    Befehlsrahmen rahmen(*this);
    Starten();
    zGestartet = true;
    HauptfensterAbgleichen();
    KUVRADaten::DateiOeffnen(datei);
}

bool KUVRA::Beenden()
{
    if (zBeendet)
        return true;
    Nachrichtenfenster::SetzeAnwendungWirdBeendet(true);
    if (CancelClosing()) {
        // Everything stays as it was, the document and all its windows.
        Nachrichtenfenster::SetzeAnwendungWirdBeendet(false);
        return false;
    }
    zBeendet = true;
    Nachrichtenzentrum::AlleFensterSchliessen();
    if (zHauptfenster)
        zHauptfenster->hide();
    if (zProgrammende)
        zProgrammende();
    else
        quit();
    return true;
}

void KUVRA::SetzeProgrammende(std::function<void()> ende)
{
    // A run that was quitting goes on with the new end.
    zProgrammende = std::move(ende);
    zBeendet = false;
    Nachrichtenfenster::SetzeAnwendungWirdBeendet(false);
}

Hauptfenster* KUVRA::HauptfensterObjekt() const
{
    return zHauptfenster.data();
}

void KUVRA::HauptfensterAbgleichen()
{
    if (!zGestartet || zBeendet)
        return;
    if (Nachrichtenzentrum::AnzahlFenster() == 0) {
        if (zHauptfenster.isNull())
            zHauptfenster = new class Hauptfenster();
        zHauptfenster->Aktualisieren();
        zHauptfenster->show();
        zHauptfenster->raise();
        zHauptfenster->activateWindow();
    } else if (zHauptfenster) {
        zHauptfenster->hide();
    }
}

MenueZustand KUVRA::Zustand() const
{
    return zZustandsquelle ? zZustandsquelle() : MenueZustand::AusModell();
}

void KUVRA::SetzeZustandsquelle(std::function<MenueZustand()> quelle)
{
    zZustandsquelle = std::move(quelle);
}

Qt::KeyboardModifiers KUVRA::Tasten() const
{
    return zTastenquelle ? zTastenquelle() : QGuiApplication::queryKeyboardModifiers();
}

void KUVRA::SetzeTastenquelle(std::function<Qt::KeyboardModifiers()> quelle)
{
    zTastenquelle = std::move(quelle);
}

bool KUVRA::OptionUndControl() const
{
    const Qt::KeyboardModifiers tasten = Tasten();
    return tasten.testFlag(Qt::AltModifier) && tasten.testFlag(Qt::ControlModifier);
}

#pragma once

#include "app/MenueZustand.h"

#include <QApplication>
#include <QPointer>
#include <QSemaphore>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

class Hauptfenster;
class QKeyEvent;
class Zufall;

// The application object: the order of start-up, the objects that live for
// the whole run and outlast every document, the application's events, its
// menu commands and menu enabling, and the version data that the splash
// screen and the about box show. Every part of the program reaches it through
// App().
//
// Every exception that nothing else handled ends here (notify): the program
// shows "Ein unbekannter Fehler ist aufgetreten." and the type of the failure,
// and keeps running. No exception crosses the event loop.
class KUVRA : public QApplication
{
    Q_OBJECT
public:
    // The release stages; only the beta stage is named in the version line.
    enum class Stufe { Entwicklung, Alpha, Beta, Final };

    static constexpr int MajorVersion = 6;
    static constexpr int MinorVersion = 15;
    static constexpr int BugVersion = 3;

    // Builds the application object, sets its version data, builds the menu
    // bar and binds the application's menu handlers.
    KUVRA(int& argc, char** argv);
    ~KUVRA() override;

    // Version data.
    QString Version() const;     // "6.15.3"
    QString LongVersion() const; // "KUVRA 6.15.3"
    QString Copyright() const;   // "© KUVRA-Team"
    Stufe StageCode() const { return zStufe; }
    void SetzeStageCode(Stufe stufe) { zStufe = stufe; }
    // "Version 6.15.3", with " BETA" appended in the beta stage.
    QString VersionsZeile() const;
    // The three lines of the copyright notice.
    QString CopyrightHinweis() const;

    // The name of the school using the program, a program setting.
    QString Schulname() const;
    void SetzeSchulname(const QString& name);

    // The splash screen has been shown in this run.
    bool initialisiert = false;
    // The shared random-number generator (from Opening on).
    Zufall* MyRandom = nullptr;
    // Taken by the rule check around each student (from Opening on).
    QSemaphore* PruefungsSemaphore = nullptr;

    // The application's events.
    bool UnhandledException(const QString& typName);
    bool CancelClosing();
    void MenuBarSelected();
    void DocumentCreated();
    void Opening();
    void DocumentOpened(const QString& datei);

    // The menu commands: one-line forwarders to the handlers that their
    // owners bind by name (the shell's Anwendungsbefehle, the areas' Binden()).
    bool _AblageFormular_Action();
    bool _AblageNeu_Action();
    bool _AblageOeffnen_Action();
    bool _BearbeitenVorgaben_Action();
    bool _FensterItem_Action(qint64 index);
    bool _DatenPruefen_Action();
    bool _OrgaBlocken_Action();
    bool _DatenGesamtliste_Action();
    bool _DatenEingeben_Action();
    bool _OrgaKursListen_Action();
    bool _DruckenFormular_Action();
    bool _DruckenKursliste_Action();
    bool _AblageListen_Action();
    bool _DruckenJahrgangsliste_Action();
    bool _DatenJahrgangslisten_Action();
    bool _OrgaUebersicht_Action();
    bool _KUVRAlitevorbereiten_Action();
    bool _ExportSchild_Action();
    bool _OrgaKlausurplanung_Action();
    bool _KUVRAliteeinlesen_Action();
    bool _AblageSichernUnter_Action();
    bool _AblageSichern_Action();
    bool _AblageBeenden_Action();
    bool _ImportCSV_Action();
    bool _ImportSchild_Action();
    bool _ImportKUVRA_Action();
    bool _DruckenStundenplan_Action();
    bool _ExportAllgemein_Action();
    bool _KUVRAMenu_Action();
    bool _NotenlistenVorbereiten_Action();
    bool _NotenlistenEinlesen_Action();
    bool _HilfeItem_Action();
    bool _OrgaLehrer_Action();
    bool _OrgaStundenplan_Action();
    bool _DatenVorgaben_Action();
    bool _AblageDatenAustausch_Action();
    bool _DruckenKlausuren_Action();

    // Switching the edit menu between its plain items and the variants.
    void EditCopyUmschalten(bool spezial);
    void EditCutUmschalten(bool spezial);
    void EditPasteUmschalten(bool spezial);
    void EditClearUmschalten(bool spezial);
    void EditSelectAllUmschalten(bool spezial);
    void EditUmschalten(bool spezial);

    // Shows the splash screen once per run.
    void Starten();

    // Binds the handlers to the item names: the shell's own
    // (Anwendungsbefehle::Binden), then the Binden() of every area.
    static void ApplicationAddMenuHandlers();

    // The platform's part of the menu bar: brings every item's enabled state
    // up to date (the auto-enabled items from their bindings, then
    // MenuBarSelected, then the frontmost window's own step).
    void MenueAktualisieren();
    // Carries out the command of an item as if it had been chosen: the
    // frontmost window's handler, the application's, or the focused control
    // for the plain edit items. A failure is reported, never passed on.
    void Befehl(const QString& name, qint64 index = 0);
    // The framework's quit: asks CancelClosing and ends the run unless it is
    // cancelled. True when the program is quitting.
    bool Beenden();
    bool WirdBeendet() const { return zBeendet; }
    // A command or document event is being carried out.
    bool BefehlLaeuft() const { return zBefehlstiefe > 0; }

    // The small window that carries the menu bar while no document window
    // is open.
    Hauptfenster* HauptfensterObjekt() const;
    // Shows it when no window is registered, hides it otherwise.
    void HauptfensterAbgleichen();

    // What the enabling reads, and which modifier keys are held; tests put
    // their own in place (an empty function restores the program's own).
    MenueZustand Zustand() const;
    void SetzeZustandsquelle(std::function<MenueZustand()> quelle);
    Qt::KeyboardModifiers Tasten() const;
    void SetzeTastenquelle(std::function<Qt::KeyboardModifiers()> quelle);
    // What ends the run once quitting is agreed (the event loop's end); tests
    // put their own in place, and the run is then no longer quitting.
    void SetzeProgrammende(std::function<void()> ende);

    // Catches every exception of an event handler.
    bool notify(QObject* empfaenger, QEvent* ereignis) override;

    // The type name of the exception being handled (inside a catch block).
    static QString AktuellerFehlertyp();

    // Whether the key is the shortcut of an enabled item of the menu bar
    // (the help item's too) in the window of the control that receives it.
    static bool IstMenuekurzbefehl(QObject* empfaenger, const QKeyEvent& taste);

    // The Option and Control keys are both held.
    bool OptionUndControl() const;

private:
    Stufe zStufe = Stufe::Final;
    bool zBeendet = false;
    QPointer<Hauptfenster> zHauptfenster;
    std::function<MenueZustand()> zZustandsquelle;
    std::function<Qt::KeyboardModifiers()> zTastenquelle;
    std::function<void()> zProgrammende;
    // The first document event has come: from now on the main window stands
    // in whenever no document window is open.
    bool zGestartet = false;
    int zBefehlstiefe = 0;

    // The span of one command or document event. A document command closes
    // every window, the main window among them; once the outermost command
    // is done, the main window stands in again if no document window is open.
    class Befehlsrahmen
    {
    public:
        explicit Befehlsrahmen(KUVRA& app);
        ~Befehlsrahmen();
        Befehlsrahmen(const Befehlsrahmen&) = delete;
        Befehlsrahmen& operator=(const Befehlsrahmen&) = delete;

    private:
        KUVRA& zApp;
    };
};

// The application object.
KUVRA& App();

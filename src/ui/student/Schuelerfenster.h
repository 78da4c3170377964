#pragma once

#include "ui/core/Nachrichtenfenster.h"
#include "ui/student/SchuelerfensterSteuerung.h"

#include <QList>
#include <QPointer>
#include <QtGlobal>

#include <functional>
#include <memory>

class DatenSeite;
class KlausurSeite;
class PlanSeite;
class PruefFensterEinzel;
class QAction;
class QActionGroup;
class QKeyEvent;
class QLabel;
class QTabWidget;
class SchuelerSeite;
class ToolbarVorlage;

// The student window: one student of the document's student list, or a new
// student, on a working copy with twelve tabs, a toolbar with the four grid
// tools, previous and next, printing and saving. The rules (position, tools,
// saving, navigation) are those of its SchuelerfensterSteuerung; the window
// shows them and wires the controls. Each opening makes a new window, also
// for a student already shown in another one.
class Schuelerfenster : public Nachrichtenfenster
{
    Q_OBJECT
public:
    // Opens a window on the student at the position (from 1), or on a new
    // student for 0. A student whose rule version the loaded rule file lacks
    // is refused with a message and no window is left: nullptr then.
    static Schuelerfenster* Oeffnen(qint64 position);
    ~Schuelerfenster() override;

    SchuelerfensterSteuerung& Steuerung() { return *zSteuerung; }
    QTabWidget* Panel() const { return zPanel; }
    ToolbarVorlage* ToolbarWerkzeuge() const { return zToolbar; }
    DatenSeite* Daten() const { return zDaten; }
    PlanSeite* Plan() const { return zPlan; }
    KlausurSeite* Klausur() const { return zKlausur; }
    SchuelerSeite* Seite(qint64 index) const;
    QLabel* StatusLabel() const { return zStatusLabel; }

    // The toolbar items.
    QAction* zToolZurueck = nullptr;
    QAction* zToolVor = nullptr;
    QAction* zToolText = nullptr;
    QAction* zToolNoten = nullptr;
    QAction* zToolMarkieren = nullptr;
    QAction* zToolLoeschen = nullptr;
    QAction* zToolDrucken = nullptr;
    QAction* zToolSichern = nullptr;

    // Set while the window fills controls itself; change handlers ignore it.
    bool InitLaeuft = false;

    // "Schüler: " and the copy's name, also in the Window menu.
    void TitelAendern();
    // Shows the student now held by the controller.
    void SchuelerWechseln();
    void ToolSichernAnpassen();
    void ToolAnpassen();
    void ToolSetzen(qint64 werkzeug);
    // The tool items' request; false when pending input refuses it.
    bool ToolWechseln(qint64 werkzeug);
    void CursorEinstellen();
    // The captions of the erase and grade tools for Option held or not (only
    // on the course-path and admission tabs does Option mean anything).
    void OptionZeigen(bool option);

    // The toolbar's actions and the menu command "Drucken ...".
    void Sichern();
    void Voriger();
    void Naechster();
    bool Drucken();

    void MSchuelerGeaendert(qint64 alt, qint64 neu) override;
    void MSchuelerLoeschen(const Menge& schueler) override;
    bool MFensterGesichert() override;
    void MNeuesHalbjahr() override;
    void MBlockungGeaendert(const Menge& halbjahre) override;
    void MErlaubteFaecherGeaendert(const Menge& halbjahre) override;
    void MListeFachNoteGeaendert(qint64 schueler, const QString& fach, qint64 halbjahr, const QString& note) override;
    void MListeBasisdatenGeaendert(qint64 schueler, const QString& feld, const QString& wert) override;
    void MSchuelerAPOGeaendert(const Menge& schueler) override;
    void MFremdsprachenGeaendert(bool geaendert) override;
    void MNeueKennungen() override;
    bool MNotenImportGeplant() override;
    void MListeLernleistungGeaendert(qint64 schueler, const QString& text) override;
    void MAPODateiGeaendert() override;
    void MListeZeugnisdatenGeaendert(qint64 schueler) override;
    void MStundenzahlGeaendert() override;
    bool MNotenImportMoeglich() override;
    void MErlaubteKurseGeloescht(const Menge& faecher) override;
    void MImportSchuelerID() override;
    void MSchuelerImportiert(const Menge& schueler) override;
    void MListeKursFehlGeaendert(qint64 schueler, const QString& fach, qint64 halbjahr,
                                 const std::shared_ptr<Kurs>& kurs) override;
    void MListeKursInfoGeaendert(qint64 schueler, const QString& fach, qint64 halbjahr, const QString& text) override;
    void MListeZusatznoteGeaendert(qint64 schueler, const QString& fach, qint64 halbjahr,
                                   const QString& text) override;
    void MFehlStundenImportiert() override;
    void MZusatzdatenGeaendert() override;
    void MNeueHalbjahrBezeichnung() override;

    // The timetable and exam tabs (Schuelerfenster_PlanKlausur.cpp).
    // The guard of the course-path and admission grids, after they changed
    // a marking of the copy: false (after a message) when the change gives
    // the student a conflict in a future exam plan; the grid then takes the
    // change back and calls KlausurschuelerErmitteln.
    bool KlausurplanungOK();
    void KlausurschuelerErmitteln();
    void MKlausurplanungGeaendert() override;
    void MListeSchuelerMengeGeaendert(const Menge& schueler, qint64 teilblockung, qint64 kursgruppe,
                                      qint64 kurs) override;
    void MStundenplanGeaendert(qint64 halbjahr) override;
    void MPlanAnders() override;
    void MPlanImport() override;
    void MPlanVersionenAnders(qint64 halbjahr) override;
    void MLehrergeaendert(const QString& alt, const QString& neu) override;
    void MKurslehrerGeaendert() override;
    void MListeAbiturdatenGeaendert(qint64 schueler, const QString& feld,
                                    const std::shared_ptr<AbiturFach>& fach) override;
    void MPrueffensterGeschlossen() override;
    void MZeugnisVorgabenGeaendert() override;
    void MBasisTexteGeaendert() override;
    void MListeSchuelerTextGeaendert(const QString& name, qint64 schueler, const QString& text) override;

    // The coupled single-student check window, nullptr while none is open.
    QPointer<PruefFensterEinzel> zPrueffenster;
    // The button of the "Prüfen" tab: opens the check window beside this one
    // (only once a list was checked) or closes it.
    void BevelPrueffenster_Pressed(bool gedrueckt);
    // After a check run on the "Prüfen" tab: the check window takes its lists.
    void PrueffensterAnpassen();
    // After a change of the copy: the check window checks again.
    void PrueffensterAktualisieren();
    // After another student was loaded: the check window follows it.
    void PrueffensterNeuerSchueler();
    // When the rules it was built on change: the check window closes.
    void PrueffensterSchliessen();
    // The course-path and admission tabs (Schuelerfenster_Laufbahn.cpp).
    void MDarstellungenGeaendert() override;
    void MDefizitAnzeigeGeaendert() override;
    void MLeistungsAnzeigeGeaendert() override;

protected:
    bool Event_CancelClosing(bool anwendungWirdBeendet) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void keyReleaseEvent(QKeyEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;

private:
    explicit Schuelerfenster(std::unique_ptr<SchuelerfensterSteuerung> steuerung);

    void Aufbauen();
    // Wires the Abitur, checking, report-card and texts tabs to the window.
    void SeitenVerbinden();
    void ToolbarInit();
    void AddMenuHandlers();
    void Panel_PanelChanged(int t);
    void ToolbarWerkzeuge_Pressed(QAction* item);
    // What a tab runs when it is shown, and the refresh in place.
    void SeiteZeigen(qint64 t);
    // Takes pending input of the shown tab into the copy and moves the focus
    // to the surname, so that a field being edited gives up its input.
    bool EingabenUebernehmen();
    // Closes the window without asking, its edits dropped.
    void OhneFrageSchliessen();
    // Before the window closes by itself: pending input of the shown tab goes
    // into the copy, so that the question whether to store the edits covers
    // it, then the controller asks (SchuelerfensterSteuerung::VorDemSchliessen).
    // False keeps the window open with its edits.
    bool VorDemSchliessen(SchuelerfensterSteuerung::Schliessanlass anlass);
    // The window closes after VorDemSchliessen, or, where that keeps it
    // open, takes what the other writer stored (VonAussen).
    void SchliessenOderBleiben(SchuelerfensterSteuerung::Schliessanlass anlass);
    void Geaendert(bool name);
    // The one answer to a change of the student that reaches the window from
    // elsewhere: pending input of the tab shown goes into the copy, anpassen
    // runs on the copy and the base (SchuelerfensterSteuerung::Nachziehen),
    // the copy takes what was stored in the fields the window left alone, and
    // the personal data and the tab shown show the copy again (zeigen in
    // place of GezeigteSeiteAuffrischen). Nothing of it counts as an edit of the
    // window's: "Sichern" and the closing question stay as they were. The
    // exam plans are computed anew before the tab is shown where the course
    // path took stored values or the version changed, and always where
    // anpassen changes the course path (Klausurplaene::Erneuern).
    enum class Klausurplaene { NachBedarf, Erneuern };
    void VonAussen(const std::function<void(Schueler&)>& anpassen = {}, const std::function<void()>& zeigen = {},
                   Klausurplaene plaene = Klausurplaene::NachBedarf);
    // The tab shown, refreshed from the copy (not the personal data).
    void GezeigteSeiteAuffrischen();
    // The message names the window's student.
    bool Betrifft(qint64 schueler) const;
    // New copies of the future exam plans, recomputed for the working copy.
    void KlausurplanungenErneuern();

    std::unique_ptr<SchuelerfensterSteuerung> zSteuerung;
    QTabWidget* zPanel = nullptr;
    ToolbarVorlage* zToolbar = nullptr;
    QActionGroup* zWerkzeuge = nullptr;
    QLabel* zStatusLabel = nullptr;
    DatenSeite* zDaten = nullptr;
    PlanSeite* zPlan = nullptr;
    KlausurSeite* zKlausur = nullptr;
    QList<SchuelerSeite*> zSeiten;
    bool zSchaltetUm = false;
    // True while this window's own student-changed message is delivered.
    bool zSendet = false;
    // The application's focus changes, followed by the tools' captions.
    QMetaObject::Connection zFokusVerbindung;
};

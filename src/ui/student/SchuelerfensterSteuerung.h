#pragma once

#include "student/Schuelerabgleich.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>
#include <memory>

class Menge;
class Schueler;
class Schuelerliste;

// The rules of a student window without its widgets: the working copy and
// its position in the student list, the tool of each tab, saving, moving to
// the previous or next student and the bookkeeping of the position when
// other windows store or delete students. The window shows what this holds;
// the tests drive it headless.
class SchuelerfensterSteuerung
{
public:
    static constexpr qint64 Seitenzahl = 12;
    // The tabs by their 0-based index.
    enum Seite : qint64 {
        Daten,
        Laufbahn,
        Kurse,
        Zulassung,
        Abitur,
        Pruefen,
        Texte,
        Fehlstd,
        Plan,
        Klausur,
        Zeugnis,
        Sprachen
    };
    // The grid tools; KeinWerkzeug presses no tool button.
    enum Werkzeug : qint64 { KeinWerkzeug = -1, Text = 0, Noten = 1, Markieren = 2, Loeschen = 3 };

    // The caption and the help topic of a tab; an empty topic for a tab without help.
    static QString Titel(qint64 seite);
    static QString Hilfethema(qint64 seite);
    // Whether the tab prints (the print command and the toolbar item).
    static bool Druckbar(qint64 seite);

    // Which tool items a tab enables; Setzt is false for a tab that leaves
    // the states of the tab shown before.
    struct Werkzeugzustand
    {
        bool Setzt = true;
        bool Text = false;
        bool Noten = false;
        bool Markieren = false;
        bool Loeschen = false;
        bool Drucken = false;
    };
    // The states of the tab; planDruckbar tells whether the timetable tab
    // can print (a current blocking of the current half-year exists).
    static Werkzeugzustand Zustand(qint64 seite, bool planDruckbar);

    // On a copy of the student at the position (from 1), or on a new
    // student for position 0.
    explicit SchuelerfensterSteuerung(qint64 position);
    ~SchuelerfensterSteuerung();
    SchuelerfensterSteuerung(const SchuelerfensterSteuerung&) = delete;
    SchuelerfensterSteuerung& operator=(const SchuelerfensterSteuerung&) = delete;

    // The working copy; never the record the student list holds.
    std::shared_ptr<Schueler> derSchueler;
    // The stored record as the copy was taken from it (or last stored from
    // it): what the copy changed since is what a save carries onto the
    // record as stored then. nullptr for a new student.
    std::shared_ptr<Schueler> zBasis;
    // The position in the student list (from 1); 0 for a new student.
    qint64 zIndex = 0;
    // The tab shown (while a switch runs: the tab being left).
    qint64 aktPanel = Daten;
    qint64 zAktuellesTool = Text;
    std::array<qint64, Seitenzahl> zToolAktuell {};
    // The inline text editor holds an edit that is not in the copy yet.
    bool zTextGeaendert = false;

    // Whether the copy's rule version is in the loaded rule file.
    bool RegelversionVorhanden() const;
    // The copy is a new student, stored nowhere yet: none of the stored
    // students, whatever number it carries.
    bool IstNeu() const { return !zBasis; }
    // The stored record of the window's student; nullptr for a new student
    // or one the list no longer holds.
    std::shared_ptr<Schueler> Gespeicherter() const;
    // The working copy or the text editor holds unsaved edits.
    bool UngesicherteAenderungen() const;

    // Sends the student-changed message with the window's skip flag set; the
    // window installs it.
    std::function<void(qint64 alt, qint64 neu)> Senden;

    // The tools of each tab at the start.
    void WerkzeugInit();
    // Makes the tool current and remembers it for the tab shown.
    void ToolSetzen(qint64 werkzeug);

    // The one answer to a change that reaches the window from elsewhere (a
    // list, an import, the document adapting every record): anpassen does to
    // the copy and the base what the document did to each stored record,
    // then the copy takes what another writer stored in the fields the
    // window left alone (Schuelerabgleich::Nachziehen). None of it is the
    // window's edit: the copy's change flags stay as they were.
    Schuelerabgleich::Nachgezogen Nachziehen(const std::function<void(Schueler&)>& anpassen = {});

    // "Sichern": true when the copy was written back. Where another writer
    // stored fields the copy changed as well, the user is asked first:
    // "Ja" stores the copy's values, "Nein" keeps the stored ones and
    // stores the rest, "Abbrechen" (Escape) stores nothing.
    bool Sichern();
    // After a Sichern that returned true: another window stored its own copy
    // of the same student while this save's message was delivered (its
    // closing question was answered "Ja"), so the stored record is no longer
    // this window's copy.
    bool zUeberholt = false;
    // After a Sichern that returned true: another writer had stored the
    // student since the copy was taken, and the copy's changes were merged
    // into its record; the working copy is now that merged record.
    bool zAbgeglichen = false;
    // "Voriger" and "Nächster": true when the window shows another student
    // (a listed one, or a fresh new one after a new student was stored);
    // the copy's edits are stored first, asked as by Sichern.
    bool Wechseln(bool naechster);

    // What the window does after a student-changed or student-deleted
    // message: stay, or close (its student was stored or deleted elsewhere).
    enum class Folge { Bleiben, Schliessen };
    Folge SchuelerGeaendert(qint64 alt, qint64 neu);
    Folge SchuelerGeloescht(const Menge& ids);

    // Why the window is to close by itself: another writer stored its
    // student (another window, an import), students were imported, or a
    // grade import is about to begin.
    enum class Schliessanlass { AnderswoGesichert, SchuelerImportiert, NotenImport };
    // Before the window closes by itself: a copy with unsaved edits asks
    // whether to store them. True lets the window close, with nothing
    // counting as unsaved any more: nothing was unsaved, "Ja" stored the
    // edits, or "Nein" dropped them. False keeps the window open with its
    // edits and their changed mark: on "Abbrechen" (Escape), and where "Ja"
    // cannot store them, which is told: a pending input the tab shown
    // refused (eingabenGenommen false; ablehnung, where not empty, says
    // why), no room for a new student, its identifier. The position is then
    // checked against the list, which the other writer may have changed.
    bool VorDemSchliessen(Schliessanlass anlass, bool eingabenGenommen = true, const QString& ablehnung = {});
    // The closing question of the window: true keeps it open.
    bool SchliessenAbbrechen(bool anwendungWirdBeendet);
    // The question before the document closes: true lets it close. The
    // edits stay in the copy; the window drops them only once the document
    // has closed.
    bool FensterGesichert();

private:
    enum class Aktion { Sichern, Wechseln };
    bool KennungPruefen(Aktion aktion);
    // Writes r back at the window's position; returns the new position.
    qint64 Zurueckschreiben(const std::shared_ptr<Schueler>& r);
    // The comparison of the copy with the record stored now, against the
    // base; nullptr for a new student or one the list no longer holds.
    std::unique_ptr<Schuelerabgleich> Abgleich() const;
    // The record a save writes back: the copy, or the merge where another
    // writer stored the student since; sets zAbgeglichen.
    std::shared_ptr<Schueler> Zuschreiben(const Schuelerabgleich* abgleich, Schuelerabgleich::Konfliktwahl wahl);
    // The window's position checked against the list: the position of its
    // student, 0 when the list does not hold it.
    qint64 GeprueftePosition() const;
    // The comparison a store goes by, and what it gives the fields another
    // writer stored as well: where there are such fields, the user is asked.
    // False for "Abbrechen": nothing is to be stored.
    bool Entscheiden(std::unique_ptr<Schuelerabgleich>& abgleich, Schuelerabgleich::Konfliktwahl& wahl);
    // Stores the copy, or the merge where another writer stored the student
    // since, and goes on with what was stored.
    void Speichern(const Schuelerabgleich* abgleich, Schuelerabgleich::Konfliktwahl wahl);
    // Makes the copy a fresh new student with a reserved number.
    void NeuerSchueler();
    void VormerkungAufheben();
    qint64 zVormerkung = 0;
    std::weak_ptr<Schuelerliste> zVormerkliste;
    // Whether the student list can take one more; a full one is told.
    bool PlatzFuerNeuen() const;
    // A closing by itself that "Ja" could not store for: the window stays
    // open, which is told, with the consequence for what asked.
    bool OffenGeblieben(Schliessanlass anlass);
};

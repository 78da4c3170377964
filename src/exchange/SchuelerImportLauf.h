#pragma once

#include "core/Auftrag.h"
#include "core/Menge.h"
#include "exchange/Importwerte.h"
#include "exchange/Schluesselabgleich.h"
#include "exchange/Zellenbuch.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <memory>

class APODatei;
class APOGost;
class Basisdaten;
class FachDaten;
class Kurs;
class Leistungsraster;
class Schueler;
class SchuelerImportZustand;

// The run of the CSV student import over the lines of the opened file, one
// record per slice on the main thread. A slice makes its line the current
// record of the import state, lets the previews show it (what the targets
// show is what is entered), looks the student up by the key and enters the
// record into that student or makes a new student of it. Look-up and
// entering happen in the same slice, and the student found is held by its
// internal number, so no change of the student list between two records
// (another import window, a save elsewhere) can send a record into the wrong
// student. At the end the stored students are announced once.
//
// Every mapped cell of a record that holds a value is either in the student
// the record was entered into, as what the cell says (or its stored form:
// "1.2.09" as "01.02.2009", 7 points as "3-"), or named in the record's line
// of Maengel; an empty cell, or one of blanks only, changes nothing stored.
// The record's Zellenbuch holds the run to that: a cell that no step
// answered for is named all the same. Whom a record names by its key is
// decided by Schluesselabgleich: a record goes into the one student its key
// names, and one whose key names nobody, or more than one, makes nobody and
// is named in its line.
//
// An identifier that another student already holds is settled by a question
// whose answer can be kept for the rest of the run, one answer for new
// students and one for updated ones.
class SchuelerImportLauf : public Auftrag
{
    Q_OBJECT

public:
    struct Optionen
    {
        // 3 name, first names and birth date; 2 name and first names;
        // 1 identifier; 0 none (every record a new student).
        qint64 Schluessel = 3;
        // The first line names the columns and is not imported.
        bool ErsterNichtImportieren = false;
        // Records without a student of their key create nothing.
        bool NeueNichtImportieren = false;
    };

    // An identifier conflict to be asked about. For a new student the holder
    // is the student at Position of the student list; for an update it is
    // Inhaber, and Betroffen is the updated copy with the record's identifier.
    struct Kennungskonflikt
    {
        bool NeuerSchueler = true;
        qint64 Position = 0;
        std::shared_ptr<Schueler> Inhaber;
        const Schueler* Betroffen = nullptr;
    };
    // 1: new student without identifier / old identifier kept; 2: the record
    // is dropped. NichtFragen keeps the answer for the rest of the run.
    struct Antwort
    {
        qint64 Wahl = 1;
        bool NichtFragen = false;
    };
    using Frage = std::function<Antwort(const Kennungskonflikt& konflikt)>;

    // Without a question the preselected answer 1 is taken. The state must
    // outlive the run; its lines are not to change while it runs.
    SchuelerImportLauf(SchuelerImportZustand& zustand, Optionen optionen, Frage frage = {}, QObject* eltern = nullptr);

    // The lines the run takes: from the first record (1 when the first line
    // is not imported, else 0) to the file's last line.
    qint64 ErsteZeile() const { return zErste; }
    qint64 LetzteZeile() const { return zLetzte; }
    // True when the file holds no record to take; such a run is not started.
    bool NichtsZuTun() const { return zErste > zLetzte; }

    // Whether the new students of the run would be more than the student
    // list can still take. Without a key every record makes one; with a key
    // each record's key fields are read and looked up, a record whose key an
    // earlier record of the file holds finding that one's student, until the
    // count passes the places left. Nothing is entered or shown.
    bool ZuVieleNeue() const;

    // "n von m Datensätzen importiert": the records entered into a student
    // so far of those the run takes, followed by ", k nicht importiert" once
    // a record was not (no student of its key while new students are not
    // imported, a key that names nobody or more than one student, a new
    // student without a name, a record dropped at the identifier question).
    QString Importzahl() const;
    // The internal numbers of the students stored so far, each once.
    const Menge& ImportMenge() const;
    // The records so far that were short of a mapped column, held a cell
    // that was not entered (a value that reads as none of its column's,
    // Importwerte; a subject that is none of the upper stage or not offered
    // in the half-year; a course label that names no course; a language the
    // lower stage does not know), left another course for the one they name
    // (KursplaetzeEintragen), or were not imported at all, one line each:
    // "Zeile 57: 3 von 12 Feldern; Geburtsdatum »31.02.2010« ist kein Datum
    // und wurde nicht übernommen; Fehlstd »k.A.« (D, Q1.1) ist keine
    // Stundenzahl (0 bis 32767 Stunden) und wurde nicht übernommen" (lines of
    // the file from 1).
    const QStringList& Maengel() const { return zMaengel; }
    // How the grade columns of the grid were read where their cells did not
    // say it (only numbers that are both points and grades, "1" to "6"): by
    // the program settings for the phase of the half-year, one line per
    // column and phase: "Spalte 4 »Note« hat in der Qualifikationsphase nur
    // Zahlen von 1 bis 6 und wurde, wie die Einstellung »Leistungen
    // anzeigen« es sagt, als Punkte gelesen". Known once the run is made.
    const QStringList& Lesarten() const { return zLesarten; }
    // The records entered so far that held texts longer than the document
    // keeps, which were cut, one line each: "Zeile 5: Straße, Ort,
    // Hinweis (D, Q1.1), Text »Praktikum«" (a course's remark with its
    // subject and half-year, a text module's text with the module's name).
    const QStringList& Gekuerzt() const { return zGekuerzt; }
    // After a stop: "n von m Datensätzen wurden importiert; der Import wurde
    // abgebrochen.", n the records entered, m those the run was to take
    // ("wurde" for a single one).
    QString Abbruchtext() const;

    // The remembered answers of the two identifier questions.
    bool NichtFragenNeuerSchuelerKennung = false;
    qint64 WahlNeuerSchuelerKennung = 1;
    bool NichtFragenUeberschreibenKennung = false;
    qint64 WahlUeberschreibenKennung = 1;

    // --- Entering the current record (the slices call these; tests too).
    // A new student from what the targets show; true when it was stored
    // (not while new students are not imported, nor when the identifier
    // question drops the record).
    bool NeuenSchuelerErzeugen();
    // The current record into the student with that internal number; true
    // when it was stored (not when no such student is in the list, nor when
    // the identifier question drops the record).
    bool DatenEintragen(qint64 internID);
    // One language row (reihe 1 to 6) from the captions of its four buttons;
    // true when the row's language is one of the student's (a subject
    // caption "Fach", or a new language that is none of the lower stage,
    // enters nothing). A class caption whose text is no class of the lower
    // stage (1 to 10), and an end class below the start class (the row's
    // or the stored one), leave the language's classes as they were, and
    // the book names it when the language is entered ("von Klasse »abc«
    // (F, Sek I) ist keine Klasse (1 bis 10) und wurde nicht übernommen"); a class or a
    // grade of a mapped column is answered for in the book. An empty grade
    // leaves the language's grade.
    static bool FachEintragen(Schueler& schueler, const QString& fach, const QString& von, const QString& bis,
                              const QString& note, Zellenbuch& buch, qint64 reihe);
    // The mapped text modules (for a stored student only those whose cell
    // holds a text); gives the modules whose text was longer than the
    // document keeps and was cut ("Text »Praktikum«").
    QStringList TexteEintragen(Schueler& schueler, bool neu);
    // A course place of the record in the active blocking of a half-year.
    struct Kursplatz
    {
        qint64 Halbjahr = 0;
        QString Kurs;
        // The subject of the row that named the course: a course of another
        // subject does not take the student.
        QString Fach;
        // The grid cell that named the course, in the record's book.
        qint64 Zelle = -1;
    };
    // The performance rows of the grid into the student's course path; gives
    // the course places to be taken once the student is stored. A cell that
    // reads as none of its values (a grade or an additional grade that is
    // none of the half-year's grade system, hours that are no whole hours a
    // course stores or unexcused hours above the hours, a subject marking
    // or a course sign that is none, or that the version does not let the
    // subject carry) is not entered, and the book names it ("Note »sehr
    // gut« (D, Q1.1) ist keine Note dieses Halbjahres (1+ bis 6) und wurde
    // nicht übernommen"). A grade is read in its column's form (points or
    // grades, NotenformenErmitteln); "--" over a stored grade leaves it and
    // is named. "GK" and "LK" in the course-kind column are taken where
    // they agree with the course and named where they do not. A row whose
    // subject is none of the upper stage, or
    // whose half-year is none, enters nothing at all; one whose subject the
    // half-year does not offer enters no course; the book names what each
    // left out.
    QList<Kursplatz> LeistungsdatenEintragen(Schueler& schueler, Zellenbuch& buch) const;
    // Puts the stored student with that internal number into the courses of
    // its places (once each). A course is named by its label ("D-GK2") or as
    // the windows name it ("D GK 2"), letter case and the blanks between its
    // parts aside. A named course replaces the student's other course of its
    // group, and a course of another group that shares a block with it is
    // left, as a move by hand in the blocking does; the book names each
    // course so left ("Kurs »D-GK2« (D, Q1.1) liegt in einem Block mit Kurs
    // M-GK1, der dafür verlassen wurde"). A label that names no course of
    // the half-year's active blocking, a course of another subject than its
    // row's ("Kurs »D-GK2« (D, Q1.1) ist kein Kurs des Faches »M« seiner
    // Zeile und wurde nicht übernommen"), and a course of a group the
    // student does not belong to (a subject his course path does not hold
    // in the half-year, another course kind), place him nowhere, and the
    // book names them ("Kurs »PH-GK1« (PH, Q1.1) ist ein Kurs eines Faches,
    // das in diesem Halbjahr nicht belegt ist, und wurde nicht übernommen").
    static void KursplaetzeEintragen(const QList<Kursplatz>& plaetze, qint64 internID, Zellenbuch& buch);

signals:
    // The record of that line is the current one and the previews show it;
    // it is entered next (the window shows it).
    void Datensatz(qint64 zeile);
    // The record shown last was entered, or was not: Importzahl counts it.
    void Gezaehlt();

protected:
    bool Schritt() override;
    // Announces the stored students, also after a stop or a failure, since
    // the student list has changed by them.
    void Abschliessen(Ende ende) override;

private:
    // The personal data and the identifier into the student: a new student
    // takes what the targets show (a mapped empty cell leaves its default),
    // an update only the mapped cells that hold a value. Dates and the
    // half-year of entry are read (Importwerte); a text that is none leaves
    // the stored value and is named ("Jahrgang »Q3« ist kein Halbjahr (EF.1
    // bis Q2.2) und wurde nicht übernommen").
    void BasisEintragen(Schueler& schueler, bool neu);
    // The six language rows into the student; the book answers for each of
    // their mapped cells ("Note »2-« (F, Sek I) ist keine Note der
    // Sekundarstufe I (1 bis 6) und wurde nicht übernommen").
    void SprachenEintragen(Schueler& schueler);
    // Fills the course of half-year h from a row's values of the grid; the
    // book answers for each of the row's course cells.
    void KursFuellen(FachDaten& daten, Kurs& kurs, qint64 h, qint64 reihe, const QStringList& werte,
                     const Leistungsraster& raster, const APODatei& apo, const APOGost& version,
                     Zellenbuch& buch) const;
    // The course kind "GK" or "LK" of a row, as school exports write it,
    // once the row's subject marking is set: it agrees with the course (an
    // advanced course is one marked as Abitur subject 1 or 2) or is named.
    static void KursartPruefen(const Kurs& kurs, const QString& wo, qint64 zelle, const QString& text,
                               const QString& feld, Zellenbuch& buch);
    // The grade columns of the grid, read over every record the run takes
    // before the first is entered: each column holds points or grades as a
    // whole (Importwerte::Notenform). A column is a grade cell's source
    // (its column of the file, or its converter) in one phase: rows that
    // map several half-years to one column of the file make one column per
    // phase, since the settings show each phase in its own form.
    void NotenformenErmitteln();
    // The key of that column for the cell at grid column s of a row, in
    // half-year h.
    static QString Notenspalte(const Leistungsraster& raster, qint64 reihe, qint64 s, qint64 h);
    QHash<QString, Importwerte::Notenform> zNotenformen;
    QStringList zLesarten;
    // Notes every mapped cell of the current record in the book.
    void ZellenNotieren();
    // The current record was not entered, for that reason: the record's line
    // says so, and it counts as not imported.
    void NichtImportiert(const QString& grund);
    // The kind of key the run looks its students up by.
    Schluesselabgleich::Art Schluesselart() const;
    // The key cells of a record's fields; under the key with the birth
    // date, why its date cannot be read.
    Schluesselabgleich::Schluessel Schluesselzellen(const QStringList& felder) const;
    // Whom the record of these fields names by the key (Schluesselabgleich):
    // a stored student, a new one, or nobody with the reason.
    Schluesselabgleich::Zuordnung Zuordnen(const QStringList& felder) const;
    Antwort Fragen(const Kennungskonflikt& konflikt) const;
    // The sentence of an identifier another student holds, named with him.
    static QString Kennungssatz(const QString& kennung, const Schueler& inhaber);

    SchuelerImportZustand& zZustand;
    Optionen zOptionen;
    Frage zFrage;
    qint64 zErste = 0;
    qint64 zLetzte = -1;
    qint64 zZeile = 0;
    bool zImSchritt = false;
    // Whether a column of the file is mapped to anything; without, each
    // record makes a student of what the targets show.
    bool zSpaltenZugeordnet = false;
    qint64 zEingetragen = 0;
    qint64 zNichtEingetragen = 0;
    // What became of the current record's cells.
    Zellenbuch zBuch;
    // The numbers stored so far, in the text form of a set and as a hash
    // for the check of each new one; the set is made from the text when
    // asked for, so a run of thousands of records costs each a step.
    void Importiert(qint64 internID);
    QString zImportText = QStringLiteral(",");
    QSet<qint64> zImportiert;
    mutable Menge zImportMenge;
    mutable bool zImportMengeAktuell = true;
    QStringList zMaengel;
    // The record whose line is the last of zMaengel; -1 for none.
    qint64 zMangelDatensatz = -1;
    QStringList zGekuerzt;
    // Cuts the student's texts (the personal data, the identifier, the
    // courses' remarks) to what the document keeps; the fields cut.
    static QStringList Kuerzen(Schueler& schueler);
    // Notes the fields cut in the current record.
    void GekuerztMerken(const QStringList& felder);
    // Notes what the current record brought and was not entered, in the
    // record's line of the faults.
    void MaengelMerken(const QStringList& maengel);
};

#pragma once

#include "blocking/Stundenplan.h"
#include "core/Menge.h"

#include <QString>
#include <QtGlobal>

#include <memory>

class Blockdaten;
class Datenstrom;
class Teilblockung;

// One of the parallel courses of a course group: its students, the blocks it
// lies in and the blocks locked for it, its teacher, its timetable entries and
// a permanent identifier. The course group creates, reads, writes and copies
// its courses.
class KursDaten
{
public:
    // A new course of a subject that occupies the number of blocks, with a
    // new identifier.
    KursDaten(qint64 blockAnzahl = 1, const QString& fach = QString());
    // The same with a given identifier (the copy of a course keeps its own).
    KursDaten(const QString& id, qint64 blockAnzahl, const QString& fach);
    // Reads a course; documents before format version 24 store no identifier,
    // and the course gets a new one.
    KursDaten(Datenstrom& strom, qint64 version, const QString& fach);

    // Writes the course in the current form; anonym writes no teacher.
    bool Speichern(Datenstrom& strom, bool anonym) const;

    qint64 SchuelerZahl() const { return Schueler->Anzahl(); }
    void SetzeLehrerKuerzel(const QString& kuerzel) { LehrerKuerzel = kuerzel; }
    QString LiefereLehrerKuerzel() const { return LehrerKuerzel; }
    // The teacher's name from the document's teacher list, letter case of the
    // abbreviation counting; empty without teacher or match.
    QString LiefereLehrerName() const;
    // Empties the placed blocks and the timetable, then sets the number of
    // blocks; locked blocks, students and teacher stay.
    void SetzeBlockAnzahl(qint64 anzahl);
    // Prepares the course for the automatic blocking (blocks and timetable
    // emptied) and distribution (students of a redistributable course emptied).
    void AUTBlockung(bool blockung, bool verteilung);

    // Block trials of the heuristic blocking (KursDaten_Blockversuch.cpp).
    // Locks the block; false, changing nothing, when the course lies in it.
    bool SperreBlock(qint64 block);
    void EntsperreBlock(qint64 block);
    bool IstBlockGesperrt(qint64 block) const;
    // Students times blocks, plus 10000 for every lock and every block
    // beyond the first: what makes a course hard to place.
    qint64 Bewertung() const;
    // Empties the trial and the best trial.
    void BlockungVorbereiten();
    // The first trial: the blocks still missing, taken from the front of the
    // block order; false when the order holds too few free, unlocked blocks.
    bool ErsterBlockversuch(const Blockdaten& daten, qint64 maximum);
    // The next trial: the window one position further on, after the previous
    // trial's blocks have left the course and lowered their estimates.
    bool NaechsterBlockversuch(Blockdaten& daten, qint64 maximum, qint64 schuelerProKurs);
    void MerkeBlockversuch();
    // Puts the best trial in place of the last one, estimates included.
    void BlockungSetzen(Blockdaten& daten, qint64 schuelerProKurs);
    void VerteilenVorbereiten() { }
    // Clears blocks, trials, timetable and, when redistributable, students;
    // the locks stay.
    void BlockungNeu();
    // Exactly as many placed blocks as the course occupies.
    bool IstGeblockt() const;
    // Empties the students when the course may be redistributed.
    void VerteilungLeeren();
    MengePtr LiefereBesteBloecke() const { return BesteBloecke; }

    // The course's students (internal numbers).
    MengePtr Schueler;
    // A new distribution may move the course's students.
    bool NeuVerteilen = true;
    // The blocks the course must not be placed in.
    MengePtr GesperrteBloecke;
    // The number of blocks the course occupies when fully placed.
    qint64 BlockAnzahl = 1;
    // The blocks the course lies in.
    MengePtr Bloecke;
    // Working state of the block trials; not stored.
    MengePtr BloeckeVersuch;
    qint64 StartBlock = 0;
    // The course's timetable entries.
    StundenplanPtr Plan;
    // The course's own upper limit of students for the automatic
    // distribution, -1 for none; not stored.
    qint64 MaxSchueler = -1;
    // 17 letters and digits, drawn once and then kept.
    QString ID;
    // The part-blocking and the designation (such as "M-GK2"), both set when
    // the blocking collects its courses; not stored.
    std::weak_ptr<Teilblockung> zTeilblockung;
    QString Bezeichnung;
    // The owning group's subject.
    QString Fach;

private:
    QString LehrerKuerzel;
    MengePtr BesteBloecke;
};

using KursDatenPtr = std::shared_ptr<KursDaten>;

#pragma once

#include "blocking/SchuelerKursInfo.h"
#include "core/Menge.h"

#include <QtGlobal>

#include <vector>

class Teilblockung;

// The distribution of one student in one part-blocking: his candidate list,
// one record per block of every course of his subjects, ordered by group,
// course and the course's blocks, so that a course is the run of its group's
// block count of records starting at its first one.
//
// Preparing settles what is fixed (courses he sits in, courses that are the
// only ones left for a subject); distributing searches, subject by subject
// and depth first, the smallest courses that fit his other courses.
class SchuelerFachKursVerteilung
{
public:
    // The search of one student gives up after this many steps; he keeps his
    // settled and forced courses, as a student without any combination does.
    static constexpr qint64 MaxSuchschritte = 1000000;

    SchuelerFachKursVerteilung(qint64 schuelerID, Teilblockung& teilblockung);

    // The candidate list from the present courses.
    void DatenEintragen();
    // The same, with the records of the groups of the set first.
    void DatenEintragen1(const Menge& gruppen);
    // Settled and forced courses; forced ones receive the student at once,
    // and their blocks hold him from then on.
    void VerteilungVorbereiten();
    // Searches a course for every open subject and writes the student into
    // the courses found and their blocks; nothing when no combination exists.
    void Verteilen();

    qint64 SchuelerID() const { return zSchuelerID; }
    bool MussUmwaehlen() const { return zMussUmwaehlen; }
    // The search ran out of steps.
    bool SucheAbgebrochen() const { return zSucheAbgebrochen; }
    const std::vector<SchuelerKursInfo>& Kursliste() const { return zKursliste; }

private:
    // Puts the student into course kurs of group fach and into its blocks.
    void Platzieren(qint64 fach, qint64 kurs);
    qint64 SucheEinzelKurs(qint64 start = -1) const;
    void BearbeiteGesetzteKurse();
    void Bereinigen();
    bool Pruefen(qint64 erste, qint64 letzte);
    qint64 SucheKleinstenKurs(qint64 von, qint64 bis, qint64 fach, qint64 n);
    void StreicheKurseMitBlocknummer(qint64 block);
    void StreicheKurseMitFachKursNummer(qint64 fach, qint64 kurs);
    // The group's block count, at least 1: the length of a course's run.
    qint64 Blockzahl(qint64 fach) const;
    void Eintragen(bool vorn, const Menge* gruppen);

    qint64 zSchuelerID = 0;
    bool zMussUmwaehlen = false;
    std::vector<SchuelerKursInfo> zKursliste;
    Teilblockung& zTeilblockung;
    qint64 zSchritte = 0;
    bool zSucheAbgebrochen = false;
};

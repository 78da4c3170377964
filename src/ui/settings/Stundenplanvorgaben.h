#pragma once

#include "ui/settings/Sicherung.h"

#include <QString>

#include <array>
#include <utility>

class APODatei;
class Blockungen;
class ProgrammEinstellungen;

// The pending edit of the timetable pane, without widgets: the lesson days,
// the unbroken range of lessons held (0 to 12; empty when the last lies
// before the first), the lessons' times and, per half-year 1 to 6, whether
// timetable version 1 of its active blocking applies in even weeks.
struct Stundenplanvorgaben
{
    bool Freitag = true;
    qint64 ErsteStunde = 0;
    qint64 LetzteStunde = 12;
    std::array<QString, 13> Von;
    std::array<QString, 13> Bis;
    // Index 1 to 6; index 0 is unused.
    std::array<qint64, 7> PlanVersionen {};
    std::array<bool, 7> Plan1GeradeWochen {true, true, true, true, true, true, true};

    // As the settings and the active blockings hold it (a half-year without
    // one: no versions, version 1 in even weeks).
    static Stundenplanvorgaben Aus(const ProgrammEinstellungen& e, const Blockungen& b, const APODatei& apo);

    // The range after a click on the tick of lesson zeile: lesson 0 alone
    // switches between first lesson 0 and 1; a held lesson 1 to 12 ends the
    // range before it, one not held extends the range to it.
    static std::pair<qint64, qint64> Klick(qint64 erste, qint64 letzte, qint64 zeile);
    bool Gehalten(qint64 zeile) const { return ErsteStunde <= zeile && zeile <= LetzteStunde; }

    bool TageOderBereichAnders(const ProgrammEinstellungen& e) const;
    // A time of some lesson differs from the stored one, letter for letter.
    bool ZeitenNeu(const ProgrammEinstellungen& e) const;

    // Asks first when fragen is set; nothing is written on "Nein"
    // (Verworfen) or "Abbrechen" (Abgebrochen). Otherwise writes what differs, announces the timetable
    // settings (which marks the document changed), then, per half-year whose
    // active blocking gets the other week assignment, writes it and announces
    // that half-year's plan versions.
    Sicherung Speichern(ProgrammEinstellungen& e, Blockungen& b, const APODatei& apo, bool fragen) const;
};

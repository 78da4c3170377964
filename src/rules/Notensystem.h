#pragma once

#include "rules/Note.h"

#include <QString>

#include <memory>
#include <vector>

class Datenstrom;

// A named, ordered list of the grades that may be given in one stage of
// school. Half-years name their grade system by its ID. The order of the
// grades is the rule file's and is significant: the grade menus list them in
// this order, and duplicate keys are resolved by position.
//
// Every text argument is compared whole and untrimmed, ignoring letter case.
// Text lookups run from the first grade upward and take the first match; only
// WertToKuerzel runs downward. The fallback results differ from lookup to
// lookup; callers rely on each of them.
class Notensystem
{
public:
    // Reads a grade system: ID (Int16), name (PString), then the list of its
    // grades (Int16 last index, records). The count is checked against the
    // data left; a failed read leaves the stream failed and keeps the grades
    // read so far.
    explicit Notensystem(Datenstrom& strom);

    // Writes the grade system with its grades in the layout the reader reads.
    bool Speichern(Datenstrom& strom) const;

    // Fewest bytes of a stored grade system: ID, empty name, empty list.
    static constexpr qint64 MindestBytes = 2 + 1 + 2;

    // Last position of the grade list; -1 without grades.
    qint64 NotenMax() const;
    // The grade at position i; none outside 0 to NotenMax.
    NotePtr NoteZeigen(qint64 i) const;
    // Kuerzel of the grade at position i; empty outside 0 to NotenMax.
    QString NotenKuerzel(qint64 i) const;

    // Name of the first grade with abbreviation k; "--" when k is empty or no
    // grade has it.
    QString KuerzelToName(const QString& k) const;
    // Value of the first grade named n; -100 when no grade has that name.
    qint64 NameToWert(const QString& n) const;
    // Points text of the first grade with abbreviation k; "--" when k is
    // empty, the empty text when no grade has it.
    QString KuerzelToPunkte(const QString& k) const;
    // Value of the first grade with abbreviation k; -100 when no grade has it.
    qint64 KuerzelToWert(const QString& k) const;
    // KuerzelToWert, but never below 0.
    qint64 KuerzelToWertUeberNull(const QString& k) const;
    // True when k is empty or the abbreviation of some grade.
    bool NoteOK(const QString& k) const;
    // Abbreviation of the first grade whose points text is p or "0" + p; the
    // empty text for an empty p or "--", a single space when none matches.
    QString PunkteToNote(const QString& p) const;
    // Abbreviation of the LAST grade with value v; the empty text when none.
    QString WertToKuerzel(qint64 v) const;
    // Why a typed grade (as points when punkte) was refused, with the range
    // the grade system takes: "„12“ ist keine Note des Abiturs (1+ bis 6)."
    // (wessen: "des Abiturs"), "„16“ ist keine Punktzahl dieses Halbjahres
    // (00 bis 15 Punkte)." (wessen: "dieses Halbjahres").
    QString Ablehnungsgrund(bool punkte, const QString& text, const QString& wessen) const;
    // The same for a typed grade value (a grade's value, never below 0):
    // "„16“ ist keine Punktzahl dieses Halbjahres (0 bis 15 Punkte)."
    QString WertAblehnungsgrund(const QString& text, const QString& wessen) const;
    // The first grade with abbreviation k (letter case ignored); none when
    // no grade has it.
    NotePtr ErsteMitKuerzel(const QString& k) const;

    qint64 ID = 0;
    std::vector<NotePtr> zNote;
    QString Bezeichnung;
};

using NotensystemPtr = std::shared_ptr<Notensystem>;

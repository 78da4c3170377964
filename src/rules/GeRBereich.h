#pragma once

#include "core/Menge.h"

#include <QString>

#include <memory>

class Datenstrom;

// One language-level range: the level of the Common European Framework that a
// language course reaches when it started no later than VonMin, ended in the
// stage Bis and, where Halbjahre names stages, when the grades of those stages
// add up to at least Grenze.
//
// Stages are coded as the language course codes them: 0 not set, 1 to 10 a
// class of the lower secondary stage, 10 + n the half-year at position n.
// GeR may offer alternatives separated by "*"; an alternative with exactly
// one colon is a label and a level separated by " : ".
class GeRBereich
{
public:
    // Reads a range: subjects (set), VonMin, Bis (Int16), stages (set),
    // Grenze (Int16), level (Text16).
    explicit GeRBereich(Datenstrom& strom);
    // The arguments stand in the order of the stored record, not of the fields.
    GeRBereich(const Menge& faecher, qint64 vonMin, qint64 bis, const Menge& halbjahre, qint64 grenze,
               const QString& ger);

    bool Speichern(Datenstrom& strom) const;
    // A new range with copies of both sets.
    std::shared_ptr<GeRBereich> Clone() const;

    // Fewest bytes of a stored range: two set lengths, three Int16, a text length.
    static constexpr qint64 MindestBytes = 2 + 2 + 2 + 2 + 2 + 2;

    MengePtr Faecher;
    qint64 Bis = 0;
    qint64 VonMin = 0;
    QString GeR;
    MengePtr Halbjahre;
    qint64 Grenze = 0;
};

using GeRBereichPtr = std::shared_ptr<GeRBereich>;

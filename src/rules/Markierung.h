#pragma once

#include "core/Menge.h"

#include <QString>

#include <memory>

class Datenstrom;

// One marking of a regulation version: a label on a subject (subject marking)
// or on one course of a student's course path. 0 is the basic-course marking
// every course carries, 1 and 2 the advanced courses, 1 to 4 the Abitur
// subjects; all other identifiers come from the rule file.
class Markierung
{
public:
    // ID 0, empty name, all flags false, the six sets empty.
    Markierung();
    // Reads one marking in the rule file's layout. A damaged record leaves the
    // stream failed; the caller tests it.
    explicit Markierung(Datenstrom& strom);

    std::shared_ptr<Markierung> Clone() const;
    // Writes the record in the layout the stream constructor reads.
    bool Speichern(Datenstrom& strom) const;

    // True when the set holds one of the markings that block this one.
    bool Blockiert(const Menge& m) const;
    // True when the marking is allowed for the subject; the advanced-course
    // markings 1 and 2 in addition only for the subjects the school offers as
    // advanced courses in the loaded rule file.
    bool FachMoeglich(const QString& kuerzel) const;
    // True when the marking is allowed in half-year h.
    bool HalbjahrMoeglich(qint64 h) const;

    qint64 ID = 0;
    QString Bezeichnung;
    bool Sichtbar = false;
    bool manuell = false;
    bool FachMarkierung = false;
    MengePtr Faecher;
    MengePtr Halbjahre;
    MengePtr Blockade;
    MengePtr Folge;
    MengePtr Ueber;
    MengePtr loesch;
};

using MarkierungPtr = std::shared_ptr<Markierung>;

#pragma once

#include <QString>

#include <memory>

class Datenstrom;

// One grade of a grade system: its abbreviation (the form in which a grade is
// entered, stored in a student's courses and shown), its name, its points text
// and its numeric value, which is what sums and limits work with.
class Note
{
public:
    // Reads one grade record: abbreviation, name, points text (PString each),
    // value (Int16). A failed read leaves the stream failed.
    explicit Note(Datenstrom& strom);

    // Writes the record in the layout the reader reads.
    bool Speichern(Datenstrom& strom) const;

    // The fewest bytes a stored grade takes (three empty PStrings and the
    // Int16), so that a list count can be checked against the data left.
    static constexpr qint64 MindestBytes = 3 + 2;

    QString Kuerzel;
    QString Bezeichnung;
    qint64 AlsWert = 0;
    QString Punkte;
};

using NotePtr = std::shared_ptr<Note>;

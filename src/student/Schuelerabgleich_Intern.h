#pragma once

// The table of compared fields of a merge of two writers, shared by the
// comparison (Schuelerabgleich.cpp) and the table itself
// (Schuelerabgleich_Felder.cpp).

#include "student/Schuelerabgleich.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

// One compared field: its name in the student window (the course, subject or
// entry it belongs to and, where that holds several fields, the part), its
// value as bytes and how the merge takes it over. A subject, language or text
// module a record lacks: its own field's value is the empty one, so that it
// differs from every present value; a field of an entry of it (a course's
// grade, a language's classes) holds what an empty entry holds, so that an
// entry is somebody's edit only where it holds something.
struct Schuelerabgleich::Feld
{
    QString Gruppe;
    QString Teil;
    std::function<QByteArray(const Schueler&)> Wert;
    // Takes this field's value alone into a record: a subject or language
    // new to the record comes without the other record's entries, which are
    // fields of their own.
    std::function<void(const Schueler& von, Schueler& nach)> Uebernehmen;
    // Part of the course path, the Abitur data or the languages.
    bool Laufbahn = false;
    // Taken over before every other field (the regulation version, which
    // adapts the course path it is taken into).
    bool Zuerst = false;
    // The record holds nothing in the field but what another field gives
    // it (an Abitur subject's part without a grade or choice, which names
    // only its subject): two such values are no conflict.
    std::function<bool(const Schueler&)> Leer = {};
    // The field of the subject or language this entry belongs to (its plan,
    // its entry in the list, the Abitur subject a part is given for);
    // kKeineZeile for a field of its own. Where that field is named, an
    // entry the window did not change itself goes with it unnamed: "Fach SW"
    // stands for the subject with what it holds.
    static constexpr size_t kKeineZeile = size_t(-1);
    size_t Zeile = kKeineZeile;
    // The subject of the course path whose row the field's edit derives the
    // language list from (its plan, the grade of one of its courses): that
    // language alone is derived again, as the windows do after such an edit
    // of the row. Empty for an entry whose edit derives nothing there (the
    // absences and the note of a course, as the lists store them).
    QString Fach = {};
    // What else the field's edit derives in the window, done to a record the
    // field is taken into once the rows are derived: a language's classes,
    // its lower-stage grade and its level erased give the language the level
    // the languages tab derives with them. Empty where the edit derives
    // nothing beyond its row.
    std::function<void(Schueler&)> Ableiten = {};
    // Whether the record holds a value a user set by hand over what the rule
    // file would derive (a language's level chosen by hand): deriving a
    // merged record never replaces it, as neither writer's edit did. Empty
    // for a field never set by hand.
    std::function<bool(const Schueler&)> VonHand = {};
    // The part empties with a change of its Zeile field (an Abitur subject's
    // grades and choice, which go when another subject becomes it): where a
    // record changed that field and holds nothing in the part, the part's
    // change went with the move and is no edit of its own.
    bool MitZeileGeleert = false;
    // A part no one sets: what the windows derive from other fields when
    // they edit them (a language's overall first class, its end and the
    // grades it copies from the course path), stored as derived then. An
    // edit that leaves every field as it was may still derive it anew (a
    // class chosen and chosen back, a grade entered as it stood), so it is
    // decided as a field of its own, but never named: the merge takes the
    // value of the one writer that changed it, as that writer's window
    // showed it, and where both changed it, it derives it from the merged
    // record (ziel) with this step, as the edits that derived it in the two
    // records (the copy's and the stored one's) derive it. Empty for every
    // compared field.
    std::function<void(Schueler& ziel, const Schueler& kopie, const Schueler& gespeichert)> Herleiten = {};

    bool Abgeleitet() const { return bool(Herleiten); }
    QString Name() const { return Teil.isEmpty() ? Gruppe : Gruppe + QStringLiteral(": ") + Teil; }
};

// Two fields that hold only together: Passt says whether field A's value as
// record a holds it and field B's value as record b holds it fit into one
// record. It reads what the two fields' values hold and whether the records
// hold the subject or language the fields belong to; a field whose values
// are alike in both records is never moved to fit (Angleichen), so that it
// fits wherever it is taken from.
struct Schuelerabgleich::Kopplung
{
    size_t A = 0;
    size_t B = 0;
    std::function<bool(const Schueler& a, const Schueler& b)> Passt;
};

struct Schuelerabgleich::Aufstellung
{
    std::vector<Feld> Felder;
    std::vector<Kopplung> Kopplungen;
    // Puts the languages of a record the merge made (from the copy and the
    // stored record given) in the merge's order, whichever of the two it
    // started from.
    std::function<void(Schueler& ziel, const Schueler& kopie, const Schueler& gespeichert)> Sprachfolge;

    size_t Neu(Feld feld)
    {
        Felder.push_back(std::move(feld));
        return Felder.size() - 1;
    }
    void Koppeln(size_t a, size_t b, std::function<bool(const Schueler& a, const Schueler& b)> passt)
    {
        Kopplungen.push_back({a, b, std::move(passt)});
    }
};

#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class Schueler;

// Two writers of one student: a window took a copy of the stored record (the
// base) and changed it, and meanwhile another writer (a second window, an
// import) stored the student anew. Storing the copy whole would undo what the
// other writer stored, so the copy's changes are carried onto the record as
// it is stored now instead.
//
// The records are compared field by field against the base, each field as
// small as what one list column or one window field writes: the personal
// data field by field, the course path by the plan of each subject and the
// grade, absences, unexcused absences, note and additional grades of each
// course, each part of each Abitur subject, the special learning
// achievement's box and grade, the hand-kept absence totals per half-year
// and their switch, the report-card entries per kind and half-year, the
// texts module by module and the language list by what its panel edits of
// each language (the entry itself, its classes, its lower-stage grade, a
// level chosen by hand, its other qualifications) and by the order of the
// languages. A field the copy changed takes the copy's value; every other
// field keeps the stored record's value. A field both changed, each to
// another value, is a conflict; the merge gives it the copy's value or,
// where the caller chooses so, the stored one, and the caller names the
// conflicts before it stores.
//
// Some fields hold only together: a course entry needs its subject's row,
// the unexcused hours of a course stay within its hours, a switch turned off
// empties what it switches, an Abitur subject's parts belong to the subject
// they were given for, and each Abitur number sits on the one subject the
// course path marks with it. Where a merge would take two such fields from
// different records and they do not fit, both come from one record: for
// the copy's values, the stored record's field takes the copy's value and
// is a conflict where the other writer changed it; for the stored values,
// the copy's field keeps the stored value and is named too. So what the
// question names is exactly what the stored values keep, and every merge is
// a record the windows could have made.
//
// A merge is one record whichever of the two it starts from: the stored
// record taking the copy's edits (a store) or the copy taking the stored
// record's (Nachziehen). So a field taken brings what its edit brings in
// the window: what follows from it, derived as the window's edit derived
// it, and, for a language the record lacks, its place in the list, which
// the merge decides once for both ways. "Ja", "Nein" and a store after
// Nachziehen store one record, as the window shows it.
//
// What follows from other fields is no field of its own: the grades the
// language list copies from the course path, a language's end and its level
// where the rule file gives it, the Abitur subjects' averages and the
// scheduling of the oral examinations are derived again for the merged
// record, from the fields whose edits derive them in the windows and lists
// (a row's plan and grades, not its absences or note; a language's classes,
// its lower-stage grade and its level erased, which derive its level on the
// languages tab). A language's derived parts (its overall first class, its
// end with the grades it copies, the half-years its level rests on) may be
// derived by an edit that leaves every field as it was (a class chosen and
// chosen back, a grade entered as it stood, where the document held them
// never derived): they are decided part by part, never named, each the
// value of the one writer that changed it, as its window showed it, and
// derived from the merged record where both did, in the one step both ways
// of a merge derive with. A level never derived (the empty level a document may
// hold) is none the rule file gave: deriving it is an edit of the level,
// kept beside the other writer's fields. Deriving never replaces a value
// set by hand (a level chosen by hand): the merge holds the one decided for
// the field. An Abitur
// subject's part that a writer's move of the subject emptied is that
// move's, no edit of the part. The check
// results and the Abitur verdict are not compared either: they belong to the
// record they were found for. The merge keeps them where it equals one of
// the two records and clears them otherwise.
class Schuelerabgleich
{
public:
    Schuelerabgleich(const Schueler& basis, const Schueler& kopie, const Schueler& gespeichert);
    ~Schuelerabgleich();
    Schuelerabgleich(const Schuelerabgleich&) = delete;
    Schuelerabgleich& operator=(const Schuelerabgleich&) = delete;

    // What the merge gives a field both changed: the copy's value, or the
    // value the other writer stored.
    enum class Konfliktwahl { Ueberschreiben, Behalten };

    // The stored record changed no field since the base.
    bool GespeichertUnveraendert() const { return !zGespeichertGeaendert; }
    // The merge equals the copy in every field: the copy can be stored as it is.
    bool KopieGenuegt(Konfliktwahl wahl = Konfliktwahl::Ueberschreiben) const;
    // The fields whose value the two choices give differently, by the names
    // the student window gives them ("Fach D (Q1.1): Note"), in the window's
    // order: the merge overwrites the stored values of exactly these, or
    // keeps the stored values of exactly these (Behalten) and takes every
    // other change of the copy.
    const QStringList& Konflikte() const { return zKonflikte; }
    // The merged record: a new record with the identifiers of the stored one,
    // its change flags clear.
    std::shared_ptr<Schueler> Ergebnis(Konfliktwahl wahl = Konfliktwahl::Ueberschreiben) const;

    // The sentence a save question adds when another writer stored the
    // student meanwhile: what stays, and which fields "Ja" overwrites, the
    // parts of one course or subject after its name ("Fach D (Q1.1): Note,
    // Hinweise; Ort"). The empty text while the stored record is unchanged.
    QString Hinweis() const;

    // What Nachziehen took into the copy.
    struct Nachgezogen
    {
        // Some value the stored record holds and the copy did not.
        bool Etwas = false;
        // Some value of the course path, the Abitur data, the languages or
        // the regulation version.
        bool Laufbahn = false;
    };
    // Another writer stored the student while a window holds its copy: the
    // copy takes every stored value of a field it left as the base has it,
    // and the base follows the stored record wherever copy and stored record
    // now agree. A field the copy changed keeps its value in the copy and in
    // the base, so that a later save carries it over and names it where the
    // stored record changed it too; so does a field that holds only together
    // with such a field and would not fit it. Afterwards every field the
    // copy changed still holds the copy's value, as in a merge a store
    // makes, and the copy's languages stand in the order that merge gives
    // them. The copy and the base take the stored record's identifiers. The
    // change flags of the copy may be set by the work; the caller decides
    // what counts as changed.
    static Nachgezogen Nachziehen(Schueler& basis, Schueler& kopie, const Schueler& gespeichert);

    // The compared fields of the records given (the subjects, languages,
    // texts and additional grades any of them holds), each by its name in
    // the student window, whether it is part of the course path, and its
    // value in each record in the records' order. Two records hold the same
    // in a field exactly where the values are equal; a record without the
    // subject or language holds what an empty entry holds. For checks of a
    // merge from outside (the tests' sweeps over generated edits).
    struct Feldwerte
    {
        QString Name;
        // The name of the subject or language field an entry goes with
        // where that is named; empty for a field of its own.
        QString Zeile;
        bool Laufbahn = false;
        std::vector<QByteArray> Werte;
        // Per record: the field holds nothing but what another field gives
        // it, so that two such values are no conflict.
        std::vector<bool> Leer;
        // The part empties with a change of its Zeile field (an Abitur
        // subject's parts when another subject becomes it): a record that
        // changed that field and holds nothing here did not edit the part.
        bool MitZeileGeleert = false;
    };
    static std::vector<Feldwerte> Vergleichswerte(const std::vector<const Schueler*>& schueler);

    struct Feld;
    struct Kopplung;
    struct Aufstellung;

private:
    // Every compared field of the records, in the order of the window's
    // tabs, and the pairs that hold only together.
    static Aufstellung Felder(const std::vector<const Schueler*>& schueler);
    // The decision of each field: from the copy (the merge takes its
    // value) or from the stored record, under the choice.
    bool VonKopie(size_t i, Konfliktwahl wahl) const;
    // The merge under the choice as the decisions give it, and what
    // follows from it derived again.
    std::shared_ptr<Schueler> Zusammenfuehren(Konfliktwahl wahl) const;
    // Makes every field of a merge hold the value of the record it was
    // decided from: a field a merged record cannot hold so is named.
    void Pruefen(const std::vector<QByteArray>& kopie, const std::vector<QByteArray>& gespeichert,
                 const std::vector<QByteArray>& basis);

    const Schueler& zKopie;
    const Schueler& zGespeichert;
    std::vector<Feld> zFelder;
    // Puts a merge's languages in the merge's order.
    std::function<void(Schueler& ziel, const Schueler& kopie, const Schueler& gespeichert)> zSprachfolge;
    // Per field: the merge takes the copy's value, where the stored record
    // holds another.
    std::vector<bool> zVonKopie;
    // Per field: a conflict, whose stored value Behalten keeps.
    std::vector<bool> zKonflikt;
    // Per derived part: both writers changed it, so the merge derives it.
    std::vector<bool> zHerleiten;
    // Per field: a conflict the question names; an entry that goes with its
    // named subject or language unchanged by the copy is not named apart.
    std::vector<bool> zGenannt;
    QStringList zKonflikte;
    bool zGespeichertGeaendert = false;
    // Some field keeps a stored value the copy does not hold.
    bool zGespeichertBleibt = false;
};

#pragma once

#include "student/FachDaten.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

class APOGost;
class Datenstrom;
class Kursgruppe;
class Menge;

// A student's course path: the subjects of the upper stage, numbered from 0.
// Subjects added with FachdatenEinfuegen take their place by the loaded rule
// file's subject order; the list is never re-sorted otherwise.
class LaufbahnDaten
{
public:
    LaufbahnDaten() = default;
    // Reads the stored form: an Int16 last index, then the subject rows.
    LaufbahnDaten(Datenstrom& strom, qint64 version);

    void Speichern(Datenstrom& strom) const;
    // A deep copy that shares no subject, course or set with this one.
    std::shared_ptr<LaufbahnDaten> Clone() const;

    void FachdatenEinfuegen(const FachDatenPtr& fach);
    void FachdatenAnfuegen(const FachDatenPtr& fach);
    void FachdatenErsetzen(const FachDatenPtr& fach, qint64 index);
    void FachdatenLoeschen(qint64 index);
    // The subject itself, or nullptr outside 0 to FachdatenMax.
    FachDatenPtr FachdatenZeigen(qint64 index) const;
    // The last index; -1 when empty.
    qint64 FachdatenMax() const { return zFachdaten.size() - 1; }

    // The first subject with the abbreviation (letter case ignored).
    FachDatenPtr FindeFachdaten(const QString& kuerzel) const;
    bool FachSchonGewaehlt(const QString& kuerzel) const;
    // The first subject whose subject markings hold the number.
    FachDatenPtr FindeMarkiertesFach(qint64 markierung) const;
    // The Abitur subjects 1 to 4 are one subject each: when the subject
    // carries the subject marking of such a number, every other subject of
    // the course path gives it up (the subject marking and its courses'
    // markings). The subjects that gave it up, each with a copy from before.
    QList<std::pair<FachDatenPtr, FachDatenPtr>> AbiturfachAllein(const FachDaten& traeger, qint64 markierung,
                                                                  const APOGost& apo);
    // How many subjects have an abbreviation of the set.
    qint64 FachAnzahl(const Menge& kuerzel) const;
    // Writes the grade into the taken course of the first subject with the
    // abbreviation that has a course in half-year h; its index, or -1.
    qint64 NoteAendern(const QString& kuerzel, qint64 h, const QString& note);
    // Hours of absence of half-year h over the taken courses.
    qint64 Fehlstunden(qint64 h) const;
    qint64 FehlstundenUnent(qint64 h) const;
    // The student's taken course in h of the group's subject fits the group's
    // marking filter.
    bool InFachKursenEnthalten(const Kursgruppe& gruppe, qint64 h) const;
    void MBasisZusatzdatenGeaendert();
    // Removes every subject that the regulation version, within the
    // document's subject offer, permits in no half-year, and switches off the
    // taken courses of half-years in which the offer no longer permits their
    // subject. The result holds each affected abbreviation once, in the order
    // first met. Switched-off courses keep their grades, markings and absences.
    MengePtr ErlaubteFaecherGeaendert(const APOGost& apo);

    // A new course path (a choice read from outside) replacing the path alt:
    // every graded course of alt whose subject and half-year this path takes
    // too comes over whole (grade, markings with the written flag, absences,
    // additional grades), so a choice never wipes grades it keeps.
    void BenoteteKurseUebernehmen(const LaufbahnDaten& alt);
    // The graded courses of this path that the path neu does not take, per
    // subject in this path's order: "D (EF.1, EF.2)", with the half-years'
    // abbreviations of the loaded rule file.
    QStringList BenoteteKurseOhne(const LaufbahnDaten& neu) const;

private:
    QList<FachDatenPtr> zFachdaten;
};

using LaufbahnDatenPtr = std::shared_ptr<LaufbahnDaten>;

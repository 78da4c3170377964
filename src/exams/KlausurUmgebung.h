#pragma once

#include "core/Menge.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

class Blockung;
class Blockungen;
class Schueler;

// The course of a blocking that an exam course stands for, as the exam plans
// need it: its group's subject, course kind and marking filter, its
// identifier, its teacher's name and its students.
struct KlausurKursQuelle
{
    QString Fach;
    QString KursArt;
    QString MarkAuswahl;
    QString ID;
    QString Lehrer;
    Menge Schueler;
};

// One timetable entry of a blocking course in a lesson: the course's
// identifier and its students.
struct KlausurStundenKurs
{
    QString ID;
    Menge Schueler;
};

// What the exam plans need of the open document: the blockings, the students'
// written courses, the lesson times, the rule file's half-years and the
// weekly exam limit. The exam records sit beside the blocking records, below
// the document; the data module installs the implementation when it
// recreates the document (KUVRADaten::Init), tests install a small fake.
class KlausurUmgebung
{
public:
    virtual ~KlausurUmgebung() = default;

    // The active blocking of the half-year in the given blockings (the
    // document's when none are given); nullptr when there is none.
    virtual std::shared_ptr<Blockung> AktuelleBlockung(const std::shared_ptr<Blockungen>& blockungen,
                                                       qint64 halbjahr) const;
    // Looks up course k (from 1) of course group g of part-blocking t (both
    // from 0) of the blocking; false when the numbers name no course.
    virtual bool Kurs(const Blockung& blockung, qint64 t, qint64 g, qint64 k, KlausurKursQuelle& quelle) const;
    // True when the document's student with the internal number takes the
    // subject in the half-year with a written course (marking 5).
    virtual bool SchreibtKlausur(qint64 id, const QString& fach, qint64 halbjahr) const;
    // True when the student's course of the subject in the half-year exists,
    // fits the marking filter and carries marking 5.
    virtual bool SchreibtKlausur(const Schueler& schueler, const QString& fach, const QString& markAuswahl,
                                 qint64 halbjahr) const;
    // The internal number of a student record.
    virtual qint64 SchuelerID(const Schueler& schueler) const;

    // Start and end time ("hh:mm" or empty) of a lesson 0 to 12.
    virtual QString PlanVon(qint64 stunde) const;
    virtual QString PlanBis(qint64 stunde) const;
    virtual qint64 AktuellesHalbjahr() const;
    // The rule file's short name of the half-year; empty beyond its list.
    virtual QString HalbjahrKuerzel(qint64 halbjahr) const;
    // The class label of the half-year's year ("EF", "Q1", "Q2" or empty).
    virtual QString KlasseStandard(qint64 halbjahr) const;
    // The most exams a student may write in one week.
    virtual qint64 MaxKlausurenProWoche() const;

    // The half-year of a blocking.
    virtual qint64 BlockungsHalbjahr(const Blockung& blockung) const;
    // The timetable version of the blocking in a calendar week.
    virtual qint64 PlanVersion(const Blockung& blockung, qint64 kalenderwoche) const;
    // Every timetable entry of the version on the weekday (Monday = 1) in the
    // lesson, over the part-blockings, course groups, courses and entries in
    // order, with its course.
    virtual std::vector<KlausurStundenKurs> KurseInStunde(const Blockung& blockung, qint64 version, qint64 tag,
                                                          qint64 stunde) const;

    // The installed environment; an empty one (no blockings, no students) until
    // one is installed.
    static const KlausurUmgebung& Aktuell();
    // Installs the environment; nullptr goes back to the empty one.
    static void Setzen(std::shared_ptr<KlausurUmgebung> umgebung);
};

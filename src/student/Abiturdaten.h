#pragma once

#include "core/Menge.h"
#include "student/AbiturFach.h"

#include <QString>

#include <array>
#include <memory>

class AbiturStatistikDaten;
class AbiturprognoseDaten;
class Datenstrom;
class FachDaten;

// A student's Abitur record: the four examination subjects, the special
// learning achievement and the verdict of the last examination analysis. It
// is the one place that holds the student's Abitur examination results.
//
// The subjects are numbered 1 to 4; a number outside them throws
// std::out_of_range. The subjects handed out are the record's own, so callers
// change grades and flags through them.
class Abiturdaten
{
public:
    static constexpr qint64 Faecher = 4;

    // Four fresh subjects numbered 1 to 4, no special learning achievement.
    Abiturdaten();
    // Reads the stored form, which is the same in every document format
    // version. A damaged record fails the stream; the subjects whose entries
    // were not read completely keep their fresh state.
    explicit Abiturdaten(Datenstrom& strom);
    virtual ~Abiturdaten() = default;
    Abiturdaten(const Abiturdaten&) = delete;
    Abiturdaten& operator=(const Abiturdaten&) = delete;

    virtual AbiturFachPtr LiefereAbiturfach(qint64 k) const;
    // Assigns the course path's subject to Abitur subject k: another subject
    // than before discards the position's grades and flags, the same one keeps
    // them; the course average and the points of half-year 6 are taken anew.
    // Without a subject the position is cleared.
    virtual void FachEintragen(qint64 k, const std::shared_ptr<FachDaten>& fach);
    virtual void LoescheAbiturfach(qint64 k);
    // Announces or withdraws the special learning achievement; withdrawing
    // also discards its grade.
    virtual void LernleistungAnmelden(bool flag);
    // All examinations are complete, the announced learning achievement graded.
    virtual bool Abgeschlossen() const;
    // The judgement of the examination from the totals and the forecast, both
    // computed for this student before: passed, failed (with the rule that
    // failed) or not complete (what is missing, the deviation examinations
    // needed, whether the minimum and the deficit rule can still be met). Sets
    // Status where the outcome is certain, and changes nothing else.
    virtual QString PruefAnalyse(const AbiturStatistikDaten& statistik, const AbiturprognoseDaten& prognose);

    // --- The rules that schedule oral examinations in subjects 1 to 3 ---
    // Deviation rule: an oral examination where the written result lies at
    // least the limit away from the course average; below it a schedule
    // without oral grade is withdrawn.
    virtual void SetzePruefungWegenAbweichung(qint64 grenze);
    // Both advanced courses below the deficit limit: each that can still reach
    // it is scheduled; the result holds those subjects.
    virtual MengePtr SetzePruefungWegenLKRegel(qint64 grenze, const AbiturprognoseDaten& prognose);
    // Points rule: of the weak subjects, those 1 to 3 that can still reach the
    // limit are scheduled, but only when at most two subjects then stay below
    // it; the result holds the subjects scheduled.
    virtual MengePtr SetzePruefungWegenPunkteRegel(const Menge& defizite, qint64 grenze,
                                                   const AbiturprognoseDaten& prognose);
    // Abitur rule: an expected block total below the minimum that further
    // examinations can still lift schedules subjects 1 to 3.
    virtual void SetzePruefungWegenAbiturRegel(qint64 summe, qint64 minimum, const AbiturprognoseDaten& prognose);

    // The learning achievement's grade value, never below 0.
    virtual qint64 WertLernleistung() const;
    // Writes the stored form: always four subject entries.
    virtual void Speichern(Datenstrom& strom) const;
    // A deep copy; an oral grade held without oral examination is not copied.
    virtual std::shared_ptr<Abiturdaten> Clone() const;
    // The record has nothing to forecast.
    virtual void Prognose();
    // The first subject, 1 to 4, with that abbreviation (letter case ignored);
    // nullptr when none has it.
    virtual AbiturFachPtr FindeAbiturfach(const QString& kuerzel) const;
    // Withdraws the scheduled oral examinations of subjects 1 to 3 that have
    // no oral grade shown, before they are determined anew.
    virtual void LoescheMuendlichAngesetzt();

    // Fields, in declaration order.
    bool mitLernleistung = false;
    QString NoteLernleistung;
    std::array<AbiturFachPtr, Faecher> zAbiturFaecher;
    // The verdict of the last examination analysis: empty, "bestanden" or
    // "nicht bestanden". It is not stored, so it is empty after reading.
    QString Status;

    // Fewest bytes of a stored subject entry: four empty texts and two flags.
    static constexpr qint64 MindestBytesFach = 5;
};

using AbiturdatenPtr = std::shared_ptr<Abiturdaten>;

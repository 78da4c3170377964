#pragma once

#include <QString>

#include <memory>

class Notensystem;

// One of a student's four Abitur examination subjects: the subject examined,
// its written and oral grades (abbreviations of the Abitur grade system), the
// two flags that say whether an oral examination takes place, and two values
// copied from the course path. Subjects 1 to 3 are examined in writing (1 and
// 2 are the advanced courses); subject 4 is the oral examination subject, its
// oral examination always takes place and its oral grade alone counts as its
// entered grade. The record validates no grade.
//
// The grade texts and values are those of the Abitur grade system: the grade
// system that the loaded rule file gives the position after its last course
// half-year, looked up anew on every request. Without such a grade system the
// grade operations throw APOFehler.
class AbiturFach
{
public:
    // Subject number 1 to 4; only subject 4 has its oral examination set.
    explicit AbiturFach(qint64 nummer);
    virtual ~AbiturFach() = default;
    AbiturFach(const AbiturFach&) = delete;
    AbiturFach& operator=(const AbiturFach&) = delete;

    // Points text of the written grade ("--" while none is entered, the empty
    // text for an abbreviation the grade system does not know).
    virtual QString PunkteSchriftlich() const;
    // The empty text unless the subject is examined orally; then the points
    // text of the oral grade ("--" while it is missing).
    virtual QString PunkteMuendlich() const;
    // Empties subject, grades and copied values; the oral examination flags go
    // back to their fresh state. The number stays.
    virtual void Loeschen();
    // An oral examination takes place: scheduled or volunteered.
    virtual bool WirdGeprueft() const;
    // The student's own choice of an oral examination; once an oral grade is
    // entered it can no longer be changed.
    virtual void SetzeFreiwilligePruefung(bool flag);
    // A subject is assigned.
    virtual bool Vorhanden() const;
    // The subject's examinations are complete.
    virtual bool Abgeschlossen() const;
    // The subject's examination grade is entered: the written one, or for
    // subject 4 the oral one.
    virtual bool NoteEingetragen() const;
    // Schedules (only where a written grade is entered) or withdraws the oral
    // examination; a withdrawal keeps a scheduled examination whose oral grade
    // is entered. Subject 4 is never changed.
    virtual void SetzeMuendlichePruefung(bool flag);
    // The distance between the written grade's value and the course average,
    // truncated toward zero.
    virtual qint64 Abweichung() const;
    // The oral grade while an oral examination takes place, else the empty text.
    virtual QString NoteMuendlich() const;
    virtual void SetzeMuendlicheNote(const QString& note);
    // The oral grade's value, never below 0; 0 without oral examination.
    virtual qint64 WertMuendlich() const;
    // The written grade's value, never below 0.
    virtual qint64 WertSchriftlich() const;

    // The Abitur grade system of the loaded rule file; throws APOFehler when
    // no rule file is loaded or it has no grade system for the Abitur.
    static std::shared_ptr<Notensystem> AbiturNotensystem();

    // Fields, in declaration order.
    QString Kuerzel;          // subject abbreviation; empty: no subject assigned
    QString NoteDurchschnitt; // the subject's course average as text; not stored
    bool angesetzt = false;   // an oral examination is scheduled
    bool freiwillig = false;  // the student volunteered for an oral examination
    QString NoteSchriftlich;  // written grade abbreviation
    qint64 Nummer = 0;        // 1 to 4, the position; not stored
    QString Note132;          // points text of the course of half-year 6; not stored

private:
    QString zNoteMuendlich;
};

using AbiturFachPtr = std::shared_ptr<AbiturFach>;

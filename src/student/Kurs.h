#pragma once

#include "core/Feldgrenzen.h"
#include "core/Menge.h"
#include "student/KursZusatzNoten.h"

#include <QString>

#include <memory>

class Datenstrom;

// One course of one subject of a student in one half-year. A course knows
// neither its subject nor its half-year; queries that need the half-year's
// grade system take the half-year as an argument.
class Kurs
{
public:
    // A course that the student takes, without grade, carrying marking 0, with
    // one empty additional grade per kind of the document.
    Kurs();
    // Reads a course stored in the document format version.
    Kurs(Datenstrom& strom, qint64 version);

    // Writes the current form (document format version 31).
    void Speichern(Datenstrom& strom) const;
    // A deep copy; its additional grades follow the document's current kinds.
    std::shared_ptr<Kurs> Clone() const;

    bool IstMarkiert(qint64 markierung) const;
    // Advanced course: marking 1 or 2.
    bool IstLK() const;
    // The first of the Abitur markings 1 to 4 the course carries; 0 for none.
    qint64 Abiturfach() const;
    // The course's markings fulfil the condition, for example [1,2][3].
    bool ErfuelltMarkierung(const QString& bedingung) const;
    // The value of the course's grade in the grade system that the loaded
    // rule file gives half-year h. Throws APOFehler without a loaded rule file
    // or when the half-year has no grade system.
    qint64 Notenwert(qint64 h) const;
    // Notenwert raised to 0: a course without a valid grade adds nothing to
    // sums and averages.
    qint64 Wert(qint64 h) const;
    // The points text of the grade in half-year h's grade system: "--" without
    // grade, the empty text for a grade the system does not know.
    QString Punkte(qint64 h) const;
    // The grade as the course-path views show it: the points text where the
    // program settings ask for points (half-years 1 and 2, and from 3 on),
    // else the grade itself.
    QString Leistung(qint64 h) const;
    // Whether the program settings show the grades of half-year h as points
    // (those of the introductory phase, half-years 1 and 2, and those of the
    // qualification phase from 3 on).
    static bool PunkteAngezeigt(qint64 h);
    // Re-aligns the additional grades to the document's kinds, carrying every
    // grade over by its kind's identifier.
    void MBasisZusatzdatenGeaendert();

    QString Note;          // grade abbreviation in the half-year's grade system
    MengePtr Markierung;   // marking numbers; a new course carries "0"
    qint64 Fehl = 0;       // hours of absence
    qint64 UnentFehl = 0;  // unexcused hours of absence
    bool vorhanden = true; // the student takes the course in this half-year
    KursZusatzNotenPtr ZusatzNoten;
    QString ZusatzInfo;

    // The most UTF-8 bytes the document file keeps of the course note
    // (ZusatzInfo); the writer cuts whatever is longer.
    static constexpr qint64 kZusatzInfoBytes = Feldgrenzen::KurzerText;
};

using KursPtr = std::shared_ptr<Kurs>;

#pragma once

#include <QMap>
#include <QString>
#include <QtGlobal>

#include <memory>

class APOGost;
class FachDaten;
class Kurs;
class Kursraster;
class SprachKurs;

// The questions of the rules that take a student's records: whether a course
// filter admits a course, a subject or a lower-secondary language course, the
// adaptation of a subject's markings to a regulation version, and the
// language level a language course has reached. They live at the layer of
// the student record, so that the rules know nothing of the records.
namespace Regelanwendung
{
// --- Course filters ---
// The course is taken, its subject admitted, its markings fit and its grade
// value for half-year h lies in the range. The half-year itself is the
// caller's choice and not tested against the filter's half-years.
bool KursMoeglich(const Kursraster& raster, const QString& kuerzel, const std::shared_ptr<Kurs>& kurs, qint64 h);
// A lower-secondary language course: its subject is admitted and, when the
// first marking group holds two classes a and b, it was begun no later than
// class a and taken at least up to class b.
bool SekIKursMoeglich(const Kursraster& raster, const SprachKurs& kurs);
// The subject is admitted and its subject markings fit.
bool FachMoeglich(const Kursraster& raster, const FachDaten& fach);

// --- Adaptation to the version ---
// Drops the subject markings, and the markings of the course of half-year h,
// that the version does not allow for the subject.
void FachMarkierungAnpassen(const APOGost& apo, FachDaten& fach);
void KursMarkierungAnpassen(const APOGost& apo, FachDaten& fach, qint64 h);

// --- Language levels ---
// The level for the language course ("GER", default "--") and the stage
// codes of the deciding range as a set text ("Halbjahre", default ",").
// Without a course, the level of the version's range at position 0. Grades
// are valued in the loaded rule file's grade systems; a range that asks for
// grades while no rule file is loaded throws APOFehler.
QMap<QString, QString> GeRSuchen(const APOGost& apo, const SprachKurs* kurs);
// Writes the level found by GeRSuchen into the course: GeR, manuell and
// GERHalbjahre. A level chosen by hand among the offered alternatives stays.
void GeREintragen(const APOGost& apo, SprachKurs& kurs);
} // namespace Regelanwendung

#pragma once

#include <QString>
#include <QStringList>

// The sample school for a first look at the program: two year groups, each a
// document of its own, built by the program's own model code.
//
// "Beispielschule-Q1.kvd": 32 students of the Abitur year group 2028 in Q1.1
// with grades from EF.1 to Q1.1, their Abitur subjects and course paths
// through Q2.2; three of them with typical deficits of the course path
// (Defizitschueler). "Beispielschule-EF.kvd": 28 students of the Abitur year
// group 2029 in EF.1 with grades of EF.1 and the planned course paths. Both
// with lesson times, learning periods, a blocking of the current half-year
// whose courses hold the students who chose them, a timetable without clashes
// and an exam plan.
namespace Beispielschule
{
inline const QString DateiQ1 = QStringLiteral("Beispielschule-Q1.kvd");
inline const QString DateiEF = QStringLiteral("Beispielschule-EF.kvd");

// The students of the Q1 with a deficit of the course path, as "Name,
// Vorname", and the check that fails for each (in the same order).
QStringList Defizitschueler();
QStringList DefizitPruefungen();

// Builds one year group in the program's document data (whatever was open
// there goes) and writes it to the file; the rule file is read from the
// folder of rule files. With a folder for the templates, the form, list
// templates and export schema go below it too (Beispielvorlagen). Empty on
// success, else what went wrong. The dialogs installed before stay so.
QString Schreiben(const QString& pfad, const QString& apoOrdner, bool q1, const QString& vorlagenOrdner = {});
} // namespace Beispielschule

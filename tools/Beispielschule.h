#pragma once

#include <QString>

// The sample school for a first look at the program: 25 students of the
// Abitur year group 2029 with grades in the first three half-years, a current
// blocking of EF.1 with its timetable and an exam plan of the current week.
namespace Beispielschule
{
// Builds the sample in the program's document data (whatever was open there
// goes) and writes it to the file; the rule file is read from the folder of
// rule files. With nachBloecken the overall list opens in the block view.
// Empty on success, else what went wrong.
QString Schreiben(const QString& pfad, const QString& apoOrdner, bool nachBloecken);
} // namespace Beispielschule

#pragma once

#include <QString>

// The sex of a student and its texts, letters and codes.
namespace Geschlechter
{
enum Geschlechtstyp : qint64 {
    maennlich = 0,
    weiblich = 1,
    divers = 2,
    ohneAngabe = 3,
};

// "männlich", "weiblich", "divers", "ohne Angabe"; the empty text otherwise.
QString ToString(qint64 wert);
// The digit code of the statistics files: 3 to 6; 0 otherwise.
qint64 ToZiffer(qint64 wert);
// The number of variants offered by the choosers.
qint64 Anzahl();
// The text of variant n (1 to Anzahl); the empty text otherwise.
QString Variante(qint64 n);
// The stored letter: the first character of the text; empty otherwise.
QString Buchstabe(qint64 wert);
// The letter rule: only the first character counts, m, w, d or o in either
// case. False, and wert unchanged, for any other text.
bool AusText(const QString& text, qint64& wert);
} // namespace Geschlechter

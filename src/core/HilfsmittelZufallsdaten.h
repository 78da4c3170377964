#pragma once

#include <QString>

// Random sample values that stand in for a student's personal data: when a
// document is saved anonymised and when a form is previewed. The values are
// invented, drawn on every call from short built-in lists, and need not be
// unique. Every draw comes from the program's shared generator MyRandom(), so
// a test that seeds it gets the same values again.
namespace Hilfsmittel
{
// A whole number from a to b, both included, every one equally likely (a <= b).
qint64 RandInt(qint64 a, qint64 b);

// A first name of the built-in list of 21.
QString RandVorname();
// A surname: one of 20 stems followed directly by one of 20 endings ("Meiermann").
QString RandNachname();
// A town of the built-in list of six.
QString RandOrt();
// The postcode of a town of the postcode list, or "" for any other text.
QString RandPLZ(const QString& ort);
// A birth date as stored date text "dd.mm.yyyy": day 1 to 28 (so every date
// exists) and month 1 to 12, drawn in this order; the year makes the student 16
// to 19 years old this year, older in later half-years of the upper stage.
// aktuellesHalbjahr is the number of the open document's current half-year.
QString RandDatum(int aktuellesHalbjahr);
// "m" when the first name is one of the male names of the list, else "w".
QString RandGeschlecht(const QString& vorname);
}

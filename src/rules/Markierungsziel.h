#pragma once

#include <QString>

// What the marking search of a marking list maximises, read from the list's
// text Ziel.
//
// An empty text: the point sum of the chosen courses (each course's value).
// "schnitt(F;Z;{...};{...})": the score round(F · P / (K + Z)), rounded half
// up, where K is the number of chosen courses and P the sum of their values,
// those that the first course filter admits counted twice. Among choices of
// equal score the search prefers fewer chosen courses that the second filter
// admits (the deficits), then fewer chosen courses. F is 1 to 1000, Z 0 to
// 1000; each filter is one bracketed course filter of the check language.
struct Markierungsziel
{
    bool Schnitt = false;
    qint64 Faktor = 1;
    qint64 Zuschlag = 0;
    QString Doppelt;
    QString Defizit;

    // Reads the text; false, with the reason in German, for a text that is
    // neither empty nor such a goal. The filters are checked for their
    // brackets only: the search decodes them for the regulation version.
    static bool Lesen(const QString& text, Markierungsziel& ziel, QString& fehler);
};

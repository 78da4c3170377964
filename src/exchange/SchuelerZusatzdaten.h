#pragma once

#include "exchange/SchildText.h"

#include <QByteArray>

// One line of "SchuelerZusatzdaten.dat": a student's additional data as SchILD
// exported them. Surname, call name and birth date only find the record.
class SchuelerZusatzdaten
{
public:
    // Fills every field from its column of the line (breite as for
    // SchuelerBasisdaten).
    explicit SchuelerZusatzdaten(const QByteArray& zeile, int breite = 0);

    SchildText Nachname;      // column 1
    SchildText Geburtsdatum;  // column 3
    SchildText Geburtsort;    // column 6
    SchildText EMail;         // column 9
    SchildText Telefonnummer; // column 8
    SchildText Rufname;       // column 2
    SchildText Vornamen;      // column 4
};

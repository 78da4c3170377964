#pragma once

#include "exchange/SchildText.h"

#include <QByteArray>
#include <QtGlobal>

// One line of "SchuelerBasisdaten.dat": a student's basic data as SchILD
// exported them. Only the columns below are read; the texts stay as read.
class SchuelerBasisdaten
{
public:
    // Fills every field from its column of the line (breite: the byte order
    // of the file's 16-bit text, 0 for 8-bit text).
    explicit SchuelerBasisdaten(const QByteArray& zeile, int breite = 0);

    SchildText Name;         // column 1
    SchildText Rufname;      // column 2
    SchildText Geburtsdatum; // column 3
    SchildText Geschlecht;   // column 4
    qint64 Status = 0;       // column 5, its number cut toward zero; 0 without one
    SchildText PLZ;          // column 6
    SchildText Ort;          // column 7
    SchildText Strasse;      // column 8
    SchildText Aussiedler;   // column 9
    SchildText Konfession;   // column 11
    SchildText Staatsang;    // column 10
    SchildText Jahrgang;     // column 21
    // The line of the file the record stands in (from 1; 0 for a record not
    // read from a file).
    qint64 Zeile = 0;

    // The number a text begins with (blanks before it skipped, a sign and a
    // decimal point allowed), cut toward zero and held within 64 bits; 0 when
    // the text does not begin with a number.
    static qint64 Zahl(const QString& text);
};

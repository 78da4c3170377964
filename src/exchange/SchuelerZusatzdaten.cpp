/*
 * Splits one exported line into columns and fills seven fields by column number; columns 5 and 7
 * are passed over.
 */
#include "exchange/SchuelerZusatzdaten.h"

SchuelerZusatzdaten::SchuelerZusatzdaten(const QByteArray& zeile, int breite)
{
    const QList<SchildText> felder = SchildText::Felder(zeile, breite);
    Nachname = SchildText::Feld(felder, 1);
    Rufname = SchildText::Feld(felder, 2);
    Geburtsdatum = SchildText::Feld(felder, 3);
    Vornamen = SchildText::Feld(felder, 4);
    Geburtsort = SchildText::Feld(felder, 6);
    Telefonnummer = SchildText::Feld(felder, 8);
    EMail = SchildText::Feld(felder, 9);
}

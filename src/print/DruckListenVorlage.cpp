/*
 * Adds up and joins the column widths of a list template; without columns the sum is 0 and the
 * string empty.
 */
#include "print/DruckListenVorlage.h"

#include <QStringList>

qint64 DruckListenVorlage::Gesamtbreite() const
{
    qint64 summe = 0;
    for (const Spalte& spalte : Spalten)
        summe += spalte.Breite;
    return summe;
}

QString DruckListenVorlage::BreitenString() const
{
    QStringList breiten;
    for (const Spalte& spalte : Spalten)
        breiten.append(QString::number(spalte.Breite));
    return breiten.join(u',');
}

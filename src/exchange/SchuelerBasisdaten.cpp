#include "exchange/SchuelerBasisdaten.h"

#include <cmath>
#include <limits>

SchuelerBasisdaten::SchuelerBasisdaten(const QByteArray& zeile, int breite)
{
    const QList<SchildText> felder = SchildText::Felder(zeile, breite);
    Name = SchildText::Feld(felder, 1);
    Rufname = SchildText::Feld(felder, 2);
    Geburtsdatum = SchildText::Feld(felder, 3);
    Geschlecht = SchildText::Feld(felder, 4);
    Status = Zahl(SchildText::Feld(felder, 5).Roh());
    PLZ = SchildText::Feld(felder, 6);
    Ort = SchildText::Feld(felder, 7);
    Strasse = SchildText::Feld(felder, 8);
    Aussiedler = SchildText::Feld(felder, 9);
    Staatsang = SchildText::Feld(felder, 10);
    Konfession = SchildText::Feld(felder, 11);
    Jahrgang = SchildText::Feld(felder, 21);
}

qint64 SchuelerBasisdaten::Zahl(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t')))
        ++i;
    const qsizetype anfang = i;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        ++i;
    bool ziffern = false;
    while (i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9')) {
        ++i;
        ziffern = true;
    }
    if (i < text.size() && text.at(i) == QLatin1Char('.')) {
        ++i;
        while (i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9')) {
            ++i;
            ziffern = true;
        }
    }
    if (!ziffern)
        return 0;
    bool ok = false;
    const double wert = text.mid(anfang, i - anfang).toDouble(&ok);
    if (!ok || std::isnan(wert))
        return 0;
    constexpr double grenze = 9.2e18;
    if (wert >= grenze)
        return std::numeric_limits<qint64>::max();
    if (wert <= -grenze)
        return std::numeric_limits<qint64>::min();
    return qint64(std::trunc(wert));
}

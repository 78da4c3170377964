/*
 * Splits the text form of number sets into elements, reads these as numbers and holds block sets
 * to the existing blocks, with Blocknummern and AufBloeckeBegrenzen sharing Elemente, Zahl and the
 * same range test.
 */
#include "blocking/Blockmengen.h"

namespace Blockmengen
{
QStringList Elemente(const Menge& menge)
{
    const QString text = menge.Ausgeben();
    // The outer two characters are delimiters: ",3,5," gives "3" and "5", two delimiters alone
    // give one empty element, and shorter text gives none.
    if (text.size() <= 2)
        return text.size() == 2 ? QStringList {QString()} : QStringList {};
    return text.mid(1, text.size() - 2).split(QLatin1Char(','));
}

qint64 Zahl(QStringView text)
{
    qsizetype p = 0;
    while (p < text.size() && text[p].isSpace())
        ++p;
    bool negativ = false;
    if (p < text.size() && (text[p] == u'-' || text[p] == u'+')) {
        negativ = text[p] == u'-';
        ++p;
    }
    qint64 wert = 0;
    bool ziffern = false;
    while (p < text.size() && text[p] >= u'0' && text[p] <= u'9') {
        ziffern = true;
        // Below 2^59 another digit still fits into 64 bits; from there on digits are skipped, so
        // an overlong number stays huge instead of wrapping round.
        if (wert < (Q_INT64_C(1) << 59))
            wert = wert * 10 + (text[p].unicode() - u'0');
        ++p;
    }
    if (!ziffern)
        return 0;
    return negativ ? -wert : wert;
}

std::vector<qint64> Blocknummern(const Menge& bloecke, qint64 blockzahl)
{
    std::vector<qint64> nummern;
    for (const QString& e : Elemente(bloecke)) {
        const qint64 b = Zahl(e);
        if (b >= 1 && b <= blockzahl)
            nummern.push_back(b);
    }
    return nummern;
}

bool AufBloeckeBegrenzen(Menge& bloecke, qint64 blockzahl)
{
    const QStringList elemente = Elemente(bloecke);
    QString behalten;
    bool verworfen = false;
    for (const QString& e : elemente) {
        const qint64 b = Zahl(e);
        if (b >= 1 && b <= blockzahl) {
            behalten += e + QLatin1Char(',');
        } else {
            verworfen = true;
        }
    }
    // With 4 blocks ",1,7,3," becomes ",1,3,"; the set is not touched when nothing was dropped.
    if (verworfen)
        bloecke.Setzen(QLatin1Char(',') + behalten);
    return verworfen;
}
} // namespace Blockmengen

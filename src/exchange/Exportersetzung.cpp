/*
 * Replaces placeholders recursively and quotes the result as a field of a delimited line. Zelle
 * joins both steps, replacing first so that quoting sees the final values.
 */
#include "exchange/Exportersetzung.h"

namespace Exportersetzung
{
namespace
{
// The budget is passed by reference, so all nesting levels draw on one allowance; tiefe limits
// each chain separately.
QString ErsetzeIn(const QString& text, const Wert& wert, int tiefe, qint64& budget)
{
    QString ergebnis;
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype auf = text.indexOf(QLatin1Char('<'), pos);
        const qsizetype zu = auf < 0 ? -1 : text.indexOf(QLatin1Char('>'), auf + 1);
        if (zu < 0 || budget <= 0) {
            ergebnis += text.mid(pos);
            break;
        }
        ergebnis += text.mid(pos, auf - pos);
        --budget;
        QString wertText = wert(text.mid(auf + 1, zu - auf - 1));
        // At depth 8 a value is inserted without another scan, which ends self-references.
        if (tiefe < MaxTiefe)
            wertText = ErsetzeIn(wertText, wert, tiefe + 1, budget);
        ergebnis += wertText;
        pos = zu + 1;
    }
    return ergebnis;
}

QString Quotiert(const QString& wert)
{
    QString innen = wert;
    innen.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + innen + QLatin1Char('"');
}
} // namespace

QString Ersetze(const QString& text, const Wert& wert)
{
    qint64 budget = MaxErsetzungen;
    return ErsetzeIn(text, wert, 0, budget);
}

QString Feld(const QString& wert, const QString& trenner)
{
    // An empty separator is excluded because contains is true for an empty string and would quote
    // every value.
    const bool quoten = (!trenner.isEmpty() && wert.contains(trenner)) || wert.contains(QLatin1Char('"')) ||
        wert.contains(QLatin1Char('\r')) || wert.contains(QLatin1Char('\n'));
    return quoten ? Quotiert(wert) : wert;
}

QString Zelle(const QString& zelle, const Wert& wert, const QString& trenner)
{
    // The size test keeps a lone quote from counting as both opening and closing.
    if (zelle.size() >= 2 && zelle.startsWith(QLatin1Char('"')) && zelle.endsWith(QLatin1Char('"')))
        return Quotiert(Ersetze(zelle.mid(1, zelle.size() - 2), wert));
    return Feld(Ersetze(zelle, wert), trenner);
}
} // namespace Exportersetzung

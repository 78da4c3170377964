/*
 * Turns the goal text of a marking list into its parts and refuses malformed text. Lesen strips
 * the head and the last bracket, Teile splits the rest into four parts, Zahl checks the two
 * numbers and Filter the two course filters. Callers go by the return value, since a refused text
 * may already have left a number in the goal.
 */
#include "rules/Markierungsziel.h"

#include <QStringList>

namespace
{
// The parts of the text between the brackets of "schnitt(...)", split at the
// semicolons outside every bracket; empty when the brackets do not balance.
bool Teile(const QString& innen, QStringList& teile)
{
    // One depth counter serves all three kinds of bracket. At depth 0 a semicolon separates,
    // deeper it belongs to the part: "2;0;{a;b};{c}" gives four parts.
    qint64 tiefe = 0;
    QString teil;
    for (const QChar c : innen) {
        if (c == QLatin1Char('(') || c == QLatin1Char('{') || c == QLatin1Char('['))
            ++tiefe;
        else if (c == QLatin1Char(')') || c == QLatin1Char('}') || c == QLatin1Char(']'))
            --tiefe;
        if (tiefe < 0)
            return false;
        if (c == QLatin1Char(';') && tiefe == 0) {
            teile << teil;
            teil.clear();
        } else {
            teil += c;
        }
    }
    // No semicolon follows the last part, so it is added here; an empty text thus yields one empty
    // part.
    teile << teil;
    return tiefe == 0;
}

bool Zahl(const QString& text, qint64 von, qint64 bis, qint64& zahl)
{
    // Four characters are enough for the highest bound, 1000, and rule out overflow in the
    // conversion. "0005" passes as 5, "10000" is refused by its length.
    if (text.isEmpty() || text.size() > 4)
        return false;
    for (const QChar c : text)
        if (!c.isDigit() || c.unicode() > 127)
            return false;
    zahl = text.toLongLong();
    return zahl >= von && zahl <= bis;
}

// One bracketed filter without alternatives: "{" ... "}" with nothing after.
bool Filter(const QString& text)
{
    if (!text.startsWith(QLatin1Char('{')) || !text.endsWith(QLatin1Char('}')) || text.contains(QLatin1Char(';')))
        return false;
    qint64 tiefe = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('(') || c == QLatin1Char('{') || c == QLatin1Char('['))
            ++tiefe;
        else if (c == QLatin1Char(')') || c == QLatin1Char('}') || c == QLatin1Char(']'))
            --tiefe;
        // Depth 0 before the last character means the first bracket closed early: "{a}{b}" fails
        // at index 2.
        if (tiefe == 0 && i + 1 < text.size())
            return false;
    }
    return tiefe == 0;
}
} // namespace

bool Markierungsziel::Lesen(const QString& text, Markierungsziel& ziel, QString& fehler)
{
    // Clears what an earlier call left, so an empty text returns the default goal.
    ziel = Markierungsziel();
    const QString t = text.trimmed();
    if (t.isEmpty())
        return true;
    const QString kopf = QStringLiteral("schnitt(");
    QStringList teile;
    if (!t.startsWith(kopf) || !t.endsWith(QLatin1Char(')')) ||
        !Teile(t.mid(kopf.size(), t.size() - kopf.size() - 1), teile) || teile.size() != 4) {
        fehler = QStringLiteral("Das Ziel »%1« ist weder leer noch von der Form "
                                "»schnitt(Faktor;Zuschlag;{Kursfilter};{Kursfilter})«.")
                     .arg(text);
        return false;
    }
    for (QString& teil : teile)
        teil = teil.trimmed();
    if (!Zahl(teile.at(0), 1, 1000, ziel.Faktor) || !Zahl(teile.at(1), 0, 1000, ziel.Zuschlag)) {
        fehler = QStringLiteral("Im Ziel »%1« liegt der Faktor nicht zwischen 1 und 1000 "
                                "oder der Zuschlag nicht zwischen 0 und 1000.")
                     .arg(text);
        return false;
    }
    if (!Filter(teile.at(2)) || !Filter(teile.at(3))) {
        fehler = QStringLiteral("Im Ziel »%1« ist ein Kursfilter kein einzelner Ausdruck in »{ }«.").arg(text);
        return false;
    }
    // Set only after every check has passed, so Schnitt is true only for a fully accepted text.
    ziel.Schnitt = true;
    ziel.Doppelt = teile.at(2);
    ziel.Defizit = teile.at(3);
    return true;
}

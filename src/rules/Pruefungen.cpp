#include "rules/Pruefungen.h"

#include "core/MengeText.h"

#include <limits>

namespace Pruefungen
{
QStringList symbol {QString()};

qint64 ersteBedingung = 0;
qint64 maxBedingung = 0;
qint64 ersteAnweisung = 0;
qint64 maxAnweisung = 0;
qint64 ersterBefehl = 0;
qint64 maxBefehl = 0;

namespace
{
bool IstOeffnend(QChar c)
{
    return c == QLatin1Char('(') || c == QLatin1Char('{') || c == QLatin1Char('[');
}

// Whether the text begins with the keyword of that table index. Before the
// table is built no index holds a keyword, so nothing matches.
bool BeginntMit(const QString& text, qint64 index)
{
    if (index < 0 || index >= symbol.size())
        return false;
    const QString& wort = symbol.at(index);
    if (wort.isEmpty() || text.isEmpty())
        return false;
    // Most texts differ from a keyword in their first letter. Two ASCII
    // letters compare as their small forms; any other character is left to
    // the full comparison, since beyond ASCII a letter may fold to an ASCII one.
    const char16_t a = text.at(0).unicode();
    const char16_t b = wort.at(0).unicode();
    if (a < 0x80 && b < 0x80 && MengeText::Klein(a) != MengeText::Klein(b))
        return false;
    return text.startsWith(wort, Qt::CaseInsensitive);
}

void Schneide(QString& text, qint64 index)
{
    text.remove(0, symbol.at(index).size());
}
} // namespace

void Init()
{
    ersteBedingung = 1;
    maxBedingung = 7;
    ersteAnweisung = 9;
    maxAnweisung = 10;
    ersterBefehl = 11;
    maxBefehl = 15;
    SymboltabelleAnlegen();
}

void SymboltabelleAnlegen()
{
    symbol.clear();
    symbol << QStringLiteral("pommes") // 0: filler, never matched
           << QStringLiteral("wenn") << QStringLiteral("oder") << QStringLiteral("und") << QStringLiteral("mark0")
           << QStringLiteral("mark+") << QStringLiteral("mark-") << QStringLiteral("nicht") // 1-7: conditions
           << QStringLiteral("dann")                                                        // 8: connective of "wenn"
           << QStringLiteral("punkte") << QStringLiteral("abipunkte")                       // 9-10: statements
           << QStringLiteral("PRUEFE?") << QStringLiteral("PRUEFE!") << QStringLiteral("INTERN")
           << QStringLiteral("sprung") << QStringLiteral("ende") // 11-15: commands
           << QStringLiteral("feststellung");                    // 16: the language assessment exam
}

qint64 WelcheBedingung(QString& text)
{
    for (qint64 i = 1; i <= 7; ++i) {
        if (BeginntMit(text, i)) {
            Schneide(text, i);
            return i + 19;
        }
    }
    qsizetype p = 0;
    while (p < text.size() && text.at(p) == QLatin1Char('('))
        ++p;
    return p < text.size() && text.at(p) == QLatin1Char('{') ? 27 : 28;
}

qint64 WelcheAnweisung(QString& text)
{
    if (BeginntMit(text, 9)) {
        Schneide(text, 9);
        return 37;
    }
    if (BeginntMit(text, 10)) {
        Schneide(text, 10);
        return 38;
    }
    if (IstFeststellung(text))
        return 39;
    return 36;
}

bool IstFeststellung(QString& text)
{
    if (!BeginntMit(text, 16))
        return false;
    Schneide(text, 16);
    return true;
}

qint64 GeRStufe(QStringView text)
{
    for (qsizetype p = 0; p + 1 < text.size(); ++p) {
        const QChar buchstabe = text.at(p).toUpper();
        const QChar ziffer = text.at(p + 1);
        if (buchstabe >= QLatin1Char('A') && buchstabe <= QLatin1Char('C') &&
            (ziffer == QLatin1Char('1') || ziffer == QLatin1Char('2')))
            return (buchstabe.unicode() - 'A') * 2 + (ziffer.unicode() - '1');
    }
    return -1;
}

qint64 WelcherBefehl(QString& text)
{
    static const qint64 codes[] = {32, 33, 34, 35};
    for (qint64 i = 11; i <= 14; ++i) {
        if (BeginntMit(text, i)) {
            Schneide(text, i);
            return codes[i - 11];
        }
    }
    // "ende" closes a run list; the run reads it again from the text.
    if (BeginntMit(text, 15))
        return 31;
    return 30;
}

qsizetype GruppenEnde(const QString& text)
{
    if (text.isEmpty() || !IstOeffnend(text.at(0)))
        return -1;
    // Read over the characters directly: the check engine asks this for
    // every group of every rule it evaluates.
    const char16_t* zeichen = QStringView(text).utf16();
    const qsizetype n = text.size();
    qint64 tiefe = 1;
    for (qsizetype p = 1; p < n; ++p) {
        switch (zeichen[p]) {
        case u'(':
        case u'{':
        case u'[':
            ++tiefe;
            break;
        case u')':
        case u'}':
        case u']':
            if (--tiefe == 0)
                return p;
            break;
        case u';':
            if (tiefe == 1)
                return p;
            break;
        default:
            break;
        }
    }
    return -1;
}

bool Eingeklammert(QString& text, QString& element)
{
    if (text.isEmpty() || !IstOeffnend(text.at(0))) {
        // No group where one belongs: take nothing, but move on by one
        // character so that a reader looping over the text still ends.
        element.clear();
        text.remove(0, 1);
        return true;
    }
    const qsizetype p = GruppenEnde(text);
    if (p < 0) {
        // The group never closes: its element runs to the end of the text.
        element = text.mid(1);
        text.clear();
        return true;
    }
    return Eingeklammert(text, element, p);
}

bool Eingeklammert(QString& text, QString& element, qsizetype p)
{
    element = text.mid(1, p - 1);
    if (text.at(p) == QLatin1Char(';')) {
        text = text.left(1) + text.mid(p + 1);
        return false;
    }
    // In place, sparing a copy of the rest.
    text.remove(0, p + 1);
    return true;
}

qint64 LiesZahl(QString& text)
{
    constexpr qint64 grenze = std::numeric_limits<qint64>::max();
    qint64 wert = 0;
    qsizetype p = 0;
    while (p < text.size() && text.at(p) >= QLatin1Char('0') && text.at(p) <= QLatin1Char('9')) {
        const qint64 ziffer = text.at(p).unicode() - '0';
        wert = wert > (grenze - ziffer) / 10 ? grenze : wert * 10 + ziffer;
        ++p;
    }
    text.remove(0, p);
    return wert;
}

QString rest(const QString& text)
{
    const qsizetype p = text.indexOf(QLatin1Char(','));
    return p < 0 ? text : text.mid(p + 1);
}

bool IstWarnung(const QString& text)
{
    return text.startsWith(QLatin1Char('W'), Qt::CaseInsensitive);
}

qint64 InternKennung(const QString& text)
{
    if (!text.startsWith(QLatin1Char('>')))
        return -1;
    QString zahl = text.mid(2);
    return LiesZahl(zahl);
}
} // namespace Pruefungen

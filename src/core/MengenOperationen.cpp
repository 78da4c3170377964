#include "core/MengenOperationen.h"

#include "core/MengeText.h"

namespace MengenOperationen
{
namespace
{
// The elements of a whose membership in b is as asked, trimmed, each once, in
// the order of a. Both texts are walked once; views into them stay valid
// while the result is gathered.
std::shared_ptr<Menge> Auswahl(const Menge& a, const Menge& b, bool enthalten)
{
    const QString textA = a.Ausgeben();
    const QString textB = b.Ausgeben();
    MengeText::Verzeichnis inB;
    MengeText::Verzeichnen(inB, textB);
    MengeText::Verzeichnis aufgenommen;
    QString ergebnis;
    ergebnis.reserve(textA.size());
    ergebnis += QLatin1Char(',');
    MengeText::JedesElement(textA, [&](QStringView e) {
        const QStringView element = e.trimmed();
        if (inB.Enthaelt(element) == enthalten && !aufgenommen.Enthaelt(element)) {
            aufgenommen.Hinzufuegen(element);
            ergebnis += element;
            ergebnis += QLatin1Char(',');
        }
        return false;
    });
    return std::make_shared<Menge>(ergebnis);
}

// Up to this many characters the other set's text is searched directly: the
// markings of a course, a marking's blockades. Gathering its elements first
// costs more than the search.
constexpr qsizetype kKurzerText = 64;

// Whether the text holds an element equal to gesucht, as a directory of its
// elements answers.
bool InText(QStringView text, QStringView gesucht)
{
    return MengeText::JedesElement(text, [gesucht](QStringView e) { return MengeText::Gleich(e, gesucht); });
}

// True when b contains each element of a (gefordert) or none of them.
bool JedesElementIn(const Menge& a, const Menge& b, bool gefordert)
{
    const QString textA = a.Ausgeben();
    const QString textB = b.Ausgeben();
    if (textB.size() <= kKurzerText)
        return !MengeText::JedesElement(textA,
                                        [&](QStringView e) { return InText(textB, e.trimmed()) != gefordert; });
    MengeText::Verzeichnis inB;
    MengeText::Verzeichnen(inB, textB);
    return !MengeText::JedesElement(textA, [&](QStringView e) { return inB.Enthaelt(e.trimmed()) != gefordert; });
}
} // namespace

std::shared_ptr<Menge> Durchschnitt(const Menge& a, const Menge& b)
{
    return Auswahl(a, b, true);
}

std::shared_ptr<Menge> Differenz(const Menge& a, const Menge& b)
{
    return Auswahl(a, b, false);
}

bool Teilmenge(const Menge& a, const Menge& b)
{
    return JedesElementIn(a, b, true);
}

bool Gleich(const Menge& a, const Menge& b)
{
    return Teilmenge(a, b) && Teilmenge(b, a);
}

bool Disjunkt(const Menge& a, const Menge& b)
{
    return JedesElementIn(a, b, false);
}
} // namespace MengenOperationen

#include "core/MengenOperationen.h"

namespace MengenOperationen
{
namespace
{
std::shared_ptr<Menge> Auswahl(const Menge& a, const Menge& b, bool enthalten)
{
    auto ergebnis = std::make_shared<Menge>();
    const qint64 n = a.Anzahl();
    for (qint64 i = 1; i <= n; ++i) {
        const QString e = a.Element(i);
        if (b.Enthalten(e) == enthalten)
            ergebnis->Einfuegen(e);
    }
    return ergebnis;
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
    const qint64 n = a.Anzahl();
    for (qint64 i = 1; i <= n; ++i) {
        if (!b.Enthalten(a.Element(i)))
            return false;
    }
    return true;
}

bool Gleich(const Menge& a, const Menge& b)
{
    return Teilmenge(a, b) && Teilmenge(b, a);
}

bool Disjunkt(const Menge& a, const Menge& b)
{
    const qint64 n = a.Anzahl();
    for (qint64 i = 1; i <= n; ++i) {
        if (b.Enthalten(a.Element(i)))
            return false;
    }
    return true;
}
} // namespace MengenOperationen

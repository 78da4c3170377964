#include "document/Lehrerliste.h"

#include "core/Datenstrom.h"
#include "document/Lehreranpassung.h"

#include <algorithm>

namespace
{
// Abbreviations sort case-sensitively by Unicode code point, a shorter text
// before every longer one that begins with it. Comparing UTF-16 code units
// would put characters beyond U+FFFF before those from U+E000 on.
bool KuerzelKleiner(const QString& a, const QString& b)
{
    const auto ua = a.toUcs4();
    const auto ub = b.toUcs4();
    return std::lexicographical_compare(ua.begin(), ua.end(), ub.begin(), ub.end());
}

// The first teacher with exactly this abbreviation, none where there is none.
LehrerPtr MitKuerzel(const QList<LehrerPtr>& liste, const QString& kurz)
{
    for (const LehrerPtr& lehrer : liste) {
        if (lehrer->Kurz == kurz)
            return lehrer;
    }
    return nullptr;
}
} // namespace

void Lehrerliste::Einfuegen(const LehrerPtr& lehrer)
{
    if (!lehrer)
        return;
    qsizetype i = 0;
    while (i < zLehrer.size() && KuerzelKleiner(zLehrer.at(i)->Kurz, lehrer->Kurz))
        ++i;
    zLehrer.insert(i, lehrer);
}

bool Lehrerliste::Speichern(Datenstrom& strom, bool anonym) const
{
    if (anonym)
        return strom.SchreibeInt16(0);
    bool ok = strom.SchreibeInt16(zLehrer.size());
    for (qsizetype i = 0; ok && i < zLehrer.size(); ++i)
        ok = zLehrer.at(i)->Speichern(strom);
    return ok;
}

LehrerPtr Lehrerliste::Zeigen(qint64 nummer) const
{
    if (nummer < 1 || nummer > zLehrer.size())
        return nullptr;
    return zLehrer.at(nummer - 1);
}

void Lehrerliste::Ersetzen(qint64 nummer, const LehrerPtr& lehrer)
{
    if (nummer != 0)
        LoescheLehrer(nummer);
    Einfuegen(lehrer);
}

void Lehrerliste::LoescheLehrer(qint64 nummer)
{
    if (nummer >= 1 && nummer <= zLehrer.size())
        zLehrer.removeAt(nummer - 1);
}

void Lehrerliste::Laden(Datenstrom& strom, qint64 version)
{
    // Documents before version 10 keep their teachers' names in the courses;
    // the teacher correction builds the list from those.
    if (version < 10) {
        Lehreranpassung::Ausfuehren();
        return;
    }
    const qint64 anzahl = strom.LeseInt16();
    if (anzahl <= 0 || !strom.PruefeAnzahl(anzahl, 2))
        return;
    for (qint64 i = 0; i < anzahl && strom.Ok(); ++i) {
        auto lehrer = std::make_shared<Lehrer>(strom);
        if (!strom.Ok())
            break;
        // Behind the teachers of the same abbreviation, unlike Einfuegen: the
        // list keeps the file's order among them, so an unchanged document
        // saves to the same bytes.
        const auto stelle = std::upper_bound(zLehrer.cbegin(), zLehrer.cend(), lehrer,
                                             [](const LehrerPtr& neu, const LehrerPtr& vorhanden) {
                                                 return KuerzelKleiner(neu->Kurz, vorhanden->Kurz);
                                             });
        zLehrer.insert(stelle, lehrer);
    }
}

LehrerPtr Lehrerliste::KuerzelDoppelt(const QString& kurz) const
{
    if (kurz.isEmpty())
        return nullptr;
    return MitKuerzel(zLehrer, kurz);
}

bool Lehrerliste::KuerzelVorhanden(const QString& kurz) const
{
    return MitKuerzel(zLehrer, kurz) != nullptr;
}

QString Lehrerliste::LiefereLehrerName(const QString& kurz) const
{
    const LehrerPtr lehrer = MitKuerzel(zLehrer, kurz);
    return lehrer ? lehrer->Name : QString();
}

// The grade ranges of a regulation version: the Abitur final grade with its
// band and the FHR grade, each found from a point total.

#include "rules/APOGost.h"
#include "rules/Notenbereich.h"

namespace
{
using Bereiche = std::vector<std::shared_ptr<Notenbereich>>;

// The first range whose lower bound the total reaches. The ranges are neither
// sorted nor checked: a list reaches every band only in descending order,
// which is the rule file's business.
const Notenbereich* BereichVon(const Bereiche& liste, qint64 summe)
{
    for (const auto& b : liste)
        if (b && b->UntereGrenze <= summe)
            return b.get();
    return nullptr;
}

std::shared_ptr<Notenbereich> Zeige(const Bereiche& liste, qint64 i)
{
    if (i < 0 || i >= static_cast<qint64>(liste.size()))
        return nullptr;
    return liste[static_cast<size_t>(i)];
}
} // namespace

void APOGost::NotenbereichAnfuegen(const std::shared_ptr<Notenbereich>& n)
{
    if (n)
        zNotenbereich.push_back(n);
}

void APOGost::FHRNotenbereichAnfuegen(const std::shared_ptr<Notenbereich>& n)
{
    if (n)
        zFHRNotenbereich.push_back(n);
}

QString APOGost::LiefereEndnote(qint64 summe) const
{
    const Notenbereich* b = BereichVon(zNotenbereich, summe);
    return b ? b->Note : QString();
}

QString APOGost::LiefereNotenbereich(qint64 summe) const
{
    if (const Notenbereich* b = BereichVon(zNotenbereich, summe))
        return QString::number(b->UntereGrenze) + QStringLiteral(" - ") + QString::number(b->ObereGrenze);
    // Without any range there is no lower bound to show, so no band either.
    if (zNotenbereich.empty())
        return QString();
    return QStringLiteral("< ") + QString::number(zNotenbereich.back()->UntereGrenze);
}

std::shared_ptr<Notenbereich> APOGost::NotenbereichZeigen(qint64 i) const
{
    return Zeige(zNotenbereich, i);
}

qint64 APOGost::NotenbereichMax() const
{
    return static_cast<qint64>(zNotenbereich.size()) - 1;
}

qint64 APOGost::FHRNotenbereichMax() const
{
    return static_cast<qint64>(zFHRNotenbereich.size()) - 1;
}

std::shared_ptr<Notenbereich> APOGost::FHRNotenbereichZeigen(qint64 i) const
{
    return Zeige(zFHRNotenbereich, i);
}

QString APOGost::LiefereFHRNote(qint64 summe) const
{
    const Notenbereich* b = BereichVon(zFHRNotenbereich, summe);
    return b ? b->Note : QString();
}

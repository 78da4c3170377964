// The grade systems of a rule file, the binding of half-years to them, and
// the fixed word tables of head grades and grades in words.

#include "rules/APODatei.h"
#include "rules/Halbjahr.h"
#include "rules/Notensystem.h"

#include <array>
#include <utility>

namespace
{
bool Gleich(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// The report card knows four head grades; there is no fifth or sixth.
const std::array<std::pair<const char*, const char*>, 4> Kopfnoten = {{
    {"sehr gut", "1"},
    {"gut", "2"},
    {"befriedigend", "3"},
    {"unbefriedigend", "4"},
}};

QString Ziffernwort(QChar c, QChar hoechste)
{
    static const char* const Woerter[] = {"null", "eins",  "zwei",   "drei", "vier",
                                          "fünf", "sechs", "sieben", "acht", "neun"};
    if (c < QLatin1Char('0') || c > hoechste)
        return QString();
    return QString::fromUtf8(Woerter[c.unicode() - u'0']);
}
} // namespace

std::shared_ptr<Notensystem> APODatei::NotensystemZeigen(qint64 i) const
{
    if (i < 0 || i > NotensystemMax())
        return nullptr;
    return zNotensystem[static_cast<size_t>(i)];
}

qint64 APODatei::NotensystemMax() const
{
    return static_cast<qint64>(zNotensystem.size()) - 1;
}

std::shared_ptr<Notensystem> APODatei::NotensystemVonHalbjahr(qint64 i) const
{
    if (i < 0 || i >= static_cast<qint64>(zHalbjahre.size()))
        return nullptr;
    const std::shared_ptr<Halbjahr>& halbjahr = zHalbjahre[static_cast<size_t>(i)];
    return halbjahr ? halbjahr->dasNotensystem : nullptr;
}

QString APODatei::KopfnoteInZahl(const QString& wort)
{
    for (const auto& [w, z] : Kopfnoten)
        if (Gleich(wort, QString::fromUtf8(w)))
            return QString::fromUtf8(z);
    return QString();
}

QString APODatei::KopfZahlInNote(const QString& zahl)
{
    for (const auto& [w, z] : Kopfnoten)
        if (Gleich(zahl, QString::fromUtf8(z)))
            return QString::fromUtf8(w);
    return QString();
}

QString APODatei::WortNote(const QString& note)
{
    // Only the whole grades 1 to 4 are written out (final and FHR grades).
    if (note.isEmpty())
        return QString();
    const QChar erstes = note.front();
    return erstes == QLatin1Char('0') ? QString() : Ziffernwort(erstes, QLatin1Char('4'));
}

QString APODatei::WortZehntel(const QString& note)
{
    if (note.isEmpty())
        return QString();
    return Ziffernwort(note.back(), QLatin1Char('9'));
}

/*
 * Keeps templates in name order by insertion alone: Einfuegestelle finds the place, and inserting,
 * renaming and sorting all rely on it.
 */
#include "lists/Tabellenliste.h"

#include <QCollator>
#include <QLocale>

namespace
{
const QCollator& Namensordnung()
{
    static const QCollator ordnung = [] {
        QCollator c(QLocale(QLocale::German, QLocale::Germany));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return ordnung;
}
} // namespace

int Tabellenliste::Vergleiche(const QString& a, const QString& b)
{
    const int ergebnis = Namensordnung().compare(a, b);
    return (ergebnis > 0) - (ergebnis < 0);
}

qint64 Tabellenliste::Einfuegestelle(const QString& name) const
{
    for (qint64 i = 0; i < Anzahl(); ++i) {
        // With <= a new template goes ahead of its equals: a further B put into A, B, B gets
        // position 1.
        if (Vergleiche(name, zEinfacheTabellen[static_cast<size_t>(i)]->Name) <= 0)
            return i;
    }
    return Anzahl();
}

void Tabellenliste::Einfuegen(const EinfacheTabellePtr& tabelle)
{
    if (!tabelle)
        return;
    zEinfacheTabellen.insert(zEinfacheTabellen.begin() + Einfuegestelle(tabelle->Name), tabelle);
}

EinfacheTabellePtr Tabellenliste::ZeigeTabelle(qint64 position) const
{
    if (position < 0 || position >= Anzahl())
        return nullptr;
    return zEinfacheTabellen[static_cast<size_t>(position)];
}

void Tabellenliste::Loesche(qint64 position)
{
    if (position < 0 || position >= Anzahl())
        return;
    zEinfacheTabellen.erase(zEinfacheTabellen.begin() + position);
}

qint64 Tabellenliste::NameGeaendert(qint64 position)
{
    const EinfacheTabellePtr tabelle = ZeigeTabelle(position);
    if (!tabelle)
        return -1;
    // Taken out first so that the place is counted without the entry itself: in A, B, C with B
    // renamed to D, A and C remain and D lands at 2.
    Loesche(position);
    const qint64 neu = Einfuegestelle(tabelle->Name);
    zEinfacheTabellen.insert(zEinfacheTabellen.begin() + neu, tabelle);
    return neu;
}

void Tabellenliste::Sortieren()
{
    const std::vector<EinfacheTabellePtr> alle = std::move(zEinfacheTabellen);
    // A moved-from vector has no guaranteed content, so it is emptied before the refill.
    zEinfacheTabellen.clear();
    for (const EinfacheTabellePtr& tabelle : alle)
        Einfuegen(tabelle);
}

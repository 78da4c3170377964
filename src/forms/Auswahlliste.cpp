/*
 * Keeps two parallel lists in step by appending to both together, and counts the groups either as
 * one merged set or as a sum of their sizes.
 */
#include "forms/Auswahlliste.h"

#include <stdexcept>

namespace
{
void Pruefe(qint64 i, qint64 max)
{
    // An empty selection gives max = -1, so even index 0 throws.
    if (i < 0 || i > max)
        throw std::out_of_range("group outside the print selection");
}
} // namespace

void Auswahlliste::NeueMenge(const QString& beschreibung, MengePtr menge)
{
    zKursBeschreibung.append(beschreibung);
    // A null set becomes an empty one, so the description keeps its partner.
    zSchuelerMenge.append(menge ? std::move(menge) : std::make_shared<Menge>());
}

qint64 Auswahlliste::AnzahlSchueler() const
{
    Menge alle;
    for (const MengePtr& gruppe : zSchuelerMenge)
        if (gruppe)
            alle.MengeEinfuegen(*gruppe);
    return alle.Anzahl();
}

qint64 Auswahlliste::AnzahlFormulare() const
{
    qint64 anzahl = 0;
    for (const MengePtr& gruppe : zSchuelerMenge)
        if (gruppe)
            anzahl += gruppe->Anzahl();
    return anzahl;
}

MengePtr Auswahlliste::ZeigeMenge(qint64 i) const
{
    Pruefe(i, Maxzahl());
    return zSchuelerMenge.at(i);
}

QString Auswahlliste::ZeigeKursBeschreibung(qint64 i) const
{
    Pruefe(i, Maxzahl());
    return zKursBeschreibung.at(i);
}

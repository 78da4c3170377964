/*
 * Keeps two parallel hour lists, sized once at construction from the loaded rule file, and moves
 * them to and from the document stream. Reading, copying and saving go through the bounds-checked
 * accessors, so a stored record, an object and the rule file may differ in their number of
 * half-years without an index leaving a list.
 */
#include "student/Fehlstunden.h"

#include "core/Datenstrom.h"
#include "core/Feldgrenzen.h"
#include "rules/APODatei.h"
#include "rules/APOHalter.h"

#include <limits>

namespace
{
// The inputs take the hours that this record's 16-bit fields hold.
static_assert(Feldgrenzen::Stunden == std::numeric_limits<qint16>::max());

qint64 GeladeneHalbjahre()
{
    // Without a loaded rule file the lists are empty: every lookup then gives 0 and every store is
    // dropped.
    return APOHalter::APODaten ? std::max<qint64>(0, APOHalter::APODaten->HalbjahrMax()) : 0;
}
} // namespace

Fehlstunden::Fehlstunden()
{
    Fehl.fill(0, GeladeneHalbjahre());
    UFehl.fill(0, GeladeneHalbjahre());
}

// The delegated constructor has to size the lists first, because the store methods drop hours for
// a half-year without a slot.
Fehlstunden::Fehlstunden(Datenstrom& strom)
    : Fehlstunden()
{
    Manuell = strom.LeseBool();
    const qint64 anzahl = strom.LeseInt16();
    zGeleseneHalbjahre = anzahl;
    if (anzahl <= 0 || !strom.PruefeAnzahl(anzahl, 4))
        return;
    // Runs over the stored count, not the list size: with 8 stored pairs and 6 slots, pairs 7 and
    // 8 must still be consumed so that the next record starts at the right byte.
    for (qint64 j = 1; j <= anzahl && strom.Ok(); ++j) {
        const qint64 fehl = strom.LeseInt16();
        const qint64 unent = strom.LeseInt16();
        FehlStundenSpeichern(fehl, j);
        UFehlstundenSpeichern(unent, j);
    }
}

void Fehlstunden::Speichern(Datenstrom& strom) const
{
    const qint64 halbjahre = GeladeneHalbjahre();
    strom.SchreibeBool(Manuell);
    strom.SchreibeInt16(halbjahre);
    for (qint64 h = 1; h <= halbjahre; ++h) {
        // Hours an input should have refused name their field in the message.
        for (const bool unentschuldigt : {false, true}) {
            // Only the write that turns a good stream into a failed one names its field; later
            // writes leave that location alone.
            const bool vorher = strom.Ok();
            strom.SchreibeInt16(unentschuldigt ? UFehlStundenLiefern(h) : FehlStundenLiefern(h));
            if (vorher && strom.Fehler())
                strom.OrtNennen(QStringLiteral("%1 (%2)").arg(
                    unentschuldigt ? QStringLiteral("unentschuldigte Fehlstunden") : QStringLiteral("Fehlstunden"),
                    APOHalter::APODaten ? APOHalter::APODaten->HalbjahrKuerzel(h) : QString::number(h)));
        }
    }
}

std::shared_ptr<Fehlstunden> Fehlstunden::Clone() const
{
    auto kopie = std::make_shared<Fehlstunden>();
    kopie->Manuell = Manuell;
    // The copy's size sets the range: copying 4 half-years into 6 slots leaves 5 and 6 at 0.
    for (qint64 h = 1; h <= kopie->Fehl.size(); ++h) {
        kopie->FehlStundenSpeichern(FehlStundenLiefern(h), h);
        kopie->UFehlstundenSpeichern(UFehlStundenLiefern(h), h);
    }
    return kopie;
}

qint64 Fehlstunden::FehlStundenLiefern(qint64 h) const
{
    return h >= 1 && h <= Fehl.size() ? Fehl.at(h - 1) : 0;
}

qint64 Fehlstunden::UFehlStundenLiefern(qint64 h) const
{
    return h >= 1 && h <= UFehl.size() ? UFehl.at(h - 1) : 0;
}

void Fehlstunden::FehlStundenSpeichern(qint64 wert, qint64 h)
{
    if (h >= 1 && h <= Fehl.size())
        Fehl[h - 1] = wert;
}

void Fehlstunden::UFehlstundenSpeichern(qint64 wert, qint64 h)
{
    if (h >= 1 && h <= UFehl.size())
        UFehl[h - 1] = wert;
}

/*
 * Turns chosen tree rows (level 0 part-blocking, 1 group, 2 course) into a list of courses without
 * duplicates. A first pass notes which part-blockings and groups are chosen whole; a second
 * expands the rows in their order and passes over those already covered by a wider row. Addresses
 * that lead to no course add nothing.
 */
#include "blocking/Kursauswahl.h"

#include "blocking/Blockung.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Kursgruppenliste.h"
#include "blocking/Teilblockung.h"

#include <set>
#include <tuple>
#include <utility>

namespace
{
// Null when the part-blocking, its group list or the group is missing; callers check for it.
KursgruppePtr Gruppe(const Blockung& blockung, qint64 teil, qint64 gruppe)
{
    const TeilblockungPtr tb = blockung.TeilBlockungZeigen(teil);
    if (!tb || !tb->Kursgruppenliste)
        return nullptr;
    return tb->Kursgruppenliste->LiefereKursgruppe(gruppe);
}
} // namespace

namespace Kursauswahl
{
std::vector<Kursadresse> GewaehlteKurse(const Blockung& blockung, const std::vector<Kursbaumzeile>& zeilen)
{
    // Which part-blockings and groups are taken whole, whatever the order of
    // their rows among the chosen ones.
    std::set<qint64> ganzeTeile;
    std::set<std::pair<qint64, qint64>> ganzeGruppen;
    for (const Kursbaumzeile& z : zeilen) {
        if (z.Ebene == 0 && blockung.TeilBlockungZeigen(z.Adresse.Teil))
            ganzeTeile.insert(z.Adresse.Teil);
        else if (z.Ebene == 1 && Gruppe(blockung, z.Adresse.Teil, z.Adresse.Gruppe))
            ganzeGruppen.insert({z.Adresse.Teil, z.Adresse.Gruppe});
    }

    std::vector<Kursadresse> kurse;
    std::set<std::tuple<qint64, qint64, qint64>> gesehen;
    // Only the first occurrence is appended, so a row chosen twice does not repeat its courses.
    const auto nimm = [&](qint64 t, qint64 g, qint64 k) {
        if (gesehen.insert({t, g, k}).second)
            kurse.push_back({t, g, k});
    };
    const auto nimmGruppe = [&](qint64 t, qint64 g) {
        const KursgruppePtr gruppe = Gruppe(blockung, t, g);
        // The null check sits in the loop condition, so a missing group ends the loop before its
        // first round.
        for (qint64 k = 1; gruppe && k <= gruppe->Kurszahl(); ++k)
            if (gruppe->ZeigeKurs(k))
                nimm(t, g, k);
    };
    for (const Kursbaumzeile& z : zeilen) {
        const qint64 t = z.Adresse.Teil;
        const qint64 g = z.Adresse.Gruppe;
        switch (z.Ebene) {
        case 0:
            if (const TeilblockungPtr tb = blockung.TeilBlockungZeigen(t); tb && tb->Kursgruppenliste)
                for (qint64 gg = 0; gg <= tb->Kursgruppenliste->MaxKursgruppe(); ++gg)
                    nimmGruppe(t, gg);
            break;
        case 1:
            // With the rows group 2 of part 1, then part 1, the group row is passed over and its
            // courses appear in their place within the part.
            if (!ganzeTeile.contains(t))
                nimmGruppe(t, g);
            break;
        case 2:
            if (!ganzeTeile.contains(t) && !ganzeGruppen.contains({t, g})) {
                const KursgruppePtr gruppe = Gruppe(blockung, t, g);
                if (gruppe && gruppe->ZeigeKurs(z.Adresse.Kurs))
                    nimm(t, g, z.Adresse.Kurs);
            }
            break;
        default:
            break;
        }
    }
    return kurse;
}
} // namespace Kursauswahl

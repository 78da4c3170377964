/*
 * Checks that Kandidatenliste keeps its entries sorted by falling value, equal values in the order
 * they were inserted, with Max as the last position and -1 for an empty list.
 */
#include "rules/Kandidatenliste.h"

#include <gtest/gtest.h>

TEST(Kandidatenliste, OrdnetNachWertAbsteigendUndGleicheInEinfuegereihenfolge)
{
    Kandidatenliste liste;
    EXPECT_EQ(liste.Max(), -1);
    const qint64 werte[] = {5, 9, 5, 12, 9, -1, 12};
    // The insertion number goes into FachNr, so the two entries of value 12 can be told apart as 3
    // and 6.
    qint64 nr = 0;
    for (qint64 w : werte)
        liste.Einfuegen(std::make_shared<Kandidat>(nr++, 3, w));
    ASSERT_EQ(liste.Max(), 6);
    // (value, insertion number)
    const std::pair<qint64, qint64> erwartet[] = {{12, 3}, {12, 6}, {9, 1}, {9, 4}, {5, 0}, {5, 2}, {-1, 5}};
    for (qint64 i = 0; i <= liste.Max(); ++i) {
        EXPECT_EQ(liste.Zeigen(i)->Wert, erwartet[i].first) << "Position " << i;
        EXPECT_EQ(liste.Zeigen(i)->FachNr, erwartet[i].second) << "Position " << i;
        EXPECT_EQ(liste.Zeigen(i)->Semester, 3);
    }
    EXPECT_THROW(liste.Zeigen(7), std::out_of_range);
}

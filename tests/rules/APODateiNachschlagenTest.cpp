/*
 * Looks up versions in an APODatei by number and by name. The versions are put together in memory,
 * so no rule file is read. A failed search gives null or -1 instead of an exception.
 */
#include "rules/APODatei.h"
#include "rules/APOGost.h"

#include <gtest/gtest.h>

namespace
{
// Sets just number and name; the order of the list is kept, and the index results depend on it.
APODatei DateiMitVersionen(std::initializer_list<std::pair<qint64, QString>> versionen)
{
    APODatei datei;
    for (const auto& [nummer, name] : versionen) {
        auto apo = std::make_shared<APOGost>();
        apo->APOVersion = nummer;
        apo->APOName = name;
        datei.APO.push_back(apo);
    }
    return datei;
}
} // namespace

TEST(APODateiNachschlagen, VersionenMitGleicherNummerLiefernDieErste)
{
    // Number 3 stands at positions 0 and 2. The searches stop at "A", so "C" cannot be reached by
    // number, and the set names 3 once.
    APODatei datei = DateiMitVersionen({{3, "A"}, {1, "B"}, {3, "C"}});
    ASSERT_NE(datei.LiefereAktuelleAPO(3), nullptr);
    EXPECT_EQ(datei.LiefereAktuelleAPO(3)->APOName, "A");
    EXPECT_EQ(datei.LiefereAPOIndex(3), 0);
    EXPECT_EQ(datei.LiefereAPOIndex(1), 1);
    EXPECT_EQ(datei.LiefereAPOIndex(7), -1);
    EXPECT_EQ(datei.LiefereAktuelleAPO(7), nullptr);
    EXPECT_EQ(datei.LiefereAPOVersionMenge()->Ausgeben(), ",3,1,");
}

TEST(APODateiNachschlagen, NameFindetDieVersionOhneGrossKleinschreibung)
{
    APODatei datei = DateiMitVersionen({{3, "APO 2020"}, {5, "APO 2024"}});
    EXPECT_EQ(datei.LiefereAPOversionNachName("apo 2024"), 5);
    EXPECT_EQ(datei.LiefereAPOversionNachName("APO 1999"), -1);
}

TEST(APODateiNachschlagen, DateiOhneVersionenFindetNichts)
{
    APODatei datei;
    // An empty set prints as a single comma, not as an empty text.
    EXPECT_EQ(datei.LiefereAPOVersionMenge()->Ausgeben(), ",");
    EXPECT_EQ(datei.LiefereAktuelleAPO(1), nullptr);
    EXPECT_EQ(datei.LiefereAPOIndex(1), -1);
    EXPECT_EQ(datei.LiefereAPOversionNachName("x"), -1);
}

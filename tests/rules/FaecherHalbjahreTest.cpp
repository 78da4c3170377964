/*
 * Tests the queries and edits on subjects, subject groups and half-years of a rule file, and the
 * takeover of an older file's data with AnpassenAn. The plain tests read their own file from
 * Quelle or AchtHalbjahre into a local pointer. An APOGost version gets its allowed subjects with
 * the help of the file in the global APOHalter::APODaten, so the tests of those answers set or
 * clear that holder first.
 */
#include "APOTestdaten.h"

#include "rules/APODatei.h"
#include "rules/APOFehler.h"
#include "rules/APOGost.h"
#include "rules/APOHalter.h"
#include "rules/Fach.h"
#include "rules/Fachgruppe.h"
#include "rules/Halbjahr.h"
#include "rules/MarkDarstellung.h"

#include <gtest/gtest.h>

using namespace APOTestdaten;

namespace
{
// Eight half-year entries: the secondary stage I, six upper-stage half-years
// and the examination. "SI" is allowed only at position 0, "AB" only at 7.
Json AchtHalbjahre()
{
    Json q = Quelle();
    q["Faecher"].push_back(Json {{"Bezeichnung", "Nur Sek I"}, {"Kuerzel", "SI"}, {"LK", 0}, {"GK", 3}});
    q["Faecher"].push_back(Json {{"Bezeichnung", "Nur Abitur"}, {"Kuerzel", "AB"}, {"LK", 0}, {"GK", 3}});
    q["Halbjahre"] = Json::array({JHalbjahr(0, "SI", {"E", "F", "SI"}, 1), JHalbjahr(1, "EF.1", {"D", "E"}, 2),
                                  JHalbjahr(2, "EF.2", {"D", "M"}, 2), JHalbjahr(3, "Q1.1", {"M", "F"}, 2),
                                  JHalbjahr(4, "Q1.2", {"E"}, 2), JHalbjahr(5, "Q2.1", {"D"}, 2),
                                  JHalbjahr(6, "Q2.2", {"D", "M", "E"}, 2), JHalbjahr(7, "Abi", {"AB"}, 2)});
    return q;
}

// A null set becomes a text of its own, so a missing answer shows up as a failed comparison and
// not as a crash.
QString Text(const MengePtr& menge)
{
    return menge ? menge->Ausgeben() : QStringLiteral("(keine)");
}

// Puts the file into the global holder for one test and clears it afterwards, so that no later
// test finds it there. A failed ASSERT in SetUp keeps the test body from running, so Datei may
// dereference the holder.
class MitGeladenerDatei : public ::testing::Test
{
protected:
    void SetUp() override
    {
        APOHalter::APODaten = Lesen(AchtHalbjahre());
        ASSERT_NE(APOHalter::APODaten, nullptr);
    }
    void TearDown() override { APOHalter::APODaten.reset(); }
    APODatei& Datei() { return *APOHalter::APODaten; }
};
} // namespace

TEST(Halbjahre, AchtEintraegeGebenHalbjahrMaxSechs)
{
    auto datei = Lesen(AchtHalbjahre());
    ASSERT_NE(datei, nullptr);
    // Eight entries have the positions 0 to 7; without position 0 and the examination at 7 the
    // last upper-stage half-year is 6. A position past the end gives an empty text.
    EXPECT_EQ(datei->HalbjahrMax(), 6);
    EXPECT_EQ(datei->HalbjahrKuerzel(7), "Abi");
    EXPECT_EQ(datei->HalbjahrKuerzel(8), "");
    EXPECT_EQ(datei->HalbjahrBezeichnung(3), "Halbjahr Q1.1");
    EXPECT_EQ(datei->HalbjahrBezeichnung(8), "");
}

TEST(Faecher, ErsetzenTrifftNurDasErsteGleicheKuerzel)
{
    Json q = Quelle();
    q["Faecher"].push_back(Json {{"Bezeichnung", "Deutsch 2"}, {"Kuerzel", "D"}, {"LK", 5}, {"GK", 3}});
    auto datei = Lesen(q);
    ASSERT_NE(datei, nullptr);
    // The lower-case d matches D. The entry at position 0 becomes the very object passed in, while
    // the second D at position 4 stays.
    auto schule = std::make_shared<Fach>("Deutsch", "d", 0, 4);
    datei->FachErsetzen(schule);
    EXPECT_EQ(datei->zFaecher[0], schule);
    EXPECT_EQ(datei->zFaecher[4]->Bezeichnung, "Deutsch 2");
    const auto vorher = datei->zFaecher;
    datei->FachErsetzen(std::make_shared<Fach>("Chemie", "CH", 5, 3));
    EXPECT_EQ(datei->zFaecher, vorher);
    EXPECT_EQ(datei->AlleFaecher->Ausgeben(), ",D,M,E,F,");
}

TEST(Faecher, LoeschenLaesstDasKuerzelInAlleFaecher)
{
    auto datei = Lesen(Quelle());
    ASSERT_NE(datei, nullptr);
    EXPECT_TRUE(datei->FachDoppelt("m"));
    // Position 1 is M. The subject leaves the list, whose last position drops from 3 to 2, but its
    // Kuerzel stays in the set AlleFaecher.
    datei->FachLoeschen(1);
    EXPECT_FALSE(datei->FachDoppelt("M"));
    EXPECT_TRUE(datei->AlleFaecher->Enthalten("M"));
    EXPECT_EQ(datei->FaecherMax(), 2);
}

TEST(Faecher, VerschiebenZaehltInDerGekuerztenListe)
{
    auto datei = Lesen(Quelle());
    ASSERT_NE(datei, nullptr);
    // D is taken out first, leaving M E F, and then goes in at position 3, the end. Counted in the
    // full list, 3 would be the place of F and the result M E D F.
    datei->FachVerschieben(0, 3); // D M E F -> M E F D
    QStringList k;
    for (qint64 i = 0; i <= datei->FaecherMax(); ++i)
        k << datei->FachZeigen(i)->Kuerzel;
    EXPECT_EQ(k.join(' '), "M E F D");
}

TEST(Fachgruppen, ZeigenSuchtNachNummerNichtNachPosition)
{
    auto datei = Lesen(Quelle());
    ASSERT_NE(datei, nullptr);
    APOGost& v = *datei->APO[0];
    EXPECT_EQ(v.FachgruppeZeigen(0), nullptr);
    ASSERT_NE(v.FachgruppeZeigen(7), nullptr);
    EXPECT_EQ(v.FachgruppeZeigen(7)->Bezeichnung, "Sprachen");
    EXPECT_TRUE(v.FachgruppeDoppelt(7));
    auto kopie = v.FachgruppeZeigen(7)->Clone();
    EXPECT_NE(kopie->Faecher, v.FachgruppeZeigen(7)->Faecher);
    EXPECT_EQ(kopie->Faecher->Ausgeben(), ",D,E,");
    v.FachgruppenInit();
    EXPECT_EQ(v.FachgruppeMax(), -1);
    EXPECT_EQ(v.BasisFachgruppeMax(), 6);
    EXPECT_EQ(v.BasisFachgruppeZeigen(0)->Bezeichnung, QStringLiteral("alle Fächer"));
}

TEST(AnpassenAn, UebernimmtHalbjahreLeistungskurseUndDarstellungen)
{
    Json altQ = AchtHalbjahre();
    altQ["Halbjahre"][3]["erlaubteFaecher"] = {"M", "F", "X"};
    for (auto& h : altQ["Halbjahre"])
        h["Bezeichnung"] = "alt " + h["Kuerzel"].get<std::string>();
    altQ["Darstellungen"][1]["Bezeichnung"] = "alte Darstellung 1";
    altQ["Darstellungen"].push_back(JDarstellung(9));
    auto alt = Lesen(altQ);
    ASSERT_NE(alt, nullptr);
    // Of these three, E alone is left in the end: D is missing from the new file and F has LK 0
    // there.
    alt->AlleLKFaecher->Setzen(",E,D,F,");

    Json neuQ = AchtHalbjahre();
    neuQ["Faecher"][3]["LK"] = 0; // F: no advanced course in the new file
    neuQ["Faecher"][2]["LK"] = 5;
    // The erase comes last because it moves the later subjects forward; until then the indexes 2
    // and 3 above still mean E and F.
    neuQ["Faecher"].erase(0); // D is gone in the new file
    auto neu = Lesen(neuQ);
    ASSERT_NE(neu, nullptr);
    neu->AnpassenAn(*alt);

    for (qint64 i = 0; i <= 7; ++i) {
        EXPECT_EQ(neu->HalbjahrBezeichnung(i), alt->HalbjahrBezeichnung(i)) << "Halbjahr " << i;
        EXPECT_EQ(neu->HalbjahrKuerzel(i), alt->HalbjahrKuerzel(i)) << "Halbjahr " << i;
    }
    // The old allowed subjects that the new file knows, in the new file's order.
    EXPECT_EQ(Text(neu->ErlaubteFaecherImHalbjahr(3)), ",M,F,");
    EXPECT_EQ(Text(neu->ErlaubteFaecherImHalbjahr(6)), ",M,E,");
    EXPECT_EQ(Text(neu->AlleLKFaecher), ",E,");
    ASSERT_EQ(neu->zDarstellung.size(), 2u);
    EXPECT_EQ(neu->zDarstellung[1]->Bezeichnung, "alte Darstellung 1");
}

TEST(AnpassenAn, FehlendeHalbjahreDerAltenDateiBleibenLeer)
{
    auto alt = Lesen(Quelle());
    auto neu = Lesen(AchtHalbjahre());
    ASSERT_NE(alt, nullptr);
    ASSERT_NE(neu, nullptr);
    // The old file has four entries, so its Abi lands at position 3 in place of Q1.1. The
    // positions checked after it hold empty texts and an empty set, not null.
    neu->AnpassenAn(*alt);
    EXPECT_EQ(neu->HalbjahrKuerzel(3), "Abi");
    EXPECT_EQ(neu->HalbjahrKuerzel(5), "");
    EXPECT_EQ(neu->HalbjahrBezeichnung(7), "");
    EXPECT_TRUE(neu->ErlaubteFaecherImHalbjahr(5)->Leer());
}

TEST(Faecherwahl, VereinigungenUeberDieHalbjahre)
{
    auto datei = Lesen(AchtHalbjahre());
    ASSERT_NE(datei, nullptr);
    // Subjects appear in the order they are first met. Half-years 1 to 6 give D, E, then M, then
    // F; starting at 3 gives M, F, then E, then D.
    EXPECT_EQ(Text(datei->ErlaubteFaecherOberstufe()), ",D,E,M,F,");
    EXPECT_EQ(Text(datei->ErlaubteFaecherQualphase()), ",M,F,E,D,");
    EXPECT_EQ(Text(datei->ErlaubteFaecherSekundar()), ",E,F,SI,");
    EXPECT_FALSE(datei->ErlaubteFaecherOberstufe()->Enthalten("SI"));
    EXPECT_FALSE(datei->ErlaubteFaecherOberstufe()->Enthalten("AB"));
    // Every answer is a copy the caller may change.
    datei->ErlaubteFaecherImHalbjahr(1)->Einfuegen("X");
    EXPECT_FALSE(datei->FachHalbjahrMoeglich(1, "X"));
}

TEST(Faecherwahl, FachStundenNachMarkierungen)
{
    auto datei = Lesen(Quelle());
    ASSERT_NE(datei, nullptr);
    struct Fall
    {
        const char* kuerzel;
        const char* markierungen;
        qint64 stunden;
    };
    // D has GK 3 and LK 5: marking 0 gives 3, markings 1 and 2 give 5, and 0 wins over 1 in either
    // order. Marking 3, no marking and an unknown Kuerzel give 0, and F with marking 1 gives its
    // LK of 0.
    const Fall faelle[] = {
        {"D", ",0,", 3}, {"D", ",1,", 5}, {"D", ",2,", 5}, {"D", ",0,1,", 3}, {"D", ",1,0,", 3},
        {"D", ",3,", 0}, {"D", ",", 0},   {"d", ",0,", 3}, {"X", ",0,", 0},   {"F", ",1,", 0},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(datei->FachStunden(f.kuerzel, Menge(f.markierungen)), f.stunden)
            << f.kuerzel << " " << f.markierungen;
}

TEST(Faecherwahl, KuerzelNachschlagen)
{
    auto datei = Lesen(Quelle());
    ASSERT_NE(datei, nullptr);
    EXPECT_EQ(datei->FachNameVonKuerzel("e"), "Englisch");
    EXPECT_EQ(datei->FachNameVonKuerzel("X"), "");
    EXPECT_EQ(datei->FachNummerVonKuerzel("E"), 2);
    EXPECT_EQ(datei->FachNummerVonKuerzel("X"), 0);
    // The catalogue lookups compare untrimmed, the set tests trim.
    EXPECT_EQ(datei->FachNameVonKuerzel(" D"), "");
    EXPECT_TRUE(datei->FachHalbjahrMoeglich(1, " D"));
    EXPECT_TRUE(datei->FachIstFremdsprache("E"));
    EXPECT_FALSE(datei->FachIstFremdsprache("F"));
    EXPECT_TRUE(datei->FachIstNeueFremdsprache("F"));
}

TEST(Faecherwahl, MoeglicheFaecherNachMarkierungsbedingung)
{
    Json q = AchtHalbjahre();
    auto& m = q["Versionen"][0]["Markierungen"];
    m[1]["Faecher"] = {"D", "M"};
    m[2]["Faecher"] = {"M", "E"};
    Json v2 = JVersion(2, "zweite");
    v2["Markierungen"][1]["Faecher"] = {"F"};
    q["Versionen"].push_back(v2);
    auto datei = Lesen(q);
    ASSERT_NE(datei, nullptr);
    struct Fall
    {
        const char* bedingung;
        const char* versionen;
        const char* ergebnis;
    };
    // Groups side by side are joined, and the numbers within a group must all fit: with D, M for 1
    // and M, E for 2, [1][2] gives D, M, E and [1,2] gives M. After a space the second group no
    // longer counts. Version 2 adds F for [1]. An empty condition gives all subjects, while a
    // missing bracket, an unknown marking by itself or an unknown version gives an empty set.
    const Fall faelle[] = {
        {"", ",", ",D,E,M,F,"},      {"[1][2]", ",1,", ",D,M,E,"}, {"[1,2]", ",1,", ",M,"}, {"[1] [2]", ",1,", ",D,M,"},
        {"[1]", ",1,2,", ",D,M,F,"}, {"[1]", ",7,", ","},          {"1]", ",1,", ","},      {"[99]", ",1,", ","},
        {"[1][99]", ",1,", ",D,M,"}, {"[1", ",1,", ","},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Text(datei->MoeglicheFaecher(f.bedingung, Menge(f.versionen))), f.ergebnis) << f.bedingung;
    EXPECT_EQ(Text(datei->MoeglicheFaecher("[1]")), ",D,M,F,");
}

TEST_F(MitGeladenerDatei, VersionSchneidetDieAntwortDerGeladenenDatei)
{
    APOGost& v = *Datei().APO[0];
    // Half-year 1 allows D and E in the file; cut with D, M it leaves D. The order is the file's,
    // hence M before D in the Qualphase answer.
    v.APOFaecher->Setzen(",D,M,");
    EXPECT_TRUE(Datei().FachHalbjahrMoeglich(1, "E"));
    EXPECT_EQ(Text(v.ErlaubteFaecherImHalbjahr(1)), ",D,");
    EXPECT_EQ(Text(v.ErlaubteFaecherOberstufe()), ",D,M,");
    EXPECT_EQ(Text(v.ErlaubteFaecherQualphase()), ",M,D,");
    // The secondary stage I languages the version lets a student continue.
    EXPECT_EQ(Text(v.ErlaubteFaecherSekundar()), ",E,");
}

TEST(Faecherwahl, VersionOhneGeladeneDateiScheitertMitMeldung)
{
    // The version looks for the file in the holder, so the one in datei does not help, although
    // the version belongs to it.
    APOHalter::APODaten.reset();
    auto datei = Lesen(Quelle());
    ASSERT_NE(datei, nullptr);
    EXPECT_THROW(datei->APO[0]->ErlaubteFaecherOberstufe(), APOFehler);
}

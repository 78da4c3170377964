/*
 * Checks the rules for markings at three levels: a single Markierung with its sets and stored
 * form, an APOGost version that searches and filters its list of markings, and the APODatei
 * catalogue gathered from several versions. Input comes mostly from the Mk and Version builders,
 * so a test spells out just the fields that matter to it. Results that are sets are mostly
 * compared as text with enclosing commas. The loaded rule file in APOHalter::APODaten is state
 * shared by the whole test program; tests that touch it set or clear it themselves instead of
 * relying on what ran before.
 */
#include "core/Datenstrom.h"
#include "rules/APODatei.h"
#include "rules/APOFehler.h"
#include "rules/APOGost.h"
#include "rules/APOHalter.h"
#include "rules/Markierung.h"

#include "rules/MarkierungFixtur.h"

#include <gtest/gtest.h>

namespace
{
using MarkierungFixtur::Def;
using MarkierungFixtur::Mk;
using MarkierungFixtur::Version;

// The text form shows the elements and their order in one comparison, and a failing test prints
// both sets in readable form.
QString Text(const MengePtr& m)
{
    return m->Ausgeben();
}

// Installs a loaded rule file whose school offers the given advanced courses.
class GeladeneAPO : public ::testing::Test
{
protected:
    void SetUp() override
    {
        APOHalter::APODaten = std::make_shared<APODatei>();
        // Paired with markings for "M,D" this covers the three cases: M is allowed and offered, D
        // is allowed but not offered, E is offered but not allowed.
        APOHalter::APODaten->AlleLKFaecher->Setzen(QStringLiteral("M,E"));
    }
    // The holder outlives the test, so without the reset a later test would still find this
    // school's offer.
    void TearDown() override { APOHalter::APODaten.reset(); }
};
} // namespace

TEST(Markierung, NeueMarkierungIstLeer)
{
    Markierung m;
    EXPECT_EQ(m.ID, 0);
    EXPECT_EQ(m.Bezeichnung, QString());
    EXPECT_FALSE(m.Sichtbar || m.manuell || m.FachMarkierung);
    // The loop dereferences all six set pointers, so it also requires the constructor to create
    // every set; empty means an empty set, not a null pointer.
    for (const auto& s : {m.Faecher, m.Halbjahre, m.Blockade, m.Folge, m.Ueber, m.loesch})
        EXPECT_TRUE(s->Leer());
}

TEST(Markierung, GespeicherteFormStehtInDerReihenfolgeDerDatei)
{
    // Each set gets its own letter, so two sets swapped in the stored order would change the
    // bytes.
    Markierung m;
    m.ID = 12;
    m.Bezeichnung = QStringLiteral("Ä");
    m.FachMarkierung = true;
    m.manuell = false;
    m.Sichtbar = true;
    m.Faecher->Setzen("a");
    m.Halbjahre->Setzen("b");
    m.Folge->Setzen("c");
    m.Blockade->Setzen("d");
    m.loesch->Setzen("e");
    m.Ueber->Setzen("f");
    QByteArray bytes;
    Datenstrom schreiben(&bytes);
    ASSERT_TRUE(m.Speichern(schreiben));
    // The identifier 12 takes two bytes, high byte first. "Ä" is one character but two UTF-8
    // bytes, hence the length 02. Of the three flag bytes the middle one is manuell, the one set
    // to false. Each set follows with a two-byte length that counts the enclosing commas, so ",a,"
    // has length 3. Note that loesch is stored before Ueber.
    const QByteArray erwartet = QByteArray::fromHex("000c"
                                                    "02c384"
                                                    "01"
                                                    "00"
                                                    "01") +
        QByteArray::fromHex("0003") + ",a," + QByteArray::fromHex("0003") + ",b," + QByteArray::fromHex("0003") +
        ",c," + QByteArray::fromHex("0003") + ",d," + QByteArray::fromHex("0003") + ",e," +
        QByteArray::fromHex("0003") + ",f,";
    EXPECT_EQ(bytes.toHex(), erwartet.toHex());

    // Reading must use up exactly the bytes written: AmEnde would fail if the reader skipped a
    // trailing field, Ok if it asked for more than was there.
    Datenstrom lesen(bytes);
    Markierung gelesen(lesen);
    EXPECT_TRUE(lesen.Ok());
    EXPECT_TRUE(lesen.AmEnde());
    EXPECT_EQ(gelesen.ID, 12);
    EXPECT_EQ(gelesen.Bezeichnung, QStringLiteral("Ä"));
    EXPECT_TRUE(gelesen.FachMarkierung);
    EXPECT_FALSE(gelesen.manuell);
    EXPECT_TRUE(gelesen.Sichtbar);
    EXPECT_EQ(gelesen.Faecher->Ausgeben(), ",a,");
    EXPECT_EQ(gelesen.Halbjahre->Ausgeben(), ",b,");
    EXPECT_EQ(gelesen.Folge->Ausgeben(), ",c,");
    EXPECT_EQ(gelesen.Blockade->Ausgeben(), ",d,");
    EXPECT_EQ(gelesen.loesch->Ausgeben(), ",e,");
    EXPECT_EQ(gelesen.Ueber->Ausgeben(), ",f,");
}

TEST(Markierung, AbgeschnittenerDatensatzSchlaegtFehl)
{
    Markierung m;
    m.Faecher->Setzen("M,D");
    QByteArray bytes;
    Datenstrom schreiben(&bytes);
    m.Speichern(schreiben);
    // Tries each proper prefix of the record, from no bytes up to one byte short. The constructor
    // has no return value, so the failure has to be read from the stream afterwards.
    for (qsizetype laenge = 0; laenge < bytes.size(); ++laenge) {
        Datenstrom lesen(bytes.left(laenge));
        Markierung gelesen(lesen);
        EXPECT_TRUE(lesen.Fehler()) << "Länge " << laenge;
    }
}

TEST(Markierung, CloneIstTiefeKopie)
{
    // The sets are held by pointer, so a memberwise copy would share them, and the changes to
    // kopie below would show up in m.
    auto m = Mk({.id = 5, .folge = "6", .blockade = "7"});
    auto kopie = m->Clone();
    kopie->Folge->Einfuegen("9");
    kopie->Faecher->Leeren();
    EXPECT_EQ(m->Folge->Ausgeben(), ",6,");
    EXPECT_EQ(m->Faecher->Ausgeben(), ",M,D,E,");
    EXPECT_EQ(kopie->ID, 5);
    EXPECT_EQ(kopie->Blockade->Ausgeben(), ",7,");
}

TEST(Markierung, BlockiertUndHalbjahrMoeglich)
{
    // One common element is enough to block, here 17. Whole elements are compared: 7 does not
    // match the 17 in the blocking set.
    auto m = Mk({.id = 5, .halbjahre = "3,4", .blockade = "1,17"});
    EXPECT_TRUE(m->Blockiert(Menge("0,17")));
    EXPECT_FALSE(m->Blockiert(Menge("0,7")));
    EXPECT_FALSE(m->Blockiert(Menge()));
    EXPECT_TRUE(m->HalbjahrMoeglich(3));
    EXPECT_FALSE(m->HalbjahrMoeglich(1));
}

TEST_F(GeladeneAPO, LeistungskursmarkierungenFolgenDemAngebotDerSchule)
{
    // Both markings allow the same subjects and differ in the identifier alone: 1 is also checked
    // against the school's offer, 3 is not.
    auto m1 = Mk({.id = 1, .faecher = "M,D"});
    auto m3 = Mk({.id = 3, .faecher = "M,D"});
    EXPECT_TRUE(m1->FachMoeglich("M"));
    EXPECT_FALSE(m1->FachMoeglich("D")); // allowed by the marking, not offered
    EXPECT_FALSE(m1->FachMoeglich("E")); // offered, not allowed by the marking
    EXPECT_TRUE(m3->FachMoeglich("D"));
    // With nothing offered, marking 1 refuses even M, while marking 3 still depends on its own
    // subjects alone.
    APOHalter::APODaten->AlleLKFaecher->Leeren();
    EXPECT_FALSE(m1->FachMoeglich("M"));
    EXPECT_TRUE(m3->FachMoeglich("M"));
}

TEST(Markierung, LeistungskursmarkierungOhneGeladeneAPOIstEinFehler)
{
    // Cleared here explicitly, because the holder is global and the test must not depend on the
    // order of the run.
    APOHalter::APODaten.reset();
    auto m1 = Mk({.id = 1, .faecher = "M"});
    EXPECT_THROW(m1->FachMoeglich("M"), APOFehler);
    // D is not among the marking's subjects, so the answer is false before the rule file is
    // needed; M passes that test and then runs into the missing file.
    EXPECT_FALSE(m1->FachMoeglich("D"));
    EXPECT_TRUE(Mk({.id = 3, .faecher = "M"})->FachMoeglich("M"));
}

TEST(APOGostMarkierungen, VersionOhneMarkierungen)
{
    APOGost apo;
    // The Max functions give the last valid index, not a count, so an empty list yields -1.
    EXPECT_EQ(apo.MarkierungMax(), -1);
    EXPECT_EQ(apo.FachMarkMax(), -1);
    EXPECT_EQ(apo.KursMarkMax(), -1);
    EXPECT_EQ(apo.MarkIDSuchen("LK"), 0);
    EXPECT_FALSE(apo.MarkierungMoeglich(0, 1, "M", Menge()));
    EXPECT_FALSE(apo.MarkierungMoeglich(0, 1));
    // Marking 0 is put into the result although this version defines no such marking, and the
    // empty input set does not cause an error.
    EXPECT_EQ(Text(apo.FolgeMarkZuMenge(Menge(), "M", 1)), ",0,");
    EXPECT_TRUE(apo.HalbjahrMark(1)->Leer());
    EXPECT_TRUE(apo.MarkLoesch(4)->Leer());
    EXPECT_TRUE(apo.MarkMengeUeber(Menge())->Leer());
    EXPECT_THROW(apo.MarkierungZeigen(0), std::out_of_range);
}

TEST(APOGostMarkierungen, ListenNachArtGetrennt)
{
    // The version list holds 5, 6, 7; the subject list holds 5, 7 and the course list 6. Each list
    // has its own indices, so 7 is found at 1 in the subject list but at 2 in the version list.
    auto apo = Version({{.id = 5, .fach = true, .name = "Fach"}, {.id = 6, .name = "Kurs"}, {.id = 7, .fach = true}});
    EXPECT_EQ(apo->MarkierungMax(), 2);
    EXPECT_EQ(apo->FachMarkMax(), 1);
    EXPECT_EQ(apo->KursMarkMax(), 0);
    EXPECT_EQ(apo->FachMarkierungZeigen(1)->ID, 7);
    EXPECT_EQ(apo->KursMarkierungZeigen(0)->ID, 6);
    // Compares pointers: both lists refer to the same object.
    EXPECT_EQ(apo->MarkierungZeigen(0), apo->FachMarkierungZeigen(0));
    EXPECT_EQ(apo->FachMarkierungSuchen(6), nullptr);
    EXPECT_EQ(apo->MarkierungSuchen(6)->ID, 6);
    EXPECT_TRUE(apo->MarkierungDoppelt(7));
    EXPECT_FALSE(apo->MarkierungDoppelt(8));
    EXPECT_EQ(apo->MarkIDSuchen("kURS"), 6);
    EXPECT_TRUE(apo->IstFachmarkierung(5));
    EXPECT_FALSE(apo->IstFachmarkierung(6));
    // The argument is an index, not an identifier: this removes marking 5 at position 0.
    apo->MarkierungLoeschen(0);
    EXPECT_EQ(apo->MarkierungMax(), 1);
    EXPECT_EQ(apo->FachMarkMax(), 1); // stays in the subject list
}

TEST(APOGostMarkierungen, UndefinierteKennungIstEinFehlerDerRegeldaten)
{
    // Following or classifying an unknown identifier throws, whereas asking whether it is possible
    // simply answers false.
    auto apo = Version({{.id = 5}});
    EXPECT_THROW(apo->FolgeMark(9, "M", 1), APOFehler);
    EXPECT_THROW(apo->FolgeFachMark(9, "M"), APOFehler);
    EXPECT_THROW(apo->MarkUeber(9), APOFehler);
    EXPECT_THROW(apo->IstFachmarkierung(9), APOFehler);
    EXPECT_FALSE(apo->MarkierungMoeglich(9, 1, "M"));
    EXPECT_FALSE(apo->FachMarkierungMoeglich(9, "M", Menge()));
}

TEST_F(GeladeneAPO, MarkierungMoeglichPrueftInDerRichtigenReihenfolge)
{
    // Marking 5 can fail on half-year, subject or blockade separately. Marking 6 has no half-years
    // at all, and 8 exists to block the other two.
    auto apo = Version({{.id = 5, .faecher = "M,D", .halbjahre = "3,4", .blockade = "8"},
                        {.id = 6, .fach = true, .faecher = "M", .halbjahre = "", .blockade = "8"},
                        {.id = 8}});
    struct Fall
    {
        // mitMenge selects the overload. Marking 5 with "0,8" appears twice for this reason: with
        // the set it is blocked by 8, without it no blockade is tested.
        qint64 id, h;
        QString fach, menge;
        bool mitMenge, erwartet;
    };
    const Fall faelle[] = {
        {5, 3, "M", "0", true, true},    {5, 2, "M", "0", true, false},   {5, 3, "E", "0", true, false},
        {5, 3, "M", "0,8", true, false}, {5, 3, "M", "0,8", false, true}, {6, 3, "M", "", true, false},
        {9, 3, "M", "", true, false},
    };
    for (const auto& f : faelle) {
        const bool ist = f.mitMenge ? apo->MarkierungMoeglich(f.id, f.h, f.fach, Menge(f.menge))
                                    : apo->MarkierungMoeglich(f.id, f.h, f.fach);
        EXPECT_EQ(ist, f.erwartet) << "Markierung " << f.id << " Halbjahr " << f.h << " Fach " << f.fach.toStdString()
                                   << " Menge " << f.menge.toStdString();
    }
    // This overload takes no subject and tests the half-year alone.
    EXPECT_TRUE(apo->MarkierungMoeglich(5, 4));
    EXPECT_FALSE(apo->MarkierungMoeglich(5, 1));
    // Subject markings: no half-year test, only the subject list is searched.
    EXPECT_TRUE(apo->FachMarkierungMoeglich(6, "M", Menge()));
    EXPECT_FALSE(apo->FachMarkierungMoeglich(6, "M", Menge("8")));
    EXPECT_FALSE(apo->FachMarkierungMoeglich(5, "M", Menge())); // a course marking
    // Marking 6 is absent because it has no half-years, yet it appears among the subject markings
    // below, where half-years do not count.
    EXPECT_EQ(Text(apo->MoeglicheMarkierungen(3, "M", Menge("0"))), ",5,8,");
    // Holding 8 drops 5, but 8 itself stays: a marking already held is not excluded for that
    // reason.
    EXPECT_EQ(Text(apo->MoeglicheMarkierungen(3, "M", Menge("8"))), ",8,");
    EXPECT_EQ(Text(apo->MoeglicheFachmarkierungen("M", Menge())), ",6,");
    EXPECT_EQ(Text(apo->HalbjahrMark(4)), ",5,8,");
}

TEST_F(GeladeneAPO, FolgemarkierungenInListenreihenfolgeEineStufeTief)
{
    auto apo = Version({{.id = 0, .folge = "12"},
                        {.id = 7, .folge = "10,9,99,11,4"},
                        {.id = 9, .folge = "0"},
                        {.id = 10, .fach = true},
                        {.id = 11, .halbjahre = "1"},
                        {.id = 4, .faecher = "D", .folge = "7"},
                        {.id = 12},
                        {.id = 20, .fach = true, .folge = "21,9,22"},
                        {.id = 21, .fach = true},
                        {.id = 22, .fach = true, .faecher = "D"}});
    // Subject and course markings alike; 99 unknown, 11 not in half-year 3,
    // 4 not for subject M; the follow-ups of 9 are not added.
    EXPECT_EQ(Text(apo->FolgeMark(7, "M", 3)), ",9,10,");
    // In half-year 1 marking 11 joins, the one half-year it allows.
    EXPECT_EQ(Text(apo->FolgeMark(7, "M", 1)), ",9,10,11,");
    EXPECT_EQ(Text(apo->FolgeMarkZuMenge(Menge(), "M", 3)), ",0,");
    EXPECT_EQ(Text(apo->FolgeMarkZuMenge(Menge("0"), "M", 3)), ",0,12,");
    // Marking 9 contributes 0, and 7 contributes 9 and 10. Marking 12 is missing although 0 leads
    // to it, because follow-ups are taken from the given set, not from the result.
    EXPECT_EQ(Text(apo->FolgeMarkZuMenge(Menge("9,7"), "M", 3)), ",0,9,10,");
    // Subject follow-ups: only subject markings, no half-year test.
    EXPECT_EQ(Text(apo->FolgeFachMark(20, "M")), ",21,");
    // The starting marking may be a course marking here; of its follow-ups just the subject
    // marking 10 is kept.
    EXPECT_EQ(Text(apo->FolgeFachMark(7, "M")), ",10,");
    // For a set, 7 is passed over as a course marking, so its follow-up 10 is missing even though
    // 10 allows D. Both results come from 20.
    EXPECT_EQ(Text(apo->FolgeFachMarkZuMenge(Menge("7,20"), "D")), ",21,22,");
    // Unlike FolgeMarkZuMenge, nothing is added for an empty set, not even 0.
    EXPECT_TRUE(apo->FolgeFachMarkZuMenge(Menge(), "M")->Leer());
}

TEST(APOGostMarkierungen, UeberUndLoeschSindDieEigenenMengen)
{
    auto apo = Version({{.id = 5, .ueber = "1,2", .loesch = "9"}, {.id = 6, .ueber = "2,3"}, {.id = 7, .ueber = "4"}});
    // Pointer comparison: the marking's own set is handed out, so a caller that changes it changes
    // the rule data.
    EXPECT_EQ(apo->MarkUeber(5), apo->MarkierungSuchen(5)->Ueber);
    EXPECT_EQ(apo->MarkLoesch(5), apo->MarkierungSuchen(5)->loesch);
    // The union names 2 once although both markings contain it; 4 stays out because 7 was not
    // asked for.
    EXPECT_EQ(Text(apo->MarkMengeUeber(Menge("6,5"))), ",1,2,3,");
}

TEST(APOGostMarkierungen, BlockadenEntfernenEinDurchlaufInListenreihenfolge)
{
    // The markings are visited once in list order, and one that has been removed no longer blocks.
    // With the list 1, 2, 3, marking 1 falls to 2, then 2 falls to 3, leaving 3. With 2 listed
    // first, it falls to 3 before 1 is visited, so 1 survives. If 1 and 5 block each other, the
    // one listed first goes.
    struct Fall
    {
        std::initializer_list<Def> defs;
        QString menge, erwartet;
    };
    // A blocked by B and B blocked by C (A = 1, B = 2, C = 3).
    const Fall faelle[] = {
        {{{.id = 1, .blockade = "2"}, {.id = 2, .blockade = "3"}, {.id = 3}}, "1,2,3", ",3,"},
        {{{.id = 2, .blockade = "3"}, {.id = 1, .blockade = "2"}, {.id = 3}}, "1,2,3", ",1,3,"},
        {{{.id = 1}, {.id = 5, .blockade = "1"}}, "1,5", ",1,"},
        {{{.id = 1, .blockade = "5"}, {.id = 5, .blockade = "1"}}, "1,5", ",5,"},
        {{{.id = 1, .blockade = "5"}}, "1", ",1,"},
    };
    for (const auto& f : faelle) {
        auto apo = Version(f.defs);
        // The set is changed in place, so each case needs a fresh one.
        Menge m(f.menge);
        apo->BlockadenEntfernen(m);
        EXPECT_EQ(m.Ausgeben(), f.erwartet) << "aus " << f.menge.toStdString();
    }
}

TEST(APODateiMarkierungen, KatalogNimmtDieErsteDefinitionJeKennung)
{
    APODatei datei;
    // Subject markings take precedence over course markings with the same identifier: 3 ends up as
    // "Fach drei" although "Kurs A" stands before it, and 7 stays "Fach A" against "Kurs B" of the
    // second version. Just 8 remains for the course list.
    datei.APO.push_back(Version({{.id = 3, .name = "Kurs A"},
                                 {.id = 7, .fach = true, .name = "Fach A"},
                                 {.id = 3, .fach = true, .name = "Fach drei"}}));
    datei.APO.push_back(Version({{.id = 7, .name = "Kurs B"}, {.id = 8, .name = "Kurs acht"}}));
    datei.AlleMarkierungenEinlesen();
    ASSERT_EQ(datei.AlleFachMarkierungMax(), 1);
    ASSERT_EQ(datei.AlleKursMarkierungMax(), 0);
    EXPECT_EQ(datei.AlleFachmarkierungZeigen(0)->Bezeichnung, "Fach A");
    EXPECT_EQ(datei.AlleFachmarkierungZeigen(1)->Bezeichnung, "Fach drei");
    EXPECT_EQ(datei.AlleKursMarkierungZeigen(0)->Bezeichnung, "Kurs acht");
    EXPECT_EQ(datei.AlleMarkierungSuchen(7)->Bezeichnung, "Fach A");
    EXPECT_EQ(datei.AlleMarkierungSuchen(7), datei.APO[0]->MarkierungSuchen(7)); // no copy
    EXPECT_EQ(datei.AlleMarkierungSuchen(3)->Bezeichnung, "Fach drei");
    EXPECT_EQ(datei.AlleMarkierungSuchen(4), nullptr);
    // "Kurs B" lost its identifier to "Fach A", so its name is not in the catalogue and the search
    // gives 0.
    EXPECT_EQ(datei.AlleMarkIDSuchen("Kurs B"), 0);
    EXPECT_EQ(datei.AlleMarkIDSuchen("kurs ACHT"), 8);
    EXPECT_THROW(datei.AlleKursMarkierungZeigen(1), std::out_of_range);
    datei.AlleMarkierungenEinlesen(); // built anew, not doubled
    EXPECT_EQ(datei.zAlleMarkierung.size(), 3u);
}

TEST(APODateiMarkierungen, PruefeMarkStringNormalisiertFuerEinHalbjahr)
{
    APODatei datei;
    // Half-year 3 allows 1, 2, 7 and 0, half-year 4 just 9; 5 is defined nowhere.
    datei.APO.push_back(Version({{.id = 1, .halbjahre = "3"},
                                 {.id = 2, .halbjahre = "3"},
                                 {.id = 9, .halbjahre = "4"},
                                 {.id = 7, .halbjahre = "3"},
                                 {.id = 0, .halbjahre = "3"}}));
    datei.AlleMarkierungenEinlesen();
    // Markings that are unknown or not allowed in the half-year are dropped, and a group left
    // empty disappears: "[1][9]" becomes "[1]". If no group remains, the result is "[0]". A star
    // belongs to its marking and goes with it, as in "[*9,2]". Numbers are rewritten without
    // leading zeros, so "[007]" becomes "[7]".
    const std::pair<QString, QString> faelle[] = {
        {"[1,9][2]", "[1][2]"}, {"[9]", "[0]"},      {"[*9,2]", "[2]"},    {"[1,*2]", "[1,*2]"}, {"[007]", "[7]"},
        {"[]", "[0]"},          {"", "[0]"},         {"[9][9,*9]", "[0]"}, {"[5]", "[0]"},       {"]", "[0]"},
        {"[1]]", "[1]"},        {"[1,x2]", "[1,2]"}, {"[*]", "[*0]"},      {"[1", "[1,"},        {"[1][9]", "[1]"},
    };
    for (const auto& [eingabe, erwartet] : faelle)
        EXPECT_EQ(datei.PruefeMarkString(eingabe, 3), erwartet) << "Eingabe " << eingabe.toStdString();
    // The same input as the first case, with the opposite outcome: 1 and 2 are dropped, and with 2
    // its whole group.
    EXPECT_EQ(datei.PruefeMarkString("[1,9][2]", 4), "[9]");
}

/*
 * Checks how setting, deleting, toggling and adapting markings change a subject's own marking set
 * and the sets of its six half-year courses. Each test starts from a new fixture that holds a
 * small regulation version and the subject M, and passes a version to the FachDaten operation
 * under test. Results are compared as text such as ",0,7,", so the expectations fix the order of
 * the markings as well as their presence. Some tests write a set directly to reach a state that
 * the operations themselves would refuse or complete.
 */
#include "student/FachDaten.h"

#include "rules/APOGost.h"
#include "rules/Markierung.h"

#include "Umgebung.h"

#include <gtest/gtest.h>

namespace
{
// The last four parameters share one type, so swapped lists still compile; callers pass {} to skip
// one. Mark(7, false, "1,2,3,4,5,6", {}, {}, {}, "8") fills only the deletion list.
MarkierungPtr Mark(qint64 id, bool fach, const QString& halbjahre, const QString& folge = {},
                   const QString& blockade = {}, const QString& ueber = {}, const QString& loesch = {})
{
    auto m = std::make_shared<Markierung>();
    m->ID = id;
    m->FachMarkierung = fach;
    m->Faecher->Setzen(QStringLiteral("D,M,PH"));
    m->Halbjahre->Setzen(halbjahre);
    m->Folge->Setzen(folge);
    m->Blockade->Setzen(blockade);
    m->Ueber->Setzen(ueber);
    m->loesch->Setzen(loesch);
    return m;
}

// A regulation version whose markings exercise every rule of the marking
// operations:
//  0 basic course, all half-years;  1 advanced course (subject marking),
//  half-years 3-6, overrides 0;  3 Abitur subject 3 (subject marking),
//  half-years 3-6, implies 7, blocked by 1;  4 a subject marking no half-year
//  allows;  5 only in half-years 1-2;  6 a course marking of half-years 1-4;
//  7 deletes 8 with it;  8 plain;  9 implies 10, which blocks 9;  11 implies 8.
class Markierungen : public ::testing::Test
{
protected:
    Markierungen()
        : umgebung({}, 6)
    {
        KUVRADaten::APODaten->AlleLKFaecher->Setzen(QStringLiteral("D,M"));
        apo.MarkierungAnfuegen(Mark(0, false, "1,2,3,4,5,6"));
        apo.MarkierungAnfuegen(Mark(1, true, "3,4,5,6", {}, {}, "0"));
        apo.MarkierungAnfuegen(Mark(3, true, "3,4,5,6", "7", "1"));
        apo.MarkierungAnfuegen(Mark(4, true, ""));
        apo.MarkierungAnfuegen(Mark(5, false, "1,2"));
        apo.MarkierungAnfuegen(Mark(6, false, "1,2,3,4"));
        apo.MarkierungAnfuegen(Mark(7, false, "1,2,3,4,5,6", {}, {}, {}, "8"));
        apo.MarkierungAnfuegen(Mark(8, false, "1,2,3,4,5,6"));
        apo.MarkierungAnfuegen(Mark(9, false, "1,2,3,4,5,6", "10", "10"));
        apo.MarkierungAnfuegen(Mark(10, false, "1,2,3,4,5,6"));
        apo.MarkierungAnfuegen(Mark(11, false, "1,2,3,4,5,6", "8"));
        fach = std::make_shared<FachDaten>(QStringLiteral("M"), std::make_shared<Menge>());
        // No marking is set here, yet the tests count on ",0," from the start: a newly entered
        // course already carries marking 0.
        for (qint64 h = 1; h <= 6; ++h)
            fach->KursEintragen(h, std::make_shared<::Kurs>());
    }

    // Also used for courses switched off with KursAus, whose markings stay readable.
    QString KursMarken(qint64 h) const { return fach->KursZeigen(h)->Markierung->Ausgeben(); }
    // List index 0 is half-year 1, so the expected lists read from half-year 1 to 6.
    QStringList AlleKurse() const
    {
        QStringList l;
        for (qint64 h = 1; h <= 6; ++h)
            l << KursMarken(h);
        return l;
    }

    // Declared first, so it is built before the version and the subject and destroyed after them.
    Dokumentumgebung umgebung;
    APOGost apo;
    FachDatenPtr fach;
};
} // namespace

TEST_F(Markierungen, NichtErlaubteKursmarkierungAendertNichtsUmschaltenLoeschtSieTrotzdem)
{
    fach->KursMarkierungSetzen(3, 5, apo);
    EXPECT_EQ(KursMarken(3), QStringLiteral(",0,"));
    // Written straight into the set, because KursMarkierungSetzen refuses 5 in half-year 3.
    // Switching then finds it present and removes it without asking whether it is allowed.
    fach->KursZeigen(3)->Markierung->Einfuegen(QStringLiteral("5"));
    fach->KursMarkierungSwitchen(3, 5, apo);
    EXPECT_EQ(KursMarken(3), QStringLiteral(",0,"));
    fach->KursMarkierungSwitchen(1, 5, apo);
    EXPECT_EQ(KursMarken(1), QStringLiteral(",0,5,"));
}

TEST_F(Markierungen, FolgemarkierungDieBlockiertVerdraengtDieGesetzte)
{
    // Setting 9 brings in 10, and 10 blocks 9, so only the implied marking remains beside 0.
    fach->KursMarkierungSetzen(2, 9, apo);
    EXPECT_EQ(KursMarken(2), QStringLiteral(",0,10,"));
}

TEST_F(Markierungen, UeberschriebeneMarkierungGehtBeimSetzen)
{
    fach->KursMarkierungSetzen(4, 1, apo);
    EXPECT_EQ(KursMarken(4), QStringLiteral(",1,"));
    fach->KursMarkierungSetzen(2, 1, apo);
    EXPECT_EQ(KursMarken(2), QStringLiteral(",0,")) << "advanced course not allowed in half-year 2";
}

TEST_F(Markierungen, LoeschenLaesstImmerDieNull)
{
    fach->KursMarkierungLoeschen(1, 0, apo);
    EXPECT_EQ(KursMarken(1), QStringLiteral(",0,"));
    // Setting 1 pushes out 0, so deleting 1 would leave the course empty; 0 is put back instead.
    fach->KursMarkierungSetzen(4, 1, apo);
    fach->KursMarkierungLoeschen(4, 1, apo);
    EXPECT_EQ(KursMarken(4), QStringLiteral(",0,"));
    fach->KursMarkierungLoeschen(4, 42, apo);
    EXPECT_EQ(KursMarken(4), QStringLiteral(",0,")) << "a marking the version does not define";
}

TEST_F(Markierungen, LoeschmengeGehtMitUndFolgenDerUebrigenKommenZurueck)
{
    fach->KursZeigen(1)->Markierung->Setzen(QStringLiteral("0,7,8"));
    fach->KursMarkierungLoeschen(1, 7, apo);
    EXPECT_EQ(KursMarken(1), QStringLiteral(",0,"));
    // Deleting 7 takes 8 along and leaves 0 and 11. As 11 implies 8, that marking returns at the
    // end, hence ",0,11,8,".
    fach->KursZeigen(2)->Markierung->Setzen(QStringLiteral("0,7,8,11"));
    fach->KursMarkierungLoeschen(2, 7, apo);
    EXPECT_EQ(KursMarken(2), QStringLiteral(",0,11,8,"));
}

TEST_F(Markierungen, FachmarkierungOhneMoeglichenKursWirdNichtGesetzt)
{
    // Marking 4 lists no half-year, so no course can take it and the subject set stays empty,
    // which prints as ",".
    fach->FachmarkierungSetzen(4, apo);
    EXPECT_EQ(fach->Fachmarkierung->Ausgeben(), QStringLiteral(","));
    EXPECT_EQ(AlleKurse(), QStringList(6, QStringLiteral(",0,")));
}

TEST_F(Markierungen, FachmarkierungSetzenErreichtDieErlaubtenHalbjahre)
{
    fach->FachmarkierungSetzen(3, apo);
    EXPECT_EQ(fach->Fachmarkierung->Ausgeben(), QStringLiteral(",3,"));
    EXPECT_EQ(AlleKurse(), QStringList({",0,", ",0,", ",0,3,7,", ",0,3,7,", ",0,3,7,", ",0,3,7,"}));
    // Marking 1 blocks 3 and overrides 0; the implied 7 stays.
    fach->FachmarkierungSetzen(1, apo);
    EXPECT_EQ(fach->Fachmarkierung->Ausgeben(), QStringLiteral(",1,"));
    // 7 stands before 1 because 0 and 3 are taken out of ",0,3,7," and 1 is appended.
    EXPECT_EQ(KursMarken(3), QStringLiteral(",7,1,"));
}

TEST_F(Markierungen, FachmarkierungLoeschenAuchAusNichtBelegtenKursen)
{
    fach->FachmarkierungSetzen(3, apo);
    // Course 5 is switched off but must still lose 3. The implied 7 stays everywhere, since
    // marking 3 has no deletion list.
    fach->KursAus(5);
    fach->FachmarkierungLoeschen(3, apo);
    EXPECT_EQ(fach->Fachmarkierung->Ausgeben(), QStringLiteral(","));
    EXPECT_EQ(AlleKurse(), QStringList({",0,", ",0,", ",0,7,", ",0,7,", ",0,7,", ",0,7,"}));
}

TEST_F(Markierungen, UmschaltenEinerKursmarkierungUeberAlleHalbjahre)
{
    // 6 is a course marking, so the switch leaves the subject set empty and works on the courses
    // alone, reaching half-years 1 to 4.
    fach->FachmarkierungSwitchen(6, apo);
    EXPECT_EQ(fach->Fachmarkierung->Ausgeben(), QStringLiteral(","));
    EXPECT_EQ(AlleKurse(), QStringList({",0,6,", ",0,6,", ",0,6,", ",0,6,", ",0,", ",0,"}));
    fach->FachmarkierungSwitchen(6, apo);
    EXPECT_EQ(AlleKurse(), QStringList(6, QStringLiteral(",0,")));
}

TEST_F(Markierungen, UmschaltenEinerFachmarkierung)
{
    fach->FachmarkierungSwitchen(3, apo);
    EXPECT_TRUE(fach->Fachmarkierung->Enthalten(3));
    fach->FachmarkierungSwitchen(3, apo);
    EXPECT_FALSE(fach->Fachmarkierung->Enthalten(3));
    EXPECT_FALSE(fach->KursZeigen(4)->IstMarkiert(3));
}

TEST_F(Markierungen, AnpassenUnterGleicherVersionErgaenztFolgemarkierungen)
{
    fach->Fachmarkierung->Setzen(QStringLiteral("3"));
    // Set directly so that the implied 7 is absent; adapting has to add it.
    for (qint64 h = 3; h <= 6; ++h)
        fach->KursZeigen(h)->Markierung->Setzen(QStringLiteral("0,3"));
    fach->MarkierungenAnpassen(apo);
    EXPECT_EQ(fach->Fachmarkierung->Ausgeben(), QStringLiteral(",3,"));
    EXPECT_EQ(AlleKurse(), QStringList({",0,", ",0,", ",0,3,7,", ",0,3,7,", ",0,3,7,", ",0,3,7,"}));
}

TEST_F(Markierungen, AnpassenLoeschtVerboteneMarkierungNurInBelegtenKursen)
{
    fach->KursZeigen(3)->Markierung->Setzen(QStringLiteral("0,5"));
    fach->KursZeigen(4)->Markierung->Setzen(QStringLiteral("0,5"));
    // With course 4 switched off, adapting skips it and the forbidden 5 survives there, while
    // course 3 loses it.
    fach->KursAus(4);
    fach->MarkierungenAnpassen(apo);
    EXPECT_EQ(KursMarken(3), QStringLiteral(",0,"));
    EXPECT_EQ(KursMarken(4), QStringLiteral(",0,5,"));
}

TEST_F(Markierungen, AnpassenOhneMarkierungNullStelltSieWiederHer)
{
    APOGost ohneNull;
    // This version does not define 0, so adapting first drops it from "0,8" and then restores it
    // behind 8.
    ohneNull.MarkierungAnfuegen(Mark(8, false, "1,2,3,4,5,6"));
    fach->KursZeigen(1)->Markierung->Setzen(QStringLiteral("0,8"));
    fach->MarkierungenAnpassen(ohneNull);
    EXPECT_EQ(KursMarken(1), QStringLiteral(",8,0,"));
}

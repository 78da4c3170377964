/*
 * Checks how a student's missed hours are summed and cleared per half-year. Sums come either from
 * the taken courses of the course path or, once Manuell is set, from hours stored by hand in the
 * personal data. The fixture fills the courses so that each wrongly counted one changes the total.
 */
#include "student/Schueler.h"

#include "SchuelerFixtur.h"

#include <gtest/gtest.h>

namespace
{
class SchuelerFehlstundenTest : public ::testing::Test
{
protected:
    // D taken in 1 to 3 with 2 + h hours (1 unexcused) per half-year, and a
    // course of half-year 2 not taken that holds 50 hours.
    SchuelerFehlstundenTest()
    {
        s = std::make_shared<Schueler>();
        const FachDatenPtr d = Fach(QStringLiteral("D"), {1, 2, 3});
        // Gives D 3, 4 and 5 hours in half-years 1 to 3.
        for (qint64 h = 1; h <= 3; ++h) {
            d->KursZeigen(h)->Fehl = 2 + h;
            d->KursZeigen(h)->UnentFehl = 1;
        }
        s->Laufbahn->FachdatenAnfuegen(d);
        const FachDatenPtr m = Fach(QStringLiteral("M"), {1, 3});
        m->KursZeigen(2)->Fehl = 50;
        m->KursZeigen(2)->UnentFehl = 50;
        m->KursZeigen(3)->Fehl = 10;
        s->Laufbahn->FachdatenAnfuegen(m);
    }

    Schuelerumgebung umgebung;
    SchuelerPtr s;
};
} // namespace

TEST_F(SchuelerFehlstundenTest, SummeAusDenKursenOderAusDerHandeingabe)
{
    const Menge eins3(QStringLiteral("1,3"));
    // D gives 3 and 5, M gives 10 in half-year 3; the unexcused 2 are D's alone.
    EXPECT_EQ(s->LiefereFehlStd(eins3), 3 + 5 + 10);
    EXPECT_EQ(s->LiefereFehlStdUnent(eins3), 2);
    EXPECT_EQ(s->LiefereFehlStd(Menge(QStringLiteral("2"))), 4) << "the course not taken counts nothing";

    Fehlstunden& f = *s->Basis->Fehlstd;
    // From here the stored hours count: 10 + 5 = 15 for half-years 1 and 3.
    f.Manuell = true;
    f.FehlStundenSpeichern(10, 1);
    f.FehlStundenSpeichern(0, 2);
    f.FehlStundenSpeichern(5, 3);
    f.UFehlstundenSpeichern(4, 3);
    EXPECT_EQ(s->LiefereFehlStd(eins3), 15) << "whatever the courses hold";
    EXPECT_EQ(s->LiefereFehlStdUnent(eins3), 4);
}

TEST_F(SchuelerFehlstundenTest, HalbjahreAusserhalbZaehlenNichts)
{
    EXPECT_EQ(s->LiefereFehlStd(Menge()), 0);
    EXPECT_EQ(s->LiefereFehlStd(Menge(QStringLiteral("0,7,99"))), 0);
}

TEST_F(SchuelerFehlstundenTest, LoeschenTrifftNurBelegteKurseDesHalbjahrs)
{
    // D's 4 hours go, while M's 50 belong to a course not taken and stay.
    s->LoescheFehlStunden(2);
    EXPECT_EQ(s->Laufbahn->FachdatenZeigen(0)->KursZeigen(2)->Fehl, 0);
    EXPECT_EQ(s->Laufbahn->FachdatenZeigen(0)->KursZeigen(2)->UnentFehl, 0);
    EXPECT_EQ(s->Laufbahn->FachdatenZeigen(1)->KursZeigen(2)->Fehl, 50) << "not taken: kept";
    EXPECT_EQ(s->Laufbahn->FachdatenZeigen(0)->KursZeigen(3)->Fehl, 5) << "other half-year";
}


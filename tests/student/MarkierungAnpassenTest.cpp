#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/APOHalter.h"
#include "rules/Markierung.h"
#include "student/FachDaten.h"
#include "student/Regelanwendung.h"

#include "rules/MarkierungFixtur.h"

#include <gtest/gtest.h>

namespace
{
using MarkierungFixtur::Def;
using MarkierungFixtur::Mk;
using MarkierungFixtur::Version;

// Installs a loaded rule file whose school offers the given advanced courses.
class GeladeneAPO : public ::testing::Test
{
protected:
    void SetUp() override
    {
        APOHalter::APODaten = std::make_shared<APODatei>();
        APOHalter::APODaten->AlleLKFaecher->Setzen(QStringLiteral("M,E"));
    }
    void TearDown() override { APOHalter::APODaten.reset(); }
};
} // namespace

TEST_F(GeladeneAPO, AnpassenEntferntWasDieVersionNichtErlaubt)
{
    auto apo = Version({{.id = 0, .faecher = "M", .halbjahre = "1,2"},
                        {.id = 5, .faecher = "M", .halbjahre = "1"},
                        {.id = 6, .fach = true, .faecher = "M"},
                        {.id = 7, .fach = true, .faecher = "D"}});
    FachDaten fach(6);
    fach.Fachkuerzel = "M";
    fach.Fachmarkierung->Setzen("6,5,7,99");
    Regelanwendung::FachMarkierungAnpassen(*apo, fach);
    // 5 is a course marking, 7 not for M, 99 unknown.
    EXPECT_EQ(fach.Fachmarkierung->Ausgeben(), ",6,");

    fach.KursZeigen(1)->Markierung->Setzen("0,5,6,7,99");
    Regelanwendung::KursMarkierungAnpassen(*apo, fach, 1);
    EXPECT_EQ(fach.KursZeigen(1)->Markierung->Ausgeben(), ",0,5,6,");
    fach.KursZeigen(3)->Markierung->Setzen("0,5,6");
    Regelanwendung::KursMarkierungAnpassen(*apo, fach, 3);
    // Neither 0 nor 5 is allowed in half-year 3; the base marking is not put back.
    EXPECT_EQ(fach.KursZeigen(3)->Markierung->Ausgeben(), ",6,");
    // A half-year the subject does not hold changes nothing.
    Regelanwendung::KursMarkierungAnpassen(*apo, fach, 40);
}

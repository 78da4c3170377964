/*
 * Checks how the filters of a Kursraster are applied to the subjects, language courses and courses
 * of a student. A raster is built for a regulation version and then decodes a filter text;
 * Regelanwendung combines it with the student data and answers yes or no. Judging a course also
 * needs the value of its grade, which comes from the rule file in the global APOHalter::APODaten,
 * so those tests load a small one first.
 */
#include "rules/NotenBytes.h"

#include "core/Datenstrom.h"
#include "rules/APODatei.h"
#include "rules/APOFehler.h"
#include "rules/APOGost.h"
#include "rules/APOHalter.h"
#include "rules/Fachgruppe.h"
#include "rules/Halbjahr.h"
#include "rules/Kursraster.h"
#include "rules/Notensystem.h"
#include "student/FachDaten.h"
#include "student/Kurs.h"
#include "student/Regelanwendung.h"
#include "student/SprachKurs.h"

#include <gtest/gtest.h>

namespace
{
// A regulation version with six subjects and the subject group 12 of the
// natural sciences (one of its subjects, CH, is not a subject of the version).
std::shared_ptr<APOGost> Version()
{
    auto apo = std::make_shared<APOGost>();
    apo->APOFaecher = std::make_shared<Menge>(QStringLiteral("D,E,M,PH,BI,GE"));
    auto gruppe = std::make_shared<Fachgruppe>(12);
    gruppe->Faecher = std::make_shared<Menge>(QStringLiteral("M,PH,BI,CH"));
    apo->FachgruppeAnfuegen(gruppe);
    return apo;
}

TEST(Kursraster, FachMoeglichPrueftFachUndFachmarkierungen)
{
    Kursraster raster(Version());
    // The second field names the subject group, the third the required markings and the fourth the
    // range of grade values; "?" leaves a field open.
    QString s = QStringLiteral("{?,12,[5],?}");
    raster.Decodiere(s);
    FachDaten fach;
    fach.Fachkuerzel = QStringLiteral("PH");
    fach.Fachmarkierung = std::make_shared<Menge>(QStringLiteral("5"));
    EXPECT_TRUE(Regelanwendung::FachMoeglich(raster, fach));
    fach.Fachmarkierung = std::make_shared<Menge>(QStringLiteral("6"));
    EXPECT_FALSE(Regelanwendung::FachMoeglich(raster, fach));
    // The marking fits again, so the subject alone causes the refusal.
    fach.Fachkuerzel = QStringLiteral("D");
    fach.Fachmarkierung = std::make_shared<Menge>(QStringLiteral("5"));
    EXPECT_FALSE(Regelanwendung::FachMoeglich(raster, fach)) << "D is not in subject group 12";
}

TEST(Kursraster, SekIKursMoeglichVerlangtBeginnUndDauerDerErstenGruppe)
{
    Kursraster raster(Version());
    // For language courses the first group is a pair of classes and not a set of markings: begun
    // in class 7 at the latest and kept at least up to class 10. A course from 6 to 10 passes, one
    // from 7 to 9 does not.
    QString s = QStringLiteral("{?,?,[7,10][*9],?}");
    raster.Decodiere(s);
    SprachKurs kurs;
    kurs.Fach = QStringLiteral("E");
    kurs.SIVon = 6;
    kurs.SIBis = 10;
    EXPECT_TRUE(Regelanwendung::SekIKursMoeglich(raster, kurs));
    kurs.SIVon = 8;
    EXPECT_FALSE(Regelanwendung::SekIKursMoeglich(raster, kurs)) << "begun in class 8, later than 7";
    kurs.SIVon = 7;
    kurs.SIBis = 9;
    EXPECT_FALSE(Regelanwendung::SekIKursMoeglich(raster, kurs)) << "kept only up to class 9";
    // The classes 7 to 10 now meet both limits exactly, which leaves the subject as the only
    // reason to refuse.
    kurs.SIBis = 10;
    kurs.Fach = QStringLiteral("F");
    EXPECT_FALSE(Regelanwendung::SekIKursMoeglich(raster, kurs)) << "F is no subject of the version";

    // A raster that has decoded no filter sets no class limits, so even a course from 9 to 9 is
    // accepted.
    Kursraster ohneGruppe(Version());
    kurs.Fach = QStringLiteral("E");
    kurs.SIVon = 9;
    kurs.SIBis = 9;
    EXPECT_TRUE(Regelanwendung::SekIKursMoeglich(ohneGruppe, kurs));
}

// A loaded rule file whose half-years 0 to 7 grade in points; the grades
// "15", "10", "05" and "00" have the values 15, 10, 5 and 0.
class GeladeneRegeldatei
{
public:
    GeladeneRegeldatei()
    {
        Datenstrom strom(NotenBytes::Notensystem(1, QStringLiteral("Punkte"),
                                                 {{"15", "sehr gut plus", "15", 15},
                                                  {"10", "gut minus", "10", 10},
                                                  {"05", "ausreichend", "05", 5},
                                                  {"00", "ungenügend", "00", 0}}));
        auto punkte = std::make_shared<Notensystem>(strom);
        auto datei = std::make_shared<APODatei>();
        // Eight half-years are appended in order, so the position in zHalbjahre is the half-year
        // number. They all share one grade system object.
        for (int h = 0; h <= 7; ++h) {
            auto halbjahr = std::make_shared<Halbjahr>();
            halbjahr->NotensystemID = 1;
            halbjahr->dasNotensystem = punkte;
            datei->zHalbjahre.push_back(halbjahr);
        }
        APOHalter::APODaten = datei;
    }
    // The rule file is global, so it is removed when the test ends and cannot influence later
    // ones. Copying is forbidden because the destructor of a copy would remove it while the first
    // object still counts on it.
    ~GeladeneRegeldatei() { APOHalter::APODaten.reset(); }
    GeladeneRegeldatei(const GeladeneRegeldatei&) = delete;
    GeladeneRegeldatei& operator=(const GeladeneRegeldatei&) = delete;
};

// Replaces the whole set of markings, including the 0 that a new course carries, so callers must
// list 0 themselves if they want it.
KursPtr Kursmit(const char* note, const char* markierungen, bool vorhanden = true)
{
    auto kurs = std::make_shared<Kurs>();
    kurs->Note = QString::fromUtf8(note);
    kurs->Markierung = std::make_shared<Menge>(QString::fromUtf8(markierungen));
    kurs->vorhanden = vorhanden;
    return kurs;
}

struct KursFall
{
    const char* name;
    const char* fach;
    const char* note;
    const char* markierungen;
    bool vorhanden;
    bool moeglich;
};

// GoogleTest finds this function through the namespace of KursFall and prints the case name;
// without it, a failure would show the raw bytes of the struct.
void PrintTo(const KursFall& f, std::ostream* os)
{
    *os << f.name;
}

class KursrasterKursMoeglich : public ::testing::TestWithParam<KursFall>
{ };

// The filter "{?,12,[1][2,*4],5:15}": a course of subject group 12 that is an
// advanced course (1), or carries 2 but not 4, with 5 to 15 points.
TEST_P(KursrasterKursMoeglich, PrueftVorhandenFachMarkierungenUndNotenwert)
{
    // Must stay alive until KursMoeglich has run, because the grade value is looked up in the
    // loaded rule file.
    const GeladeneRegeldatei regeldatei;
    Kursraster raster(Version());
    QString s = QStringLiteral("{?,12,[1][2,*4],5:15}");
    raster.Decodiere(s);
    const KursFall& fall = GetParam();
    const KursPtr kurs = Kursmit(fall.note, fall.markierungen, fall.vorhanden);
    EXPECT_EQ(Regelanwendung::KursMoeglich(raster, QString::fromUtf8(fall.fach), kurs, 3), fall.moeglich);
}

// Apart from the accepted courses, each case breaks one condition. Both limits belong to the
// range, so 5 and 15 pass while 0 fails, and a missing grade counts as -100 and fails too. With
// "0,2,4" the first group lacks its 1 and the second is ruled out by the 4.
INSTANTIATE_TEST_SUITE_P(Kursraster, KursrasterKursMoeglich,
                         ::testing::Values(KursFall {"LeistungskursMitZehnPunkten", "M", "10", "0,1", true, true},
                                           KursFall {"UntereGrenze", "PH", "05", "0,1", true, true},
                                           KursFall {"ObereGrenze", "BI", "15", "0,2", true, true},
                                           KursFall {"UnterDerUntergrenze", "M", "00", "0,1", true, false},
                                           KursFall {"OhneNoteIstDerWertMinusHundert", "M", "", "0,1", true, false},
                                           KursFall {"ZweiteGruppeMitAusgeschlossenerVier", "M", "10", "0,2,4", true,
                                                     false},
                                           KursFall {"KeineGruppeErfuellt", "M", "10", "0,3", true, false},
                                           KursFall {"FachNichtInDerGruppe", "D", "10", "0,1", true, false},
                                           KursFall {"NichtVorhandenTrotzGuterNote", "M", "15", "0,1", false, false}));

TEST(Kursraster, KursMoeglichOhneKursIstFalsch)
{
    Kursraster raster(Version());
    EXPECT_FALSE(Regelanwendung::KursMoeglich(raster, QStringLiteral("M"), nullptr, 3));
}

TEST(Kursraster, KursMoeglichOhneGeladeneRegeldateiMeldetDenFehler)
{
    // Clears whatever an earlier test may have left behind. The raster sets no grade limit, but
    // the grade value is determined anyway, so the missing rule file reaches the caller as
    // APOFehler.
    APOHalter::APODaten.reset();
    Kursraster raster(Version());
    EXPECT_THROW(Regelanwendung::KursMoeglich(raster, QStringLiteral("M"), Kursmit("10", "0"), 3), APOFehler);
}

TEST(Kursraster, MarkierungNullLaesstJedenNeuenKursZu)
{
    const GeladeneRegeldatei regeldatei;
    Kursraster raster(Version());
    QString s = QStringLiteral("{?,?,[0],?}");
    raster.Decodiere(s);
    // A new course carries marking 0 by itself, which is all that "[0]" asks for. Its grade is
    // worth 0 points and still passes, because the grade field is open.
    auto kurs = std::make_shared<Kurs>();
    kurs->Note = QStringLiteral("00");
    EXPECT_TRUE(Regelanwendung::KursMoeglich(raster, QStringLiteral("GE"), kurs, 1));
}
} // namespace

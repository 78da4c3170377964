/*
 * Checks a subject row: courses per half-year, markings, weekly hours, conditions and stored
 * bytes. Each test first sets up a Dokumentumgebung, since the number of half-years comes from it,
 * then builds the row with NeuesFach, directly or from a byte stream. Some streams end with
 * Waechter, a marker that reads back correctly only if the row consumed exactly its own bytes.
 */
#include "student/FachDaten.h"

#include "AlteFormen.h"
#include "Umgebung.h"

#include <gtest/gtest.h>

namespace
{
// A bare row yields null for its half-years, so the loop gives each one a course and callers can
// dereference KursZeigen for 1 to HalbjahrMax() without a check.
FachDatenPtr NeuesFach(const QString& kuerzel, const QString& markierung = QString())
{
    // The row keeps this very Menge, not a copy, so a fresh one per call stops two rows from
    // sharing markings.
    auto fach = std::make_shared<FachDaten>(kuerzel, std::make_shared<Menge>(markierung));
    for (qint64 h = 1; h <= fach->HalbjahrMax(); ++h)
        fach->KursEintragen(h, std::make_shared<Kurs>());
    return fach;
}

} // namespace

TEST(FachDaten, NeueZeileHatKeinenKursBisZumEintragen)
{
    Dokumentumgebung umgebung;
    auto markierung = std::make_shared<Menge>(QStringLiteral("3"));
    FachDaten f(QStringLiteral("M"), markierung);
    EXPECT_EQ(f.Fachmarkierung, markierung) << "the row takes the given set itself";
    EXPECT_EQ(f.HalbjahrMax(), 6);
    EXPECT_EQ(f.KursZeigen(1), nullptr);
    EXPECT_FALSE(f.KursVorhanden(1));
    auto kurs = std::make_shared<Kurs>();
    f.KursEintragen(2, kurs);
    EXPECT_EQ(f.KursZeigen(2), kurs);
    EXPECT_EQ(f.KursZeigen(0), nullptr);
    EXPECT_EQ(f.KursZeigen(7), nullptr);
}

TEST(FachDaten, RundwegVersion30GibtJedesByteWieder)
{
    Dokumentumgebung umgebung({QStringLiteral("Z")});
    const FachDatenPtr f = NeuesFach(QStringLiteral("PH"), QStringLiteral("1,0"));
    f->KursZeigen(3)->Note = QStringLiteral("13");
    f->KursZeigen(4)->Markierung->Einfuegen(QStringLiteral("2"));
    f->KursAus(6);
    const QByteArray daten = Geschrieben([&](Datenstrom& s) {
        f->Speichern(s);
        s.SchreibeInt32(Waechter);
    });
    Datenstrom s(daten);
    FachDaten gelesen(s, 30);
    EXPECT_EQ(s.LeseInt32(), Waechter);
    ASSERT_TRUE(s.Ok()) << s.Fehlermeldung().toStdString();
    EXPECT_EQ(gelesen.Fachkuerzel, QStringLiteral("PH"));
    EXPECT_EQ(gelesen.Fachmarkierung->Ausgeben(), QStringLiteral(",1,0,"));
    EXPECT_EQ(gelesen.KursZeigen(3)->Note, QStringLiteral("13"));
    EXPECT_TRUE(gelesen.KursZeigen(4)->IstLK());
    EXPECT_FALSE(gelesen.KursVorhanden(6));
    EXPECT_EQ(Gespeichert(gelesen), Gespeichert(*f));
}

// The subject has a one-byte length (1, 'D'), a set a two-byte one with the high byte first (0, 3
// before ",0,"). The 0, 1 after the subject markings is the course count, one because the
// environment has a single half-year. Fixed bytes reveal a format change that reader and writer
// make together, which a round trip would miss.
TEST(FachDaten, FesteBytesEinerZeileMitEinemHalbjahr)
{
    Dokumentumgebung umgebung({}, 1);
    // "D", subject markings ",", one course: taken, no grade, ",0,", 0, 0,
    // no info, no additional grades.
    const QByteArray daten = Bytes({1, 'D', 0, 1, ',', 0, 1, 1, 0, 0, 3, ',', '0', ',', 0, 0, 0, 0, 0, 0, 0});
    Datenstrom s(daten);
    FachDaten f(s, 30);
    ASSERT_TRUE(s.Ok());
    EXPECT_TRUE(s.AmEnde());
    EXPECT_EQ(f.Fachkuerzel, QStringLiteral("D"));
    EXPECT_TRUE(f.KursVorhanden(1));
    EXPECT_EQ(Gespeichert(f), daten);
}

// Six half-years are in force. Of 8 stored courses the last two are read and dropped; with 4
// stored, half-years 5 and 6 get courses that are not taken and have no grade; a count of 0 or -3
// is followed by no course data.
TEST(FachDaten, GespeicherteKursanzahlUngleichDenHalbjahren)
{
    Dokumentumgebung umgebung({}, 6);
    struct Fall
    {
        qint64 gespeichert;
        qint64 version;
    };
    for (const Fall fall : {Fall {8, 30}, Fall {8, 1}, Fall {4, 20}, Fall {0, 30}, Fall {-3, 30}}) {
        AlteFormen::Fach alt;
        alt.kuerzel = QStringLiteral("E");
        for (qint64 i = 1; i <= fall.gespeichert; ++i) {
            AlteFormen::Kurs k;
            k.note = QString::number(i);
            alt.kurse.append(k);
        }
        // Set apart from the list because no list can have -3 entries.
        alt.anzahl = fall.gespeichert;
        const QByteArray daten = Geschrieben([&](Datenstrom& s) {
            AlteFormen::Schreibe(s, fall.version, alt);
            s.SchreibeInt32(Waechter);
        });
        Datenstrom s(daten);
        FachDaten f(s, fall.version);
        EXPECT_EQ(s.LeseInt32(), Waechter) << "stored count " << fall.gespeichert;
        ASSERT_TRUE(s.Ok());
        for (qint64 h = 1; h <= 6; ++h) {
            ASSERT_NE(f.KursZeigen(h), nullptr) << "half-year " << h;
            const bool gespeichert = h <= fall.gespeichert;
            EXPECT_EQ(f.KursZeigen(h)->Note, gespeichert ? QString::number(h) : QString()) << "half-year " << h;
            EXPECT_EQ(f.KursVorhanden(h), gespeichert) << "count " << fall.gespeichert << " half-year " << h;
        }
    }
}

// The count 0x7F00 announces 32512 courses, yet no byte follows it.
TEST(FachDaten, KursanzahlUeberDenRestSchlaegtFehl)
{
    Dokumentumgebung umgebung;
    const QByteArray daten = Bytes({1, 'D', 0, 1, ',', 0x7F, 0x00});
    Datenstrom s(daten);
    FachDaten f(s, 30);
    EXPECT_TRUE(s.Fehler());
}

// One taken half-year in the set is enough, so 2 satisfies "2,7". In "3,7,0" the 3 is switched
// off, and 7 and 0 lie outside 1 to 6.
TEST(FachDaten, KursVorhandenMitMengeSiehtNurDieEigenenHalbjahre)
{
    Dokumentumgebung umgebung;
    const FachDatenPtr f = NeuesFach(QStringLiteral("D"));
    for (qint64 h = 1; h <= 6; ++h)
        f->KursAus(h);
    f->KursAn(2);
    EXPECT_TRUE(f->KursVorhanden(Menge(QStringLiteral("2,7"))));
    EXPECT_FALSE(f->KursVorhanden(Menge(QStringLiteral("3,7,0"))));
    EXPECT_FALSE(f->KursVorhanden(Menge()));
}

TEST(FachDaten, KursAusUndAnBehaltenNoteUndMarkierungen)
{
    Dokumentumgebung umgebung;
    const FachDatenPtr f = NeuesFach(QStringLiteral("D"));
    f->KursZeigen(3)->Note = QStringLiteral("09");
    f->KursZeigen(3)->Markierung->Einfuegen(QStringLiteral("3"));
    f->KursAus(3);
    EXPECT_FALSE(f->KursVorhanden(3));
    f->KursAn(3);
    EXPECT_TRUE(f->KursVorhanden(3));
    EXPECT_EQ(f->KursZeigen(3)->Note, QStringLiteral("09"));
    EXPECT_EQ(f->KursZeigen(3)->Markierung->Ausgeben(), QStringLiteral(",0,3,"));
}

TEST(FachDaten, Wochenstunden)
{
    Dokumentumgebung umgebung;
    Dokumentumgebung::SetzeRegeldatei(6, {}, QStringLiteral("S8,L8"));
    struct Fall
    {
        const char* kuerzel;
        const char* markierung;
        bool vorhanden;
        qint64 stunden;
    };
    // Marking 1 or 2 gives 5 hours, even for S8 and SP-P. Without them, S8 from the rule data set
    // above gives 4, the endings "-P" and "-v" give 2, and M gives 3. The plain subject "P" also
    // gives 3, so it is not taken for an ending. A course not taken has 0.
    const Fall faelle[] = {
        {"D", "0,2", true, 5},   {"S8", "0,2", true, 5}, {"S8", "0", true, 4},
        {"SP-P", "0", true, 2},  {"KU-v", "0", true, 2}, {"SP-P", "0,1", true, 5},
        {"SP-P", "0", false, 0}, {"M", "0", true, 3},    {"P", "0", true, 3},
    };
    for (const Fall& f : faelle) {
        const FachDatenPtr fach = NeuesFach(QString::fromUtf8(f.kuerzel));
        fach->KursZeigen(1)->Markierung->Setzen(QString::fromUtf8(f.markierung));
        fach->KursZeigen(1)->vorhanden = f.vorhanden;
        EXPECT_EQ(fach->Wochenstunden(1), f.stunden) << f.kuerzel << " " << f.markierung;
    }
}

// Markings are compared as whole elements, so the leading 1 of "14" does not count, while the 1 in
// "5,1" does.
TEST(FachDaten, IstAbifach)
{
    Dokumentumgebung umgebung;
    EXPECT_TRUE(NeuesFach(QStringLiteral("D"), QStringLiteral("3"))->istAbifach());
    EXPECT_TRUE(NeuesFach(QStringLiteral("D"), QStringLiteral("5,1"))->istAbifach());
    EXPECT_FALSE(NeuesFach(QStringLiteral("D"), QStringLiteral("5,6"))->istAbifach());
    EXPECT_FALSE(NeuesFach(QStringLiteral("D"), QStringLiteral("14"))->istAbifach());
}

TEST(FachDaten, FachmarkierungsbedingungMitAusschluss)
{
    Dokumentumgebung umgebung;
    const FachDatenPtr f = NeuesFach(QStringLiteral("D"), QStringLiteral("1,5"));
    struct Fall
    {
        const char* bedingung;
        bool erfuellt;
    };
    // The subject holds 1 and 5. Inside brackets all elements must hold, so "[1,2]" fails for want
    // of 2; bracket groups are alternatives, so "[2][1]" succeeds through its second. A star
    // demands absence. An empty condition or group is met, but text without brackets is not.
    // Elements are matched as text, so "01" and "+1" differ from "1", though spaces around an
    // element are ignored.
    const Fall faelle[] = {
        {"", true},      {"1", false},    {"[]", true},     {"[1,2]", false}, {"[2][1]", true},
        {"[*4]", true},  {"[*1]", false}, {"[1,*3]", true}, {"[1,,2]", true}, {" [1]", false},
        {"[01]", false}, {"[+1]", false}, {"[ 1 ]", true},  {"[2", false},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(f->ErfuelltFachMarkierung(QString::fromUtf8(fall.bedingung)), fall.erfuellt) << fall.bedingung;
}

TEST(FachDaten, KopieTeiltKeineKurseUndMengen)
{
    Dokumentumgebung umgebung;
    const FachDatenPtr f = NeuesFach(QStringLiteral("D"), QStringLiteral("3"));
    f->KursZeigen(2)->Note = QStringLiteral("10");
    const FachDatenPtr kopie = f->Clone();
    EXPECT_EQ(Gespeichert(*kopie), Gespeichert(*f));
    kopie->KursZeigen(2)->Note = QStringLiteral("01");
    kopie->KursZeigen(2)->Markierung->Einfuegen(QStringLiteral("1"));
    kopie->Fachmarkierung->Einfuegen(QStringLiteral("1"));
    EXPECT_EQ(f->KursZeigen(2)->Note, QStringLiteral("10"));
    EXPECT_FALSE(f->KursZeigen(2)->IstLK());
    EXPECT_FALSE(f->Fachmarkierung->Enthalten(1));
}

// The kinds change while the row already exists, so it must be told. Half-year 5 is switched off
// first to show that a course not taken is adapted as well.
TEST(FachDaten, GeaenderteArtenErreichenAlleKurse)
{
    Dokumentumgebung umgebung({QStringLiteral("A")});
    const FachDatenPtr f = NeuesFach(QStringLiteral("D"));
    f->KursAus(5);
    Dokumentumgebung::SetzeArten({QStringLiteral("A"), QStringLiteral("B")});
    f->MBasisZusatzdatenGeaendert();
    for (qint64 h = 1; h <= 6; ++h)
        EXPECT_EQ(f->KursZeigen(h)->ZusatzNoten->MaxZusatzNoten(), 1) << "half-year " << h;
}

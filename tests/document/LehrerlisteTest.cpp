/*
 * Checks the teacher list: its order by abbreviation, the lookups, replacing and deleting by
 * position, and the section it reads from and writes to a Datenstrom. Several tests fill a list
 * through Einfuegen and compare the abbreviations joined by Kuerzel, so that one string shows
 * order and content together. Positions start at 1, and a position outside the list yields a null
 * pointer from Zeigen.
 */
#include "core/Datenstrom.h"
#include "document/Lehrerliste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{
QString Kuerzel(const Lehrerliste& liste)
{
    QStringList k;
    for (qint64 i = 1; i <= liste.AnzahlLehrer(); ++i)
        k << liste.Zeigen(i)->Kurz;
    return k.join(QLatin1Char(','));
}

LehrerPtr L(const char* kurz, const char* name = "")
{
    return std::make_shared<Lehrer>(QString::fromUtf8(kurz), QString::fromUtf8(name));
}
} // namespace

TEST(Lehrerliste, SortiertNachKuerzelMitGrossVorKleinUndLeeremZuerst)
{
    Lehrerliste liste;
    for (const char* k : {"ac", "AB", "ab", "Z", "a", ""})
        liste.Einfuegen(L(k));
    // The leading comma comes from the empty abbreviation in first place. "Z" before "a" shows
    // that case decides before the letter does.
    EXPECT_EQ(Kuerzel(liste), ",AB,Z,a,ab,ac");
    EXPECT_EQ(liste.Zeigen(0), nullptr);
    EXPECT_EQ(liste.Zeigen(liste.AnzahlLehrer() + 1), nullptr);
}

TEST(Lehrerliste, GleichesKuerzelKommtVorDenVorhandenen)
{
    Lehrerliste liste;
    liste.Einfuegen(L("MUE", "alt"));
    liste.Einfuegen(L("MUE", "neu"));
    // The lookup returns the first match, so "neu" also proves that the later insertion went in
    // front of its equal.
    EXPECT_EQ(liste.KuerzelDoppelt(QStringLiteral("MUE"))->Name, "neu");
    EXPECT_EQ(liste.KuerzelDoppelt(QStringLiteral("mue")), nullptr);
    EXPECT_FALSE(liste.KuerzelVorhanden(QStringLiteral("mue")));
    EXPECT_EQ(liste.LiefereLehrerName(QStringLiteral("XY")), "");
}

TEST(Lehrerliste, LeeresKuerzelNurFuerKuerzelVorhanden)
{
    Lehrerliste liste;
    EXPECT_FALSE(liste.KuerzelVorhanden(QString()));
    liste.Einfuegen(L(""));
    EXPECT_EQ(liste.KuerzelDoppelt(QString()), nullptr);
    EXPECT_TRUE(liste.KuerzelVorhanden(QString()));
}

TEST(Lehrerliste, ErsetzenSortiertDenGeaendertenLehrerNeuEin)
{
    Lehrerliste liste;
    for (const char* k : {"AA", "BB", "CC"})
        liste.Einfuegen(L(k));
    LehrerPtr erster = liste.Zeigen(1);
    erster->Kurz = QStringLiteral("ZZ");
    // The position passed is the old one. The teacher is taken out at 1 and sorted in again, so
    // the former "AA" moves behind "CC" as "ZZ".
    liste.Ersetzen(1, erster);
    EXPECT_EQ(Kuerzel(liste), "BB,CC,ZZ");
    // Position 0 replaces nobody and inserts the teacher as a new one.
    liste.Ersetzen(0, L("AB"));
    EXPECT_EQ(Kuerzel(liste), "AB,BB,CC,ZZ");
    liste.LoescheLehrer(0);
    liste.LoescheLehrer(-1);
    EXPECT_EQ(liste.AnzahlLehrer(), 4);
}

TEST(Lehrerliste, AbschnittLiestSortiertUndAlteVersionenLesenNichts)
{
    QByteArray bytes;
    Datenstrom s(&bytes);
    // The section is a 16-bit count followed by abbreviation and name for each teacher. The
    // teachers are written out of order here because Laden has to sort them.
    s.SchreibeInt16(2);
    s.SchreibePString(QStringLiteral("ZZ"));
    s.SchreibePString(QStringLiteral("Zorn"));
    s.SchreibePString(QStringLiteral("AA"));
    s.SchreibePString(QStringLiteral("Abel"));

    Datenstrom lesen(bytes);
    Lehrerliste liste;
    liste.Laden(lesen, 10);
    EXPECT_TRUE(lesen.Ok());
    EXPECT_EQ(lesen.Rest(), 0);
    EXPECT_EQ(Kuerzel(liste), "AA,ZZ");

    Datenstrom alt(bytes);
    Lehrerliste leer;
    leer.Laden(alt, 9);
    // A file of version 9 has no such section, so nothing may be consumed, or whatever follows
    // would be read from the wrong place.
    EXPECT_EQ(alt.Rest(), bytes.size());
    EXPECT_EQ(leer.AnzahlLehrer(), 0);
}

TEST(Lehrerliste, AnonymeKopieEnthaeltKeineLehrer)
{
    Lehrerliste liste;
    liste.Einfuegen(L("MUE", "Müller"));
    QByteArray normal;
    Datenstrom n(&normal);
    ASSERT_TRUE(liste.Speichern(n, false));
    EXPECT_TRUE(normal.contains("MUE"));
    QByteArray anonym;
    Datenstrom a(&anonym);
    ASSERT_TRUE(liste.Speichern(a, true));
    // Just the count, zero. The length is given because the literal would otherwise end at its
    // first zero byte and compare as empty.
    EXPECT_EQ(anonym, QByteArray("\x00\x00", 2));
}

TEST(Lehrerliste, JedeEinfuegeordnungGibtDieselbeOrdnung)
{
    std::vector<const char*> kuerzel = {"AB", "ab", "ac"};
    // next_permutation reaches all six orders only when it starts from the smallest one under the
    // same comparison. Without strcmp it would compare the pointers' addresses.
    std::sort(kuerzel.begin(), kuerzel.end(), [](const char* a, const char* b) { return std::strcmp(a, b) < 0; });
    do {
        Lehrerliste liste;
        for (const char* k : kuerzel)
            liste.Einfuegen(L(k));
        EXPECT_EQ(Kuerzel(liste), "AB,ab,ac") << kuerzel[0] << " " << kuerzel[1] << " " << kuerzel[2];
    } while (std::next_permutation(kuerzel.begin(), kuerzel.end(),
                                   [](const char* a, const char* b) { return std::strcmp(a, b) < 0; }));
}

TEST(Lehrerliste, KuerzelNachCodepunktAuchJenseitsDerBasisebene)
{
    // U+FF21 (fullwidth A) comes before U+1F600, although the latter's first
    // UTF-16 unit is smaller.
    const QString breit = QString(QChar(0xFF21));
    const QString jenseits = QString::fromUcs4(U"\U0001F600", 1);
    Lehrerliste liste;
    // Inserted in the reverse of the expected order, so the result cannot come from merely
    // appending.
    liste.Einfuegen(std::make_shared<Lehrer>(jenseits, QString()));
    liste.Einfuegen(std::make_shared<Lehrer>(breit, QString()));
    liste.Einfuegen(std::make_shared<Lehrer>(QStringLiteral("z"), QString()));
    ASSERT_EQ(liste.AnzahlLehrer(), 3);
    EXPECT_EQ(liste.Zeigen(1)->Kurz, "z");
    EXPECT_EQ(liste.Zeigen(2)->Kurz, breit);
    EXPECT_EQ(liste.Zeigen(3)->Kurz, jenseits);
}

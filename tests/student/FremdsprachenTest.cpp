/*
 * Checks the ordered list of language courses: reading it from streams of several versions,
 * writing it, and moving, deleting, finding and filtering entries. Positions count from 1. Liste
 * builds a list from subject names and Faecher turns one back into names, so most checks compare
 * plain string lists.
 */
#include "student/Fremdsprachen.h"

#include "AlteFormen.h"
#include "Umgebung.h"

#include <gtest/gtest.h>

namespace
{
Fremdsprachen Liste(const QStringList& faecher)
{
    Fremdsprachen l;
    for (const QString& f : faecher)
        l.Anfuegen(std::make_shared<SprachKurs>(f));
    return l;
}

QStringList Faecher(const Fremdsprachen& l)
{
    QStringList faecher;
    for (qint64 i = 1; i <= l.Anzahl(); ++i)
        faecher << l.ZeigeSprache(i)->Fach;
    return faecher;
}

} // namespace

// The middle entry has an empty subject but full data, so its bytes must be consumed before it is
// dropped, or "F" and the marker would be misread. Saving then writes the count 2 of the remaining
// entries, not the 3 that was read.
TEST(Fremdsprachen, EintragOhneFachWirdGelesenUndVerworfen)
{
    Dokumentumgebung umgebung;
    for (qint64 version : {2, 13, 19, 30}) {
        const QByteArray daten = Geschrieben([&](Datenstrom& s) {
            s.SchreibeInt16(3);
            for (const char* fach : {"E", "", "F"}) {
                AlteFormen::Sprache k;
                k.fach = QString::fromUtf8(fach);
                k.bereich = QStringLiteral(",5,9,");
                k.von = 5;
                k.bis = 9;
                k.noten = QList<QString>(7);
                AlteFormen::Schreibe(s, version, k);
            }
            s.SchreibeInt32(Waechter);
        });
        Datenstrom s(daten);
        Fremdsprachen l(s, version, 1);
        EXPECT_EQ(s.LeseInt32(), Waechter) << "version " << version;
        ASSERT_TRUE(s.Ok());
        EXPECT_EQ(Faecher(l), QStringList({"E", "F"})) << "version " << version;
        EXPECT_EQ(Gespeichert(l).left(2), Bytes({0, 2}));
    }
}

// FF FE is -2. In both cases the trailing 9 must stay unread, which is why one byte remains.
TEST(Fremdsprachen, AnzahlNullOderNegativLiestNurDieAnzahl)
{
    Dokumentumgebung umgebung;
    for (const QByteArray& daten : {Bytes({0, 0, 9}), Bytes({0xFF, 0xFE, 9})}) {
        Datenstrom s(daten);
        Fremdsprachen l(s, 30, 1);
        EXPECT_EQ(l.Anzahl(), 0);
        EXPECT_EQ(s.Rest(), 1);
    }
}

// The count 0x1000 announces 4096 entries with only two bytes left. The read fails, and the list
// stays empty.
TEST(Fremdsprachen, AnzahlUeberDenRestSchlaegtFehl)
{
    Dokumentumgebung umgebung;
    Datenstrom s(Bytes({0x10, 0, 1, 'E'}));
    Fremdsprachen l(s, 30, 1);
    EXPECT_TRUE(s.Fehler());
    EXPECT_EQ(l.Anzahl(), 0);
}

TEST(Fremdsprachen, RundwegGibtJedesByteWieder)
{
    Dokumentumgebung umgebung;
    Fremdsprachen l = Liste({"E", "F", "L6"});
    l.ZeigeSprache(2)->Von = 7;
    l.ZeigeSprache(2)->Noten[3] = QStringLiteral("2+");
    const QByteArray daten = Gespeichert(l);
    Datenstrom s(daten);
    Fremdsprachen gelesen(s, 30, 1);
    ASSERT_TRUE(s.Ok());
    EXPECT_TRUE(s.AmEnde());
    EXPECT_EQ(Faecher(gelesen), QStringList({"E", "F", "L6"}));
    EXPECT_EQ(Gespeichert(gelesen), daten);
}

TEST(Fremdsprachen, Verschiebe)
{
    Dokumentumgebung umgebung;
    struct Fall
    {
        qint64 von;
        qint64 nach;
        QStringList erwartet;
    };
    // The target is the position before which the entry is placed, counted before it is taken out.
    // Moving 1 to 3 thus puts A in front of C, giving B, A, C, and moving 1 to 2 changes nothing.
    // One past the end, 4 here, is a valid target and moves the entry to the back.
    const Fall faelle[] = {
        {1, 3, {"B", "A", "C"}}, {3, 1, {"C", "A", "B"}}, {1, 4, {"B", "C", "A"}},
        {1, 2, {"A", "B", "C"}}, {2, 2, {"A", "B", "C"}}, {2, 1, {"B", "A", "C"}},
    };
    for (const Fall& f : faelle) {
        Fremdsprachen l = Liste({"A", "B", "C"});
        l.Verschiebe(f.von, f.nach);
        EXPECT_EQ(Faecher(l), f.erwartet) << f.von << " -> " << f.nach;
        EXPECT_EQ(l.Anzahl(), 3);
    }
}

TEST(Fremdsprachen, LoeschenNachPositionUndFach)
{
    Dokumentumgebung umgebung;
    Fremdsprachen l = Liste({"A", "B", "C"});
    l.Loeschen(4);
    EXPECT_EQ(Faecher(l), QStringList({"A", "B", "C"}));
    l.Loeschen(2);
    EXPECT_EQ(Faecher(l), QStringList({"A", "C"}));
    EXPECT_EQ(l.Anzahl(), 2);
    EXPECT_EQ(l.ZeigeSprache(3), nullptr);

    Fremdsprachen doppelt = Liste({"E", "F", "E"});
    // Kept so that the check below can tell by pointer which of the two "E" entries survived:
    // deleting by subject ignores case and removes just the first match.
    const SprachKursPtr zweites = doppelt.ZeigeSprache(3);
    doppelt.Loeschen(QStringLiteral("e"));
    EXPECT_EQ(Faecher(doppelt), QStringList({"F", "E"}));
    EXPECT_EQ(doppelt.FindeSprache(QStringLiteral("e")), zweites);
    doppelt.Loeschen(QStringLiteral("X"));
    EXPECT_EQ(doppelt.Anzahl(), 2);
}

TEST(Fremdsprachen, FindenIgnoriertGrossUndKleinschreibung)
{
    Dokumentumgebung umgebung;
    Fremdsprachen l = Liste({"E", "L6"});
    EXPECT_EQ(l.FindeSprache(QStringLiteral("l6")), l.ZeigeSprache(2));
    EXPECT_EQ(l.FindeSprache(QStringLiteral("F")), nullptr);
}

// The result tells whether an entry was removed, not whether the allowed set changed. Additional
// subjects such as S0 have no effect. An empty set allows nothing and clears the list, and
// repeating the call returns false because nothing is left to remove.
TEST(Fremdsprachen, ErlaubteFremdsprachen)
{
    Dokumentumgebung umgebung;
    Fremdsprachen alle = Liste({"E", "F", "L6"});
    EXPECT_FALSE(alle.ErlaubteFremdsprachenGeaendert(Menge(QStringLiteral("L6,F,E,S0"))));
    EXPECT_EQ(alle.Anzahl(), 3);
    EXPECT_TRUE(alle.ErlaubteFremdsprachenGeaendert(Menge(QStringLiteral("F"))));
    EXPECT_EQ(Faecher(alle), QStringList({"F"}));
    EXPECT_TRUE(alle.ErlaubteFremdsprachenGeaendert(Menge()));
    EXPECT_EQ(alle.Anzahl(), 0);
    EXPECT_FALSE(alle.ErlaubteFremdsprachenGeaendert(Menge()));
}

// The set merges the two "E" entries, while the copy keeps all three in their order and has course
// objects of its own.
TEST(Fremdsprachen, FachMengeUndKopie)
{
    Dokumentumgebung umgebung;
    EXPECT_TRUE(Fremdsprachen().FachMenge()->Leer());
    Fremdsprachen l = Liste({"E", "F", "E"});
    EXPECT_EQ(l.FachMenge()->Ausgeben(), QStringLiteral(",E,F,"));
    const FremdsprachenPtr kopie = l.Clone();
    EXPECT_EQ(Gespeichert(*kopie), Gespeichert(l));
    EXPECT_NE(kopie->ZeigeSprache(1), l.ZeigeSprache(1));
    kopie->ZeigeSprache(1)->Von = 9;
    EXPECT_EQ(l.ZeigeSprache(1)->Von, 0);
}

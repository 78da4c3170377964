/*
 * Checks the list of additional grades that belongs to a course. A list built without a stream
 * gets one empty entry per kind in the current document, while a list read from a stream keeps
 * what was stored, even if it does not fit those kinds. When the kinds change later,
 * MBasisZusatzdatenGeaendert gives the course a list in the new order and carries the grades over
 * by ID.
 */
#include "student/Kurs.h"
#include "student/KursZusatzNoten.h"

#include "Umgebung.h"

#include <gtest/gtest.h>

namespace
{
// Shows the list as "ID=grade" in its own order, so one comparison covers order, IDs and grades.
// The loop includes the bound because MaxZusatzNoten is the last index; at -1 it does not run.
QStringList IDs(const KursZusatzNoten& l)
{
    QStringList ids;
    for (qint64 i = 0; i <= l.MaxZusatzNoten(); ++i)
        ids << l.ZeigeZusatzNote(i)->ID + QLatin1Char('=') + l.ZeigeZusatzNote(i)->Note;
    return ids;
}
} // namespace

TEST(KursZusatzNoten, OhneArtenIstDieListeLeerUndWirdAlsNullGespeichert)
{
    Dokumentumgebung umgebung;
    KursZusatzNoten l;
    EXPECT_EQ(l.MaxZusatzNoten(), -1);
    EXPECT_EQ(Geschrieben([&](Datenstrom& s) { l.Speichern(s); }), Bytes({0, 0}));
}

TEST(KursZusatzNoten, GespeicherteListeWirdWieGespeichertGelesen)
{
    Dokumentumgebung umgebung({QStringLiteral("A")});
    // Two grades that do not match the document's one kind, one of them empty.
    const QByteArray daten = Bytes({0, 2, 1, 'Q', 0, 1, 'R', 2, 'x', 'y'});
    Datenstrom s(daten);
    KursZusatzNoten l(s);
    ASSERT_TRUE(s.Ok());
    EXPECT_TRUE(s.AmEnde());
    EXPECT_EQ(IDs(l), QStringList({QStringLiteral("Q="), QStringLiteral("R=xy")}));
    EXPECT_EQ(Geschrieben([&](Datenstrom& w) { l.Speichern(w); }), daten);
}

TEST(KursZusatzNoten, NegativeAnzahlGibtLeereListe)
{
    Dokumentumgebung umgebung;
    // The count reads as -1 and is treated as an empty list. The byte 7 must stay unread, hence a
    // rest of 1.
    Datenstrom s(Bytes({0xFF, 0xFF, 7}));
    KursZusatzNoten l(s);
    EXPECT_EQ(l.MaxZusatzNoten(), -1);
    EXPECT_EQ(s.Rest(), 1);
}

TEST(KursZusatzNoten, AnzahlUeberDenRestSchlaegtFehl)
{
    Dokumentumgebung umgebung;
    // The count claims 32767 entries with only two bytes left. The stream fails and the list stays
    // empty rather than partly filled.
    Datenstrom s(Bytes({0x7F, 0xFF, 0, 0}));
    KursZusatzNoten l(s);
    EXPECT_TRUE(s.Fehler());
    EXPECT_EQ(l.MaxZusatzNoten(), -1);
}

TEST(KursZusatzNoten, SuchenFindetDasErsteUndEinfuegenSchreibtAlle)
{
    Dokumentumgebung umgebung({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("a")});
    KursZusatzNoten l;
    // IDs are compared without regard to case, so "a" finds the entry "A" at index 0.
    // NoteEinfuegen below goes on through the list and fills both "A" and "a".
    EXPECT_EQ(l.SucheZusatzNote(QStringLiteral("a")), l.ZeigeZusatzNote(0));
    EXPECT_EQ(l.SucheZusatzNote(QStringLiteral("Z")), nullptr);
    l.NoteEinfuegen(KursZusatzNote(QStringLiteral("A"), QStringLiteral("1")));
    EXPECT_EQ(IDs(l), QStringList({QStringLiteral("A=1"), QStringLiteral("B="), QStringLiteral("a=1")}));
    // An ID that is not in the list adds no entry.
    l.NoteEinfuegen(KursZusatzNote(QStringLiteral("Z"), QStringLiteral("2")));
    EXPECT_EQ(IDs(l), QStringList({QStringLiteral("A=1"), QStringLiteral("B="), QStringLiteral("a=1")}));
}

TEST(KursZusatzNoten, GeaenderteArtenRichtenJedenKursNeuAus)
{
    Dokumentumgebung umgebung({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    Kurs k;
    // The course is marked as not taken to show that it is aligned all the same.
    k.vorhanden = false;
    k.ZusatzNoten->ZeigeZusatzNote(0)->Note = QStringLiteral("a");
    k.ZusatzNoten->ZeigeZusatzNote(1)->Note = QStringLiteral("b");
    k.ZusatzNoten->ZeigeZusatzNote(2)->Note = QStringLiteral("c");

    struct Fall
    {
        const char* name;
        QStringList arten;
        QStringList erwartet;
    };
    const Fall faelle[] = {
        {"added at the end", {"A", "B", "C", "D"}, {"A=a", "B=b", "C=c", "D="}},
        {"removed", {"A", "C"}, {"A=a", "C=c"}},
        {"reordered", {"C", "A", "B"}, {"C=c", "A=a", "B=b"}},
        {"none left", {}, {}},
    };
    for (const Fall& f : faelle) {
        Kurs kopie = k;
        kopie.ZusatzNoten = k.ZusatzNoten; // the course's own list, re-aligned below
        Dokumentumgebung::SetzeArten(f.arten);
        // Both courses point to the same list at this moment, so the call has to give kopie a new
        // one. Changing the list in place would alter k too, and the last check in the loop would
        // fail.
        kopie.MBasisZusatzdatenGeaendert();
        EXPECT_EQ(IDs(*kopie.ZusatzNoten), f.erwartet) << f.name;
        EXPECT_EQ(IDs(*k.ZusatzNoten), QStringList({"A=a", "B=b", "C=c"})) << f.name << ": old list changed";
    }
}

TEST(KursZusatzNoten, UmbenannteArtBehaeltDieNote)
{
    Dokumentumgebung umgebung({QStringLiteral("A")});
    Kurs k;
    k.ZusatzNoten->ZeigeZusatzNote(0)->Note = QStringLiteral("a");
    auto arten = std::make_shared<ZusatzNoten>();
    // The kind keeps its ID "A" and only gets another name. Grades are matched by ID, so the grade
    // survives.
    arten->Anfuegen(std::make_shared<ZusatzNote>(QStringLiteral("A"), QStringLiteral("Mitarbeit")));
    KUVRADaten::BasisZusatzNoten = arten;
    k.MBasisZusatzdatenGeaendert();
    EXPECT_EQ(IDs(*k.ZusatzNoten), QStringList({QStringLiteral("A=a")}));
}

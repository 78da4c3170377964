/*
 * Checks three popup menus by the texts and check marks of their actions, without opening them.
 * Two of them depend on data built here: the Abitur menu reads its grades from the rule file set
 * in KUVRADaten, the course menu from the group passed to it. Since the rule file is global, a
 * test that needs one holds a Regeldatei object while it runs.
 */
#include "ui/controls/AbiturNotenMenue.h"
#include "ui/controls/KopfNotenMenue.h"
#include "ui/controls/KursNummernMenue.h"

#include "blocking/Kursgruppe.h"
#include "core/Datenstrom.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/Halbjahr.h"
#include "rules/Notensystem.h"

#include <QAction>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

// Without this, googletest would print a QString as a list of characters. It is inline because
// Prueffixtur.h defines the same function, and two plain definitions in one program would clash.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace
{
QStringList Texte(const QMenu& menue)
{
    QStringList texte;
    for (const QAction* a : menue.actions())
        texte << a->text();
    return texte;
}

QStringList Markiert(const QMenu& menue)
{
    QStringList texte;
    for (const QAction* a : menue.actions())
        if (a->isChecked())
            texte << a->text();
    return texte;
}

// Writes a grade system in the binary form that the constructor of Notensystem reads. The third
// field is the last index and not the count; each grade then has its short form twice, a text and
// a number one lower. A, B, C give 2, then "3" and 2, "2" and 1, "1" and 0.
NotensystemPtr System(const QStringList& kuerzel)
{
    QByteArray daten;
    {
        Datenstrom s(&daten);
        s.SchreibeInt16(1);
        s.SchreibePString(QStringLiteral("System"));
        s.SchreibeInt16(kuerzel.size() - 1);
        qint64 wert = kuerzel.size();
        for (const QString& k : kuerzel) {
            s.SchreibePString(k);
            s.SchreibePString(k);
            s.SchreibePString(QString::number(wert));
            s.SchreibeInt16(--wert);
        }
    }
    // The writing stream has ended with its block before this second one reads the same bytes from
    // the start.
    Datenstrom s(daten);
    return std::make_shared<Notensystem>(s);
}

// A rule file with two course half-years whose Abitur position (3) has its own
// grade system, different from the one of the last list entry's neighbours.
class Regeldatei
{
public:
    Regeldatei()
    {
        KUVRADaten::Zuruecksetzen();
        auto apo = std::make_shared<APODatei>();
        for (qint64 h = 0; h <= 3; ++h) {
            auto halbjahr = std::make_shared<Halbjahr>();
            halbjahr->ID = h;
            halbjahr->dasNotensystem = h == 3 ? System({"A", "B", "C"}) : System({"x", "y"});
            apo->zHalbjahre.push_back(halbjahr);
        }
        KUVRADaten::APODaten = apo;
    }
    // The whole program shares the rule file; without this reset a later test would still find it.
    ~Regeldatei() { KUVRADaten::Zuruecksetzen(); }
    Regeldatei(const Regeldatei&) = delete;
    Regeldatei& operator=(const Regeldatei&) = delete;
};

KursDatenPtr KursMit(const QString& bloecke, const QString& schueler)
{
    auto k = std::make_shared<KursDaten>();
    k->Bloecke->Setzen(bloecke);
    k->Schueler->Setzen(schueler);
    return k;
}
} // namespace

TEST(KopfNotenMenue, BietetDieVierKopfnotenInDieserReihenfolgeOhneHaken)
{
    KopfNotenMenue m;
    EXPECT_EQ(Texte(m), QStringList({"sehr gut", "gut", "befriedigend", "unbefriedigend"}));
    EXPECT_TRUE(Markiert(m).isEmpty());
    for (const QAction* a : m.actions())
        EXPECT_EQ(a->menu(), nullptr);
}

TEST(AbiturNotenMenue, ListetDieNotenDesAbiturNotensystemsAbIndexNull)
{
    Regeldatei regeln;
    AbiturNotenMenue m(QStringLiteral("B"));
    EXPECT_EQ(Texte(m), QStringList({"A", "B", "C"}));
    EXPECT_EQ(Markiert(m), QStringList({"B"}));
}

TEST(AbiturNotenMenue, OhnePassendeNoteTraegtKeinEintragDenHaken)
{
    Regeldatei regeln;
    // No grade, an unknown one, and x, which exists only in the system of the half-years 0 to 2
    // and so must not be found.
    for (const QString& aktuell : {QString(), QStringLiteral("Z"), QStringLiteral("x")}) {
        AbiturNotenMenue m(aktuell);
        EXPECT_EQ(m.actions().size(), 3);
        EXPECT_TRUE(Markiert(m).isEmpty()) << aktuell.toStdString();
    }
}

TEST(AbiturNotenMenue, OhneRegeldateiBleibtDasMenueLeer)
{
    KUVRADaten::Zuruecksetzen();
    AbiturNotenMenue m(QStringLiteral("A"));
    EXPECT_TRUE(m.actions().isEmpty());
}

TEST(KursNummernMenue, ZeigtNurDieKurseDesBlocksMitIhrerNummerUndSchuelerzahl)
{
    Kursgruppe gruppe(QStringLiteral("M"), QString());
    gruppe.KursAnfuegen(KursMit(QStringLiteral("1,2"), QStringLiteral("11,12,13")));
    gruppe.KursAnfuegen(KursMit(QStringLiteral("3"), QStringLiteral("14")));
    gruppe.KursAnfuegen(KursMit(QStringLiteral("2"), QString()));
    // The number is the course's place in the group and not in the block: the second course lies
    // in block 3 and is skipped, yet the third stays Nr.3.
    KursNummernMenue m(gruppe, 2);
    EXPECT_EQ(
        Texte(m),
        QStringList({QStringLiteral("Kurs Nr.1 - 3 Schüler*innen"), QStringLiteral("Kurs Nr.3 - 0 Schüler*innen")}));
    EXPECT_TRUE(Markiert(m).isEmpty());
}

TEST(KursNummernMenue, ZweistelligeZahlenOhneFuehrendeNullen)
{
    Kursgruppe gruppe;
    QStringList schueler;
    for (int i = 1; i <= 18; ++i)
        schueler << QString::number(100 + i);
    // Only the tenth course gets the 18 students, so the last entry has two digits in both
    // numbers.
    for (int i = 1; i <= 10; ++i)
        gruppe.KursAnfuegen(KursMit(QStringLiteral("7"), i == 10 ? schueler.join(',') : QString()));
    KursNummernMenue m(gruppe, 7);
    ASSERT_EQ(m.actions().size(), 10);
    EXPECT_EQ(m.actions().last()->text(), QStringLiteral("Kurs Nr.10 - 18 Schüler*innen"));
    // The blocking window reads the course number back out of the text.
    EXPECT_EQ(m.actions().last()->text().mid(8).section('-', 0, 0).trimmed().toInt(), 10);
}

TEST(KursNummernMenue, LeereGruppeOderFremderBlockGibtKeinenEintrag)
{
    Kursgruppe leer;
    EXPECT_TRUE(KursNummernMenue(leer, 1).actions().isEmpty());
    Kursgruppe gruppe;
    gruppe.KursAnfuegen(KursMit(QStringLiteral("1"), QStringLiteral("5")));
    EXPECT_TRUE(KursNummernMenue(gruppe, 12).actions().isEmpty());
    // Block 1 is not found inside block 12's number.
    EXPECT_EQ(KursNummernMenue(gruppe, 1).actions().size(), 1);
}

#include "blocking/Teilblockung.h"

#include "core/Dokumentformat.h"

#include "AlteBlockungen.h"
#include "Blockungsbau.h"

#include <gtest/gtest.h>

namespace
{
TeilblockungPtr Gelesen(qint64 v)
{
    const QByteArray bytes = Gespeichert([&](Datenstrom& s) { AlteBlockungen::Teilblockung(s, v); });
    Datenstrom s(bytes);
    auto t = std::make_shared<Teilblockung>(3, s, v);
    EXPECT_TRUE(s.Ok()) << s.Fehlermeldung().toStdString();
    EXPECT_TRUE(s.AmEnde());
    return t;
}

class TeilblockungTest : public ::testing::Test
{
protected:
    void SetUp() override { u->Schueler = {1, 2, 3}; }
    UmgebungGuard u;
};
} // namespace

TEST_F(TeilblockungTest, LesenNachFormatversion)
{
    for (qint64 v : {21, 22, 23, 24, 30}) {
        SCOPED_TRACE(v);
        const TeilblockungPtr t = Gelesen(v);
        EXPECT_EQ(t->Bezeichnung, "1. Teilblockung");
        EXPECT_EQ(t->Blockzahl, 3);
        EXPECT_EQ(t->Halbjahr, 3);
        ASSERT_EQ(t->KursgruppenMax(), 2);
        EXPECT_EQ(t->KursgruppeZeigen(2)->Halbjahr, 3);

        // Labels: numbered before version 22, stored from 22 on; identifiers
        // stored from version 24 on, new ones before.
        EXPECT_EQ(t->BlockBezeichnung(2), v <= 21 ? "2" : "Di");
        EXPECT_EQ(t->BlockID(3).size(), 17);
        EXPECT_EQ(t->BlockID(3) == AlteBlockungen::BlockIDs[2], v >= 24);
        // The course changes: determined anew up to version 22, stored after.
        EXPECT_EQ(t->Umwahlen->Ausgeben(), v <= 22 ? ",2,3," : ",77,");

        const KursDatenPtr d = t->KursgruppeZeigen(0)->ZeigeKurs(1);
        const KursDatenPtr m1 = t->KursgruppeZeigen(2)->ZeigeKurs(1);
        const KursDatenPtr m2 = t->KursgruppeZeigen(2)->ZeigeKurs(2);
        EXPECT_EQ(m2->ID.size(), 17);
        EXPECT_EQ(m2->ID == AlteBlockungen::KursIDs[3], v >= 24);
        // Before version 24 plan version 1 goes in front of the four fields.
        EXPECT_EQ(d->Plan->Ausgeben(), v >= 24 ? ",1*1*3*4*A1*," : ",1*2*3*4*A1,");
        EXPECT_EQ(d->LiefereLehrerKuerzel(), "MUE");

        // Block 99 is no block of the part-blocking.
        EXPECT_EQ(m1->Bloecke->Ausgeben(), ",1,");
        EXPECT_EQ(m2->GesperrteBloecke->Ausgeben(), ",3,");

        // Students 2 and 3 sit in D or E and in M1, all in block 1: they stay
        // in the courses entered first.
        EXPECT_EQ(d->Schueler->Ausgeben(), ",1,2,");
        EXPECT_EQ(t->KursgruppeZeigen(1)->ZeigeKurs(1)->Schueler->Ausgeben(), ",3,");
        EXPECT_EQ(m1->Schueler->Ausgeben(), ",");
        EXPECT_EQ(t->SchuelerImBlock(1)->Ausgeben(), ",1,2,3,");
        EXPECT_EQ(t->AktuelleBlockVerteilung->BlockInformation(1)->Kurszahl, 3);
        EXPECT_EQ(t->MaximaleKursZahlInBloecken(), 3);
        EXPECT_TRUE(t->SchuelerImBlock(3)->Leer());
    }
}

// A student that a stored part-blocking holds in two courses of one block,
// as a file in which one number stood for two students holds the one who
// keeps it: the course of a group his course path holds keeps him, whether
// the block lists it first or second, and a course of another group that
// spans a second block leaves that block too. Where his path holds both
// groups or neither, the course entered first keeps him, as before.
TEST_F(TeilblockungTest, ImBlockDoppeltBehaeltIhnDerKursSeinesFaches)
{
    struct Fall
    {
        QStringList faecher;
        const char* mBloecke;
        const char* zustand;
    };
    const Fall faelle[] = {
        {{"D"}, "1", "M[,] D[,1,] 1:,1,/2 2:,/0 "},      // his course listed second
        {{"M"}, "1", "M[,1,] D[,] 1:,1,/2 2:,/0 "},      // his course listed first
        {{"D"}, "1,2", "M[,] D[,1,] 1:,1,/2 2:,/1 "},    // the other one spans block 2
        {{"D", "M"}, "1", "M[,1,] D[,] 1:,1,/2 2:,/0 "}, // both his
        {{}, "1", "M[,1,] D[,] 1:,1,/2 2:,/0 "},         // neither his
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.faecher.join(',').toStdString() + " M in " + f.mBloecke);
        u->Belegung = {{1, f.faecher}};
        Teilblockung t(QStringLiteral("T"), 1, 2);
        Gruppe(t, "M", "1", {{f.mBloecke, false, "1"}}, Menge(QString::fromLatin1(f.mBloecke)).Anzahl());
        Gruppe(t, "D", "1", {{"1", false, "1"}});
        const QByteArray bytes = Gespeichert([&](Datenstrom& s) { EXPECT_TRUE(t.Speichern(s, false)); });
        Datenstrom s(bytes);
        const Teilblockung gelesen(1, s, Dokumentformat::Neueste);
        ASSERT_TRUE(s.Ok());
        std::string zustand;
        for (qint64 j = 0; j <= gelesen.KursgruppenMax(); ++j)
            zustand += gelesen.KursgruppeZeigen(j)->Fach.toStdString() + "[" +
                Text(gelesen.KursgruppeZeigen(j)->ZeigeKurs(1)->Schueler) + "] ";
        EXPECT_EQ(zustand + Belegung(gelesen), f.zustand);
    }
}

TEST_F(TeilblockungTest, KorrekturWirdMitVersion30GleichGelesen)
{
    const TeilblockungPtr t = Gelesen(30);
    const QByteArray bytes = Gespeichert([&](Datenstrom& s) { EXPECT_TRUE(t->Speichern(s, false)); });
    Datenstrom s(bytes);
    const Teilblockung wieder(3, s, 30);
    ASSERT_TRUE(s.Ok() && s.AmEnde());
    EXPECT_EQ(Gespeichert([&](Datenstrom& z) { wieder.Speichern(z, false); }), bytes);
    EXPECT_EQ(wieder.BlockID(2), t->BlockID(2));
    EXPECT_EQ(wieder.SchuelerImBlock(1)->Ausgeben(), t->SchuelerImBlock(1)->Ausgeben());
}

TEST_F(TeilblockungTest, SchuelerInBloecken)
{
    const TeilblockungPtr t = Gelesen(30);
    EXPECT_TRUE(t->SchuelerInBloeckenMoeglich(3, Menge())) << "no block, nothing in the way";
    t->SchuelerImBlock(3)->Einfuegen(QStringLiteral("8"));
    EXPECT_FALSE(t->SchuelerInBloeckenMoeglich(8, Menge(QStringLiteral("2,3"))));
    EXPECT_TRUE(t->SchuelerInBloeckenMoeglich(8, Menge(QStringLiteral("1,2"))));

    t->SchuelerInBloeckeEinfuegen(9, Menge(QStringLiteral("2,3")));
    EXPECT_EQ(t->SchuelerImBlock(2)->Ausgeben(), ",9,");
    t->SchuelerInBloeckeEinfuegen(10, Menge());
    t->SchuelerAusBloeckenEntnehmen(9, Menge(QStringLiteral("3")));
    EXPECT_EQ(t->SchuelerImBlock(3)->Ausgeben(), ",8,");
    t->SchuelerMengeInBlockEinfuegen(Menge(QStringLiteral("4,5")), 2);
    t->SchuelerMengeAusBlockEntnehmen(Menge(QStringLiteral("9,4")), 2);
    EXPECT_EQ(t->SchuelerImBlock(2)->Ausgeben(), ",5,");
    EXPECT_EQ(t->AktuelleBlockVerteilung->BlockInformation(2)->Kurszahl, 1) << "counts stay";

    // Students 2 and 3 lack their course in M.
    EXPECT_EQ(t->ZeigeNichtVerteilteSchueler()->Ausgeben(), ",2,3,");
    t->KursgruppeZeigen(0)->ZeigeKurs(1)->Schueler->Leeren();
    EXPECT_EQ(t->ZeigeNichtVerteilteSchueler()->Ausgeben(), ",1,2,3,") << "2 once, at D's place";
}

TEST_F(TeilblockungTest, BlockzahlKopienUndHalbjahr)
{
    const TeilblockungPtr t = Gelesen(30);
    const TeilblockungPtr kopie = t->Clone();
    kopie->BlockBezeichnungSetzen(1, QStringLiteral("Neu"));
    kopie->KursgruppeZeigen(0)->ZeigeKurs(1)->Schueler->Leeren();
    kopie->Umwahlen->Leeren();
    EXPECT_EQ(t->BlockBezeichnung(1), "Mo");
    EXPECT_EQ(t->KursgruppeZeigen(0)->ZeigeKurs(1)->Schueler->Ausgeben(), ",1,2,");
    EXPECT_EQ(t->Umwahlen->Ausgeben(), ",77,");
    EXPECT_EQ(kopie->BlockID(1), t->BlockID(1));

    const TeilblockungPtr vorlage = t->Vorlage();
    EXPECT_EQ(vorlage->BlockBezeichnung(2), "Di");
    EXPECT_NE(vorlage->BlockID(2), t->BlockID(2));
    EXPECT_EQ(vorlage->Umwahlen->Ausgeben(), ",77,");

    // From 3 to 2 blocks: block 3 leaves the distribution and every course.
    t->KursgruppeZeigen(2)->ZeigeKurs(2)->Bloecke->Setzen(QStringLiteral("2,3"));
    t->SetzeBlockZahl(2);
    EXPECT_EQ(t->AktuelleBlockVerteilung->BlockZahl(), 2);
    EXPECT_EQ(t->KursgruppeZeigen(2)->ZeigeKurs(2)->Bloecke->Ausgeben(), ",2,");
    EXPECT_TRUE(t->KursgruppeZeigen(2)->ZeigeKurs(2)->GesperrteBloecke->Leer());
    EXPECT_EQ(t->KursgruppeZeigen(1)->MaxBlockZahl, 2);
    t->SetzeBlockZahl(4);
    EXPECT_EQ(t->BlockBezeichnung(4), "4");
    EXPECT_EQ(t->BlockBezeichnung(1), "Mo");
    EXPECT_EQ(t->BlockBezeichnung(9), "");

    // The subjects D and E are not allowed: both adjacent groups go.
    const TeilblockungPtr h = Gelesen(30);
    h->HalbjahrAendern(4, Menge(QStringLiteral("M")));
    ASSERT_EQ(h->KursgruppenMax(), 0);
    EXPECT_EQ(h->KursgruppeZeigen(0)->Fach, "M");
    EXPECT_EQ(h->KursgruppeZeigen(0)->Halbjahr, 4);
    EXPECT_EQ(h->Halbjahr, 4);
    EXPECT_EQ(h->Umwahlen->Ausgeben(), ",") << "determined anew";
    EXPECT_EQ(h->SchuelerImBlock(1)->Ausgeben(), ",1,2,3,") << "the occupancy stays";
}

#include "blocking/Blockungen.h"
#include "exams/Klausurplanungen.h"

#include "Blockungsbau.h"

#include <gtest/gtest.h>

namespace
{
// The whole student state of a part-blocking: per group its subject students
// and each course's students, then the block occupancy and the changes.
std::string Zustand(const Teilblockung& t)
{
    std::string text;
    for (qint64 j = 0; j <= t.KursgruppenMax(); ++j) {
        const KursgruppePtr g = t.KursgruppeZeigen(j);
        text += g->Fach.toStdString() + Text(g->FachSchueler);
        for (qint64 k = 1; k <= g->Kurszahl(); ++k)
            text += "[" + Text(g->ZeigeKurs(k)->Schueler) + "]";
        text += " ";
    }
    return text + Belegung(t) + "U" + Text(t.Umwahlen);
}

// Students 11, 12, 13 in list order; one active blocking of half-year 1 with
// a part-blocking of three blocks and groups D, M, E, F.
class ReaktionenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        u->Schueler = {11, 12, 13};
        u->Belegung = {{11, {"D", "M"}}, {12, {"D", "E"}}, {13, {"M", "E"}}};
        teil = std::make_shared<Teilblockung>(QStringLiteral("T"), 1, 3);
        Gruppe(*teil, "D", "11,12", {{"1", true, "11"}, {"2", true, "12"}});
        Gruppe(*teil, "M", "11,13", {{"2", true, "11,13"}});
        Gruppe(*teil, "E", "12,13", {{"3", true, "12,13"}});
        Gruppe(*teil, "F", "", {{"3"}});
        teil->BlockungVorbereiten();
        blockung = std::make_shared<Blockung>(QStringLiteral("B"), 1);
        blockung->Aktuell = true;
        blockung->TeilBlockungAnfuegen(teil);
        alle.Anfuegen(blockung);
    }

    KursgruppePtr G(qint64 j) const { return teil->KursgruppeZeigen(j); }

    UmgebungGuard u;
    TeilblockungPtr teil;
    BlockungPtr blockung;
    Blockungen alle;
};
} // namespace

TEST_F(ReaktionenTest, UnveraenderteLaufbahnAendertNichts)
{
    const std::string vorher = Zustand(*teil);
    alle.MSchuelerGeaendert(2, 2);
    EXPECT_EQ(Zustand(*teil), vorher);
}

TEST_F(ReaktionenTest, NeuerSchuelerWirdFachschuelerOhneKurs)
{
    u->Schueler = {10, 11, 12, 13};
    u->Belegung[10] = {"D", "M", "E"};
    alle.MSchuelerGeaendert(0, 1);
    EXPECT_EQ(Text(G(0)->FachSchueler), ",11,12,10,");
    EXPECT_EQ(Text(G(1)->FachSchueler), ",11,13,10,");
    EXPECT_EQ(Text(G(2)->FachSchueler), ",12,13,10,");
    EXPECT_EQ(Text(G(3)->FachSchueler), ",");
    EXPECT_EQ(G(0)->KursdesSchuelers(10) + G(1)->KursdesSchuelers(10) + G(2)->KursdesSchuelers(10), 0);
    EXPECT_FALSE(teil->SchuelerImBlock(1)->Enthalten(10));
}

TEST_F(ReaktionenTest, AbgewaehltesFachVerlaesstGruppeKursUndBloecke)
{
    u->Belegung[11] = {"M"};
    alle.MSchuelerGeaendert(1, 1);
    EXPECT_FALSE(G(0)->FachSchueler->Enthalten(11));
    EXPECT_EQ(Text(G(0)->ZeigeKurs(1)->Schueler), ",");
    EXPECT_FALSE(teil->SchuelerImBlock(1)->Enthalten(11));
    // M stays as it was.
    EXPECT_TRUE(G(1)->ZeigeKurs(1)->Schueler->Enthalten(11));
    EXPECT_TRUE(teil->SchuelerImBlock(2)->Enthalten(11));

    u->Belegung[11] = {"D", "M"};
    alle.MSchuelerGeaendert(1, 1);
    EXPECT_TRUE(G(0)->FachSchueler->Enthalten(11));
    EXPECT_EQ(G(0)->KursdesSchuelers(11), 0);
}

// A student sorted in again leaves the courses of a group his course path
// does not hold, and their blocks only where no course he keeps lies in
// them: where a file held one number for two students, a course of his own
// subjects shares a block with one of the other's. 11 takes D and M, the
// F course (in block 2, or in blocks 2 and 3) holds him beside M's.
TEST_F(ReaktionenTest, EinsortiertVerlaesstErNurBloeckeOhneEigenenKurs)
{
    struct Fall
    {
        const char* bloecke;
        qint64 blockzahl;
        const char* belegung;
    };
    for (const Fall& f : {Fall {"2", 1, "1:,11,/1 2:,11,/2 3:,/0 "}, Fall {"2,3", 2, "1:,11,/1 2:,11,/2 3:,/1 "}}) {
        SCOPED_TRACE(f.bloecke);
        auto t = std::make_shared<Teilblockung>(QStringLiteral("T"), 1, 3);
        Gruppe(*t, "D", "11", {{"1", false, "11"}});
        const KursgruppePtr fremd = Gruppe(*t, "F", "11", {{f.bloecke, false, "11"}}, f.blockzahl);
        const KursgruppePtr m = Gruppe(*t, "M", "11", {{"2", false, ""}});
        t->BlockungVorbereiten();
        m->ZeigeKurs(1)->Schueler->Einfuegen(11);
        t->MSchuelerImportiert(Menge(QStringLiteral(",11,")), 1);
        EXPECT_EQ(Text(fremd->FachSchueler), ",");
        EXPECT_EQ(Text(fremd->ZeigeKurs(1)->Schueler), ",");
        EXPECT_EQ(Text(m->ZeigeKurs(1)->Schueler), ",11,");
        EXPECT_EQ(Belegung(*t), f.belegung);
    }
}

TEST_F(ReaktionenTest, FremdeAPOVersionUndAnpassen)
{
    u->APO[12] = QStringLiteral("4");
    alle.MSchuelerGeaendert(2, 2);
    EXPECT_FALSE(G(0)->FachSchueler->Enthalten(12));
    EXPECT_FALSE(G(2)->FachSchueler->Enthalten(12));
    // The rebuild from the whole list does not bring him back either.
    alle.MAPODateiGeaendert();
    EXPECT_FALSE(G(0)->FachSchueler->Enthalten(12));

    u->Versionen = QStringLiteral(",3,4,");
    alle.KursgruppenAnAPOAnpassen();
    EXPECT_EQ(Text(G(0)->APOMenge), ",3,4,");
    // Nothing is recomputed until the next rebuild.
    EXPECT_FALSE(G(0)->FachSchueler->Enthalten(12));
    const std::string vorher = Zustand(*teil);
    alle.KursgruppenAnAPOAnpassen();
    EXPECT_EQ(Text(G(0)->APOMenge), ",3,4,");
    EXPECT_EQ(Zustand(*teil), vorher);
    alle.MSchuelerAPOGeaendert(Menge(QStringLiteral(",12,")));
    EXPECT_TRUE(G(0)->FachSchueler->Enthalten(12));
    EXPECT_TRUE(G(2)->FachSchueler->Enthalten(12));
}

TEST_F(ReaktionenTest, PositionAusserhalbDerListeAendertNichts)
{
    const std::string vorher = Zustand(*teil);
    alle.MSchuelerGeaendert(1, 4);
    alle.MSchuelerGeaendert(0, 0);
    alle.MSchuelerGeaendert(1, -1);
    EXPECT_EQ(Zustand(*teil), vorher);
}

TEST_F(ReaktionenTest, ImportSortiertEinUndUeberspringtUnbekannte)
{
    u->Belegung[11] = {"M"};
    u->Belegung[13] = {"M", "E", "F"};
    alle.MSchuelerImportiert(Menge(QStringLiteral(",11,99,x,13,")));
    EXPECT_FALSE(G(0)->FachSchueler->Enthalten(11));
    EXPECT_TRUE(G(3)->FachSchueler->Enthalten(13));
    EXPECT_FALSE(G(3)->FachSchueler->Enthalten(99));
}

TEST_F(ReaktionenTest, LoeschenOhneNeueUmwahlen)
{
    teil->Umwahlen->Setzen(QStringLiteral(",11,12,13,"));
    alle.MSchuelerLoeschen(Menge(QStringLiteral(",11,")));
    // Not recalculated: 12 and 13 stay as they were.
    EXPECT_EQ(Text(teil->Umwahlen), ",12,13,");
    EXPECT_FALSE(G(0)->FachSchueler->Enthalten(11));
    EXPECT_FALSE(G(1)->ZeigeKurs(1)->Schueler->Enthalten(11));
    EXPECT_FALSE(teil->SchuelerImBlock(2)->Enthalten(11));
}

TEST_F(ReaktionenTest, SchuelerAusEinemKursNurInDerAktivenBlockung)
{
    blockung->Aktuell = false;
    const std::string vorher = Zustand(*teil);
    alle.MListeSchuelerMengeGeaendert(Menge(QStringLiteral(",11,13,")), 0, 1, 1);
    EXPECT_EQ(Zustand(*teil), vorher);

    blockung->Aktuell = true;
    // Positions that name nothing change nothing.
    alle.MListeSchuelerMengeGeaendert(Menge(QStringLiteral(",11,13,")), 1, 1, 1);
    alle.MListeSchuelerMengeGeaendert(Menge(QStringLiteral(",11,13,")), 0, 9, 1);
    alle.MListeSchuelerMengeGeaendert(Menge(QStringLiteral(",11,13,")), 0, 1, 2);
    EXPECT_EQ(Zustand(*teil), vorher);

    const std::string umwahlen = Text(teil->Umwahlen);
    alle.MListeSchuelerMengeGeaendert(Menge(QStringLiteral(",11,13,")), 0, 1, 1);
    EXPECT_EQ(Text(G(1)->ZeigeKurs(1)->Schueler), ",");
    EXPECT_EQ(Text(G(1)->FachSchueler), ",11,13,");
    EXPECT_EQ(Text(teil->SchuelerImBlock(2)), ",12,");
    // The course changes are not touched.
    EXPECT_EQ(Text(teil->Umwahlen), umwahlen);
}

TEST_F(ReaktionenTest, NichtErlaubteFaecherVonHintenEntfernt)
{
    u->Erlaubt = {"D", "E"};
    auto anderes = std::make_shared<Blockung>(QStringLiteral("Q2"), 2);
    anderes->TeilBlockungAnfuegen(teil->Clone());
    alle.Anfuegen(anderes);
    // A second, inactive blocking of half-year 1 reports nothing.
    auto inaktiv = blockung->Clone();
    inaktiv->Aktuell = false;
    alle.Anfuegen(inaktiv);
    alle.MErlaubteFaecherGeaendert(Menge(QStringLiteral(",1,")), std::make_shared<Klausurplanungen>());

    EXPECT_EQ(u->Gemeldet, QStringList({"1/0/3", "1/0/1"}));
    ASSERT_EQ(teil->KursgruppenMax(), 1);
    EXPECT_EQ(G(0)->Fach, "D");
    EXPECT_EQ(G(1)->Fach, "E");
    // M's course left block 2: only D's second course is counted there.
    EXPECT_EQ(teil->AktuelleBlockVerteilung->BlockInformation(2)->Kurszahl, 1);
    EXPECT_EQ(Text(teil->SchuelerImBlock(2)), ",12,");
    EXPECT_EQ(inaktiv->TeilBlockungZeigen(0)->KursgruppenMax(), 1);
    EXPECT_EQ(anderes->TeilBlockungZeigen(0)->KursgruppenMax(), 3);

    // Without exam plans the groups go all the same.
    u->Erlaubt = {"E"};
    u->Gemeldet.clear();
    alle.MErlaubteFaecherGeaendert(Menge(QStringLiteral(",1,")), nullptr);
    EXPECT_EQ(teil->KursgruppenMax(), 0);
    EXPECT_TRUE(u->Gemeldet.isEmpty());
}

TEST_F(ReaktionenTest, LKAbgewaehltGruppeBleibtMitVerbliebenen)
{
    u->Belegung[13] = {"E"};
    alle.MErlaubteKurseGeloescht(Menge(QStringLiteral(",m,")));
    EXPECT_EQ(Text(G(1)->FachSchueler), ",11,");
    EXPECT_EQ(Text(G(1)->ZeigeKurs(1)->Schueler), ",11,");
    EXPECT_EQ(Text(teil->SchuelerImBlock(2)), ",12,11,");
    EXPECT_EQ(teil->AktuelleBlockVerteilung->BlockInformation(2)->Kurszahl, 2);

    // A group nobody takes any more stays.
    u->Belegung[11] = {"D"};
    alle.MErlaubteKurseGeloescht(Menge(QStringLiteral(",M,")));
    EXPECT_EQ(teil->KursgruppenMax(), 3);
    EXPECT_EQ(Text(G(1)->FachSchueler), ",");
}

TEST_F(ReaktionenTest, NeuaufbauBehaeltDenZuerstEingetragenenKurs)
{
    // 11 sits in D1 and, wrongly, in a course of E that also lies in block 1.
    u->Belegung[11] = {"D", "M", "E"};
    G(2)->ZeigeKurs(1)->Bloecke->Setzen(QStringLiteral(",1,"));
    G(2)->ZeigeKurs(1)->Schueler->Einfuegen(11);
    alle.MAPODateiGeaendert();
    EXPECT_TRUE(G(0)->ZeigeKurs(1)->Schueler->Enthalten(11));
    EXPECT_FALSE(G(2)->ZeigeKurs(1)->Schueler->Enthalten(11));
    EXPECT_TRUE(G(2)->FachSchueler->Enthalten(11));
    EXPECT_EQ(teil->AktuelleBlockVerteilung->BlockInformation(1)->Kurszahl, 2);
    EXPECT_EQ(teil->BlockListe->MaxKursgruppe(), 3);
}

TEST_F(ReaktionenTest, LehrerkuerzelGenauVerglichen)
{
    // "mue" and "MUE" are two teachers: a rename or deletion takes only the
    // courses of the abbreviation exactly as written.
    G(0)->ZeigeKurs(1)->SetzeLehrerKuerzel(QStringLiteral("mue"));
    G(1)->ZeigeKurs(1)->SetzeLehrerKuerzel(QStringLiteral("MUE"));
    G(2)->ZeigeKurs(1)->SetzeLehrerKuerzel(QStringLiteral("SCH"));
    alle.MLehrerGeaendert(QStringLiteral("Mue"), QStringLiteral("MU"));
    EXPECT_EQ(G(0)->ZeigeKurs(1)->LiefereLehrerKuerzel(), "mue");
    EXPECT_EQ(G(1)->ZeigeKurs(1)->LiefereLehrerKuerzel(), "MUE");
    alle.MLehrerGeaendert(QStringLiteral("mue"), QStringLiteral("MU"));
    EXPECT_EQ(G(0)->ZeigeKurs(1)->LiefereLehrerKuerzel(), "MU");
    EXPECT_EQ(G(1)->ZeigeKurs(1)->LiefereLehrerKuerzel(), "MUE");
    alle.MLehrerGeaendert(QStringLiteral("MUE"), QString());
    EXPECT_EQ(G(0)->ZeigeKurs(1)->LiefereLehrerKuerzel(), "MU");
    EXPECT_EQ(G(1)->ZeigeKurs(1)->LiefereLehrerKuerzel(), "");
    EXPECT_EQ(G(2)->ZeigeKurs(1)->LiefereLehrerKuerzel(), "SCH");
}

TEST_F(ReaktionenTest, StundenplanrahmenEntferntEintraege)
{
    Stundenplan& plan = *G(0)->ZeigeKurs(1)->Plan;
    plan.Setzen(
        QStringLiteral(",1*1*1*0**,2*1*2*11**,1*1*3*11**,1*1*4*12**,2*1*6*3**,1*1*1*13**,1*1*7*4**,1*1*2*5**,"));
    u->Rahmen = {false, 0, 12};
    alle.MPlanAnders();
    EXPECT_EQ(plan.Anzahl(), 8);
    u->Rahmen = {true, 1, 10};
    alle.MPlanAnders();
    EXPECT_EQ(plan.Ausgeben(), ",1*1*1*13**,1*1*7*4**,1*1*2*5**,");
}

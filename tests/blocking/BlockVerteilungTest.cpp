/*
 * Checks the bookkeeping of a block distribution: which students are busy in which block, how many
 * courses each block holds, and the largest of these counts. Courses are entered and taken out
 * again, and the tests follow how the student sets, the counts and the course's own student set
 * change together. Further tests resize, copy and reset a distribution and pass it through a
 * stream in an older and a newer format. Blocks are numbered from 1.
 */
#include "blocking/BlockVerteilung.h"

#include "TestUmgebung.h"

#include <gtest/gtest.h>

namespace
{
// Builds a course that belongs to no group. The blocks and students are given as comma-separated
// text, and an empty text gives an empty set.
KursDatenPtr Kurs(const QString& bloecke, const QString& schueler)
{
    auto k = std::make_shared<KursDaten>(1, QStringLiteral("M"));
    k->Bloecke->Setzen(bloecke);
    k->Schueler->Setzen(schueler);
    return k;
}
} // namespace

TEST(BlockVerteilung, NeueBloeckeHeissenNachIhrerNummer)
{
    const BlockVerteilung v(3);
    ASSERT_EQ(v.BlockZahl(), 3);
    for (qint64 b = 1; b <= 3; ++b) {
        EXPECT_EQ(v.BlockInformation(b)->Bezeichnung, QString::number(b));
        EXPECT_EQ(v.BlockInformation(b)->ID.size(), 17);
        EXPECT_TRUE(v.SchuelerImBlock(b)->Leer());
        EXPECT_EQ(v.BlockInformation(b)->Kurszahl, 0);
    }
    EXPECT_NE(v.BlockInformation(1)->ID, v.BlockInformation(2)->ID);
    EXPECT_EQ(v.MaximaleKurszahl, 0);
    EXPECT_EQ(BlockVerteilung(0).BlockZahl(), 0);
    // Numbers outside 1 to BlockZahl give a null pointer, both above the range and at 0, so
    // callers must check the result before using it.
    EXPECT_EQ(v.SchuelerImBlock(4), nullptr);
    EXPECT_EQ(v.BlockInformation(0), nullptr);
}

// Entering a course changes both sides: its students join the blocks, and a student who is already
// busy in a block is taken out of the course. The steps build on one another, so their order
// matters.
TEST(BlockVerteilung, KursEintragenUndEntnehmen)
{
    BlockVerteilung v(4);
    const KursDatenPtr anderer = Kurs(QStringLiteral("4"), QStringLiteral("B"));
    v.KursEintragen(*anderer);
    const KursDatenPtr kurs = Kurs(QStringLiteral("2,4"), QStringLiteral("A,B"));
    // Blocks are handled in turn. Block 2 is free and takes A and B; block 4 already has B, so B
    // leaves the course and only A is added there. B's entry in block 2 is not undone.
    v.KursEintragen(*kurs);
    EXPECT_EQ(v.SchuelerImBlock(2)->Ausgeben(), ",A,B,") << "B entered block 2 before block 4 took him out";
    EXPECT_EQ(v.SchuelerImBlock(4)->Ausgeben(), ",B,A,");
    EXPECT_EQ(kurs->Schueler->Ausgeben(), ",A,");
    EXPECT_EQ(v.BlockInformation(2)->Kurszahl, 1);
    EXPECT_EQ(v.BlockInformation(4)->Kurszahl, 2);
    EXPECT_EQ(v.MaximaleKurszahl, 2);

    const KursDatenPtr ohne = Kurs(QString(), QStringLiteral("C"));
    v.KursEintragen(*ohne);
    v.KursEntnehmen(*ohne);
    EXPECT_EQ(v.MaximaleKurszahl, 2) << "a course without blocks changes nothing";

    // Block 4 drops from two courses to one, so the maximum has to be determined again over the
    // blocks: 2 and 4 now hold one course each.
    v.KursEntnehmen(*anderer);
    EXPECT_EQ(v.MaximaleKurszahl, 1) << "the next largest count";
    EXPECT_EQ(v.SchuelerImBlock(4)->Ausgeben(), ",A,");

    // The single-block forms read neither the block set nor take students out.
    const KursDatenPtr dazu = Kurs(QStringLiteral("1"), QStringLiteral("A,D"));
    v.KursInBlockEintragen(*dazu, 2);
    EXPECT_EQ(v.SchuelerImBlock(2)->Ausgeben(), ",A,B,D,");
    EXPECT_EQ(dazu->Schueler->Ausgeben(), ",A,D,");
    EXPECT_EQ(v.MaximaleKurszahl, 2);
    // A was in block 2 through the earlier course too, but a set keeps no count per student, so
    // taking this course out removes A as well as D and leaves B.
    v.KursAusBlockEntnehmen(*dazu, 2);
    EXPECT_EQ(v.SchuelerImBlock(2)->Ausgeben(), ",B,");
    EXPECT_EQ(v.MaximaleKurszahl, 1);

    // Block numbers outside the blocks are passed over.
    const KursDatenPtr fremd = Kurs(QStringLiteral("0,9,x"), QStringLiteral("E"));
    v.KursEintragen(*fremd);
    v.KursEntnehmen(*fremd);
    v.KursInBlockEintragen(*fremd, 9);
    EXPECT_EQ(fremd->Schueler->Ausgeben(), ",E,");
}

TEST(BlockVerteilung, BlockzahlZuruecksetzenUndSchueler)
{
    BlockVerteilung v(5);
    v.BlockInformation(2)->Bezeichnung = QStringLiteral("Mo 1");
    const QString id2 = v.BlockInformation(2)->ID;
    // Gives block 5 one course, block 1 one and block 2 two, so the maximum comes from a block
    // that survives the later shortening.
    v.KursEintragen(*Kurs(QStringLiteral("5"), QStringLiteral("1")));
    v.KursEintragen(*Kurs(QStringLiteral("1,2"), QStringLiteral("2,3")));
    v.KursEintragen(*Kurs(QStringLiteral("2"), QStringLiteral("4")));
    EXPECT_EQ(v.MaximaleKurszahl, 2);

    v.MSchuelerLoeschen(Menge(QStringLiteral("3,4")));
    EXPECT_EQ(v.SchuelerImBlock(2)->Ausgeben(), ",2,");
    EXPECT_EQ(v.BlockInformation(2)->Kurszahl, 2) << "counts stay";

    v.SchuelerImBlock(3)->Einfuegen(QStringLiteral("7"));
    EXPECT_TRUE(v.SchuelerImBlock(3)->Enthalten(7)) << "the live set";

    // Shortening drops blocks 4 and 5 with their contents. Growing to 4 afterwards creates a new
    // block named after its number, while blocks 1 to 3 keep name and ID.
    v.SetzeBlockZahl(3);
    EXPECT_EQ(v.BlockZahl(), 3);
    EXPECT_EQ(v.MaximaleKurszahl, 2);
    v.SetzeBlockZahl(3);
    EXPECT_EQ(v.BlockZahl(), 3);
    v.SetzeBlockZahl(4);
    EXPECT_EQ(v.BlockInformation(4)->Bezeichnung, "4");
    EXPECT_EQ(v.BlockInformation(2)->Bezeichnung, "Mo 1");
    EXPECT_EQ(v.BlockInformation(2)->ID, id2);

    // Clone and Vorlage differ in identity: a clone keeps the block IDs, a Vorlage takes over the
    // names but gets new IDs.
    const BlockVerteilungPtr kopie = v.Clone();
    kopie->SchuelerImBlock(1)->Einfuegen(QStringLiteral("99"));
    EXPECT_FALSE(v.SchuelerImBlock(1)->Enthalten(99));
    EXPECT_EQ(kopie->BlockInformation(2)->ID, id2);
    EXPECT_EQ(kopie->BlockInformation(2)->Bezeichnung, "Mo 1");
    EXPECT_EQ(kopie->BlockInformation(2)->Kurszahl, 2);
    EXPECT_EQ(kopie->MaximaleKurszahl, 2);

    const BlockVerteilungPtr vorlage = v.Vorlage();
    EXPECT_EQ(vorlage->BlockInformation(2)->Bezeichnung, "Mo 1");
    EXPECT_NE(vorlage->BlockInformation(2)->ID, id2);

    // Resetting clears students and counts but keeps names and IDs, so references to a block by
    // its ID stay valid.
    v.Zuruecksetzen();
    EXPECT_TRUE(v.SchuelerImBlock(2)->Leer());
    EXPECT_EQ(v.BlockInformation(2)->Kurszahl, 0);
    EXPECT_EQ(v.MaximaleKurszahl, 0);
    EXPECT_EQ(v.BlockInformation(2)->ID, id2);
    EXPECT_EQ(v.BlockInformation(2)->Bezeichnung, "Mo 1");
}

TEST(BlockVerteilung, KennungenAbVersion24)
{
    // The older layout is a 16-bit block count followed by the names alone. Loading it as version
    // 23 has to create the missing IDs.
    const QByteArray alt = Gespeichert([](Datenstrom& s) {
        s.SchreibeInt16(2);
        s.SchreibePString(QStringLiteral("A"));
        s.SchreibePString(QStringLiteral("B"));
    });
    Datenstrom s23(alt);
    const BlockVerteilung v23(s23, 23);
    ASSERT_TRUE(s23.Ok() && s23.AmEnde());
    EXPECT_EQ(v23.BlockInformation(2)->Bezeichnung, "B");
    EXPECT_EQ(v23.BlockInformation(2)->ID.size(), 17);

    // Speichern writes the IDs even though the data came from the older layout, so the IDs created
    // on loading survive the next load.
    const QByteArray neu = Gespeichert([&](Datenstrom& s) { v23.Speichern(s); });
    Datenstrom s30(neu);
    const BlockVerteilung v30(s30, 30);
    ASSERT_TRUE(s30.Ok() && s30.AmEnde());
    EXPECT_EQ(v30.BlockInformation(1)->ID, v23.BlockInformation(1)->ID);
    EXPECT_EQ(v30.BlockInformation(1)->Bezeichnung, "A");
    // The count takes 2 bytes. Each block adds a 17-character ID and a one-character name, each
    // with a length byte: 2 + 2 * (18 + 2) = 42.
    EXPECT_EQ(neu.size(), 2 + 2 * (18 + 2));
}

#include "ui/blocking/BlockSolver.h"

#include "blocking/Codierer.h"
#include "blocking/SATSolver.h"
#include "ui/blocking/Sprachausgabe.h"
#include "ui/core/ModalerDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{

class Aufnahme : public Sprecher
{
public:
    void Sprechen(const QString& text) override { Gesagt << text; }
    QStringList Gesagt;
};

class BlockSolverTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sprecher = std::make_shared<Aufnahme>();
        Sprachausgabe::Setzen(sprecher);
    }
    void TearDown() override { Sprachausgabe::Setzen(nullptr); }

    // Presses Start and waits for the run to end.
    static void Rechnen(BlockSolver& fenster)
    {
        fenster.show();
        QTest::mouseClick(fenster.PushButtonStart(), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return fenster.PushButtonOK()->isVisible(); }, 20000));
    }
    static void NurOK(BlockSolver& fenster)
    {
        EXPECT_TRUE(fenster.PushButtonOK()->isVisible());
        EXPECT_TRUE(fenster.PushButtonOK()->isDefault());
        EXPECT_FALSE(fenster.PushButtonStart()->isVisible());
        EXPECT_FALSE(fenster.PushButtonAbbrechen()->isVisible());
    }

    std::shared_ptr<Aufnahme> sprecher;
};

void Taubenschlag(Codierer& c, int tauben, int loecher)
{
    std::vector<std::vector<qint64>> in(static_cast<size_t>(tauben));
    for (auto& taube : in)
        for (int l = 0; l < loecher; ++l)
            taube.push_back(c.NeueVariable());
    for (const auto& taube : in)
        c.KlauselAtLeastOne(taube);
    for (int l = 0; l < loecher; ++l)
        for (int a = 0; a < tauben; ++a)
            for (int b = a + 1; b < tauben; ++b)
                c.KlauselNichtBeideWahr(in[size_t(a)][size_t(l)], in[size_t(b)][size_t(l)]);
}

TEST_F(BlockSolverTest, OpensReadyWithItsControlsInPlace)
{
    Codierer c;
    BlockSolver fenster(c);
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Blockung rechnen"));
    EXPECT_EQ(fenster.size(), QSize(390, 116));
    EXPECT_EQ(fenster.minimumSize(), fenster.maximumSize());
    EXPECT_FALSE(fenster.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(fenster.LabelMeldung()->text(), QStringLiteral("KUVRA sucht eine Lösung"));
    EXPECT_EQ(fenster.LabelMeldung()->geometry(), QRect(20, 20, 350, 33));
    EXPECT_EQ(fenster.PushButtonAbbrechen()->geometry(), QRect(20, 74, 100, 22));
    EXPECT_EQ(fenster.PushButtonOK()->geometry(), QRect(145, 74, 100, 22));
    EXPECT_EQ(fenster.PushButtonStart()->geometry(), QRect(270, 74, 100, 22));
    EXPECT_TRUE(fenster.PushButtonStart()->isDefault());
    EXPECT_TRUE(fenster.PushButtonOK()->isHidden());
}

TEST_F(BlockSolverTest, AStoreOfOnlyItsConstantClauseIsSolvedWithAOneVariableModel)
{
    Codierer c;
    BlockSolver fenster(c);
    Rechnen(fenster);
    EXPECT_EQ(fenster.LabelMeldung()->text(), BlockSolver::Loesungstext());
    EXPECT_EQ(sprecher->Gesagt, QStringList {BlockSolver::Loesungstext()});
    NurOK(fenster);
    ASSERT_TRUE(c.IstGeloest());
    EXPECT_EQ(c.AnzahlVariable(), 1);
    EXPECT_TRUE(c.IsTrue(c.varTRUE()));
    EXPECT_FALSE(c.IsTrue(2));
    // Return now presses OK.
    QTest::keyClick(&fenster, Qt::Key_Return);
    EXPECT_EQ(fenster.result(), QDialog::Accepted);
    EXPECT_FALSE(fenster.isVisible());
}

TEST_F(BlockSolverTest, AnUnsatisfiableStoreIsSpokenShownAndStaysUnsolved)
{
    Codierer c;
    c.Klausel(c.varFALSE());
    BlockSolver fenster(c);
    Rechnen(fenster);
    EXPECT_EQ(fenster.LabelMeldung()->text(), QStringLiteral("KUVRA hat leider keine Lösung gefunden!"));
    EXPECT_EQ(sprecher->Gesagt, QStringList {BlockSolver::KeineLoesungText()});
    NurOK(fenster);
    EXPECT_FALSE(c.IstGeloest());
}

TEST_F(BlockSolverTest, ARefusedTextShowsTheSolversMessageVerbatimAndSpeaksNothing)
{
    const QByteArray text = "p cnf 1 1\n2 0\n";
    SATSolver vergleich;
    const QString meldung = vergleich.ParseString(QByteArrayView(text));
    ASSERT_FALSE(meldung.isEmpty());
    Codierer c;
    BlockSolver fenster(c, SATAufgabe::AusText(text));
    Rechnen(fenster);
    EXPECT_EQ(fenster.LabelMeldung()->text(), meldung);
    EXPECT_TRUE(sprecher->Gesagt.isEmpty());
    NurOK(fenster);
    EXPECT_FALSE(c.IstGeloest());
}

TEST_F(BlockSolverTest, CancellingAHardRunReturnsAtOnceWithoutAModelWhileTheEventLoopKeptRunning)
{
    Codierer c;
    Taubenschlag(c, 12, 11);
    BlockSolver fenster(c);
    fenster.show();
    QTest::mouseClick(fenster.PushButtonStart(), Qt::LeftButton);
    ASSERT_NE(fenster.Lauf(), nullptr);
    bool getickt = false;
    QTimer::singleShot(30, [&] { getickt = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return getickt; }, 5000));
    ASSERT_TRUE(fenster.Lauf()->Laeuft());
    EXPECT_TRUE(fenster.PushButtonAbbrechen()->isVisible());
    QTest::mouseClick(fenster.PushButtonAbbrechen(), Qt::LeftButton);
    EXPECT_EQ(fenster.result(), QDialog::Rejected);
    EXPECT_FALSE(fenster.isVisible());
    EXPECT_FALSE(fenster.Lauf()->Laeuft());
    // Nothing of the stopped run reaches the closed window.
    QTest::qWait(50);
    EXPECT_FALSE(c.IstGeloest());
    EXPECT_EQ(fenster.LabelMeldung()->text(), BlockSolver::Suchtext());
    EXPECT_TRUE(sprecher->Gesagt.isEmpty());
    EXPECT_TRUE(fenster.PushButtonAbbrechen()->isVisibleTo(&fenster));
}

TEST_F(BlockSolverTest, AbbrechenOrEscapeRightAfterOpeningCreatesNoSolver)
{
    for (const bool escape : {false, true}) {
        Codierer c;
        BlockSolver fenster(c);
        fenster.show();
        if (escape)
            QTest::keyClick(&fenster, Qt::Key_Escape);
        else
            QTest::mouseClick(fenster.PushButtonAbbrechen(), Qt::LeftButton);
        EXPECT_EQ(fenster.result(), QDialog::Rejected) << escape;
        EXPECT_FALSE(fenster.isVisible()) << escape;
        EXPECT_EQ(fenster.Lauf(), nullptr) << escape;
        EXPECT_FALSE(c.IstGeloest()) << escape;
    }
}

TEST_F(BlockSolverTest, EscapeDuringAHardRunStopsItToo)
{
    Codierer c;
    Taubenschlag(c, 12, 11);
    BlockSolver fenster(c);
    fenster.show();
    QTest::mouseClick(fenster.PushButtonStart(), Qt::LeftButton);
    QTest::qWait(30);
    QTest::keyClick(&fenster, Qt::Key_Escape);
    EXPECT_EQ(fenster.result(), QDialog::Rejected);
    EXPECT_FALSE(fenster.Lauf()->Laeuft());
    EXPECT_FALSE(c.IstGeloest());
}

TEST_F(BlockSolverTest, TheModalEntryAnswersWhetherTheStoreWasSolved)
{
    Codierer c;
    ImNaechstenDialog([](QWidget* dialog) {
        auto* fenster = qobject_cast<BlockSolver*>(dialog);
        ASSERT_NE(fenster, nullptr);
        QTest::mouseClick(fenster->PushButtonStart(), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return fenster->PushButtonOK()->isVisible(); }, 20000));
        QTest::mouseClick(fenster->PushButtonOK(), Qt::LeftButton);
    });
    EXPECT_TRUE(BlockSolver::Rechnen(c));
    EXPECT_TRUE(c.IstGeloest());
}

} // namespace

namespace
{

TEST_F(BlockSolverTest, BilderFuerEinenBlickVonHand)
{
    const QString ziel = qEnvironmentVariable("KUVRA_FENSTER_ANSICHT");
    if (ziel.isEmpty())
        GTEST_SKIP() << "KUVRA_FENSTER_ANSICHT not set";
    Codierer c;
    BlockSolver fenster(c);
    fenster.show();
    QTest::qWait(50);
    EXPECT_TRUE(fenster.grab().save(ziel + QStringLiteral("-blocksolver.png")));
    Rechnen(fenster);
    QTest::qWait(50);
    EXPECT_TRUE(fenster.grab().save(ziel + QStringLiteral("-blocksolver-fertig.png")));
}

} // namespace

/*
 * Drives the window that runs a SAT search over a clause store, through real mouse clicks and
 * keys, and checks its texts, its buttons, the dialog result and whether the store ends up with a
 * model. A case fills a Codierer first, hands it to a BlockSolver, presses Start and lets the
 * event loop turn until the run ends or is cancelled. Spoken texts land in a recorder that the
 * fixture puts in place before each case and removes after it. Cases that need a run still working
 * when they cancel it use pigeonhole clauses, which keep a solver busy far longer than a test
 * waits.
 */
#include "ui/blocking/BlockSolver.h"

#include "blocking/Codierer.h"
#include "blocking/SATSolver.h"
#include "ui/blocking/Sprachausgabe.h"
#include "support/DialogRecorder.h"
#include "ui/core/ModalerDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{

// Keeps the spoken texts in the order they came. Comparing the whole list shows both that a text
// was spoken and that it was spoken once; an empty list proves silence.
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
        // The fixture keeps its own share of the recorder, so a test can still read Gesagt after
        // the window has spoken into it.
        sprecher = std::make_shared<Aufnahme>();
        Sprachausgabe::Setzen(sprecher);
    }
    // The speaker is set through a static call and would outlast this test, so it is taken out
    // again here.
    void TearDown() override { Sprachausgabe::Setzen(nullptr); }

    // Presses Start and waits for the run to end.
    static void Rechnen(BlockSolver& fenster)
    {
        // Showing must come first: a button inside a hidden window never reports isVisible(), so
        // the wait below would run out its 20 seconds.
        fenster.show();
        QTest::mouseClick(fenster.PushButtonStart(), Qt::LeftButton);
        // qWaitFor keeps the event loop turning, which the window needs to hear of the end of the
        // run. A failed ASSERT leaves only this helper; the calling test goes on and fails at its
        // own checks.
        ASSERT_TRUE(QTest::qWaitFor([&] { return fenster.PushButtonOK()->isVisible(); }, 20000));
    }
    // The state after a finished run: OK is the one button left and takes Return. Call it while
    // the window is still shown, because isVisible() also depends on the parent.
    static void NurOK(BlockSolver& fenster)
    {
        EXPECT_TRUE(fenster.PushButtonOK()->isVisible());
        EXPECT_TRUE(fenster.PushButtonOK()->isDefault());
        EXPECT_FALSE(fenster.PushButtonStart()->isVisible());
        EXPECT_FALSE(fenster.PushButtonAbbrechen()->isVisible());
    }

    std::shared_ptr<Aufnahme> sprecher;
};

// Pigeonhole clauses: one variable for each pigeon and hole, each pigeon in at least one hole, no
// two pigeons in the same hole. With more pigeons than holes there is no solution, yet
// clause-based solvers need a proof that grows exponentially. For 12 and 11 that makes 132
// variables, 12 long clauses and 11 * 66 = 726 pair clauses.
void Taubenschlag(Codierer& c, int tauben, int loecher)
{
    std::vector<std::vector<qint64>> in(static_cast<size_t>(tauben));
    for (auto& taube : in)
        for (int l = 0; l < loecher; ++l)
            taube.push_back(c.NeueVariable());
    for (const auto& taube : in)
        c.KlauselAtLeastOne(taube);
    // Starting b at a + 1 takes each pair of pigeons once per hole and never sets a pigeon against
    // itself, which would forbid that pigeon the hole altogether.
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
    EXPECT_EQ(fenster.size(), QSize(BlockSolver::Breite, BlockSolver::Hoehe));
    // Equal minimum and maximum mean that the user cannot resize the window, so the fixed button
    // positions below stay right.
    EXPECT_EQ(fenster.minimumSize(), fenster.maximumSize());
    EXPECT_FALSE(fenster.windowFlags() & Qt::WindowCloseButtonHint);
    // Nothing is searched before Start.
    EXPECT_EQ(fenster.LabelMeldung()->text(), QStringLiteral("KUVRA ist bereit"));
    EXPECT_TRUE(fenster.LabelStand()->text().contains(QStringLiteral("„Start“")));
    // The three buttons are 100 wide with equal gaps of 65: 20 + 100 = 120 up to 185, and 285 up
    // to 350.
    EXPECT_EQ(fenster.PushButtonAbbrechen()->geometry(), QRect(20, 128, 100, 22));
    EXPECT_EQ(fenster.PushButtonOK()->geometry(), QRect(185, 128, 100, 22));
    EXPECT_EQ(fenster.PushButtonStart()->geometry(), QRect(350, 128, 100, 22));
    EXPECT_TRUE(fenster.PushButtonStart()->isDefault());
    // The window has not been shown yet, so isVisible() would be false for every button.
    // isHidden() tells whether this one was hidden on purpose.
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
    // A fresh store already holds one variable, its constant. Variables created by a test
    // therefore start at 2.
    EXPECT_EQ(c.AnzahlVariable(), 1);
    EXPECT_TRUE(c.IsTrue(c.varTRUE()));
    // Variable 2 lies beyond the one-variable model; asking for it answers false.
    EXPECT_FALSE(c.IsTrue(2));
    // Return now presses OK.
    QTest::keyClick(&fenster, Qt::Key_Return);
    EXPECT_EQ(fenster.result(), QDialog::Accepted);
    EXPECT_FALSE(fenster.isVisible());
}

TEST_F(BlockSolverTest, AnUnsatisfiableStoreIsSpokenShownAndStaysUnsolved)
{
    Codierer c;
    // The store already demands its constant to be true. Demanding the opposite as a clause of its
    // own is the smallest contradiction.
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
    // The header announces one variable, but the clause uses variable 2, so the text is refused
    // while it is read and no search takes place.
    const QByteArray text = "p cnf 1 1\n2 0\n";
    SATSolver vergleich;
    // A second solver reads the same text to supply the expected message, so the test does not
    // depend on its wording. The check below makes sure that it really refused; an empty message
    // would make the comparison meaningless.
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
    // The run exists as soon as the click returns. Its absence is what marks a window in which
    // Start was never pressed.
    ASSERT_NE(fenster.Lauf(), nullptr);
    bool getickt = false;
    // The timer can fire only if the GUI thread gets back to its event loop, so the flag proves
    // that the search does not block the window.
    QTimer::singleShot(30, [&] { getickt = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return getickt; }, 5000));
    ASSERT_TRUE(fenster.Lauf()->Laeuft());
    EXPECT_TRUE(fenster.PushButtonAbbrechen()->isVisible());
    QTest::mouseClick(fenster.PushButtonAbbrechen(), Qt::LeftButton);
    EXPECT_EQ(fenster.result(), QDialog::Rejected);
    EXPECT_FALSE(fenster.isVisible());
    // Checked right after the click without turning the event loop: the run has to be stopped by
    // the time Abbrechen has closed the window.
    EXPECT_FALSE(fenster.Lauf()->Laeuft());
    // Nothing of the stopped run reaches the closed window.
    QTest::qWait(50);
    EXPECT_FALSE(c.IstGeloest());
    EXPECT_EQ(fenster.LabelMeldung()->text(), BlockSolver::Suchtext());
    EXPECT_TRUE(sprecher->Gesagt.isEmpty());
    // After closing, isVisible() is false for every child. isVisibleTo() asks whether the button
    // would show if the window did, and so proves that the buttons were not switched to the
    // finished state.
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
        // No run object exists, in contrast to a cancelled search, where Lauf() stays valid and
        // merely no longer works.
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
    // The helper has to be registered before BlockSolver::Rechnen, which returns only when its
    // dialog is closed. The clicks that close it must therefore come from inside.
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

// Two courses of one seat each: the first is taken, the second may be taken
// only under the difference limit 0, and then twelve pigeons must go into
// eleven holes, which the solver cannot decide while a test waits. The first
// solution thus differs by one, and the step to 0 runs on.
void ZaeheDifferenz(Codierer& c)
{
    const qint64 a = c.NeueVariable();
    const qint64 b = c.NeueVariable();
    c.Klausel(a);
    // This literal stands for the limit "difference at most 0". The clauses below tie b to it.
    const qint64 schalter = c.NeuerSchalter(Vorgabe::Differenz, 0);
    // With the switch on, the two course sizes may not differ. The first course has one student,
    // so the second needs one too: the switch forces b.
    c.KlauselSpanne(c.NeueSpanne({{a}, {b}}), 0, schalter);
    c.NeueParallelkurse({{{a}, {b}}});
    // The other direction: b is allowed only with the switch on. With the switch off, b is false,
    // each pigeon clause below holds through -b, and the sizes 1 and 0 give the difference 1.
    c.Klausel(schalter, -b);
    std::vector<std::vector<qint64>> in(12);
    for (auto& taube : in) {
        for (int l = 0; l < 11; ++l)
            taube.push_back(c.NeueVariable());
        // The eleven holes of a pigeon are folded into one literal by ten OR steps, so that "b
        // demands a hole for this pigeon" fits into a clause of two literals.
        qint64 eine = taube[0];
        for (size_t l = 1; l < taube.size(); ++l)
            eine = c.NeueVariableOR(eine, taube[l]);
        c.Klausel(-b, eine);
    }
    for (int l = 0; l < 11; ++l)
        for (size_t i = 0; i < in.size(); ++i)
            for (size_t j = i + 1; j < in.size(); ++j)
                c.Klausel(-b, -in[i][size_t(l)], -in[j][size_t(l)]);
}

// The seconds of "Laufzeit m:ss".
int Sekunden(const QString& text)
{
    // "Laufzeit 1:05" gives 1 * 60 + 5 = 65. A text without a time gives -1, which keeps it apart
    // from a run that has just begun at 0:00.
    const QRegularExpressionMatch treffer = QRegularExpression(QStringLiteral("Laufzeit (\\d+):(\\d\\d)")).match(text);
    return treffer.hasMatch() ? treffer.captured(1).toInt() * 60 + treffer.captured(2).toInt() : -1;
}

// While the run works the window shows its time and the best difference;
// Abbrechen stops it at once and offers the best blocking, which "Ja" keeps
// and "Nein" drops.
TEST_F(BlockSolverTest, ARunShowsItsTimeAndBestDifferenceAndAbbrechenOffersTheBest)
{
    for (const bool behalten : {true, false}) {
        Codierer c;
        ZaeheDifferenz(c);
        BlockSolver fenster(c);
        fenster.show();
        QTest::mouseClick(fenster.PushButtonStart(), Qt::LeftButton);
        EXPECT_EQ(fenster.LabelMeldung()->text(), BlockSolver::Suchtext());
        QLabel* stand = fenster.LabelStand();
        // A best difference of 1 shows that the first solution is in and that the search has moved
        // on to the limit 0, where the pigeons hold it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return stand->text().contains(QStringLiteral("bisher: 1")); }, 10000))
            << stand->text().toStdString();
        EXPECT_TRUE(stand->text().contains(QStringLiteral("höchstens 0"))) << stand->text().toStdString();
        const int anfang = Sekunden(stand->text());
        ASSERT_GE(anfang, 0) << stand->text().toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Sekunden(stand->text()) > anfang; }, 10000))
            << "the time goes on: " << stand->text().toStdString();
        ASSERT_TRUE(fenster.Lauf()->Laeuft());

        // The recorder has to stand before the click, because the question is asked and answered
        // inside that click. Being created within the loop, it counts the questions of one round
        // only.
        DialogRecorderGuard rec;
        rec->Antworten.push_back(behalten ? DialogKnopf::Standard : DialogKnopf::Alternativ);
        QTest::mouseClick(fenster.PushButtonAbbrechen(), Qt::LeftButton);
        EXPECT_FALSE(fenster.Lauf()->Laeuft()) << "stopped before the question";
        ASSERT_EQ(rec->Anfragen.size(), 1);
        EXPECT_EQ(rec->Anfragen[0].Titel, QStringLiteral("Blockung rechnen"));
        EXPECT_EQ(rec->Anfragen[0].StandardKnopf, QStringLiteral("Ja"));
        EXPECT_TRUE(rec->Anfragen[0].Erklaerung.contains(QStringLiteral("1 statt höchstens 0")))
            << rec->Anfragen[0].Erklaerung.toStdString();
        EXPECT_FALSE(fenster.isVisible());
        EXPECT_EQ(fenster.result(), behalten ? QDialog::Accepted : QDialog::Rejected);
        // The solution found on the way reaches the store only through "Ja"; after "Nein" the
        // store is as unsolved as before Start.
        EXPECT_EQ(c.IstGeloest(), behalten);
        EXPECT_TRUE(sprecher->Gesagt.isEmpty());
    }
}

// A store with a start (the heuristic's blocking): the window shows its
// difference from the first moment, and a run cancelled at once, or later
// before it found better, offers that blocking, which "Ja" keeps.
TEST_F(BlockSolverTest, ARunCancelledAtOnceOffersTheStartAndJaKeepsIt)
{
    for (const bool sofort : {true, false}) {
        Codierer c;
        Taubenschlag(c, 12, 11);
        Startbelegung start;
        // The model is indexed by variable number, so it is one longer than the count and index 0
        // stays unused: 1 constant and 132 pigeon variables give 134 entries.
        start.Modell.assign(static_cast<size_t>(c.AnzahlVariable()) + 1, 0);
        start.Modell[1] = 1;
        // Variable 2 is the first one made by Taubenschlag. True here and false for 3, it marks
        // the start's model: the pigeonhole clauses have no solution, so a model found in the
        // store later can only be this one.
        start.Modell[2] = 1;
        start.Bloecke = {2};
        start.Differenz = 4;
        start.Umwahlen = 1;
        c.StartSetzen(start);
        BlockSolver fenster(c);
        fenster.show();
        DialogRecorderGuard rec;
        rec->Antworten.push_back(DialogKnopf::Standard);
        QTest::mouseClick(fenster.PushButtonStart(), Qt::LeftButton);
        if (!sofort) {
            QLabel* stand = fenster.LabelStand();
            ASSERT_TRUE(QTest::qWaitFor([&] { return stand->text().contains(QStringLiteral("bisher: 4")); }, 10000))
                << stand->text().toStdString();
        }
        QTest::mouseClick(fenster.PushButtonAbbrechen(), Qt::LeftButton);
        ASSERT_EQ(rec->Anfragen.size(), 1) << sofort;
        EXPECT_EQ(rec->Anfragen[0].Nachricht, QStringLiteral("Die beste bisher gefundene Blockung übernehmen?"));
        EXPECT_EQ(rec->Anfragen[0].Erklaerung,
                  QStringLiteral("Es ist die Blockung der Heuristik mit der Kursdifferenz 4 und 1 Umwahlen."));
        EXPECT_EQ(fenster.result(), QDialog::Accepted);
        ASSERT_TRUE(c.IstGeloest());
        EXPECT_TRUE(c.IsTrue(2));
        EXPECT_FALSE(c.IsTrue(3));
    }
}

// A proof without a solution names the limits in it, in full.
TEST_F(BlockSolverTest, AFailureNamesTheLimitsToRelaxInFull)
{
    struct Fall
    {
        std::vector<Vorgabe> arten;
        // Which of the switches the contradiction needs.
        std::vector<bool> noetig;
        QString text;
    };
    const std::vector<Fall> faelle = {
        {{Vorgabe::Hoechstzahl, Vorgabe::Umwahlen},
         {true, false},
         QStringLiteral("Nicht einzuhalten ist: höchstens 29 Schüler je Kurs. Lockern Sie diese Vorgabe.")},
        {{Vorgabe::Umwahlen, Vorgabe::Hoechstzahl},
         {true, true},
         QStringLiteral("Nicht zusammen einzuhalten sind: höchstens 0 Umwahlen und höchstens 29 Schüler je Kurs. "
                        "Lockern Sie eine dieser Vorgaben.")},
        {{Vorgabe::Kurshoechstzahl},
         {true},
         QStringLiteral("Nicht einzuhalten ist: die Höchstzahlen einzelner Kurse.")},
        {{Vorgabe::Umwahlen}, {false}, QStringLiteral("Auch ohne Grenzen für Umwahlen")},
        // Pinned blocks that leave no nesting are named as such, not as
        // limits to relax.
        {{Vorgabe::Verschachtelung, Vorgabe::Umwahlen},
         {true, false},
         QStringLiteral("Die festgelegten und gesperrten Blöcke lassen keine Blockung zu, in der Kurse mit "
                        "gemeinsamem Block ineinander liegen.")},
        {{Vorgabe::Verschachtelung, Vorgabe::Hoechstzahl},
         {true, true},
         QStringLiteral("Nicht zusammen einzuhalten sind: die festgelegten und gesperrten Blöcke (Kurse mit "
                        "gemeinsamem Block müssen ineinander liegen) und höchstens 29 Schüler je Kurs.")},
    };
    for (const Fall& fall : faelle) {
        Codierer c;
        const qint64 x = c.NeueVariable();
        const qint64 y = c.NeueVariable();
        std::vector<qint64> bedingt;
        for (size_t i = 0; i < fall.arten.size(); ++i) {
            // Umwahlen gets the limit 0 and the other kinds 29, the numbers that the expected
            // texts name.
            const qint64 schalter = c.NeuerSchalter(fall.arten[i], fall.arten[i] == Vorgabe::Umwahlen ? 0 : 29);
            if (fall.noetig[i])
                bedingt.push_back(schalter);
        }
        // x and y, and not both of them under the needed switches.
        c.Klausel(x);
        c.Klausel(y);
        // The contradiction is built to need just the marked switches. With two, x forces one of
        // them off; with one, x and y force it off; with none, x and y already contradict the last
        // clause, so relaxing limits cannot help.
        if (bedingt.size() == 2)
            c.Klausel(-bedingt[0], -bedingt[1], -x);
        else if (bedingt.size() == 1)
            c.Klausel(-bedingt[0], -x, -y);
        else
            c.Klausel(-x, -y);
        BlockSolver fenster(c);
        Rechnen(fenster);
        EXPECT_EQ(fenster.LabelMeldung()->text(), BlockSolver::KeineLoesungText());
        QLabel* stand = fenster.LabelStand();
        EXPECT_TRUE(stand->text().startsWith(fall.text)) << stand->text().toStdString();
        // heightForWidth gives the height that the wrapped text needs at the label's width. More
        // than the label's own height would mean that the end of the text is cut off.
        for (QLabel* zeile : {fenster.LabelMeldung(), stand})
            EXPECT_LE(zeile->heightForWidth(zeile->width()), zeile->height())
                << "shown whole: " << zeile->text().toStdString();
        EXPECT_FALSE(c.IstGeloest());
    }
}

} // namespace

namespace
{

// Writes pictures of the window in five states for looking at by eye. The environment variable
// holds the start of the file names; without it the test is skipped and leaves no files.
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

    Codierer zaeh;
    ZaeheDifferenz(zaeh);
    BlockSolver laufend(zaeh);
    laufend.show();
    QTest::mouseClick(laufend.PushButtonStart(), Qt::LeftButton);
    // Waits past the first full second, so that the picture shows a run at work with its time
    // already moving.
    QTest::qWait(1500);
    EXPECT_TRUE(laufend.grab().save(ziel + QStringLiteral("-blocksolver-laeuft.png")));

    Codierer unmoeglich;
    const qint64 x = unmoeglich.NeueVariable();
    const qint64 u = unmoeglich.NeuerSchalter(Vorgabe::Umwahlen, 0);
    const qint64 h = unmoeglich.NeuerSchalter(Vorgabe::Hoechstzahl, 29);
    unmoeglich.Klausel(x);
    // x contradicts the two limits only together, so this picture shows the message that names
    // both.
    unmoeglich.Klausel(-u, -h, -x);
    BlockSolver gescheitert(unmoeglich);
    Rechnen(gescheitert);
    QTest::qWait(50);
    EXPECT_TRUE(gescheitert.grab().save(ziel + QStringLiteral("-blocksolver-gescheitert.png")));

    Codierer geschachtelt;
    const qint64 y = geschachtelt.NeueVariable();
    const qint64 v = geschachtelt.NeuerSchalter(Vorgabe::Verschachtelung, 0);
    geschachtelt.Klausel(y);
    geschachtelt.Klausel(-v, -y);
    BlockSolver verschachtelt(geschachtelt);
    Rechnen(verschachtelt);
    QTest::qWait(50);
    EXPECT_TRUE(verschachtelt.grab().save(ziel + QStringLiteral("-blocksolver-verschachtelung.png")));
}

} // namespace

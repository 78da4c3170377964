/*
 * Checks the dialog shown when an imported student's Kennung is already held by another student.
 * The fixture resets the global data and puts Anna Albers into the student list as the holder. One
 * test compares the German wording for new and overwritten students of several genders. The next
 * drives the modal question by keyboard and clicks, then replaces it by a hook. The last takes a
 * screenshot on request. A Loesen call has to come before Fragen, because it sets the texts and
 * the default answer.
 */
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "student/Geschlechter.h"
#include "student/Schueler.h"
#include "ui/exchange/ProblemKennungSchuelerImport.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{
// Sets just the three fields the dialog's wording depends on; the rest keeps the defaults of a new
// Schueler.
std::shared_ptr<Schueler> Person(const QString& name, const QString& rufname, qint64 geschlecht)
{
    auto s = std::make_shared<Schueler>();
    s->Basis->Name = name;
    s->Basis->Rufname = rufname;
    s->Basis->Geschlecht = geschlecht;
    return s;
}

class ProblemKennungTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The data is global to the process, so it is emptied and set up anew before Albers
        // replaces entry 0. The tests then pass 1 to LoesenNeuerSchueler and expect her name in
        // the text.
        KUVRADaten::Zuruecksetzen();
        KUVRADaten::Init();
        inhaberin = Person(QStringLiteral("Albers"), QStringLiteral("Anna"), Geschlechter::weiblich);
        KUVRADaten::alleSchueler->Ersetzen(0, inhaberin);
    }
    void TearDown() override { KUVRADaten::Zuruecksetzen(); }

    std::shared_ptr<Schueler> inhaberin;
};
} // namespace

TEST_F(ProblemKennungTest, TheWordingFollowsBothGenders)
{
    // Same name in each case, so the texts can differ by gender and by holder alone.
    const auto neu = [](qint64 g) { return Person(QStringLiteral("Berg"), QStringLiteral("Kim"), g); };
    const auto sprecher = Person(QStringLiteral("Cramer"), QStringLiteral("Max"), Geschlechter::divers);
    // Only the gender weiblich takes the feminine forms here; divers and ohneAngabe are worded
    // like a male student. For a new student the holder is found by number, so inhaber is read in
    // the overwriting cases alone.
    const struct
    {
        bool ueberschreiben;
        std::shared_ptr<Schueler> betroffen;
        std::shared_ptr<Schueler> inhaber;
        QString problem, loesung1, loesung2;
    } faelle[] = {
        {false, neu(Geschlechter::weiblich), inhaberin,
         "Beim Import der Schülerin gibt es ein Problem:\nIhre Kennung stimmt mit der Kennung der bereits vorhandenen "
         "Schülerin Albers, Anna überein.",
         "Die neue Schülerin wird ohne Kennung importiert.", "Die neue Schülerin wird nicht importiert."},
        {false, neu(Geschlechter::divers), inhaberin,
         "Beim Import des Schülers gibt es ein Problem:\nSeine Kennung stimmt mit der Kennung der bereits "
         "vorhandenen Schülerin Albers, Anna überein.",
         "Der neue Schüler wird ohne Kennung importiert.", "Der neue Schüler wird nicht importiert."},
        {true, neu(Geschlechter::weiblich), sprecher,
         "Beim Überschreiben der Daten der Schülerin gibt es ein Problem:\nDie neue Kennung stimmt mit der des "
         "bereits vorhandenen Schülers Cramer, Max überein.",
         "Die alte Kennung bleibt erhalten.", "Die neuen Schülerdaten werden nicht übernommen."},
        {true, neu(Geschlechter::ohneAngabe), inhaberin,
         "Beim Überschreiben der Daten des Schülers gibt es ein Problem:\nDie neue Kennung stimmt mit der der "
         "bereits vorhandenen Schülerin Albers, Anna überein.",
         "Die alte Kennung bleibt erhalten.", "Die neuen Schülerdaten werden nicht übernommen."},
    };
    for (const auto& f : faelle) {
        ProblemKennungSchuelerImport d;
        if (f.ueberschreiben)
            d.LoesenUeberschreiben(*f.inhaber, *f.betroffen);
        else
            d.LoesenNeuerSchueler(1, *f.betroffen);
        EXPECT_EQ(d.LabelName->text(), f.betroffen->Name());
        EXPECT_EQ(d.LabelProblem->text().toStdString(), f.problem.toStdString());
        EXPECT_EQ(d.RadioLoesung(1)->text(), f.loesung1);
        EXPECT_EQ(d.RadioLoesung(2)->text(), f.loesung2);
        // The milder answer is preset: import without the Kennung, or keep the old one.
        EXPECT_TRUE(d.RadioLoesung(1)->isChecked());
        EXPECT_EQ(d.Wahl, 1);
        EXPECT_FALSE(d.NichtFragen);
    }
}

TEST_F(ProblemKennungTest, OnlyOkClosesItWithTheChosenAnswer)
{
    ProblemKennungSchuelerImport d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Warnung"));
    EXPECT_EQ(d.size(), QSize(446, 401));
    EXPECT_TRUE(d.OkButton->isDefault());
    d.LoesenNeuerSchueler(1, *Person(QStringLiteral("Berg"), QStringLiteral("Kim"), Geschlechter::maennlich));

    // Escape does nothing; Return answers with what is chosen.
    bool escapeGeschlossen = true;
    // Fragen blocks until the dialog is answered, so the input is queued first and runs inside its
    // event loop. The flag starts as true so that the test fails if this block never runs.
    QTimer::singleShot(0, &d, [&] {
        QTest::keyClick(&d, Qt::Key_Escape);
        escapeGeschlossen = !d.isVisible();
        d.RadioLoesung(2)->click();
        // Three clicks from unticked end at ticked, which shows that the box toggles and that its
        // last state counts.
        d.CheckBoxFragen->click();
        d.CheckBoxFragen->click();
        d.CheckBoxFragen->click();
        QTest::keyClick(d.OkButton, Qt::Key_Return);
    });
    ProblemKennungSchuelerImport::Fragen(d);
    EXPECT_FALSE(escapeGeschlossen);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.Wahl, 2);
    EXPECT_TRUE(d.NichtFragen);

    // The entry operation starts afresh; the test hook answers instead.
    d.LoesenNeuerSchueler(1, *inhaberin);
    // The answer 2 and the tick from the first round must not carry over to the next student.
    EXPECT_EQ(d.Wahl, 1);
    EXPECT_FALSE(d.NichtFragen);
    int gefragt = 0;
    ProblemKennungSchuelerImport::SetzeFrage([&](ProblemKennungSchuelerImport&) { ++gefragt; });
    ProblemKennungSchuelerImport::Fragen(d);
    // The hook is static and holds a reference to a local counter, so it has to be removed before
    // the test ends.
    ProblemKennungSchuelerImport::SetzeFrage(nullptr);
    EXPECT_EQ(gefragt, 1);
}

// For a look by hand under a real X server:
// KUVRA_FENSTER_ANSICHT=/tmp/import QT_QPA_PLATFORM=xcb build/tests/test_ui_exchange --gtest_filter='*Problem*Ansicht*'
TEST_F(ProblemKennungTest, Ansicht)
{
    const QString ziel = qEnvironmentVariable("KUVRA_FENSTER_ANSICHT");
    if (ziel.isEmpty())
        GTEST_SKIP() << "KUVRA_FENSTER_ANSICHT is not set";
    ProblemKennungSchuelerImport d;
    d.LoesenNeuerSchueler(1, *Person(QStringLiteral("Berg"), QStringLiteral("Kim"), Geschlechter::weiblich));
    d.move(20, 20);
    // Half a second lets the window be painted before the shot of the whole screen; the click on
    // OK then ends the blocking Fragen below.
    QTimer::singleShot(500, &d, [&] {
        EXPECT_TRUE(d.screen()->grabWindow(0).save(ziel + QStringLiteral("-kennung.png")));
        d.OkButton->click();
    });
    ProblemKennungSchuelerImport::Fragen(d);
}

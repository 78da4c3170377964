#include "TestUmgebung.h"

#include <QFile>
#include <QProcess>

namespace
{
QString Golden(const QString& name)
{
    QFile datei(QStringLiteral(QT_TESTCASE_SOURCEDIR "/exams/") + name);
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly)) << name.toStdString();
    return QString::fromUtf8(datei.readAll());
}

// True when python3's json module reads the text as the same document as
// the golden file.
bool PythonGleich(const QString& text, const QString& golden)
{
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import json,sys\n"
                                 "a, b = sys.stdin.read().split('\\0')\n"
                                 "sys.exit(0 if json.loads(a) == json.loads(b) else 1)")});
    if (!python.waitForStarted())
        return false;
    python.write(text.toUtf8() + QByteArray(1, '\0') + golden.toUtf8());
    python.closeWriteChannel();
    return python.waitForFinished() && python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
}
} // namespace

TEST_F(KlausurTest, PlanAlsJSONFuerDasStundenplanprogramm)
{
    u->NeuerKurs(0, 0, 1, "M", ",1,2,3,");
    u->NeuerKurs(0, 1, 1, "D", ",4,5,");
    u->Schreiber = {1, 2, 3, 4};
    // Friday 7 March 2025, lessons 3 and 4: X shares student 1 with the
    // writers, Y shares none, M writes whole.
    u->Plan.push_back({1, 5, 3, KlausurStundenKurs {QStringLiteral("XXXXXXXXXXXXXXXXX"), Menge(",1,9,")}});
    u->Plan.push_back({1, 5, 3, KlausurStundenKurs {QStringLiteral("YYYYYYYYYYYYYYYYY"), Menge(",8,")}});
    u->Plan.push_back({2, 5, 4, KlausurStundenKurs {QStringLiteral("VVVVVVVVVVVVVVVVV"), Menge(",1,")}});
    u->Plan.push_back({1, 5, 4, KlausurStundenKurs {QStringLiteral("MMMMMMMMMMMMMMMMM"), Menge(",1,2,3,")}});
    u->Plan.push_back({1, 5, 4, KlausurStundenKurs {QStringLiteral("XXXXXXXXXXXXXXXXX"), Menge(",1,9,")}});

    Klausurplanung plan;
    plan.Semester = 3;
    auto block = Block("A", Tag(2025, 3, 7), 3, 4);
    block->Einfuegen(Kurs(0, 0, 1));
    block->Einfuegen(Kurs(0, 1, 1));
    plan.Einfuegen(block);
    auto leer = Block("U", Tag(2025, 3, 9), 0, 0);
    leer->Termin->Gesetzt = false;
    plan.Einfuegen(leer);

    const QString text = plan.AlsJSON2HoraviText();
    EXPECT_EQ(text, Golden(QStringLiteral("Horavi.json")));
    EXPECT_TRUE(PythonGleich(text, Golden(QStringLiteral("Horavi.json"))));
    EXPECT_EQ(plan.AlsJSON2Horavi().begin().key(), "jahrgang");

    Klausurplanung ohneBloecke;
    ohneBloecke.Semester = 6;
    EXPECT_EQ(ohneBloecke.AlsJSON2Horavi().dump(), R"({"jahrgang":"Q2.6","klausur2horavi":{}})");
    ohneBloecke.Semester = 9;
    EXPECT_EQ(ohneBloecke.AlsJSON2Horavi()["jahrgang"], ".9");

    // With two versions the odd calendar weeks take version 2: the same exam
    // a week later meets other courses.
    u->ZweiVersionen = true;
    EXPECT_EQ(plan.JSONBetroffeneKurse(*block).size(), 3u);
    block->Termin->Datum = Tag(2025, 3, 14);
    const auto betroffen = plan.JSONBetroffeneKurse(*block);
    ASSERT_TRUE(betroffen.is_array());
    ASSERT_EQ(betroffen.size(), 1u);
    EXPECT_EQ(betroffen[0]["kennung"], "VVVVVVVVVVVVVVVVV");
}

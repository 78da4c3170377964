/*
 * Checks the text and the verdict that PruefAnalyse derives from an Abitur examination, its totals
 * and its forecast. Most tests set up a rule file, take a complete passing examination, change a
 * few values and compare the whole text, so wording, line breaks and order of paragraphs are all
 * fixed. The analysis also writes its verdict to Abiturdaten::Status, which is why many tests look
 * at the status after the call. Totals and forecast are set by hand and need not agree with the
 * grades; the last test instead runs the real calculation before the analysis.
 */
#include "student/Abiturdaten.h"
#include "student/AbiturprognoseDaten.h"
#include "student/AbiturStatistikDaten.h"

#include "AbiturFormelFixtur.h"
#include "Umgebung.h"

#include "student/Pruefling.h"

#include "rules/Fach.h"

#include <gtest/gtest.h>

namespace
{
// A rule file of four course half-years: the Abitur grade system sits at
// position 5, and there is no position 6 at all.
class Analyseumgebung
{
public:
    Analyseumgebung()
    {
        // The member dokument is constructed before this body runs, so the rule file is set within
        // an existing environment. The subjects are needed because the analysis prints full names
        // such as Deutsch, while the examination stores just the abbreviation D.
        auto apo = Dokumentumgebung::SetzeRegeldatei(4);
        for (const auto& [name, kuerzel] : {std::pair {"Deutsch", "D"}, std::pair {"Englisch", "E"},
                                            std::pair {"Mathematik", "M"}, std::pair {"Physik", "PH"}})
            apo->FachAnfuegen(std::make_shared<class Fach>(QString::fromUtf8(name), QString::fromUtf8(kuerzel), 5, 3));
    }
    Dokumentumgebung dokument;
};

// A complete examination in D, E, M, PH: written grades in 1 to 3, the oral
// grade of subject 4, no further oral examination.
struct Pruefung
{
    Pruefung()
    {
        const QStringList kuerzel = {"D", "E", "M", "PH"};
        for (qint64 k = 1; k <= 4; ++k) {
            const AbiturFachPtr f = abitur.LiefereAbiturfach(k);
            // Subjects count from 1 and the list from 0, hence k - 1.
            f->Kuerzel = kuerzel[k - 1];
            f->NoteDurchschnitt = QStringLiteral("8,00");
            if (k < 4)
                f->NoteSchriftlich = QStringLiteral("3");
            else
                f->SetzeMuendlicheNote(QStringLiteral("3"));
        }
        // The total is deliberately independent of the subjects, whose results below add up to
        // 160. The analysis reports the stored 200 and does not add up anew.
        statistik.Block2Summe = 200;
        // The admission was checked: Block I counts.
        statistik.Block1Summe = 400;
        // Index 0 stays unused, so that the index equals the number of the subject. With 40 points
        // each subject is clear of the deficit limit.
        for (qint64 k = 1; k <= 4; ++k)
            statistik.AbiGesamt[k] = 40;
        prognose.AbiMaximal = 300;
        for (qint64 k = 1; k <= 3; ++k)
            prognose.PunkteOptimal[k] = 10;
    }
    // The subjects below the deficit limit of 25.
    void Schwach(std::initializer_list<qint64> faecher)
    {
        // 24 is the highest whole number below the limit of 25, so a comparison that is off by one
        // shows up here.
        for (qint64 k : faecher)
            statistik.AbiGesamt[k] = 24;
    }
    // An oral examination scheduled and not yet held.
    void Offen(qint64 k) { abitur.LiefereAbiturfach(k)->angesetzt = true; }
    QString Analyse() { return abitur.PruefAnalyse(statistik, prognose); }

    Abiturdaten abitur;
    // Without a rule version the default limits apply: deviation 20, deficit limit 25, minimum
    // 100. The tests below rely on them unless they set a limit themselves.
    AbiturStatistikDaten statistik {nullptr};
    AbiturprognoseDaten prognose;
};

// First line of each text for an unfinished examination. Inside the tests the bare name means this
// constant, while p.Offen(k) is the method that schedules an oral examination.
const QString Offen = QStringLiteral("• Die Abiturprüfung ist noch nicht abgeschlossen.\n");
} // namespace

TEST(AbiturAnalyse, AbgeschlossenUnterDemMinimumNichtBestanden)
{
    Analyseumgebung u;
    Pruefung p;
    // One point below the minimum of 100. All four subjects still have 40 points, so the total
    // alone decides.
    p.statistik.Block2Summe = 99;
    EXPECT_EQ(p.Analyse(), QStringLiteral("• Die Abiturprüfung ist nicht bestanden!\nErreichte Punktsumme: 99"));
    EXPECT_EQ(p.abitur.Status, QStringLiteral("nicht bestanden"));
}

TEST(AbiturAnalyse, AbgeschlossenDieTexteDerReihenfolgeNach)
{
    Analyseumgebung u;
    // With 100 points the total just meets the minimum, so the weak subjects decide. In the first
    // row subjects 1 and 2 hold, which is enough. In the second both advanced courses are weak and
    // only subject 4 reaches 25, so both rules are broken, but the text about the advanced courses
    // comes first. In the third, subject 1 alone holds, which meets the first rule and breaks the
    // second.
    const struct
    {
        std::initializer_list<qint64> schwach;
        QString text;
        QString status;
    } faelle[] = {
        {{3, 4}, "W Die Abiturprüfung ist bestanden!\nErreichte Punktsumme: 100", "bestanden"},
        {{1, 2, 3},
         "• Die Abiturprüfung ist nicht bestanden!\nIn beiden Leistungskursen wurden keine 25 Punkte erreicht.\n",
         "nicht bestanden"},
        {{2, 3, 4},
         "• Die Abiturprüfung ist nicht bestanden!\nNur in einem Prüfungsfach sind 25 Punkte erreicht.",
         "nicht bestanden"},
    };
    for (const auto& f : faelle) {
        // A fresh examination for each row, because Schwach lowers results for good and the
        // analysis leaves its verdict in the status.
        Pruefung p;
        p.statistik.Block2Summe = 100;
        p.Schwach(f.schwach);
        EXPECT_EQ(p.Analyse(), f.text);
        EXPECT_EQ(p.abitur.Status, f.status);
    }
}

TEST(AbiturAnalyse, OhneBlockIOderUnterDerNotentabelleNieBestanden)
{
    Analyseumgebung u;
    const struct
    {
        qint64 block1;
        QString notenbereich;
        QString text;
        QString status;
    } faelle[] = {
        {0, "< 300",
         "• Die Abiturprüfung ist abgeschlossen, die Zulassung ist aber noch nicht geprüft.\n"
         "Block I und die Gesamtpunktzahl stehen erst nach der Prüfung der Zulassung fest.\n"
         "Erreichte Punktsumme im Abiturbereich: 200",
         ""},
        {90, "< 300",
         "• Die Abiturprüfung ist nicht bestanden!\nDie Gesamtpunktzahl 290 ergibt keine Abiturnote (< 300).",
         "nicht bestanden"},
    };
    for (const auto& f : faelle) {
        Pruefung p;
        p.abitur.Status = QStringLiteral("bestanden");
        p.statistik.Block1Summe = f.block1;
        p.statistik.EndSumme = f.block1 + p.statistik.Block2Summe;
        p.statistik.Notenbereich = f.notenbereich;
        EXPECT_EQ(p.Analyse(), f.text) << f.block1;
        EXPECT_EQ(p.abitur.Status, f.status) << f.block1;
    }
}

TEST(AbiturAnalyse, ErgebnisGleichDerDefizitgrenzeIstNichtSchwach)
{
    Analyseumgebung u;
    Pruefung p;
    // Index 0 is filler. Subjects 1 and 2 stand exactly at the limit and count as reached; if 25
    // were weak, both advanced courses would fail.
    p.statistik.AbiGesamt = {0, 25, 25, 24, 24};
    EXPECT_EQ(p.Analyse(), QStringLiteral("W Die Abiturprüfung ist bestanden!\nErreichte Punktsumme: 200"));
}

TEST(AbiturAnalyse, FehlendeNotenZuerstDieLernleistung)
{
    Analyseumgebung u;
    Pruefung p;
    p.abitur.Status = QStringLiteral("bestanden");
    // The learning achievement is registered without a grade, so it is reported missing along with
    // the cleared grade of subject 3, and ahead of it.
    p.abitur.LernleistungAnmelden(true);
    p.abitur.LiefereAbiturfach(3)->NoteSchriftlich.clear();
    EXPECT_EQ(p.Analyse(),
              Offen +
                  QStringLiteral("\nFolgende Prüfungsnoten sind noch nicht eingetragen:\n"
                                 "Note für die besondere Lernleistung\n3. Fach Mathematik\n"));
    EXPECT_EQ(p.abitur.Status, QStringLiteral("bestanden")) << "an open examination keeps the last verdict";
}

TEST(AbiturAnalyse, AbweichungspruefungenInEinerZeile)
{
    Analyseumgebung u;
    Pruefung p;
    // Written 15 points against the average 8: deviation 7 in every subject.
    for (qint64 k = 1; k <= 4; ++k)
        p.abitur.LiefereAbiturfach(k)->NoteSchriftlich = QStringLiteral("1+");
    // The limit itself already calls for an examination: |15 - 8| = 7 meets 7. With 8 further down
    // the same grades are within the limit and the paragraph disappears, though the two scheduled
    // examinations keep the whole unfinished.
    p.statistik.Abweichung = 7;
    p.Offen(1);
    p.Offen(2);
    // Subject 3 is complete, subject 4 is never listed.
    EXPECT_EQ(p.Analyse(),
              Offen +
                  QStringLiteral("\nAbweichungsprüfungen sind in folgenden Fächern notwendig:\n"
                                 "1. Fach Deutsch, 2. Fach Englisch\n"));
    p.statistik.Abweichung = 8;
    EXPECT_EQ(p.Analyse(), Offen);
}

TEST(AbiturAnalyse, MinimumNochErreichbar)
{
    Analyseumgebung u;
    Pruefung p;
    p.Offen(1);
    p.statistik.Block2Summe = 99;
    // The best possible total equals the minimum, which still counts as reachable. At 99, as in
    // the next test, the examination is lost.
    p.prognose.AbiMaximal = 100;
    p.statistik.Minimum = 100;
    EXPECT_EQ(p.Analyse(),
              Offen +
                  QStringLiteral("\nIm Abiturbereich müssen mindestens 100 Punkte erreicht werden.\n"
                                 "Durch die ausstehenden Prüfungen kann diese Punktzahl noch "
                                 "erreicht werden.\n"));
    EXPECT_EQ(p.abitur.Status, QString());
}

TEST(AbiturAnalyse, MinimumUnerreichbarUndDanachDieDefizitregel)
{
    Analyseumgebung u;
    Pruefung p;
    p.Offen(1);
    p.Offen(3);
    p.statistik.Block2Summe = 99;
    p.prognose.AbiMaximal = 99;
    p.Schwach({1, 3, 4});
    // Points needed in subjects 1 to 3, after the filler at 0. Subject 1 needs 15, the grade 1+;
    // subject 2 has its 25 points already; subject 3 would need 16, more than the 15 points of the
    // best grade. Subjects 1 and 2 could thus still meet the deficit rule, so the failure here
    // comes from the minimum alone.
    p.prognose.PunkteOptimal = {0, 15, 10, 16};
    EXPECT_EQ(p.Analyse(),
              Offen +
                  QStringLiteral("\nIm Abiturbereich müssen mindestens 100 Punkte erreicht werden.\n"
                                 "Durch weitere Prüfungen können maximal 99 Punkte erreicht werden.\n"
                                 "Die Abiturprüfung ist nicht bestanden!\n"
                                 "\nIn zwei Prüfungsfächern müssen jeweils mindestens 25 Punkte "
                                 "erreicht werden.\n"
                                 "Im Fach Deutsch müsste dafür mindestens die Note 1+ erreicht werden.\n"
                                 "Im 2. Fach Englisch ist die erforderliche Punktzahl bereits erreicht.\n"
                                 "Im 3. Fach Mathematik kann die erforderliche Punktzahl nicht mehr "
                                 "erreicht werden.\n"));
    EXPECT_EQ(p.abitur.Status, QStringLiteral("nicht bestanden"));
}

TEST(AbiturAnalyse, DreiSchwacheKeinerHebbar)
{
    Analyseumgebung u;
    Pruefung p;
    p.abitur.Status = QStringLiteral("bestanden");
    p.Offen(3);
    p.Schwach({1, 3, 4});
    // Subject 1 would need just 1 point, but it has no examination outstanding and cannot improve.
    // Subject 3 is open but needs 16. That leaves subject 2 as the only one with 25 points where
    // two are required, so the examination is lost although the total of 200 is high enough.
    p.prognose.PunkteOptimal = {0, 1, 1, 16};
    EXPECT_EQ(p.Analyse(),
              Offen +
                  QStringLiteral("\nIn zwei Prüfungsfächern müssen jeweils mindestens 25 Punkte "
                                 "erreicht werden.\n"
                                 "Im 1. Fach Deutsch ist die Prüfung bereits abgeschlossen.\n"
                                 "Im 2. Fach Englisch ist die erforderliche Punktzahl bereits erreicht.\n"
                                 "Im 3. Fach Mathematik kann die erforderliche Punktzahl nicht mehr "
                                 "erreicht werden.\n"
                                 "\nDie Bedingung kann demnach nicht mehr erfüllt werden.\n"
                                 "Die Abiturprüfung ist nicht bestanden!.\n"));
    EXPECT_EQ(p.abitur.Status, QStringLiteral("nicht bestanden"));
}

TEST(AbiturAnalyse, BeideLKSchwachEinesNochMoeglich)
{
    Analyseumgebung u;
    Pruefung p;
    p.Offen(1);
    p.Offen(2);
    p.Schwach({1, 2});
    // Eight points correspond to the grade 3, so subject 1 can still save the rule and the status
    // stays empty. Subjects 3 and 4 keep their 40 points, which already satisfies the rule of two
    // subjects, so no paragraph about it follows.
    p.prognose.PunkteOptimal = {0, 8, 16, 0};
    // The needed grade comes from the Abitur grade system at position 5.
    EXPECT_EQ(p.Analyse(),
              Offen +
                  QStringLiteral("\nMindestens in einem Leistungsfach müssen 25 Punkte erreicht "
                                 "werden.\n"
                                 "Im 1. Fach Deutsch müsste dafür mindestens die Note 3 erreicht "
                                 "werden.\n"
                                 "Im 2. Fach Englisch kann die erforderliche Punktzahl nicht mehr "
                                 "erreicht werden.\n\n"));
    EXPECT_EQ(p.abitur.Status, QString());
}

TEST(AbiturAnalyse, BeideLKSchwachKeinesMoeglich)
{
    Analyseumgebung u;
    Pruefung p;
    p.Offen(2);
    p.Schwach({1, 2});
    // The 3 points for subject 1 have no effect, because its examination is over. Subject 2 is
    // open but needs 16, so neither advanced course can reach 25.
    p.prognose.PunkteOptimal = {0, 3, 16, 0};
    EXPECT_EQ(p.Analyse(),
              Offen +
                  QStringLiteral("\nMindestens in einem Leistungsfach müssen 25 Punkte erreicht "
                                 "werden.\n"
                                 "Im 1. Fach Deutsch ist die Prüfung bereits abgeschlossen.\n"
                                 "Im 2. Fach Englisch kann die erforderliche Punktzahl nicht mehr "
                                 "erreicht werden.\n\n"
                                 "Die Bedingung kann demnach nicht mehr erfüllt werden.\n"
                                 "Die Abiturprüfung ist nicht bestanden!"));
    EXPECT_EQ(p.abitur.Status, QStringLiteral("nicht bestanden"));
}

TEST(AbiturAnalyse, VierSchwacheNurEinLKMoeglichIstVerloren)
{
    Analyseumgebung u;
    Pruefung p;
    p.Offen(1);
    p.Offen(2);
    p.Offen(3);
    p.Schwach({1, 2, 3, 4});
    // Subject 1 can still be lifted with 15 points, which meets the rule for the advanced courses.
    // Two subjects are needed in all, though, and subjects 2 and 3 would each need 16, so one is
    // the most that can be reached.
    p.prognose.PunkteOptimal = {0, 15, 16, 16};
    EXPECT_EQ(p.Analyse(),
              Offen +
                  QStringLiteral("\nMindestens in einem Leistungsfach müssen 25 Punkte erreicht "
                                 "werden.\n"
                                 "Im 1. Fach Deutsch müsste dafür mindestens die Note 1+ erreicht "
                                 "werden.\n"
                                 "Im 2. Fach Englisch kann die erforderliche Punktzahl nicht mehr "
                                 "erreicht werden.\n\n"
                                 "Insgesamt müssen in zwei Prüfungsfächern jeweils mindestens 25 "
                                 "Punkte erreicht werden.\n"
                                 "Im 3. Fach Mathematik kann die erforderliche Punktzahl nicht mehr "
                                 "erreicht werden.\n"
                                 "Die Bedingung kann demnach nicht mehr erfüllt werden.\n"
                                 "Die Abiturprüfung ist nicht bestanden!"));
    EXPECT_EQ(p.abitur.Status, QStringLiteral("nicht bestanden"));

    // An undecided analysis leaves the status alone, so the failure from the first call has to be
    // cleared by hand. With 9 points for subject 3, subjects 1 and 3 together can meet the rule
    // again and no verdict is written.
    p.abitur.Status.clear();
    p.prognose.PunkteOptimal[3] = 9;
    EXPECT_TRUE(p.Analyse().endsWith(QStringLiteral("Im 3. Fach Mathematik müsste dafür mindestens die Note 3+ "
                                                    "erreicht werden.\n")));
    EXPECT_EQ(p.abitur.Status, QString());
}

TEST(AbiturAnalyse, OhneRegeldateiLeereNamenUndNoten)
{
    // Removes the rule file, so there are no subjects to look names up in. Even subject 1, which
    // has the abbreviation D, is then listed with an empty name, and the analysis still has to run
    // through.
    KUVRADaten::Zuruecksetzen();
    Abiturdaten a;
    a.LiefereAbiturfach(1)->Kuerzel = QStringLiteral("D");
    AbiturStatistikDaten s(nullptr);
    AbiturprognoseDaten p;
    EXPECT_EQ(a.PruefAnalyse(s, p),
              Offen +
                  QStringLiteral("\nFolgende Prüfungsnoten sind noch nicht eingetragen:\n"
                                 "1. Fach \n2. Fach \n3. Fach \n4. Fach \n"));
}

TEST(AbiturAnalyse, DieInterneProbeMitKennung1LiefertDieAnalyse)
{
    Schuelerumgebung u;
    // Formulas 16 to 19 give the four subjects 30 points each, above the limit of 25, and together
    // the 120 expected below. Formula 31 gives Block I; at 0 the admission would count as
    // unchecked.
    Formelversion(u.apo, {{16, "30"}, {17, "30"}, {18, "30"}, {19, "30"}, {31, "400"}});
    Schueler s(9);
    AlleNotenEingetragen(*s.Abitur);
    Pruefling p(s);
    EXPECT_EQ(p.AbiturAnalyse(), QStringLiteral("W Die Abiturprüfung ist bestanden!\nErreichte Punktsumme: 120"));
    EXPECT_EQ(s.AbiturStatistik->Block2Summe, 120) << "the totals were computed first";
    EXPECT_EQ(s.PruefStatus(), QStringLiteral("bestanden"));
}

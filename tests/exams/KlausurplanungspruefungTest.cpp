#include "TestUmgebung.h"

#include "support/DialogRecorder.h"

#include "exams/Klausurplanungspruefung.h"

namespace
{
const QString kWoche = QStringLiteral("Für H3 existiert eine Klausurplanung. Durch die Änderung der "
                                      "Kurseigenschaften müsste der Schüler vier Klausuren in einer Woche schreiben.");
const QString kTag = QStringLiteral("Für H3 existiert eine Klausurplanung. Durch die Änderung der "
                                    "Kurseigenschaften müsste der Schüler zwei Klausuren an einem Tag schreiben.");
const QString kBlock = QStringLiteral("Für H3 existiert eine Klausurplanung. Durch die Änderung der "
                                      "Kurseigenschaften müsste der Schüler im gleichen Klausurblock in zwei Kursen "
                                      "Klausuren schreiben.");

class KlausurplanungspruefungTest : public KlausurTest
{
protected:
    void SetUp() override
    {
        KlausurTest::SetUp();
        schueler.internID = 1;
        // Student 1 writes every course he sits in once his path is changed.
        u->EinzelSchreiber = {1};
        // Student 2 writes as the document says; the copies keep that.
        u->Schreiber = {2};
    }

    // A course of its own for student 1 (and student 2) in a new part-blocking.
    KlausurkursPtr NeuerKurs(qint64 semester = 3)
    {
        const qint64 t = ++zTeil;
        u->NeuerKurs(t, 0, 1, QStringLiteral("F%1").arg(t), QStringLiteral(",1,2,"));
        return Kurs(t, 0, 1, semester);
    }

    // A plan of the half-year with one block per day (a null day: undated),
    // each with one course of student 1.
    KlausurplanungPtr Plan(const QList<QDateTime>& tage, qint64 semester = 3)
    {
        auto plan = std::make_shared<Klausurplanung>();
        plan->Semester = semester;
        plan->Bezeichnung = QStringLiteral("Plan %1").arg(semester);
        for (const QDateTime& tag : tage) {
            auto block = Block(QStringLiteral("B%1").arg(zTeil + 1), tag, 3, 4);
            block->Einfuegen(NeuerKurs(semester));
            plan->Einfuegen(block);
        }
        return plan;
    }

    // Monday 11 March 2030 and the days after it (one Sunday-to-Saturday week
    // runs from 10 to 16 March).
    static QDateTime Tag(int n) { return KlausurTest::Tag(2030, 3, 11 + n); }

    ::Schueler schueler;
    DialogRecorderGuard rec;

private:
    qint64 zTeil = 0;
};
} // namespace

TEST_F(KlausurplanungspruefungTest, DreiKlausurenEinerWochePassierenDieVierteNicht)
{
    Klausurplanungen plaene;
    plaene.Einfuegen(Plan({Tag(0), Tag(1), Tag(2), Tag(7)}));
    EXPECT_TRUE(Klausurplanungspruefung::KlausurplanungOK(plaene, schueler));
    EXPECT_TRUE(rec->Meldungen.isEmpty());

    plaene.Zeigen(0)->Einfuegen(Plan({Tag(3)})->ZeigeKlausurBlock(0));
    EXPECT_FALSE(Klausurplanungspruefung::KlausurplanungOK(plaene, schueler));
    EXPECT_EQ(rec->Meldungen, QStringList {kWoche});
}

TEST_F(KlausurplanungspruefungTest, DieWochengrenzeKommtAusDerUmgebungDerTextBleibt)
{
    Klausurplanungen plaene;
    plaene.Einfuegen(Plan({Tag(0), Tag(1), Tag(2), Tag(3), Tag(4)}));
    u->Grenze = 4;
    EXPECT_EQ(Klausurplanungspruefung::Konflikt(plaene, schueler), kWoche);
    u->Grenze = 5;
    EXPECT_EQ(Klausurplanungspruefung::Konflikt(plaene, schueler), QString());
}

TEST_F(KlausurplanungspruefungTest, ErsterTrefferInDerReihenfolgeBlockTagWoche)
{
    // Same day and four in the week: only the day is named.
    Klausurplanungen tagUndWoche;
    tagUndWoche.Einfuegen(Plan({Tag(0), Tag(0), Tag(1), Tag(2)}));
    EXPECT_EQ(Klausurplanungspruefung::Konflikt(tagUndWoche, schueler), kTag);

    // Two courses of the student in one block, also on the same day as another.
    Klausurplanungen block;
    block.Einfuegen(Plan({Tag(0), Tag(0)}));
    block.Zeigen(0)->ZeigeKlausurBlock(0)->Einfuegen(NeuerKurs());
    EXPECT_EQ(Klausurplanungspruefung::Konflikt(block, schueler), kBlock);

    // Conflicts in two plans: the first plan in the list is named.
    Klausurplanungen zwei;
    zwei.Einfuegen(Plan({Tag(0), Tag(1), Tag(2), Tag(3)}, 3));
    zwei.Einfuegen(Plan({Tag(0), Tag(0)}, 4));
    EXPECT_EQ(Klausurplanungspruefung::Konflikt(zwei, schueler), kWoche);
    zwei.zKlausurplanung.erase(zwei.zKlausurplanung.begin());
    EXPECT_TRUE(Klausurplanungspruefung::Konflikt(zwei, schueler).startsWith(QStringLiteral("Für H4 existiert")));
}

TEST_F(KlausurplanungspruefungTest, DieSchreiberWerdenFuerDieKopieNeuErmittelt)
{
    Klausurplanungen plaene;
    plaene.Einfuegen(Plan({Tag(0), Tag(0)}));
    ASSERT_FALSE(Klausurplanungspruefung::Konflikt(plaene, schueler).isEmpty());

    // The changed path no longer writes: the conflict is gone and the
    // copies keep the sets without the student; student 2 stays as copied.
    u->EinzelSchreiber.clear();
    EXPECT_TRUE(Klausurplanungspruefung::KlausurplanungOK(plaene, schueler));
    for (const auto& block : plaene.Zeigen(0)->zKlausurblock) {
        EXPECT_FALSE(block->KlausurschuelerMenge.Enthalten(1));
        EXPECT_TRUE(block->KlausurschuelerMenge.Enthalten(2));
    }
    EXPECT_TRUE(rec->Meldungen.isEmpty());
}

TEST_F(KlausurplanungspruefungTest, OhneZukuenftigePlanungIstAllesErlaubt)
{
    Klausurplanungen leer;
    EXPECT_TRUE(Klausurplanungspruefung::KlausurplanungOK(leer, schueler));
    EXPECT_TRUE(rec->Meldungen.isEmpty());

    // Left as it is: a plan whose first block has no date is no future plan,
    // so even two of the student's courses in its one block pass.
    Klausurplanungen dokument;
    dokument.Einfuegen(Plan({QDateTime()}));
    dokument.Zeigen(0)->ZeigeKlausurBlock(0)->Einfuegen(NeuerKurs());
    ASSERT_EQ(Klausurplanungspruefung::Konflikt(dokument, schueler), kBlock);
    const auto zukunft = dokument.ZukuenftigePlanungen(Tag(-3));
    EXPECT_EQ(zukunft->MaxPlanung(), -1);
    EXPECT_TRUE(Klausurplanungspruefung::KlausurplanungOK(*zukunft, schueler));

    // A plan over before the week start is left out too; a later block of
    // another plan still counts.
    Klausurplanungen vorbei;
    vorbei.Einfuegen(Plan({Tag(0), Tag(0)}));
    vorbei.Einfuegen(Plan({Tag(0), Tag(7), Tag(7)}));
    const auto spaeter = vorbei.ZukuenftigePlanungen(Tag(7));
    ASSERT_EQ(spaeter->MaxPlanung(), 0);
    EXPECT_EQ(Klausurplanungspruefung::Konflikt(*spaeter, schueler), kTag);
    EXPECT_TRUE(rec->Meldungen.isEmpty());
}

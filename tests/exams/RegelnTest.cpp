#include "TestUmgebung.h"

#include "core/HilfsmittelDatum.h"

TEST_F(KlausurTest, WocheLaeuftVonSonntagBisSamstagUndBeginntAmErstenJanuar)
{
    // 1 January 2025 is a Wednesday: week 1 runs to Saturday 4 January.
    EXPECT_EQ(Klausurtermin::Woche(QDate(2025, 1, 1)), 1);
    EXPECT_EQ(Klausurtermin::Woche(QDate(2025, 1, 4)), 1);
    EXPECT_EQ(Klausurtermin::Woche(QDate(2025, 1, 5)), 2);
    // A Sunday shares the week of the following Monday.
    EXPECT_EQ(Klausurtermin::Woche(QDate(2025, 3, 9)), Klausurtermin::Woche(QDate(2025, 3, 10)));
    EXPECT_NE(Klausurtermin::Woche(QDate(2025, 3, 9)), Klausurtermin::Woche(QDate(2025, 3, 7)));
    // Left as it is: a week spanning New Year counts as two weeks.
    EXPECT_FALSE(Klausurtermin::GleicheWoche(Tag(2025, 12, 29), Tag(2026, 1, 2)));
    EXPECT_TRUE(Klausurtermin::GleicheWoche(Tag(2026, 1, 1), Tag(2026, 1, 3)));
}

TEST_F(KlausurTest, DieRegelwocheUndDieKalenderwocheUmNeujahr)
{
    // The three-exams rule counts Sunday-based weeks that restart on
    // 1 January; texts name the calendar week (ISO 8601).
    const struct
    {
        QDate datum;
        qint64 regelwoche;
        qint64 kalenderwoche;
    } faelle[] = {
        {QDate(2026, 12, 27), 53, 52}, // a Sunday
        {QDate(2026, 12, 31), 53, 53}, {QDate(2027, 1, 1), 1, 53}, {QDate(2027, 1, 2), 1, 53},
        {QDate(2027, 1, 3), 2, 53},    {QDate(2027, 1, 4), 2, 1},  {QDate(2027, 1, 12), 3, 2}, // a Tuesday
        {QDate(2025, 12, 29), 53, 1},  {QDate(2026, 1, 1), 1, 1},  {QDate(2026, 1, 4), 2, 1},
        {QDate(2026, 1, 5), 2, 2},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datum.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(Klausurtermin::Woche(f.datum), f.regelwoche);
        EXPECT_EQ(Hilfsmittel::Kalenderwoche(f.datum.startOfDay()), f.kalenderwoche);
    }
}

TEST_F(KlausurTest, PlanpruefungBlockTagUndWoche)
{
    // Block check: A and C share student 1, B shares none; C and B stay.
    u->NeuerKurs(0, 0, 1, "A", ",1,2,");
    u->NeuerKurs(0, 1, 1, "B", ",3,");
    u->NeuerKurs(0, 2, 1, "C", ",1,4,");
    u->Schreiber = {1, 2, 3, 4};
    auto block = Block("X");
    for (qint64 g = 0; g < 3; ++g)
        block->Einfuegen(Kurs(0, g, 1));
    block->Pruefen();
    ASSERT_EQ(block->Anzahl(), 2);
    EXPECT_EQ(block->Zeigen(0)->KursgruppeNr, 1);
    EXPECT_EQ(block->Zeigen(1)->KursgruppeNr, 2);
    EXPECT_EQ(block->KlausurschuelerMenge.Ausgeben(), ",1,4,3,");

    // Same day: A-B and B-C share students, only C keeps its date.
    Klausurplanung tag;
    tag.Einfuegen(BlockMit(",1,", Tag(2025, 3, 10), 1));
    tag.Einfuegen(BlockMit(",1,2,", Tag(2025, 3, 10), 2));
    tag.Einfuegen(BlockMit(",2,", Tag(2025, 3, 10), 3));
    tag.Einfuegen(BlockMit(",1,", Tag(2026, 3, 10), 4));
    tag.Pruefen();
    EXPECT_FALSE(tag.ZeigeKlausurBlock(0)->Termin->Gesetzt);
    EXPECT_FALSE(tag.ZeigeKlausurBlock(1)->Termin->Gesetzt);
    EXPECT_TRUE(tag.ZeigeKlausurBlock(2)->Termin->Gesetzt);
    // The same day and month of another year is no conflict.
    EXPECT_TRUE(tag.ZeigeKlausurBlock(3)->Termin->Gesetzt);
    // A second check changes nothing.
    tag.Pruefen();
    EXPECT_TRUE(tag.ZeigeKlausurBlock(2)->Termin->Gesetzt);

    // Week: one student in the blocks at positions 2, 4, 5, 7 (and 9) of a week.
    for (const auto& [bloecke, ohneDatum] :
         std::vector<std::pair<std::vector<int>, std::vector<int>>> {{{2, 4, 5, 7}, {2}}, {{2, 4, 5, 7, 9}, {2, 4}}}) {
        Klausurplanung woche;
        for (int i = 0; i < 10; ++i) {
            const bool mit = std::find(bloecke.begin(), bloecke.end(), i) != bloecke.end();
            // Monday to Friday of one week, two blocks a day, in position order.
            woche.Einfuegen(
                BlockMit(mit ? ",9," : QStringLiteral(",%1,").arg(100 + i), Tag(2025, 3, 10 + i / 2), 10 + i));
            woche.ZeigeKlausurBlock(i)->Termin->ErsteStunde = i % 2 ? 5 : 1;
        }
        woche.PruefenVierKlausuren();
        for (int i = 0; i < 10; ++i) {
            const bool verliert = std::find(ohneDatum.begin(), ohneDatum.end(), i) != ohneDatum.end();
            EXPECT_EQ(woche.ZeigeKlausurBlock(i)->Termin->Gesetzt, !verliert) << i;
        }
    }

    // Monday 29 December to Friday 2 January: no weekly breach.
    Klausurplanung jahreswechsel;
    qint64 t = 30;
    for (const QDateTime& d :
         {Tag(2025, 12, 29), Tag(2025, 12, 30), Tag(2025, 12, 31), Tag(2026, 1, 1), Tag(2026, 1, 2)})
        jahreswechsel.Einfuegen(BlockMit(",7,", d, t++));
    jahreswechsel.Pruefen();
    for (const auto& b : jahreswechsel.zKlausurblock)
        EXPECT_TRUE(b->Termin->Gesetzt);
}

TEST_F(KlausurTest, AnfragenDerRegelnBeimBearbeiten)
{
    Klausurplanung plan;
    plan.Einfuegen(BlockMit(",1,2,3,", Tag(2025, 3, 10), 1));
    plan.Einfuegen(BlockMit(",1,2,", Tag(2025, 3, 11), 2));
    plan.Einfuegen(BlockMit(",1,", Tag(2025, 3, 12), 3));
    plan.Einfuegen(BlockMit(",1,2,", Tag(2025, 3, 13), 4));
    plan.Aktuell = 3;
    Klausurtermin vorschlag;
    vorschlag.Gesetzt = true;
    vorschlag.Datum = Tag(2025, 3, 12);
    // Student 1 writes in three other blocks of the week, 2 in two.
    EXPECT_EQ(plan.ProblemschuelerVierKlausuren(Menge(",1,2,3,"), vorschlag).Ausgeben(), ",1,");
    EXPECT_EQ(plan.ProblemschuelerGleicherTag(Menge(",1,2,"), vorschlag).Ausgeben(), ",1,");
    vorschlag.Gesetzt = false;
    EXPECT_TRUE(plan.ProblemschuelerVierKlausuren(Menge(",1,"), vorschlag).Leer());
    EXPECT_TRUE(plan.ProblemschuelerGleicherTag(Menge(",1,"), vorschlag).Leer());
    // Block 0 with two other blocks of the week for 1 and 2, one for 3.
    EXPECT_EQ(plan.ProblemschuelerDreiKlausuren(0).Ausgeben(), ",1,2,");

    // The single-student questions.
    EXPECT_EQ(plan.ProblemKlausurenZahlproWoche(1), 4);
    EXPECT_EQ(plan.ProblemKlausurenZahlproWoche(3), 1);
    EXPECT_FALSE(plan.ProblemKlausurenGleicherTag(1));
    EXPECT_FALSE(plan.ProblemKlausurenGleicherBlock(1));
    plan.ZeigeKlausurBlock(1)->Termin->Datum = Tag(2026, 3, 10);
    // Left as it is: the day of the year alone decides here.
    EXPECT_TRUE(plan.ProblemKlausurenGleicherTag(1));

    Klausurplanung leer;
    EXPECT_FALSE(leer.ProblemKlausurenGleicherBlock(1));
    EXPECT_FALSE(leer.ProblemKlausurenGleicherTag(1));
    EXPECT_EQ(leer.ProblemKlausurenZahlproWoche(1), 0);
    EXPECT_EQ(plan.ProblemKlausurenZahlproWoche(99), 0);

    // Two courses of one undated block.
    u->NeuerKurs(5, 0, 1, "X", ",50,");
    u->NeuerKurs(5, 1, 1, "Y", ",50,");
    u->Schreiber.insert(50);
    Klausurplanung doppelt;
    auto block = Block("U");
    block->Einfuegen(Kurs(5, 0, 1));
    block->Einfuegen(Kurs(5, 1, 1));
    doppelt.Einfuegen(block);
    EXPECT_TRUE(doppelt.ProblemKlausurenGleicherBlock(50));
    EXPECT_FALSE(doppelt.ProblemKlausurenGleicherTag(50));
    EXPECT_EQ(doppelt.ProblemKlausurenZahlproWoche(50), 0);
}

TEST_F(KlausurTest, StrukturaenderungenNummerierenUm)
{
    for (qint64 t = 0; t < 3; ++t)
        for (qint64 g = 0; g < 3; ++g)
            for (qint64 k = 1; k <= 4; ++k)
                u->NeuerKurs(t, g, k, "F", QStringLiteral(",%1,").arg(t * 100 + g * 10 + k));
    for (qint64 s = 0; s < 400; ++s)
        u->Schreiber.insert(s);
    const auto nummern = [](const Klausurblock& b) {
        QStringList text;
        for (const auto& k : b.zKurs)
            text << QStringLiteral("%1%2%3").arg(k->TeilblockungNr).arg(k->KursgruppeNr).arg(k->KursNr);
        return text.join(' ');
    };
    const auto plan = [&](qint64 h, std::initializer_list<std::tuple<qint64, qint64, qint64>> kurse) {
        auto p = std::make_shared<Klausurplanungen>();
        auto planung = std::make_shared<Klausurplanung>();
        planung->Semester = h;
        auto block = Block("B");
        for (const auto& [t, g, k] : kurse)
            block->Einfuegen(Kurs(t, g, k, h));
        planung->Einfuegen(block);
        p->Einfuegen(planung);
        return p;
    };
    const auto block = [](const Klausurplanungen& p) { return *p.Zeigen(0)->ZeigeKlausurBlock(0); };

    auto p = plan(3, {{0, 0, 1}, {1, 0, 1}, {2, 0, 1}});
    p->TeilblockungLoeschen(3, 1);
    EXPECT_EQ(nummern(block(*p)), "001 101");
    EXPECT_EQ(block(*p).KlausurschuelerMenge.Ausgeben(), ",1,201,");

    p = plan(3, {{0, 1, 1}, {1, 1, 1}, {0, 2, 1}, {0, 0, 1}});
    p->KursgruppeLoeschen(3, 0, 1);
    EXPECT_EQ(nummern(block(*p)), "111 011 001");

    p = plan(3, {{0, 0, 1}, {0, 0, 2}, {0, 0, 3}});
    p->KursLoeschen(3, 0, 0, 2);
    EXPECT_EQ(nummern(block(*p)), "001 002");

    p = plan(3, {{0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}});
    p->SetzeKurszahl(3, 0, 0, 2);
    EXPECT_EQ(nummern(block(*p)), "001 002");

    p = plan(3, {{0, 0, 1}, {1, 0, 1}, {2, 0, 1}});
    p->TeilblockungVerschieben(3, 0, 2);
    EXPECT_EQ(nummern(block(*p)), "201 001 101");
    p->TeilblockungVerschieben(3, 0, 2);
    p->TeilblockungVerschieben(3, 1, 1);
    EXPECT_EQ(nummern(block(*p)), "101 201 001");
    p->TeilblockungVerschieben(3, 2, 0);
    EXPECT_EQ(nummern(block(*p)), "201 001 101");

    // Another half-year is left alone.
    p = plan(4, {{0, 0, 1}, {1, 0, 1}});
    p->TeilblockungLoeschen(3, 0);
    p->KursgruppeLoeschen(3, 0, 0);
    EXPECT_EQ(nummern(block(*p)), "001 101");
}

TEST_F(KlausurTest, NachrichtenFolgen)
{
    u->NeuerKurs(0, 0, 1, "M", ",1,2,3,");
    u->NeuerKurs(0, 1, 1, "D", ",1,");
    u->Schreiber = {1, 2, 3};
    Klausurplanungen plaene;
    auto plan = std::make_shared<Klausurplanung>();
    auto block = Block("A", Tag(2025, 3, 10), 2, 3);
    block->Einfuegen(Kurs(0, 0, 1));
    block->Einfuegen(Kurs(0, 1, 1));
    plan->Einfuegen(block);
    plan->Einfuegen(Block("U"));
    plaene.Einfuegen(plan);

    // Students taken out of a course of the current half-year.
    plaene.MListeSchuelerMengeGeaendert(Menge(",2,"), 0, 0, 1);
    EXPECT_EQ(block->Zeigen(0)->Kursschueler.Ausgeben(), ",1,3,");
    EXPECT_EQ(block->KlausurschuelerMenge.Ausgeben(), ",1,3,");
    u->Halbjahr = 4;
    plaene.MListeSchuelerMengeGeaendert(Menge(",3,"), 0, 0, 1);
    EXPECT_EQ(block->KlausurschuelerMenge.Ausgeben(), ",1,3,");
    u->Halbjahr = 3;

    // New lesson times.
    u->Von[2] = "08:10";
    plaene.MPlanAnders();
    EXPECT_EQ(block->Zeigen(0)->KlausurVon, "08:10");

    // A stored timetable rebinds the courses of its half-year only.
    auto neu = std::make_shared<Blockung>(QStringLiteral("neu"), 3);
    plaene.MStundenplanGeaendert(std::make_shared<Blockung>(QStringLiteral("andere"), 4));
    EXPECT_EQ(block->Zeigen(0)->zAktuelleBlockung, u->Blockungen[3]);
    plaene.MStundenplanGeaendert(neu);
    EXPECT_EQ(block->Zeigen(0)->zAktuelleBlockung, neu);

    // A changed regulation version: recompute, then the plan check drops the
    // earlier of two courses sharing student 1.
    plaene.MSchuelerAPOGeaendert();
    ASSERT_EQ(block->Anzahl(), 1);
    EXPECT_EQ(block->Zeigen(0)->KursgruppeNr, 1);
    // A changed student recomputes; a course without writers goes.
    u->Schreiber.clear();
    plaene.MSchuelerGeaendert(1, 1);
    EXPECT_EQ(block->Anzahl(), 0);
}

TEST_F(KlausurTest, WochengrenzeKommtAusDenEinstellungen)
{
    // With a limit of two the check, the query for a new date and the query
    // for a block follow the same value.
    u->Grenze = 2;
    Klausurplanung plan;
    plan.Einfuegen(BlockMit(",1,", Tag(2025, 3, 10), 1));
    plan.Einfuegen(BlockMit(",1,", Tag(2025, 3, 11), 2));
    plan.Einfuegen(BlockMit(",1,2,", Tag(2025, 3, 12), 3));
    plan.Aktuell = -1;
    Klausurtermin vorschlag;
    vorschlag.Gesetzt = true;
    vorschlag.Datum = Tag(2025, 3, 13);
    EXPECT_EQ(plan.ProblemschuelerVierKlausuren(Menge(",1,2,"), vorschlag).Ausgeben(), ",1,");
    EXPECT_EQ(plan.ProblemschuelerDreiKlausuren(2).Ausgeben(), ",1,");
    plan.PruefenVierKlausuren();
    EXPECT_FALSE(plan.ZeigeKlausurBlock(0)->Termin->Gesetzt);
    EXPECT_TRUE(plan.ZeigeKlausurBlock(1)->Termin->Gesetzt);
    EXPECT_TRUE(plan.ZeigeKlausurBlock(2)->Termin->Gesetzt);
}

/*
 * Compares the sliced jobs for blocking and distributing with the same work done synchronously.
 * Jahrgang builds the starting state, Gelesen makes an equal second part-blocking from its stored
 * bytes, one side runs directly and the other through the job, and the bytes of both results must
 * match. A job works on a copy that replaces the original in the Blockung when the job finishes;
 * after a cancellation the original is still there. For the direct run the order is
 * BlockungVorbereiten, BlockungStarten, then BlockeEinFach until it returns false.
 */
#include "blocking/BlockungsAuftrag.h"
#include "blocking/SchuelerVerteilung.h"
#include "blocking/VerteilungsAuftrag.h"
#include "support/DialogRecorder.h"

#include "Blockungsbau.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{
// A year group of 30 students in five subjects over five blocks: courses of
// one and two blocks, no course placed, nobody distributed.
TeilblockungPtr Jahrgang(TestUmgebung& u)
{
    u.Schueler.clear();
    for (qint64 i = 1; i <= 30; ++i)
        u.Schueler.push_back(i);
    auto t = std::make_shared<Teilblockung>(QStringLiteral("1. Teilblockung"), 1, 5);
    const struct
    {
        const char* fach;
        qint64 kurse;
        qint64 bloecke;
    } faecher[] = {{"D", 3, 1}, {"E", 2, 1}, {"M", 3, 1}, {"PH", 1, 1}, {"BI", 2, 2}};
    int f = 0;
    for (const auto& fach : faecher) {
        std::string schueler = ",";
        for (qint64 i = 1; i <= 30; ++i) {
            // Leaves out every fourth student, shifted by one for each subject. D lacks 4, 8 and
            // so on, E lacks 3, 7 and so on. Student 1 lacks PH alone and needs 1 + 1 + 1 + 2 = 5
            // blocks, as many as there are.
            if ((i + f) % 4 != 0)
                schueler += std::to_string(i) + ",";
        }
        // The group starts without courses; AendereKurszahl then creates them empty, with no block
        // placed.
        const KursgruppePtr g = Gruppe(*t, fach.fach, schueler.c_str(), {}, fach.bloecke);
        g->AendereKurszahl(fach.kurse);
        ++f;
    }
    t->ErmittleUmwahlenNeu();
    return t;
}

QByteArray Bytes(const Teilblockung& t)
{
    // The stored form serves as the measure of equality: two part-blockings count as equal if they
    // are written as the same bytes.
    return Gespeichert([&](Datenstrom& s) { t.Speichern(s, false); });
}

// The same part-blocking read back from its stored form: the course
// identifiers and the students-per-course estimates as in the original (a
// Clone would start the estimates at 0), for the synchronous run beside a job.
TeilblockungPtr Gelesen(const Teilblockung& t)
{
    const QByteArray bytes = Bytes(t);
    Datenstrom s(bytes);
    auto gelesen = std::make_shared<Teilblockung>(t.Halbjahr, s, 30);
    // The change list is taken over explicitly, so that both runs start from the same one.
    gelesen->Umwahlen = t.Umwahlen->Clone();
    return gelesen;
}

// Runs the job through the event loop; abbrechenNach > 0 cancels it after
// that many slices.
Auftrag::Ende Laufen(Auftrag& auftrag, int abbrechenNach = 0)
{
    QEventLoop schleife;
    int scheiben = 0;
    QObject::connect(&auftrag, &Auftrag::Fortschritt, &schleife, [&] {
        // The counter is raised before the comparison, so the default of 0 is never met and the
        // job runs to its end.
        if (++scheiben == abbrechenNach)
            auftrag.Abbrechen();
    });
    QObject::connect(&auftrag, &Auftrag::Fertig, &schleife, &QEventLoop::quit);
    // Ends the loop after a minute, so that a job which does not finish fails the test instead of
    // hanging it.
    QTimer::singleShot(60000, &schleife, &QEventLoop::quit);
    auftrag.Starten();
    // A job that ended within Starten has already sent its signal. Entering the loop then would
    // wait for the timer, as a quit before exec has no effect.
    if (!auftrag.Beendet())
        schleife.exec();
    return auftrag.Ergebnis();
}
} // namespace

TEST(BlockungsAuftrag, TheJobBlocksAsTheSynchronousRunDoes)
{
    UmgebungGuard u;
    const TeilblockungPtr original = Jahrgang(*u.u);
    const QByteArray vorher = Bytes(*original);

    const TeilblockungPtr synchron = Gelesen(*original);
    synchron->BlockungVorbereiten();
    synchron->BlockungStarten();
    while (synchron->BlockeEinFach()) {
    }
    // Makes sure the synchronous run did block something; two untouched part-blockings would
    // compare equal as well.
    ASSERT_TRUE(synchron->KursgruppeZeigen(0)->IstGeblockt());

    auto blockung = std::make_shared<Blockung>(QStringLiteral("Q1"), 1);
    blockung->TeilBlockungAnfuegen(original);
    BlockungsAuftrag auftrag(blockung, 0, BlockungsAuftrag::Art::GanzeBlockung);
    ASSERT_EQ(Laufen(auftrag), Auftrag::Ende::Fertig);
    EXPECT_EQ(auftrag.GeblockteGruppen(), 5);
    // Still 5 after all groups are blocked, so this is the number open at the start and not what
    // remains.
    EXPECT_EQ(auftrag.OffeneGruppen(), 5);
    EXPECT_GT(auftrag.Versuche(), 5) << "some group needs more than its first trial";

    const TeilblockungPtr ergebnis = blockung->TeilBlockungZeigen(0);
    EXPECT_EQ(ergebnis, auftrag.Arbeitskopie()) << "the copy takes the original's place";
    EXPECT_GT(original->KursgruppeZeigen(0)->SchuelerzahlProKurs, 0);
    EXPECT_EQ(ergebnis->KursgruppeZeigen(0)->SchuelerzahlProKurs, original->KursgruppeZeigen(0)->SchuelerzahlProKurs);
    EXPECT_EQ(Bytes(*ergebnis), Bytes(*synchron));
    EXPECT_EQ(Text(ergebnis->Umwahlen), Text(synchron->Umwahlen));
    EXPECT_EQ(Belegung(*ergebnis), Belegung(*synchron));
    EXPECT_EQ(Bytes(*original), vorher) << "the original itself is not touched";
}

TEST(BlockungsAuftrag, OneStepBlocksTheFirstOpenGroup)
{
    UmgebungGuard u;
    const TeilblockungPtr original = Jahrgang(*u.u);
    const TeilblockungPtr synchron = Gelesen(*original);
    synchron->BlockungVorbereiten();
    synchron->BlockungStarten();
    ASSERT_TRUE(synchron->BlockeEinFach());
    // The change list is brought up to date after the single step, so that the comparison is made
    // with a complete state.
    synchron->ErmittleUmwahlenNeu();

    auto blockung = std::make_shared<Blockung>(QStringLiteral("Q1"), 1);
    blockung->TeilBlockungAnfuegen(original);
    BlockungsAuftrag auftrag(blockung, 0, BlockungsAuftrag::Art::EinSchritt);
    // Runs the job to its end within the call, without an event loop.
    ASSERT_EQ(auftrag.BisZumEnde(), Auftrag::Ende::Fertig);
    EXPECT_EQ(auftrag.GeblockteGruppen(), 1);
    EXPECT_EQ(Bytes(*blockung->TeilBlockungZeigen(0)), Bytes(*synchron));
}

TEST(BlockungsAuftrag, OneStepFollowsTheOrderTheUserGaveTheWorkList)
{
    UmgebungGuard u;
    const TeilblockungPtr original = Jahrgang(*u.u);
    original->BlockungVorbereiten();
    // The last group by rating is put first.
    const KursgruppePtr letzte = original->BlockListe->LiefereKursgruppe(original->BlockListe->MaxKursgruppe());
    std::vector<KursgruppePtr> ordnung {letzte};
    for (qint64 j = 0; j < original->BlockListe->MaxKursgruppe(); ++j)
        ordnung.push_back(original->BlockListe->LiefereKursgruppe(j));
    // The groups are held in ordnung by now, so emptying the list does not lose them.
    original->BlockListe->Leeren();
    for (const KursgruppePtr& g : ordnung)
        original->BlockListe->Anfuegen(g);

    auto blockung = std::make_shared<Blockung>(QStringLiteral("Q1"), 1);
    blockung->TeilBlockungAnfuegen(original);
    BlockungsAuftrag auftrag(blockung, 0, BlockungsAuftrag::Art::EinSchritt);
    ASSERT_EQ(auftrag.BisZumEnde(), Auftrag::Ende::Fertig);
    const TeilblockungPtr ergebnis = blockung->TeilBlockungZeigen(0);
    for (qint64 g = 0; g <= ergebnis->KursgruppenMax(); ++g) {
        // The copy has group objects of its own, so the group moved to the front is recognised by
        // its position g in the original.
        const bool erste = original->KursgruppeZeigen(g) == letzte;
        EXPECT_EQ(ergebnis->KursgruppeZeigen(g)->IstGeblockt(), erste) << g;
    }
    // The copy's work list keeps that order too.
    EXPECT_EQ(ergebnis->BlockListe->LiefereKursgruppe(0)->Fach, letzte->Fach);
}

TEST(BlockungsAuftrag, CancellingAfterTheFirstSliceLeavesThePartBlockingAsItWas)
{
    UmgebungGuard u;
    const TeilblockungPtr original = Jahrgang(*u.u);
    const QByteArray vorher = Bytes(*original);
    auto blockung = std::make_shared<Blockung>(QStringLiteral("Q1"), 1);
    blockung->TeilBlockungAnfuegen(original);

    BlockungsAuftrag blocken(blockung, 0, BlockungsAuftrag::Art::GanzeBlockung);
    EXPECT_EQ(Laufen(blocken, 1), Auftrag::Ende::Abgebrochen);
    EXPECT_EQ(blockung->TeilBlockungZeigen(0), original);
    EXPECT_EQ(blocken.Arbeitskopie(), nullptr) << "the copy is dropped";
    EXPECT_EQ(Bytes(*original), vorher);

    // Started on the same part-blocking after the cancelled job, which must not have left anything
    // behind that hinders a new one.
    VerteilungsAuftrag verteilen(blockung, 0);
    EXPECT_EQ(Laufen(verteilen, 1), Auftrag::Ende::Abgebrochen);
    EXPECT_EQ(blockung->TeilBlockungZeigen(0), original);
    EXPECT_EQ(Bytes(*original), vorher);
}

TEST(BlockungsAuftrag, ASubjectWithoutATrialIsReportedOnceAtTheEnd)
{
    UmgebungGuard u;
    DialogRecorderGuard rec;
    const TeilblockungPtr original = Jahrgang(*u.u);
    // BI needs two blocks; with every block locked its courses find none.
    const KursgruppePtr bi = original->KursgruppeZeigen(4);
    for (qint64 b = 1; b <= 5; ++b)
        bi->SperreBlock(b);
    // Must follow the locking, so that the synchronous copy carries the locks too.
    const TeilblockungPtr synchron = Gelesen(*original);
    synchron->BlockungVorbereiten();
    synchron->BlockungStarten();
    while (synchron->BlockeEinFach()) {
    }
    ASSERT_EQ(rec->Meldungen.size(), 1);

    auto blockung = std::make_shared<Blockung>(QStringLiteral("Q1"), 1);
    blockung->TeilBlockungAnfuegen(original);
    BlockungsAuftrag auftrag(blockung, 0, BlockungsAuftrag::Art::GanzeBlockung);
    ASSERT_EQ(Laufen(auftrag), Auftrag::Ende::Fertig);
    EXPECT_EQ(auftrag.FehlendesFach(), "BI");
    // The first message is from the synchronous run, the second from the job. Comparing the whole
    // list shows that the job reports once and with the same text.
    EXPECT_EQ(rec->Meldungen, (QStringList {rec->Meldungen.first(), rec->Meldungen.first()}));
    EXPECT_EQ(Bytes(*blockung->TeilBlockungZeigen(0)), Bytes(*synchron));
}

TEST(VerteilungsAuftrag, TheJobDistributesAsTheSynchronousRunDoes)
{
    UmgebungGuard u;
    const TeilblockungPtr original = Jahrgang(*u.u);
    // Distribution needs courses with blocks, so the original is blocked completely before it is
    // copied.
    original->BlockungVorbereiten();
    original->BlockungStarten();
    while (original->BlockeEinFach()) {
    }
    const TeilblockungPtr synchron = Gelesen(*original);
    synchron->VerteilungVorbereiten();
    synchron->VerteilungStarten();
    // Guards against a comparison of two empty distributions.
    ASSERT_FALSE(synchron->KursgruppeZeigen(0)->ZeigeKurs(1)->Schueler->Leer());

    auto blockung = std::make_shared<Blockung>(QStringLiteral("Q1"), 1);
    blockung->TeilBlockungAnfuegen(original);
    VerteilungsAuftrag auftrag(blockung, 0);
    ASSERT_EQ(Laufen(auftrag), Auftrag::Ende::Fertig);
    EXPECT_EQ(auftrag.Stand(), auftrag.Gesamt());
    // Pinned for the state Jahrgang builds; the progress count must arrive exactly at this total.
    EXPECT_EQ(auftrag.Gesamt(), 61);
    EXPECT_EQ(Bytes(*blockung->TeilBlockungZeigen(0)), Bytes(*synchron));
    // Belegung reads the students and course counts kept per block, so the occupancy is compared
    // in addition to the stored form.
    EXPECT_EQ(Belegung(*blockung->TeilBlockungZeigen(0)), Belegung(*synchron));
}

#include "blocking/BlockungsAuftrag.h"
#include "blocking/Teilblockung.h"
#include "blocking/VerteilungsAuftrag.h"
#include "document/KUVRADaten.h"

#include "Jahrgangsdaten.h"

#include <benchmark/benchmark.h>

// The heuristic blocking and the distribution of students of one year group:
// 150 students of a document of 450 (the course-change check of every trial
// reads all 450), 23 subjects in 88 courses over 12 blocks; the first four
// subjects are advanced courses of two blocks. Each student takes ten
// subjects. Both run as the jobs the blocking window starts, on a copy.
//
// The heuristic runs on the part-blocking and on a copy of it (argument 1),
// as the blocking window's working copy is one.
//
// Beside them, as the reference measured in the same run: one course-change
// check of the blocked part-blocking (the cost every trial pays), and the
// same check for the distributed one.
namespace
{
using namespace Jahrgangsdaten;

constexpr qint64 DokumentSchueler = 450;
constexpr qint64 JahrgangSchueler = 150;

TeilblockungPtr Jahrgang23()
{
    auto t = std::make_shared<Teilblockung>(QStringLiteral("Q1"), 3, 12);
    const std::vector<qint64> kurse = {6, 5, 5, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 3, 3, 3, 3, 3, 3, 3, 3};
    for (qint64 f = 0; f < static_cast<qint64>(kurse.size()); ++f) {
        auto fachSchueler = std::make_shared<Menge>();
        for (qint64 i = 1; i <= JahrgangSchueler; ++i) {
            if ((i * 7 + f * 3) % 23 < 10)
                fachSchueler->Einfuegen(i);
        }
        auto gruppe = std::make_shared<Kursgruppe>(
            QStringLiteral("F%1").arg(f), f < 4 ? QStringLiteral("LK") : QStringLiteral("GK"), QString(), QString(),
            std::make_shared<Menge>(QStringLiteral("1")), 3, fachSchueler, 12);
        gruppe->SetzeBlockAnzahl(f < 4 ? 2 : 1);
        gruppe->AendereKurszahl(kurse[static_cast<size_t>(f)]);
        t->Kursgruppenliste->Anfuegen(gruppe);
    }
    t->ErmittleUmwahlenNeu();
    return t;
}

void Dokument()
{
    DokumentAnlegen();
    for (qint64 i = 1; i <= DokumentSchueler; ++i)
        KUVRADaten::alleSchueler->Ersetzen(0, Beispielschueler(i));
}

BlockungPtr Blockung1(const TeilblockungPtr& t)
{
    auto blockung = std::make_shared<Blockung>(QStringLiteral("Q1"), 3);
    blockung->TeilBlockungAnfuegen(t);
    return blockung;
}

// The part-blocking itself (0) or, as the blocking window works, a copy of
// it (1): both must need the same trials.
void HeuristischeBlockung(benchmark::State& state)
{
    Dokument();
    const TeilblockungPtr vorlage = state.range(0) == 0 ? Jahrgang23() : Jahrgang23()->Clone();
    qint64 versuche = 0;
    qint64 gruppen = 0;
    qint64 umwahlen = 0;
    for (auto _ : state) {
        const BlockungPtr blockung = Blockung1(vorlage);
        BlockungsAuftrag auftrag(blockung, 0, BlockungsAuftrag::Art::GanzeBlockung);
        if (auftrag.BisZumEnde() != Auftrag::Ende::Fertig) {
            state.SkipWithError("Die Blockung lief nicht zu Ende.");
            break;
        }
        versuche += auftrag.Versuche();
        gruppen = auftrag.GeblockteGruppen();
        umwahlen = blockung->TeilBlockungZeigen(0)->Umwahlen->Anzahl();
    }
    state.counters["Blockversuche/s"] = benchmark::Counter(static_cast<double>(versuche), benchmark::Counter::kIsRate);
    state.counters["Blockversuche"] =
        static_cast<double>(versuche) / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["Gruppen"] = static_cast<double>(gruppen);
    state.counters["Umwahlen"] = static_cast<double>(umwahlen);
}

// The blocked year group, made once.
TeilblockungPtr Geblockt()
{
    static TeilblockungPtr geblockt;
    if (!geblockt) {
        const BlockungPtr blockung = Blockung1(Jahrgang23());
        BlockungsAuftrag auftrag(blockung, 0, BlockungsAuftrag::Art::GanzeBlockung);
        auftrag.BisZumEnde();
        geblockt = blockung->TeilBlockungZeigen(0);
    }
    return geblockt;
}

void UmwahlpruefungReferenz(benchmark::State& state)
{
    Dokument();
    const TeilblockungPtr t = Geblockt()->Clone();
    for (auto _ : state) {
        t->ErmittleUmwahlenNeu();
        benchmark::DoNotOptimize(t->Umwahlen);
    }
    state.counters["Pruefungen/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void SchuelerVerteilen(benchmark::State& state)
{
    Dokument();
    const TeilblockungPtr geblockt = Geblockt();
    qint64 verteilt = 0;
    for (auto _ : state) {
        const BlockungPtr blockung = Blockung1(geblockt);
        VerteilungsAuftrag auftrag(blockung, 0);
        if (auftrag.BisZumEnde() != Auftrag::Ende::Fertig) {
            state.SkipWithError("Die Verteilung lief nicht zu Ende.");
            break;
        }
        const TeilblockungPtr t = blockung->TeilBlockungZeigen(0);
        verteilt = JahrgangSchueler - t->ZeigeNichtVerteilteSchueler()->Anzahl();
    }
    state.counters["Schueler/s"] =
        benchmark::Counter(static_cast<double>(state.iterations() * DokumentSchueler), benchmark::Counter::kIsRate);
    state.counters["verteilt"] = static_cast<double>(verteilt);
}
} // namespace

BENCHMARK(HeuristischeBlockung)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(UmwahlpruefungReferenz)->Unit(benchmark::kMillisecond);
BENCHMARK(SchuelerVerteilen)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return Jahrgangsdaten::BenchmarksAusfuehren(argc, argv);
}

#include "blocking/DJKBlockGruppe.h"
#include "blocking/DijkstraBlockungsversuch.h"
#include "blocking/Teilblockung.h"
#include "core/Zufall.h"

#include <benchmark/benchmark.h>

// The best-first blocking search on the part-blocking of its hardest level:
// a course group of 4 courses of two blocks each over 12 blocks (18,974,736
// combinations) for 100 students. One iteration builds and judges 10,000
// nodes, one slice of the cooperative job each, as the window's run does; the
// reference beside it only copies the search group 10,000 times, which every
// node does first.
namespace
{
constexpr qint64 kKnoten = 10'000;

TeilblockungPtr Teilblockung412()
{
    auto t = std::make_shared<Teilblockung>(QStringLiteral("1. Teilblockung"), 3, 12);
    auto fachSchueler = std::make_shared<Menge>();
    for (qint64 i = 1; i <= 100; ++i)
        fachSchueler->Einfuegen(i);
    auto gruppe =
        std::make_shared<Kursgruppe>(QStringLiteral("M"), QStringLiteral("GK"), QStringLiteral("Grundkurs"), QString(),
                                     std::make_shared<Menge>(QStringLiteral("1")), 3, fachSchueler, 12);
    gruppe->Blockzahl = 2;
    gruppe->AendereKurszahl(4);
    t->Kursgruppenliste->Anfuegen(gruppe);
    return t;
}

// Gives the job its slices without an event loop.
class Suche : public DijkstraBlockungsversuch
{
public:
    using DijkstraBlockungsversuch::DijkstraBlockungsversuch;
    bool Scheibe() { return Schritt(); }
};

void BM_KnotenDerBestensuche(benchmark::State& state)
{
    MyRandom().Seed(1);
    const TeilblockungPtr t = Teilblockung412();
    double bytesJeKnoten = 0;
    for (auto _ : state) {
        Suche s(t);
        for (qint64 i = 0; i < kKnoten && s.Scheibe(); ++i) {
        }
        benchmark::DoNotOptimize(s.Knotenzahl());
        // What the frontier holds per node: the figure the memory limit
        // of the search divides.
        if (s.Randknoten().Anzahl() > 0)
            bytesJeKnoten = double(s.Speicher()) / double(s.Randknoten().Anzahl());
    }
    state.SetItemsProcessed(state.iterations() * kKnoten);
    state.counters["Bytes/Randknoten"] = bytesJeKnoten;
}
BENCHMARK(BM_KnotenDerBestensuche)->Unit(benchmark::kMillisecond);

void BM_Referenz_GruppeKopieren(benchmark::State& state)
{
    const TeilblockungPtr t = Teilblockung412();
    DJKBlockGruppe g(t->KursgruppeZeigen(0), 12);
    for (auto _ : state) {
        for (qint64 i = 0; i < kKnoten; ++i)
            benchmark::DoNotOptimize(g.Clone());
    }
    state.SetItemsProcessed(state.iterations() * kKnoten);
}
BENCHMARK(BM_Referenz_GruppeKopieren)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();

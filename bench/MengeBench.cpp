#include "core/Menge.h"

#include <benchmark/benchmark.h>

// Sets of student numbers: how insertion, membership, element i and removal
// grow with the set, from ten students to a school's 20,000. A set of more
// than a few elements answers membership, element i and insertion from its
// directory: building a set of n students, asking each of them and walking
// all n elements grow linearly.
namespace
{
Menge Schuelernummern(qint64 anzahl)
{
    Menge m;
    for (qint64 i = 1; i <= anzahl; ++i)
        m.Einfuegen(1000 + i);
    return m;
}

void Einfuegen(benchmark::State& state)
{
    for (auto _ : state) {
        Menge m = Schuelernummern(state.range(0));
        benchmark::DoNotOptimize(m);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Enthalten(benchmark::State& state)
{
    const Menge m = Schuelernummern(state.range(0));
    qint64 i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(m.Enthalten(1000 + 1 + (i++ % state.range(0))));
    }
}

// Every element by its number, as the check run walks its sorted set.
void ElementeDurchlaufen(benchmark::State& state)
{
    const Menge m = Schuelernummern(state.range(0));
    for (auto _ : state) {
        qint64 summe = 0;
        for (qint64 i = 1; i <= m.Anzahl(); ++i)
            summe += m.Element(i).size();
        benchmark::DoNotOptimize(summe);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Entnehmen(benchmark::State& state)
{
    const Menge voll = Schuelernummern(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Menge m = voll;
        state.ResumeTiming();
        for (qint64 i = 1; i <= state.range(0); ++i)
            m.Entnehmen(1000 + i);
        benchmark::DoNotOptimize(m);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
} // namespace

BENCHMARK(Einfuegen)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000)->Arg(20000);
BENCHMARK(Enthalten)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000)->Arg(20000);
BENCHMARK(ElementeDurchlaufen)->Arg(10)->Arg(1000)->Arg(5000)->Arg(20000);
BENCHMARK(Entnehmen)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK_MAIN();

#include "lists/Listensortierung.h"

#include <benchmark/benchmark.h>

// A heading click sorts a year-group list of a few hundred rows; the
// comparisons read dates and numbers from the cell texts and collate first
// names on every comparison. These show how a sort grows with the rows.
namespace
{
using namespace Listensortierung;

std::vector<Eintrag> Zeilen(Regel regel, qint64 anzahl)
{
    static const char* const vornamen[] = {"Anna", "ömer", "Zoe", "bea", "Carl", "Ähnlich", "dora", "Emil"};
    std::vector<Eintrag> zeilen;
    for (qint64 i = 0; i < anzahl; ++i) {
        const qint64 k = (i * 7919) % anzahl;
        QString text;
        switch (regel) {
        case Regel::Datum: text = QStringLiteral("%1.%2.%3").arg(1 + k % 28).arg(1 + k % 12).arg(2004 + k % 3); break;
        case Regel::Zahl: text = QStringLiteral("%1,%2").arg(k % 900).arg(k % 10); break;
        default: text = QString::fromUtf8(vornamen[k % 8]) + QString::number(k); break;
        }
        zeilen.push_back({text, k + 1});
    }
    return zeilen;
}

void Sortieren(benchmark::State& state, Regel regel)
{
    const std::vector<Eintrag> zeilen = Zeilen(regel, state.range(0));
    for (auto _ : state) {
        std::vector<int> folge = Reihenfolge(regel, nullptr, zeilen, false);
        benchmark::DoNotOptimize(folge);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Daten(benchmark::State& state)
{
    Sortieren(state, Regel::Datum);
}
void Zahlen(benchmark::State& state)
{
    Sortieren(state, Regel::Zahl);
}
void Vornamen(benchmark::State& state)
{
    Sortieren(state, Regel::Deutsch);
}
void Text(benchmark::State& state)
{
    Sortieren(state, Regel::Text);
}
} // namespace

BENCHMARK(Daten)->Arg(100)->Arg(300)->Arg(1000);
BENCHMARK(Zahlen)->Arg(100)->Arg(300)->Arg(1000);
BENCHMARK(Vornamen)->Arg(100)->Arg(300)->Arg(1000);
BENCHMARK(Text)->Arg(100)->Arg(300)->Arg(1000);
BENCHMARK_MAIN();

#include "blocking/BlockungsUmgebung.h"
#include "blocking/CNFTeilblockung.h"
#include "blocking/Codierer.h"
#include "blocking/SATSolver.h"
#include "blocking/Teilblockung.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>

// The SAT route on a year group with a planted solution: 150 students, 90
// courses in 12 blocks. German, mathematics and English (six courses each)
// are taken by everybody, 36 electives of two courses by at most 32 students
// each, as the plant gives them. Every student gets ten courses in ten different
// blocks of the planted blocking, courses filled evenly up to at most 29,
// so the clause set is satisfiable under the window's size limit with no
// course change. "Blocken" computes a new blocking and distribution,
// "Verteilen" distributes into the planted blocks (pinned).
namespace
{

constexpr int Schuelerzahl = 150;
constexpr int Blockzahl = 12;
constexpr int Grundfaecher = 3;
constexpr int Grundkurse = 6;
constexpr int Wahlfaecher = 36;
constexpr int Wahlkurse = 2;
constexpr int Faecher = 10;
// An elective takes at most this many students, so that its seat lists fill
// up to 32 entries.
constexpr int Wahlhoechstzahl = 32;
constexpr qint64 Obergrenze = 29;
// The goal for encoding and solving together.
constexpr double ZielSekunden = 2.0;

class Jahrgang : public BlockungsUmgebung
{
public:
    qint64 AnzahlSchueler() const override { return Schuelerzahl; }
    qint64 SchuelerID(qint64 position) const override { return 1000 + position; }
    MengePtr SchuelerAuswahl(const QString&, const QString&, qint64, const Menge&) const override
    {
        return std::make_shared<Menge>();
    }
    QString LehrerName(const QString&) const override { return {}; }
    qint64 FachNummer(const QString&) const override { return 0; }
    bool IstNeueFremdsprache(const QString&) const override { return false; }
    QString PruefeMarkString(const QString& markAuswahl, qint64) const override { return markAuswahl; }
    MengePtr ErlaubteFaecherImHalbjahr(qint64) const override { return std::make_shared<Menge>(); }
    qint64 AktuellesHalbjahr() const override { return 1; }
};

struct Pflanzung
{
    TeilblockungPtr teilblockung;
    int groessterKurs = 0;
};

// The planted blocking with its students; the courses come back with blocks
// (pinned when kept) and without students.
Pflanzung Pflanzen(bool bloeckeBehalten)
{
    std::mt19937_64 zufall(2026);
    struct Kurs
    {
        int gruppe;
        int block;
        int schueler = 0;
    };
    std::vector<Kurs> kurse;
    const int gruppen = Grundfaecher + Wahlfaecher;
    std::vector<std::vector<int>> kurseDerGruppe(gruppen);
    for (int g = 0; g < gruppen; ++g) {
        const int anzahl = g < Grundfaecher ? Grundkurse : Wahlkurse;
        for (int j = 0; j < anzahl; ++j) {
            kurseDerGruppe[static_cast<size_t>(g)].push_back(static_cast<int>(kurse.size()));
            kurse.push_back({g, std::uniform_int_distribution<int>(1, Blockzahl)(zufall)});
        }
    }

    std::vector<std::vector<qint64>> fachSchueler(gruppen);
    for (int s = 1; s <= Schuelerzahl; ++s) {
        std::vector<bool> belegt(Blockzahl + 1, false);
        std::vector<int> reihenfolge;
        for (int g = Grundfaecher; g < gruppen; ++g)
            reihenfolge.push_back(g);
        std::shuffle(reihenfolge.begin(), reihenfolge.end(), zufall);
        for (int g = Grundfaecher - 1; g >= 0; --g)
            reihenfolge.insert(reihenfolge.begin(), g);
        int faecher = 0;
        for (const int g : reihenfolge) {
            if (faecher == Faecher)
                break;
            if (g >= Grundfaecher && fachSchueler[static_cast<size_t>(g)].size() >= Wahlhoechstzahl)
                continue;
            // The emptiest course of the group in a free block.
            int bester = -1;
            for (const int k : kurseDerGruppe[static_cast<size_t>(g)]) {
                const Kurs& kurs = kurse[static_cast<size_t>(k)];
                if (!belegt[static_cast<size_t>(kurs.block)] && kurs.schueler < Obergrenze &&
                    (bester < 0 || kurs.schueler < kurse[static_cast<size_t>(bester)].schueler))
                    bester = k;
            }
            if (bester < 0)
                continue;
            Kurs& kurs = kurse[static_cast<size_t>(bester)];
            ++kurs.schueler;
            belegt[static_cast<size_t>(kurs.block)] = true;
            fachSchueler[static_cast<size_t>(g)].push_back(1000 + s);
            ++faecher;
        }
    }

    Pflanzung p;
    p.teilblockung = std::make_shared<Teilblockung>(QStringLiteral("Q1"), 1, Blockzahl);
    for (int g = 0; g < gruppen; ++g) {
        QStringList ids;
        for (const qint64 id : fachSchueler[static_cast<size_t>(g)])
            ids << QString::number(id);
        auto gruppe = std::make_shared<Kursgruppe>(QStringLiteral("F%1").arg(g), QStringLiteral("GK"), QString(),
                                                   QString(), std::make_shared<Menge>(QStringLiteral("3")), 1,
                                                   std::make_shared<Menge>(ids.join(QLatin1Char(','))), Blockzahl);
        gruppe->Blockzahl = 1;
        for (const int k : kurseDerGruppe[static_cast<size_t>(g)]) {
            auto kurs = std::make_shared<KursDaten>(1, gruppe->Fach);
            if (bloeckeBehalten)
                kurs->Bloecke->Einfuegen(kurse[static_cast<size_t>(k)].block);
            p.groessterKurs = std::max(p.groessterKurs, kurse[static_cast<size_t>(k)].schueler);
            gruppe->KursAnfuegen(kurs);
        }
        p.teilblockung->Kursgruppenliste->Anfuegen(gruppe);
    }
    return p;
}

double Sekunden(std::chrono::steady_clock::time_point von)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - von).count();
}

// One run: encoding, the DIMACS text (for export; the solver gets the
// literals) and solving, each timed on its own.
void SATLauf(benchmark::State& state, bool bloeckeBehalten)
{
    const qint64 umwahlen = state.range(0);
    const Pflanzung p = Pflanzen(bloeckeBehalten);
    double kodieren = 0;
    double text = 0;
    double loesen = 0;
    qint64 variablen = 0;
    qint64 klauseln = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        Codierer codierer;
        const CNFTeilblockung modell(*p.teilblockung, codierer, umwahlen, -1, Obergrenze);
        kodieren += Sekunden(start);

        start = std::chrono::steady_clock::now();
        const QByteArray dimacs = codierer.DIMACS();
        text += Sekunden(start);
        benchmark::DoNotOptimize(dimacs.data());

        start = std::chrono::steady_clock::now();
        SATSolver solver;
        const int antwort = codierer.Loesen(solver);
        loesen += Sekunden(start);
        if (antwort != 10) {
            state.SkipWithError("the planted year group was not solved");
            return;
        }
        variablen = codierer.AnzahlVariable();
        klauseln = codierer.MaxKlausel() + 1;
        bytes = dimacs.size();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["Variablen"] = static_cast<double>(variablen);
    state.counters["Klauseln"] = static_cast<double>(klauseln);
    state.counters["Textbytes"] = static_cast<double>(bytes);
    state.counters["Kodieren_s"] = kodieren / n;
    state.counters["Text_s"] = text / n;
    state.counters["Loesen_s"] = loesen / n;
    state.counters["KodierenLoesen_s"] = (kodieren + loesen) / n;
    state.counters["Ziel_s"] = ZielSekunden;
    state.counters["GroessterKurs"] = p.groessterKurs;
}

void Blocken(benchmark::State& state)
{
    SATLauf(state, false);
}

void Verteilen(benchmark::State& state)
{
    SATLauf(state, true);
}

} // namespace

BENCHMARK(Blocken)->Arg(0)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Verteilen)->Arg(0)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    QCoreApplication anwendung(argc, argv);
    BlockungsUmgebung::Setzen(std::make_shared<Jahrgang>());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    BlockungsUmgebung::Setzen(nullptr);
    return 0;
}

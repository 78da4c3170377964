// The spell check of the text areas: a remark of 2,000 words highlighted at
// once (opening a student's page) with an empty and with a filled cache of
// answers, and one typed letter in such a remark, which checks the changed
// block alone. The goal: the whole remark in under 50 ms.
#include "ui/controls/RechtschreibHervorhebung.h"
#include "ui/controls/Rechtschreibung.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
// Words of report-card remarks, some misspelt as typed in a hurry.
const char* const Woerter[] = {
    "Die", "Schülerin", "hat", "im", "Halbjahr", "regelmäßig", "und", "mit", "großem", "Engagement", "am",
    "Unterricht", "teilgenommen", "Ihre", "Beiträge", "waren", "stets", "sachlich", "fundiert", "Der",
    "Schüler", "zeigte", "in", "den", "Klausuren", "gute", "Leistungen", "Seine", "mündliche", "Mitarbeit",
    "ließ", "zu", "wünschen", "übrig", "Er", "übernahm", "Verantwortung", "für", "die", "Arbeitsgemeinschaft",
    "Sie", "vertrat", "Jahrgangsstufe", "als", "Sprecherin", "Schulkonferenz", "Referat", "über", "Geschichte",
    "Weimarer", "Republik", "war", "anschaulich", "gegliedert", "Fehlstunden", "wurden", "entschuldigt",
    "Versetzung", "ist", "gefährdet", "Empfehlung", "Teilnahme", "Förderkurs", "Mathematik", "Deutsch",
    "Englisch", "Biologie", "Physik", "Chemie", "Kunst", "Musik", "Sport", "Erdkunde", "Philosophie",
    "Religion", "Facharbeit", "Abiturprüfung", "Zulassung", "Qualifikationsphase", "Einführungsphase",
    "Projektkurs", "Zusatzkurs", "Leistungskurs", "Grundkurs", "Klassenfahrt", "Schulleitung", "Elternsprechtag",
    "Betriebspraktikum", "Wettbewerb", "Preisträgerin", "Austausch", "Partnerschule", "Frankreich", "Schuljahr",
    "Refearat", "Shcüler", "Klausurblok", "Mitarbiet", "Unterrricht", "Leistugen", "erfolgreich", "bestanden",
    "ausgezeichnet", "zuverlässig", "hilfsbereit", "selbstständig", "sorgfältig", "pünktlich", "aufmerksam",
    "konzentriert", "kreativ", "Ergebnisse", "Präsentation", "Gruppenarbeit", "Diskussionen", "beteiligt",
};

QString Bemerkung(qint64 woerter)
{
    QString text;
    const qint64 anzahl = qint64(std::size(Woerter));
    for (qint64 i = 0; i < woerter; ++i) {
        // Blocks of fifty words, as paragraphs of a long remark.
        if (i > 0)
            text += i % 50 == 0 ? QStringLiteral(".\n") : QStringLiteral(" ");
        text += QString::fromUtf8(Woerter[(i * 7919) % anzahl]);
    }
    return text;
}

std::unique_ptr<Rechtschreibung> Pruefer(const QTemporaryDir& ordner)
{
    return std::make_unique<Rechtschreibung>(Rechtschreibung::StandardOrdner(), QStringLiteral("de_DE"),
                                             ordner.filePath(QStringLiteral("Wörter.txt")));
}

// The checker with the dictionary, or nullptr with the run marked as skipped.
std::unique_ptr<Rechtschreibung> PrueferOderAbbruch(const QTemporaryDir& ordner, benchmark::State& state)
{
    auto pruefer = Pruefer(ordner);
    if (pruefer->Aktiv())
        return pruefer;
    state.SkipWithError("kein Wörterbuch de_DE installiert");
    return nullptr;
}

void BM_BemerkungLeererSpeicher(benchmark::State& state)
{
    QTemporaryDir ordner;
    QTextDocument dokument(Bemerkung(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto pruefer = PrueferOderAbbruch(ordner, state);
        if (!pruefer)
            return;
        state.ResumeTiming();
        RechtschreibHervorhebung hervorhebung(&dokument, *pruefer);
        benchmark::DoNotOptimize(dokument.firstBlock().layout()->formats().size());
        state.PauseTiming();
        hervorhebung.setDocument(nullptr);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BemerkungLeererSpeicher)->Arg(2000)->Unit(benchmark::kMillisecond);

// A remark of that many words, highlighted once by the checker with the
// dictionary; `hervorhebung` stays empty when no dictionary is installed.
struct Bemerkungsfeld
{
    explicit Bemerkungsfeld(benchmark::State& state)
        : pruefer(PrueferOderAbbruch(ordner, state))
        , dokument(Bemerkung(state.range(0)))
    {
        if (pruefer)
            hervorhebung = std::make_unique<RechtschreibHervorhebung>(&dokument, *pruefer);
    }
    QTemporaryDir ordner;
    std::unique_ptr<Rechtschreibung> pruefer;
    QTextDocument dokument;
    std::unique_ptr<RechtschreibHervorhebung> hervorhebung;
};

void BM_BemerkungGefuellterSpeicher(benchmark::State& state)
{
    Bemerkungsfeld feld(state);
    if (!feld.hervorhebung)
        return;
    for (auto _ : state) {
        feld.hervorhebung->rehighlight();
        benchmark::DoNotOptimize(feld.dokument.firstBlock().layout()->formats().size());
    }
}
BENCHMARK(BM_BemerkungGefuellterSpeicher)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_EinBuchstabeGetippt(benchmark::State& state)
{
    Bemerkungsfeld feld(state);
    if (!feld.hervorhebung)
        return;
    QTextCursor cursor(feld.dokument.findBlockByNumber(int(feld.dokument.blockCount() / 2)));
    for (auto _ : state) {
        cursor.insertText(QStringLiteral("a"));
        cursor.deletePreviousChar();
    }
}
BENCHMARK(BM_EinBuchstabeGetippt)->Arg(2000)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

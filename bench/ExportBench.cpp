#include "core/Menge.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "exchange/ExportLauf.h"
#include "exchange/Exportschema.h"
#include "placeholders/FormularBausteine.h"
#include "student/FachDaten.h"
#include "student/LaufbahnDaten.h"

#include "Jahrgangsdaten.h"

#include <benchmark/benchmark.h>

// A general export run over a year group of 200 and 1,000 students: name,
// first names, a text module and a subject sub-table (subject, grade and
// absences of the current half-year for each of the twelve subjects), laid
// out horizontally (one line per student, the subjects side by side) or
// vertically (one line per subject), in UTF-8.
namespace
{
using namespace Jahrgangsdaten;

Exportschema Schema(bool waagerecht)
{
    Exportschema schema;
    schema.zWaagerecht = waagerecht;
    ExportBox& basis = schema.Basis();
    const QStringList kopf {QStringLiteral("Name"), QStringLiteral("Vornamen"), QStringLiteral("Modul")};
    const QStringList inhalt {QStringLiteral("<Name>"), QStringLiteral("<Vorname>"), QStringLiteral("<T:Modul 1>")};
    for (qint64 c = 0; c < kopf.size(); ++c) {
        basis.SetzeZelle(0, c, kopf.at(c));
        basis.SetzeZelle(1, c, inhalt.at(c));
    }
    schema.UntertabelleSetzen(3, QStringLiteral("fachtabelle"));
    ExportFachBox& fach = *schema.FachBox(3);
    const QStringList fachkopf {QStringLiteral("Fach"), QStringLiteral("Note"), QStringLiteral("Fehlstunden")};
    const QStringList fachinhalt {QStringLiteral("<Fach(kurz)>"), QStringLiteral("<Note(kurz)-0>"),
                                  QStringLiteral("<Fehlstd-0>")};
    for (qint64 c = 0; c < fachkopf.size(); ++c) {
        fach.SetzeZelle(0, c, fachkopf.at(c));
        fach.SetzeZelle(1, c, fachinhalt.at(c));
    }
    return schema;
}

void Exportlauf(benchmark::State& state)
{
    const qint64 anzahl = state.range(0);
    DokumentAnlegen();
    KUVRADaten::EinstellungProgramm->AktuellesHalbjahr = 1;
    FormularBausteine::ErzeugeBausteine();
    for (qint64 i = 1; i <= anzahl; ++i) {
        const auto s = Beispielschueler(i);
        // Every subject taken in the current half-year.
        for (qint64 f = 0; f <= s->Laufbahn->FachdatenMax(); ++f)
            s->Laufbahn->FachdatenZeigen(f)->KursAn(1);
        KUVRADaten::alleSchueler->Ersetzen(0, s);
    }
    const Exportschema schema = Schema(state.range(1) != 0);
    const MengePtr alle = KUVRADaten::alleSchueler->Schuelermenge();
    qint64 bytes = 0;
    for (auto _ : state) {
        ExportLauf lauf(schema, *alle);
        benchmark::DoNotOptimize(lauf.BisZumEnde());
        bytes = lauf.Ergebnisbytes().size();
        if (bytes == 0)
            state.SkipWithError("nothing was exported");
    }
    state.counters["Schueler_pro_s"] =
        benchmark::Counter(double(anzahl), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["Bytes"] = double(bytes);
    KUVRADaten::Zuruecksetzen();
}
} // namespace

BENCHMARK(Exportlauf)
    ->Unit(benchmark::kMillisecond)
    ->ArgNames({"Schueler", "waagerecht"})
    ->Args({200, 1})
    ->Args({1000, 1})
    ->Args({1000, 0});

int main(int argc, char** argv)
{
    return BenchmarksAusfuehren(argc, argv);
}

// Full check-list runs: the throughput of the rule-check window. One run
// checks 1,000 students of realistic course paths against a small rule set
// built in code; the others check the year group of Jahrgangsdaten.h against
// the lists "Laufbahn" and "Zulassung" of the shipped rule file; the last two
// check the same year group in the document's student list against
// "Laufbahn", directly and slice by slice through the check-run job, so the
// job's own share shows beside the direct check, and the job's runs of
// "Laufbahn" and "Abiturprüfung" at 1,000, 5,000 and 20,000 students.

#include "student/PrueflingFixtur.h"
#include "student/Regelschueler.h"

#include "core/Pruefsemaphore.h"
#include "document/BasisEinstellungen.h"
#include "document/Schuelerliste.h"
#include "rules/APOFehler.h"
#include "student/AbiturFach.h"
#include "student/Schueler.h"
#include "ui/checks/Pruefdurchlauf.h"

#include "Jahrgangsdaten.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <limits>
#include <memory>
#include <random>

using namespace PrueflingFixtur;

namespace
{
// Twelve of these subjects per student; two advanced courses (marking 5).
const QStringList Faecher {"D", "E", "M", "PH", "BI", "GE", "F", "CH", "IF", "KU", "MU", "SP", "PL", "EK", "SW", "KR"};

struct Umgebung
{
    Umgebung()
    {
        Pruefungen::Init();
        auto regeln = Regeldatei();
        apo = Version(*regeln);
        for (const QString& fach : Faecher) {
            if (!apo->APOFaecher->Enthalten(fach)) {
                regeln->FachAnfuegen(std::make_shared<Fach>(fach, fach, 5, 3));
                apo->APOFaecher->Einfuegen(fach);
            }
        }
        for (qint64 id : {0, 5, 6, 7, 8, 9})
            apo->MarkierungSuchen(id)->Faecher->Setzen(Faecher.join(QLatin1Char(',')));
        APOHalter::APODaten = regeln;

        apo->AllePruefungen = std::make_shared<Menge>();
        apo->PrueflistenEintragen(Liste(
            1, true,
            {
                {"[{1-6,?,?,?}]>9", "Es müssen durchgehend mindestens zehn Fächer belegt werden."},
                {"[{1-6,?,[5],?}]=2", "Es müssen zwei Leistungskurse belegt werden."},
                {"[{1-6,({1,?,[5],?}),?,?}]=2", "Die Leistungskurse müssen durchgehend belegt werden."},
                {"oder([{1-6,2,?,?}]>0;[{1-4,2,?,?}]>1)", "Eine Naturwissenschaft fehlt."},
                {"{1-6,({?,?,[8],?}),?,?}={?,?,[8],?}", "Ein Abiturfach ist nicht durchgehend belegt."},
                {"wenn([{3-6,?,[5],?}]>0)dann(punkte({3-6,?,[5],?})>20)", "Zu wenige Punkte in den Leistungskursen."},
                {"PRUEFE?(2)", ""},
                {"sprung(#q;[{3-6,?,?,0:4}]<3)", "WZu viele Defizite, die Punktsummen folgen."},
                {"[{3-6,?,[*5],0:4}]<5", "Zu viele Defizite in den Grundkursen."},
                {"#q:punkte({3-6,?,?,?})>150", "Zu wenige Punkte in der Qualifikationsphase."},
                {"mark0(10)", "Die anzurechnenden Kurse lassen sich nicht wählen."},
                {"punkte({3-6,?,[7],?})*40/(([{3-6,?,[7],?}]+0)*1)>199", "Block I ist nicht bestanden."},
                {"INTERN", ">x2"},
            }));
        apo->PrueflistenEintragen(Liste(2, false,
                                        {
                                            {"[{3-6,?,[5],0:4}]<3", "Zu viele Defizite in den Leistungskursen."},
                                            {"punkte({1-2,?,?,?})>100", "Zu wenige Punkte in der Einführungsphase."},
                                            {"nicht({1-6,?,[*5],?}<{1-6,2,?,?})", "Nur Naturwissenschaften."},
                                        }));
        apo->PrueflistenEintragen(
            Liste(3, true,
                  {
                      {"abipunkteS1+abipunkteS2+abipunkteS3+abipunkteM4>19", "Abitur nicht bestanden."},
                      {"(abipunkteS1+abipunkteS2)\\2>4", "WLeistungskurse im Abitur schwach."},
                      {"und({0,?,?,?}>{?,?,?,?};[{0,?,[6,10],?}]>0)", "Eine Fremdsprache fehlt."},
                  }));
        // The Abitur block: every advanced course of the qualification phase
        // and at least 28 further courses.
        MarkListeAnfuegen(*apo, 10, {QStringLiteral("(0,8={3-6,?,[5],?})"), QStringLiteral("(0,28>{3-6,?,[*5],?})")});
        lauf = std::make_shared<Pruefliste>(Pruefliste::HauptlisteName(), Pruefliste::HauptlisteNummer,
                                            Menge(QStringLiteral("1,3")), *apo);

        std::mt19937 zufall(4711);
        auto zahl = [&zufall](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
        for (int s = 0; s < 1000; ++s) {
            auto p = std::make_shared<Pruefling>();
            p->zAktuelleAPO = apo;
            QStringList frei = Faecher;
            std::vector<Zeile> zeilen;
            const int anzahl = zahl(11, 13);
            const int lk1 = zahl(0, anzahl - 1);
            const int lk2 = (lk1 + zahl(1, anzahl - 1)) % anzahl;
            for (int z = 0; z < anzahl; ++z) {
                Zeile zeile {frei.takeAt(zahl(0, static_cast<int>(frei.size()) - 1)), {}, {}, {}};
                const bool lk = z == lk1 || z == lk2;
                const int bis = lk || zahl(0, 3) > 0 ? 6 : 4;
                const int niveau = zahl(3, 13);
                for (int h = 1; h <= 6; ++h) {
                    zeile.noten << (h <= bis ? QString::number(std::clamp(niveau + zahl(-3, 3), 0, 15))
                                             : QStringLiteral("-"));
                    zeile.markierungen << (lk ? QStringLiteral("0,5") : QStringLiteral("0"));
                }
                if (z < 4)
                    zeile.fachmarkierung = QStringLiteral("8");
                zeilen.push_back(zeile);
            }
            Laufbahn(*p, zeilen);
            p->Basis->Sprachen->Anfuegen(Sprache(QStringLiteral("E"), 5, 10));
            for (qint64 k = 1; k <= 4; ++k) {
                const AbiturFachPtr fach = p->Abitur->LiefereAbiturfach(k);
                fach->Kuerzel = zeilen.at(static_cast<size_t>(k - 1)).kuerzel;
                fach->NoteSchriftlich = QString::number(zahl(3, 15));
            }
            schueler.push_back(p);
        }
    }

    std::shared_ptr<APOGost> apo;
    std::shared_ptr<Pruefliste> lauf;
    std::vector<PrueflingPtr> schueler;
};

void BM_PruefungslaufTausendSchueler(benchmark::State& state)
{
    static Umgebung umgebung;
    qint64 fehler = 0;
    for (auto _ : state) {
        for (const PrueflingPtr& p : umgebung.schueler)
            p->Pruefen(*umgebung.lauf, true);
        fehler = 0;
        for (const PrueflingPtr& p : umgebung.schueler)
            fehler += p->Basis->Fehlermenge->Anzahl();
        benchmark::DoNotOptimize(fehler);
    }
    state.counters["Schueler/s"] = benchmark::Counter(static_cast<double>(umgebung.schueler.size()),
                                                      benchmark::Counter::kIsIterationInvariantRate);
    state.counters["Codes"] = static_cast<double>(fehler);
}
} // namespace

namespace
{

// The shipped rule file of the year group 2027, from the build's "APO" folder.
struct Regelumgebung
{
    Regelumgebung()
    {
        Pruefungen::Init();
        BasisEinstellungen::Init();
        KUVRADaten::SetzeAPOOrdner(QStringLiteral(KUVRA_APO_AUSGABE));
        BasisEinstellungen::AktuelleAPOKennung = 127;
        geladen = KUVRADaten::APOLaden();
    }
    bool geladen = false;
};

// The second argument 0 runs the admission's marking list without its score
// goal, by the plain point sum the search maximised before: both rates come
// from one run. The third argument 0 runs the plain search (one search per
// number of courses, no memory of sub-problems), as before it had them.
void BM_PruefungslaufRegeldatei(benchmark::State& state)
{
    static Regelumgebung umgebung;
    if (!umgebung.geladen) {
        state.SkipWithError("Die Regeldatei Abitur2027.apo ließ sich nicht laden.");
        return;
    }
    std::vector<SchuelerPtr> schueler;
    for (qint64 i = 1; i <= state.range(0); ++i)
        schueler.push_back(Regelschueler::Neu(i));
    const MarkListePtr zulassung = schueler.front()->zAktuelleAPO->MarkListeZeigenByID(5);
    static const QString ziel = zulassung ? zulassung->Ziel : QString();
    if (zulassung)
        zulassung->Ziel = state.range(1) ? ziel : QString();
    const Menge listen(QStringLiteral(",1,8,"));
    const Pruefliste lauf(Pruefliste::HauptlisteName(), Pruefliste::HauptlisteNummer, listen,
                          *schueler.front()->zAktuelleAPO);
    qint64 fehler = 0;
    for (auto _ : state) {
        fehler = 0;
        for (const SchuelerPtr& s : schueler) {
            Pruefling pruefling(*s);
            pruefling.zTeilsucheMerken = state.range(2) != 0;
            pruefling.Pruefen(lauf, true);
            fehler += pruefling.AlleFehler()->Anzahl();
        }
        benchmark::DoNotOptimize(fehler);
    }
    state.counters["Schueler/s"] =
        benchmark::Counter(static_cast<double>(schueler.size()), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["Fehler je Schueler"] = static_cast<double>(fehler) / static_cast<double>(schueler.size());
}
// One student whose course path carries the first argument's number of
// subjects through all six half-years (second argument 1: from the 17th row
// on the subjects of the year group in repeated rows), checked against "Laufbahn" and "Zulassung":
// the time per student against the number of subjects, the steps of the
// marking search, and whether its work budget ended it (then the check ends
// with its message). The third argument 0 runs the plain search, as it ran
// before it had a budget and a memory of sub-problems (only for widths it
// ends on in reasonable time).
void BM_MarkierungFaecher(benchmark::State& state)
{
    static Regelumgebung umgebung;
    if (!umgebung.geladen) {
        state.SkipWithError("Die Regeldatei Abitur2027.apo ließ sich nicht laden.");
        return;
    }
    const SchuelerPtr s = Regelschueler::Durchgehend(state.range(0), 1, state.range(1) != 0);
    const Pruefliste lauf(Pruefliste::HauptlisteName(), Pruefliste::HauptlisteNummer, Menge(QStringLiteral(",1,8,")),
                          *s->zAktuelleAPO);
    qint64 schritte = 0;
    qint64 abgebrochen = 0;
    for (auto _ : state) {
        Pruefling pruefling(*s);
        if (state.range(2) == 0) {
            pruefling.zSuchbudget = std::numeric_limits<qint64>::max() - 1;
            pruefling.zTeilsucheMerken = false;
        }
        abgebrochen = 0;
        try {
            pruefling.Pruefen(lauf, true);
        } catch (const APOFehler&) {
            abgebrochen = 1;
        }
        schritte = pruefling.zSuchschritte;
        benchmark::DoNotOptimize(schritte);
    }
    state.counters["Suchschritte"] = static_cast<double>(schritte);
    state.counters["abgebrochen"] = static_cast<double>(abgebrochen);
}

// The year group of the first argument's size entered in the document's
// student list, and the check lists "Laufbahn" (1) and "Abiturprüfung" (9) as
// the check-run window derives them. One year group at a time is kept.
struct Dokumentumgebung
{
    explicit Dokumentumgebung(qint64 anzahl)
    {
        if (!regeln.geladen)
            return;
        KUVRADaten::alleSchueler = std::make_shared<Schuelerliste>();
        for (qint64 i = 1; i <= anzahl; ++i) {
            const SchuelerPtr s = Regelschueler::Neu(i);
            menge->Einfuegen(s->internID);
            KUVRADaten::alleSchueler->Ersetzen(0, s);
        }
        const APOGost& apo = *KUVRADaten::alleSchueler->Zeigen(1)->zAktuelleAPO;
        lauf = std::make_shared<Pruefliste>(Pruefliste::HauptlisteName(), Pruefliste::HauptlisteNummer, 1, apo);
        abitur = std::make_shared<Pruefliste>(Pruefliste::HauptlisteName(), Pruefliste::HauptlisteNummer, 9, apo);
    }
    Regelumgebung regeln;
    MengePtr menge = std::make_shared<Menge>();
    std::shared_ptr<const Pruefliste> lauf;
    std::shared_ptr<const Pruefliste> abitur;
};

Dokumentumgebung& Dokument(qint64 anzahl)
{
    static std::unique_ptr<Dokumentumgebung> umgebung;
    static qint64 groesse = 0;
    if (!umgebung || groesse != anzahl) {
        umgebung.reset();
        umgebung = std::make_unique<Dokumentumgebung>(anzahl);
        groesse = anzahl;
    }
    return *umgebung;
}

void BM_LaufbahnDirekt(benchmark::State& state)
{
    Dokumentumgebung& umgebung = Dokument(state.range(0));
    if (!umgebung.lauf) {
        state.SkipWithError("Die Regeldatei Abitur2027.apo ließ sich nicht laden.");
        return;
    }
    const Schuelerliste& liste = *KUVRADaten::alleSchueler;
    for (auto _ : state) {
        for (qint64 i = 1; i <= liste.AnzahlSchueler(); ++i)
            liste.Zeigen(i)->Pruefen(*umgebung.lauf, true);
    }
    state.counters["Schueler/s"] =
        benchmark::Counter(static_cast<double>(liste.AnzahlSchueler()), benchmark::Counter::kIsIterationInvariantRate);
}

// The check-run job over the whole year group, slice by slice: the second
// argument 1 runs "Laufbahn", 9 "Abiturprüfung". The time per student from
// 1,000 to 20,000 students shows whether the job's own bookkeeping grows
// with the year group.
void BM_Pruefdurchlauf(benchmark::State& state)
{
    Dokumentumgebung& umgebung = Dokument(state.range(0));
    if (!umgebung.lauf) {
        state.SkipWithError("Die Regeldatei Abitur2027.apo ließ sich nicht laden.");
        return;
    }
    const std::shared_ptr<const Pruefliste> liste = state.range(1) == 9 ? umgebung.abitur : umgebung.lauf;
    qint64 geprueft = 0;
    for (auto _ : state) {
        Pruefdurchlauf durchlauf(umgebung.menge, liste, Pruefsemaphore());
        while (durchlauf.NaechsteScheibe()) {
        }
        geprueft = durchlauf.Geprueft();
    }
    state.counters["Schueler/s"] =
        benchmark::Counter(static_cast<double>(geprueft), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["je Schueler"] = Jahrgangsdaten::ZeitJe(geprueft);
}
} // namespace

BENCHMARK(BM_LaufbahnDirekt)->Unit(benchmark::kMillisecond)->Arg(1000);
BENCHMARK(BM_Pruefdurchlauf)
    ->Unit(benchmark::kMillisecond)
    ->Args({1000, 1})
    ->Args({1000, 9})
    ->Args({5000, 1})
    ->Args({5000, 9})
    ->Args({20000, 1})
    ->Args({20000, 9});
BENCHMARK(BM_PruefungslaufTausendSchueler)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PruefungslaufRegeldatei)
    ->Unit(benchmark::kMillisecond)
    ->Args({1000, 0, 1})
    ->Args({1000, 1, 0})
    ->Args({1000, 1, 1})
    ->Args({5000, 0, 1})
    ->Args({5000, 1, 1});

BENCHMARK(BM_MarkierungFaecher)
    ->Unit(benchmark::kMillisecond)
    ->ArgsProduct({{16, 17, 18, 19, 20, 21, 22, 23, 24}, {0}, {1}})
    ->ArgsProduct({{19, 24}, {1}, {1}})
    ->ArgsProduct({{16, 17, 18, 19}, {0}, {0}})
    ->ArgsProduct({{19, 24}, {1}, {0}});

int main(int argc, char** argv)
{
    return Jahrgangsdaten::BenchmarksAusfuehren(argc, argv);
}

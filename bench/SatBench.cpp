#include "blocking/BlockungsUmgebung.h"
#include "blocking/CNFTeilblockung.h"
#include "blocking/Codierer.h"
#include "blocking/SATLauf.h"
#include "blocking/SATSolver.h"
#include "blocking/Teilblockung.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <numeric>
#include <random>
#include <thread>

// The SAT route on year groups with a planted solution, solved as the
// blocking window solves them.
//
// "Blocken" and "Verteilen": 150 students, 90 courses in 12 blocks. German,
// mathematics and English (six courses each) are taken by everybody, 36
// electives of two courses by at most 32 students each, as the plant gives
// them. Every student gets ten courses in ten different blocks of the planted
// blocking, courses filled evenly up to at most 29, so the clause set is
// satisfiable under the window's size limit with no course change; parallel
// courses are then evened out as in "Jahrgang" below. "Blocken"
// computes a new blocking and distribution, "Verteilen" distributes into the
// planted blocks (pinned). The arguments are the change and difference
// limits (-1: none) and how the run starts (Startart: without a start, or
// from the heuristic's blocking as the blocking window starts it). Each runs
// on the planted order of the student list and shuffled ones.
//
// "Jahrgang": year groups of 100 to 300 students with the subject choices of
// an upper stage (German, mathematics, sport and a religion or philosophy
// course for everybody, English for most, a second foreign language, the
// sciences, the social sciences, an art), 12 blocks and a planted blocking
// with courses of at most 28 and parallel courses that differ by at most
// two, solved with the dialog's starting limits 0, 3 and 29, and without a
// difference limit with 0 or 5 changes. "Einfuehrungsphase": the same
// choices in smaller courses, 150 students in 86 courses, without pins, with
// the starting limits. Each runs on shuffled orders of the student list.
//
// The order of the student list, not the encoding, moves the solver's
// course: every benchmark reports the median (Median_s) and the worst
// (Schlechteste_s) time over its orders, the figures of the worst run, and
// how many runs ended with more course changes than the heuristic's start
// (MehrUmwahlenAlsHeuristik). KUVRA_SAT_BENCH_REIHENFOLGEN sets the number
// of orders (default five), KUVRA_SAT_BENCH_SAAT the seed of the first
// shuffled order (default 1; the others take the seeds after it).
//
// A run that takes longer than KUVRA_SAT_BENCH_GRENZE seconds (default 120)
// is stopped and reported with Abgebrochen = 1. With KUVRA_SAT_BENCH_STUFEN
// set, the time of every step and of every order goes to stderr.
namespace
{

constexpr int Blockzahl = 12;
constexpr qint64 Obergrenze = 29;
// The goal of the planted 150 for encoding and solving together.
constexpr double ZielSekunden = 2.0;
// The course size the introductory year's subjects are divided by, for
// about 86 courses for its 150 students.
constexpr double EFKursgroesse = 19;

class Jahrgang : public BlockungsUmgebung
{
public:
    std::vector<qint64> ids;
    qint64 AnzahlSchueler() const override { return static_cast<qint64>(ids.size()); }
    qint64 SchuelerID(qint64 position) const override
    {
        return position >= 1 && position <= AnzahlSchueler() ? ids[static_cast<size_t>(position - 1)] : 0;
    }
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

std::shared_ptr<Jahrgang> Umgebung()
{
    static const auto umgebung = std::make_shared<Jahrgang>();
    return umgebung;
}

// The student list in the given order: ids 1001 to 1000 + n, shuffled by the
// order's number (0 keeps them ascending).
void Reihenfolge(int schuelerzahl, int reihenfolge)
{
    auto& ids = Umgebung()->ids;
    ids.resize(static_cast<size_t>(schuelerzahl));
    std::iota(ids.begin(), ids.end(), 1001);
    if (reihenfolge > 0) {
        std::mt19937_64 zufall(static_cast<unsigned>(reihenfolge));
        std::shuffle(ids.begin(), ids.end(), zufall);
    }
}

struct Pflanze
{
    int gruppe;
    int block;
    std::vector<int> schueler;
};

struct Pflanzung
{
    TeilblockungPtr teilblockung;
    int groessterKurs = 0;
    int differenz = 0;
};

Pflanzung Anlegen(const std::vector<int>& kurszahlen, const std::vector<Pflanze>& kurse, bool bloeckeBehalten)
{
    Pflanzung p;
    p.teilblockung = std::make_shared<Teilblockung>(QStringLiteral("Q1"), 1, Blockzahl);
    size_t naechster = 0;
    for (size_t g = 0; g < kurszahlen.size(); ++g) {
        QStringList ids;
        int kleinster = 1 << 30;
        int groesster = 0;
        for (int j = 0; j < kurszahlen[g]; ++j) {
            const Pflanze& kurs = kurse[naechster + static_cast<size_t>(j)];
            for (const int s : kurs.schueler)
                ids << QString::number(1000 + s);
            kleinster = std::min(kleinster, static_cast<int>(kurs.schueler.size()));
            groesster = std::max(groesster, static_cast<int>(kurs.schueler.size()));
        }
        p.groessterKurs = std::max(p.groessterKurs, groesster);
        p.differenz = std::max(p.differenz, groesster - kleinster);
        auto gruppe = std::make_shared<Kursgruppe>(QStringLiteral("F%1").arg(g), QStringLiteral("GK"), QString(),
                                                   QString(), std::make_shared<Menge>(QStringLiteral("3")), 1,
                                                   std::make_shared<Menge>(ids.join(QLatin1Char(','))), Blockzahl);
        gruppe->Blockzahl = 1;
        // The courses as the course editor adds them, with the estimate of
        // students per course by which the heuristic spreads them.
        gruppe->AendereKurszahl(kurszahlen[g]);
        for (int j = 1; j <= kurszahlen[g]; ++j, ++naechster)
            if (bloeckeBehalten)
                gruppe->ZeigeKurs(j)->Bloecke->Einfuegen(kurse[naechster].block);
        p.teilblockung->Kursgruppenliste->Anfuegen(gruppe);
    }
    return p;
}

// Evens out the parallel courses of every group: moves students from the
// largest to the smallest course where the smaller one's block is free for
// them, and where no move helps drops the choice of a student of the largest
// course, until parallel courses differ by at most two. belegt[s][block]
// holds the course student s sits in in that block, or -1.
void Ausgleichen(std::vector<Pflanze>& kurse, const std::vector<std::vector<int>>& kurseDerGruppe,
                 std::vector<std::vector<int>>& belegt)
{
    for (const auto& liste : kurseDerGruppe) {
        while (liste.size() > 1) {
            const auto groesse = [&kurse](int k) { return kurse[static_cast<size_t>(k)].schueler.size(); };
            const int gross =
                *std::max_element(liste.begin(), liste.end(), [&](int a, int b) { return groesse(a) < groesse(b); });
            const int klein =
                *std::min_element(liste.begin(), liste.end(), [&](int a, int b) { return groesse(a) < groesse(b); });
            if (groesse(gross) <= groesse(klein) + 2)
                break;
            Pflanze& von = kurse[static_cast<size_t>(gross)];
            Pflanze& nach = kurse[static_cast<size_t>(klein)];
            bool bewegt = false;
            for (size_t i = 0; i < von.schueler.size() && !bewegt; ++i) {
                const int s = von.schueler[i];
                auto& bloecke = belegt[static_cast<size_t>(s)];
                if (bloecke[static_cast<size_t>(nach.block)] >= 0)
                    continue;
                bloecke[static_cast<size_t>(von.block)] = -1;
                bloecke[static_cast<size_t>(nach.block)] = klein;
                nach.schueler.push_back(s);
                von.schueler.erase(von.schueler.begin() + static_cast<std::ptrdiff_t>(i));
                bewegt = true;
            }
            if (!bewegt) {
                const int s = von.schueler.back();
                belegt[static_cast<size_t>(s)][static_cast<size_t>(von.block)] = -1;
                von.schueler.pop_back();
            }
        }
    }
}

// The planted 150 of "Blocken" and "Verteilen".
Pflanzung Pflanzen150(bool bloeckeBehalten)
{
    constexpr int schuelerzahl = 150;
    constexpr int grundfaecher = 3;
    constexpr int grundkurse = 6;
    constexpr int wahlfaecher = 36;
    constexpr int wahlkurse = 2;
    constexpr int faecher = 10;
    constexpr size_t wahlhoechstzahl = 32;
    std::mt19937_64 zufall(2026);
    std::vector<Pflanze> kurse;
    const int gruppen = grundfaecher + wahlfaecher;
    std::vector<int> kurszahlen;
    std::vector<std::vector<int>> kurseDerGruppe(gruppen);
    for (int g = 0; g < gruppen; ++g) {
        const int anzahl = g < grundfaecher ? grundkurse : wahlkurse;
        kurszahlen.push_back(anzahl);
        for (int j = 0; j < anzahl; ++j) {
            kurseDerGruppe[static_cast<size_t>(g)].push_back(static_cast<int>(kurse.size()));
            kurse.push_back({g, std::uniform_int_distribution<int>(1, Blockzahl)(zufall), {}});
        }
    }
    std::vector<size_t> fachschueler(gruppen, 0);
    std::vector<std::vector<int>> belegt(static_cast<size_t>(schuelerzahl) + 1, std::vector<int>(Blockzahl + 1, -1));
    for (int s = 1; s <= schuelerzahl; ++s) {
        std::vector<int> reihenfolge;
        for (int g = grundfaecher; g < gruppen; ++g)
            reihenfolge.push_back(g);
        std::shuffle(reihenfolge.begin(), reihenfolge.end(), zufall);
        for (int g = grundfaecher - 1; g >= 0; --g)
            reihenfolge.insert(reihenfolge.begin(), g);
        int gewaehlt = 0;
        for (const int g : reihenfolge) {
            if (gewaehlt == faecher)
                break;
            if (g >= grundfaecher && fachschueler[static_cast<size_t>(g)] >= wahlhoechstzahl)
                continue;
            // The emptiest course of the group in a free block.
            int bester = -1;
            for (const int k : kurseDerGruppe[static_cast<size_t>(g)]) {
                const Pflanze& kurs = kurse[static_cast<size_t>(k)];
                if (belegt[static_cast<size_t>(s)][static_cast<size_t>(kurs.block)] < 0 &&
                    kurs.schueler.size() < Obergrenze &&
                    (bester < 0 || kurs.schueler.size() < kurse[static_cast<size_t>(bester)].schueler.size()))
                    bester = k;
            }
            if (bester < 0)
                continue;
            Pflanze& kurs = kurse[static_cast<size_t>(bester)];
            kurs.schueler.push_back(s);
            belegt[static_cast<size_t>(s)][static_cast<size_t>(kurs.block)] = bester;
            ++fachschueler[static_cast<size_t>(g)];
            ++gewaehlt;
        }
    }
    Ausgleichen(kurse, kurseDerGruppe, belegt);
    return Anlegen(kurszahlen, kurse, bloeckeBehalten);
}

// A subject of the generated year groups: the share of students who choose
// it, and the choice it belongs to (a student takes at most one subject of
// each choice, and one of each choice marked as required).
struct Fach
{
    const char* name;
    double anteil;
    int wahl;
};

// Choice 0: taken by everybody; 1: religion or philosophy; 2: an art;
// 3: a second foreign language; 4 and 5: sciences; 6 and 7: social sciences.
constexpr Fach Faecher[] = {
    {"D", 1.0, 0},   {"M", 1.0, 0},   {"SP", 1.0, 0},  {"E", 0.92, 0}, {"KR", 0.45, 1}, {"ER", 0.3, 1},
    {"PL", 0.25, 1}, {"KU", 0.45, 2}, {"MU", 0.35, 2}, {"LI", 0.2, 2}, {"F", 0.35, 3},  {"L", 0.2, 3},
    {"S", 0.25, 3},  {"BI", 0.55, 4}, {"CH", 0.25, 4}, {"PH", 0.2, 4}, {"IF", 0.15, 5}, {"GE", 0.45, 6},
    {"EK", 0.3, 6},  {"SW", 0.45, 7}, {"PA", 0.35, 7},
};
constexpr int Wahlen = 8;

// A generated year group: every student's subjects are drawn first; each
// subject gets ceil(takers / kursgroesse) courses (and the subjects with the
// largest courses one more, up to gesamtkurse in all), placed in blocks so that
// parallel courses lie in different blocks; then every student is put into the
// emptiest course of each of his subjects in a block still free for him. A
// subject he cannot place in a free block is dropped from his choice, and
// the groups are evened out by moving students between parallel courses or,
// where no move helps, by dropping the choice of a student of the largest
// course, until parallel courses differ by at most two.
Pflanzung Generieren(int schuelerzahl, double kursgroesse = 26, int gesamtkurse = 0)
{
    constexpr size_t hoechstens = 28;
    std::mt19937_64 zufall(static_cast<unsigned>(4711 + schuelerzahl));
    std::uniform_real_distribution<double> wurf(0, 1);
    const int fachzahl = static_cast<int>(std::size(Faecher));
    std::vector<std::vector<int>> wahl(static_cast<size_t>(schuelerzahl) + 1);
    std::vector<int> nehmer(static_cast<size_t>(fachzahl), 0);
    for (int s = 1; s <= schuelerzahl; ++s) {
        for (int w = 0; w < Wahlen; ++w) {
            std::vector<int> kandidaten;
            double summe = 0;
            for (int f = 0; f < fachzahl; ++f)
                if (Faecher[f].wahl == w && Faecher[f].anteil > 0) {
                    kandidaten.push_back(f);
                    summe += Faecher[f].anteil;
                }
            if (w == 0) {
                for (const int f : kandidaten)
                    if (wurf(zufall) < Faecher[f].anteil)
                        wahl[static_cast<size_t>(s)].push_back(f);
                continue;
            }
            // Choices 1 and 2 are required; the others are taken with the
            // summed shares (capped at one).
            if (w > 2 && wurf(zufall) >= std::min(summe, 1.0))
                continue;
            double x = wurf(zufall) * summe;
            for (const int f : kandidaten) {
                x -= Faecher[f].anteil;
                if (x <= 0) {
                    wahl[static_cast<size_t>(s)].push_back(f);
                    break;
                }
            }
        }
        for (const int f : wahl[static_cast<size_t>(s)])
            ++nehmer[static_cast<size_t>(f)];
    }

    std::vector<Pflanze> kurse;
    std::vector<int> kurszahlen;
    for (int f = 0; f < fachzahl; ++f)
        kurszahlen.push_back(static_cast<int>(std::ceil(nehmer[static_cast<size_t>(f)] / kursgroesse)));
    // Up to the number of courses asked for, the subject with the largest
    // courses gets one more.
    while (std::accumulate(kurszahlen.begin(), kurszahlen.end(), 0) < gesamtkurse) {
        size_t groesste = 0;
        for (size_t f = 1; f < kurszahlen.size(); ++f)
            if (nehmer[f] * (kurszahlen[groesste] + 1) > nehmer[groesste] * (kurszahlen[f] + 1))
                groesste = f;
        ++kurszahlen[groesste];
    }
    std::vector<std::vector<int>> kurseDesFachs(static_cast<size_t>(fachzahl));
    for (int f = 0; f < fachzahl; ++f) {
        const int anzahl = kurszahlen[static_cast<size_t>(f)];
        std::vector<int> bloecke(Blockzahl);
        std::iota(bloecke.begin(), bloecke.end(), 1);
        std::shuffle(bloecke.begin(), bloecke.end(), zufall);
        for (int j = 0; j < anzahl; ++j) {
            kurseDesFachs[static_cast<size_t>(f)].push_back(static_cast<int>(kurse.size()));
            kurse.push_back({f, bloecke[static_cast<size_t>(j % Blockzahl)], {}});
        }
    }

    // block of every student's courses: belegt[s][block] = course or -1.
    std::vector<std::vector<int>> belegt(static_cast<size_t>(schuelerzahl) + 1, std::vector<int>(Blockzahl + 1, -1));
    for (int s = 1; s <= schuelerzahl; ++s) {
        for (const int f : wahl[static_cast<size_t>(s)]) {
            int bester = -1;
            for (const int k : kurseDesFachs[static_cast<size_t>(f)]) {
                const Pflanze& kurs = kurse[static_cast<size_t>(k)];
                if (belegt[static_cast<size_t>(s)][static_cast<size_t>(kurs.block)] < 0 &&
                    kurs.schueler.size() < hoechstens &&
                    (bester < 0 || kurs.schueler.size() < kurse[static_cast<size_t>(bester)].schueler.size()))
                    bester = k;
            }
            if (bester < 0)
                continue;
            kurse[static_cast<size_t>(bester)].schueler.push_back(s);
            belegt[static_cast<size_t>(s)][static_cast<size_t>(kurse[static_cast<size_t>(bester)].block)] = bester;
        }
    }

    Ausgleichen(kurse, kurseDesFachs, belegt);
    return Anlegen(kurszahlen, kurse, false);
}

double Sekunden(std::chrono::steady_clock::time_point von)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - von).count();
}

double Grenze()
{
    const QByteArray wert = qgetenv("KUVRA_SAT_BENCH_GRENZE");
    const double grenze = wert.isEmpty() ? 120 : wert.toDouble();
    return grenze > 0 ? grenze : 120;
}

// Stops the solver when the time limit has passed.
class Wache
{
public:
    explicit Wache(SATSolver& solver)
        : zFaden([this, &solver] {
            std::unique_lock sperre(zMutex);
            if (!zBedingung.wait_for(sperre, std::chrono::duration<double>(Grenze()), [this] { return zEnde; })) {
                zAbgebrochen = true;
                solver.Stoppen();
            }
        })
    {
    }
    ~Wache()
    {
        {
            std::lock_guard sperre(zMutex);
            zEnde = true;
        }
        zBedingung.notify_all();
        zFaden.join();
    }
    bool Abgebrochen() const { return zAbgebrochen; }

private:
    std::mutex zMutex;
    std::condition_variable zBedingung;
    bool zEnde = false;
    std::atomic<bool> zAbgebrochen {false};
    std::thread zFaden;
};

struct Messung
{
    // The heuristic's blocking and distribution as the start (0 without).
    double heuristik = 0;
    double kodieren = 0;
    double loesen = 0;
    qint64 variablen = 0;
    qint64 klauseln = 0;
    int antwort = 0;
    bool abgebrochen = false;
    // What the read-back model holds.
    qint64 umwahlen = 0;
    qint64 differenz = 0;
    qint64 groessterKurs = 0;
    // The heuristic's course changes and difference (-1: no start).
    qint64 heuristikUmwahlen = -1;
    qint64 heuristikDifferenz = -1;
    double Gesamt() const { return heuristik + kodieren + loesen; }
};

// How a run starts: from nothing (as before the heuristic's start), from
// the heuristic's blocking as the blocking window starts it (the solver's
// default settings), or from it with the solver's settings for models
// (SATSolver::Modellsuche).
enum class Startart { Ohne = 0, Heuristik = 1, HeuristikModellsuche = 2 };

Messung Messen(const Teilblockung& teilblockung, qint64 umwahlen, qint64 differenz, qint64 obergrenze,
               Startart startart)
{
    Messung m;
    auto start = std::chrono::steady_clock::now();
    Codierer codierer;
    CNFTeilblockung modell(teilblockung, codierer, umwahlen, differenz, obergrenze);
    m.kodieren = Sekunden(start);
    m.variablen = codierer.AnzahlVariable();
    m.klauseln = codierer.MaxKlausel() + 1;
    if (startart != Startart::Ohne) {
        start = std::chrono::steady_clock::now();
        if (modell.HeuristikAlsStart()) {
            m.heuristikUmwahlen = codierer.Start().Umwahlen;
            m.heuristikDifferenz = codierer.Start().Differenz;
        }
        m.heuristik = Sekunden(start);
    }
    start = std::chrono::steady_clock::now();
    SATSolver solver;
    {
        Wache wache(solver);
        // With KUVRA_SAT_BENCH_STUFEN set, every step's difference and time
        // go to stderr, to see which step the time goes to.
        const bool stufen = !qgetenv("KUVRA_SAT_BENCH_STUFEN").isEmpty();
        SATAufgabe aufgabe = SATAufgabe::AusCodierer(codierer);
        aufgabe.StartModellsuche = startart == Startart::HeuristikModellsuche;
        const SATErgebnis ergebnis = aufgabe.Loesen(solver, [&](qint64 d) {
            if (stufen)
                std::fprintf(stderr, "  Stufe: Differenz %lld nach %.2f s\n", static_cast<long long>(d),
                             Sekunden(start));
        });
        ergebnis.Eintragen(codierer);
        m.antwort = ergebnis.Antwort;
        m.abgebrochen = wache.Abgebrochen();
    }
    m.loesen = Sekunden(start);
    if (m.antwort != 10)
        return m;
    m.umwahlen = modell.ZeigeUmwahlen()->Anzahl();
    for (qint64 g = 0; g <= teilblockung.KursgruppenMax(); ++g) {
        const qint64 kurse = teilblockung.KursgruppeZeigen(g)->Kurszahl();
        qint64 kleinster = -1;
        qint64 groesster = 0;
        for (qint64 j = 1; j <= kurse; ++j) {
            const qint64 n = modell.ZeigeSchueler(g, j)->Anzahl();
            kleinster = kleinster < 0 ? n : std::min(kleinster, n);
            groesster = std::max(groesster, n);
        }
        m.groessterKurs = std::max(m.groessterKurs, groesster);
        if (kurse > 0)
            m.differenz = std::max(m.differenz, groesster - kleinster);
    }
    return m;
}

// The runs on every order of the student list.
struct Messreihe
{
    std::vector<Messung> laeufe;

    const Messung& Langsamste() const
    {
        return *std::max_element(laeufe.begin(), laeufe.end(),
                                 [](const Messung& a, const Messung& b) { return a.Gesamt() < b.Gesamt(); });
    }
    double Median() const
    {
        std::vector<double> zeiten;
        for (const Messung& m : laeufe)
            zeiten.push_back(m.Gesamt());
        std::sort(zeiten.begin(), zeiten.end());
        const size_t n = zeiten.size();
        return n == 0 ? 0 : n % 2 == 1 ? zeiten[n / 2] : (zeiten[n / 2 - 1] + zeiten[n / 2]) / 2;
    }
};

// The figures of the slowest order's run, the median and the worst time of
// all orders, and how the runs compare with the heuristic's start.
void Eintragen(benchmark::State& state, const Messreihe& reihe)
{
    if (reihe.laeufe.empty())
        return;
    const Messung& m = reihe.Langsamste();
    state.counters["Variablen"] = static_cast<double>(m.variablen);
    state.counters["Klauseln"] = static_cast<double>(m.klauseln);
    state.counters["Heuristik_s"] = m.heuristik;
    state.counters["Kodieren_s"] = m.kodieren;
    state.counters["Loesen_s"] = m.loesen;
    state.counters["KodierenLoesen_s"] = m.Gesamt();
    state.counters["Median_s"] = reihe.Median();
    state.counters["Schlechteste_s"] = m.Gesamt();
    state.counters["Reihenfolgen"] = static_cast<double>(reihe.laeufe.size());
    qint64 abgebrochen = 0;
    qint64 schlechter = 0;
    for (const Messung& lauf : reihe.laeufe) {
        abgebrochen += lauf.abgebrochen ? 1 : 0;
        // A run that ended with more course changes than the heuristic's
        // start (or was stopped) has not kept the promise of the start.
        if (lauf.heuristikUmwahlen >= 0 && lauf.antwort == 10 && lauf.umwahlen > lauf.heuristikUmwahlen)
            ++schlechter;
    }
    state.counters["Abgebrochen"] = static_cast<double>(abgebrochen);
    state.counters["MehrUmwahlenAlsHeuristik"] = static_cast<double>(schlechter);
    state.counters["Umwahlen"] = static_cast<double>(m.umwahlen);
    state.counters["Differenz"] = static_cast<double>(m.differenz);
    state.counters["GroessterKurs"] = static_cast<double>(m.groessterKurs);
    state.counters["HeuristikUmwahlen"] = static_cast<double>(m.heuristikUmwahlen);
    state.counters["HeuristikDifferenz"] = static_cast<double>(m.heuristikDifferenz);
}

bool Gueltig(benchmark::State& state, const Messung& m, qint64 umwahlen, qint64 differenz, qint64 obergrenze)
{
    if (m.abgebrochen)
        return true;
    if (m.antwort != 10) {
        state.SkipWithError("the planted year group was not solved");
        return false;
    }
    if ((umwahlen >= 0 && m.umwahlen > umwahlen) || (differenz >= 0 && m.differenz > differenz) ||
        (obergrenze >= 0 && m.groessterKurs > obergrenze)) {
        state.SkipWithError("the blocking found breaks a limit");
        return false;
    }
    return true;
}

// The number of student orders a run is measured on: five unless
// KUVRA_SAT_BENCH_REIHENFOLGEN says otherwise.
int Reihenfolgen()
{
    const int zahl = qgetenv("KUVRA_SAT_BENCH_REIHENFOLGEN").toInt();
    return zahl > 0 ? zahl : 5;
}

// The seed of the first shuffled order; the further orders take the seeds
// after it. KUVRA_SAT_BENCH_SAAT sets it (default 1), so that any order can
// be measured again.
int Saat()
{
    const int saat = qgetenv("KUVRA_SAT_BENCH_SAAT").toInt();
    return saat > 0 ? saat : 1;
}

// Measures the part-blocking on Reihenfolgen() orders of the student list,
// the first one given by erste (0: the list as planted, otherwise the
// seed), the others shuffled by the seeds after it. False when a run fails
// its checks (the state then says why).
bool ReiheMessen(benchmark::State& state, const Teilblockung& teilblockung, int schuelerzahl, int erste,
                 qint64 umwahlen, qint64 differenz, Startart startart, Messreihe& reihe)
{
    const bool stufen = !qgetenv("KUVRA_SAT_BENCH_STUFEN").isEmpty();
    reihe = {};
    for (int reihenfolge = erste; reihenfolge < erste + Reihenfolgen(); ++reihenfolge) {
        Reihenfolge(schuelerzahl, reihenfolge);
        const Messung m = Messen(teilblockung, umwahlen, differenz, Obergrenze, startart);
        if (!Gueltig(state, m, umwahlen, differenz, Obergrenze))
            return false;
        if (stufen)
            std::fprintf(stderr, "Reihenfolge %d: %.2f s (Heuristik %.2f s: %lld Umwahlen, Differenz %lld)\n",
                         reihenfolge, m.Gesamt(), m.heuristik, static_cast<long long>(m.heuristikUmwahlen),
                         static_cast<long long>(m.heuristikDifferenz));
        reihe.laeufe.push_back(m);
    }
    return true;
}

// The planted year group under the change and difference limits range(0)
// and range(1) (-1: none) and at most 29, started as range(2) gives
// (Startart), on each order of the student list: the planted order first
// (with KUVRA_SAT_BENCH_SAAT the seed before it instead), then shuffled ones.
void Planted150(benchmark::State& state, bool bloeckeBehalten)
{
    const qint64 umwahlen = state.range(0);
    const qint64 differenz = state.range(1);
    const auto startart = static_cast<Startart>(state.range(2));
    Reihenfolge(150, 0);
    const Pflanzung p = Pflanzen150(bloeckeBehalten);
    Messreihe reihe;
    for (auto _ : state)
        if (!ReiheMessen(state, *p.teilblockung, 150, Saat() - 1, umwahlen, differenz, startart, reihe))
            return;
    Eintragen(state, reihe);
    state.counters["Ziel_s"] = ZielSekunden;
    state.counters["GepflanztGroessterKurs"] = p.groessterKurs;
    state.counters["GepflanztDifferenz"] = p.differenz;
}

void Blocken(benchmark::State& state)
{
    Planted150(state, false);
}

void Verteilen(benchmark::State& state)
{
    Planted150(state, true);
}

void Gruppe(benchmark::State& state, const Pflanzung& p, int schuelerzahl, qint64 umwahlen, qint64 differenz,
            Startart startart)
{
    Messreihe reihe;
    for (auto _ : state)
        if (!ReiheMessen(state, *p.teilblockung, schuelerzahl, Saat(), umwahlen, differenz, startart, reihe))
            return;
    Eintragen(state, reihe);
    qint64 kurse = 0;
    for (qint64 g = 0; g <= p.teilblockung->KursgruppenMax(); ++g)
        kurse += p.teilblockung->KursgruppeZeigen(g)->Kurszahl();
    state.counters["Kurse"] = static_cast<double>(kurse);
    state.counters["GepflanztGroessterKurs"] = p.groessterKurs;
    state.counters["GepflanztDifferenz"] = p.differenz;
}

// The generated year group of range(0) students under the change and
// difference limits range(1) and range(2) (-1: none) and at most 29, started
// as range(3) gives, on shuffled orders of the student list (the seeds from
// KUVRA_SAT_BENCH_SAAT on).
void Jahrgang(benchmark::State& state)
{
    const int schuelerzahl = static_cast<int>(state.range(0));
    Gruppe(state, Generieren(schuelerzahl), schuelerzahl, state.range(1), state.range(2),
           static_cast<Startart>(state.range(3)));
}

// A year group shaped like an introductory year without pinned courses:
// 150 students, 86 courses (smaller ones than in the qualification years),
// 12 blocks, with the dialog's starting limits 0, 3 and 29, started as
// range(0) gives. The goal: perfect in under Ziel_s on every order tried.
void Einfuehrungsphase(benchmark::State& state)
{
    constexpr int schuelerzahl = 150;
    Gruppe(state, Generieren(schuelerzahl, EFKursgroesse, 86), schuelerzahl, 0, 3,
           static_cast<Startart>(state.range(0)));
    state.counters["Ziel_s"] = 10;
}

} // namespace

// The last argument is the Startart: 0 without a start (the reference), 1
// from the heuristic's blocking as the blocking window runs, 2 the same with
// the solver's settings for models.
BENCHMARK(Einfuehrungsphase)->Arg(1)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);
// Blocking and distribution run under the same limits: changes, difference
// and the Startart.
static void Grenzen(benchmark::internal::Benchmark* b)
{
    b->Args({0, -1, 1})->Args({5, -1, 1})->Args({0, 3, 1})->Args({0, 3, 0});
    b->Unit(benchmark::kMillisecond)->Iterations(1);
}
BENCHMARK(Blocken)->Apply(Grenzen);
BENCHMARK(Verteilen)->Apply(Grenzen);
BENCHMARK(Jahrgang)
    ->Args({100, 0, 3, 1})
    ->Args({150, 0, 3, 1})
    ->Args({200, 0, 3, 1})
    ->Args({300, 0, 3, 1})
    ->Args({150, 0, 3, 0})
    ->Args({150, 0, -1, 1})
    ->Args({300, 0, -1, 1})
    ->Args({150, 5, -1, 1})
    ->Args({200, 5, -1, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

int main(int argc, char** argv)
{
    QCoreApplication anwendung(argc, argv);
    BlockungsUmgebung::Setzen(Umgebung());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    BlockungsUmgebung::Setzen(nullptr);
    return 0;
}

#include "blocking/CNFTeilblockung.h"
#include "blocking/Codierer.h"
#include "blocking/MAPKursInBlock.h"
#include "blocking/MAPKursMitKurs.h"
#include "blocking/MAPKursSchueler.h"
#include "blocking/MAPSchuelerInKurs.h"
#include "blocking/MAPSchuelerUmwahlen.h"
#include "blocking/SATLauf.h"
#include "blocking/SATSolver.h"
#include "blocking/Teilblockung.h"

#include "TestUmgebung.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <bit>
#include <functional>
#include <map>
#include <random>
#include <set>

namespace
{

using Zahlen = std::vector<qint64>;

struct KursAngabe
{
    Zahlen bloecke;
    Zahlen schueler;
    Zahlen gesperrt;
    qint64 maxSchueler = -1;
};

struct GruppeAngabe
{
    Zahlen fachSchueler;
    qint64 blockzahl = 1;
    std::vector<KursAngabe> kurse;
};

QString Text(const Zahlen& zahlen)
{
    QStringList teile;
    for (const qint64 z : zahlen)
        teile << QString::number(z);
    return teile.join(QLatin1Char(','));
}

Zahlen Elemente(const Menge& menge)
{
    Zahlen zahlen;
    for (const QString& e : menge.Ausgeben().split(QLatin1Char(','), Qt::SkipEmptyParts))
        zahlen.push_back(e.toLongLong());
    return zahlen;
}

KursAngabe K(Zahlen bloecke = {}, Zahlen schueler = {}, Zahlen gesperrt = {}, qint64 maxSchueler = -1)
{
    return {std::move(bloecke), std::move(schueler), std::move(gesperrt), maxSchueler};
}

GruppeAngabe G(Zahlen fachSchueler, qint64 blockzahl, std::vector<KursAngabe> kurse)
{
    return {std::move(fachSchueler), blockzahl, std::move(kurse)};
}

TeilblockungPtr Bauen(qint64 bloecke, const std::vector<GruppeAngabe>& gruppen)
{
    auto t = std::make_shared<Teilblockung>(QStringLiteral("T"), 1, bloecke);
    int nummer = 0;
    for (const GruppeAngabe& angabe : gruppen) {
        auto g = std::make_shared<Kursgruppe>(QStringLiteral("F%1").arg(++nummer), QStringLiteral("GK"), QString(),
                                              QString(), std::make_shared<Menge>(QStringLiteral("3")), 1,
                                              std::make_shared<Menge>(Text(angabe.fachSchueler)), bloecke);
        g->Blockzahl = angabe.blockzahl;
        for (const KursAngabe& k : angabe.kurse) {
            auto kurs = std::make_shared<KursDaten>(angabe.blockzahl, g->Fach);
            kurs->Bloecke->Setzen(Text(k.bloecke));
            kurs->Schueler->Setzen(Text(k.schueler));
            kurs->GesperrteBloecke->Setzen(Text(k.gesperrt));
            kurs->MaxSchueler = k.maxSchueler;
            g->KursAnfuegen(kurs);
        }
        t->Kursgruppenliste->Anfuegen(g);
    }
    return t;
}

struct Lauf
{
    std::unique_ptr<Codierer> codierer;
    std::unique_ptr<CNFTeilblockung> modell;
    int antwort = 0;
};

Lauf Rechnen(const Teilblockung& t, qint64 umwahlen, qint64 differenz, qint64 obergrenze, quint64 saat = 1)
{
    Lauf lauf;
    auto zufall = std::make_shared<std::mt19937_64>(saat);
    lauf.codierer = std::make_unique<Codierer>([zufall] { return ((*zufall)() & 1) != 0; });
    lauf.modell = std::make_unique<CNFTeilblockung>(t, *lauf.codierer, umwahlen, differenz, obergrenze);
    SATSolver solver;
    lauf.antwort = lauf.codierer->Loesen(solver);
    return lauf;
}

// Checks a model read back against every rule of the encoding.
// A run that started from a blocking made elsewhere (verschachtelt false)
// may keep courses that meet without nesting.
void Pruefen(const Teilblockung& t, const CNFTeilblockung& m, const Zahlen& liste, qint64 umwahlen, qint64 differenz,
             qint64 obergrenze, const std::string& fall, bool verschachtelt = true)
{
    SCOPED_TRACE(fall);
    const Zahlen wechsler = Elemente(*m.ZeigeUmwahlen());
    const std::set<qint64> umwaehlend(wechsler.begin(), wechsler.end());
    if (umwahlen >= 0) {
        EXPECT_LE(static_cast<qint64>(wechsler.size()), umwahlen);
    }
    std::map<qint64, std::vector<std::pair<qint64, std::set<qint64>>>> sitze; // student -> (group, blocks)
    struct Kurs
    {
        std::set<qint64> bloecke;
        qint64 blockzahl;
    };
    std::vector<Kurs> alle;
    for (qint64 g = 0; g <= t.KursgruppenMax(); ++g) {
        const KursgruppePtr gruppe = t.KursgruppeZeigen(g);
        const Zahlen fach = Elemente(*gruppe->FachSchueler);
        std::map<qint64, int> kursJeSchueler;
        std::vector<qint64> groessen;
        for (qint64 j = 1; j <= gruppe->Kurszahl(); ++j) {
            const KursDatenPtr kurs = gruppe->ZeigeKurs(j);
            const Zahlen b = Elemente(*m.ZeigeBloecke(g, j));
            const std::set<qint64> bloecke(b.begin(), b.end());
            EXPECT_TRUE(std::is_sorted(b.begin(), b.end()));
            EXPECT_EQ(static_cast<qint64>(b.size()), gruppe->Blockzahl) << "group " << g << " course " << j;
            for (const qint64 k : Elemente(*kurs->Bloecke))
                EXPECT_TRUE(bloecke.count(k)) << "pinned block " << k << " kept";
            for (const qint64 k : Elemente(*kurs->GesperrteBloecke))
                EXPECT_FALSE(bloecke.count(k)) << "locked block " << k << " never used";
            const Zahlen schueler = Elemente(*m.ZeigeSchueler(g, j));
            for (const qint64 s : schueler) {
                EXPECT_TRUE(std::count(fach.begin(), fach.end(), s)) << "only subject students sit in a course";
                ++kursJeSchueler[s];
                sitze[s].emplace_back(g, bloecke);
            }
            for (const qint64 s : Elemente(*kurs->Schueler)) {
                if (std::count(fach.begin(), fach.end(), s) && std::count(liste.begin(), liste.end(), s)) {
                    EXPECT_TRUE(std::count(schueler.begin(), schueler.end(), s)) << "pinned student " << s;
                }
            }
            const qint64 grenze = kurs->MaxSchueler >= 0 ? kurs->MaxSchueler : obergrenze;
            if (grenze >= 0) {
                EXPECT_LE(static_cast<qint64>(schueler.size()), grenze);
            }
            groessen.push_back(kurs->MaxSchueler >= 0 ? -1 : static_cast<qint64>(schueler.size()));
            alle.push_back({bloecke, gruppe->Blockzahl});
        }
        for (const qint64 s : fach) {
            if (!std::count(liste.begin(), liste.end(), s))
                continue;
            EXPECT_EQ(kursJeSchueler[s], umwaehlend.count(s) ? 0 : 1) << "student " << s << " in group " << g;
        }
        if (differenz >= 0)
            for (const qint64 a : groessen)
                for (const qint64 b : groessen)
                    if (a >= 0 && b >= 0) {
                        EXPECT_LE(a - b, differenz);
                    }
    }
    // Courses that meet are nested.
    for (const Kurs& a : alle)
        for (const Kurs& b : alle) {
            if (!verschachtelt)
                break;
            std::vector<qint64> schnitt;
            std::set_intersection(a.bloecke.begin(), a.bloecke.end(), b.bloecke.begin(), b.bloecke.end(),
                                  std::back_inserter(schnitt));
            if (!schnitt.empty()) {
                EXPECT_EQ(schnitt.size(), std::min(a.bloecke.size(), b.bloecke.size()));
            }
        }
    for (const auto& [s, kurse] : sitze)
        for (size_t i = 0; i < kurse.size(); ++i)
            for (size_t j = i + 1; j < kurse.size(); ++j) {
                std::vector<qint64> schnitt;
                std::set_intersection(kurse[i].second.begin(), kurse[i].second.end(), kurse[j].second.begin(),
                                      kurse[j].second.end(), std::back_inserter(schnitt));
                EXPECT_TRUE(schnitt.empty()) << "student " << s << " in two courses of one block";
            }
}

struct Zufallsblockung
{
    TeilblockungPtr t;
    Zahlen liste;
    qint64 umwahlen, differenz, obergrenze;
};

Zufallsblockung Zufaellig(quint64 saat, bool festeBloecke)
{
    std::mt19937_64 z(saat);
    const auto wurf = [&z](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(z); };
    const auto chance = [&z](double p) { return std::bernoulli_distribution(p)(z); };
    const qint64 b = festeBloecke ? 2 * wurf(2, 3) : wurf(3, 5);
    Zahlen liste;
    for (int s = 0, n = wurf(5, 9); s < n; ++s)
        liste.push_back(101 + s);
    std::vector<GruppeAngabe> gruppen(static_cast<size_t>(wurf(2, 4)));
    for (GruppeAngabe& g : gruppen) {
        g.blockzahl = b >= 4 && chance(0.25) ? 2 : 1;
        for (const qint64 s : liste)
            if (chance(0.6))
                g.fachSchueler.push_back(s);
        g.kurse.resize(static_cast<size_t>(wurf(1, 3)));
        for (KursAngabe& k : g.kurse) {
            if (festeBloecke) {
                // Aligned pairs and single blocks are nested or disjoint.
                const qint64 paar = wurf(1, static_cast<int>(b / 2));
                k.bloecke = g.blockzahl == 2 ? Zahlen {2 * paar - 1, 2 * paar} : Zahlen {wurf(1, static_cast<int>(b))};
                continue;
            }
            if (chance(0.3))
                k.bloecke.push_back(wurf(1, static_cast<int>(b)));
            if (chance(0.3))
                k.gesperrt.push_back(wurf(1, static_cast<int>(b)));
            if (chance(0.2) && !g.fachSchueler.empty())
                k.schueler.push_back(g.fachSchueler[static_cast<size_t>(wurf(0, int(g.fachSchueler.size()) - 1))]);
            if (chance(0.2))
                k.maxSchueler = wurf(1, 4);
        }
    }
    // One student takes nothing of the part-blocking.
    liste.push_back(999);
    const qint64 umwahlen[] = {-1, 0, 1, 2};
    const qint64 differenzen[] = {-1, 0, 1, 2};
    const qint64 grenzen[] = {-1, 2, 3, 5};
    return {Bauen(b, gruppen), liste, umwahlen[wurf(0, 3)], differenzen[wurf(0, 3)], grenzen[wurf(0, 3)]};
}

TEST(SATModell, EveryModelOfRandomPartBlockingsKeepsAllRules)
{
    UmgebungGuard u;
    int loesbar = 0;
    int unloesbar = 0;
    for (quint64 saat = 1; saat <= 300; ++saat) {
        const Zufallsblockung z = Zufaellig(saat, false);
        u->Schueler = z.liste;
        const Lauf lauf = Rechnen(*z.t, z.umwahlen, z.differenz, z.obergrenze, saat);
        ASSERT_EQ(lauf.modell->Fehler(), QString());
        const CNFTeilblockung::Umfang umfang = CNFTeilblockung::Abschaetzen(*z.t, static_cast<qint64>(z.liste.size()));
        EXPECT_LE(static_cast<double>(lauf.codierer->AnzahlVariable()), umfang.variablen) << "seed " << saat;
        EXPECT_LE(static_cast<double>(lauf.codierer->MaxKlausel() + 1), umfang.klauseln) << "seed " << saat;
        ASSERT_TRUE(lauf.antwort == 10 || lauf.antwort == 20);
        if (lauf.antwort == 20) {
            ++unloesbar;
            continue;
        }
        ++loesbar;
        Pruefen(*z.t, *lauf.modell, z.liste, z.umwahlen, z.differenz, z.obergrenze, "seed " + std::to_string(saat));
        EXPECT_FALSE(lauf.modell->ZeigeUmwahlen()->Enthalten(999));
    }
    EXPECT_GT(loesbar, 100);
    EXPECT_GT(unloesbar, 0);
}

TEST(SATModell, WithoutLimitsEveryPartBlockingWithoutPinsIsSatisfiable)
{
    UmgebungGuard u;
    for (quint64 saat = 1; saat <= 50; ++saat) {
        Zufallsblockung z = Zufaellig(saat, true);
        u->Schueler = z.liste;
        for (qint64 g = 0; g <= z.t->KursgruppenMax(); ++g)
            for (qint64 j = 1; j <= z.t->KursgruppeZeigen(g)->Kurszahl(); ++j)
                z.t->KursgruppeZeigen(g)->ZeigeKurs(j)->Bloecke->Leeren();
        const Lauf lauf = Rechnen(*z.t, -1, -1, -1, saat);
        ASSERT_EQ(lauf.antwort, 10) << saat;
        Pruefen(*z.t, *lauf.modell, z.liste, -1, -1, -1, "seed " + std::to_string(saat));
    }
}

// With every block fixed, the students who cannot keep all their subjects
// must change in every model; a change limit of exactly their number leaves
// the solver no other choice.
TEST(SATModell, WithFixedBlocksTheChangersAreThoseOfTheCourseChangeCheck)
{
    UmgebungGuard u;
    int mitWechslern = 0;
    for (quint64 saat = 1; saat <= 120; ++saat) {
        const Zufallsblockung z = Zufaellig(saat, true);
        u->Schueler = z.liste;
        z.t->ErmittleUmwahlenNeu();
        const Zahlen erwartet = Elemente(*z.t->Umwahlen);
        const auto anzahl = static_cast<qint64>(erwartet.size());
        const Lauf lauf = Rechnen(*z.t, anzahl, -1, -1, saat);
        ASSERT_EQ(lauf.antwort, 10) << "seed " << saat;
        EXPECT_EQ(Elemente(*lauf.modell->ZeigeUmwahlen()), erwartet) << "seed " << saat;
        Pruefen(*z.t, *lauf.modell, z.liste, anzahl, -1, -1, "seed " + std::to_string(saat));
        if (anzahl > 0) {
            ++mitWechslern;
            EXPECT_EQ(Rechnen(*z.t, anzahl - 1, -1, -1, saat).antwort, 20) << "seed " << saat;
        }
    }
    EXPECT_GT(mitWechslern, 10);
}

TEST(SATModell, PinsHoldAndALockedBlockNeverReturns)
{
    UmgebungGuard u;
    u->Schueler = {1, 2, 3, 4};
    // Course A1 holds three pinned students and block 2; A2 may not use block 3.
    const TeilblockungPtr t =
        Bauen(3, {G({1, 2, 3, 4}, 1, {K({2}, {1, 2, 3}), K({}, {}, {3})}), G({1, 2, 3, 4}, 1, {K({}, {}, {1, 2})})});
    for (quint64 saat = 1; saat <= 10; ++saat) {
        const Lauf lauf = Rechnen(*t, 0, -1, -1, saat);
        ASSERT_EQ(lauf.antwort, 10);
        EXPECT_EQ(Elemente(*lauf.modell->ZeigeBloecke(0, 1)), Zahlen {2});
        const Zahlen a2 = Elemente(*lauf.modell->ZeigeBloecke(0, 2));
        EXPECT_TRUE(a2 == Zahlen {1} || a2 == Zahlen {2}) << "block 3 is locked";
        EXPECT_EQ(Elemente(*lauf.modell->ZeigeBloecke(1, 1)), Zahlen {3});
        const Zahlen a1 = Elemente(*lauf.modell->ZeigeSchueler(0, 1));
        const Zahlen fest {1, 2, 3};
        EXPECT_TRUE(std::includes(a1.begin(), a1.end(), fest.begin(), fest.end()));
        EXPECT_EQ(Elemente(*lauf.modell->ZeigeUmwahlen()), Zahlen {});
    }
    // A pinned block that is also locked cannot be met.
    const TeilblockungPtr widerspruch = Bauen(3, {G({1}, 1, {K({2}, {}, {2})})});
    EXPECT_EQ(Rechnen(*widerspruch, -1, -1, -1).antwort, 20);
}

TEST(SATModell, TheLimitsOfSizesAndDifferences)
{
    UmgebungGuard u;
    Zahlen zwanzig;
    for (qint64 s = 1; s <= 20; ++s)
        zwanzig.push_back(s);
    u->Schueler = zwanzig;
    // Difference 0 forces equal sizes.
    const TeilblockungPtr gleich = Bauen(2, {G(zwanzig, 1, {K(), K()})});
    for (quint64 saat = 1; saat <= 5; ++saat) {
        const Lauf lauf = Rechnen(*gleich, 0, 0, -1, saat);
        ASSERT_EQ(lauf.antwort, 10);
        EXPECT_EQ(lauf.modell->ZeigeSchueler(0, 1)->Anzahl(), 10);
        EXPECT_EQ(lauf.modell->ZeigeSchueler(0, 2)->Anzahl(), 10);
    }
    // A course maximum of 12 beats the general 29, and the difference
    // clauses leave that course out.
    KursAngabe zwoelf;
    zwoelf.maxSchueler = 12;
    const TeilblockungPtr eigen = Bauen(2, {G(zwanzig, 1, {zwoelf, K()})});
    const Lauf lauf = Rechnen(*eigen, 0, 0, 29);
    ASSERT_EQ(lauf.antwort, 10);
    EXPECT_LE(lauf.modell->ZeigeSchueler(0, 1)->Anzahl(), 12);
    zwoelf.schueler = Zahlen(zwanzig.begin(), zwanzig.begin() + 13);
    EXPECT_EQ(Rechnen(*Bauen(2, {G(zwanzig, 1, {zwoelf, K()})}), -1, -1, 29).antwort, 20) << "13 pinned into 12 seats";
    // Size 0 forbids every seat: only changers remain.
    const Lauf null = Rechnen(*gleich, -1, -1, 0);
    ASSERT_EQ(null.antwort, 10);
    EXPECT_EQ(null.modell->ZeigeUmwahlen()->Anzahl(), 20);
    EXPECT_EQ(Rechnen(*gleich, 19, -1, 0).antwort, 20);
}

TEST(SATModell, ChangeLimitZeroLeavesNoChangerAndTwoAtMostTwo)
{
    UmgebungGuard u;
    u->Schueler = {1, 2, 3};
    // Two single courses of different groups pinned into one block: all
    // three students take both, so all must change.
    const TeilblockungPtr t = Bauen(2, {G({1, 2, 3}, 1, {K({1})}), G({1, 2, 3}, 1, {K({1})})});
    EXPECT_EQ(Rechnen(*t, 0, -1, -1).antwort, 20);
    EXPECT_EQ(Rechnen(*t, 2, -1, -1).antwort, 20);
    const Lauf drei = Rechnen(*t, 3, -1, -1);
    ASSERT_EQ(drei.antwort, 10);
    EXPECT_EQ(Elemente(*drei.modell->ZeigeUmwahlen()), (Zahlen {1, 2, 3}));

    const TeilblockungPtr frei = Bauen(2, {G({1, 2, 3}, 1, {K()}), G({1, 2, 3}, 1, {K()})});
    const Lauf keiner = Rechnen(*frei, 0, -1, -1);
    ASSERT_EQ(keiner.antwort, 10);
    EXPECT_EQ(keiner.modell->ZeigeUmwahlen()->Anzahl(), 0);
}

TEST(SATModell, ANestedPairAndTheNumberingOfTheVariables)
{
    UmgebungGuard u;
    u->Schueler = {7, 8, 9};
    // One course of one block and one of two blocks that share a block.
    const TeilblockungPtr t = Bauen(3, {G({7, 8}, 1, {K({}, {7})}), G({7}, 2, {K()})});
    for (quint64 saat = 1; saat <= 10; ++saat) {
        const Lauf lauf = Rechnen(*t, 1, -1, -1, saat);
        ASSERT_EQ(lauf.antwort, 10);
        const Zahlen eins = Elemente(*lauf.modell->ZeigeBloecke(0, 1));
        const Zahlen zwei = Elemente(*lauf.modell->ZeigeBloecke(1, 1));
        ASSERT_EQ(eins.size(), 1u);
        ASSERT_EQ(zwei.size(), 2u);
        if (std::count(zwei.begin(), zwei.end(), eins[0])) {
            EXPECT_TRUE(lauf.modell->ZeigeUmwahlen()->Enthalten(7)) << "7 takes both and cannot";
        }
    }
    // N = 2, B = 3, S = 3, seats: 7 has 2, 8 has 1: x 2..7, p 8..11, u 12..14,
    // seats 15..17. The text differs between seeds only in its signs.
    const Lauf a = Rechnen(*t, 1, 1, 2, 1);
    const Lauf b = Rechnen(*t, 1, 1, 2, 2);
    EXPECT_EQ(a.modell->GlobaleKurszahl(), 2);
    EXPECT_EQ(a.codierer->AnzahlVariable(), b.codierer->AnzahlVariable());
    QByteArray ta = a.codierer->DIMACS();
    QByteArray tb = b.codierer->DIMACS();
    EXPECT_NE(ta, tb);
    EXPECT_EQ(ta.replace('-', ""), tb.replace('-', ""));
    const QString zeile = a.codierer->ZeigeKlausel(1);
    EXPECT_TRUE(zeile.contains(QRegularExpression(QStringLiteral("^-?2 -?3 0$")))) << zeile.toStdString();
}

// Whether any blocking and distribution meets every rule, found by trying
// all of them: the block sets of the courses, then per student a change or
// one course of each of his groups.
bool LoesbarDurchProbieren(const Teilblockung& t, const Zahlen& liste, qint64 umwahlen, qint64 differenz,
                           qint64 obergrenze)
{
    struct Kurs
    {
        qint64 gruppe;
        KursDatenPtr daten;
        std::vector<unsigned> moeglich; // block sets as bit masks
    };
    std::vector<Kurs> kurse;
    for (qint64 g = 0; g <= t.KursgruppenMax(); ++g) {
        const KursgruppePtr gruppe = t.KursgruppeZeigen(g);
        for (qint64 j = 1; j <= gruppe->Kurszahl(); ++j) {
            Kurs k {g, gruppe->ZeigeKurs(j), {}};
            unsigned fest = 0, gesperrt = 0;
            for (const qint64 b : Elemente(*k.daten->Bloecke))
                fest |= 1u << (b - 1);
            for (const qint64 b : Elemente(*k.daten->GesperrteBloecke))
                gesperrt |= 1u << (b - 1);
            for (unsigned m = 0; m < (1u << t.Blockzahl); ++m)
                if (std::popcount(m) == gruppe->Blockzahl && (m & fest) == fest && (m & gesperrt) == 0)
                    k.moeglich.push_back(m);
            kurse.push_back(std::move(k));
        }
    }
    // Per student the possible seatings: a set of course indexes, or a change.
    struct Sitz
    {
        std::vector<size_t> kurse;
        bool wechsel;
    };
    std::vector<std::vector<Sitz>> optionen;
    for (const qint64 s : liste) {
        std::vector<Sitz> moeglich {{{}, false}};
        bool mitGruppe = false;
        for (qint64 g = 0; g <= t.KursgruppenMax(); ++g) {
            if (!t.KursgruppeZeigen(g)->FachSchueler->Enthalten(s))
                continue;
            mitGruppe = true;
            std::vector<Sitz> weiter;
            for (const Sitz& teil : moeglich)
                for (size_t k = 0; k < kurse.size(); ++k)
                    if (kurse[k].gruppe == g) {
                        Sitz neu = teil;
                        neu.kurse.push_back(k);
                        weiter.push_back(neu);
                    }
            moeglich = weiter;
        }
        if (mitGruppe)
            moeglich.push_back({{}, true});
        optionen.push_back(moeglich);
    }

    std::vector<unsigned> bloecke(kurse.size());
    std::vector<size_t> wahl(liste.size());
    const std::function<bool(size_t)> schueler = [&](size_t i) -> bool {
        if (i < liste.size()) {
            for (size_t o = 0; o < optionen[i].size(); ++o) {
                wahl[i] = o;
                if (schueler(i + 1))
                    return true;
            }
            return false;
        }
        qint64 wechsler = 0;
        std::vector<qint64> groesse(kurse.size(), 0);
        for (size_t s = 0; s < liste.size(); ++s) {
            const Sitz& sitz = optionen[s][wahl[s]];
            wechsler += sitz.wechsel;
            for (size_t a = 0; a < sitz.kurse.size(); ++a) {
                ++groesse[sitz.kurse[a]];
                for (size_t b = a + 1; b < sitz.kurse.size(); ++b)
                    if (bloecke[sitz.kurse[a]] & bloecke[sitz.kurse[b]])
                        return false;
            }
        }
        if (umwahlen >= 0 && wechsler > umwahlen)
            return false;
        for (size_t k = 0; k < kurse.size(); ++k) {
            const qint64 grenze = kurse[k].daten->MaxSchueler >= 0 ? kurse[k].daten->MaxSchueler : obergrenze;
            if (grenze >= 0 && groesse[k] > grenze)
                return false;
            for (const qint64 id : Elemente(*kurse[k].daten->Schueler)) {
                const auto stelle = std::find(liste.begin(), liste.end(), id) - liste.begin();
                if (stelle == static_cast<qint64>(liste.size()) ||
                    !t.KursgruppeZeigen(kurse[k].gruppe)->FachSchueler->Enthalten(id))
                    continue;
                const Sitz& sitz = optionen[static_cast<size_t>(stelle)][wahl[static_cast<size_t>(stelle)]];
                if (std::find(sitz.kurse.begin(), sitz.kurse.end(), k) == sitz.kurse.end())
                    return false;
            }
            for (size_t l = 0; l < kurse.size(); ++l)
                if (differenz >= 0 && l != k && kurse[l].gruppe == kurse[k].gruppe && kurse[k].daten->MaxSchueler < 0 &&
                    kurse[l].daten->MaxSchueler < 0 && groesse[k] - groesse[l] > differenz)
                    return false;
        }
        return true;
    };
    const std::function<bool(size_t)> blockwahl = [&](size_t k) -> bool {
        if (k == kurse.size())
            return schueler(0);
        for (const unsigned m : kurse[k].moeglich) {
            // Courses that meet are nested.
            bool geschachtelt = true;
            for (size_t l = 0; l < k && geschachtelt; ++l) {
                const unsigned schnitt = m & bloecke[l];
                geschachtelt = schnitt == 0 || schnitt == m || schnitt == bloecke[l];
            }
            if (!geschachtelt)
                continue;
            bloecke[k] = m;
            if (blockwahl(k + 1))
                return true;
        }
        return false;
    };
    return blockwahl(0);
}

TEST(SATModell, TheSolverFindsAModelExactlyWhenTryingAllFindsOne)
{
    UmgebungGuard u;
    int loesbar = 0;
    int unloesbar = 0;
    for (quint64 saat = 1; saat <= 150; ++saat) {
        std::mt19937_64 z(saat * 7919);
        const auto wurf = [&z](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(z); };
        const qint64 b = wurf(2, 3);
        const Zahlen liste {1, 2, 3};
        std::vector<GruppeAngabe> gruppen;
        for (int g = 0, n = wurf(1, 2); g < n; ++g) {
            GruppeAngabe gruppe;
            gruppe.blockzahl = wurf(1, 10) > 8 ? 2 : 1;
            for (const qint64 s : liste)
                if (wurf(0, 3) > 0)
                    gruppe.fachSchueler.push_back(s);
            for (int k = 0, m = wurf(1, 2); k < m; ++k) {
                KursAngabe kurs;
                if (wurf(0, 3) == 0)
                    kurs.bloecke.push_back(wurf(1, static_cast<int>(b)));
                if (wurf(0, 3) == 0)
                    kurs.gesperrt.push_back(wurf(1, static_cast<int>(b)));
                if (wurf(0, 4) == 0)
                    kurs.schueler.push_back(wurf(1, 3));
                if (wurf(0, 4) == 0)
                    kurs.maxSchueler = wurf(0, 2);
                gruppe.kurse.push_back(kurs);
            }
            gruppen.push_back(gruppe);
        }
        const TeilblockungPtr t = Bauen(b, gruppen);
        u->Schueler = liste;
        const qint64 umwahlen = wurf(-1, 2);
        const qint64 differenz = wurf(-1, 1);
        const qint64 obergrenze = wurf(0, 3) == 0 ? -1 : wurf(0, 3);
        const bool erwartet = LoesbarDurchProbieren(*t, liste, umwahlen, differenz, obergrenze);
        const Lauf lauf = Rechnen(*t, umwahlen, differenz, obergrenze, saat);
        EXPECT_EQ(lauf.antwort, erwartet ? 10 : 20) << "seed " << saat;
        (erwartet ? loesbar : unloesbar)++;
    }
    EXPECT_GT(loesbar, 30);
    EXPECT_GT(unloesbar, 30);
}

// The maps hand out their literals in the fixed order: x course after course
// and block after block, p row after row with the diagonal, u per student,
// then the seats student after student.
TEST(SATModell, TheMapsNumberTheirLiteralsInTheFixedOrder)
{
    UmgebungGuard u;
    const TeilblockungPtr t =
        Bauen(3, {G({7, 8}, 1, {K()}), G({7}, 2, {K(), K(), K()}), G({}, 1, {K()}), G({7, 8, 9, 10, 11}, 1, {K()})});
    Codierer c([] { return false; });
    const MAPKursInBlock x(c, *t, 6);
    EXPECT_EQ(x.ZeigeVariable(1, 1), 2);
    EXPECT_EQ(x.ZeigeVariable(6, 3), 19);
    const MAPKursMitKurs p(c, 6);
    EXPECT_EQ(p.ZeigeVariable(1, 1), 20);
    EXPECT_EQ(p.ZeigeVariable(6, 6), 55);
    MAPSchuelerUmwahlen umwahlen(c, 6);
    EXPECT_EQ(umwahlen.ZeigeVariable(1), 56);
    EXPECT_EQ(umwahlen.ZeigeVariable(6), 61);
    const MAPSchuelerInKurs y(c, *t, {7, 8, 9, 10, 11, 12});
    const MAPSchuelerKurse& sieben = y.ZeigeSchuelerKurse(1);
    ASSERT_EQ(sieben.Kurszahl(), 5);
    EXPECT_EQ(sieben.ZeigeVariable(1, 1), 63);
    EXPECT_EQ(sieben.ZeigeVariable(1, 2), 64) << "the second of three parallel courses";
    EXPECT_EQ(sieben.ZeigeGlobaleKursNummer(5), 6);
    EXPECT_EQ(sieben.ZeigeVariable(2, 1), 0) << "no subject student of group 2";
    EXPECT_EQ(y.ZeigeVariable(2, 0, 1), 67);
    EXPECT_EQ(y.ZeigeSchuelerKurse(6).Kurszahl(), 0) << "a student of no group has no seat";
    EXPECT_EQ(c.AnzahlVariable(), 71);
    // Each course is counted only as far as its entry asks.
    const MAPKursSchueler listen(c, *t, y, 6, {2, 1, 0, 1, 3, 3});
    EXPECT_EQ(listen.ZeigeSchuelerListe(1).MaxZahl(), 1);
    EXPECT_EQ(listen.ZeigeSchuelerListe(2).MaxZahl(), 0);
    EXPECT_EQ(listen.ZeigeSchuelerListe(2).ZeigeVariable(0), sieben.ZeigeVariable(1, 1)) << "one seat counts itself";
    EXPECT_EQ(listen.ZeigeSchuelerListe(3).MaxZahl(), -1) << "no limit needs its count";
    EXPECT_EQ(listen.ZeigeSchuelerListe(5).MaxZahl(), -1) << "a group without subject students";
    EXPECT_EQ(listen.ZeigeSchuelerListe(6).MaxZahl(), 2) << "five subject students counted up to three";

    const qint64 vorher = c.MaxKlausel();
    umwahlen.Codieren(-1);
    umwahlen.Codieren(6);
    EXPECT_EQ(c.MaxKlausel(), vorher) << "no limit, and a limit at the student count, add nothing";
    umwahlen.Codieren(0);
    EXPECT_EQ(c.MaxKlausel(), vorher + 6);
    EXPECT_EQ(c.ZeigeKlausel(vorher + 1), QStringLiteral("-56 0"));
}

// The solver gets the literals and solves in steps; the exported text holds
// every limit at once (its switches as unit clauses) and, solved in one go,
// gives the same answer and a model that keeps every rule.
TEST(SATModell, TheTextAndTheLiteralsGiveTheSameAnswer)
{
    UmgebungGuard u;
    for (quint64 saat = 1; saat <= 20; ++saat) {
        const Zufallsblockung z = Zufaellig(saat, false);
        u->Schueler = z.liste;
        Codierer c;
        const CNFTeilblockung modell(*z.t, c, z.umwahlen, z.differenz, z.obergrenze);
        const QByteArray dimacs = c.DIMACS();
        SATSolver literale;
        const int antwort = c.Loesen(literale);
        SATSolver text;
        ASSERT_EQ(text.ParseString(QByteArrayView(dimacs)), QString());
        ASSERT_EQ(text.Sat(), antwort) << "seed " << saat;
        if (antwort != 10)
            continue;
        Codierer ausText;
        const CNFTeilblockung gelesen(*z.t, ausText, z.umwahlen, z.differenz, z.obergrenze);
        ausText.LoesungGefunden();
        for (int i = 1; i <= text.MaxVar(); ++i)
            ausText.ErgebnisEintragen(i, text.Deref(i));
        Pruefen(*z.t, gelesen, z.liste, z.umwahlen, z.differenz, z.obergrenze, "text, seed " + std::to_string(saat));
    }
}

// A run without a solution names the limits in the solver's proof; one that
// reaches no blocking within the difference names the difference and the
// best difference it reached, and keeps that blocking.
TEST(SATModell, ARunWithoutASolutionNamesTheLimitsInTheProof)
{
    UmgebungGuard u;
    Zahlen zwanzig;
    for (qint64 s = 1; s <= 20; ++s)
        zwanzig.push_back(s);
    u->Schueler = zwanzig;
    const Zahlen dreizehn(zwanzig.begin(), zwanzig.begin() + 13);
    KursAngabe zwoelf;
    zwoelf.maxSchueler = 12;
    zwoelf.schueler = dreizehn;
    struct Fall
    {
        const char* name;
        TeilblockungPtr t;
        qint64 umwahlen, differenz, obergrenze;
        std::vector<Vorgabe> verletzt;
        qint64 erreicht;
    };
    const std::vector<Fall> faelle = {
        {"13 pinned under the general maximum 12",
         Bauen(2, {G(zwanzig, 1, {K({}, dreizehn), K()})}),
         -1,
         -1,
         12,
         {Vorgabe::Hoechstzahl},
         -1},
        {"13 pinned under a course's own maximum",
         Bauen(2, {G(zwanzig, 1, {zwoelf, K()})}),
         -1,
         -1,
         29,
         {Vorgabe::Kurshoechstzahl},
         -1},
        {"three students who must change",
         Bauen(2, {G({1, 2, 3}, 1, {K({1})}), G({1, 2, 3}, 1, {K({1})})}),
         0,
         -1,
         29,
         {Vorgabe::Umwahlen},
         -1},
        {"20 students in 2 courses of at most 9",
         Bauen(2, {G(zwanzig, 1, {K(), K()})}),
         1,
         -1,
         9,
         {Vorgabe::Umwahlen, Vorgabe::Hoechstzahl},
         -1},
        {"13 pinned of 20 and no change",
         Bauen(2, {G(zwanzig, 1, {K({}, dreizehn), K()})}),
         0,
         2,
         29,
         {Vorgabe::Differenz},
         6},
        {"a pinned block that is locked", Bauen(3, {G({1}, 1, {K({2}, {}, {2})})}), 0, 0, 29, {}, -1},
    };
    for (const Fall& fall : faelle) {
        Codierer c;
        const CNFTeilblockung modell(*fall.t, c, fall.umwahlen, fall.differenz, fall.obergrenze);
        SATSolver solver;
        const SATErgebnis ergebnis = SATAufgabe::AusCodierer(c).Loesen(solver);
        EXPECT_EQ(ergebnis.Antwort, 20) << fall.name;
        std::vector<Vorgabe> verletzt;
        for (const Schalter& schalter : ergebnis.Verletzt)
            verletzt.push_back(schalter.art);
        EXPECT_EQ(verletzt, fall.verletzt) << fall.name;
        EXPECT_EQ(ergebnis.Differenz, fall.erreicht) << fall.name;
        EXPECT_EQ(ergebnis.Bestes.empty(), fall.erreicht < 0) << fall.name;
    }
}

// The difference is tightened in steps; each better one is reported, the
// last meets the limit, and the store holds the same clauses on every run.
TEST(SATModell, TheDifferenceIsTightenedStepByStepOnTheSameClausesEveryRun)
{
    UmgebungGuard u;
    Zahlen dreissig;
    for (qint64 s = 1; s <= 30; ++s)
        dreissig.push_back(s);
    u->Schueler = dreissig;
    // Course 1 holds 12 pinned students: the others must split 9 and 9.
    const TeilblockungPtr t = Bauen(3,
                                    {G(dreissig, 1, {K({}, Zahlen(dreissig.begin(), dreissig.begin() + 12)), K(), K()}),
                                     G(Zahlen(dreissig.begin(), dreissig.begin() + 20), 1, {K(), K()})});
    Codierer c;
    const CNFTeilblockung modell(*t, c, 0, 3, 29);
    Codierer nochmal;
    const CNFTeilblockung gleich(*t, nochmal, 0, 3, 29);
    EXPECT_EQ(c.DIMACS(), nochmal.DIMACS());
    SATSolver solver;
    std::vector<qint64> gemeldet;
    const SATErgebnis ergebnis =
        SATAufgabe::AusCodierer(c).Loesen(solver, [&](qint64 differenz) { gemeldet.push_back(differenz); });
    ASSERT_EQ(ergebnis.Antwort, 10);
    ASSERT_FALSE(gemeldet.empty());
    EXPECT_TRUE(std::is_sorted(gemeldet.rbegin(), gemeldet.rend())) << "each report is better";
    EXPECT_LE(gemeldet.back(), 3);
    EXPECT_EQ(ergebnis.Differenz, gemeldet.back());
    ergebnis.Eintragen(c);
    Pruefen(*t, modell, dreissig, 0, 3, 29, "stepped");
}

// The difference of a blocking read back: over every group, its largest
// course without a maximum of its own less its smallest, where it has two.
qint64 Gesamtdifferenz(const Teilblockung& t, const CNFTeilblockung& m)
{
    qint64 differenz = 0;
    for (qint64 g = 0; g <= t.KursgruppenMax(); ++g) {
        std::vector<qint64> groessen;
        for (qint64 j = 1; j <= t.KursgruppeZeigen(g)->Kurszahl(); ++j)
            if (t.KursgruppeZeigen(g)->ZeigeKurs(j)->MaxSchueler < 0)
                groessen.push_back(m.ZeigeSchueler(g, j)->Anzahl());
        if (groessen.size() >= 2)
            differenz = std::max(differenz, *std::max_element(groessen.begin(), groessen.end()) -
                                                *std::min_element(groessen.begin(), groessen.end()));
    }
    return differenz;
}

// The run reports, and weighs its models by, the difference of the whole
// blocking, also of a group whose courses cannot pass the limit (it needs
// no clauses, E here: its two students are pinned into one course) and
// without any limit on the difference.
TEST(SATModell, TheDifferenceReachedIsThatOfEveryGroup)
{
    UmgebungGuard u;
    u->Schueler = {1, 2, 3, 4, 5, 6, 7};
    const GruppeAngabe e = G({1, 2}, 1, {K({}, {1, 2}), K()});
    const GruppeAngabe m = G({1, 2, 3, 4, 5, 6, 7}, 1, {K(), K()});
    struct Fall
    {
        const char* name;
        TeilblockungPtr t;
        qint64 differenz;
        qint64 erwartet;
    };
    const std::vector<Fall> faelle = {
        {"E within the limit 2, M split 4 and 3", Bauen(2, {e, m}), 2, 2},
        {"no difference limit", Bauen(2, {e, m}), -1, -1},
        {"a course of its own maximum counts for nothing",
         Bauen(3, {G({1, 2, 3, 4, 5, 6, 7}, 1, {K({}, {1, 2, 3, 4, 5}, {}, 5), K(), K()})}), 0, 0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Codierer c;
        const CNFTeilblockung modell(*fall.t, c, 0, fall.differenz, -1);
        SATSolver solver;
        std::vector<qint64> gemeldet;
        const SATErgebnis ergebnis =
            SATAufgabe::AusCodierer(c).Loesen(solver, [&](qint64 differenz) { gemeldet.push_back(differenz); });
        ASSERT_EQ(ergebnis.Antwort, 10);
        ergebnis.Eintragen(c);
        const qint64 gelesen = Gesamtdifferenz(*fall.t, modell);
        EXPECT_EQ(ergebnis.Differenz, gelesen);
        if (fall.erwartet >= 0) {
            EXPECT_EQ(gelesen, fall.erwartet);
        } else {
            EXPECT_GE(gelesen, 2) << "E's two sit in one course";
        }
        ASSERT_FALSE(gemeldet.empty());
        EXPECT_EQ(gemeldet.back(), gelesen);
    }
}

// With a budget of one conflict the first tries at the limit stall, and the
// run goes there through steps halfway (each a switch of its own, so the
// solver holds more variables than the problem), to a blocking that keeps
// every rule.
TEST(SATModell, AStalledTryAtTheLimitGoesOnThroughStepsHalfway)
{
    UmgebungGuard u;
    Zahlen alle;
    for (qint64 s = 1; s <= 60; ++s)
        alle.push_back(s);
    u->Schueler = alle;
    const Zahlen vorn(alle.begin(), alle.begin() + 40);
    const Zahlen hinten(alle.begin() + 20, alle.end());
    const TeilblockungPtr t = Bauen(
        4,
        {G(alle, 1, {K(), K(), K()}), G(alle, 1, {K(), K(), K()}), G(vorn, 1, {K(), K()}), G(hinten, 1, {K(), K()})});
    Codierer c;
    const CNFTeilblockung modell(*t, c, 0, 1, 29);
    SATAufgabe aufgabe = SATAufgabe::AusCodierer(c);
    aufgabe.Anfangskonflikte = 1;
    SATSolver solver;
    std::vector<qint64> gemeldet;
    const SATErgebnis ergebnis = aufgabe.Loesen(solver, [&](qint64 differenz) { gemeldet.push_back(differenz); });
    ASSERT_EQ(ergebnis.Antwort, 10);
    EXPECT_GT(solver.MaxVar(), aufgabe.MaxVar) << "a step halfway was added";
    ASSERT_FALSE(gemeldet.empty());
    EXPECT_TRUE(std::is_sorted(gemeldet.rbegin(), gemeldet.rend())) << "each report is better";
    EXPECT_LE(ergebnis.Differenz, 1);
    ergebnis.Eintragen(c);
    Pruefen(*t, modell, alle, 0, 1, 29, "halfway");
}

TEST(SATModell, AnOverLargePartBlockingIsRefusedBeforeAnythingIsBuilt)
{
    UmgebungGuard u;
    u->Schueler = {1};
    auto t = std::make_shared<Teilblockung>(QStringLiteral("T"), 1, 1);
    auto g = std::make_shared<Kursgruppe>(QStringLiteral("M"), QStringLiteral("GK"), QString(), QString(),
                                          std::make_shared<Menge>(QStringLiteral("3")), 1,
                                          std::make_shared<Menge>(QStringLiteral("1")), 1);
    // 46341 courses need 46341² > 2^31 pair literals.
    for (int i = 0; i < 46341; ++i)
        g->KursAnfuegen(std::make_shared<KursDaten>(QStringLiteral("K"), 1, QStringLiteral("M")));
    t->Kursgruppenliste->Anfuegen(g);
    Codierer c;
    const CNFTeilblockung modell(*t, c, -1, -1, -1);
    EXPECT_TRUE(modell.Fehler().startsWith(QStringLiteral("Die Teilblockung ist für den SAT-Solver zu groß")))
        << modell.Fehler().toStdString();
    EXPECT_EQ(c.AnzahlVariable(), 1);
    EXPECT_EQ(c.MaxKlausel(), 0);
    EXPECT_EQ(modell.ZeigeUmwahlen()->Anzahl(), 0);
}

// The stand-alone solver of the Debian package reads our exported text and
// answers as our wrapper does.
TEST(SATModell, TheExternalSolverAgreesOnTheExportedText)
{
    const QString programm = QStandardPaths::findExecutable(QStringLiteral("cadical"));
    if (programm.isEmpty())
        GTEST_SKIP() << "the cadical program is not installed";
    UmgebungGuard u;
    u->Schueler = {1, 2, 3};
    const TeilblockungPtr frei = Bauen(2, {G({1, 2, 3}, 1, {K(), K()}), G({1, 2}, 1, {K()})});
    const TeilblockungPtr voll = Bauen(2, {G({1, 2, 3}, 1, {K({1})}), G({1, 2, 3}, 1, {K({1})})});
    struct Fall
    {
        QByteArray text;
        int erwartet;
    };
    std::vector<Fall> faelle;
    for (const auto& [t, umwahlen, antwort] :
         {std::tuple {frei, qint64 {0}, 10}, std::tuple {voll, qint64 {2}, 20}, std::tuple {voll, qint64 {3}, 10}}) {
        Codierer c;
        const CNFTeilblockung modell(*t, c, umwahlen, 1, 3);
        faelle.push_back({c.DIMACS(), antwort});
    }
    faelle.push_back({"p cnf 1 1\n2 0\n", 0});

    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    for (size_t i = 0; i < faelle.size(); ++i) {
        const QString pfad = ordner.filePath(QStringLiteral("fall%1.cnf").arg(i));
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(faelle[i].text);
        datei.close();
        QProcess lauf;
        lauf.start(programm, {QStringLiteral("-q"), QStringLiteral("-n"), pfad});
        ASSERT_TRUE(lauf.waitForFinished(60000));
        SATSolver solver;
        const QString meldung = solver.ParseString(QByteArrayView(faelle[i].text));
        if (faelle[i].erwartet == 0) {
            EXPECT_FALSE(meldung.isEmpty()) << "a literal beyond the header is refused";
            EXPECT_NE(lauf.exitCode(), 10);
            EXPECT_NE(lauf.exitCode(), 20);
            continue;
        }
        ASSERT_EQ(meldung, QString());
        EXPECT_EQ(solver.Sat(), faelle[i].erwartet) << i;
        EXPECT_EQ(lauf.exitCode(), faelle[i].erwartet) << i;
    }
}

} // namespace

namespace
{

// Every variable true in the model, as a store reads it back.
void StartEintragen(Codierer& c)
{
    SATErgebnis stand;
    stand.Bestes = c.Start().Modell;
    stand.BestesEintragen(c);
}

// Two courses of two blocks each, for students who take one of them only:
// the first in blocks 1 and 2, the second in 2 and 3 (they meet in block 2
// without nesting).
TeilblockungPtr Ungeschachtelt(const Zahlen& ersteBloecke, const Zahlen& zweiteBloecke, const Zahlen& gesperrt = {})
{
    return Bauen(4,
                 {G({1, 2}, 2, {K(ersteBloecke)}), G({3, 4}, 2, {K(zweiteBloecke, {}, gesperrt)}),
                  G({1, 2, 3, 4}, 1, {K(), K()})});
}

} // namespace

// A blocking made elsewhere becomes the start: its blocks as literals, a
// model that reads back as its blocks, students and changers, and its size
// difference; a run from it keeps its blocks though they do not nest. A
// blocking that breaks a pin is no start.
TEST(SATModell, AStartReadsBackAsItsBlockingAndARunFromItKeepsBlocksThatDoNotNest)
{
    UmgebungGuard u;
    u->Schueler = {1, 2, 3, 4};
    const TeilblockungPtr frei = Ungeschachtelt({}, {});
    TeilblockungPtr gemacht = Ungeschachtelt({1, 2}, {2, 3});
    gemacht->KursgruppeZeigen(0)->ZeigeKurs(1)->Schueler->Setzen(QStringLiteral("1,2"));
    gemacht->KursgruppeZeigen(1)->ZeigeKurs(1)->Schueler->Setzen(QStringLiteral("3"));
    gemacht->KursgruppeZeigen(2)->ZeigeKurs(1)->Bloecke->Setzen(QStringLiteral("4"));
    gemacht->KursgruppeZeigen(2)->ZeigeKurs(2)->Bloecke->Setzen(QStringLiteral("4"));
    gemacht->KursgruppeZeigen(2)->ZeigeKurs(1)->Schueler->Setzen(QStringLiteral("1,2,3"));
    gemacht->KursgruppeZeigen(2)->ZeigeKurs(2)->Schueler->Setzen(QStringLiteral("4"));

    for (quint64 saat = 1; saat <= 4; ++saat) {
        auto zufall = std::make_shared<std::mt19937_64>(saat);
        Codierer c([zufall] { return ((*zufall)() & 1) != 0; });
        CNFTeilblockung m(*frei, c, 1, 1, -1);
        ASSERT_TRUE(m.StartSetzen(*gemacht));
        const Startbelegung& start = c.Start();
        EXPECT_EQ(start.Bloecke.size(), 4u * 4u);
        EXPECT_EQ(start.Modell.size(), static_cast<size_t>(c.AnzahlVariable()) + 1);
        EXPECT_EQ(start.Differenz, 2);
        EXPECT_EQ(start.Umwahlen, 1) << "4 sits in no course of the second group";
        EXPECT_TRUE(start.Zulaessig);

        StartEintragen(c);
        EXPECT_EQ(Elemente(*m.ZeigeBloecke(0, 1)), Zahlen({1, 2}));
        EXPECT_EQ(Elemente(*m.ZeigeBloecke(1, 1)), Zahlen({2, 3}));
        EXPECT_EQ(Elemente(*m.ZeigeBloecke(2, 2)), Zahlen({4}));
        EXPECT_EQ(Elemente(*m.ZeigeSchueler(0, 1)), Zahlen({1, 2}));
        EXPECT_EQ(Elemente(*m.ZeigeSchueler(2, 1)), Zahlen({1, 2, 3}));
        EXPECT_EQ(Elemente(*m.ZeigeUmwahlen()), Zahlen({4}));

        // Solved from the start: the first step keeps its blocks and
        // balances the students.
        Codierer neu([zufall] { return ((*zufall)() & 1) != 0; });
        CNFTeilblockung lauf(*frei, neu, 0, 1, -1);
        ASSERT_TRUE(lauf.StartSetzen(*gemacht));
        SATSolver solver;
        const SATErgebnis ergebnis = SATAufgabe::AusCodierer(neu).Loesen(solver);
        ASSERT_EQ(ergebnis.Antwort, 10) << saat;
        EXPECT_FALSE(ergebnis.BestesIstStart);
        ergebnis.Eintragen(neu);
        EXPECT_EQ(Elemente(*lauf.ZeigeBloecke(1, 1)), Zahlen({2, 3}));
        Pruefen(*frei, lauf, u->Schueler, 0, 1, -1, "from the start", false);
    }

    // Without a start the run nests the two courses or keeps them apart.
    Codierer ohne;
    const CNFTeilblockung m(*frei, ohne, 0, 1, -1);
    SATSolver solver;
    ASSERT_EQ(ohne.Loesen(solver), 10);
    Pruefen(*frei, m, u->Schueler, 0, 1, -1, "without a start");

    // A blocking against a pin, or with a course short of a block, is no start.
    const TeilblockungPtr pin = Ungeschachtelt({1}, {});
    for (const TeilblockungPtr& falsch : {Ungeschachtelt({3, 4}, {2, 3}), Ungeschachtelt({1}, {2, 3})}) {
        Codierer c;
        CNFTeilblockung gepinnt(*pin, c, 0, 1, -1);
        EXPECT_FALSE(gepinnt.StartSetzen(*falsch));
        EXPECT_TRUE(c.Start().Leer());
    }
}

// The distribution into given blocks takes them as they are, nested or not;
// where the run chooses blocks, courses that meet nest, and a pin and a lock
// that leave no nesting are named as such.
TEST(SATModell, GivenBlocksNeedNotNestButChosenOnesDoAndARefusalNamesTheNesting)
{
    UmgebungGuard u;
    u->Schueler = {1, 2, 3, 4};
    {
        const TeilblockungPtr t = Ungeschachtelt({1, 2}, {2, 3});
        t->KursgruppeZeigen(2)->ZeigeKurs(1)->Bloecke->Setzen(QStringLiteral("4"));
        t->KursgruppeZeigen(2)->ZeigeKurs(2)->Bloecke->Setzen(QStringLiteral("4"));
        Codierer c;
        const CNFTeilblockung m(*t, c, 0, -1, -1);
        for (const Schalter& schalter : c.AlleSchalter())
            EXPECT_NE(schalter.art, Vorgabe::Verschachtelung) << "every block is given";
        SATSolver solver;
        ASSERT_EQ(c.Loesen(solver), 10);
        Pruefen(*t, m, u->Schueler, 0, -1, -1, "given blocks", false);
    }
    {
        // The second course has block 2 and may not take block 1: it meets
        // the first without lying within it.
        const TeilblockungPtr t = Ungeschachtelt({1, 2}, {2}, {1});
        Codierer c;
        const CNFTeilblockung m(*t, c, 0, -1, -1);
        SATSolver solver;
        const SATErgebnis ergebnis = SATAufgabe::AusCodierer(c).Loesen(solver);
        EXPECT_EQ(ergebnis.Antwort, 20);
        ASSERT_EQ(ergebnis.Verletzt.size(), 1u);
        EXPECT_EQ(ergebnis.Verletzt[0].art, Vorgabe::Verschachtelung);
    }
}

// On random part-blockings the heuristic's start is never beaten by a worse
// result: a start that meets every limit is a solution, and a run that ends
// without one keeps a best at least as good as a start that meets every
// limit but the difference.
TEST(SATModell, ARunFromTheHeuristicsStartIsNeverWorseThanTheStart)
{
    UmgebungGuard u;
    int gestartet = 0;
    for (quint64 saat = 1; saat <= 120; ++saat) {
        const Zufallsblockung z = Zufaellig(saat, false);
        u->Schueler = z.liste;
        auto zufall = std::make_shared<std::mt19937_64>(saat);
        Codierer c([zufall] { return ((*zufall)() & 1) != 0; });
        CNFTeilblockung m(*z.t, c, z.umwahlen, z.differenz, z.obergrenze);
        ASSERT_EQ(m.Fehler(), QString());
        if (!m.HeuristikAlsStart())
            continue;
        ++gestartet;
        const Startbelegung start = c.Start();
        SATSolver solver;
        const SATErgebnis ergebnis = SATAufgabe::AusCodierer(c).Loesen(solver);
        // Without changers the start is a model of the clauses.
        const bool erfuellt =
            start.Zulaessig && start.Umwahlen == 0 && (z.differenz < 0 || start.Differenz <= z.differenz);
        if (erfuellt) {
            EXPECT_EQ(ergebnis.Antwort, 10) << "seed " << saat;
        }
        if (ergebnis.Antwort == 10 && ergebnis.BestesIstStart) {
            // The start stays the result only where it meets every limit
            // with a smaller difference than the solver found.
            EXPECT_TRUE(start.Zulaessig) << "seed " << saat;
            EXPECT_TRUE(z.differenz < 0 || start.Differenz <= z.differenz) << "seed " << saat;
            EXPECT_EQ(ergebnis.Modell, start.Modell) << "seed " << saat;
        } else if (ergebnis.Antwort == 10) {
            ergebnis.Eintragen(c);
            Pruefen(*z.t, m, z.liste, z.umwahlen, z.differenz, z.obergrenze, "seed " + std::to_string(saat), false);
            if (erfuellt) {
                EXPECT_LE(ergebnis.Differenz, start.Differenz) << "seed " << saat;
            }
            // Never more students who must change than the heuristic's
            // blocking where that meets every limit.
            if (start.Zulaessig && (z.differenz < 0 || start.Differenz <= z.differenz)) {
                EXPECT_LE(m.ZeigeUmwahlen()->Anzahl(), start.Umwahlen) << "seed " << saat;
            }
        } else if (start.Zulaessig) {
            ASSERT_FALSE(ergebnis.Bestes.empty()) << "seed " << saat;
            EXPECT_LE(ergebnis.Differenz, start.Differenz) << "seed " << saat;
        }
    }
    EXPECT_GT(gestartet, 30);
}

// A start that meets every limit is the result also where no blocking the
// solver may choose does, whether the solver learns that at the difference
// limit or before it, at the other limits:
// - a changer who sits: student 4, who cannot take both X and Y, stays in X
//   and in a course of G, which keeps G's courses even; a changer of the
//   solver sits in no course, and G's courses differ by one;
// - blocks that do not nest: the three blocks of A and of B meet without
//   nesting; nested, A and B take the same blocks, which keep student 1 or
//   2 from P or Q, and he must change beside 5.
// Every blocking the solver finds is worse than the start, so the run
// reports none: a user who stops the run at a report after the start's
// never finds it worse (here the run is stopped at such a report).
TEST(SATModell, AStartThatMeetsEveryLimitIsTheResultWhereTheSolverFindsNone)
{
    UmgebungGuard u;
    const auto sitzend = [](bool gemacht) {
        return Bauen(3,
                     {G({1, 2, 3, 4}, 1, {K(gemacht ? Zahlen {2} : Zahlen {}), K(gemacht ? Zahlen {3} : Zahlen {})}),
                      G({4}, 1, {K({1})}), G({4}, 1, {K({1})})});
    };
    const auto ungeschachtelt = [](bool gemacht) {
        const auto frei = [gemacht](Zahlen bloecke) { return K(gemacht ? std::move(bloecke) : Zahlen {}); };
        return Bauen(4, {G({1}, 3, {frei({1, 2, 3})}), G({2}, 3, {frei({2, 3, 4})}), G({1}, 1, {K({4})}),
                         G({2}, 1, {K({1})}), G({5}, 1, {K({1})}), G({5}, 1, {K({1})}),
                         G({3, 4, 5, 6}, 1, {frei({2}), frei({3})})});
    };
    struct Fall
    {
        const char* name;
        Zahlen schueler;
        TeilblockungPtr t;
        TeilblockungPtr gemacht;
        // Per group, the students of its courses in the start.
        std::vector<std::vector<QString>> kurse;
        Zahlen wechsler;
    };
    const std::vector<Fall> faelle = {
        {"a changer who sits", {1, 2, 3, 4}, sitzend(false), sitzend(true), {{"1,2", "3,4"}, {"4"}, {""}}, {4}},
        {"blocks that do not nest",
         {1, 2, 3, 4, 5, 6},
         ungeschachtelt(false),
         ungeschachtelt(true),
         {{"1"}, {"2"}, {"1"}, {"2"}, {"5"}, {""}, {"3,4", "5,6"}},
         {5}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        u->Schueler = fall.schueler;
        for (size_t g = 0; g < fall.kurse.size(); ++g)
            for (size_t j = 0; j < fall.kurse[g].size(); ++j)
                fall.gemacht->KursgruppeZeigen(static_cast<qint64>(g))
                    ->ZeigeKurs(static_cast<qint64>(j) + 1)
                    ->Schueler->Setzen(fall.kurse[g][j]);
        Codierer c;
        CNFTeilblockung m(*fall.t, c, 1, 0, -1);
        ASSERT_TRUE(m.StartSetzen(*fall.gemacht));
        EXPECT_TRUE(c.Start().Zulaessig);
        EXPECT_EQ(c.Start().Differenz, 0);
        EXPECT_EQ(c.Start().Umwahlen, 1);
        SATSolver solver;
        std::vector<qint64> gemeldet;
        const SATErgebnis ergebnis = SATAufgabe::AusCodierer(c).Loesen(solver, [&](qint64 differenz) {
            gemeldet.push_back(differenz);
            if (gemeldet.size() > 1)
                solver.Stoppen();
        });
        EXPECT_EQ(gemeldet, std::vector<qint64>({0})) << "only the start";
        EXPECT_EQ(ergebnis.Differenz, 0);
        ASSERT_EQ(ergebnis.Antwort, 10);
        EXPECT_TRUE(ergebnis.BestesIstStart);
        EXPECT_TRUE(ergebnis.Verletzt.empty());
        ergebnis.Eintragen(c);
        for (size_t g = 0; g < fall.kurse.size(); ++g)
            for (size_t j = 0; j < fall.kurse[g].size(); ++j)
                EXPECT_EQ(Elemente(*m.ZeigeSchueler(static_cast<qint64>(g), static_cast<qint64>(j) + 1)),
                          Elemente(Menge(fall.kurse[g][j])))
                    << g << "/" << j + 1;
        EXPECT_EQ(Elemente(*m.ZeigeUmwahlen()), fall.wechsler);

        // Without the start the same limits have no blocking.
        Codierer ohne;
        const CNFTeilblockung n(*fall.t, ohne, 1, 0, -1);
        SATSolver zweiter;
        EXPECT_EQ(SATAufgabe::AusCodierer(ohne).Loesen(zweiter).Antwort, 20);
    }
}

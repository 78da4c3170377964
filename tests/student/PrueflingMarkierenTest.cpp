/*
 * Runs the marking search of a student against small hand-worked lists and then against a
 * brute-force model on random input. The fixture loads a rule file and a student, adds marking
 * lists to the regulation version, calls Markiere or a mark condition through Pruefe, and reads
 * the result back as text of row and half-year pairs. The random test draws a course path and
 * goals once, feeds them to Markiere as objects and text and to the enumeration as plain structs,
 * and compares both the return value and the marked courses. Both sides therefore have to agree on
 * row numbering, course values and the order in which equal solutions are tried.
 */
#include "PrueflingFixtur.h"

#include "rules/APOFehler.h"
#include "rules/Halbjahr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>

using namespace PrueflingFixtur;

namespace
{
// The courses carrying marking 7, as "row:half-year" in course-path order.
QString Markiert(const Pruefling& p)
{
    QStringList kurse;
    // Rows count from 0 with FachdatenMax as the last index, while half-years count from 1, so
    // "0:6" is the first subject in half-year 6.
    for (qint64 i = 0; i <= p.Laufbahn->FachdatenMax(); ++i) {
        const FachDatenPtr fach = p.Laufbahn->FachdatenZeigen(i);
        for (qint64 h = 1; h <= fach->HalbjahrMax(); ++h) {
            const KursPtr kurs = fach->KursZeigen(h);
            if (kurs && kurs->IstMarkiert(Anrechnen))
                kurse << QStringLiteral("%1:%2").arg(i).arg(h);
        }
    }
    // With no marked course this is an empty string, which the tests compare with QString().
    return kurse.join(QLatin1Char(' '));
}

class PrueflingMarkieren : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture object for each test, so lists added to the version and
    // markings set by one test do not reach the next. The rule file member is constructed before
    // this runs, and the version is taken from the file held by APOHalter.
    void SetUp() override
    {
        Pruefungen::Init();
        apo = Version(*APOHalter::APODaten);
        Standardschueler(schueler, apo);
    }

    // Hides the free function Liste of PrueflingFixtur inside the tests: here the name adds a
    // marking list of goal texts, not a check list.
    void Liste(qint64 nummer, const QStringList& ziele) { MarkListeAnfuegen(*apo, nummer, ziele); }

    NotenFixtur::GeladeneDatei datei {Regeldatei()};
    std::shared_ptr<APOGost> apo;
    Pruefling schueler;
};

// An empty list fails before anything is cleared: even a run from scratch leaves the marking on
// 0:6 in place.
TEST_F(PrueflingMarkieren, ListeOhneZieleGibtFalschUndAendertNichts)
{
    Liste(20, {});
    schueler.Laufbahn->FachdatenZeigen(0)->KursZeigen(6)->Markierung->Einfuegen(Anrechnen);
    EXPECT_FALSE(schueler.Markiere(20, true));
    EXPECT_EQ(Markiert(schueler), QStringLiteral("0:6"));
}

// A goal whose condition is false asks for nothing, so the list succeeds. The flag then decides
// about old markings: false keeps 0:6, true removes it.
TEST_F(PrueflingMarkieren, NurNichtZutreffendeZieleGebenWahr)
{
    Liste(21, {QStringLiteral("wenn(1=0)dann(0,1>{1-6,?,?,?})")});
    schueler.Laufbahn->FachdatenZeigen(0)->KursZeigen(6)->Markierung->Einfuegen(Anrechnen);
    EXPECT_TRUE(schueler.Markiere(21, false));
    EXPECT_EQ(Markiert(schueler), QStringLiteral("0:6"));
    EXPECT_TRUE(schueler.Markiere(21, true));
    EXPECT_EQ(Markiert(schueler), QString());
    // The condition form: "mark0" runs the search from scratch.
    EXPECT_TRUE(schueler.Pruefe(QStringLiteral("mark0(21)")));
}

// D and E carry marking 5 in half-years 1 to 4, which makes 8 admitted courses for the 8 wanted.
// There is no choice left, so they are marked directly and no candidate list is created.
TEST_F(PrueflingMarkieren, EinPassendesRasterWirdOhneSucheMarkiert)
{
    Liste(22, {QStringLiteral("(0,8>{1-4,?,[5],?})")});
    EXPECT_TRUE(schueler.Markiere(22, true));
    EXPECT_EQ(Markiert(schueler), QStringLiteral("0:1 0:2 0:3 0:4 1:1 1:2 1:3 1:4"));
    EXPECT_EQ(schueler.zKandidatenliste, nullptr);

    // Per subject: exactly two subjects with exactly four admitted courses.
    Liste(27, {QStringLiteral("(2,4={1-4,?,[5],?})")});
    EXPECT_TRUE(schueler.Markiere(27, true));
    EXPECT_EQ(Markiert(schueler), QStringLiteral("0:1 0:2 0:3 0:4 1:1 1:2 1:3 1:4"));
    EXPECT_EQ(schueler.zKandidatenliste, nullptr);
}

// Either alternative alone would be settled directly, but with two markable ones in the same goal
// neither may be picked in advance, which forces the search.
TEST_F(PrueflingMarkieren, ZweiMarkierbareRasterWerdenGesucht)
{
    Liste(23, {QStringLiteral("(0,8>{1-4,?,[5],?})(0,8>{1-4,?,[5],?})")});
    EXPECT_TRUE(schueler.Markiere(23, true));
    ASSERT_NE(schueler.zKandidatenliste, nullptr);
    // Every course of positive value belongs to the best choice; GE has no grades.
    EXPECT_EQ(Markiert(schueler),
              QStringLiteral("0:1 0:2 0:3 0:4 0:5 0:6 1:1 1:2 1:3 1:4 1:5 1:6 "
                             "2:1 2:2 2:3 2:4 2:5 2:6 3:1 3:2"));
}

// Courses without a grade are worth 0, so all solutions tie and the first one found stays.
// Candidates run from half-year 6 downwards within D, hence 0:6 and 0:5.
TEST_F(PrueflingMarkieren, OhneNotenGiltDieErsteLoesung)
{
    Laufbahn(schueler, {{"D", {"", "", "", "", "", ""}, {}, ""}, {"E", {"", "", "", "", "", ""}, {}, ""}});
    Liste(24, {QStringLiteral("(0,2={1-6,?,?,?})")});
    EXPECT_TRUE(schueler.Markiere(24, true));
    EXPECT_EQ(Markiert(schueler), QStringLiteral("0:5 0:6"));
}

// Pins the tie-breaking order: lower row first, then later half-year, and both only between equal
// values. Replacing the course path also drops the markings of the previous step.
TEST_F(PrueflingMarkieren, GleichwertigeLoesungenNachKandidatenfolge)
{
    Liste(25, {QStringLiteral("(0,1={1-2,?,?,?})")});
    Laufbahn(schueler, {{"D", {"10"}, {}, ""}, {"E", {"10"}, {}, ""}});
    EXPECT_TRUE(schueler.Markiere(25, true));
    EXPECT_EQ(Markiert(schueler), QStringLiteral("0:1"));
    // Within a subject the later half-year comes first.
    Laufbahn(schueler, {{"D", {"10", "10"}, {}, ""}});
    EXPECT_TRUE(schueler.Markiere(25, true));
    EXPECT_EQ(Markiert(schueler), QStringLiteral("0:2"));
    // A higher value wins whatever its place.
    Laufbahn(schueler, {{"D", {"10", "9"}, {}, ""}, {"E", {"11"}, {}, ""}});
    EXPECT_TRUE(schueler.Markiere(25, true));
    EXPECT_EQ(Markiert(schueler), QStringLiteral("1:1"));
}

// M in half-year 6 lies outside the range 1-2, so its marking does not count towards the single
// course wanted. Continuing keeps it, and repeating the run changes nothing; only a run from
// scratch removes it.
TEST_F(PrueflingMarkieren, VorhandeneMarkierungAusserhalbDerRaster)
{
    Liste(26, {QStringLiteral("(0,1={1-2,?,?,?})")});
    Laufbahn(schueler,
             {{"D", {"10", "10"}, {}, ""}, {"M", {"-", "-", "-", "-", "-", ""}, {"", "", "", "", "", "0,7"}, ""}});
    EXPECT_TRUE(schueler.Markiere(26, false));
    EXPECT_EQ(Markiert(schueler), QStringLiteral("0:2 1:6"));
    EXPECT_TRUE(schueler.Pruefe(QStringLiteral("mark+(26)")));
    EXPECT_EQ(Markiert(schueler), QStringLiteral("0:2 1:6"));
    EXPECT_TRUE(schueler.Markiere(26, true));
    EXPECT_EQ(Markiert(schueler), QStringLiteral("0:2"));
}

// Failure restores the state at the start of the search, not the state before the call: continuing
// keeps 0:6, while a run from scratch has already cleared it and leaves nothing marked.
TEST_F(PrueflingMarkieren, UnerfuellbaresZielEntferntVonVornDieMarkierung)
{
    // Group 2 has four courses in half-years 1 and 2 (M and PH), not nine.
    Liste(29, {QStringLiteral("(0,9>{1-2,2,?,?})")});
    schueler.Laufbahn->FachdatenZeigen(0)->KursZeigen(6)->Markierung->Einfuegen(Anrechnen);
    EXPECT_FALSE(schueler.Markiere(29, false));
    EXPECT_EQ(Markiert(schueler), QStringLiteral("0:6"));
    EXPECT_FALSE(schueler.Pruefe(QStringLiteral("mark0(29)")));
    EXPECT_EQ(Markiert(schueler), QString());
    // At most one course of group 2 in 1-2 while at least three are wanted.
    Liste(30, {QStringLiteral("(0,3>{1-2,2,?,?})"), QStringLiteral("(0,1<{1-2,2,?,?})")});
    EXPECT_FALSE(schueler.Markiere(30, true));
}

// A marking list may not start another one from its condition. The run of list 22 after the
// exception shows that the abort leaves no state behind that blocks later runs; an unknown list
// number throws as well.
TEST_F(PrueflingMarkieren, VerschachtelteMarkierungWirdAbgewiesen)
{
    Liste(31, {QStringLiteral("wenn(mark0(22))dann(0,1>{1,?,?,?})")});
    Liste(22, {QStringLiteral("(0,8>{1-4,?,[5],?})")});
    EXPECT_THROW(schueler.Markiere(31, true), APOFehler);
    EXPECT_TRUE(schueler.Markiere(22, true));
    EXPECT_THROW(schueler.Markiere(99, true), APOFehler);
}

// Guards against a fixed limit of six half-years: the only course is in half-year 8 and has to
// appear in both patterns.
TEST_F(PrueflingMarkieren, LaufbahnmusterUndMarkmusterUeberAlleHalbjahre)
{
    // A rule file with eight course half-years.
    auto breit = Regeldatei();
    breit->zHalbjahre.pop_back();
    // Three entries replace the removed last one, yet HalbjahrMax is 8: the final entry does not
    // count as a course half-year.
    for (qint64 h = 7; h <= 9; ++h)
        NotenFixtur::HalbjahrAnfuegen(*breit, NotenFixtur::Punkte(2), h);
    NotenFixtur::GeladeneDatei geladen(breit);
    ASSERT_EQ(breit->HalbjahrMax(), 8);
    Laufbahn(schueler, {{"D", {"-", "-", "-", "-", "-", "-", "-", "9"}, {"", "", "", "", "", "", "", "0,7"}, ""}});
    const LochmusterPtr mark = schueler.LiefereMarkMuster(Anrechnen);
    EXPECT_TRUE(mark->hatLoch(0, 8));
    EXPECT_EQ(mark->KursAnzahl(), 1);
    EXPECT_EQ(schueler.LiefereLaufbahnmuster()->KursAnzahl(), 1);
}

// --- The search against exhaustive enumeration ---

struct Kurs_
{
    qint64 zeile;
    qint64 h;
    qint64 wert;
    bool fuenf;    // carries marking 5
    bool markiert; // carries marking 7 before the search
};

// One grid of a goal. With f = 0 it compares the number of chosen courses with k; with f of 1 or
// more it wants at least f subjects that each meet the comparison with k.
struct Raster_
{
    qint64 f;
    qint64 k;
    char vergleich;
    qint64 von;
    qint64 bis;
    bool gruppe; // subject group 2 only
    int mark;    // 0 "?", 1 "[5]", 2 "[*5]"
};

// The grids of a goal are alternatives, one of them is enough, whereas all applying goals of a
// list must hold together.
struct Ziel_
{
    bool gilt;
    std::vector<Raster_> raster;
};

// Writes the goal in the syntax Markiere parses, so that both sides work on the same goal. For f
// 0, k 8, '>', 1 to 4, no group and mark 1 the text is "(0,8>{1-4,?,[5],?})".
QString Text(const Ziel_& ziel)
{
    QString text = ziel.gilt ? QString() : QStringLiteral("wenn(1=0)dann");
    for (const Raster_& r : ziel.raster) {
        const char* mark[] = {"?", "[5]", "[*5]"};
        text += QStringLiteral("(%1,%2%3{%4-%5,%6,%7,?})")
                    .arg(r.f)
                    .arg(r.k)
                    .arg(QLatin1Char(r.vergleich))
                    .arg(r.von)
                    .arg(r.bis)
                    .arg(r.gruppe ? QStringLiteral("2") : QStringLiteral("?"))
                    .arg(QLatin1String(mark[r.mark]));
    }
    return text;
}

// The search defined from its goals: the most valuable set of courses, found
// first in the order in which the search tries sets (candidates by value,
// then row ascending and half-year descending; the set with a candidate
// before the set without it; a set as soon as its last candidate is in).
class Aufzaehlung
{
public:
    Aufzaehlung(const std::vector<Kurs_>& kurse, const std::vector<QString>& faecher, const std::vector<Ziel_>& ziele)
        : zKurse(kurse)
        , zFaecher(faecher)
        , zZiele(ziele)
    {
    }

    // The marked courses after the search (indices into the courses) and its result.
    std::pair<bool, std::set<size_t>> Loese(bool vonVorn)
    {
        std::set<size_t> basis;
        if (!vonVorn)
            for (size_t c = 0; c < zKurse.size(); ++c)
                if (zKurse[c].markiert)
                    basis.insert(c);
        // Kept apart from the growing base, because a failure must give back the markings from the
        // start even if earlier goals have already added courses.
        const std::set<size_t> vorher = basis;
        std::set<const Ziel_*> erledigt;
        for (const Ziel_& ziel : zZiele) {
            if (!ziel.gilt)
                continue;
            qint64 markierbar = 0;
            bool direkt = false;
            size_t index = 0;
            // Counting stops at two, since only none, one or several markable grids matter. The
            // values of direkt and index are used only when exactly one was found, so they then
            // belong to that grid.
            for (size_t r = 0; r < ziel.raster.size() && markierbar < 2; ++r) {
                if (!Markierbar(ziel.raster[r]))
                    continue;
                ++markierbar;
                direkt = Direkt(ziel.raster[r]);
                index = r;
            }
            if (markierbar == 0)
                return {false, vorher};
            // The only usable grid admits just the courses it needs, so all of them belong to any
            // solution and go into the base for good.
            if (markierbar == 1 && direkt) {
                for (size_t c : Muster(ziel.raster[index]))
                    basis.insert(c);
                erledigt.insert(&ziel);
            }
        }
        // Goals met whatever else is marked are done; when every goal is done
        // the courses chosen so far are the solution, with no search.
        bool offen = false;
        for (const Ziel_& ziel : zZiele) {
            if (!ziel.gilt || erledigt.count(&ziel))
                continue;
            bool fertig = false;
            for (const Raster_& r : ziel.raster)
                fertig = fertig || Erledigt(r, basis);
            offen = offen || !fertig;
        }
        if (!offen)
            return {true, basis};
        // Courses of the base are not candidates: the search only adds to them and does not take
        // them out again.
        std::vector<size_t> kandidaten;
        for (size_t c = 0; c < zKurse.size(); ++c)
            if (!basis.count(c))
                kandidaten.push_back(c);
        // Inserted by row ascending and within a row from the last half-year,
        // then ordered by value, equal values keeping that order.
        std::stable_sort(kandidaten.begin(), kandidaten.end(), [this](size_t a, size_t b) {
            const Kurs_& x = zKurse[a];
            const Kurs_& y = zKurse[b];
            return x.zeile != y.zeile ? x.zeile < y.zeile : x.h > y.h;
        });
        std::stable_sort(kandidaten.begin(), kandidaten.end(),
                         [this](size_t a, size_t b) { return zKurse[a].wert > zKurse[b].wert; });
        // Starts below 0 so that a solution worth 0, such as one made of ungraded courses, still
        // counts as found.
        qint64 bester = -1;
        std::set<size_t> loesung;
        // The base can already meet all goals and still not be done, for instance with "exactly 1"
        // met while a second admitted course could be added.
        if (Erfuellt(basis)) {
            bester = Wert(basis);
            loesung = basis;
        }
        std::set<size_t> w = basis;
        // Tests a set only right after an insertion, so no set is tested twice. For candidates a
        // and b the order is a, then a with b, then b. The strict comparison keeps the first of
        // several equally valuable sets, and checking the value first saves the costlier goal
        // check.
        std::function<void(size_t)> versuche = [&](size_t a) {
            if (a >= kandidaten.size())
                return;
            w.insert(kandidaten[a]);
            if (Wert(w) > bester && Erfuellt(w)) {
                bester = Wert(w);
                loesung = w;
            }
            versuche(a + 1);
            w.erase(kandidaten[a]);
            versuche(a + 1);
        };
        versuche(0);
        if (bester < 0)
            return {false, vorher};
        return {true, loesung};
    }

private:
    bool Zugelassen(const Raster_& r, const Kurs_& k) const
    {
        if (k.h < r.von || k.h > r.bis)
            return false;
        // The three subjects must match group 2 as Regeldatei builds it, otherwise model and rule
        // file would admit different courses.
        const QString& fach = zFaecher[static_cast<size_t>(k.zeile)];
        if (r.gruppe && fach != QLatin1String("M") && fach != QLatin1String("PH") && fach != QLatin1String("BI"))
            return false;
        // Mark 1 wants marking 5 and mark 2 wants it absent, so for both the wish has to equal the
        // flag; mark 0 admits either.
        return r.mark == 0 || (r.mark == 1) == k.fuenf;
    }
    // The admitted courses; per subject the subjects with fewer than K drop out.
    std::vector<size_t> Muster(const Raster_& r) const
    {
        std::vector<size_t> muster;
        for (size_t c = 0; c < zKurse.size(); ++c)
            if (Zugelassen(r, zKurse[c]) && (r.f < 1 || Zeilenzahl(r, zKurse[c].zeile) >= r.k))
                muster.push_back(c);
        return muster;
    }
    // Counts admitted courses directly and not through Muster, which itself calls this to decide
    // whether a subject stays.
    qint64 Zeilenzahl(const Raster_& r, qint64 zeile) const
    {
        qint64 n = 0;
        for (const Kurs_& k : zKurse)
            n += k.zeile == zeile && Zugelassen(r, k);
        return n;
    }
    // Courses per subject row, of the whole pattern when w is null and otherwise only of the
    // chosen ones. Rows without a counted course are missing from the map, so its size is the
    // number of subjects.
    std::map<qint64, qint64> Zeilen(const Raster_& r, const std::set<size_t>* w) const
    {
        std::map<qint64, qint64> zeilen;
        for (size_t c : Muster(r))
            if (!w || w->count(c))
                ++zeilen[zKurse[c].zeile];
        return zeilen;
    }
    // Whether enough courses exist at all. For "at most" with f = 0 that is true even without any
    // course, as choosing none satisfies it.
    bool Markierbar(const Raster_& r) const
    {
        if (r.f >= 1)
            return static_cast<qint64>(Zeilen(r, nullptr).size()) >= r.f;
        return r.vergleich == '<' || static_cast<qint64>(Muster(r).size()) >= r.k;
    }
    // True when the grid leaves no choice. Per subject this means exactly f subjects remain with
    // exactly k courses each: (2,4={1-4,?,[5],?}) on the standard student has D and E with four
    // each.
    bool Direkt(const Raster_& r) const
    {
        if (r.vergleich == '<')
            return false;
        if (r.f < 1)
            return static_cast<qint64>(Muster(r).size()) == r.k;
        qint64 genau = 0;
        for (const auto& [zeile, n] : Zeilen(r, nullptr)) {
            if (n > r.k)
                return false;
            genau += n == r.k;
        }
        return genau == r.f;
    }
    bool Erfuellt(const Raster_& r, const std::set<size_t>& w) const
    {
        if (!Markierbar(r))
            return false;
        if (r.f < 1) {
            qint64 t = 0;
            for (size_t c : Muster(r))
                t += static_cast<qint64>(w.count(c));
            return r.vergleich == '>' ? t >= r.k : r.vergleich == '=' ? t == r.k : t <= r.k;
        }
        // "At most" per subject is not satisfiable here although such a grid can count as
        // markable, so a goal that has only this grid makes the search end without a solution.
        if (r.vergleich == '<')
            return false;
        qint64 gezaehlt = 0;
        for (const auto& [zeile, n] : Zeilen(r, &w))
            gezaehlt += r.vergleich == '>' ? n >= r.k : n == r.k;
        // More than f fitting subjects are accepted, also for '='; the exactness concerns the
        // courses within a subject, not the number of subjects.
        return gezaehlt >= r.f;
    }
    // Met now and by every larger choice.
    bool Erledigt(const Raster_& r, const std::set<size_t>& w) const
    {
        if (!Markierbar(r))
            return false;
        const qint64 anzahl = static_cast<qint64>(Muster(r).size());
        if (r.f < 1) {
            // Holds for any choice only if even all admitted courses together stay within k: with
            // k = 3 and 3 admitted it is done, with 4 it is still open.
            if (r.vergleich == '<')
                return r.k >= anzahl;
            // If more than k courses are admitted, a later addition could break the equality, so
            // being met now is not enough.
            if (r.vergleich == '=' && anzahl != r.k)
                return false;
            return Erfuellt(r, w);
        }
        if (r.vergleich != '=')
            return Erfuellt(r, w);
        const auto alle = Zeilen(r, nullptr);
        qint64 gezaehlt = 0;
        // Only subjects whose admitted courses number exactly k and are all chosen are final; one
        // with a spare course could still be pushed past k. The lookup cannot fail, as rows of the
        // choice are also rows of the whole pattern.
        for (const auto& [zeile, n] : Zeilen(r, &w))
            gezaehlt += alle.at(zeile) == r.k && n == r.k;
        return gezaehlt >= r.f;
    }
    bool Erfuellt(const std::set<size_t>& w) const
    {
        for (const Ziel_& ziel : zZiele) {
            if (!ziel.gilt)
                continue;
            bool eins = false;
            for (const Raster_& r : ziel.raster)
                eins = eins || Erfuellt(r, w);
            if (!eins)
                return false;
        }
        return true;
    }
    qint64 Wert(const std::set<size_t>& w) const
    {
        qint64 summe = 0;
        for (size_t c : w)
            summe += zKurse[c].wert;
        return summe;
    }

    std::vector<Kurs_> zKurse;
    std::vector<QString> zFaecher;
    std::vector<Ziel_> zZiele;
};

// Compares 400 random cases, each run from scratch and continuing. The seed is fixed, so a failure
// can be repeated, but uniform_int_distribution may give other numbers with another standard
// library. The bounds at the end are therefore wide.
TEST_F(PrueflingMarkieren, SucheStimmtMitVollstaendigerAufzaehlungUeberein)
{
    std::mt19937 zufall(20261218);
    auto zahl = [&zufall](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
    const QStringList faecherAuswahl {"D", "E", "M", "PH", "BI"};
    qint64 geloest = 0;
    qint64 gesucht = 0;
    for (int fall = 0; fall < 400; ++fall) {
        // A course path of three or four subjects with at most 13 courses;
        // values from a small range, so that equal values are common.
        std::vector<QString> faecher;
        std::vector<Kurs_> kurse;
        std::vector<Zeile> zeilen;
        // Draws again until at most 13 courses remain, because the enumeration doubles with each
        // candidate: 13 give up to 8192 sets.
        do {
            faecher.clear();
            kurse.clear();
            zeilen.clear();
            QStringList frei = faecherAuswahl;
            const int zeilenzahl = zahl(3, 4);
            for (int z = 0; z < zeilenzahl; ++z) {
                const QString fach = frei.takeAt(zahl(0, static_cast<int>(frei.size()) - 1));
                Zeile zeile {fach, {}, {}, {}};
                for (qint64 h = 1; h <= 6; ++h) {
                    const bool da = zahl(0, 99) < 40;
                    const int wert = zahl(0, 3) * 5;
                    // Drawn for half-years without a course too, so marking 5 also lands on
                    // courses not taken, which the search must not count.
                    const bool fuenf = zahl(0, 1) == 1;
                    const bool markiert = da && zahl(0, 99) < 20;
                    // A value of 0 is written as "0" or as a missing grade, since both must weigh
                    // the same in the search.
                    zeile.noten << (!da                           ? QStringLiteral("-")
                                        : wert == 0 && zahl(0, 1) ? QString()
                                                                  : QString::number(wert));
                    QString mark = QStringLiteral("0");
                    if (fuenf)
                        mark += QStringLiteral(",5");
                    if (markiert)
                        mark += QStringLiteral(",7");
                    zeile.markierungen << mark;
                    // The subject is appended to faecher only after this loop, so its current size
                    // is the row index of the subject being built.
                    if (da)
                        kurse.push_back({static_cast<qint64>(faecher.size()), h, wert, fuenf, markiert});
                }
                faecher.push_back(fach);
                zeilen.push_back(zeile);
            }
        } while (kurse.size() > 13);

        std::vector<Ziel_> ziele;
        const int zielzahl = zahl(1, 3);
        for (int z = 0; z < zielzahl; ++z) {
            Ziel_ ziel {zahl(0, 9) > 0, {}};
            const int rasterzahl = zahl(1, 2);
            for (int r = 0; r < rasterzahl; ++r) {
                Raster_ raster {};
                raster.f = zahl(0, 3) == 0 ? zahl(1, 2) : 0;
                raster.k = zahl(1, 3);
                const char vergleiche[] = {'>', '=', '<'};
                // Per-subject grids rarely get '<', because it cannot be met: the upper index is 2
                // in one of ten draws, and then one of three picks it, about 1 in 30.
                raster.vergleich = vergleiche[zahl(0, raster.f >= 1 ? (zahl(0, 9) == 0 ? 2 : 1) : 2)];
                raster.von = zahl(1, 6);
                // Drawn from the start value upwards, so the range holds at least one half-year.
                raster.bis = zahl(static_cast<int>(raster.von), 6);
                raster.gruppe = zahl(0, 3) == 0;
                raster.mark = zahl(0, 2);
                ziel.raster.push_back(raster);
            }
            ziele.push_back(ziel);
        }
        QStringList texte;
        for (const Ziel_& ziel : ziele)
            texte << Text(ziel);
        // Lists pile up in the same version over all cases, so each case needs its own number.
        const qint64 nummer = 100 + fall;
        MarkListeAnfuegen(*apo, nummer, texte);

        for (const bool vonVorn : {true, false}) {
            // Markiere changes the markings of the courses, so the second mode needs a freshly
            // built path. The candidate list is reset too, because it is read afterwards as the
            // sign that this run searched.
            Laufbahn(schueler, zeilen);
            schueler.zKandidatenliste.reset();
            Aufzaehlung aufzaehlung(kurse, faecher, ziele);
            const auto [erwartet, erwartetMarkiert] = aufzaehlung.Loese(vonVorn);
            const bool ergebnis = schueler.Markiere(nummer, vonVorn);
            QStringList soll;
            for (size_t c : erwartetMarkiert)
                soll << QStringLiteral("%1:%2").arg(kurse[c].zeile).arg(kurse[c].h);
            std::sort(soll.begin(), soll.end());
            QStringList ist = Markiert(schueler).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            std::sort(ist.begin(), ist.end());
            std::ostringstream fallText;
            fallText << "Fall " << fall << (vonVorn ? " mark0 " : " mark+ ")
                     << texte.join(QLatin1Char(' ')).toStdString()
                     << "\n  Kurse (Zeile:Halbjahr=Wert, 5 markiert 5, * markiert 7):";
            for (const Kurs_& k : kurse)
                fallText << ' ' << faecher[static_cast<size_t>(k.zeile)].toStdString() << k.zeile << ':' << k.h << '='
                         << k.wert << (k.fuenf ? "/5" : "") << (k.markiert ? "*" : "");
            EXPECT_EQ(ergebnis, erwartet) << fallText.str();
            EXPECT_EQ(ist.join(QLatin1Char(' ')).toStdString(), soll.join(QLatin1Char(' ')).toStdString())
                << fallText.str();
            geloest += ergebnis;
            gesucht += schueler.zKandidatenliste != nullptr;
        }
    }
    // The cases cover both outcomes and the search itself.
    EXPECT_GT(geloest, 100);
    EXPECT_LT(geloest, 700);
    EXPECT_GT(gesucht, 100);
}
} // namespace

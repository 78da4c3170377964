#include "blocking/CNFTeilblockung.h"

#include "blocking/BlockungsUmgebung.h"
#include "blocking/Codierer.h"
#include "blocking/Teilblockung.h"

#include <algorithm>
#include <cmath>

namespace
{

// Bounds of the variables and clauses of a counter over n literals cut at k
// (Codierer::Zaehler): every level of its tree has at most n outputs, and a
// node joining p and q outputs (p, q <= k) has at most 2 (p + 1) (q + 1)
// clauses, at most 2 (k + 1) (p + q + 2) over a level.
struct Zaehlerumfang
{
    double variablen = 0;
    double klauseln = 0;
};

Zaehlerumfang Zaehler(double n, double k)
{
    if (n <= 1 || k <= 0)
        return {};
    k = std::min(k, n);
    const double stufen = std::ceil(std::log2(n)) + 1;
    return {n * stufen, 2 * (k + 1) * (n * stufen + 2 * n)};
}

} // namespace

CNFTeilblockung::Umfang CNFTeilblockung::Abschaetzen(const Teilblockung& teilblockung, qint64 schuelerzahl,
                                                     qint64 maxUmwahlen, qint64 maxDifferenz, qint64 maxKursteilnehmer)
{
    Umfang u;
    const double b = static_cast<double>(std::max<qint64>(teilblockung.Blockzahl, 0));
    const double s = static_cast<double>(schuelerzahl);
    double n = 0;
    double sitze = 0;
    double festgelegt = 0;
    for (qint64 g = 0; g <= teilblockung.KursgruppenMax(); ++g) {
        const KursgruppePtr gruppe = teilblockung.KursgruppeZeigen(g);
        const double kurse = static_cast<double>(gruppe->Kurszahl());
        // Every position of the student list whose number is a subject
        // student gets a seat; a list holding a number twice gives it two.
        const double plaetze = s;
        n += kurse;
        sitze += kurse * plaetze;
        // One course per group for every subject student.
        u.variablen += plaetze * kurse;
        u.klauseln += plaetze * (4 * (kurse + 1) + 1);
        // The counters of the course sizes, and the group's size range.
        double breite = 0;
        for (qint64 j = 1; j <= gruppe->Kurszahl(); ++j) {
            const KursDatenPtr kurs = gruppe->ZeigeKurs(j);
            festgelegt += static_cast<double>(kurs->Schueler->Anzahl() + kurs->Bloecke->Anzahl() +
                                              kurs->GesperrteBloecke->Anzahl());
            double k = 0;
            if (kurs->MaxSchueler >= 0)
                k = static_cast<double>(kurs->MaxSchueler) + 1;
            else if (maxKursteilnehmer >= 0)
                k = static_cast<double>(maxKursteilnehmer) + 1;
            else if (maxDifferenz >= 0)
                k = plaetze;
            k = std::min(k, plaetze);
            breite = std::max(breite, k);
            const Zaehlerumfang z = Zaehler(plaetze, k);
            u.variablen += z.variablen;
            u.klauseln += z.klauseln + 1;
        }
        u.variablen += 2 * breite;
        u.klauseln += (2 * kurse + 3) * breite;
        // The sum of the group's counters, cut at its head count plus one:
        // kurse - 1 joins of at most plaetze + 1 outputs each.
        if (kurse >= 2) {
            u.variablen += (kurse - 1) * (plaetze + 1);
            u.klauseln += (kurse - 1) * 2 * (plaetze + 2) * (plaetze + 2) + 2;
        }
    }
    // The constant, x, p, u, the seats and the switches.
    u.variablen += 1 + n * b + n * n + s + sitze + 5;
    u.klauseln += 1 + festgelegt;
    // Blocks per course, the change limit.
    const Zaehlerumfang bloecke = Zaehler(b, b + 1);
    u.variablen += n * (bloecke.variablen + b);
    u.klauseln += n * (bloecke.klauseln + 4 * b + b + 1);
    const Zaehlerumfang umwahlen = Zaehler(s, maxUmwahlen >= 0 ? static_cast<double>(maxUmwahlen) + 1 : 0);
    // The switches' guard literals.
    u.klauseln += s;
    u.variablen += umwahlen.variablen + s;
    u.klauseln += umwahlen.klauseln + 4 * s + 1;
    // Course pairs, and the conflicts of a student's seats: one per pair of
    // his at most N seats.
    u.klauseln += n * (n - 1) / 2 * (2 + 3 * b);
    u.klauseln += sitze * n / 2;
    return u;
}

CNFTeilblockung::CNFTeilblockung(const Teilblockung& teilblockung, Codierer& codierer, qint64 maxUmwahlen,
                                 qint64 maxDifferenz, qint64 maxKursteilnehmer)
    : zCodierer(codierer)
    , zTeilblockung(teilblockung)
{
    const BlockungsUmgebung& umgebung = BlockungsUmgebung::Aktuell();
    const qint64 schuelerzahl = std::max<qint64>(umgebung.AnzahlSchueler(), 0);

    // The sizes are checked before any map is allocated, so that a
    // part-blocking beyond the solver's range is refused instead of wrapping.
    const Umfang umfang = Abschaetzen(teilblockung, schuelerzahl, maxUmwahlen, maxDifferenz, maxKursteilnehmer);
    const auto grenze = static_cast<double>(Codierer::Hoechstzahl);
    if (umfang.variablen + static_cast<double>(codierer.AnzahlVariable()) > grenze ||
        umfang.klauseln + static_cast<double>(codierer.MaxKlausel() + 1) > grenze) {
        zFehler = QStringLiteral("Die Teilblockung ist für den SAT-Solver zu groß: sie bräuchte bis zu %1 Variablen "
                                 "und %2 Klauseln, möglich sind höchstens %3.")
                      .arg(umfang.variablen, 0, 'f', 0)
                      .arg(umfang.klauseln, 0, 'f', 0)
                      .arg(Codierer::Hoechstzahl);
        return;
    }

    zSchuelerIDs.reserve(static_cast<size_t>(schuelerzahl));
    for (qint64 s = 1; s <= schuelerzahl; ++s) {
        const qint64 id = umgebung.SchuelerID(s);
        zSchuelerIDs.push_back(id);
        if (!zSchuelerNummer.contains(id))
            zSchuelerNummer.insert(id, s);
    }
    for (qint64 g = 0; g <= teilblockung.KursgruppenMax(); ++g) {
        zKursanfang.push_back(zGlobaleKurszahl);
        zGlobaleKurszahl += teilblockung.KursgruppeZeigen(g)->Kurszahl();
    }

    zKursInBlock = std::make_unique<MAPKursInBlock>(codierer, teilblockung, zGlobaleKurszahl);
    zKursMitKurs = std::make_unique<MAPKursMitKurs>(codierer, zGlobaleKurszahl);
    zUmwahlen = std::make_unique<MAPSchuelerUmwahlen>(codierer, schuelerzahl);
    zSchuelerInKurs = std::make_unique<MAPSchuelerInKurs>(codierer, teilblockung, zSchuelerIDs);
    zKursInBlock->Codieren();
    // The limits go in under switches (Codierer::NeuerSchalter), so that a
    // run can solve without the difference first and name the limits that
    // leave no solution.
    zUmwahlMax = maxUmwahlen;
    zMaxKurs = maxKursteilnehmer;
    if (maxUmwahlen >= 0 && schuelerzahl > maxUmwahlen)
        zUmwahlSchalter = codierer.NeuerSchalter(Vorgabe::Umwahlen, maxUmwahlen);
    zUmwahlen->Codieren(maxUmwahlen, zUmwahlSchalter);
    Codieren();
    zKursSchueler = std::make_unique<MAPKursSchueler>(codierer, teilblockung, *zSchuelerInKurs, schuelerzahl,
                                                      Zaehlgrenzen(maxDifferenz, maxKursteilnehmer));
    ParallelkurseMerken();
    KursDifferenzen(maxDifferenz, maxKursteilnehmer);
    KursObergrenze(maxKursteilnehmer);
    Gruppensummen();
    FixiereSchuelerinKursen();
    FixiereKurseInBloecken();
    FixiereKurseInBloeckenGesperrt();
}

qint64 CNFTeilblockung::GlobaleKursnummer(qint64 g, qint64 j) const
{
    return zKursanfang[static_cast<size_t>(g)] + j;
}

// One literal stands for the pair either way round: p(i, j) with i < j.
qint64 CNFTeilblockung::Paar(qint64 i, qint64 j) const
{
    return i < j ? zKursMitKurs->ZeigeVariable(i, j) : zKursMitKurs->ZeigeVariable(j, i);
}

qint64 CNFTeilblockung::Blockzahl(qint64 c) const
{
    for (qint64 g = 0; g <= zTeilblockung.KursgruppenMax(); ++g) {
        const KursgruppePtr gruppe = zTeilblockung.KursgruppeZeigen(g);
        if (c <= GlobaleKursnummer(g, gruppe->Kurszahl()))
            return gruppe->Blockzahl;
    }
    return 0;
}

void CNFTeilblockung::Codieren()
{
    const qint64 b = std::max<qint64>(zTeilblockung.Blockzahl, 0);
    const qint64 n = zGlobaleKurszahl;
    std::vector<qint64> blockzahl(static_cast<size_t>(n) + 1, 0);
    for (qint64 c = 1; c <= n; ++c)
        blockzahl[static_cast<size_t>(c)] = Blockzahl(c);

    // Two courses that meet in a block are nested: the blocks of the one
    // with fewer blocks lie within those of the other; courses that do not
    // meet lie in disjoint blocks. p(i, j) is true when they meet. The
    // nesting holds under a switch of its own, so that a run can solve
    // without it and name it when it leaves no solution. Two courses whose
    // blocks are all given are left as they are: a blocking made elsewhere
    // need not nest, and its distribution must not fail on that.
    const std::vector<char> gegeben = KurseGegeben();
    for (qint64 i = 1; i <= n; ++i) {
        for (qint64 j = i + 1; j <= n; ++j) {
            const qint64 p = Paar(i, j);
            const qint64 w = blockzahl[static_cast<size_t>(i)];
            const qint64 v = blockzahl[static_cast<size_t>(j)];
            // Courses of one block each that meet lie in the same block
            // anyway; for them p only has to follow from a shared block,
            // which is all the conflicts below ask of it.
            const bool einzeln = w == 1 && v == 1;
            const bool fest = gegeben[static_cast<size_t>(i)] != 0 && gegeben[static_cast<size_t>(j)] != 0;
            if (!einzeln && !fest && b > 0 && zVerschachtelung == 0)
                zVerschachtelung = zCodierer.NeuerSchalter(Vorgabe::Verschachtelung, 0);
            for (qint64 k = 1; k <= b; ++k) {
                const qint64 xi = zKursInBlock->ZeigeVariable(i, k);
                const qint64 xj = zKursInBlock->ZeigeVariable(j, k);
                zCodierer.Klausel(-xi, -xj, p);
                if (einzeln || fest)
                    continue;
                if (v >= w)
                    zCodierer.Klausel({-xi, xj, -p, -zVerschachtelung});
                if (w >= v)
                    zCodierer.Klausel({xi, -xj, -p, -zVerschachtelung});
            }
        }
    }

    // One course of every group of his subjects for each student, unless he
    // must change: his change literal stands in each of his lists.
    std::vector<qint64> liste;
    const qint64 schuelerzahl = Schuelerzahl();
    for (qint64 s = 1; s <= schuelerzahl; ++s) {
        for (qint64 g = 0; g <= zTeilblockung.KursgruppenMax(); ++g) {
            if (!zSchuelerInKurs->IstFachschueler(s, g))
                continue;
            liste.assign(1, zUmwahlen->ZeigeVariable(s));
            const qint64 kurse = zTeilblockung.KursgruppeZeigen(g)->Kurszahl();
            for (qint64 j = 1; j <= kurse; ++j)
                liste.push_back(zSchuelerInKurs->ZeigeVariable(s, g, j));
            zCodierer.KlauselExactlyOne(liste);
        }
    }

    // No student sits in two courses that share a block.
    for (qint64 s = 1; s <= schuelerzahl; ++s) {
        const MAPSchuelerKurse& kurse = zSchuelerInKurs->ZeigeSchuelerKurse(s);
        for (qint64 a = 1; a <= kurse.Kurszahl(); ++a) {
            for (qint64 c = a + 1; c <= kurse.Kurszahl(); ++c) {
                if (kurse.ZeigeKursgruppenNummer(a) == kurse.ZeigeKursgruppenNummer(c))
                    continue;
                zCodierer.Klausel(
                    -kurse.ZeigeVariable(a), -kurse.ZeigeVariable(c),
                    -Paar(kurse.ZeigeGlobaleKursNummer(a), kurse.ZeigeGlobaleKursNummer(c)));
            }
        }
    }
}

// How far each course's seats are counted: up to its own maximum or the
// general one, plus one, where that can be exceeded; for the size
// difference, as far as a course can grow (the general maximum, else all its
// subject students).
std::vector<qint64> CNFTeilblockung::Zaehlgrenzen(qint64 d, qint64 m) const
{
    std::vector<qint64> grenzen(static_cast<size_t>(zGlobaleKurszahl), 0);
    for (qint64 g = 0; g <= zTeilblockung.KursgruppenMax(); ++g) {
        const KursgruppePtr gruppe = zTeilblockung.KursgruppeZeigen(g);
        qint64 ohneEigene = 0;
        for (qint64 j = 1; j <= gruppe->Kurszahl(); ++j)
            if (gruppe->ZeigeKurs(j)->MaxSchueler < 0)
                ++ohneEigene;
        for (qint64 j = 1; j <= gruppe->Kurszahl(); ++j) {
            qint64 sitze = 0;
            for (qint64 s = 1; s <= Schuelerzahl(); ++s)
                if (zSchuelerInKurs->ZeigeVariable(s, g, j) != 0)
                    ++sitze;
            const qint64 eigene = gruppe->ZeigeKurs(j)->MaxSchueler;
            const qint64 grenze = eigene >= 0 ? eigene : m;
            qint64& zaehler = grenzen[static_cast<size_t>(GlobaleKursnummer(g, j) - 1)];
            if (grenze >= 0 && grenze < sitze)
                zaehler = grenze + 1;
            if (d >= 0 && eigene < 0 && ohneEigene >= 2)
                zaehler = std::max(zaehler, m >= 0 ? std::min(sitze, m + 1) : sitze);
        }
    }
    return grenzen;
}

// Every group's courses without a maximum of their own, where they are two
// or more, by their seats: the courses whose sizes make the difference of
// the whole blocking, whether or not the limit needs clauses for them.
void CNFTeilblockung::ParallelkurseMerken()
{
    for (qint64 g = 0; g <= zTeilblockung.KursgruppenMax(); ++g) {
        const KursgruppePtr gruppe = zTeilblockung.KursgruppeZeigen(g);
        Parallelkurse kurse;
        for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k)
            if (gruppe->ZeigeKurs(k)->MaxSchueler < 0)
                kurse.sitze.push_back(zKursSchueler->ZeigeSchuelerListe(GlobaleKursnummer(g, k)).Sitze());
        if (kurse.sitze.size() >= 2)
            zCodierer.NeueParallelkurse(std::move(kurse));
    }
}

// The parallel courses of a group without a maximum of their own lie in one
// size range whose width is at most d (Codierer::NeueSpanne): the same
// blockings as every pair of them differing by at most d. A range whose
// courses cannot differ by more than d anyway is left out: their counters
// end at the general maximum (which they cannot reach) or at their subject
// students.
void CNFTeilblockung::KursDifferenzen(qint64 d, qint64 m)
{
    if (d < 0)
        return;
    qint64 schalter = 0;
    for (qint64 g = 0; g <= zTeilblockung.KursgruppenMax(); ++g) {
        const KursgruppePtr gruppe = zTeilblockung.KursgruppeZeigen(g);
        std::vector<std::vector<qint64>> zaehler;
        qint64 laenge = 0;
        for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k) {
            if (gruppe->ZeigeKurs(k)->MaxSchueler >= 0)
                continue;
            zaehler.push_back(zKursSchueler->ZeigeSchuelerListe(GlobaleKursnummer(g, k)).Zaehler());
            laenge = std::max(laenge, static_cast<qint64>(zaehler.back().size()));
        }
        // Sizes of at most laenge (or below the maximum m + 1) differ by at
        // most laenge (or m).
        const qint64 groesste = m >= 0 ? std::min(laenge, m) : laenge;
        if (zaehler.size() < 2 || d >= groesste)
            continue;
        if (schalter == 0)
            schalter = zCodierer.NeuerSchalter(Vorgabe::Differenz, d);
        const Spanne& spanne = zCodierer.NeueSpanne(zaehler);
        zCodierer.KlauselSpanne(spanne, d, schalter);
        Mittelwert(g, spanne);
    }
}

// What the group's head count tells of its range, whatever the difference:
// its n subject students sit in its courses except those who change, so the
// e courses of the range hold between n - changes (when no other course of
// the group has a maximum of its own) and n students together. The largest of them then holds at least
// their average, the smallest at most: the upper bound is at least the
// rounded-up least average (while the change limit is on), the lower bound
// at most the rounded-down greatest. Under a difference limit the solver
// learns from this the size window of every course at once.
void CNFTeilblockung::Mittelwert(qint64 g, const Spanne& spanne)
{
    const KursgruppePtr gruppe = zTeilblockung.KursgruppeZeigen(g);
    qint64 sitze = 0;
    qint64 anzahl = 0;
    qint64 andere = 0;
    for (qint64 j = 1; j <= gruppe->Kurszahl(); ++j) {
        const MAPSortierteSchueler& liste = zKursSchueler->ZeigeSchuelerListe(GlobaleKursnummer(g, j));
        const auto n = static_cast<qint64>(liste.Sitze().size());
        sitze = std::max(sitze, n);
        const qint64 eigene = gruppe->ZeigeKurs(j)->MaxSchueler;
        if (eigene >= 0)
            ++andere;
        else
            ++anzahl;
    }
    const auto laenge = static_cast<qint64>(spanne.oben.size());
    if (anzahl == 0)
        return;
    const qint64 hoechstens = sitze / anzahl;
    if (hoechstens < laenge)
        zCodierer.Klausel(-spanne.unten[static_cast<size_t>(hoechstens)]);
    // The lower bound counts on the change limit alone: with courses of
    // their own maximum in the group it would count on those maxima too,
    // which a failed run must not name wrongly.
    if (zUmwahlMax < 0 || andere > 0)
        return;
    const qint64 sitzend = sitze - std::min(zUmwahlMax, sitze);
    const qint64 mindestens = sitzend <= 0 ? 0 : (sitzend + anzahl - 1) / anzahl;
    if (mindestens >= 1 && mindestens <= laenge) {
        const qint64 oben = spanne.oben[static_cast<size_t>(mindestens - 1)];
        if (zUmwahlSchalter != 0)
            zCodierer.Klausel(-zUmwahlSchalter, oben);
        else
            zCodierer.Klausel(oben);
    }
}

void CNFTeilblockung::KursObergrenze(qint64 m)
{
    for (qint64 g = 0; g <= zTeilblockung.KursgruppenMax(); ++g) {
        const KursgruppePtr gruppe = zTeilblockung.KursgruppeZeigen(g);
        for (qint64 j = 1; j <= gruppe->Kurszahl(); ++j) {
            // A course's own maximum goes before the general limit.
            const qint64 eigene = gruppe->ZeigeKurs(j)->MaxSchueler;
            const qint64 grenze = eigene >= 0 ? eigene : m;
            if (grenze < 0)
                continue;
            const MAPSortierteSchueler& liste = zKursSchueler->ZeigeSchuelerListe(GlobaleKursnummer(g, j));
            if (grenze > liste.MaxZahl())
                continue;
            qint64& schalter = eigene >= 0 ? zEigenSchalter : zHoechstSchalter;
            if (schalter == 0)
                schalter = eigene >= 0 ? zCodierer.NeuerSchalter(Vorgabe::Kurshoechstzahl, -1)
                                       : zCodierer.NeuerSchalter(Vorgabe::Hoechstzahl, m);
            zCodierer.Klausel(-schalter, -liste.ZeigeVariable(grenze));
        }
    }
}

// What the solver cannot count by itself: the n subject students of a group
// sit in its courses except those who change, so its course sizes add up to
// at most n, and, under the change limit, to at least n - changes. The sum
// is counted over the courses' counters; a counter cut at a maximum counts
// a course exactly only while that maximum holds, so the lower end then
// holds under that maximum's switch too. With these the solver sees at once
// that small courses make the others large, which it would otherwise learn
// student by student.
void CNFTeilblockung::Gruppensummen()
{
    for (qint64 g = 0; g <= zTeilblockung.KursgruppenMax(); ++g) {
        const KursgruppePtr gruppe = zTeilblockung.KursgruppeZeigen(g);
        if (gruppe->Kurszahl() < 2)
            continue;
        std::vector<std::vector<qint64>> zaehler;
        qint64 n = 0;
        qint64 laenge = 0;
        bool eigen = false;
        bool allgemein = false;
        bool vollstaendig = true;
        for (qint64 j = 1; j <= gruppe->Kurszahl() && vollstaendig; ++j) {
            const MAPSortierteSchueler& liste = zKursSchueler->ZeigeSchuelerListe(GlobaleKursnummer(g, j));
            n = static_cast<qint64>(liste.Sitze().size());
            const auto zahl = static_cast<qint64>(liste.Zaehler().size());
            if (zahl == 0 && n > 0)
                vollstaendig = false;
            if (zahl < n) {
                if (gruppe->ZeigeKurs(j)->MaxSchueler >= 0)
                    eigen = true;
                else
                    allgemein = true;
            }
            laenge += zahl;
            zaehler.push_back(liste.Zaehler());
        }
        if (!vollstaendig || n == 0)
            continue;
        const bool oben = laenge > n;
        const qint64 mindestens = zUmwahlSchalter != 0 ? n - zUmwahlMax : 0;
        bool unten = mindestens >= 1 && (!eigen || zEigenSchalter != 0) && (!allgemein || zHoechstSchalter != 0);
        const std::vector<qint64> schalter = {-zUmwahlSchalter, eigen ? -zEigenSchalter : 0,
                                              allgemein ? -zHoechstSchalter : 0};
        // Counters too short for the head count leave no seating under the
        // switches.
        if (unten && laenge < mindestens) {
            zCodierer.Klausel(schalter);
            unten = false;
        }
        if (!oben && !unten)
            continue;
        // The sum counted from below (the sizes) or from above (the seats
        // every counter lacks of its length), whichever count is shorter:
        // the sizes add up to at most n when the gaps add up to at least
        // laenge - n, and to at least mindestens when the gaps add up to at
        // most laenge - mindestens.
        const qint64 vonUnten = oben ? n + 1 : mindestens;
        const qint64 vonOben = unten ? laenge - mindestens + 1 : laenge - n;
        if (vonUnten <= vonOben) {
            const std::vector<qint64> summe = zCodierer.Summe(zaehler, vonUnten);
            if (oben)
                zCodierer.Klausel(-summe[static_cast<size_t>(n)]);
            if (unten) {
                std::vector<qint64> klausel = schalter;
                klausel.push_back(summe[static_cast<size_t>(mindestens - 1)]);
                zCodierer.Klausel(klausel);
            }
            continue;
        }
        for (std::vector<qint64>& kurs : zaehler) {
            std::reverse(kurs.begin(), kurs.end());
            for (qint64& literal : kurs)
                literal = -literal;
        }
        const std::vector<qint64> luecken = zCodierer.Summe(zaehler, vonOben);
        if (oben)
            zCodierer.Klausel(luecken[static_cast<size_t>(laenge - n - 1)]);
        if (unten) {
            std::vector<qint64> klausel = schalter;
            if (laenge - mindestens < static_cast<qint64>(luecken.size()))
                klausel.push_back(-luecken[static_cast<size_t>(laenge - mindestens)]);
            zCodierer.Klausel(klausel);
        }
    }
}

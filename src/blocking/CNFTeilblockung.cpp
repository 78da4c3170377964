#include "blocking/CNFTeilblockung.h"

#include "blocking/BlockungsUmgebung.h"
#include "blocking/Codierer.h"
#include "blocking/Teilblockung.h"

#include <cmath>

namespace
{

// The length of a list of n literals after filling up to a power of two.
double Gefuellt(double n)
{
    return n <= 1 ? 1 : std::exp2(std::ceil(std::log2(n)));
}

// The comparators of the bitonic network over n literals.
double Vergleicher(double n)
{
    const double p = Gefuellt(n);
    const double m = std::log2(p);
    return p * m * (m + 1) / 4;
}

} // namespace

CNFTeilblockung::Umfang CNFTeilblockung::Abschaetzen(const Teilblockung& teilblockung, qint64 schuelerzahl)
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
        // Seat lists with their networks, size differences, size limits.
        u.variablen += kurse * 2 * Vergleicher(plaetze);
        u.klauseln += kurse * (6 * Vergleicher(plaetze) + Gefuellt(plaetze)) + kurse * kurse * Gefuellt(plaetze);
        // One course per group for every subject student.
        u.variablen += plaetze * kurse;
        u.klauseln += plaetze * (4 * (kurse + 1) + 1);
        for (qint64 j = 1; j <= gruppe->Kurszahl(); ++j) {
            const KursDatenPtr kurs = gruppe->ZeigeKurs(j);
            festgelegt += static_cast<double>(kurs->Schueler->Anzahl() + kurs->Bloecke->Anzahl() +
                                              kurs->GesperrteBloecke->Anzahl());
        }
    }
    // The constant, x, p, u and the seats.
    u.variablen += 1 + n * b + n * n + s + sitze;
    u.klauseln += 1 + festgelegt;
    // Blocks per course, the change limit.
    u.variablen += n * (2 * Vergleicher(b) + b) + 2 * Vergleicher(s) + s;
    u.klauseln += n * (6 * Vergleicher(b) + Gefuellt(b) + 4 * b + 1) + 6 * Vergleicher(s) + Gefuellt(s) + 4 * s;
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
    const Umfang umfang = Abschaetzen(teilblockung, schuelerzahl);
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
    zUmwahlen->Codieren(maxUmwahlen);
    Codieren();
    zKursSchueler = std::make_unique<MAPKursSchueler>(codierer, teilblockung, *zSchuelerInKurs, schuelerzahl);
    KursDifferenzen(maxDifferenz);
    KursObergrenze(maxKursteilnehmer);
    FixiereSchuelerinKursen();
    FixiereKurseInBloecken();
    FixiereKurseInBloeckenGesperrt();
}

qint64 CNFTeilblockung::GlobaleKursnummer(qint64 g, qint64 j) const
{
    return zKursanfang[static_cast<size_t>(g)] + j;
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
    // meet lie in disjoint blocks.
    for (qint64 i = 1; i <= n; ++i) {
        for (qint64 j = i + 1; j <= n; ++j) {
            const qint64 p = zKursMitKurs->ZeigeVariable(i, j);
            zCodierer.KlauselEqual(p, zKursMitKurs->ZeigeVariable(j, i));
            const qint64 w = blockzahl[static_cast<size_t>(i)];
            const qint64 v = blockzahl[static_cast<size_t>(j)];
            for (qint64 k = 1; k <= b; ++k) {
                const qint64 xi = zKursInBlock->ZeigeVariable(i, k);
                const qint64 xj = zKursInBlock->ZeigeVariable(j, k);
                zCodierer.Klausel(-xi, -xj, p);
                if (v >= w)
                    zCodierer.Klausel(-xi, xj, -p);
                if (w >= v)
                    zCodierer.Klausel(xi, -xj, -p);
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
                    -zKursMitKurs->ZeigeVariable(kurse.ZeigeGlobaleKursNummer(a), kurse.ZeigeGlobaleKursNummer(c)));
            }
        }
    }
}

void CNFTeilblockung::KursDifferenzen(qint64 d)
{
    if (d < 0)
        return;
    for (qint64 g = 0; g <= zTeilblockung.KursgruppenMax(); ++g) {
        const KursgruppePtr gruppe = zTeilblockung.KursgruppeZeigen(g);
        for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k) {
            if (gruppe->ZeigeKurs(k)->MaxSchueler >= 0)
                continue;
            const MAPSortierteSchueler& r = zKursSchueler->ZeigeSchuelerListe(GlobaleKursnummer(g, k));
            for (qint64 i = 1; i <= gruppe->Kurszahl(); ++i) {
                if (i == k || gruppe->ZeigeKurs(i)->MaxSchueler >= 0)
                    continue;
                const MAPSortierteSchueler& q = zKursSchueler->ZeigeSchuelerListe(GlobaleKursnummer(g, i));
                // Course k with at least l + 1 students makes course i hold
                // at least l + 1 - d.
                for (qint64 l = d; l <= r.MaxZahl(); ++l)
                    zCodierer.Klausel(-r.ZeigeVariable(l), q.ZeigeVariable(l - d));
            }
        }
    }
}

void CNFTeilblockung::KursObergrenze(qint64 m)
{
    for (qint64 g = 0; g <= zTeilblockung.KursgruppenMax(); ++g) {
        const KursgruppePtr gruppe = zTeilblockung.KursgruppeZeigen(g);
        for (qint64 j = 1; j <= gruppe->Kurszahl(); ++j) {
            // A course's own maximum goes before the general limit.
            qint64 grenze = gruppe->ZeigeKurs(j)->MaxSchueler;
            if (grenze < 0)
                grenze = m;
            if (grenze < 0)
                continue;
            const MAPSortierteSchueler& liste = zKursSchueler->ZeigeSchuelerListe(GlobaleKursnummer(g, j));
            for (qint64 l = grenze; l <= liste.MaxZahl(); ++l)
                zCodierer.Klausel(-liste.ZeigeVariable(l));
        }
    }
}

/*
 * Keeps a grid of open and closed cells, rows counted from 0 and columns from 1, together with the
 * number of open cells in each row. Opening and closing go through NeuesLoch and LochSchliessen,
 * which change cell and count together; PruefeFachzahl alone clears whole rows directly. The
 * remaining methods compare those counts, or the holes shared with a second pattern, against a
 * number of rows f and a number of holes k. Patterns of different size may be compared, because
 * the other one is read through hatLoch, which answers false outside its grid.
 */
#include "rules/Lochmuster.h"

#include <algorithm>

Lochmuster::Lochmuster()
    : Lochmuster(-1, 0)
{
}

// The lower bounds keep both sizes from going negative: with n = -1 there are no rows, and all
// cell queries answer false.
Lochmuster::Lochmuster(qint64 n, qint64 halbjahrMax)
    : zFaecherMax(std::max<qint64>(n, -1))
    , zHalbjahrMax(std::max<qint64>(halbjahrMax, 0))
{
    // Column 0 is stored but stays unused, so a column number serves directly as offset. With n =
    // 2 and halbjahrMax = 6 there are 3 * 7 = 21 cells, and row 1, column 3 is at 1 * 7 + 3 = 10.
    zMuster.assign(static_cast<size_t>((zFaecherMax + 1) * (zHalbjahrMax + 1)), false);
    zKurszahlen.assign(static_cast<size_t>(zFaecherMax + 1), 0);
}

bool Lochmuster::ImMuster(qint64 zeile, qint64 spalte) const
{
    return zeile >= 0 && zeile <= zFaecherMax && spalte >= 1 && spalte <= zHalbjahrMax;
}

void Lochmuster::NeuesLoch(qint64 zeile, qint64 spalte)
{
    if (!ImMuster(zeile, spalte))
        return;
    // zelle must refer to the stored cell, as the proxy of a std::vector<bool> does; with an
    // element type that auto copies, the assignment below would be lost.
    auto zelle = zMuster[static_cast<size_t>(zeile * (zHalbjahrMax + 1) + spalte)];
    // A hole that is already open must not be counted twice.
    if (!zelle) {
        zelle = true;
        ++zKurszahlen[static_cast<size_t>(zeile)];
    }
}

void Lochmuster::LochSchliessen(qint64 zeile, qint64 spalte)
{
    if (!ImMuster(zeile, spalte))
        return;
    auto zelle = zMuster[static_cast<size_t>(zeile * (zHalbjahrMax + 1) + spalte)];
    if (zelle) {
        zelle = false;
        --zKurszahlen[static_cast<size_t>(zeile)];
    }
}

bool Lochmuster::hatLoch(qint64 zeile, qint64 spalte) const
{
    return ImMuster(zeile, spalte) && zMuster[static_cast<size_t>(zeile * (zHalbjahrMax + 1) + spalte)];
}

qint64 Lochmuster::KursAnzahl() const
{
    qint64 summe = 0;
    for (const qint64 anzahl : zKurszahlen)
        summe += anzahl;
    return summe;
}

// Changes the pattern as well as testing it: rows with fewer than k holes are emptied, even when
// the answer is false. Counts 3, 1, 2 with k = 2 become 3, 0, 2, which satisfies f up to 2.
bool Lochmuster::PruefeFachzahl(qint64 f, qint64 k)
{
    qint64 gezaehlt = 0;
    for (qint64 i = 0; i <= zFaecherMax; ++i) {
        if (zKurszahlen[static_cast<size_t>(i)] >= k) {
            ++gezaehlt;
            continue;
        }
        zKurszahlen[static_cast<size_t>(i)] = 0;
        for (qint64 j = 1; j <= zHalbjahrMax; ++j)
            zMuster[static_cast<size_t>(i * (zHalbjahrMax + 1) + j)] = false;
    }
    return gezaehlt >= f;
}

bool Lochmuster::PruefeKurszahl(qint64 k) const
{
    return KursAnzahl() >= k;
}

// zeile must be a row of this pattern, since it is not checked here.
qint64 Lochmuster::Gemeinsam(const Lochmuster& anderes, qint64 zeile) const
{
    qint64 anzahl = 0;
    for (qint64 j = 1; j <= zHalbjahrMax; ++j)
        if (zMuster[static_cast<size_t>(zeile * (zHalbjahrMax + 1) + j)] && anderes.hatLoch(zeile, j))
            ++anzahl;
    return anzahl;
}

qint64 Lochmuster::GemeinsamGesamt(const Lochmuster& anderes) const
{
    qint64 summe = 0;
    for (qint64 i = 0; i <= zFaecherMax; ++i)
        if (zKurszahlen[static_cast<size_t>(i)] > 0)
            summe += Gemeinsam(anderes, i);
    return summe;
}

// The result has this pattern's size and holds the holes open in both.
std::shared_ptr<Lochmuster> Lochmuster::Mische(const Lochmuster& anderes) const
{
    auto ergebnis = std::make_shared<Lochmuster>(zFaecherMax, zHalbjahrMax);
    for (qint64 i = 0; i <= zFaecherMax; ++i) {
        if (zKurszahlen[static_cast<size_t>(i)] <= 0)
            continue;
        for (qint64 j = 1; j <= zHalbjahrMax; ++j)
            if (hatLoch(i, j) && anderes.hatLoch(i, j))
                ergebnis->NeuesLoch(i, j);
    }
    return ergebnis;
}

bool Lochmuster::FachzahlGroesserErledigt(const Lochmuster& anderes, qint64 f, qint64 k) const
{
    qint64 gezaehlt = 0;
    for (qint64 i = 0; i <= zFaecherMax; ++i) {
        const qint64 gemeinsam = zKurszahlen[static_cast<size_t>(i)] >= k ? Gemeinsam(anderes, i) : 0;
        if (gemeinsam >= k)
            ++gezaehlt;
    }
    return gezaehlt >= f;
}

bool Lochmuster::FachzahlGleichErledigt(const Lochmuster& anderes, qint64 f, qint64 k) const
{
    qint64 gezaehlt = 0;
    for (qint64 i = 0; i <= zFaecherMax; ++i) {
        // The row has exactly k holes and the other pattern has them all.
        const qint64 gemeinsam = zKurszahlen[static_cast<size_t>(i)] == k ? Gemeinsam(anderes, i) : 0;
        if (gemeinsam == k)
            ++gezaehlt;
    }
    return gezaehlt >= f;
}

bool Lochmuster::FachzahlKleinerErfuellt(const Lochmuster& anderes, qint64 f, qint64 k) const
{
    qint64 gezaehlt = 0;
    for (qint64 i = 0; i <= zFaecherMax; ++i) {
        // A row with fewer than k holes of its own is taken as sharing 0, so for k >= 0 it counts
        // towards f.
        const qint64 gemeinsam = zKurszahlen[static_cast<size_t>(i)] >= k ? Gemeinsam(anderes, i) : 0;
        if (gemeinsam <= k)
            ++gezaehlt;
    }
    return gezaehlt >= f;
}

bool Lochmuster::FachzahlGleichErfuellt(const Lochmuster& anderes, qint64 f, qint64 k) const
{
    qint64 gezaehlt = 0;
    for (qint64 i = 0; i <= zFaecherMax; ++i) {
        const qint64 gemeinsam = zKurszahlen[static_cast<size_t>(i)] >= k ? Gemeinsam(anderes, i) : 0;
        if (gemeinsam == k)
            ++gezaehlt;
    }
    return gezaehlt >= f;
}

bool Lochmuster::KurszahlGroesserErledigt(const Lochmuster& anderes, qint64 k) const
{
    return GemeinsamGesamt(anderes) >= k;
}

bool Lochmuster::KurszahlGleichErledigt(const Lochmuster& anderes, qint64 k) const
{
    return KursAnzahl() == k && GemeinsamGesamt(anderes) == k;
}

bool Lochmuster::KurszahlKleinerErfuellt(const Lochmuster& anderes, qint64 k) const
{
    return GemeinsamGesamt(anderes) <= k;
}

bool Lochmuster::KurszahlGleichErfuellt(const Lochmuster& anderes, qint64 k) const
{
    return GemeinsamGesamt(anderes) == k;
}

// Needs exactly f rows with k holes; a single row above k rules it out, while rows below k are
// ignored. Counts 2, 2, 1 pass for f = 2, k = 2; counts 3, 2, 2 do not.
bool Lochmuster::FachzahlDirektMoeglich(qint64 f, qint64 k) const
{
    qint64 gezaehlt = 0;
    for (qint64 i = 0; i <= zFaecherMax; ++i) {
        const qint64 anzahl = zKurszahlen[static_cast<size_t>(i)];
        if (anzahl > k)
            return false;
        if (anzahl == k)
            ++gezaehlt;
    }
    return gezaehlt == f;
}

// Adds to the holes of the other pattern and closes none there; NeuesLoch drops those outside its
// grid.
void Lochmuster::MarkiereDirekt(Lochmuster& anderes) const
{
    for (qint64 i = 0; i <= zFaecherMax; ++i) {
        if (zKurszahlen[static_cast<size_t>(i)] <= 0)
            continue;
        for (qint64 j = 1; j <= zHalbjahrMax; ++j)
            if (hatLoch(i, j))
                anderes.NeuesLoch(i, j);
    }
}

// Keeps this pattern's size: cells the other grid does not have end up closed.
void Lochmuster::Uebernehmen(const Lochmuster& anderes)
{
    for (qint64 i = 0; i <= zFaecherMax; ++i) {
        for (qint64 j = 1; j <= zHalbjahrMax; ++j) {
            if (anderes.hatLoch(i, j))
                NeuesLoch(i, j);
            else
                LochSchliessen(i, j);
        }
    }
}

QString Lochmuster::MusterAusgeben() const
{
    QString text;
    // Two characters per cell, the digit and a space, row after row without a separator.
    text.reserve(static_cast<qsizetype>((zFaecherMax + 1) * zHalbjahrMax * 2));
    for (qint64 i = 0; i <= zFaecherMax; ++i)
        for (qint64 j = 1; j <= zHalbjahrMax; ++j)
            text += hatLoch(i, j) ? QStringLiteral("1 ") : QStringLiteral("0 ");
    return text;
}

#pragma once

#include <QString>

#include <memory>
#include <vector>

// A hole pattern over one student's course path: one row per subject of the
// course path (numbered as the course path numbers its subjects, from 0), one
// column per course half-year (1 to the regulation's last course half-year;
// column 0 is never used). A hole stands for the course of that subject in
// that half-year. The marking search holds three kinds: the courses a marking
// grid admits, the courses currently chosen to carry a marking and the best
// choice found so far; the grids compare their pattern (the receiver) with
// the working pattern (the other) through the counting predicates.
//
// The width is fixed when the pattern is built, from the last course
// half-year of the rule file loaded then; every loop runs over the pattern's
// own rows and columns. A pattern is therefore used only while that rule file
// stays loaded. Cells outside the pattern have no hole and cannot be set.
//
// Every row keeps its hole count up to date, so that the predicates, which
// the branch-and-bound search calls at every tried candidate, skip rows
// without holes and allocate nothing. Patterns live in memory only.
class Lochmuster
{
public:
    // A pattern without rows.
    Lochmuster();
    // An empty pattern with rows 0 to n (n = -1: no rows) and the half-year
    // columns 1 to halbjahrMax.
    Lochmuster(qint64 n, qint64 halbjahrMax);
    virtual ~Lochmuster() = default;

    Lochmuster(const Lochmuster&) = default;
    Lochmuster& operator=(const Lochmuster&) = default;

    // Sets the cell and counts it, unless it already is a hole.
    virtual void NeuesLoch(qint64 zeile, qint64 spalte);
    // Clears the cell and uncounts it, if it is a hole.
    virtual void LochSchliessen(qint64 zeile, qint64 spalte);
    virtual bool hatLoch(qint64 zeile, qint64 spalte) const;
    // The total hole count.
    virtual qint64 KursAnzahl() const;
    // Clears every row with fewer than k holes, so that subjects that cannot
    // supply k courses drop out of a grid; true when at least f rows remain.
    virtual bool PruefeFachzahl(qint64 f, qint64 k);
    // KursAnzahl() >= k.
    virtual bool PruefeKurszahl(qint64 k) const;
    // The intersection, with the receiver's rows and width.
    virtual std::shared_ptr<Lochmuster> Mische(const Lochmuster& anderes) const;

    // Subject counts: the rows are counted whose common holes with the other
    // pattern stand in the named relation to k (at least, exactly, at most);
    // a row whose own hole count fails the row condition (at least k, for
    // FachzahlGleichErledigt exactly k) is taken with 0 common holes. True
    // when at least f rows are counted.
    virtual bool FachzahlGroesserErledigt(const Lochmuster& anderes, qint64 f, qint64 k) const;
    virtual bool FachzahlGleichErledigt(const Lochmuster& anderes, qint64 f, qint64 k) const;
    virtual bool FachzahlKleinerErfuellt(const Lochmuster& anderes, qint64 f, qint64 k) const;
    // Course counts over the total common hole count T.
    virtual bool KurszahlGroesserErledigt(const Lochmuster& anderes, qint64 k) const; // T >= k
    // The receiver has exactly k holes and the other pattern has all of them.
    virtual bool KurszahlGleichErledigt(const Lochmuster& anderes, qint64 k) const;
    virtual bool KurszahlKleinerErfuellt(const Lochmuster& anderes, qint64 k) const; // T <= k
    // True when no row has more than k holes and exactly f rows have k, so
    // that every hole can be chosen without a search.
    virtual bool FachzahlDirektMoeglich(qint64 f, qint64 k) const;
    // Sets every hole of the receiver in the other pattern.
    virtual void MarkiereDirekt(Lochmuster& anderes) const;
    virtual bool FachzahlGleichErfuellt(const Lochmuster& anderes, qint64 f, qint64 k) const;
    virtual bool KurszahlGleichErfuellt(const Lochmuster& anderes, qint64 k) const; // T = k
    // Makes the receiver, over its own rows and columns, a copy of the other.
    virtual void Uebernehmen(const Lochmuster& anderes);
    // "1 " for a hole and "0 " for none, row after row, column after column.
    virtual QString MusterAusgeben() const;

    qint64 FaecherMax() const { return zFaecherMax; }
    // The hole count of one row; 0 outside the pattern.
    qint64 Kurszahl(qint64 zeile) const
    {
        return zeile >= 0 && zeile <= zFaecherMax ? zKurszahlen[static_cast<size_t>(zeile)] : 0;
    }
    qint64 HalbjahrMax() const { return zHalbjahrMax; }

protected:
    // Row-major cells: row i, column j at i * (zHalbjahrMax + 1) + j.
    std::vector<bool> zMuster;
    std::vector<qint64> zKurszahlen;
    qint64 zFaecherMax = -1;
    qint64 zHalbjahrMax = 0;

private:
    bool ImMuster(qint64 zeile, qint64 spalte) const;
    qint64 Gemeinsam(const Lochmuster& anderes, qint64 zeile) const;
    qint64 GemeinsamGesamt(const Lochmuster& anderes) const;
};

using LochmusterPtr = std::shared_ptr<Lochmuster>;

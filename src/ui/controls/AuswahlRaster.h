#pragma once

#include "core/Menge.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The selection logic of the subject and grade grid, without widgets: short
// texts laid out row by row across a number of columns, and the set of the
// chosen texts. A cell counts as chosen when its text is an element of the
// set; the set may be lent by an owner, and every change goes into that very
// set. Rows and columns count from 0; a cell after the last item is empty.
//
// A range drag spans the rectangle of cells between its start and the cell
// last reached (both included, in either direction); its end adds the
// rectangle's non-empty cells and never removes one.
class AuswahlRaster
{
public:
    AuswahlRaster();

    MengePtr AuswahlMenge() const { return zAuswahlMenge; }
    // A null set is taken as a new empty one.
    void SetzeAuswahlMenge(MengePtr menge);

    // At least one column.
    void SetzeSpalten(qint64 spalten);
    qint64 Spalten() const { return zSpalten; }
    // Lays the items out anew; the set stays.
    void Fuellen(const QStringList& eintraege);
    qint64 Zeilen() const;
    QString Text(qint64 reihe, qint64 spalte) const;

    // The cell lies in the rectangle of the drag under way.
    bool Dazwischen(qint64 reihe, qint64 spalte) const;
    // The cell is painted as chosen: inside the drag's rectangle, or its
    // text is an element of the set.
    bool Hervorgehoben(qint64 reihe, qint64 spalte) const;

    // A click without Shift: with Alt the set is emptied, otherwise the
    // cell's text is added or removed; an empty cell changes nothing.
    void Klick(qint64 reihe, qint64 spalte, bool alt);
    void Leeren();

    // The range drag: its start (where the pointer is also its first target,
    // so a press and release without a move spans nothing), each later cell
    // reached, and its end. The end returns true when the rectangle was added
    // to the set (the drag ended on another cell than it started on).
    void ZiehenBeginnen(qint64 reihe, qint64 spalte);
    void ZiehenNach(qint64 reihe, qint64 spalte);
    bool ZiehenBeenden();
    bool Zieht() const { return zStartReihe >= 0; }

    // The abbreviations of the loaded rule file's subjects that the filter
    // holds, in the rule file's order.
    static QStringList Faecher(const Menge& filter);
    // The abbreviations of the grade system of the rule file's last course
    // half-year.
    static QStringList Noten();

    qint64 zStartReihe = -1;
    qint64 zStartSpalte = -1;
    qint64 zZielReihe = -1;
    qint64 zZielSpalte = -1;

private:
    MengePtr zAuswahlMenge;
    QStringList zEintraege;
    qint64 zSpalten = 1;
};

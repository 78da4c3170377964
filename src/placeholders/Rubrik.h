#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

// One placeholder category of the content trees: its heading, its members
// (catalogue numbers and the selector numbers 996 to 999 of choice rows, in
// display order, joined by ","; empty for the categories the trees fill from
// the document) and its number, 1 to 32. Never changed after construction.
class Rubrik
{
public:
    Rubrik(qint64 nr, const QString& ueberschrift, const QString& inhalte)
        : Ueberschrift(ueberschrift)
        , Inhalte(inhalte)
        , Nr(nr)
    {
    }

    // Fields, in declared order.
    QString Ueberschrift;
    QString Inhalte;
    qint64 Nr = 0;
};

using RubrikPtr = std::shared_ptr<const Rubrik>;

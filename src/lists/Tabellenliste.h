#pragma once

#include "lists/EinfacheTabelle.h"

#include <QString>
#include <QtGlobal>

#include <vector>

// The list templates of one kind in name order (positions from 0): names
// compare by the German locale with letter case ignored, and of equal names
// the one inserted last stands first. The list shares its templates with the
// windows that show them.
class Tabellenliste
{
public:
    // Inserts the template ahead of the first one whose name is not less.
    void Einfuegen(const EinfacheTabellePtr& tabelle);
    // The template at that position; nullptr outside the list.
    EinfacheTabellePtr ZeigeTabelle(qint64 position) const;
    qint64 Anzahl() const { return static_cast<qint64>(zEinfacheTabellen.size()); }
    // Removes the template at that position; nothing happens outside the list.
    void Loesche(qint64 position);
    // Moves the template at that position to the place its present name
    // calls for and returns its new position; -1 outside the list.
    qint64 NameGeaendert(qint64 position);
    // Restores name order (equal names come out in the reverse of their order).
    void Sortieren();

    // -1, 0 or 1 as a is ordered before, with or after b.
    static int Vergleiche(const QString& a, const QString& b);

private:
    // Where a template of that name goes in.
    qint64 Einfuegestelle(const QString& name) const;

    std::vector<EinfacheTabellePtr> zEinfacheTabellen;
};

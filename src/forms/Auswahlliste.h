#pragma once

#include "core/Menge.h"

#include <QList>
#include <QString>

// A print selection: groups of students, each with a course description. The
// two lists run parallel, numbered from 0; entry k of both belongs to group k.
class Auswahlliste
{
public:
    Auswahlliste() = default;

    // Appends the description and the set itself, not a copy.
    void NeueMenge(const QString& beschreibung, MengePtr menge);
    // The highest group index; -1 when empty.
    qint64 Maxzahl() const { return zSchuelerMenge.size() - 1; }
    bool Leer() const { return zSchuelerMenge.isEmpty(); }
    // The students of all groups, each counted once however many groups
    // hold them.
    qint64 AnzahlSchueler() const;
    // The forms a print of the selection fills: one per student and group,
    // so a student in two chosen courses counts twice.
    qint64 AnzahlFormulare() const;
    // The set and the description of group i (0 to Maxzahl); an index outside
    // is the caller's error and throws std::out_of_range.
    MengePtr ZeigeMenge(qint64 i) const;
    QString ZeigeKursBeschreibung(qint64 i) const;

    QList<MengePtr> zSchuelerMenge;
    QStringList zKursBeschreibung;
};

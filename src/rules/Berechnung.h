#pragma once

#include <QString>

#include <memory>

class Datenstrom;

// One numbered formula of a regulation version: a number expression of the
// check language from which the Abitur and course statistics compute totals.
class Berechnung
{
public:
    Berechnung(qint64 nummer, const QString& name, const QString& formel);
    // Reads one formula in the rule file's layout; a damaged record leaves
    // the stream failed.
    explicit Berechnung(Datenstrom& strom);

    std::shared_ptr<Berechnung> Clone() const;
    // Writes the formula text as UTF-8 with its byte count as length.
    bool Speichern(Datenstrom& strom) const;

    qint64 ID = 0;
    QString Bezeichnung;
    QString Formel;
};

using BerechnungPtr = std::shared_ptr<Berechnung>;

#pragma once

#include "core/Menge.h"

#include <QString>

#include <memory>

class Datenstrom;

// One subject group of a regulation version. A base group whose name is one of
// the reserved names supplies one of the version's key subject sets.
class Fachgruppe
{
public:
    // An empty group with the given number.
    explicit Fachgruppe(qint64 id = 0);
    // Reads one group record; a damaged record fails the stream.
    explicit Fachgruppe(Datenstrom& strom);

    std::shared_ptr<Fachgruppe> Clone() const;
    bool Speichern(Datenstrom& strom) const;

    MengePtr Faecher;
    qint64 ID = 0;
    QString Bezeichnung;
};

using FachgruppePtr = std::shared_ptr<Fachgruppe>;

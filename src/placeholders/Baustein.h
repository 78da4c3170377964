#pragma once

#include "core/Menge.h"

#include <QString>
#include <QtGlobal>

#include <memory>

// One entry of the placeholder catalogue: its name (without brackets and
// suffix), its number, the example value previews show, whether a list cell
// showing it may be edited, and the suffixes it admits (the empty set for
// none). Made only while the catalogue is built and never changed afterwards.
class Baustein
{
public:
    // The suffixes as a comma list, taken as they stand (the empty text: none).
    Baustein(qint64 nr, const QString& bezeichnung, const QString& beispiel, bool edierbar, const QString& erweiterung);

    // Whether the name, written without brackets, denotes this entry with an
    // admissible suffix: an entry without suffixes takes the bare name only;
    // otherwise the suffix after the first "-" is optional and read as a
    // comma list that must lie within the admitted ones (letter case ignored).
    bool Korrekt(const QString& name) const;

    // Fields, in declared order.
    QString Bezeichnung;
    qint64 Nr = 0;
    QString Beispiel;
    bool edierbar = false;
    Menge Erweiterung;
};

using BausteinPtr = std::shared_ptr<const Baustein>;

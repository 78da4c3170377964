#pragma once

#include "core/Feldgrenzen.h"

#include <QString>
#include <QtGlobal>

#include <memory>

class Datenstrom;

// One learning period: one half-year of the upper stage as the school and the
// web platform organise it.
class Lernabschnitt
{
public:
    Lernabschnitt() = default;
    // Reads one period in the stored form of the document format version; the
    // fields an older form lacks stay empty or 0.
    Lernabschnitt(Datenstrom& strom, qint64 version);

    bool Speichern(Datenstrom& strom) const;

    // The byte limit of each stored text (UTF-8).
    static constexpr qint64 MaxBytesText() { return Feldgrenzen::KurzerText; }

    QString ID;
    QString Bezeichnung;
    qint64 Halbjahr = 0;
    QString Stufe;
    qint64 Schuljahr = 0;
    QString Klasse;
    QString gueltigBis;
    QString gueltigAb;
};

using LernabschnittPtr = std::shared_ptr<Lernabschnitt>;

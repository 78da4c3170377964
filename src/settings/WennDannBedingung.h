#pragma once

#include "core/Feldgrenzen.h"

#include <QString>
#include <QtGlobal>

#include <memory>

class Datenstrom;

// One condition of an if-then module: the tested content, the comparison,
// the value compared with and the text the module yields when it holds.
class WennDannBedingung
{
public:
    explicit WennDannBedingung(const QString& inhalt = QString());
    // Reads a condition of a document of the given format version; the
    // comparisons of documents up to version 21 ("ist männlich") take their
    // current form.
    WennDannBedingung(Datenstrom& strom, qint64 version);
    // Reads a condition that a form file of the given form version carries;
    // form version 11 has the old comparisons.
    WennDannBedingung(qint64 formularVersion, Datenstrom& strom);

    bool Speichern(Datenstrom& strom) const;
    std::shared_ptr<WennDannBedingung> Clone() const;
    // All four texts equal, ignoring letter case.
    bool IstGleich(const WennDannBedingung& andere) const;

    // The byte limit of each of the four stored texts (UTF-8).
    static constexpr qint64 MaxBytesText() { return Feldgrenzen::KurzerText; }

    QString Inhalt;
    QString Vergleicher;
    QString Wert;
    QString DannString;

private:
    void Lesen(Datenstrom& strom, bool alteVergleiche);
};

using WennDannBedingungPtr = std::shared_ptr<WennDannBedingung>;

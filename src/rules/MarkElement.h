#pragma once

#include "rules/MarkRaster.h"

#include <QString>

#include <memory>
#include <vector>

class APOGost;
class Datenstrom;

// One goal of a marking list: optionally "wenn" (condition) "dann", then one
// or more grid terms, each in its own brackets. The goal is met when any one
// of its grids is; it is also taken as met when its condition does not hold.
class MarkElement
{
public:
    // Decodes the source text; damaged text (a bracket that never closes, a
    // term outside brackets) throws APOFehler.
    MarkElement(const APOGost* version, qint64 nummer, const QString& beschreibung);
    // Reads one goal; the number is the marking number of the list that holds
    // it. A goal text that cannot be decoded fails the stream with the reason.
    MarkElement(const APOGost* version, qint64 nummer, Datenstrom& strom);

    // A goal decoded afresh from the same text, not done, without patterns.
    std::shared_ptr<MarkElement> Clone() const;
    // Writes the source text as UTF-8 with its byte count as length.
    bool Speichern(Datenstrom& strom) const;

    void Decodiere(const QString& text);
    bool Erledigt() const { return zErledigt; }
    void IstErledigt() { zErledigt = true; }
    qint64 RasterMax() const { return static_cast<qint64>(zMarkRaster.size()) - 1; }
    // The grid at position i; outside the list std::out_of_range.
    MarkRasterPtr ZeigeRaster(qint64 i) const;
    // Starts a new search: not done, every grid markable again.
    void Zuruecksetzen();

    QString Bedingung;
    const APOGost* zAPO = nullptr;

private:
    bool zErledigt = false;
    std::vector<MarkRasterPtr> zMarkRaster;

public:
    qint64 zNummer = 0;
    QString zBeschreibung;
};

using MarkElementPtr = std::shared_ptr<MarkElement>;

#pragma once

#include "rules/Kursraster.h"
#include "rules/Lochmuster.h"

#include <QString>

#include <memory>

class APOGost;

// One grid of a marking goal: a course filter with a count condition. F
// subjects (0: all subjects together) with K courses each, compared by ">"
// (at least), "=" (exactly) or "<" (at most), over the pattern of the
// student's courses that pass the filter and may carry the marking MarkID.
// The search state (Markierbar, the pattern) belongs to the one search that
// uses the grid's marking list.
class MarkRaster : public Kursraster
{
public:
    MarkRaster(const APOGost* version, qint64 markID);

    // Reads "(F,K<vergleich>{filter})" from the front of the text and removes
    // it. A term that is not a closed bracket group, or whose filter is
    // damaged, throws APOFehler.
    void Decodiere(QString& s) override;

    // Takes the pattern and decides whether the grid can still contribute.
    void UebernehmeLochMuster(const LochmusterPtr& muster);
    bool BedingungErfuellt(const Lochmuster& markierung) const;
    // The condition holds and no further marking can break it.
    bool Erledigt(const Lochmuster& markierung) const;
    // Marking every course of the pattern is the only way to meet it.
    bool MarkierungDirektMoeglich() const;
    void MarkiereDirekt(Lochmuster& markierung) const;
    bool BedingungErfuellbar(const Lochmuster& markierung) const;
    QString LiefereDebugString() const;

    qint64 MarkID = 0;
    qint64 zFachZahl = 0;
    qint64 zKurszahl = 0;
    bool Markierbar = true;
    QString zKursVergleich = QStringLiteral(">");
    LochmusterPtr zLochmuster;
};

using MarkRasterPtr = std::shared_ptr<MarkRaster>;

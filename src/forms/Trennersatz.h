#pragma once

#include "forms/Rahmen.h"
#include "forms/Trenner.h"

#include <QtGlobal>

class FormularLeinwand;
class FormularSeite;

// The three separators of the page the designer shows, with the limits of a
// drag. KopfTrenner always lies between the header and the data area. On a
// form of one page DatenTrenner ends the data area alone and Fusstrenner
// begins the footer alone, so the band between them can hold the data area's
// repetitions; on a form of more pages DatenTrenner moves the data area's
// bottom and the footer's top together, and Fusstrenner is bound to no area
// and inactive.
class Trennersatz
{
public:
    // breite: where the tabs begin, the right edge of the printable area;
    // captionLen: the width of the caption "Daten" at size 9 plus 12, as the
    // window measures it. The separators start at one, two and four fifths
    // of the page height, bound to no area.
    Trennersatz(qint64 breite, qint64 seitenBreite, qint64 seitenHoehe, qint64 captionLen, FormularLeinwand* fenster);

    // Binds the separators to the page, each at the border of its areas.
    void Binden(FormularSeite& seite, bool einzigeSeite, qint64 breite, qint64 seitenBreite, qint64 seitenHoehe);
    void ZeichneDich() const;
    // A press: asks the separators from the top down; the first hit becomes
    // aktuellerTrenner, the drag frame gets its limits (from x 0 to the page
    // width) and the objects of the page's areas are deselected. False when
    // none is hit.
    bool TrennerBearbeiten(qint64 x, qint64 y);
    // A drag step, or the release, to the pointer's y: the separator follows
    // it within the limits of the drag frame.
    void Ziehen(qint64 y);

    Trenner KopfTrenner;
    Trenner DatenTrenner;
    Trenner Fusstrenner;
    Trenner* aktuellerTrenner = nullptr;
    Rahmen zDragRahmen;
    qint64 zYAlt = 0;

private:
    FormularSeite* zSeite = nullptr;
    qint64 zSeitenBreite = 0;
    qint64 zSeitenHoehe = 0;
};

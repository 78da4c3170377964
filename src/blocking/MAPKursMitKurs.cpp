/*
 * Draws one variable from the Codierer for each ordered pair of courses into a flat square table.
 */
#include "blocking/MAPKursMitKurs.h"

#include "blocking/Codierer.h"

MAPKursMitKurs::MAPKursMitKurs(Codierer& codierer, qint64 globaleKurszahl)
    : zGlobaleKurszahl(globaleKurszahl)
    , zCodierer(codierer)
{
    // Row and column 0 stay 0, so course numbers index directly: with 3 courses the side is 4 and
    // pair (2, 3) lies at 11.
    const auto seite = static_cast<size_t>(zGlobaleKurszahl + 1);
    zKursMitKurs.assign(seite * seite, 0);
    for (qint64 i = 1; i <= zGlobaleKurszahl; ++i)
        for (qint64 j = 1; j <= zGlobaleKurszahl; ++j)
            zKursMitKurs[static_cast<size_t>(i) * seite + static_cast<size_t>(j)] = zCodierer.NeueVariable();
}

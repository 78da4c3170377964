/*
 * Turns paper and print sizes into whole points and stores them as 16-bit numbers. Every path that
 * fills the sizes, from a layout, from device dots or from a stream, ends in RaenderBerechnen, so
 * the margins match the sizes just taken over. Code that sets the public sizes directly has to see
 * to the margins itself.
 */
#include "forms/FormularSetup.h"

#include "core/Datenstrom.h"

#include <QPageLayout>
#include <QRectF>

#include <cmath>

namespace
{
qint64 Aufgerundet(double wert)
{
    // Rounding up keeps a started point: 595.28 becomes 596.
    return static_cast<qint64>(std::ceil(wert));
}
} // namespace

FormularSetup::FormularSetup(const QPageLayout& layout)
{
    SeitenformatUebernehmen(layout);
}

FormularSetup::FormularSetup(double aufloesung, double papierBreite, double papierHoehe, double druckBreite,
                             double druckHoehe)
{
    SeitenformatUebernehmen(aufloesung, papierBreite, papierHoehe, druckBreite, druckHoehe);
}

FormularSetup::FormularSetup(qint64 version, Datenstrom& strom)
{
    // For a version without a stored format the stream is not touched and all values stay 0.
    if (Bytes(version) == 0)
        return;
    SeitenBreite = strom.LeseInt16();
    SeitenHoehe = strom.LeseInt16();
    DruckBreite = strom.LeseInt16();
    DruckHoehe = strom.LeseInt16();
    // Both values are still read, to move the stream past them to whatever follows the format.
    if (version >= 10) {
        // The stored margins are not trusted: they follow from the sizes.
        strom.LeseInt16();
        strom.LeseInt16();
    }
    // A failed read falls back to all zeros, so no half-read format remains.
    if (strom.Ok())
        RaenderBerechnen();
    else
        *this = FormularSetup();
}

qint64 FormularSetup::Bytes(qint64 version)
{
    // Four or six numbers of two bytes each; 0 tells the reading constructor that there is nothing
    // to read.
    if (version >= 2 && version <= 7)
        return 8;
    if (version >= 10 && version <= 13)
        return 12;
    return 0;
}

void FormularSetup::SeitenformatUebernehmen(const QPageLayout& layout)
{
    // The layout gives points, which are dots at 72 per inch.
    const QRectF papier = layout.fullRect(QPageLayout::Point);
    const QRectF druck = layout.paintRect(QPageLayout::Point);
    SeitenformatUebernehmen(72, papier.width(), papier.height(), druck.width(), druck.height());
}

void FormularSetup::SeitenformatUebernehmen(double aufloesung, double papierBreite, double papierHoehe,
                                            double druckBreite, double druckHoehe)
{
    // Written as a negation so that NaN is refused along with 0 and negative values; the format
    // held before then stays.
    if (!(aufloesung > 0))
        return;
    // At 600 dots per inch the factor is 0.12, so 4961 dots are 595.32 points and are kept as 596.
    // The one factor serves both directions.
    const double f = 72.0 / aufloesung;
    SeitenBreite = Aufgerundet(papierBreite * f);
    SeitenHoehe = Aufgerundet(papierHoehe * f);
    DruckBreite = Aufgerundet(druckBreite * f);
    DruckHoehe = Aufgerundet(druckHoehe * f);
    RaenderBerechnen();
}

void FormularSetup::RaenderBerechnen()
{
    // Half the difference, without its fraction: 842 - 799 = 43 gives a margin of 21, and the odd
    // point falls to the opposite side.
    RandOben = static_cast<qint64>(std::trunc(static_cast<double>(SeitenHoehe - DruckHoehe) / 2.0));
    RandLinks = static_cast<qint64>(std::trunc(static_cast<double>(SeitenBreite - DruckBreite) / 2.0));
}

bool FormularSetup::Speichern(Datenstrom& strom) const
{
    // The sequence is the one read back for versions 10 to 13, with the top margin before the
    // left. The casts keep 16 bits, so each value has to lie within -32768 to 32767.
    return strom.SchreibeInt16(static_cast<qint16>(SeitenBreite)) &&
        strom.SchreibeInt16(static_cast<qint16>(SeitenHoehe)) && strom.SchreibeInt16(static_cast<qint16>(DruckBreite)) &&
        strom.SchreibeInt16(static_cast<qint16>(DruckHoehe)) && strom.SchreibeInt16(static_cast<qint16>(RandOben)) &&
        strom.SchreibeInt16(static_cast<qint16>(RandLinks));
}

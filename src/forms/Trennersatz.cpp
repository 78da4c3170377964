/*
 * Places a page's three separators and runs their dragging. Binden ties them to the page's areas;
 * TrennerBearbeiten then picks the separator under the pointer and fixes its limits from the
 * objects in the areas and the neighbouring separators. Ziehen moves aktuellerTrenner within
 * zDragRahmen, measured from zYAlt, and does nothing until a press has hit.
 */
#include "forms/Trennersatz.h"

#include "forms/FormularSeite.h"

#include <algorithm>
#include <cmath>

namespace
{
qint64 Teil(qint64 hoehe, double faktor)
{
    // The fraction is cut off, not rounded: a height of 842 with factor 2 gives 336.8 and so 336.
    return static_cast<qint64>(std::trunc(static_cast<double>(hoehe) / 5.0 * faktor));
}

// The lowest bottom edge of an area's objects; without an area the fallback.
qint64 ObjekteUnten(const FormularBereich* bereich, qint64 sonst)
{
    return bereich ? bereich->ObjekteUnten() : sonst;
}
} // namespace

Trennersatz::Trennersatz(qint64 breite, qint64 seitenBreite, qint64 seitenHoehe, qint64 captionLen,
                         FormularLeinwand* fenster)
    : KopfTrenner(Teil(seitenHoehe, 1), QStringLiteral("Kopf"), breite, fenster, nullptr, nullptr, captionLen)
    , DatenTrenner(Teil(seitenHoehe, 2), QStringLiteral("Daten"), breite, fenster, nullptr, nullptr, captionLen)
    , Fusstrenner(Teil(seitenHoehe, 4), QStringLiteral("Fuß"), breite, fenster, nullptr, nullptr, captionLen)
    , zSeitenBreite(seitenBreite)
    , zSeitenHoehe(seitenHoehe)
{
}

void Trennersatz::Binden(FormularSeite& seite, bool einzigeSeite, qint64 breite, qint64 seitenBreite,
                         qint64 seitenHoehe)
{
    // Only the address is kept, so the page must outlive its use here or be replaced by another
    // Binden.
    zSeite = &seite;
    zSeitenBreite = seitenBreite;
    zSeitenHoehe = seitenHoehe;
    // A drag begun earlier ends here, since its limits were taken from the previous binding.
    aktuellerTrenner = nullptr;
    FormularBereich& kopf = seite.Kopf();
    FormularBereich& daten = seite.Daten();
    FormularBereich& fuss = seite.Fuss();
    KopfTrenner.NeueBereiche(kopf.Unten, breite, &kopf, &daten);
    if (einzigeSeite) {
        DatenTrenner.NeueBereiche(daten.Unten, breite, &daten, nullptr);
        Fusstrenner.NeueBereiche(fuss.Oben, breite, nullptr, &fuss);
    } else {
        DatenTrenner.NeueBereiche(daten.Unten, breite, &daten, &fuss);
        Fusstrenner.NeueBereiche(fuss.Unten, breite, nullptr, nullptr);
        // This must follow NeueBereiche, which activates. The inactive separator still serves: its
        // position at the footer's bottom is the lower limit for dragging DatenTrenner.
        Fusstrenner.Deaktivieren();
    }
}

void Trennersatz::ZeichneDich() const
{
    KopfTrenner.ZeichneDich();
    DatenTrenner.ZeichneDich();
    Fusstrenner.ZeichneDich();
}

bool Trennersatz::TrennerBearbeiten(qint64 x, qint64 y)
{
    aktuellerTrenner = nullptr;
    for (Trenner* t : {&KopfTrenner, &DatenTrenner, &Fusstrenner}) {
        if (t->Getroffen(x, y)) {
            aktuellerTrenner = t;
            break;
        }
    }
    if (!aktuellerTrenner)
        return false;
    qint64 oben = 0;
    qint64 unten = 0;
    if (aktuellerTrenner == &KopfTrenner) {
        // The data area's objects move along and stay above DatenTrenner.
        oben = ObjekteUnten(KopfTrenner.OberBereich, KopfTrenner.Position);
        // With KopfTrenner at 100, DatenTrenner at 400 and the lowest data object ending at 250,
        // the limit is 250: moving by 150 brings that object's bottom to 400.
        unten =
            KopfTrenner.Position + DatenTrenner.Position - ObjekteUnten(KopfTrenner.UnterBereich, KopfTrenner.Position);
    } else if (aktuellerTrenner == &DatenTrenner) {
        oben = ObjekteUnten(DatenTrenner.OberBereich, DatenTrenner.Position);
        unten = Fusstrenner.Position;
        // Where the footer moves along (more pages), its objects stay on the
        // page, as they do below Fusstrenner.
        if (DatenTrenner.UnterBereich) {
            // With the separator at 600, a page height of 842 and footer objects ending at 700,
            // 142 units of room remain, so the limit is 742 unless Fusstrenner lies higher.
            unten = std::min(unten, DatenTrenner.Position + zSeitenHoehe - DatenTrenner.UnterBereich->ObjekteUnten());
        }
    } else {
        // An inactive separator is never hit, so this case arises only when Fusstrenner is bound
        // to the footer alone.
        oben = DatenTrenner.Position;
        unten = Fusstrenner.Position + zSeitenHoehe - ObjekteUnten(Fusstrenner.UnterBereich, Fusstrenner.Position);
    }
    zDragRahmen = Rahmen(0, zSeitenBreite, oben, unten);
    zYAlt = y;
    if (zSeite) {
        zSeite->Kopf().Deaktivieren();
        zSeite->Daten().Deaktivieren();
        zSeite->Fuss().Deaktivieren();
    }
    return true;
}

void Trennersatz::Ziehen(qint64 y)
{
    if (!aktuellerTrenner)
        return;
    qint64 d = y - zYAlt;
    if (d == 0)
        return;
    const qint64 p = aktuellerTrenner->Position;
    if (p + d < zDragRahmen.Oben)
        d = zDragRahmen.Oben - p;
    if (p + d > zDragRahmen.Unten)
        d = zDragRahmen.Unten - p;
    aktuellerTrenner->BewegeUm(d);
    // zYAlt advances by the limited step, not to the pointer. With position and zYAlt at 240 and a
    // limit of 250, a pointer at 270 moves both by 10; the separator then waits until the pointer
    // is back above 250.
    zYAlt += d;
}

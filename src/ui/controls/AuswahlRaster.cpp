/*
 * Keeps the items as one flat list and works out rows and cells from the column count on demand,
 * so a new column count needs no re-sorting. The choice is stored by text, not by position: equal
 * texts in two cells are chosen and removed together, and a choice survives a refill. The four
 * start and target fields hold the drag, with a negative start row meaning that none is under way.
 */
#include "ui/controls/AuswahlRaster.h"

#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/Fach.h"
#include "rules/Notensystem.h"

#include <algorithm>

AuswahlRaster::AuswahlRaster()
    : zAuswahlMenge(std::make_shared<Menge>())
{
}

void AuswahlRaster::SetzeAuswahlMenge(MengePtr menge)
{
    // Replacing null here keeps zAuswahlMenge non-null, which the other methods rely on when they
    // dereference it unchecked.
    zAuswahlMenge = menge ? std::move(menge) : std::make_shared<Menge>();
}

void AuswahlRaster::SetzeSpalten(qint64 spalten)
{
    // Zeilen divides by this value, so it must not be 0.
    zSpalten = std::max<qint64>(1, spalten);
}

void AuswahlRaster::Fuellen(const QStringList& eintraege)
{
    zEintraege = eintraege;
}

qint64 AuswahlRaster::Zeilen() const
{
    // Rounds up so that a partly filled last row counts: 7 items in 3 columns give (7 + 2) / 3 = 3
    // rows, and no items give 2 / 3 = 0.
    return (zEintraege.size() + zSpalten - 1) / zSpalten;
}

QString AuswahlRaster::Text(qint64 reihe, qint64 spalte) const
{
    // Without the column check, column 3 of row 0 in a grid of 3 columns would read the first item
    // of row 1.
    if (reihe < 0 || spalte < 0 || spalte >= zSpalten)
        return {};
    const qint64 i = reihe * zSpalten + spalte;
    return i < zEintraege.size() ? zEintraege.at(i) : QString();
}

bool AuswahlRaster::Dazwischen(qint64 reihe, qint64 spalte) const
{
    if (!Zieht())
        return false;
    // The smaller and larger values are sorted out per axis: a drag from row 2, column 1 to row 0,
    // column 3 covers rows 0 to 2 and columns 1 to 3.
    return reihe >= std::min(zStartReihe, zZielReihe) && reihe <= std::max(zStartReihe, zZielReihe) &&
        spalte >= std::min(zStartSpalte, zZielSpalte) && spalte <= std::max(zStartSpalte, zZielSpalte);
}

bool AuswahlRaster::Hervorgehoben(qint64 reihe, qint64 spalte) const
{
    if (Dazwischen(reihe, spalte))
        return true;
    const QString text = Text(reihe, spalte);
    return !text.isEmpty() && zAuswahlMenge->Enthalten(text);
}

void AuswahlRaster::Klick(qint64 reihe, qint64 spalte, bool alt)
{
    // Comes before any use of the cell, because with Alt the caller may pass -1 for both.
    if (alt) {
        Leeren();
        return;
    }
    const QString text = Text(reihe, spalte);
    if (text.isEmpty())
        return;
    if (zAuswahlMenge->Enthalten(text))
        zAuswahlMenge->Entnehmen(text);
    else
        zAuswahlMenge->Einfuegen(text);
}

void AuswahlRaster::Leeren()
{
    zAuswahlMenge->Leeren();
}

void AuswahlRaster::ZiehenBeginnen(qint64 reihe, qint64 spalte)
{
    zStartReihe = zZielReihe = reihe;
    zStartSpalte = zZielSpalte = spalte;
}

void AuswahlRaster::ZiehenNach(qint64 reihe, qint64 spalte)
{
    if (!Zieht())
        return;
    zZielReihe = reihe;
    zZielSpalte = spalte;
}

bool AuswahlRaster::ZiehenBeenden()
{
    bool uebernommen = false;
    if (Zieht() && (zStartReihe != zZielReihe || zStartSpalte != zZielSpalte)) {
        for (qint64 r = 0; r < Zeilen(); ++r) {
            for (qint64 c = 0; c < zSpalten; ++c) {
                const QString text = Text(r, c);
                if (!text.isEmpty() && Dazwischen(r, c))
                    zAuswahlMenge->Einfuegen(text);
            }
        }
        uebernommen = true;
    }
    // Reset only after the loop, since Dazwischen reads these fields to find the rectangle.
    zStartReihe = zStartSpalte = zZielReihe = zZielSpalte = -1;
    return uebernommen;
}

QStringList AuswahlRaster::Faecher(const Menge& filter)
{
    QStringList faecher;
    const auto& apo = KUVRADaten::APODaten;
    if (!apo)
        return faecher;
    // FaecherMax is itself a valid last index, hence the inclusive bound; an index without a
    // subject is skipped.
    for (qint64 i = 0; i <= apo->FaecherMax(); ++i) {
        const auto fach = apo->FachZeigen(i);
        if (fach && filter.Enthalten(fach->Kuerzel))
            faecher << fach->Kuerzel;
    }
    return faecher;
}

QStringList AuswahlRaster::Noten()
{
    QStringList noten;
    const auto& apo = KUVRADaten::APODaten;
    if (!apo)
        return noten;
    const auto system = apo->NotensystemVonHalbjahr(apo->HalbjahrMax());
    if (!system)
        return noten;
    for (qint64 i = 0; i <= system->NotenMax(); ++i)
        noten << system->NotenKuerzel(i);
    return noten;
}

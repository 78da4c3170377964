/*
 * Keeps the window entries in one list and maps menu positions to them by subtracting
 * ErsterEintragPosition. Each change is finished before Geaendert goes out, so a directly
 * connected listener reads a consistent list; the signal carries no details, so listeners must
 * query the model again.
 */
#include "core/FensterMenue.h"

FensterMenue::FensterMenue()
{
    zEintraege.append(FensterMenueEintrag {});
}

qint64 FensterMenue::Anzahl() const
{
    return ErsterEintragPosition + zEintraege.size();
}

qint64 FensterMenue::EintragAnzahl() const
{
    return zEintraege.size();
}

FensterMenueEintrag FensterMenue::Eintrag(qint64 k) const
{
    if (k < 0 || k >= zEintraege.size())
        return FensterMenueEintrag {};
    return zEintraege.at(k);
}

QString FensterMenue::BeschriftungAn(qint64 position) const
{
    if (position == 0)
        return HilfeBeschriftung;
    if (position == 1)
        return QStringLiteral("-");
    // Positions below 0 give a negative k and so end in the empty text too.
    const qint64 k = position - ErsterEintragPosition;
    if (k < 0 || k >= zEintraege.size())
        return QString();
    return zEintraege.at(k).Beschriftung;
}

void FensterMenue::SetzeBeschriftung(qint64 k, const QString& beschriftung)
{
    // An unchanged caption returns early, so listeners get no needless signal.
    if (k < 0 || k >= zEintraege.size() || zEintraege.at(k).Beschriftung == beschriftung)
        return;
    zEintraege[k].Beschriftung = beschriftung;
    emit Geaendert();
}

void FensterMenue::SetzeAktiviert(qint64 k, bool aktiviert)
{
    if (k < 0 || k >= zEintraege.size() || zEintraege.at(k).Aktiviert == aktiviert)
        return;
    zEintraege[k].Aktiviert = aktiviert;
    emit Geaendert();
}

qint64 FensterMenue::NeuerEintrag()
{
    FensterMenueEintrag eintrag;
    // Taken before the append, the size equals the new entry's place.
    eintrag.Index = zEintraege.size();
    zEintraege.append(eintrag);
    emit Geaendert();
    return eintrag.Index;
}

void FensterMenue::EntferneAn(qint64 position)
{
    const qint64 k = position - ErsterEintragPosition;
    // Position 2 gives k = 0 and is refused; position 3 removes entry 1, and former entry 2 gets
    // Index 1.
    if (k < 1 || k >= zEintraege.size())
        return;
    zEintraege.remove(k);
    // Entries keep their numbers equal to their places.
    for (qint64 i = k; i < zEintraege.size(); ++i)
        zEintraege[i].Index = i;
    emit Geaendert();
}

void FensterMenue::Zuruecksetzen()
{
    zEintraege.clear();
    zEintraege.append(FensterMenueEintrag {});
    emit Geaendert();
}

void FensterMenue::HilfeWaehlen()
{
    emit HilfeGewaehlt();
}

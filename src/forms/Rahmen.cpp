#include "forms/Rahmen.h"

#include "forms/Rechteck.h"

#include <algorithm>

Rahmen::Rahmen(qint64 links, qint64 rechts, qint64 oben, qint64 unten)
    : Links(links)
    , Rechts(rechts)
    , Oben(oben)
    , Unten(unten)
{
}

void Rahmen::BewegeUm(qint64 dx, qint64 dy)
{
    Links += dx;
    Rechts += dx;
    Oben += dy;
    Unten += dy;
}

void Rahmen::BereichAendern(qint64 links, qint64 rechts, qint64 oben, qint64 unten)
{
    Links = std::max(Links, links);
    Rechts = std::min(Rechts, rechts);
    Oben = std::max(Oben, oben);
    Unten = std::min(Unten, unten);
}

void Rahmen::Anpassen(const FormularObjekt& objekt)
{
    Links = std::min(Links, objekt.HPos);
    Rechts = std::max(Rechts, objekt.HPos + objekt.Breite);
    Oben = std::min(Oben, objekt.VPos);
    Unten = std::max(Unten, objekt.VPos + objekt.Hoehe);
}

void Rahmen::DragAnpassen(const Rechteck& objekt)
{
    const qint64 o = Oben;
    const qint64 u = Unten;
    const qint64 v = objekt.VPos;
    const qint64 h = objekt.Hoehe;
    const qint64 oben = std::min(u - o, v - objekt.ObereGrenze(o));
    const qint64 unten = std::min(u - o, objekt.UntereGrenze(u) - v - h);
    Oben = std::min(u, v) - oben;
    Unten = std::max(o, v + h) + unten;
}

bool Rahmen::Enthalten(qint64 links, qint64 rechts, qint64 oben, qint64 unten) const
{
    return Links <= links && rechts <= Rechts && Oben <= oben && unten <= Unten;
}

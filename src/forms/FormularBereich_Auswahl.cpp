// Part of FormularBereich: selecting objects by click, Shift-click, anchor,
// rubber band and select-all, the limits of a drag and the arrow keys.

#include "forms/FormularBereich.h"
#include "forms/FormularLeinwand.h"

#include <algorithm>

bool FormularBereich::ImBereich(qint64 links, qint64 rechts, qint64 oben, qint64 unten) const
{
    return links >= Links && rechts <= Rechts && oben >= Oben && unten <= Unten;
}

bool FormularBereich::ObjektAusgewaehlt(qint64 x, qint64 y)
{
    for (const auto& o : FormularObjekte) {
        if (o->Getroffen(x, y)) {
            ObjektAktivieren(o.get());
            return true;
        }
    }
    Deaktivieren();
    return false;
}

void FormularBereich::ObjektAktivieren(Rechteck* objekt)
{
    Deaktivieren();
    if (!objekt)
        return;
    objekt->Aktiv = true;
    aktuellesObjekt = objekt;
    zAktuelleObjekte.push_back(objekt);
    ObjektRahmen = Rahmen(objekt->HPos, objekt->HPos + objekt->Breite, objekt->VPos, objekt->VPos + objekt->Hoehe);
}

void FormularBereich::ObjekteAktivUmschalten(qint64 x, qint64 y)
{
    const auto treffer = std::find_if(FormularObjekte.begin(), FormularObjekte.end(),
                                      [&](const std::unique_ptr<Rechteck>& o) { return o->Getroffen(x, y); });
    if (treffer == FormularObjekte.end())
        return;
    Rechteck* objekt = treffer->get();
    aktuellesObjekt = objekt;
    objekt->Aktiv = !objekt->Aktiv;
    zAktuelleObjekte.clear();
    if (!objekt->Aktiv)
        RahmenLeeren();
    for (const auto& o : FormularObjekte) {
        if (!o->Aktiv)
            continue;
        zAktuelleObjekte.push_back(o.get());
        if (!objekt->Aktiv)
            ObjektRahmen.Anpassen(*o);
    }
    if (objekt->Aktiv)
        ObjektRahmen.Anpassen(*objekt);
    else
        aktuellesObjekt = LiefereNeuesAktuellesObjekt();
}

bool FormularBereich::ObjekteAktivAnkerGetroffen(qint64 x, qint64 y, qint64 radius)
{
    for (Rechteck* o : zAktuelleObjekte) {
        if (o->AnkerGetroffen(x, y, radius)) {
            ObjektAktivieren(o);
            return true;
        }
    }
    return false;
}

bool FormularBereich::ObjektAktivGetroffen(qint64 x, qint64 y)
{
    for (Rechteck* o : zAktuelleObjekte) {
        if (o->Getroffen(x, y)) {
            aktuellesObjekt = o;
            return true;
        }
    }
    return false;
}

void FormularBereich::ObjekteAktivAlle()
{
    zAktuelleObjekte.clear();
    for (const auto& o : FormularObjekte) {
        zAktuelleObjekte.push_back(o.get());
        if (!o->Aktiv) {
            o->Aktiv = true;
            ObjektRahmen.Anpassen(*o);
        }
    }
    if (zAktuelleObjekte.size() == 1)
        aktuellesObjekt = zAktuelleObjekte.front();
}

void FormularBereich::ObjekteAuswaehlen(qint64 links, qint64 rechts, qint64 oben, qint64 unten)
{
    zAktuelleObjekte.clear();
    for (const auto& o : FormularObjekte) {
        o->Aktiv = o->HPos >= links && o->HPos + o->Breite <= rechts && o->VPos >= oben && o->VPos + o->Hoehe <= unten;
        if (o->Aktiv) {
            zAktuelleObjekte.push_back(o.get());
            aktuellesObjekt = o.get();
        }
    }
}

Rechteck* FormularBereich::LiefereNeuesAktuellesObjekt() const
{
    return zAktuelleObjekte.empty() ? nullptr : zAktuelleObjekte.front();
}

void FormularBereich::ObjektRahmenErzeugen()
{
    RahmenLeeren();
    for (const Rechteck* o : zAktuelleObjekte)
        ObjektRahmen.Anpassen(*o);
}

Rahmen FormularBereich::DragRahmenErzeugen() const
{
    Rahmen r(Links, Rechts, Unten, Oben);
    qint64 hoch = Unten - Oben;
    qint64 runter = Unten - Oben;
    for (const Rechteck* a : zAktuelleObjekte) {
        hoch = std::min(hoch, a->VPos - a->ObereNichtAktiveGrenze(Oben));
        runter = std::min(runter, a->UntereNichtAktiveGrenze(Unten) - (a->VPos + a->Hoehe));
        r.Oben = std::min(r.Oben, a->VPos);
        r.Unten = std::max(r.Unten, a->VPos + a->Hoehe);
    }
    r.Oben -= hoch;
    r.Unten += runter;
    return r;
}

void FormularBereich::ObjekteBewegen(qint64 dx, qint64 dy)
{
    for (Rechteck* o : zAktuelleObjekte)
        o->BewegeUm(dx, dy);
    ObjektRahmen.BewegeUm(dx, dy);
}

void FormularBereich::ObjekteDraggen(qint64 dx, qint64 dy)
{
    for (Rechteck* o : zAktuelleObjekte)
        o->DragUm(dx, dy);
}

void FormularBereich::ZeichneDragObjekte()
{
    for (auto o = zAktuelleObjekte.rbegin(); o != zAktuelleObjekte.rend(); ++o)
        (*o)->ZeichneDrag();
}

bool FormularBereich::VerschiebenBeenden(qint64 dx, qint64 dy, const Rahmen& drag)
{
    ObjektRahmenErzeugen();
    const Rahmen& f = ObjektRahmen;
    if (!drag.Enthalten(f.Links + dx, f.Rechts + dx, f.Oben + dy, f.Unten + dy))
        return false;
    ObjekteBewegen(dx, dy);
    return true;
}

void FormularBereich::GroesseBeenden(Rechteck& objekt, const Rahmen& drag)
{
    if (objekt.HPos < drag.Links)
        objekt.SetzeHPos(drag.Links);
    if (objekt.HPos + objekt.Breite > drag.Rechts)
        objekt.SetzeBreite(drag.Rechts - objekt.HPos);
    if (objekt.VPos < drag.Oben)
        objekt.SetzeVPos(drag.Oben);
    if (objekt.VPos + objekt.Hoehe > drag.Unten)
        objekt.SetzeHoehe(drag.Unten - objekt.VPos);
    ObjektRahmenErzeugen();
}

void FormularBereich::BearbeiteTaste(qint64 taste, bool umschalt)
{
    if (zAktuelleObjekte.empty())
        return;
    const qint64 d = umschalt ? 10 : 1;
    const Rahmen& f = ObjektRahmen;
    switch (taste) {
    case 28:
        if (Links <= f.Links - d)
            ObjekteBewegen(-d, 0);
        return;
    case 29:
        if (f.Rechts + d <= Rechts)
            ObjekteBewegen(d, 0);
        return;
    case 30:
        if (Oben <= f.Oben - d && VertikaleBewegungMoeglich(-d))
            ObjekteBewegen(0, -d);
        return;
    case 31:
        if (f.Unten + d <= Unten && VertikaleBewegungMoeglich(d))
            ObjekteBewegen(0, d);
        return;
    default: return;
    }
}

void FormularBereich::MarkiereDich()
{
    if (zFormularfenster)
        zFormularfenster->ZeichneLinie(Links, Oben, Links, Unten - 5, QColor(0, 200, 0), 5);
}

namespace
{
// A connection leads downward: the son begins at most 1 point above the
// father's bottom edge.
bool KannSohnSein(const Rechteck& vater, const Rechteck& sohn)
{
    return sohn.VPos + 1 >= vater.VPos + vater.Hoehe;
}
} // namespace

bool FormularBereich::VerbindungStart(qint64 x, qint64 y)
{
    zZielObjekt = nullptr;
    zStartObjekt = nullptr;
    for (const auto& o : FormularObjekte) {
        if (o->Getroffen(x, y)) {
            zStartObjekt = o.get();
            break;
        }
    }
    Deaktivieren();
    return zStartObjekt != nullptr;
}

bool FormularBereich::VerbindungZiel(qint64 x, qint64 y)
{
    if (!zStartObjekt)
        return false;
    for (const auto& o : FormularObjekte) {
        if (o->Getroffen(x, y) && KannSohnSein(*zStartObjekt, *o)) {
            zZielObjekt = o.get();
            return true;
        }
    }
    return false;
}

void FormularBereich::ObjekteVerbinden()
{
    Rechteck* vater = zStartObjekt;
    Rechteck* sohn = zZielObjekt;
    if (!vater || !sohn || vater == sohn)
        return;
    if (vater->BereitsVerbunden(sohn)) {
        vater->VerbindungSohnLoeschen(sohn);
        sohn->VerbindungVaterLoeschen(vater);
    } else {
        vater->VerbindenMitSohn(sohn);
        sohn->VerbindenMitVater(vater);
    }
}

void FormularBereich::ZeichneGeplanteVerbindung()
{
    if (!IstDatenbereich || !zStartObjekt)
        return;
    zStartObjekt->ZeichneVerbindungsStart();
    for (const auto& o : FormularObjekte)
        if (KannSohnSein(*zStartObjekt, *o))
            o->ZeichneVerbindungsZiel();
}

void FormularBereich::ZeichneVerbindungen()
{
    if (!IstDatenbereich)
        return;
    for (auto o = FormularObjekte.rbegin(); o != FormularObjekte.rend(); ++o)
        (*o)->ZeichneVerbindungen();
}

#include "forms/Rechteck.h"

#include "core/Datenstrom.h"
#include "forms/FormularLeinwand.h"

#include <algorithm>
#include <cmath>

namespace
{
const QColor Schwarz(0, 0, 0);
const QColor Hilfsgrau(170, 170, 170);
const QColor Draggrau(140, 140, 140);

// A colour component of a record; the colour holds 0 to 255 only.
int LeseKomponente(Datenstrom& strom)
{
    return static_cast<int>(std::clamp<qint64>(strom.LeseInt16(), 0, 255));
}

QColor LeseFarbe(Datenstrom& strom)
{
    const int rot = LeseKomponente(strom);
    const int gruen = LeseKomponente(strom);
    const int blau = LeseKomponente(strom);
    return QColor(rot, gruen, blau);
}

bool SchreibeFarbe(Datenstrom& strom, const QColor& farbe)
{
    return strom.SchreibeInt16(farbe.red()) && strom.SchreibeInt16(farbe.green()) && strom.SchreibeInt16(farbe.blue());
}

float AlsSingle(qint64 wert)
{
    return static_cast<float>(wert);
}
} // namespace

Rechteck::Rechteck(qint64 hPos, qint64 vPos, qint64 breite, qint64 hoehe, FormularLeinwand* fenster)
    : FormularObjekt(hPos, vPos, breite, hoehe, fenster)
{
    Aktiv = true;
}

Rechteck::Rechteck(qint64 version, Datenstrom& strom, FormularLeinwand* fenster)
    : FormularObjekt(strom, fenster)
{
    // The layout is the same in every form version.
    static_cast<void>(version);
    Farbe = LeseFarbe(strom);
    Linienbreite = strom.LeseInt16();
    HintergrundFarbe = LeseFarbe(strom);
    Transparent = strom.LeseBool();
    ObjektNummer = LesePunkte(strom);
    RahmenZeichnen = strom.LeseBool();
    Aktiv = false;
}

void Rechteck::ZeichneDich()
{
    FormularLeinwand* f = zFormularfenster;
    if (!f)
        return;
    if (!Transparent)
        f->ZeichneGefuelltesRechteck(HPos, VPos, Breite, Hoehe, HintergrundFarbe);
    ZeichneInhalt();
    // An unframed object shows a grey guide of its shape.
    const QColor farbe = RahmenZeichnen ? Farbe : Hilfsgrau;
    const qint64 stift = RahmenZeichnen ? Linienbreite : 1;
    if (Hoehe > 0)
        f->ZeichneRechteck(HPos, VPos, Breite + 1, Hoehe + 1, farbe, stift);
    else
        f->ZeichneLinie(HPos, VPos, HPos + Breite + 1, VPos, farbe, stift);
    if (Aktiv)
        ZeichneAnker();
}

void Rechteck::ZeichneDrag()
{
    FormularLeinwand* f = zFormularfenster;
    if (!f)
        return;
    if (Hoehe > 0)
        f->ZeichneRechteck(HDrag, VDrag, Breite + 1, Hoehe + 1, Draggrau, 1);
    else
        f->ZeichneLinie(HDrag, VDrag, HDrag + Breite + 1, VDrag, Draggrau, 1);
}

void Rechteck::ZeichneAnker()
{
    FormularLeinwand* f = zFormularfenster;
    if (!f)
        return;
    f->ZeichneAnker(HPos, VPos, Schwarz, 2, 2);
    f->ZeichneAnker(HPos + Breite, VPos, Schwarz, 2, 2);
    f->ZeichneAnker(HPos, VPos + Hoehe, Schwarz, 2, 2);
    f->ZeichneAnker(HPos + Breite, VPos + Hoehe, Schwarz, 2, 2);
}

bool Rechteck::ImAnker(qint64 x, qint64 y, qint64 radiusQuadrat) const
{
    const qint64 dx = x - HPos;
    const qint64 dy = y - VPos;
    return dx * dx + dy * dy < radiusQuadrat;
}

bool Rechteck::AnkerGetroffen(qint64 x, qint64 y, qint64 radius)
{
    const qint64 r2 = radius * radius;
    // Where handles overlap, the earlier corner wins.
    qint64 modus = 0;
    if (ImAnker(x, y, r2))
        modus = 1;
    else if (ImAnker(x - Breite, y, r2))
        modus = 2;
    else if (ImAnker(x - Breite, y - Hoehe, r2))
        modus = 3;
    else if (ImAnker(x, y - Hoehe, r2))
        modus = 4;
    ResizeMode = modus;
    return modus > 0;
}

void Rechteck::Resize(qint64 dx, qint64 dy)
{
    // The smallest side a resize leaves is 21 points.
    constexpr qint64 kleinste = 20;
    switch (ResizeMode) {
    case 0: BewegeUm(dx, dy); return;
    case 1:
        if (Hoehe - dy > kleinste) {
            SetzeHoehe(Hoehe - dy);
            BewegeUm(0, dy);
        }
        if (Breite - dx > kleinste) {
            SetzeBreite(Breite - dx);
            BewegeUm(dx, 0);
        }
        return;
    case 2:
        if (Hoehe - dy > kleinste) {
            SetzeHoehe(Hoehe - dy);
            BewegeUm(0, dy);
        }
        if (Breite + dx > kleinste)
            SetzeBreite(Breite + dx);
        return;
    case 3:
        if (Hoehe + dy > kleinste)
            SetzeHoehe(Hoehe + dy);
        if (Breite + dx > kleinste)
            SetzeBreite(Breite + dx);
        return;
    case 4:
        if (Hoehe + dy > kleinste)
            SetzeHoehe(Hoehe + dy);
        if (Breite - dx > kleinste) {
            BewegeUm(dx, 0);
            SetzeBreite(Breite - dx);
        }
        return;
    default: return;
    }
}

void Rechteck::Browsen(qint64 versatz, const std::shared_ptr<Schueler>& schueler, qint64 laufNummer)
{
    zSchueler = schueler;
    zLaufNummer = laufNummer;
    FormularLeinwand* f = zFormularfenster;
    if (!f)
        return;
    if (!Transparent)
        f->ZeichneGefuelltesRechteck(HPos, versatz + VPos, Breite, Hoehe, HintergrundFarbe);
    BrowseInhalt(versatz);
    if (RahmenZeichnen && Hoehe > 0)
        f->ZeichneRechteck(HPos, versatz + VPos, Breite + 1, Hoehe + 1, Farbe, Linienbreite);
}

void Rechteck::BrowseInhalt(qint64 versatz)
{
    if (zFormularfenster && RahmenZeichnen && Hoehe == 0)
        zFormularfenster->ZeichneLinie(HPos, versatz + VPos, HPos + Breite, versatz + VPos, Farbe, Linienbreite);
}

void Rechteck::Bearbeiten(bool datenbereich, bool direkt)
{
    static_cast<void>(datenbereich);
    static_cast<void>(direkt);
    if (!zFormularfenster)
        return;
    zFormularfenster->EditModus(*this, QStringLiteral("1"));
    zFormularfenster->InhalteLoeschen();
}

qint64 Rechteck::MitteH() const
{
    return static_cast<qint64>(std::trunc(static_cast<double>(HPos) + static_cast<double>(Breite) / 2.0));
}

qint64 Rechteck::MitteV() const
{
    return static_cast<qint64>(std::trunc(static_cast<double>(VPos) + static_cast<double>(Hoehe) / 2.0));
}

void Rechteck::BereichAendern(qint64 altesOben, qint64 neuesOben, qint64 neueBreite, qint64 neueHoehe)
{
    if (neueBreite < Breite || neueHoehe < Hoehe) {
        // Too large for the new area: left where it is and shown selected.
        Aktiv = true;
        return;
    }
    VPos += neuesOben - altesOben;
    if (VPos + Hoehe > neuesOben + neueHoehe) {
        VPos = neuesOben + neueHoehe - Hoehe;
        VerbindungenTrennen();
    }
    HPos = std::min(HPos, neueBreite - Breite);
    VPosOriginal = VPos;
}

std::unique_ptr<Rechteck> Rechteck::Clone() const
{
    auto kopie = std::make_unique<Rechteck>(HPos, VPos, Breite, Hoehe, zFormularfenster);
    KopiereNach(*kopie);
    return kopie;
}

void Rechteck::KopiereNach(Rechteck& kopie) const
{
    kopie.RahmenZeichnen = RahmenZeichnen;
    kopie.Linienbreite = Linienbreite;
    kopie.Farbe = Farbe;
    kopie.HintergrundFarbe = HintergrundFarbe;
    kopie.Transparent = Transparent;
    kopie.ObjektNummer = ObjektNummer;
    kopie.VerbVorgaenger.insert(kopie.VerbVorgaenger.end(), VerbVorgaenger.begin(), VerbVorgaenger.end());
    kopie.VerbNachfolger.insert(kopie.VerbNachfolger.end(), VerbNachfolger.begin(), VerbNachfolger.end());
}

bool Rechteck::Speichern(Datenstrom& strom) const
{
    return strom.SchreibePString(QString::fromLatin1(Kennung)) && RechteckfelderSpeichern(strom);
}

bool Rechteck::RechteckfelderSpeichern(Datenstrom& strom) const
{
    return strom.SchreibeFloat32(AlsSingle(HPos)) && strom.SchreibeFloat32(AlsSingle(VPos)) &&
        strom.SchreibeFloat32(AlsSingle(Breite)) && strom.SchreibeFloat32(AlsSingle(Hoehe)) &&
        SchreibeFarbe(strom, Farbe) && strom.SchreibeInt16(static_cast<qint16>(Linienbreite)) &&
        SchreibeFarbe(strom, HintergrundFarbe) && strom.SchreibeBool(Transparent) &&
        strom.SchreibeFloat32(AlsSingle(ObjektNummer)) && strom.SchreibeBool(RahmenZeichnen);
}

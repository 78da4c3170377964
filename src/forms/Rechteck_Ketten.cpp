// The vertical chains of a rectangle: its connections, the bounds they set,
// the growth step for one student and the printing of one rectangle.

#include "forms/Rechteck.h"

#include "forms/FormularDruckziel.h"
#include "forms/FormularLeinwand.h"

#include <algorithm>

namespace
{
// Dunkelrot marks existing links, Rot the start and Gruen the target of a connection.
const QColor Dunkelrot(190, 0, 0);
const QColor Rot(255, 0, 0);
const QColor Gruen(0, 200, 0);

// Erases each occurrence, so a partner entered twice is gone after one call. A pointer that is not
// in the list changes nothing, and the object itself is not deleted.
void AlleEntfernen(std::vector<Rechteck*>& liste, const Rechteck* objekt)
{
    liste.erase(std::remove(liste.begin(), liste.end(), objekt), liste.end());
}
} // namespace

// Enters one direction only. The son needs the matching VerbindenMitVater call, or its upper
// bounds ignore this rectangle. Duplicates are not checked here.
void Rechteck::VerbindenMitSohn(Rechteck* sohn)
{
    VerbNachfolger.push_back(sohn);
}

void Rechteck::VerbindenMitVater(Rechteck* vater)
{
    VerbVorgaenger.push_back(vater);
}

void Rechteck::VerbindungSohnLoeschen(Rechteck* sohn)
{
    AlleEntfernen(VerbNachfolger, sohn);
}

void Rechteck::VerbindungVaterLoeschen(Rechteck* vater)
{
    AlleEntfernen(VerbVorgaenger, vater);
}

// Takes this object out of its partners' lists before emptying its own, so that no linked
// neighbour keeps a pointer to it.
void Rechteck::VerbindungenTrennen()
{
    // Copies: a partner may be this object itself.
    const std::vector<Rechteck*> soehne = VerbNachfolger;
    const std::vector<Rechteck*> vaeter = VerbVorgaenger;
    for (Rechteck* sohn : soehne)
        sohn->VerbindungVaterLoeschen(this);
    for (Rechteck* vater : vaeter)
        vater->VerbindungSohnLoeschen(this);
    VerbNachfolger.clear();
    VerbVorgaenger.clear();
}

// Looks at the successors only; a link in which the other rectangle is the father is not found
// from here.
bool Rechteck::BereitsVerbunden(const Rechteck* anderes) const
{
    return std::find(VerbNachfolger.begin(), VerbNachfolger.end(), anderes) != VerbNachfolger.end();
}

bool Rechteck::HatAktiveVerbindungen() const
{
    const auto aktiv = [](const Rechteck* r) { return r->Aktiv; };
    return std::any_of(VerbNachfolger.begin(), VerbNachfolger.end(), aktiv) ||
        std::any_of(VerbVorgaenger.begin(), VerbVorgaenger.end(), aktiv);
}

// The smallest top edge among the sons, but at most the value passed in, which comes back
// unchanged without sons. With 800 passed and sons at 500 and 620 the result is 500.
qint64 Rechteck::UntereGrenze(qint64 grenze) const
{
    for (const Rechteck* sohn : VerbNachfolger)
        grenze = std::min(grenze, sohn->VPos);
    return grenze;
}

// Takes the largest bottom edge of the fathers: with 0 passed, a father at VPos 100 with Hoehe 40
// gives 140.
qint64 Rechteck::ObereGrenze(qint64 grenze) const
{
    for (const Rechteck* vater : VerbVorgaenger)
        grenze = std::max(grenze, vater->VPos + vater->Hoehe);
    return grenze;
}

// Active sons are left out, so only those with Aktiv unset can tighten the bound.
qint64 Rechteck::UntereNichtAktiveGrenze(qint64 grenze) const
{
    for (const Rechteck* sohn : VerbNachfolger) {
        if (!sohn->Aktiv)
            grenze = std::min(grenze, sohn->VPos);
    }
    return grenze;
}

qint64 Rechteck::ObereNichtAktiveGrenze(qint64 grenze) const
{
    for (const Rechteck* vater : VerbVorgaenger) {
        if (!vater->Aktiv)
            grenze = std::max(grenze, vater->VPos + vater->Hoehe);
    }
    return grenze;
}

void Rechteck::AutoResize(const std::shared_ptr<Schueler>& schueler)
{
    zSchueler = schueler;
    for (Rechteck* sohn : VerbNachfolger)
        sohn->VerschiebeUm(Verschiebung());
}

void Rechteck::Drucken(FormularDruckziel& drucker, qint64 versatz, const std::shared_ptr<Schueler>& schueler,
                       qint64 laufNummer, Formular* formular)
{
    zSchueler = schueler;
    zLaufNummer = laufNummer;
    // Positions lose the printer margin before conversion, extents do not: HPos 50 with a left
    // margin of 20 converts 30, while Breite is converted as it is.
    const qint64 x = drucker.HorResPoint(static_cast<double>(HPos - drucker.RandLinks()));
    const qint64 y = drucker.VerResPoint(static_cast<double>(versatz + VPos - drucker.RandOben()));
    const qint64 w = drucker.HorResPoint(static_cast<double>(Breite));
    const qint64 h = drucker.VerResPoint(static_cast<double>(Hoehe));
    if (!Transparent)
        drucker.RechteckFuellen(x, y, w, h, HintergrundFarbe);
    // The content comes after the fill, which would cover it, and before the frame, which stays on
    // top.
    DruckeInhalt(drucker, versatz, formular);
    if (RahmenZeichnen && Hoehe > 0)
        drucker.RechteckZeichnen(x, y, w, h, Linienbreite, Farbe);
}

void Rechteck::DruckeInhalt(FormularDruckziel& drucker, qint64 versatz, Formular* formular)
{
    static_cast<void>(formular);
    // A frame of height 0 is a single horizontal line, drawn here because Drucken frames only
    // heights above 0.
    if (!RahmenZeichnen || Hoehe != 0)
        return;
    const qint64 x = drucker.HorResPoint(static_cast<double>(HPos - drucker.RandLinks()));
    const qint64 y = drucker.VerResPoint(static_cast<double>(versatz + VPos - drucker.RandOben()));
    drucker.LinieZeichnen(x, y, drucker.HorResPoint(static_cast<double>(HPos + Breite - drucker.RandLinks())), y,
                          Linienbreite, Farbe);
}

void Rechteck::ZeichneVerbindungen()
{
    FormularLeinwand* f = zFormularfenster;
    if (!f)
        return;
    // Only links to sons are drawn, so a link entered on both sides is not drawn again from the
    // father list.
    for (const Rechteck* sohn : VerbNachfolger) {
        f->ZeichneAnker(MitteH(), MitteV(), Dunkelrot, 1, 1);
        f->ZeichneLinie(MitteH(), MitteV(), sohn->MitteH(), sohn->MitteV(), Dunkelrot, 1);
        f->ZeichneAnker(sohn->MitteH(), sohn->MitteV(), Dunkelrot, 1, 1);
    }
}

void Rechteck::ZeichneVerbindungsStart()
{
    // The line lies 5 above the bottom edge: VPos 100 and Hoehe 40 put it at 135.
    if (zFormularfenster)
        zFormularfenster->ZeichneLinie(HPos, VPos + Hoehe - 5, HPos + Breite - 5, VPos + Hoehe - 5, Rot, 5);
}

void Rechteck::ZeichneVerbindungsZiel()
{
    if (zFormularfenster)
        zFormularfenster->ZeichneLinie(HPos, VPos, HPos + Breite - 5, VPos, Gruen, 5);
}

/*
 * Holds the shared geometry of form objects: reading it from a stream, moving it, testing hits and
 * tracking how far an object grows in print. VPos and Hoehe are the working values, VPosOriginal
 * and HoeheOriginal the design they return to. SetzeVPos and SetzeHoehe write both sides,
 * VerschiebeUm only the working one, and Verschiebung reports the gap between them until
 * OriginalWiederherstellen closes it. The text-module operations do nothing here, so a kind of
 * object without modules need not override them.
 */
#include "forms/FormularObjekt.h"

#include "core/Datenstrom.h"

#include <cmath>

FormularObjekt::FormularObjekt(qint64 hPos, qint64 vPos, qint64 breite, qint64 hoehe, FormularLeinwand* fenster)
    : VPos(vPos)
    , Breite(breite)
    , Hoehe(hoehe)
    , zFormularfenster(fenster)
    , HPos(hPos)
    , VPosOriginal(vPos)
    , HoeheOriginal(hoehe)
{
}

FormularObjekt::FormularObjekt(Datenstrom& strom, FormularLeinwand* fenster)
    : zFormularfenster(fenster)
{
    // The order is the record's layout. After a failure the remaining values come out as 0, so the
    // caller has to ask the stream before using the object.
    HPos = LesePunkte(strom);
    VPos = LesePunkte(strom);
    Breite = LesePunkte(strom);
    Hoehe = LesePunkte(strom);
    VPosOriginal = VPos;
    HoeheOriginal = Hoehe;
}

qint64 FormularObjekt::LesePunkte(Datenstrom& strom)
{
    // 12.9 becomes 12 and -12.9 becomes -12. Infinity and NaN pass through trunc unchanged and
    // must be caught below, before the cast, which is undefined for them.
    const double wert = std::trunc(static_cast<double>(strom.LeseFloat32()));
    if (strom.Fehler())
        return 0;
    if (!std::isfinite(wert) || std::fabs(wert) > static_cast<double>(GroessterGespeicherterWert)) {
        strom.SetzeFehler(QStringLiteral("Ein Objekt des Formulars hat eine ungültige Lage oder Größe (%1).")
                              .arg(QString::number(wert)));
        return 0;
    }
    return static_cast<qint64>(wert);
}

void FormularObjekt::BewegeUm(qint64 dx, qint64 dy)
{
    HPos += dx;
    VPos += dy;
    // Takes over the whole current VPos, so a push from printing that was not yet undone would
    // become part of the design.
    VPosOriginal = VPos;
}

bool FormularObjekt::Getroffen(qint64 x, qint64 y) const
{
    // A line or a hairline is caught within 5 points of it.
    const qint64 m = (Breite < 3 || Hoehe < 3) ? 5 : 0;
    // The comparisons are strict: a box with HPos 10 and Breite 20 is hit from x 11 to 29. A thin
    // object gets the margin on all four sides, so a vertical line at 10 with Breite 0 is hit from
    // 6 to 14.
    return HPos - m < x && x < HPos + Breite + m && VPos - m < y && y < VPos + Hoehe + m;
}

void FormularObjekt::TextBausteinNeuBenennen(const QString&, const QString&) { }
void FormularObjekt::TextbausteineSuchen(Formular&) { }
void FormularObjekt::TextbausteinLoeschen(const QString&) { }

void FormularObjekt::OriginalWiederherstellen()
{
    VPos = VPosOriginal;
    Hoehe = HoeheOriginal;
}

void FormularObjekt::SetzeHPos(qint64 wert)
{
    HPos = wert;
}

void FormularObjekt::SetzeVPos(qint64 wert)
{
    VPos = wert;
    VPosOriginal = wert;
}

void FormularObjekt::SetzeHoehe(qint64 wert)
{
    Hoehe = wert;
    HoeheOriginal = wert;
}

void FormularObjekt::SetzeBreite(qint64 wert)
{
    Breite = wert;
}

void FormularObjekt::VerschiebeUm(qint64 d)
{
    // Measured from the design top, so repeated calls do not add up and the largest d wins: from
    // 100, a push of 30 gives 130, and a later one of 20 leaves it there.
    if (VPos < VPosOriginal + d)
        VPos = VPosOriginal + d;
}

qint64 FormularObjekt::Verschiebung() const
{
    // An object pushed from 100 to 130 and grown from 40 to 55 yields 30 + 15 = 45.
    return (VPos - VPosOriginal) + (Hoehe - HoeheOriginal);
}

void FormularObjekt::DragUm(qint64 dx, qint64 dy)
{
    // Counted from the resting place, so dx and dy are the whole distance since the drag began,
    // not the last step.
    HDrag = HPos + dx;
    VDrag = VPos + dy;
}

void FormularObjekt::BausteinEintragen(const QString&) { }

bool FormularObjekt::BausteineAktivieren()
{
    return false;
}

void FormularObjekt::LoescheFenster()
{
    zFormularfenster = nullptr;
}

void FormularObjekt::NeuesFenster(FormularLeinwand* fenster)
{
    zFormularfenster = fenster;
}

void FormularObjekt::GlobalbausteinLoeschen(const QString&) { }
void FormularObjekt::GlobalBausteinNeuBenennen(const QString&, const QString&) { }
void FormularObjekt::WennDannBausteineSuchen(Formular&) { }
void FormularObjekt::AlleBausteineSuchen(Formular&) { }
void FormularObjekt::WennDannBausteinLoeschen(const QString&) { }
void FormularObjekt::WennDannBausteinNeuBenennen(const QString&, const QString&) { }
void FormularObjekt::GlobalBausteineSuchen(Formular&) { }

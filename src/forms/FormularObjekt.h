#pragma once

#include <QString>
#include <QtGlobal>

class Datenstrom;
class Formular;
class FormularLeinwand;

// The root of every object a form page carries: its position and size in
// whole page points, the design values printing returns to, the drag outline
// and the selection flag, and the operations every form object offers, most
// of them empty here. A rectangle covers x from HPos to HPos + Breite and y
// from VPos to VPos + Hoehe.
//
// Geometry has two states: the design state (VPos and Hoehe equal their
// design values), which every designer operation keeps, and the state grown
// for one student while it is printed or previewed, which
// OriginalWiederherstellen ends.
class FormularObjekt
{
public:
    virtual ~FormularObjekt() = default;
    FormularObjekt(const FormularObjekt&) = delete;
    FormularObjekt& operator=(const FormularObjekt&) = delete;

    virtual void ZeichneDich() { }
    // A move in the designer: the new place becomes the design.
    virtual void BewegeUm(qint64 dx, qint64 dy);
    virtual bool Getroffen(qint64 x, qint64 y) const;

    virtual void TextBausteinNeuBenennen(const QString& alt, const QString& neu);
    virtual void TextbausteineSuchen(Formular& formular);
    virtual void TextbausteinLoeschen(const QString& name);

    virtual void OriginalWiederherstellen();
    virtual void SetzeHPos(qint64 wert);
    // Also the design value.
    virtual void SetzeVPos(qint64 wert);
    // Also the design value.
    virtual void SetzeHoehe(qint64 wert);
    virtual void SetzeBreite(qint64 wert);
    // Pushes the object down to d below its design top, never up.
    virtual void VerschiebeUm(qint64 d);
    // How far the bottom edge lies below its design place.
    virtual qint64 Verschiebung() const;
    // Places the drag outline; the object itself stays.
    virtual void DragUm(qint64 dx, qint64 dy);
    virtual void ZeichneDrag() { }

    virtual void BausteinEintragen(const QString& text);
    virtual bool BausteineAktivieren();
    virtual void LoescheFenster();
    virtual void NeuesFenster(FormularLeinwand* fenster);

    virtual void GlobalbausteinLoeschen(const QString& name);
    virtual void GlobalBausteinNeuBenennen(const QString& alt, const QString& neu);
    virtual void WennDannBausteineSuchen(Formular& formular);
    virtual void AlleBausteineSuchen(Formular& formular);
    virtual void WennDannBausteinLoeschen(const QString& name);
    virtual void WennDannBausteinNeuBenennen(const QString& alt, const QString& neu);
    virtual void GlobalBausteineSuchen(Formular& formular);

    qint64 xKlick = 0;
    qint64 VPos = 0;
    qint64 Breite = 0;
    qint64 Hoehe = 0;
    // The canvas the object draws on; none for an object only printed.
    FormularLeinwand* zFormularfenster = nullptr;
    qint64 HDrag = 0;
    qint64 VDrag = 0;
    qint64 HPos = 0;
    bool Aktiv = false;

    // The largest magnitude a stored position or size may have: up to it a
    // single-precision number holds every whole point exactly, so what is
    // read is written back unchanged.
    static constexpr qint64 GroessterGespeicherterWert = 1 << 24;

protected:
    FormularObjekt(qint64 hPos, qint64 vPos, qint64 breite, qint64 hoehe, FormularLeinwand* fenster);
    // Reads HPos, VPos, Breite and Hoehe, each a single-precision number
    // truncated toward zero.
    FormularObjekt(Datenstrom& strom, FormularLeinwand* fenster);

    // A stored single-precision number truncated toward zero; a value that is
    // not a number or beyond GroessterGespeicherterWert fails the stream.
    static qint64 LesePunkte(Datenstrom& strom);

    qint64 VPosOriginal = 0;
    qint64 HoeheOriginal = 0;
};

#pragma once

#include <QtGlobal>

class FormularObjekt;
class Rechteck;

// A box of four edges in page points: the frame around the selected objects
// of an area and the frame a drag may not leave. A frame meant to collect
// objects starts crossed over (left edge on the area's right border, top on
// its bottom): the first Anpassen makes it exactly that object's box, and a
// frame that collected nothing keeps a negative width and height.
class Rahmen
{
public:
    Rahmen() = default;
    Rahmen(qint64 links, qint64 rechts, qint64 oben, qint64 unten);
    virtual ~Rahmen() = default;

    // The window draws the drag frame itself.
    virtual void ZeichneDich() const { }
    virtual void BewegeUm(qint64 dx, qint64 dy);
    // Narrows the frame to the box.
    virtual void BereichAendern(qint64 links, qint64 rechts, qint64 oben, qint64 unten);
    // Widens the frame to hold the object's box.
    virtual void Anpassen(const FormularObjekt& objekt);
    // Fits the vertical extent to the room the object has between the
    // objects connected above and below it; the sides stay.
    virtual void DragAnpassen(const Rechteck& objekt);
    virtual qint64 Breite() const { return Rechts - Links; }
    virtual qint64 Hoehe() const { return Unten - Oben; }
    // The box lies inside the frame, edges included.
    virtual bool Enthalten(qint64 links, qint64 rechts, qint64 oben, qint64 unten) const;

    qint64 Links = 0;
    qint64 Rechts = 0;
    qint64 Oben = 0;
    qint64 Unten = 0;
};

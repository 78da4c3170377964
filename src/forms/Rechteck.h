#pragma once

#include "forms/FormularObjekt.h"

#include <QColor>

#include <memory>
#include <vector>

class FormularDruckziel;
class Schueler;

// The framed rectangle: a box with an optional frame (a line at height 0),
// frame colour and line width, a background colour or none, four corner
// handles for resizing, and the vertical chains it belongs to. The content
// objects (text rectangle, table, picture) derive from it and replace the
// content hooks; a plain rectangle has no content.
//
// Chains: a connection leads from a predecessor down to a successor. When the
// predecessor grows for a student, its successors are pushed down by as much,
// and their own successors with them. B is in A's VerbNachfolger exactly when
// A is in B's VerbVorgaenger; the operations below change one side each, the
// callers both. The lists refer to objects of the same area, which owns them
// all and cuts an object's connections before it deletes it.
class Rechteck : public FormularObjekt
{
public:
    // A new rectangle as the rectangle tool draws it: black frame of width
    // 1, white background, selected.
    Rechteck(qint64 hPos, qint64 vPos, qint64 breite, qint64 hoehe, FormularLeinwand* fenster);
    // Reads the fields of a rectangle record after its tag. Integers are
    // taken as stored; colour components are kept within 0 to 255. A failure
    // leaves the stream failed.
    Rechteck(qint64 version, Datenstrom& strom, FormularLeinwand* fenster);

    void ZeichneDich() override;
    void ZeichneDrag() override;

    virtual void ZeichneAnker();
    // The point lies within the radius of a corner (strictly); sets
    // ResizeMode to that corner (1 top left, 2 top right, 3 bottom right,
    // 4 bottom left) or to 0.
    virtual bool AnkerGetroffen(qint64 x, qint64 y, qint64 radius);
    // Resizes by the mouse movement at the handle of ResizeMode, or moves the
    // object for mode 0. A side that would become 20 points or less keeps its
    // size; the other side still changes.
    virtual void Resize(qint64 dx, qint64 dy);
    virtual void Drucken(FormularDruckziel& drucker, qint64 versatz, const std::shared_ptr<Schueler>& schueler,
                         qint64 laufNummer, Formular* formular);

    virtual void ZeichneVerbindungen();
    // Cuts every connection of the object on both sides.
    virtual void VerbindungenTrennen();
    virtual void VerbindenMitSohn(Rechteck* sohn);
    // Removes every occurrence.
    virtual void VerbindungSohnLoeschen(Rechteck* sohn);
    virtual void VerbindenMitVater(Rechteck* vater);
    // Only the successors are searched.
    virtual bool BereitsVerbunden(const Rechteck* anderes) const;
    // The lowest y the bottom edge may reach: the limit, or the highest top
    // edge of a successor.
    virtual qint64 UntereGrenze(qint64 grenze) const;
    // The growth step for one student: the object keeps its size and passes
    // on how far its bottom edge has moved to each successor.
    virtual void AutoResize(const std::shared_ptr<Schueler>& schueler);
    // The highest y the top edge may reach: the limit, or the lowest bottom
    // edge of a predecessor.
    virtual qint64 ObereGrenze(qint64 grenze) const;
    virtual void VerbindungVaterLoeschen(Rechteck* vater);
    virtual void ZeichneVerbindungsStart();

    // A copy of the same kind: a new, selected object with the same
    // geometry, look and number, naming the same neighbours (which do not
    // learn of the copy).
    virtual std::unique_ptr<Rechteck> Clone() const;
    // The record with its tag.
    virtual bool Speichern(Datenstrom& strom) const;
    // Deletes inside the content; a plain rectangle has none.
    virtual void Loeschen() { }
    // Whether the object may stand in a header or footer area.
    virtual bool KopfFussMoeglich() const { return true; }
    // Draws the object as filled for the student in the preview, moved down
    // by the offset.
    virtual void Browsen(qint64 versatz, const std::shared_ptr<Schueler>& schueler, qint64 laufNummer);
    // Opens the object's property panels.
    virtual void Bearbeiten(bool datenbereich, bool direkt);
    virtual qint64 MitteH() const;
    virtual qint64 MitteV() const;
    // The point lies closer to the top left corner than the root of the
    // squared radius.
    virtual bool ImAnker(qint64 x, qint64 y, qint64 radiusQuadrat) const;
    // Adapts the object to an area with a new top, width and height (Algorithms
    // of the page format change): keeps its distance from the top, is pulled
    // in, or is only marked active when it is too large.
    virtual void BereichAendern(qint64 altesOben, qint64 neuesOben, qint64 neueBreite, qint64 neueHoehe);
    // As UntereGrenze and ObereGrenze, selected partners left out.
    virtual qint64 UntereNichtAktiveGrenze(qint64 grenze) const;
    virtual qint64 ObereNichtAktiveGrenze(qint64 grenze) const;
    virtual bool HatAktiveVerbindungen() const;
    virtual void ZeichneVerbindungsZiel();

    // The record's tag.
    static constexpr const char* Kennung = "RE";

    qint64 ResizeMode = 0;
    std::vector<Rechteck*> VerbNachfolger;
    qint64 Linienbreite = 1;
    QColor Farbe = QColor(0, 0, 0);
    std::vector<Rechteck*> VerbVorgaenger;
    bool RahmenZeichnen = true;
    qint64 ObjektNummer = 0;
    bool Transparent = false;
    QColor HintergrundFarbe = QColor(255, 255, 255);

protected:
    // Content hooks, over the background and under the frame.
    virtual void ZeichneInhalt() { }
    virtual void DruckeInhalt(FormularDruckziel& drucker, qint64 versatz, Formular* formular);
    virtual void BrowseInhalt(qint64 versatz);
    // Fields 2 to 15 of the record, which every object kind writes after its
    // own tag.
    bool RechteckfelderSpeichern(Datenstrom& strom) const;
    // Copies look, number and neighbours onto a copy.
    void KopiereNach(Rechteck& kopie) const;

    // The student the object was last grown, printed or browsed for.
    std::shared_ptr<Schueler> zSchueler;
    qint64 zLaufNummer = 0;
};

#pragma once

#include "forms/Rahmen.h"
#include "forms/Rechteck.h"

#include <QColor>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <utility>
#include <vector>

class Datenstrom;
class Formular;
class FormularDruckziel;
class FormularLeinwand;
class FormularObjektAuswahl;

// One of the three horizontal bands of a form page: the header, the data or
// the footer area. It owns its objects in FormularObjekte, whose order is
// both the stacking order (index 0 in front: drawing and printing go from the
// last index down to 0) and the numbering of the stored connections. It keeps
// the designer's selection of them and reads and writes the area record with
// its connections block. All geometry is in whole page points.
class FormularBereich
{
public:
    // A new, empty area.
    FormularBereich(qint64 links, qint64 rechts, qint64 oben, qint64 unten, FormularLeinwand* fenster,
                    bool datenbereich);
    // Reads an area record of the given form version. A damaged record fails
    // the stream with a German message and leaves the area empty.
    FormularBereich(qint64 version, Datenstrom& strom, FormularLeinwand* fenster, bool datenbereich);
    virtual ~FormularBereich();
    FormularBereich(const FormularBereich&) = delete;
    FormularBereich& operator=(const FormularBereich&) = delete;

    // Adds a newly made object in front, as the only selected and the
    // current object.
    virtual void ObjektNeu(std::unique_ptr<Rechteck> objekt);
    // Deletes every selected object after cutting its connections.
    virtual void Loeschen();
    // Draws the objects onto the canvas, back to front.
    virtual void ZeichneDich();
    // Clears the selection.
    virtual void Deaktivieren();
    // Every object's ObjektNummer becomes its index.
    virtual void ObjekteIndizieren();
    virtual qint64 AnzahlObjekte() const { return static_cast<qint64>(FormularObjekte.size()); }
    virtual qint64 AnzahlAktiveObjekte() const { return static_cast<qint64>(zAktuelleObjekte.size()); }

    virtual qint64 LiefereHoehe() const { return Unten - Oben; }
    // Moves the top edge and every object (and the selection frame) with it.
    virtual void SetzeOben(qint64 oben);
    // Moves the bottom edge alone.
    virtual void SetzeUnten(qint64 unten);
    // Adapts the area and its objects to a changed page format.
    virtual void NeuesFormularFormat(qint64 rechts, qint64 oben, qint64 unten);

    virtual bool Speichern(Datenstrom& strom);

    // Printing and preview.
    // Orders the objects by rising top edge, equal tops back to front.
    virtual void ErzeugeSortierteListe();
    // Every object back to its design top edge and height.
    virtual void OriginalWiederherstellen();
    // The area filled for the student of that internal number, shifted down
    // by the offset: design restored, statistics computed, every object grown
    // from the top down, then printed back to front.
    virtual void Drucken(FormularDruckziel& drucker, qint64 versatz, qint64 schuelerID, qint64 laufNummer,
                         Formular* formular);
    // The area without student data, unshifted and not grown.
    virtual void Drucken(FormularDruckziel& drucker, Formular* formular);
    // A head or foot on a sheet of one student: unshifted and not grown, so
    // it keeps its place beside the data area, with that student's data
    // (without a student of that number, as without student data).
    void DruckenFuer(FormularDruckziel& drucker, qint64 schuelerID, qint64 laufNummer, Formular* formular);
    // As Drucken, drawn onto the canvas; the student's Abitur forecast is
    // computed as well.
    virtual void Browsen(qint64 versatz, qint64 schuelerID, qint64 laufNummer);
    virtual void Browsen();
    // A head or foot on a browse page of one student: as Browsen() at its
    // place, with that student's data (without a student of that number,
    // as Browsen()).
    void BrowsenFuer(qint64 schuelerID, qint64 laufNummer);
    // The lowest bottom edge of the objects, at least the area's top.
    virtual qint64 ObjekteUnten() const;

    // The text-module references, handed to every object from index 0 on.
    virtual void TextBausteinNeuBenennen(const QString& alt, const QString& neu);
    virtual void TextbausteineSuchen(Formular& formular);
    virtual void TextbausteinLoeschen(const QString& name);
    virtual void GlobalbausteinLoeschen(const QString& name);
    virtual void GlobalBausteinNeuBenennen(const QString& alt, const QString& neu);
    virtual void WennDannBausteineSuchen(Formular& formular);
    virtual void AlleBausteineSuchen(Formular& formular);
    virtual void WennDannBausteinLoeschen(const QString& name);
    virtual void WennDannBausteinNeuBenennen(const QString& alt, const QString& neu);
    virtual void GlobalBausteineSuchen(Formular& formular);

    // --- Selection and dragging (points on the page) ---
    // The box lies in the area, edges included.
    virtual bool ImBereich(qint64 links, qint64 rechts, qint64 oben, qint64 unten) const;
    // A plain click: the topmost object hit alone active; false, and none
    // active, when nothing is hit.
    virtual bool ObjektAusgewaehlt(qint64 x, qint64 y);
    // A Shift-click: the topmost object hit changes its state.
    virtual void ObjekteAktivUmschalten(qint64 x, qint64 y);
    // A press on a corner of an active object: that object alone active,
    // its ResizeMode the corner.
    virtual bool ObjekteAktivAnkerGetroffen(qint64 x, qint64 y, qint64 radius);
    // A press on an active object (even under an inactive one) makes it
    // current.
    virtual bool ObjektAktivGetroffen(qint64 x, qint64 y);
    virtual void ObjektAktivieren(Rechteck* objekt);
    virtual void ObjekteAktivAlle();
    // The rubber band: exactly the objects wholly inside, edges included.
    virtual void ObjekteAuswaehlen(qint64 links, qint64 rechts, qint64 oben, qint64 unten);
    virtual Rechteck* LiefereNeuesAktuellesObjekt() const;
    virtual void ObjektRahmenErzeugen();
    // Where the active objects may end up: the whole width of the area, and
    // up and down as far as inactive chain neighbours and the area allow.
    virtual Rahmen DragRahmenErzeugen() const;
    virtual void ObjekteBewegen(qint64 dx, qint64 dy);
    // The drag outlines at the whole offset from the press point.
    virtual void ObjekteDraggen(qint64 dx, qint64 dy);
    virtual void ZeichneDragObjekte();
    // The end of a move: the objects move by the offset when the moved frame
    // stays within the drag frame; false, nothing moved, otherwise.
    virtual bool VerschiebenBeenden(qint64 dx, qint64 dy, const Rahmen& drag);
    // The end of a resize: the object clamped into the drag frame.
    virtual void GroesseBeenden(Rechteck& objekt, const Rahmen& drag);
    // The arrow keys 28 left, 29 right, 30 up, 31 down, a step of 10 with
    // Shift, else 1; a step that does not fit does nothing.
    virtual void BearbeiteTaste(qint64 taste, bool umschalt);
    // The green mark of the area being edited.
    virtual void MarkiereDich();

    // --- Clipboard and duplicating ---
    // The program's form clipboard gets copies of the selected objects, their
    // tops measured from the area's top.
    virtual void Copy();
    // Copy, then the selected objects deleted.
    virtual void Cut();
    // The clipboard's objects in front of all others and selected, at the
    // same distance below the area's top; refused as a whole, with a message,
    // when one does not fit or may not stand outside the data area.
    virtual void Paste();
    // Copies of the selected objects in front, 5 points aside.
    virtual void Klonen();
    // The message of a refused paste: n objects do not fit, c may stand in
    // the data area only; empty when nothing is refused.
    static QString EinfuegenMeldung(qint64 n, qint64 c);

    // --- Connecting objects of the data area ---
    // The topmost object hit becomes the father of a planned connection;
    // every object is deactivated. False when nothing is hit.
    virtual bool VerbindungStart(qint64 x, qint64 y);
    // The topmost object hit that begins at most 1 point above the father's
    // bottom becomes the son.
    virtual bool VerbindungZiel(qint64 x, qint64 y);
    // Connects father and son, or disconnects them when they are connected.
    virtual void ObjekteVerbinden();
    // The father's red mark and the green mark of every possible son.
    virtual void ZeichneGeplanteVerbindung();
    virtual void ZeichneVerbindungen();

    // --- Alignment, stacking order and geometry of the selection ---
    // The edge alignments place every selected object on the selection
    // frame's edge; tops and bottoms are first tested against the area and the
    // chains (false: refused, nothing changed). Centring uses the area's
    // centre line.
    virtual bool AnpassenOben();
    virtual bool AnpassenLinks();
    virtual bool AnpassenRechts();
    virtual bool AnpassenUnten();
    virtual void AnpassenZentriert();
    // The selected objects to the front or back, or one place, keeping their
    // relative order.
    virtual void ObjektEbeneGanzVor();
    virtual void ObjektEbeneVor();
    virtual void ObjektEbeneHinten();
    virtual void ObjektEbeneGanzHinten();
    // Every selected object takes the value; the matching test comes first.
    virtual void SetzeHPos(qint64 wert);
    virtual void SetzeVPos(qint64 wert);
    virtual void SetzeBreite(qint64 wert);
    virtual void SetzeHoehe(qint64 wert);
    // Whether every selected object may take the value: within the area's
    // right, top and bottom edges and between the chain neighbours, a bound
    // reached exactly allowed. An empty selection passes.
    virtual bool NeueHPosMoeglich(qint64 wert) const;
    virtual bool NeueVPosMoeglich(qint64 wert) const;
    virtual bool NeueBreiteMoeglich(qint64 wert) const;
    virtual bool NeueHoeheMoeglich(qint64 wert) const;
    virtual bool NeuerObererWertMoeglich(qint64 wert) const;
    virtual bool NeuerUntererWertMoeglich(qint64 wert) const;
    // --- Property values of the selection ---
    // The keys "links", "oben", "breite", "hoehe", "rahmen", "rahmenfarbe",
    // "linienbreite", "transparent", "hintergrund": whether every selected
    // object holds the same value (false for none selected or another text),
    // and that value as the panel shows it ("1"/"0" for flags, empty for
    // colours), "-" when mixed.
    virtual bool WerteGleich(const QString& schluessel) const;
    virtual QString WertAusgeben(const QString& schluessel) const;
    virtual void SetzeFarbe(const QColor& farbe);
    virtual void SetzeHintergrundFarbe(const QColor& farbe);
    // Of the first selected object; only after WerteGleich of the colour.
    virtual QColor AktuelleFarbe() const;
    virtual QColor AktuelleHintergrundFarbe() const;
    virtual void SetzeRahmenzeichnen(bool wert);
    virtual void SetzeLinienbreite(qint64 wert);
    virtual void SetzeTransparent(bool wert);
    // The values a typed position or size ("links", "oben", "breite",
    // "hoehe") may take for every selected object at once: each object stays
    // within the area and its chain, sizes are not negative, and connected
    // objects keep their top. von > bis when no value fits.
    std::pair<qint64, qint64> ErlaubteWerte(const QString& art) const;
    // The whole selection moved by d (negative up); selected partners move
    // together.
    virtual bool VertikaleBewegungMoeglich(qint64 d) const;

    // The object at that index; nullptr outside the list.
    Rechteck* Objekt(qint64 index) const;

    std::vector<std::unique_ptr<Rechteck>> FormularObjekte;
    qint64 Oben = 0;
    qint64 Unten = 0;
    qint64 Links = 0;
    qint64 Rechts = 0;
    Rechteck* aktuellesObjekt = nullptr;
    Rechteck* zZielObjekt = nullptr;
    bool IstDatenbereich = false;
    // References to the objects in the order ErzeugeSortierteListe found.
    std::vector<Rechteck*> FormularObjekteSortiert;
    FormularLeinwand* zFormularfenster = nullptr;
    // The selected objects, each with its Aktiv flag set.
    std::vector<Rechteck*> zAktuelleObjekte;
    Rahmen ObjektRahmen;
    Rechteck* zStartObjekt = nullptr;

protected:
    virtual void VerbindungenSpeichern(Datenstrom& strom);
    virtual void VerbindungenLaden(qint64 version, Datenstrom& strom);
    // The selection frame crossed over the area's bounds, so that the first
    // object widened into it defines it alone.
    void RahmenLeeren();

private:
    // Puts the copy's objects in front of the area's, selected, from
    // positions relative to the area's top.
    void KopieEinsetzen(FormularObjektAuswahl& kopie);
    // Reads one object record; false when the stream failed or the tag is
    // refused.
    bool ObjektLesen(qint64 version, Datenstrom& strom);
    template <typename F>
    void FuerJedesObjekt(F&& f);
};

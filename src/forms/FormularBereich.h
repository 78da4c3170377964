#pragma once

#include "forms/Rahmen.h"
#include "forms/Rechteck.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

class Datenstrom;
class Formular;
class FormularDruckziel;
class FormularLeinwand;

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
    // As Drucken, drawn onto the canvas; the student's Abitur forecast is
    // computed as well.
    virtual void Browsen(qint64 versatz, qint64 schuelerID, qint64 laufNummer);
    virtual void Browsen();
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
    // Reads one object record; false when the stream failed or the tag is
    // refused.
    bool ObjektLesen(qint64 version, Datenstrom& strom);
    template <typename F>
    void FuerJedesObjekt(F&& f);
};

#pragma once

#include <QColor>
#include <QString>
#include <QtGlobal>

class Formular;
class QImage;
class QPainter;
class Rechteck;
class Textrechteck;

// What the form objects, the areas and the separators see of the designer
// window: the seven drawing operations of its page picture, the calls that
// open an object's properties, fill its content tree and redraw, and the form
// it shows. Every position is in page points; the
// window adds its own margin around the page and never hands the zoom to the
// objects. An object read only to be printed has no canvas at all.
class FormularLeinwand
{
public:
    virtual ~FormularLeinwand() = default;

    virtual void ZeichneLinie(qint64 x1, qint64 y1, qint64 x2, qint64 y2, const QColor& farbe, qint64 stift) = 0;
    // A ring 8 points across centred on (x, y); the pen is set to a, then to
    // b, so b is the size drawn with.
    virtual void ZeichneAnker(qint64 x, qint64 y, const QColor& farbe, qint64 stiftA, qint64 stiftB) = 0;
    virtual void ZeichneRechteck(qint64 x, qint64 y, qint64 breite, qint64 hoehe, const QColor& farbe,
                                 qint64 stift) = 0;
    virtual void ZeichneGefuelltesRechteck(qint64 x, qint64 y, qint64 breite, qint64 hoehe, const QColor& farbe) = 0;
    // One line of text, (x, y) the left end of its baseline.
    virtual void ZeichneText(qint64 x, qint64 y, const QString& text, const QColor& farbe, const QString& schrift,
                             qint64 groesse) = 0;
    virtual void ZeichneBild(qint64 x, qint64 y, qint64 breite, qint64 hoehe, const QImage& bild) = 0;
    // One line of text inside the box, aligned 1 left, 2 centred, 3 right.
    virtual void ZeichneTextinRechteck(qint64 x, qint64 y, qint64 breite, qint64 hoehe, const QString& text,
                                       const QColor& farbe, const QString& schrift, qint64 groesse, bool fett,
                                       bool kursiv, bool unterstrichen, qint64 ausrichtung) = 0;

    // Shows the property panels of the comma list for the object.
    virtual void EditModus(Rechteck& objekt, const QString& panele)
    {
        static_cast<void>(objekt);
        static_cast<void>(panele);
    }
    // Opens the in-place editor over the text object.
    virtual void TextEditieren(Textrechteck& objekt) { static_cast<void>(objekt); }
    // Puts the text in place of the open in-place editor's selection; nothing
    // while no editor is open.
    virtual void TextEinfuegen(const QString& text) { static_cast<void>(text); }
    // The text object takes placeholders from the content tree with the
    // property groups of the comma list.
    virtual void TextBausteinEditieren(Textrechteck& objekt, const QString& gruppen)
    {
        static_cast<void>(objekt);
        static_cast<void>(gruppen);
    }
    // Empties the content tree.
    virtual void InhalteLoeschen() { }
    // Fills the content tree with the placeholder categories of the comma
    // list, in that order.
    virtual void InhalteZeigen(const QString& rubriken) { static_cast<void>(rubriken); }
    // Redraws the page and marks the form changed.
    virtual void UpdateZeichenebene() { }
    // Shows the current values of the table being edited in its panels.
    virtual void EigenschaftenTabelleAnpassen() { }
    // The form the canvas shows; nullptr for none.
    virtual Formular* AktuellesFormular() { return nullptr; }
    // A painter over the page picture with its origin at the page's top left
    // corner, in points, for content that lays out styled text; nullptr
    // where the canvas has none.
    virtual QPainter* Maler() { return nullptr; }
};

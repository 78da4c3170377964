/*
 * Turns a marking's style record into cell contents and paints such a cell. FachZeichen, Name and
 * Kurszeichen decide whether the marking is displayed on that part and build either a plain or a
 * styled Darstellung. Malen then draws from that value alone, without knowing the marking.
 */
#include "ui/controls/Markenvorschau.h"

#include "rules/MarkDarstellung.h"

#include <QPainter>

namespace
{
const QColor kWeiss(0xFF, 0xFF, 0xFF);

QString Klammer(const QString& text, bool geklammert)
{
    return geklammert ? QStringLiteral("(") + text + QStringLiteral(")") : text;
}

// The styles of the record on a part the marking is shown on.
Darstellung Gestaltet(const MarkDarstellung& d, const QString& text)
{
    Darstellung z;
    z.Zeichen = text;
    z.fett = d.fett;
    z.kursiv = d.kursiv;
    z.unterstrichen = d.unterstrichen;
    // Malen does not read this flag; the brackets it draws are already part of the text.
    z.geklammert = d.geklammert;
    z.Farbe = d.FarbeAnzeigen ? d.Farbe : kWeiss;
    return z;
}

Darstellung Schlicht(const QString& text)
{
    Darstellung z;
    z.Zeichen = text;
    return z;
}
} // namespace

namespace Markenvorschau
{
Darstellung FachZeichen(const MarkDarstellung& d)
{
    return Schlicht(d.FachDarstellen && d.FachZeichenAnzeigen ? d.FachZeichen : QString());
}

Darstellung Name(const MarkDarstellung& d, bool fachliste)
{
    if (!fachliste || !d.FachDarstellen)
        return Schlicht(d.Bezeichnung);
    return Gestaltet(d, Klammer(d.Bezeichnung, d.geklammert));
}

Darstellung Kurszeichen(const MarkDarstellung& d)
{
    if (!d.KurseDarstellen)
        return Schlicht(QString());
    // A character that is not shown leaves the cell empty, brackets too.
    return Gestaltet(d, d.KursZeichenAnzeigen ? Klammer(d.KursZeichen, d.geklammert) : QString());
}

void Malen(QPainter& g, const QRect& zelle, const Darstellung& zelleninhalt, Qt::Alignment ausrichtung)
{
    g.save();
    // Going through rgb() drops the alpha value, so the cell is filled opaquely.
    g.fillRect(zelle, QColor(zelleninhalt.Farbe.rgb()));
    QFont schrift = g.font();
    schrift.setBold(zelleninhalt.fett);
    schrift.setItalic(zelleninhalt.kursiv);
    schrift.setUnderline(zelleninhalt.unterstrichen);
    g.setFont(schrift);
    g.setPen(QColor(0, 0, 0));
    // Three pixels stay free on either side: a cell 50 wide leaves 44 for the text. The elision
    // below measures with the font set above, so bold text is shortened by its real width.
    const QRect textfeld = zelle.adjusted(3, 0, -3, 0);
    g.drawText(textfeld, int(ausrichtung),
               g.fontMetrics().elidedText(zelleninhalt.Zeichen, Qt::ElideRight, textfeld.width()));
    g.restore();
}
} // namespace Markenvorschau

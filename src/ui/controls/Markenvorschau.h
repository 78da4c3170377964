#pragma once

#include "rules/Darstellung.h"

#include <QRect>
#include <QString>

class MarkDarstellung;
class QPainter;

// The preview of one marking's display style as a list row shows it: the
// subject characters, the name as a subject shows it and the course character
// as a course shows it. Each cell is a Darstellung whose Zeichen is the text
// as drawn (brackets included), with the styles and the background colour it
// is drawn with; a part the marking is not shown on is plain on white.
namespace Markenvorschau
{
// The subject characters: shown on the subject and switched on, else empty.
Darstellung FachZeichen(const MarkDarstellung& d);
// The name. A subject marking (fachliste) styles it as a subject carries the
// marking; a course marking lists it plain.
Darstellung Name(const MarkDarstellung& d, bool fachliste);
// The course character, bracketed when the style says so, as a course
// carrying the marking shows it; empty when the character is not shown.
Darstellung Kurszeichen(const MarkDarstellung& d);

// Fills the cell with the background colour and draws the text in black with
// the cell's bold, italic and underline, at the given alignment.
void Malen(QPainter& g, const QRect& zelle, const Darstellung& zelleninhalt, Qt::Alignment ausrichtung);
} // namespace Markenvorschau

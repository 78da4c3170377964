#pragma once

#include "forms/TextMitStil.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <vector>

class Formularfeld;
class QPainter;

// One piece of a laid-out line: the characters of one run on one line, drawn
// with its baseline at (X, Grundlinie).
struct Textstueck
{
    QString Text;
    QFont Schrift;
    QColor Farbe;
    qint64 X = 0;
    qint64 Grundlinie = 0;
};

// The line layout of a text area's styled text in its box: the lines break at
// the box width (QTextLayout, at word boundaries, and inside a word only where
// the word alone is wider than the box; a paragraph break always ends a line)
// and are stacked from 1 point below the top; a line is drawn only when its
// bottom lies inside the box, so the first line that does not fit ends the
// text. The layout says when it ended a text early, so that no print drops
// part of a text unnoticed. Left and default lines start 2 points right of the box,
// right-aligned lines end 2 points left of its right edge, centred lines sit
// at (width - line width) / 2. A line's height is the largest line height of
// its runs, its baseline the largest ascent below its top. Every size is in
// units of the target: points on screen, printer units on paper (a run's size
// is its font's pixel size). All measures are whole units, truncated.
namespace Textlayout
{
// The font of a text area's text that names none: the font the designer's
// text panel starts with.
QString Standardschrift();
// The font a run is measured and drawn in.
QFont RunSchrift(const Stilrun& run);
// The width of the characters erster..letzter (indices into the plain text)
// that run `run`, starting at `runStart`, holds; line ends are not measured.
qint64 RunBreite(const Stilrun& run, qint64 runStart, qint64 erster, qint64 letzter);
// The length of the text without what prints nothing at its end: blanks,
// line ends and the empty lines they leave. Whether a text fits its box is
// measured on that part alone, for text areas and table cells alike, so a
// text ending in a line break fits where its printed lines do.
qsizetype GedruckteLaenge(QStringView text);
// A text laid out in its box: the pieces of the lines that fit, and whether
// they are the whole text. It is not whole when a line within the printed
// length (GedruckteLaenge) lies below the box's foot, or when a line is
// wider than the box (a box narrower than one character).
struct Textsatz
{
    std::vector<Textstueck> Stuecke;
    bool Ganz = true;
};
// The pieces of every line that fits the box whose top left corner is (x, y).
// einzug and kopf are the 2 and 1 points of the inset in the target's units
// (a printer's units are far smaller than points).
Textsatz Setzen(const TextMitStil& text, qint64 breite, qint64 hoehe, qint64 x, qint64 y, qint64 einzug = 2,
                qint64 kopf = 1);
std::vector<Textstueck> Zeilen(const TextMitStil& text, qint64 breite, qint64 hoehe, qint64 x, qint64 y,
                               qint64 einzug = 2, qint64 kopf = 1);
// Draws the field's text in its box (Breite x Hoehe) at (x, y); false when
// part of it did not fit and is not drawn.
bool SchreibeStyledText(QPainter& maler, const Formularfeld& feld, qint64 x, qint64 y, qint64 einzug = 2,
                        qint64 kopf = 1);
// Draws the pieces of one line.
void TextZeileSchreiben(QPainter& maler, const std::vector<Textstueck>& stuecke);
} // namespace Textlayout

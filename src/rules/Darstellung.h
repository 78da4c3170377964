#pragma once

#include <QColor>
#include <QString>

// The combined display of a subject or a course: what the grids and printouts
// draw with. Made afresh for every cell, never kept.
class Darstellung
{
public:
    // No symbol, no styles, opaque white.
    Darstellung() = default;

    QString Zeichen;
    bool fett = false;
    bool geklammert = false;
    bool kursiv = false;
    bool unterstrichen = false;
    QColor Farbe = QColor(255, 255, 255);
};

#pragma once

#include "core/Feldgrenzen.h"

#include <QColor>
#include <QString>
#include <QtGlobal>

class Datenstrom;

// One column of a form table: its content (one placeholder in angle
// brackets, filled for every row, or a text every row shows), its width in
// points, alignment (1 left, 2 centred, 3 right), text styles, whether its
// look follows the form's marking styles, and its background.
class Spalte
{
public:
    // 40 points, left-aligned, no styles, no content, transparent on white.
    Spalte() = default;
    // Reads a column record of that form version; placeholders of records
    // before version 6 are converted to their current spelling.
    Spalte(qint64 version, Datenstrom& strom);

    // A content beyond MaxBytesKursinfo is refused (the stream fails).
    bool Speichern(Datenstrom& strom) const;
    // The bytes of the stored content (UTF-8): its one-byte length.
    static constexpr qint64 MaxBytesKursinfo() { return Feldgrenzen::KurzerText; }
    // Sets the colour only: a transparent column stays so.
    void SetzeHintergrundFarbe(const QColor& farbe) { HintergrundFarbe = farbe; }

    // The fewest bytes a record of that version takes.
    static qint64 MindestBytes(qint64 version);

    QString Kursinfo;
    qint64 Ausrichtung = 1;
    qint64 Breite = 40;
    bool Fett = false;
    bool Kursiv = false;
    bool Unterstrichen = false;
    bool Markierung = false;
    QColor HintergrundFarbe = QColor(255, 255, 255);
    bool Transparent = true;
};

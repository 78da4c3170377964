#pragma once

#include "core/Feldgrenzen.h"

#include <QColor>
#include <QString>

#include <memory>

class Datenstrom;

// How one marking shows on the screen and on paper: a cell colour, a symbol
// in front of a subject or a course, bold, italic or underlined text and a
// course grade in brackets. The rule file holds one display per marking ID;
// the container combines the displays of a marking set (Darstellung).
class MarkDarstellung
{
public:
    // All flags off, both symbols empty, opaque white.
    MarkDarstellung(qint64 id, const QString& bezeichnung, bool fachMarkierung);
    MarkDarstellung(qint64 id, const QString& bezeichnung);
    // Reads the rule file's layout of a display. This layout is the rule
    // file's only; the document and the forms store displays their own way.
    explicit MarkDarstellung(Datenstrom& strom);

    bool Speichern(Datenstrom& strom) const;
    std::shared_ptr<MarkDarstellung> Clone() const;

    // The display as the document and the form files keep it after the ID:
    // the seven flags and two symbols in their order, read here without the
    // colour (each file limits the colour parts its own way) ...
    void AnzeigeLesen(Datenstrom& strom);
    // ... and written with the colour's three Int16.
    bool AnzeigeSpeichern(Datenstrom& strom) const;
    // Takes the flags, symbols and colour of another display; ID, name and
    // kind stay.
    void AnzeigeUebernehmen(const MarkDarstellung& andere);

    // The most UTF-8 bytes the document and the form files keep of each
    // symbol; their writers cut a longer one, editors refuse it.
    static constexpr qint64 MaxBytesZeichen() { return Feldgrenzen::KurzerText; }

    // Fewest bytes of a stored display: ID, three empty PStrings, ten
    // flags and the colour's three Int16.
    static constexpr qint64 MindestBytes = 2 + 3 * 1 + 10 * 1 + 6;

    bool FachDarstellen = false;
    bool KurseDarstellen = false;
    bool FachZeichenAnzeigen = false;
    QString FachZeichen;
    bool KursZeichenAnzeigen = false;
    QString KursZeichen;
    bool fett = false;
    bool kursiv = false;
    bool geklammert = false;
    bool unterstrichen = false;
    bool FarbeAnzeigen = false;
    QColor Farbe = QColor(255, 255, 255);
    qint64 ID = 0;
    QString Bezeichnung;
    bool FachMarkierung = false;
};

using MarkDarstellungPtr = std::shared_ptr<MarkDarstellung>;

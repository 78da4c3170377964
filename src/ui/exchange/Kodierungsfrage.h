#pragma once

#include "core/TextKodierung.h"
#include "exchange/Kodierungspruefung.h"

#include <QList>

#include <optional>

class TextCodierer;

// What the import windows tell or ask after the encoding test of their files
// (Kodierungspruefung), with the encodings named as the chooser shows them.
namespace Kodierungsfrage
{
struct Antwort
{
    // The finding in the chosen encoding.
    Kodierungspruefung::Befund Art = Kodierungspruefung::Befund::Text;
    // The files are no text: they are not to be imported.
    bool KeinText = false;
    // The encoding the user took instead; none to keep the chosen one.
    std::optional<TextEncoding> Gewaehlt;
};

// Tests the files in the chosen encoding. A file that is no text is told; an
// unsuitable encoding is told, or, with anbieten, the encoding in which every
// line is text is offered; UTF-8 read in another 8-bit encoding is always
// asked about.
Antwort Stellen(const QList<Kodierungspruefung::Datei>& dateien, TextEncoding gewaehlt, bool anbieten);
// Selects the chooser's first row of the encoding.
void Waehlen(TextCodierer& waehler, TextEncoding kodierung);
} // namespace Kodierungsfrage

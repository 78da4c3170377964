#pragma once

#include "core/TextKodierung.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

// The test of outside text files before their records are read, shared by
// the student imports: every line is decoded in the chosen encoding, so that
// nothing goes in garbled, and a file that is no text is not read at all.
namespace Kodierungspruefung
{
// One file's lines as read, without their line breaks.
struct Datei
{
    // Named in the messages (empty: "die Datei").
    QString Name;
    QList<QByteArray> Zeilen;
    // The file's text width (Datensatztrenner::Textbreite): 0 8-bit, 1 16-bit
    // little-endian, 2 16-bit big-endian.
    int Breite = 0;
    // The line of the file (from 1) on which line i begins; i + 1 without.
    std::function<qint64(qint64 i)> Nummer;
    // The plain UTF-16 choice reads the file in its own byte order (the
    // reader does so), not big-endian.
    bool Utf16InEigenerReihenfolge = false;
};

enum class Befund {
    // Every line is text in the encoding.
    Text,
    // A line is no valid text in it, or holds control characters in it
    // while another encoding reads every line as text.
    Ungeeignet,
    // A line holds control characters other than tab, CR and LF and no
    // encoding on offer reads it without: no text file, not to be imported.
    KeinText,
    // Every line is valid UTF-8 and some hold bytes above 127, but another
    // 8-bit encoding is chosen: its umlauts would go in garbled.
    Utf8Verfaelscht,
};

struct Ergebnis
{
    Befund Art = Befund::Text;
    // The file and its line (from 1) of the finding.
    QString Datei;
    qint64 Zeile = 0;
    // The encoding to offer instead: the first on offer in which every line
    // of every file is text (UTF-8 for Utf8Verfaelscht); none when none is.
    std::optional<TextEncoding> Vorschlag;
};

// Tests the files in the chosen encoding; angebot lists the encodings to
// offer instead, in the order of preference. A 16-bit file is offered 16-bit
// encodings of its byte order only, an 8-bit file 8-bit encodings only.
Ergebnis Pruefen(const QList<Datei>& dateien, TextEncoding gewaehlt, const QList<TextEncoding>& angebot);

// The encodings' names as the encoding chooser shows them.
using Namen = std::function<QString(TextEncoding)>;
// The German message of a finding in the chosen encoding (empty for Text).
QString Meldung(const Ergebnis& ergebnis, TextEncoding gewaehlt, const Namen& namen);
// The question that offers the suggested encoding (empty without one).
QString Frage(const Ergebnis& ergebnis, const Namen& namen);
} // namespace Kodierungspruefung

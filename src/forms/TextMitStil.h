#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>

#include <vector>

class Datenstrom;
class QTextDocument;

// The alignment of one paragraph. Standard is the alignment the text area
// gives a paragraph that sets none (left for the program's texts).
enum class Absatzausrichtung { Standard, Links, Zentriert, Rechts };

// One piece of a styled text with its own character attributes. Line ends
// inside the text separate paragraphs.
struct Stilrun
{
    QString Text;
    QString Schrift;
    qint64 Groesse = 12;
    bool Fett = false;
    bool Kursiv = false;
    bool Unterstrichen = false;
    QColor Farbe = Qt::black;

    bool operator==(const Stilrun&) const = default;
};

// A styled text built run by run. The overview texts of the exam planning and
// of the student window are assembled here and then shown in a text area;
// callers also read the runs back, so the runs stay exactly as appended and
// are never merged or split.
class TextMitStil
{
public:
    // The most bytes of RTF one styled text may take in a form file: the
    // record's length field is a signed 16-bit integer.
    static constexpr qint64 MaxRTFBytes = 32767;

    TextMitStil() = default;
    // Reads one styled-text record of a form file of that format version
    // (1 to 13). A damaged record fails the stream and leaves what was read.
    TextMitStil(qint64 version, Datenstrom& strom);

    // Index of the last run, -1 for an empty text.
    qint64 MaxRun() const;
    void TextAnfuegen(const QString& text, const QString& schrift, qint64 groesse, bool fett, bool kursiv,
                      bool unterstrichen, const QColor& farbe);
    // Inserts a run before the run at that index; 0 puts it in front, an index
    // past the end appends.
    void TextEinfuegen(qint64 position, const QString& text, const QString& schrift, qint64 groesse, bool fett,
                       bool kursiv, bool unterstrichen, const QColor& farbe);
    // The run at 0 .. MaxRun(); an index outside gives an empty run.
    const Stilrun& ZeigeRun(qint64 index) const;
    // An independent copy of that run.
    Stilrun RunClone(qint64 index) const;
    // The plain text of all runs.
    QString ZeigeText() const;
    // Replaces the content of the document by the runs, one character format
    // per run, so that a text area shows the styled text.
    // Also gives every block the alignment of its paragraph.
    void ZeigeStyledText(QTextDocument& ziel) const;
    // Replaces the content by the document's styled text: one run per
    // fragment, a line end per block break, each block's alignment. A
    // fragment that names no font gets standardschrift (the font the text
    // was shown in), or no name when that is empty.
    void Uebernehmen(const QTextDocument& quelle, const QString& standardschrift = QString());
    // An independent copy of the whole text.
    TextMitStil Clone() const { return *this; }

    // Paragraphs: one more than the line ends in the plain text.
    qint64 AnzahlAbsaetze() const;
    // The alignment of paragraph 0 .. AnzahlAbsaetze() - 1 (Standard outside).
    Absatzausrichtung ZeigeAusrichtung(qint64 absatz) const;
    void SetzeAusrichtung(qint64 absatz, Absatzausrichtung ausrichtung);

    // The content as RTF (7-bit, paragraph alignments included).
    QByteArray ZeigeRTFString() const;
    // Replaces the content by the RTF text; damaged RTF gives what could be read.
    void SetzeRTFString(const QByteArray& rtf);

    // Writes the current record (format version 13): the RTF with a signed
    // 16-bit length. RTF beyond MaxRTFBytes is refused: nothing is written and
    // the stream fails with a message naming the text area `bereich`.
    bool Speichern(Datenstrom& strom, const QString& bereich = QString()) const;

private:
    // Gives every paragraph the alignment of an old record's code: 1 left,
    // 2 centred, 3 right, anything else the default.
    void SetzeRichtung(qint64 code);

    std::vector<Stilrun> zRuns;
    // Alignment per paragraph; paragraphs beyond the list have Standard.
    std::vector<Absatzausrichtung> zAusrichtungen;
};

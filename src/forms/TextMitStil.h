#pragma once

#include <QColor>
#include <QString>

#include <vector>

class QTextDocument;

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
    TextMitStil() = default;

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
    void ZeigeStyledText(QTextDocument& ziel) const;

private:
    std::vector<Stilrun> zRuns;
};

#pragma once

#include "core/Feldgrenzen.h"
#include "lists/EinfacheSpalte.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

// A list template: the columns of a course list or a year-group list from
// left to right (positions from 0), the font, row height and grid lines of the
// table and its heading. One course-list template is the standard one
// (Aktuell). Every editing operation marks the template changed; the file
// writers write only changed templates and clear the mark.
class EinfacheTabelle
{
public:
    // The largest value the template files keep in a 16-bit field (widths,
    // column count, sizes).
    static constexpr qint64 MaxWert = 32767;
    // The most UTF-8 bytes the template files keep of a text (the name, the
    // heading, a column's heading); the writer cuts whatever is longer.
    static constexpr qint64 MaxBytesText = Feldgrenzen::KurzerText;

    // A template of that name with anzahl columns of width 100 (none for a
    // count of 0 or below), unchanged.
    EinfacheTabelle(const QString& name, qint64 anzahl);

    // --- Columns ---
    qint64 SpaltenAnzahl() const { return zSpalten.size(); }
    // The column at that position; nullptr outside 0 .. SpaltenAnzahl() - 1.
    EinfacheSpaltePtr Spalte(qint64 position) const;
    const QList<EinfacheSpaltePtr>& Spalten() const { return zSpalten; }
    // Appends a column of width 100.
    void SpalteAnfuegen();
    // Removes the last column, if any.
    void SpalteEntfernen();
    // Moves the column at von to the position nach; the columns between
    // move up or down by one. Nothing happens when a position names no column.
    void SpalteVerschieben(qint64 von, qint64 nach);
    // Removes the column at the position; nothing happens outside the columns.
    void SpalteEnfernenNr(qint64 position);
    // The width of the column at the position, at least 10 (and at most
    // MaxWert, which the files keep).
    void SetzeSpaltenBreite(qint64 position, qint64 breite);
    // Keeps the leftmost anzahl columns or appends columns of width 100 up to
    // anzahl (0 .. MaxWert); the current column becomes 0.
    void SetzeSpaltenAnzahl(qint64 anzahl);
    // The column under the horizontal position x, measured from the left edge
    // of the first column; -1 on an edge or outside every column.
    qint64 ErmittleSpalte(qint64 x) const;
    // The column whose right-hand divider lies within two pixels of x (the
    // left one where two ranges meet); -1 when there is none.
    qint64 ErmittleTrenner(qint64 x) const;
    qint64 Gesamtbreite() const;
    // Every width in decimal, joined by ",".
    QString BreitenString() const;

    // --- The current column ---
    // Sets its content code and the heading derived from it: the code
    // without its brackets, and without the prefix "T:", "G:" or "Z:". A
    // code beyond MaxBytesText is refused (false, nothing changed): the file
    // would keep it without its closing ">".
    bool SetzeSpaltenInhalt(const QString& code);
    void SetzeSpaltenAusrichtung(qint64 code);
    // Removes the current column; AktuelleSpalte keeps its value.
    void LoescheSpalte();

    void SetzeSchriftart(const QString& name);
    // Sets the standard mark; marks the template changed only when it differs.
    void SetzeAktuell(bool aktuell);
    // Empties the columns that name a text module, a global text module or a
    // kind of additional grade that the open document does not have.
    void Pruefebausteine();

    void Geaendert() { zGeaendert = true; }
    void NichtGeaendert() { zGeaendert = false; }
    bool IstGeaendert() const { return zGeaendert; }

    // A deep copy named Name + " Kopie": not standard, without a file, unchanged.
    std::shared_ptr<EinfacheTabelle> Clone() const;

    // Writes the template, when it is marked changed, into the folder as a
    // course-list (".kkl") or overall-list file (".kgl"), by way of a
    // temporary file and a rename; then removes its previous file of another
    // name. The file is named after the template (":", "/" and "\" as
    // blanks); a name in belegt (another template's file, letter case
    // ignored) or a file on the disk that is not the template's own gets a
    // number appended. A failed write is reported, keeps the template changed
    // and its previous file. False only for a failed write.
    bool DatenSpeichernKL(const QString& ordner, const QStringList& belegt = {});
    bool DatenSpeichernGL(const QString& ordner, const QStringList& belegt = {});

    QString Schriftart = QStringLiteral("Arial");
    qint64 Schriftgroesse = 12;
    bool LinienVertikal = false;
    bool LinienHorizontal = false;
    QString Name;
    // The standard template of the course lists.
    bool Aktuell = false;
    QString TabellenUeberschrift;
    qint64 AktuelleSpalte = 0;
    qint64 ReihenHoehe = 16;
    // The name of the template's file in the lists folder; empty while it has none.
    QString FileName;

private:
    bool DatenSpeichern(const QString& ordner, const QString& endung, const QStringList& belegt);
    // The file name the template is written to: free in belegt and on the disk.
    QString FreierDateiname(const QString& ordner, const QString& endung, const QStringList& belegt) const;

    QList<EinfacheSpaltePtr> zSpalten;
    bool zGeaendert = false;
};

using EinfacheTabellePtr = std::shared_ptr<EinfacheTabelle>;

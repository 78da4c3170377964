#pragma once

#include "exchange/Exportersetzung.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

class Menge;
class Schueler;
class Transfertabelle;

// A grid of the general export: one column per output field, row 0 the
// field's heading, rows 1 to the separator line one line template each, 18
// rows in all. Every column carries a tag of "*"-separated fields whose first
// field is its kind: "export" (a plain field), "filterauf"/"filter" (an open
// or closed converter column, followed by its input columns "filterexport"),
// "fachtabelle", "sprachtabelle" and "plantabelle" (sub-tables of the base
// grid). A converter tag is kind, converter name, number of inputs and column
// number; the name is everything between the first and the last two fields,
// so a name holding "*" is carried whole.
//
// The window shows the grid in a list view; this class holds the cells, tags
// and widths and does the grid's own operations, without widgets.
class ExportBox
{
public:
    static constexpr qint64 Zeilen = 18;
    static constexpr qint64 MaxTrennLinie = Zeilen - 1;
    static constexpr int Spaltenbreite = 90;

    // A grid of that many columns, reset.
    explicit ExportBox(qint64 spalten = 10);
    virtual ~ExportBox() = default;
    ExportBox(const ExportBox&) = default;
    ExportBox& operator=(const ExportBox&) = default;

    virtual std::shared_ptr<ExportBox> Clone() const { return std::make_shared<ExportBox>(*this); }

    // --- Cells, tags and widths ---
    qint64 SpaltenAnzahl() const { return zSpalten.size(); }
    // The text of a cell; empty outside the grid.
    QString Zelle(qint64 zeile, qint64 spalte) const;
    void SetzeZelle(qint64 zeile, qint64 spalte, const QString& text);
    QString Tag(qint64 spalte) const { return zTags.value(spalte); }
    void SetzeTag(qint64 spalte, const QString& tag);
    // The first field of the tag.
    QString Art(qint64 spalte) const;
    // The column number: field 2 of a plain or sub-table tag, the last field
    // of a converter tag; -1 when the tag carries none.
    qint64 Nummer(qint64 spalte) const;
    // Of a converter column: its converter's name and number of inputs.
    QString KonverterName(qint64 spalte) const;
    qint64 KonverterEingaben(qint64 spalte) const;
    bool IstKonverter(qint64 spalte) const;
    int Breite(qint64 spalte) const { return zBreiten.value(spalte); }
    // The widths as the list view takes them: "90,90,0,...".
    QString Spaltenbreiten() const;
    // The width Anpassen gave the grid, in pixels.
    qint64 Gesamtbreite() const { return zGesamtbreite; }

    // --- The grid's operations ---
    // 18 empty rows, separator ";", every column tagged "export*" + its index;
    // column count, widths and separator line stay.
    virtual void Reset();
    // The last column with text in rows 0 to the separator line; -1 when none.
    qint64 SpaltenMax() const;
    // Moves the separator line (kept within 1 to 17): rows given up are
    // emptied, new rows of sub-table and converter columns get their labels.
    void SetzeTrennLinie(qint64 n);
    // Empties every cell that is wholly "<T:name>" or "<G:name>" (in double
    // quotes or not) whose text module the document no longer has.
    void PruefeTextbaustein();
    // The number of repetitions of the heading and of the horizontal blocks:
    // 1 when vertical, else the largest count among the students of the set.
    void ErmittleMaxFachAnzahl(const Menge& schueler, bool senkrecht);
    // The number of blocks the student needs; 0 in this class.
    virtual qint64 ErmittleFachAnzahl(const Schueler* schueler) const;
    // The headings of the plain and converter columns, repeated
    // zMaxAnzahlFach times, joined by the separator.
    QString ErmittleKopf() const;
    bool ErmittleKopfVorhanden() const;
    // Puts the converter on the plain column c: c becomes an open converter
    // column followed by the converter's input columns.
    void FilterEinfuegen(const Transfertabelle& konverter, qint64 c);
    // Takes the converter off column c and removes its input columns.
    void FilterLoeschen(qint64 c);
    void FilterOeffnen(qint64 c);
    void FilterSchliessen(qint64 c);
    // Appends an empty column at the right, numbered one above the nearest
    // numbered column to its left; every column becomes 90 wide.
    virtual void SpalteAnfuegen();
    // Takes every converter off and empties the plain columns.
    virtual void Leeren();
    // The number of subject and language sub-table columns in use.
    qint64 UntertabellenZahl() const;
    void Anpassen(qint64 maxBreite);
    // The converter's result for the inputs of column c in row r, their
    // placeholders replaced by wert; empty when the document no longer has
    // the converter.
    QString KonverterWert(qint64 r, qint64 c, const Exportersetzung::Wert& wert) const;

    // The separator between the grid's fields.
    QString Trennzeichen = QStringLiteral(";");
    qint64 zTrennLinie = 1;
    qint64 zMaxAnzahlFach = 0;

protected:
    // The fields of one block for row r, each followed by the separator: a
    // plain column gives its cell with its placeholders replaced by wert, a
    // converter column its converter's result for its inputs.
    QString Block(qint64 r, const Exportersetzung::Wert& wert) const;
    // A block of empty fields: one separator per plain or converter column.
    QString LeererBlock() const;
    void SpalteAnhaengen(const QString& tag);
    void LeereSpalte(qint64 spalte, qint64 bisZeile);
    static bool IstFeldArt(const QString& art);

    QList<QStringList> zSpalten;
    QStringList zTags;
    QList<int> zBreiten;
    qint64 zGesamtbreite = 0;
};

using ExportBoxPtr = std::shared_ptr<ExportBox>;

#pragma once

#include "settings/Transfertabelle.h"
#include "settings/Transfertabellen.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <utility>

// The converter area of the CSV import, without widgets: the working copy of
// the document's import converters, the converter whose rows are shown, and
// the rows table (row 0 the heading, then the converter's rows, last the
// empty entry row). Edits stay in the working copy until Speichern puts a
// copy of it into the document; the grid always applies the stored ones.
class ImportFilter
{
public:
    static constexpr int kSpaltenbreite = 80;
    static constexpr int kMaxBreite = 320;

    // The CSV import's converters, at most 320 pixels wide.
    ImportFilter();
    // Another collection of the document (the general export's converters)
    // with its own width limit of the rows table.
    ImportFilter(TransfertabellenPtr& quelle, int maxBreite);

    // The working copy taken anew from the document; no converter current.
    // The changed flag keeps its value.
    void InitFilter();
    // Shows converter t (or none) in the rows table; marks nothing.
    void UpdateTransferTabelle(const TransfertabellePtr& t);
    // Writes the rows table back into the current converter.
    void UebernehmeFilter();
    // Stores a copy of the working copy into the document and marks the
    // document changed; clears the changed flag.
    void Speichern();
    // Clears the changed flag without storing.
    void Verwerfen() { zFilterGeaendert = false; }

    // The converter list's commands; each answers the row to select, -1 for
    // none. Kopie and Loeschen take the selected row (-1 when none).
    qint64 Neu();
    qint64 Kopie(qint64 zeile);
    void Loeschen(qint64 zeile);
    // The selection changed to row zeile (-1: none).
    void Auswahl(qint64 zeile);
    // A name taken as typed; a changed name marks the converters changed.
    void Umbenennen(qint64 zeile, const QString& name);

    // The rows table.
    qint64 Spaltenzahl() const { return zSpaltenzahl; }
    qint64 Zeilenzahl() const { return zZeilen.size(); }
    QString Zelle(qint64 zeile, qint64 spalte) const { return zZeilen.value(zeile).value(spalte); }
    // A user's change of a cell text; marks the converters changed.
    void ZelleSetzen(qint64 zeile, qint64 spalte, const QString& text);
    // The bytes the cell may hold: a row is stored as its cells joined by
    // "*" in one short text, so a cell takes what the others and the stars
    // leave of it.
    qint64 Zellenbytes(qint64 zeile, qint64 spalte) const;
    // Whether the end of a cell's editing appends a new entry row: the cell
    // lies in the entry row and holds a text.
    bool NeueZeileNoetig(qint64 zeile, qint64 spalte) const;
    // Appends an empty entry row; marks nothing.
    void EintragszeileAnhaengen();
    // The cell the editor moves to on Tab.
    std::pair<qint64, qint64> Tab(qint64 zeile, qint64 spalte) const;
    // Adds an input column; false, with nothing changed, when a row has no
    // byte left for the star of the new cell.
    bool Plus();
    // What the window says when Plus finds no room.
    static QString KeinPlatzFuerSpalte();
    void Minus();
    bool PlusMoeglich() const { return zAktuelleTransfertabelle != nullptr; }
    bool MinusMoeglich() const { return zAktuelleTransfertabelle != nullptr && zSpaltenzahl > 2; }
    int Breite() const;
    QString Spaltenbreiten() const;
    // The heading row and the entry row stay in place: only the rows between
    // them are dragged, and only to places between them.
    bool Ziehbar(qint64 zeile) const { return zeile >= 1 && zeile < Zeilenzahl() - 1; }
    bool Verschieben(qint64 von, qint64 nach);

    TransfertabellenPtr zAlleFilter;
    TransfertabellePtr zAktuelleTransfertabelle;
    bool zFilterGeaendert = false;

private:
    void GeaendertFilter() { zFilterGeaendert = true; }
    // The bytes of the row as stored: its cells and the stars between them.
    qint64 Zeilenbytes(qint64 zeile) const;

    TransfertabellenPtr* zQuelle;
    int zMaxBreite = kMaxBreite;
    qint64 zSpaltenzahl = 2;
    QList<QStringList> zZeilen;
};

#pragma once

#include "exchange/ImportFilter.h"
#include "ui/core/ListenZeichner.h"
#include "ui/core/ZiehbaresListenModell.h"

#include <functional>

class Listenfeld;

// The rows table of a converter being edited (the CSV import's and the
// general export's converter pages): the cells of the working copy's rows
// table, all editable and centred; the rows between the heading row and the
// entry row are dragged to reorder them. `Geaendert` runs after a cell's
// text has changed.
class Filtertabellenmodell : public ZiehbaresListenModell
{
public:
    Filtertabellenmodell(ImportFilter& filter, QObject* eltern)
        : ZiehbaresListenModell(
              QList<ListenSpalte>(filter.Spaltenzahl(),
                                  ListenSpalte {QString(), false, Qt::AlignCenter, ListenSpalte::Art::Bearbeitbar}),
              eltern)
        , zFilter(filter)
    {
    }
    qint64 Zeilenzahl() const override { return zFilter.Zeilenzahl(); }
    QString Text(qint64 zeile, qint64 spalte) const override { return zFilter.Zelle(zeile, spalte); }
    bool Bearbeitbar(qint64 zeile, qint64 spalte) const override
    {
        return zeile >= 0 && zeile < zFilter.Zeilenzahl() && spalte >= 0 && spalte < zFilter.Spaltenzahl();
    }
    bool TextSetzen(qint64 zeile, qint64 spalte, const QString& text) override
    {
        const bool geaendert = zFilter.Zelle(zeile, spalte) != text;
        zFilter.ZelleSetzen(zeile, spalte, text);
        if (geaendert && Geaendert)
            Geaendert();
        return true;
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags f = ZiehbaresListenModell::flags(index);
        if (index.isValid() && !zFilter.Ziehbar(index.row()))
            f &= ~Qt::ItemIsDragEnabled;
        return f;
    }

    std::function<void()> Geaendert;

    // Shows the working copy's rows table in `liste`: the shown model is
    // refilled, or replaced by a new one when the column count changed (the
    // old one goes once the events are done, since a drop may still be inside
    // it); column widths and the list's width follow the table. `geaendert`
    // runs after an edit or a row move. Returns the shown model.
    static Filtertabellenmodell* Anzeigen(Listenfeld& liste, ListenModell* gezeigt, ImportFilter& filter,
                                          std::function<void()> geaendert);

private:
    ImportFilter& zFilter;
};

// Refills the converter list of a converter page with the names of the
// working copy's converters and selects row auswahl (-1: none).
void KonverterlisteAnzeigen(Listeninhalt& inhalt, Listenfeld& liste, const ImportFilter& filter, qint64 auswahl);

// The converter list of a converter page: the selected row yellow, every
// text black; a name's editor takes what the document stores of a name.
class Konverterzeichner : public ListenZeichner
{
public:
    bool PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck,
                             QStyle::State zustand) override;
    bool PaintCellText(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck,
                       QStyle::State zustand) override;
    void CellEditorOpened(qint64 zeile, qint64 spalte, QLineEdit& editor) override;
};

// The rows table of a converter page: the heading row and the result column
// yellow, the other cells white whether selected or not, every text black;
// with `linie` a black line under the heading row. Tab closes the editor
// with its text taken and opens the next cell the working copy names. A
// cell's editor takes what the row's stored text leaves of it.
class Filtertabellenzeichner : public ListenZeichner
{
public:
    Filtertabellenzeichner(ImportFilter& filter, Listenfeld& tabelle, bool linie);
    bool PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck,
                             QStyle::State zustand) override;
    bool PaintCellText(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck,
                       QStyle::State zustand) override;
    bool CellKeyDown(qint64 zeile, qint64 spalte, const QKeyEvent& taste) override;
    void CellEditorOpened(qint64 zeile, qint64 spalte, QLineEdit& editor) override;

    // Sets the rows table up: one row selected at a time, rows dragged and
    // dropped as copies between the rows.
    static void TabelleEinrichten(Listenfeld& tabelle);

private:
    ImportFilter& zFilter;
    Listenfeld& zTabelle;
    bool zLinie;
};

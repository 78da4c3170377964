#pragma once

#include "ui/core/ListenModell.h"
#include "ui/core/ListenZeichner.h"

#include <functional>

class ExportBox;

// The table model and the painter of an export grid in a list box: one view
// column per grid column, the grid's 18 rows, the texts of its cells. The
// cells of plain and converter-input columns in rows 0 to the separator line
// are typed into, at most what the schema file stores of a cell; a typed text
// goes straight into the grid and is reported.
// The columns of a model are fixed, so the window builds a new model when the
// grid gains or loses columns.
//
// Colours: the heading row green, converter columns red, their input
// columns pink, sub-table and timetable columns yellow, the rows below the
// separator line grey, the other cells white; text black.
class ExportBoxModell : public ListenModell, public ListenZeichner
{
    Q_OBJECT

public:
    using Aenderung = std::function<void(qint64 zeile, qint64 spalte)>;

    ExportBoxModell(ExportBox& box, Aenderung aenderung, QObject* parent = nullptr);

    ExportBox& Box() const { return zBox; }

    qint64 Zeilenzahl() const override;
    QString Text(qint64 zeile, qint64 spalte) const override;
    bool Bearbeitbar(qint64 zeile, qint64 spalte) const override;
    bool TextSetzen(qint64 zeile, qint64 spalte, const QString& text) override;

    // The background colour of a cell.
    QColor Farbe(qint64 zeile, qint64 spalte) const;

    bool PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck,
                             QStyle::State zustand) override;
    bool PaintCellText(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck, QStyle::State zustand) override;
    // A press on a cell goes to the window first; true consumes it.
    bool CellPressed(qint64 zeile, qint64 spalte, const QPoint& punkt) override;
    void CellEditorOpened(qint64 zeile, qint64 spalte, QLineEdit& editor) override;
    std::function<bool(qint64 zeile, qint64 spalte)> Gedrueckt;

private:
    ExportBox& zBox;
    Aenderung zAenderung;
};

#pragma once

#include "exchange/ExportInhalte.h"
#include "ui/core/ListenZeichner.h"
#include "ui/core/Listenfeld.h"

#include <functional>

class Listeninhalt;

// The content list of one rubric in the general export's content tree: one
// row per placeholder, drawn without selection; the selector rows (the set
// of half-years, one half-year, the Abitur subject) draw their zones with the
// choice filled. A press goes to the window with the row and the position.
class ExportInhaltsliste : public Listenfeld, private ListenZeichner
{
    Q_OBJECT

public:
    static constexpr int Zeilenhoehe = 18;
    static constexpr int Breite = 270;

    ExportInhaltsliste(qint64 rubrik, const ExportInhalte::Wahl& wahl, QWidget* parent = nullptr);

    qint64 Rubrik() const { return zRubrik; }
    const QList<ExportInhalte::Zeile>& Zeilen() const { return zZeilen; }
    // Fills the rows anew from the catalogue or the text modules and takes
    // the height of its rows (modules: at most 10 rows, scrolling beyond).
    void Fuellen();

    std::function<void(qint64 rubrik, qint64 zeile, qint64 x)> Gedrueckt;

private:
    bool PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck,
                             QStyle::State zustand) override;
    bool PaintCellText(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck, QStyle::State zustand) override;
    bool CellPressed(qint64 zeile, qint64 spalte, const QPoint& punkt) override;
    void Zonen(QPainter& g, const QRect& rechteck, qint64 anzahl, const QStringList& texte,
               const std::function<bool(qint64)>& gewaehlt) const;

    qint64 zRubrik;
    const ExportInhalte::Wahl& zWahl;
    QList<ExportInhalte::Zeile> zZeilen;
    Listeninhalt* zInhalt;
};

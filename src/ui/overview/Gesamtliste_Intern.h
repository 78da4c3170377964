#pragma once

// The overall list's own model and hooks, shared by the window's source files.

#include "ui/core/ListenModell.h"
#include "ui/core/ListenZeichner.h"
#include "ui/core/Listenfeld.h"
#include "ui/overview/Gesamtliste.h"
#include "ui/overview/GesamtlisteZeichnen.h"

#include <QPainter>

#include <algorithm>

// The main list's model: one row per row of data, no cell texts.
class GesamtlistenModell : public ListenModell
{
public:
    GesamtlistenModell(const GesamtlisteInhalt& inhalt, qint64 spalten)
        : ListenModell(Spalten(spalten))
        , zInhalt(inhalt)
    {
    }
    qint64 Zeilenzahl() const override { return zZeilen; }
    QString Text(qint64, qint64) const override { return QString(); }
    // The rows follow the row data when the window rebuilds them.
    void ZeilenUebernehmen()
    {
        Neuaufbau([this] { zZeilen = zInhalt.Zeilenzahl(); });
    }

private:
    static QList<ListenSpalte> Spalten(qint64 anzahl) { return QList<ListenSpalte>(std::max<qint64>(1, anzahl)); }
    const GesamtlisteInhalt& zInhalt;
    qint64 zZeilen = 0;
};

// The window's hooks into its three lists.
class GesamtlistenZeichner : public ListenZeichner
{
public:
    GesamtlistenZeichner(Gesamtliste& fenster, bool kopf)
        : zFenster(fenster)
        , zKopf(kopf)
    {
    }
    bool PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck, QStyle::State) override
    {
        if (zKopf)
            return false;
        GesamtlisteZeichnen::Hintergrund(g, rechteck, spalte, zFenster.zListe->ZeileAusgewaehlt(zeile));
        return true;
    }
    bool PaintCellText(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck, QStyle::State) override
    {
        if (zKopf)
            return false;
        if (zFenster.bSchuelerLoeschen)
            return true;
        GesamtlisteZeichnen::Zelle(g, rechteck, zFenster.zInhalt, zeile, spalte);
        // A table view draws both grids or none; one direction is drawn here.
        const GesamtlisteEinstellungen& e = zFenster.zInhalt.Einstellung;
        if (e.horizontal != e.vertikal) {
            g.save();
            g.setPen(QColor(160, 160, 160));
            if (e.horizontal)
                g.drawLine(rechteck.bottomLeft(), rechteck.bottomRight());
            else
                g.drawLine(rechteck.topRight(), rechteck.bottomRight());
            g.restore();
        }
        return true;
    }
    bool CellPressed(qint64 zeile, qint64, const QPoint&) override
    {
        if (!zKopf) {
            zFenster.activeRow = zeile;
            return false;
        }
        // A header row never shows as selected: a click deselects the students.
        zFenster.AlleDeselektieren();
        zFenster.zListe->setFocus();
        return true;
    }

private:
    Gesamtliste& zFenster;
    bool zKopf;
};

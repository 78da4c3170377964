#pragma once

#include "ui/controls/MarkierungsText.h"
#include "ui/core/ListenZeichner.h"
#include "ui/core/Listenfeld.h"

class Listeninhalt;
class QAction;

// The list in which a marking condition is edited: rows of connectives and
// marking names (MarkierungsText). A press on the marking cell of a row that
// is no "oder" row selects the row and raises MenueOeffnen, on which the
// window shows a marking menu and enters the chosen caption
// (MarkierungEintragen). A press with Alt held, or "Liste leeren" of the
// context menu, clears the list to its one empty row and raises Anpassen.
// The list never scrolls by the wheel; while it has the focus the edit items
// stay disabled.
class MarkierungenListbox : public Listenfeld, private ListenZeichner
{
    Q_OBJECT

public:
    enum Spalte { Verknuepfung, Markierung };

    explicit MarkierungenListbox(QWidget* parent = nullptr);

    // One empty row, scrolled to the top.
    void Init();
    void MarkEintragen(const QString& bedingung);
    QString MarkString() const;

    QList<MarkZeile> Zeilen() const;
    // Writes the caption into the selected row's marking cell. When the cell
    // was empty, the next empty slot follows: at the end of the list the
    // group is closed and a new one opened ("und", "oder", empty row),
    // elsewhere one "und" row comes directly after it.
    void MarkierungEintragen(const QString& text);
    QAction* LeerenAktion() const { return zLeeren; }

signals:
    void MenueOeffnen();
    void Anpassen();

protected:
    void mousePressEvent(QMouseEvent* ereignis) override;
    // A new font widens the connective column again.
    void changeEvent(QEvent* ereignis) override;
    void wheelEvent(QWheelEvent* ereignis) override;

private:
    bool PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck,
                             QStyle::State zustand) override;
    bool PaintCellText(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck, QStyle::State zustand) override;
    bool CellPressed(qint64 zeile, qint64 spalte, const QPoint& punkt) override;
    void Leeren();
    void Fuellen(const QList<MarkZeile>& zeilen);
    // The connective column at least 35 wide and wide enough for "oder" in
    // the list's font; the marking takes the rest.
    void SpaltenEinpassen();

    Listeninhalt* zInhalt;
    QAction* zLeeren;
};

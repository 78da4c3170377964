#pragma once

#include "ui/controls/AufklappZeilen.h"
#include "ui/core/ListenZeichner.h"
#include "ui/core/Listenfeld.h"

class ListenModell;

// An accordion list: its rows are section headings that a click opens and
// closes. It shows no content of its own: an opening section gets empty
// placeholder rows, and the owner lays its content control over them when it
// hears InhalteEintragen; InhalteLoeschen tells it to hide the content again.
// The owner keeps the list as tall as its rows (UpdateHoehe); the list never
// scrolls and never selects a row. Any number of sections may be open.
//
// Columns: 0 the disclosure mark (30 points), 1 the title, and hidden the
// number of content rows, the key and the state ("auf", "zu", empty for a
// placeholder row).
class Aufklappliste : public Listenfeld, private ListenZeichner
{
    Q_OBJECT

public:
    explicit Aufklappliste(QWidget* parent = nullptr);

    void Reset();
    void NeueZeile(const QString& titel, qint64 anzahl, const QString& schluessel, bool offen);
    void Aufklappen(qint64 r);
    void Zuklappen(qint64 r);
    void UpdateHoehe();
    void KorrigiereZeile(const QString& schluessel, qint64 anzahl);

    void SetzeZeilenhoehe(qint64 hoehe);
    const AufklappZeilen& Zeilen() const { return zZeilen; }

signals:
    // top: the offset of the section's first placeholder row from the list's
    // top edge.
    void InhalteEintragen(qint64 zeile, qint64 oben, const QString& schluessel);
    void InhalteLoeschen(qint64 zeile, const QString& schluessel);

protected:
    // With einzel at most one section is open at a time.
    Aufklappliste(bool einzel, QWidget* parent);

    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void wheelEvent(QWheelEvent* ereignis) override;

private:
    bool PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck,
                             QStyle::State zustand) override;
    bool PaintCellText(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck, QStyle::State zustand) override;
    bool CellPressed(qint64 zeile, qint64 spalte, const QPoint& punkt) override;

    // Runs the change of the rows under the table model's announcement, then
    // tells the owner what happened.
    template <class Aenderung>
    void Aendern(Aenderung&& aenderung);

    AufklappZeilen zZeilen;
    ListenModell* zTabelle;
};

/*
 * Paints a 32 by 32 pixel card on a transparent ground: a white sheet, a coloured bar across its
 * top, the mark centred below the bar, and a tick when asked for.
 */
#include "ui/settings/Vorgabenbild.h"

#include <QPainter>
#include <QPen>
#include <QPolygonF>

namespace Vorgabenbild
{
QPixmap Karte(const QString& zeichen, const QColor& farbe, bool sichern)
{
    QPixmap bild(32, 32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x303030), 1.2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(5, 3, 22, 26), 3, 3);
    p.setBrush(farbe);
    p.drawRect(QRectF(5, 3, 22, 7));
    QFont schrift = p.font();
    // Two-letter marks ("ID", "1+") take a smaller face to fit the card.
    schrift.setPixelSize(zeichen.size() > 1 ? 10 : 14);
    schrift.setBold(true);
    p.setFont(schrift);
    p.setPen(QColor(0x202020));
    p.drawText(QRectF(5, 10, 22, 19), Qt::AlignCenter, zeichen);
    if (sichern) {
        p.setPen(QPen(QColor(0x2e9b3e), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Painted last, the tick covers the card's lower right part and runs past its right edge
        // at 27.
        p.drawPolyline(QPolygonF({QPointF(16, 24), QPointF(21, 29), QPointF(30, 17)}));
    }
    return bild;
}
} // namespace Vorgabenbild

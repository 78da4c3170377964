/*
 * Paints the condition rows from the texts in zInhalt and the public selection fields. Hintergrund
 * picks the colour and PaintCellBackground fills the cell with it. Nothing here repaints when a
 * field changes, so whoever sets one must see to that.
 */
#include "ui/controls/BedingungenListbox.h"

#include "ui/core/ListenModell.h"

#include <QPainter>

namespace
{
const QColor Gruen = QColor::fromRgb(0x00C800);
const QColor Gelb = QColor::fromRgb(0xFFFF00);
} // namespace

BedingungenListbox::BedingungenListbox(QWidget* parent)
    : Listenfeld(parent)
    , zInhalt(new Listeninhalt({{QString()}, {QString()}, {QString()}, {QString(), true}, {QString(), true}}, this))
{
    SetzeModell(zInhalt);
    SetzeZeichner(this);
    SetzeUeberschriftZeigen(false);
    // Block and Nummer get width 0 but stay in the content, where Hintergrund reads the block
    // number.
    SetzeSpaltenbreiten(QStringLiteral("10%,15%,75%,0,0"));
    SetzeZeilenhoehe(16);
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPointSize(10);
    setFont(schrift);
}

QColor BedingungenListbox::Hintergrund(qint64 zeile, qint64 spalte) const
{
    const bool oder = zInhalt->Zelle(zeile, Verknuepfung) == QLatin1String("oder");
    const bool imBlock = nurBlock && zInhalt->Zelle(zeile, Block).toLongLong() == aktBedingungsBlock;
    // With only aktZeile picked, the condition cell turns green while the Verknuepfung cell stays
    // yellow; nurBlock or alle colours both. Leer follows alle alone.
    switch (spalte) {
    case Leer: return alle ? Gruen : Gelb;
    case Verknuepfung:
        if (oder)
            return Qt::white;
        return alle || imBlock ? Gruen : Gelb;
    default:
        if (oder)
            return Qt::white;
        return alle || zeile == aktZeile || imBlock ? Gruen : Gelb;
    }
}

bool BedingungenListbox::PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck,
                                             QStyle::State)
{
    if (zeile < zInhalt->Zeilenzahl())
        g.fillRect(rechteck, Hintergrund(zeile, spalte));
    return true;
}

bool BedingungenListbox::PaintCellText(QPainter& g, qint64, qint64, const QRect&, QStyle::State)
{
    g.setPen(Qt::black);
    return false;
}

/*
 * Places the controls of a pane and adjusts them when its height changes. Distances to the lower
 * edge are recorded against the built height kSeitenhoehe, and resizeEvent() applies them:
 * controls in zUnten stretch, those in zUntenFest move.
 */
#include "ui/settings/VorgabenDatenSeite.h"

#include "ui/settings/VorgabenDaten.h"

#include <QResizeEvent>

VorgabenDatenSeite::VorgabenDatenSeite(VorgabenDaten& fenster, QWidget* parent)
    : QWidget(parent)
    , Fenster(fenster)
{
}

bool VorgabenDatenSeite::Speichern(bool)
{
    Fenster.NichtGeaendert();
    return true;
}

void VorgabenDatenSeite::PlatzSetzen(QWidget* steuerelement, const char* name, const QRect& ort, bool untenVerankert)
{
    steuerelement->setObjectName(QLatin1String(name));
    QWidget* eltern = steuerelement->parentWidget();
    const QPoint ursprung = eltern == this ? QPoint() : eltern->mapTo(this, QPoint());
    // The rectangle is given in page coordinates and shifted for a control nested in another
    // widget.
    steuerelement->setGeometry(ort.translated(-ursprung));
    if (untenVerankert)
        zUnten.append({steuerelement, VorgabenDaten::kSeitenhoehe - ort.bottom() - 1});
}

void VorgabenDatenSeite::UntenHalten(QWidget* steuerelement)
{
    const QRect ort = steuerelement->geometry();
    const QPoint ursprung =
        steuerelement->parentWidget() == this ? QPoint() : steuerelement->parentWidget()->mapTo(this, QPoint());
    zUntenFest.append({steuerelement, VorgabenDaten::kSeitenhoehe - (ort.bottom() + ursprung.y()) - 1});
}

void VorgabenDatenSeite::resizeEvent(QResizeEvent* ereignis)
{
    QWidget::resizeEvent(ereignis);
    for (const auto& [steuerelement, abstand] : zUnten) {
        QRect r = steuerelement->geometry();
        const int unten = steuerelement->parentWidget()->mapFrom(this, QPoint(0, height() - abstand)).y();
        // With top 10 and height 400, bottom() is 409 and the distance 99; a page 609 high gives
        // bottom 509, so height 500. The top stays, and the height never falls below 21.
        r.setBottom(qMax(r.top() + 20, unten - 1));
        steuerelement->setGeometry(r);
    }
    for (const auto& [steuerelement, abstand] : zUntenFest) {
        QRect r = steuerelement->geometry();
        const int unten = steuerelement->parentWidget()->mapFrom(this, QPoint(0, height() - abstand)).y();
        r.moveBottom(unten - 1);
        steuerelement->setGeometry(r);
    }
}

/*
 * Keeps child widgets at their locked edges by turning every size change of a recorded parent into
 * a shift or stretch of the children's geometry. Binden files a child under its parent and watches
 * that parent through the event filter; a resize then starts one pass over all parents. The pass
 * takes its order from zReihenfolge and the last size and children from zEltern, so both are
 * filled together.
 */
#include "ui/core/Kantenanker.h"

#include <QEvent>
#include <QWidget>

Kantenanker::Kantenanker(QObject* parent)
    : QObject(parent)
{
}

void Kantenanker::Binden(QWidget* steuerelement, Kanten kanten)
{
    QWidget* eltern = steuerelement ? steuerelement->parentWidget() : nullptr;
    if (eltern == nullptr || kanten == Kanten())
        return;
    auto it = zEltern.find(eltern);
    if (it == zEltern.end()) {
        it = zEltern.insert(eltern, Eltern {eltern->size(), {}});
        zReihenfolge.push_back(eltern);
        eltern->installEventFilter(this);
        // Only the hash entry goes; the QPointer in zReihenfolge turns null and the pass skips it.
        connect(eltern, &QObject::destroyed, this, [this](QObject* weg) { zEltern.remove(weg); });
    }
    it->kinder.push_back({steuerelement, kanten});
}

Kantenanker::Kanten Kantenanker::KantenVon(const QWidget* steuerelement) const
{
    const auto it = zEltern.constFind(steuerelement ? steuerelement->parentWidget() : nullptr);
    if (it == zEltern.constEnd())
        return {};
    for (const Gebunden& g : it->kinder) {
        if (g.steuerelement == steuerelement)
            return g.kanten;
    }
    return {};
}

bool Kantenanker::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::Resize) {
        if (zEltern.contains(objekt))
            Anwenden();
    }
    return QObject::eventFilter(objekt, ereignis);
}

void Kantenanker::Anwenden()
{
    // setGeometry can resize a child that is itself a recorded parent and so re-enter here; the
    // running pass reaches that child later in its order.
    if (zLaeuft)
        return;
    zLaeuft = true;
    for (const QPointer<QWidget>& eltern : zReihenfolge) {
        const auto it = zEltern.find(eltern.data());
        if (eltern && it != zEltern.end())
            Anwenden(eltern, *it);
    }
    zLaeuft = false;
}

void Kantenanker::Anwenden(QWidget* eltern, Eltern& eintrag)
{
    const int dx = eltern->width() - eintrag.groesse.width();
    const int dy = eltern->height() - eintrag.groesse.height();
    eintrag.groesse = eltern->size();
    if (dx == 0 && dy == 0)
        return;
    for (const Gebunden& g : eintrag.kinder) {
        if (!g.steuerelement)
            continue;
        QRect r = g.steuerelement->geometry();
        // With dx = 50, a control locked left and right grows from width 100 to 150; one locked
        // right only moves from left 280 to 330.
        if (g.kanten.testFlag(Rechts)) {
            if (g.kanten.testFlag(Links))
                r.setWidth(r.width() + dx);
            else
                r.moveLeft(r.left() + dx);
        }
        if (g.kanten.testFlag(Unten)) {
            if (g.kanten.testFlag(Oben))
                r.setHeight(r.height() + dy);
            else
                r.moveTop(r.top() + dy);
        }
        g.steuerelement->setGeometry(r);
    }
}

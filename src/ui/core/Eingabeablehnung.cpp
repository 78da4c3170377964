#include "ui/core/Eingabeablehnung.h"

#include <QPalette>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QToolTip>
#include <QVariant>
#include <QWidget>

namespace
{
const char* const kMarkiert = "EingabeAbgelehnt";
const char* const kPalette = "EingabePaletteVorher";
} // namespace

namespace Eingabeablehnung
{
void Zeigen(QWidget& feld, const QString& grund)
{
    feld.setToolTip(grund);
    if (grund.isEmpty())
        return;
    // Shown once the focus has settled: a refusal on leaving a field comes
    // while the focus moves, and a tip hides at every change of focus.
    QTimer::singleShot(0, &feld, [ziel = QPointer<QWidget>(&feld), grund] {
        if (ziel && ziel->isVisible() && ziel->toolTip() == grund)
            QToolTip::showText(ziel->mapToGlobal(QPoint(0, ziel->height())), grund, ziel);
    });
}

void ZeigenAn(QWidget& ueber, const QPoint& wo, const QString& grund)
{
    if (grund.isEmpty())
        return;
    QTimer::singleShot(300, &ueber, [ziel = QPointer<QWidget>(&ueber), wo, grund] {
        if (ziel && ziel->isVisible())
            QToolTip::showText(wo, grund, ziel);
    });
}

void ZeigenUndMarkieren(QWidget& feld, const QString& grund)
{
    if (!Markiert(feld)) {
        feld.setProperty(kPalette, QVariant::fromValue(feld.palette()));
        QPalette rot = feld.palette();
        rot.setColor(QPalette::Base, QColor(255, 220, 220));
        feld.setPalette(rot);
        feld.setProperty(kMarkiert, true);
    }
    Zeigen(feld, grund);
}

void Aufheben(QWidget& feld)
{
    if (Markiert(feld)) {
        feld.setPalette(feld.property(kPalette).value<QPalette>());
        feld.setProperty(kMarkiert, false);
    }
    feld.setToolTip(QString());
}

bool Markiert(const QWidget& feld)
{
    return feld.property(kMarkiert).toBool();
}
} // namespace Eingabeablehnung

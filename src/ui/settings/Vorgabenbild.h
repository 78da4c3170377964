#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

// The pane pictures of the settings and defaults windows: a card with the
// pane's mark in its colour, and the same with a green tick for the pane's
// save step.
namespace Vorgabenbild
{
QPixmap Karte(const QString& zeichen, const QColor& farbe, bool sichern);
} // namespace Vorgabenbild

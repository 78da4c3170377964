#pragma once

#include "ui/controls/MenueEintrag.h"

#include <QList>
#include <QMenu>
#include <QString>

// The pop-up menu of the fonts installed on the system, in the system's
// order, with a check mark on the entry equal to the given font (letter case
// ignored). The caption of the chosen item is the font to use.
class SchriftMenue : public QMenu
{
    Q_OBJECT

public:
    explicit SchriftMenue(const QString& aktuell, QWidget* parent = nullptr);

    static QList<MenueEintrag> Eintraege(const QString& aktuell);
};

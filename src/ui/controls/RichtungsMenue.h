#pragma once

#include "ui/controls/MenueEintrag.h"

#include <QList>
#include <QMenu>
#include <QString>

// The pop-up menu of the alignments "links", "zentriert" and "rechts", with a
// check mark on the entry equal to the given word (letter case ignored).
class RichtungsMenue : public QMenu
{
    Q_OBJECT

public:
    explicit RichtungsMenue(const QString& aktuell, QWidget* parent = nullptr);

    static QList<MenueEintrag> Eintraege(const QString& aktuell);
};

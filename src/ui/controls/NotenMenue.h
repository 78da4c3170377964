#pragma once

#include "ui/controls/MenueEintrag.h"

#include <QList>
#include <QMenu>
#include <QString>
#include <QtGlobal>

// The pop-up menu of the grades of half-year h's grade system, in the
// system's own order, with a check mark on every grade equal to the course's
// current one. The caption of the chosen item is the grade to store.
class NotenMenue : public QMenu
{
    Q_OBJECT

public:
    NotenMenue(qint64 h, const QString& aktuell, QWidget* parent = nullptr);

    // The entries, from the loaded rule file; none without rule file or
    // grade system. Grades compare as all texts do, without regard to case.
    static QList<MenueEintrag> Eintraege(qint64 h, const QString& aktuell);
};

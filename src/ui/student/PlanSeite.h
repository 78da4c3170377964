#pragma once

#include "ui/student/SchuelerSeite.h"

// The tab "Plan" of the student window: the weekly timetable of the current blocking. It shows nothing yet.
class PlanSeite : public SchuelerSeite
{
public:
    PlanSeite(const bool& initLaeuft, QWidget* parent = nullptr)
        : SchuelerSeite(QStringLiteral("Plan"), initLaeuft, parent)
    {
    }
};

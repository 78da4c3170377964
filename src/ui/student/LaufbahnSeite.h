#pragma once

#include "ui/student/SchuelerSeite.h"

// The tab "Laufbahn" of the student window: the course path: the grid of subjects and half-years with the hour statistics. It shows nothing yet.
class LaufbahnSeite : public SchuelerSeite
{
public:
    LaufbahnSeite(const bool& initLaeuft, QWidget* parent = nullptr)
        : SchuelerSeite(QStringLiteral("Laufbahn"), initLaeuft, parent)
    {
    }
};

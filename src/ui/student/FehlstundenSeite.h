#pragma once

#include "ui/student/SchuelerSeite.h"

// The tab "Fehlstd" of the student window: the absences per subject and half-year. It shows nothing yet.
class FehlstundenSeite : public SchuelerSeite
{
public:
    FehlstundenSeite(const bool& initLaeuft, QWidget* parent = nullptr)
        : SchuelerSeite(QStringLiteral("Fehlstd"), initLaeuft, parent)
    {
    }
};

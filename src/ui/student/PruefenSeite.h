#pragma once

#include "ui/student/SchuelerSeite.h"

// The tab "Prüfen" of the student window: the check lists and their results. It shows nothing yet.
class PruefenSeite : public SchuelerSeite
{
public:
    PruefenSeite(const bool& initLaeuft, QWidget* parent = nullptr)
        : SchuelerSeite(QStringLiteral("Prüfen"), initLaeuft, parent)
    {
    }
};

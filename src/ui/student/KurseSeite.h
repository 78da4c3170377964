#pragma once

#include "ui/student/SchuelerSeite.h"

// The tab "Kurse" of the student window: the courses of one half-year. It shows nothing yet.
class KurseSeite : public SchuelerSeite
{
public:
    KurseSeite(const bool& initLaeuft, QWidget* parent = nullptr)
        : SchuelerSeite(QStringLiteral("Kurse"), initLaeuft, parent)
    {
    }
};

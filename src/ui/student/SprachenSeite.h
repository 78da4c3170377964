#pragma once

#include "ui/student/SchuelerSeite.h"

// The tab "Sprachen" of the student window: the foreign languages. It shows nothing yet.
class SprachenSeite : public SchuelerSeite
{
public:
    SprachenSeite(const bool& initLaeuft, QWidget* parent = nullptr)
        : SchuelerSeite(QStringLiteral("Sprachen"), initLaeuft, parent)
    {
    }
};

#pragma once

#include "ui/student/SchuelerSeite.h"

// The tab "Zulassung" of the student window: the admission to the Abitur: the grid, the course counts and block I. It shows nothing yet.
class ZulassungSeite : public SchuelerSeite
{
public:
    ZulassungSeite(const bool& initLaeuft, QWidget* parent = nullptr)
        : SchuelerSeite(QStringLiteral("Zulassung"), initLaeuft, parent)
    {
    }
};

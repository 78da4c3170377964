#pragma once

#include "ui/student/SchuelerSeite.h"

// The tab "Abitur" of the student window: the Abitur subjects, the examination grades and the totals. It shows nothing yet.
class AbiturSeite : public SchuelerSeite
{
public:
    AbiturSeite(const bool& initLaeuft, QWidget* parent = nullptr)
        : SchuelerSeite(QStringLiteral("Abitur"), initLaeuft, parent)
    {
    }
};

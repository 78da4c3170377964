#pragma once

#include "ui/student/SchuelerSeite.h"

// The tab "Klausur" of the student window: the exam dates. It shows nothing yet.
class KlausurSeite : public SchuelerSeite
{
public:
    KlausurSeite(const bool& initLaeuft, QWidget* parent = nullptr)
        : SchuelerSeite(QStringLiteral("Klausur"), initLaeuft, parent)
    {
    }
};

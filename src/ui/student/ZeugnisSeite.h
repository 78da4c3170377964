#pragma once

#include "ui/student/SchuelerSeite.h"

// The tab "Zeugnis" of the student window: the report-card data of each half-year. It shows nothing yet.
class ZeugnisSeite : public SchuelerSeite
{
public:
    ZeugnisSeite(const bool& initLaeuft, QWidget* parent = nullptr)
        : SchuelerSeite(QStringLiteral("Zeugnis"), initLaeuft, parent)
    {
    }
};

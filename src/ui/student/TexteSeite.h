#pragma once

#include "ui/student/SchuelerSeite.h"

// The tab "Texte" of the student window: the text modules of the student. It shows nothing yet.
class TexteSeite : public SchuelerSeite
{
public:
    TexteSeite(const bool& initLaeuft, QWidget* parent = nullptr)
        : SchuelerSeite(QStringLiteral("Texte"), initLaeuft, parent)
    {
    }
};

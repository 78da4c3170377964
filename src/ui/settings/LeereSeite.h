#pragma once

#include "ui/settings/VorgabenSeite.h"

// A pane whose controls and settings are still to come (the web platform):
// shown, it names itself in the toolbar and holds nothing to save.
class LeereSeite : public VorgabenSeite
{
    Q_OBJECT
public:
    LeereSeite(VorgabenProgramm& fenster, const char* toolItem, const char* speicherbild, QWidget* parent);

    void Init() override;
    void Speichern(bool) override { }

private:
    const char* zToolItem;
    const char* zSpeicherbild;
};

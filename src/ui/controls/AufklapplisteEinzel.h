#pragma once

#include "ui/controls/Aufklappliste.h"

// The accordion list that keeps at most one section open: opening one first
// closes the other, and only the opened section is announced.
class AufklapplisteEinzel : public Aufklappliste
{
    Q_OBJECT

public:
    explicit AufklapplisteEinzel(QWidget* parent = nullptr);
};

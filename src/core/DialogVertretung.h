#pragma once

#include "core/Dialoge.h"

#include <memory>

// Installs a dialog implementation for as long as it lives and then puts back
// the one it found: a tool that collects the messages of its run, a test's
// recorder or the real message boxes for one step of a test. So a nested
// installation never leaves the outer one removed, and what the outer one
// records after it is still recorded.
class DialogVertretung
{
public:
    explicit DialogVertretung(std::shared_ptr<DialogSchnittstelle> schnittstelle);
    ~DialogVertretung();
    DialogVertretung(const DialogVertretung&) = delete;
    DialogVertretung& operator=(const DialogVertretung&) = delete;

private:
    std::shared_ptr<DialogSchnittstelle> zVorher;
};

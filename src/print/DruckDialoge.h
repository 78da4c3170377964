#pragma once

#include "print/DruckFlaeche.h"

#include <memory>

class QPrinter;

// The two dialogs of a print job behind one seam: the page setup and the print
// dialog. The program shows Qt's dialogs; tests install their own answers, so
// they confirm a job without a display and choose PDF output, a resolution and
// a page range themselves.
class DruckDialogSchnittstelle
{
public:
    virtual ~DruckDialogSchnittstelle() = default;
    // The page-setup dialog for the printer; true when the user confirmed.
    virtual bool SeiteEinrichten(QPrinter& drucker) = 0;
    // The print dialog for the printer; true when the user confirmed.
    virtual bool Drucken(QPrinter& drucker) = 0;
    // The surface of a new job on the confirmed printer; nullptr (after a
    // German message) when the job cannot start. The program paints on the
    // printer; tests may record instead.
    virtual std::unique_ptr<DruckFlaeche> FlaecheErzeugen(QPrinter& drucker);
};

// Qt's page-setup and print dialogs, shown without a parent window.
class QtDruckDialoge : public DruckDialogSchnittstelle
{
public:
    bool SeiteEinrichten(QPrinter& drucker) override;
    bool Drucken(QPrinter& drucker) override;
};

namespace DruckDialoge
{
// Installs the dialogs every page printer shows; nullptr restores Qt's.
void Setzen(std::shared_ptr<DruckDialogSchnittstelle> dialoge);
DruckDialogSchnittstelle& Aktuell();
} // namespace DruckDialoge

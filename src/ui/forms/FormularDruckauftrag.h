#pragma once

#include "core/Auftrag.h"

class FormularDrucker;

// The print of a form for the print selection as a cooperative job: one
// sheet (every page of it) per slice, the sheets printed as the progress.
// The printer's run must have begun (FormularDrucker::DruckBeginnen); the
// job ends the run's pages, never the print job itself.
class FormularDruckauftrag : public Auftrag
{
    Q_OBJECT

public:
    explicit FormularDruckauftrag(FormularDrucker& drucker, QObject* eltern = nullptr);

protected:
    bool Schritt() override;

private:
    FormularDrucker& zDrucker;
};

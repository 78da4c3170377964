#pragma once

#include "ui/student/SchuelerDruckDialog.h"

// "Stundenpläne drucken": the weekly timetable of every chosen student, all
// plan versions of the current blocking on the student's page.
class StundenplanDrucken : public SchuelerDruckDialog
{
    Q_OBJECT
public:
    StundenplanDrucken();

    // A new current half-year: its current blocking gives the tree again;
    // without one the dialog closes.
    void MNeuesHalbjahr() override;

protected:
    void DruckeSchueler(Drucker& drucker, qint64 schueler) override;
};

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
    // A saved timetable or blocking can replace the current blocking: the
    // dialog reads it again, so it never prints a replaced timetable.
    void MStundenplanGeaendert(qint64 halbjahr) override;
    void MBlockungGeaendert(const Menge& halbjahre) override;

protected:
    void DruckeSchueler(Drucker& drucker, qint64 schueler) override;
};

#pragma once

#include "ui/student/SchuelerDruckDialog.h"

#include <memory>

class Klausurplanungen;

// "Klausurpläne drucken": the coming exams of every chosen student, from the
// exam plans not over; a changed plan is read again while the dialog is open.
class KlausurplanDrucken : public SchuelerDruckDialog
{
    Q_OBJECT
public:
    KlausurplanDrucken();
    ~KlausurplanDrucken() override;

    const Klausurplanungen& ZukuenftigeKlausurplanungen() const { return *zZukuenftigeKlausurplanungen; }
    void MKlausurplanungGeaendert() override;

protected:
    void DruckeSchueler(Drucker& drucker, qint64 schueler) override;

private:
    void PlaeneLesen();
    std::shared_ptr<Klausurplanungen> zZukuenftigeKlausurplanungen;
};

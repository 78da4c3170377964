#pragma once

#include "ui/student/SchuelerDruckDialog.h"

#include <memory>

class Klausurplanungen;

// "Klausurpläne drucken": the coming exams of every chosen student, from the
// exam plans not over when the dialog was built.
class KlausurplanDrucken : public SchuelerDruckDialog
{
    Q_OBJECT
public:
    KlausurplanDrucken();
    ~KlausurplanDrucken() override;

    const Klausurplanungen& ZukuenftigeKlausurplanungen() const { return *zZukuenftigeKlausurplanungen; }

protected:
    void DruckeSchueler(Drucker& drucker, qint64 schueler) override;

private:
    std::shared_ptr<Klausurplanungen> zZukuenftigeKlausurplanungen;
};

#pragma once

#include "ui/student/LaufbahnTafel.h"
#include "ui/student/SchuelerSeite.h"

// The tab "Laufbahn" of the student window: the course path as a grid of
// subjects by half-years, its tools, the in-grid entry, the subject button
// and the weekly hours (a LaufbahnTafel on the window's working copy).
class LaufbahnSeite : public SchuelerSeite
{
    Q_OBJECT
public:
    LaufbahnSeite(const bool& initLaeuft, QWidget* parent = nullptr);

    LaufbahnTafel* Tafel() const { return zTafel; }

    void Zeigen(Schueler& schueler) override;
    // Ends a pending in-grid entry; false when its value is refused.
    bool Uebernehmen() override;
    void Drucken(Drucker& drucker, Schueler& schueler) override;

    // Places a panel of the kind on a tab page of the student window and
    // ties it to the window's tool, cursor, exam-plan guard and change path.
    static LaufbahnTafel* TafelEinrichten(SchuelerSeite* seite, LaufbahnTafel::Art art);

private:
    LaufbahnTafel* zTafel = nullptr;
};

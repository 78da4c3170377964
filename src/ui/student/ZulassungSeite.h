#pragma once

#include "ui/student/LaufbahnTafel.h"
#include "ui/student/SchuelerSeite.h"

// The tab "Zulassung" of the student window: the admission to the Abitur:
// the qualification phase's grid with the LK and GK values, the creditable
// courses, the course statistics and block I (a LaufbahnTafel of the
// admission kind on the window's working copy).
class ZulassungSeite : public SchuelerSeite
{
    Q_OBJECT
public:
    ZulassungSeite(const bool& initLaeuft, QWidget* parent = nullptr);

    LaufbahnTafel* Tafel() const { return zTafel; }

    void Zeigen(Schueler& schueler) override;
    bool Uebernehmen() override;
    void Drucken(Drucker& drucker, Schueler& schueler) override;

private:
    LaufbahnTafel* zTafel = nullptr;
};

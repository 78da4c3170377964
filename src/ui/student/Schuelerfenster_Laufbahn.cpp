// The student window's answers to the messages that concern only the
// course-path and admission tabs: new marking displays, the deficit display,
// and grades shown as points.

#include "ui/student/Schuelerfenster.h"

#include "ui/student/LaufbahnSeite.h"
#include "ui/student/ZulassungSeite.h"

namespace
{
using S = SchuelerfensterSteuerung;
} // namespace

void Schuelerfenster::MDarstellungenGeaendert()
{
    // Every cell is painted from the copy: a repaint shows the new look.
    if (zSteuerung->aktPanel == S::Laufbahn)
        static_cast<LaufbahnSeite*>(Seite(S::Laufbahn))->Tafel()->Neuzeichnen();
    else if (zSteuerung->aktPanel == S::Zulassung)
        static_cast<ZulassungSeite*>(Seite(S::Zulassung))->Tafel()->Neuzeichnen();
}

void Schuelerfenster::MDefizitAnzeigeGeaendert()
{
    MDarstellungenGeaendert();
}

void Schuelerfenster::MLeistungsAnzeigeGeaendert()
{
    if (zSteuerung->aktPanel == S::Laufbahn)
        static_cast<LaufbahnSeite*>(Seite(S::Laufbahn))->Tafel()->UpdateListe();
    else if (zSteuerung->aktPanel == S::Zulassung)
        static_cast<ZulassungSeite*>(Seite(S::Zulassung))->Tafel()->UpdateListe();
}

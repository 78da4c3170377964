/*
 * Turns a course group into search courses with size limits; Clone runs the same constructor
 * again, so it relies only on zKursGruppe and MaxBlockZahl.
 */
#include "blocking/DJKBlockGruppe.h"

DJKBlockGruppe::DJKBlockGruppe(const KursgruppePtr& gruppe, qint64 blockzahl)
    : FachSchueler(gruppe->FachSchueler)
    , BlockZahl(gruppe->Blockzahl)
    , MaxBlockZahl(blockzahl)
    , zKursGruppe(gruppe)
{
    const qint64 kurse = gruppe->Kurszahl();
    if (kurse <= 0)
        return;
    // The whole-number average: 10 students over 3 courses give 3.
    const qint64 schnitt = FachSchueler->Anzahl() / kurse;
    for (qint64 i = 1; i <= kurse; ++i) {
        auto kurs = std::make_shared<DJKBlockKurs>(gruppe->ZeigeKurs(i), *FachSchueler);
        // An average of 3 allows 1 to 5 students; an average below 2 makes Minimum negative, which
        // no course can undercut.
        kurs->Minimum = schnitt - 2;
        kurs->Maximum = schnitt + 2;
        zBlockKurse.push_back(kurs);
    }
}

std::shared_ptr<DJKBlockGruppe> DJKBlockGruppe::Clone() const
{
    return std::make_shared<DJKBlockGruppe>(zKursGruppe, MaxBlockZahl);
}

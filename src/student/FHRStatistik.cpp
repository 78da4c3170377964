/*
 * Evaluates the regulation's formulas for each of three variants and derives their total and
 * grade.
 */
#include "student/FHRStatistik.h"

#include "rules/APOGost.h"
#include "student/Abiturformeln.h"
#include "student/Schueler.h"

FHRStatistik::FHRStatistik()
{
    FormelInit();
}

FHRStatistik::FHRStatistik(Schueler& schueler)
{
    FormelInit();
    Berechne(schueler);
}

void FHRStatistik::FormelInit()
{
    // The leading 0 makes the variant the index: variant 2 uses 57 and 58.
    FHRLKFormel = {0, 55, 57, 59};
    FHRGKFormel = {0, 56, 58, 60};
}

void FHRStatistik::Berechne(Schueler& schueler)
{
    using Abiturformeln::Auswerten;
    const APOGost& apo = Abiturformeln::Regelversion(schueler);
    for (qint64 k = 1; k <= 3; ++k) {
        FHRGKPunkte[k] = Auswerten(schueler, apo, FHRGKFormel[k]);
        FHRLKPunkte[k] = Auswerten(schueler, apo, FHRLKFormel[k]);
        // Points of 100 and 60 give 100 + 100 + 60 = 260.
        EndSumme[k] = Abiturformeln::Plus(Abiturformeln::Plus(FHRLKPunkte[k], FHRLKPunkte[k]), FHRGKPunkte[k]);
        EndNote[k] = apo.LiefereFHRNote(EndSumme[k]);
    }
}

#include "student/AbiturStatistikDaten.h"

#include "rules/APOGost.h"
#include "student/Abiturdaten.h"
#include "student/Abiturformeln.h"
#include "student/Schueler.h"

#include <stdexcept>

namespace
{
// A limit of the version, or the default where the version lacks its formula.
qint64 Grenze(const APOGost& apo, qint64 formel, qint64 standard)
{
    try {
        return Abiturformeln::Ganzzahl(apo, formel);
    } catch (const std::out_of_range&) {
        return standard;
    }
}
} // namespace

AbiturStatistikDaten::AbiturStatistikDaten(std::shared_ptr<APOGost> apo)
    : zAPO(std::move(apo))
{
    FormelInit();
    Abweichung = StandardAbweichung;
    Defizitgrenze = StandardDefizitgrenze;
    Minimum = StandardMinimum;
    if (zAPO) {
        // Always the limit without a special learning achievement; Berechne
        // applies the other one where the student has one.
        Abweichung = Grenze(*zAPO, AbweichungFormel, StandardAbweichung);
        Defizitgrenze = Grenze(*zAPO, DefizitgrenzeFormel, StandardDefizitgrenze);
        Minimum = Grenze(*zAPO, MinimumFormel, StandardMinimum);
    }
}

AbiturStatistikDaten::AbiturStatistikDaten(Schueler& schueler)
    : zAPO(schueler.AktuelleAPO())
{
    FormelInit();
    Berechne(schueler);
}

void AbiturStatistikDaten::FormelInit()
{
    AbiZwischenFormel = {0, 16, 17, 18, 19};
    AbiZwischenLLFormel = {0, 20, 21, 22, 23};
    AbiPruefungFormel = {0, 24, 25, 26};
    AbiPruefungLLFormel = {0, 27, 28, 29};
    AbiLLFormel = 30;
    LKPunktSummeFormel = 14;
    GKPunktSummeFormel = 15;
    Block1SummeFormel = 31;
    AbweichungFormel = 61;
    DefizitgrenzeFormel = 62;
    DefizitgrenzeLLFormel = 63;
    MinimumFormel = 64;
}

void AbiturStatistikDaten::Berechne(Schueler& schueler)
{
    using Abiturformeln::Auswerten;
    using Abiturformeln::Ganzzahl;
    const APOGost& apo = Abiturformeln::Regelversion(schueler);

    Abweichung = Ganzzahl(apo, AbweichungFormel);
    Defizitgrenze = Ganzzahl(apo, DefizitgrenzeFormel);
    Minimum = Ganzzahl(apo, MinimumFormel);

    AbiLL = Auswerten(schueler, apo, AbiLLFormel);
    AbiZwischenSumme = AbiLL;
    Block2Summe = AbiLL;

    const bool ll = schueler.Abitur->mitLernleistung;
    if (ll)
        Defizitgrenze = Ganzzahl(apo, DefizitgrenzeLLFormel);

    for (qint64 i = 1; i <= 4; ++i) {
        const qint64 n = ll ? AbiZwischenLLFormel[i] : AbiZwischenFormel[i];
        AbiZwischen[i] = Auswerten(schueler, apo, n);
        AbiGesamt[i] = AbiZwischen[i];
        AbiZwischenSumme = Abiturformeln::Plus(AbiZwischenSumme, AbiZwischen[i]);
    }
    // A further oral examination changes the result of subjects 1 to 3 only:
    // subject 4 is examined orally from the start.
    for (qint64 i = 1; i <= 3; ++i) {
        if (!schueler.Abitur->LiefereAbiturfach(i)->WirdGeprueft())
            continue;
        const qint64 n = ll ? AbiPruefungLLFormel[i] : AbiPruefungFormel[i];
        AbiGesamt[i] = Auswerten(schueler, apo, n);
    }
    for (qint64 i = 1; i <= 4; ++i)
        Block2Summe = Abiturformeln::Plus(Block2Summe, AbiGesamt[i]);

    LKPunktSumme = Auswerten(schueler, apo, LKPunktSummeFormel);
    GKPunktSumme = Auswerten(schueler, apo, GKPunktSummeFormel);
    Block1Summe = Auswerten(schueler, apo, Block1SummeFormel);
    EndSumme = Abiturformeln::Plus(Block1Summe, Block2Summe);
    EndNote = apo.LiefereEndnote(EndSumme);
    // A version without grade ranges has no band to name: the rule model
    // answers the empty text rather than failing the whole computation.
    Notenbereich = apo.LiefereNotenbereich(EndSumme);
}

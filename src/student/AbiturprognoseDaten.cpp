/*
 * Forecasts a student's examination points by choosing formula numbers from tables, depending on
 * whether a subject has an oral grade and a learning achievement is announced. The regulation
 * version is fetched first, so a student without one causes an exception before a value changes.
 * One loop then gathers the maximum results and their sum, and a second derives the optimal values
 * for subjects 1 to 3.
 */
#include "student/AbiturprognoseDaten.h"

#include "rules/APOGost.h"
#include "rules/Notensystem.h"
#include "student/AbiturFach.h"
#include "student/Abiturdaten.h"
#include "student/Abiturformeln.h"
#include "student/Schueler.h"

AbiturprognoseDaten::AbiturprognoseDaten()
{
    FormelInit();
}

AbiturprognoseDaten::AbiturprognoseDaten(Schueler& schueler)
{
    FormelInit();
    Berechne(schueler);
}

void AbiturprognoseDaten::FormelInit()
{
    // Position 0 is filler, so that a subject's number is its index.
    AbipruefungMaximalFormel = {0, 34, 35, 36, 52};
    PunkteOptimalFormel = {0, 40, 41, 42};
    AbiPruefungMaximalLLFormel = {0, 37, 38, 39, 53};
    AbiPruefungFormel = {0, 24, 25, 26, 19};
    AbiPruefungLLFormel = {0, 27, 28, 29, 23};
    PunkteOptimalLLFormel = {0, 43, 44, 45};
    AbiPruefungOptimalFormel = {0, 46, 47, 48};
    AbiPruefungOptimalLLFormel = {0, 49, 50, 51};
    AbiLLFormel = 30;
}

void AbiturprognoseDaten::Berechne(Schueler& schueler)
{
    using Abiturformeln::Auswerten;
    const APOGost& apo = Abiturformeln::Regelversion(schueler);

    // The sum starts afresh from formula 30, so a repeated call does not add to the old total.
    AbiMaximal = Auswerten(schueler, apo, AbiLLFormel);
    const bool ll = schueler.Abitur->mitLernleistung;

    // Whether an oral grade is entered decides the formulas, not whether a
    // further oral examination is scheduled.
    for (qint64 i = 1; i <= 4; ++i) {
        const bool benotet = !schueler.Abitur->LiefereAbiturfach(i)->NoteMuendlich().isEmpty();
        // For subject 2 with an oral grade this picks formula 28 with a learning achievement and
        // 25 without; with no oral grade it picks 38 or 35.
        const qint64 n = benotet ? (ll ? AbiPruefungLLFormel[i] : AbiPruefungFormel[i])
                                 : (ll ? AbiPruefungMaximalLLFormel[i] : AbipruefungMaximalFormel[i]);
        AbipruefungMaximal[i] = Auswerten(schueler, apo, n);
        AbiMaximal = Abiturformeln::Plus(AbiMaximal, AbipruefungMaximal[i]);
    }

    for (qint64 i = 1; i <= 3; ++i) {
        // The formula is looked up even where it is not evaluated, so a
        // version lacking it fails the same way in either case.
        const qint64 punkteFormel = ll ? PunkteOptimalLLFormel[i] : PunkteOptimalFormel[i];
        apo.BerechnungZeigen(punkteFormel);
        const QString note = schueler.Abitur->LiefereAbiturfach(i)->NoteMuendlich();
        if (!note.isEmpty()) {
            PunkteOptimal[i] = AbiturFach::AbiturNotensystem()->KuerzelToWertUeberNull(note);
            // With the oral grade known, the optimum equals the result from the first loop, which
            // must therefore have run before.
            AbipruefungOptimal[i] = AbipruefungMaximal[i];
        } else {
            PunkteOptimal[i] = Auswerten(schueler, apo, punkteFormel);
            AbipruefungOptimal[i] =
                Auswerten(schueler, apo, ll ? AbiPruefungOptimalLLFormel[i] : AbiPruefungOptimalFormel[i]);
        }
    }
}

// The rules of the regulation that schedule oral examinations in the Abitur
// subjects 1 to 3; the oral-examination choice of the student decides when
// each applies and with which limits. Subject 4 is examined orally anyway.
#include "student/Abiturdaten.h"

#include "student/AbiturprognoseDaten.h"

void Abiturdaten::SetzePruefungWegenAbweichung(qint64 grenze)
{
    for (qint64 i = 1; i <= 3; ++i) {
        const AbiturFachPtr fach = LiefereAbiturfach(i);
        fach->SetzeMuendlichePruefung(fach->Abweichung() >= grenze);
    }
}

MengePtr Abiturdaten::SetzePruefungWegenLKRegel(qint64 grenze, const AbiturprognoseDaten& prognose)
{
    auto gesetzt = std::make_shared<Menge>();
    for (qint64 i = 1; i <= 2; ++i) {
        if (prognose.AbipruefungMaximal[i] >= grenze) {
            LiefereAbiturfach(i)->SetzeMuendlichePruefung(true);
            gesetzt->Einfuegen(i);
        }
    }
    return gesetzt;
}

MengePtr Abiturdaten::SetzePruefungWegenPunkteRegel(const Menge& defizite, qint64 grenze,
                                                    const AbiturprognoseDaten& prognose)
{
    auto kandidaten = std::make_shared<Menge>();
    for (qint64 i = 1; i <= 3; ++i)
        if (defizite.Enthalten(i) && prognose.AbipruefungMaximal[i] >= grenze)
            kandidaten->Einfuegen(i);
    // Subject 4 cannot be lifted here but still counts among the weak ones:
    // with three or more subjects left below the limit the examination is
    // lost whatever the oral examinations bring, so none is scheduled.
    const qint64 hoffnungslos = defizite.Anzahl() - kandidaten->Anzahl();
    if (hoffnungslos >= 3) {
        kandidaten->Leeren();
        return kandidaten;
    }
    for (qint64 i = 1; i <= 3; ++i)
        if (kandidaten->Enthalten(i))
            LiefereAbiturfach(i)->SetzeMuendlichePruefung(true);
    return kandidaten;
}

void Abiturdaten::SetzePruefungWegenAbiturRegel(qint64 summe, qint64 minimum, const AbiturprognoseDaten& prognose)
{
    if (summe >= minimum || prognose.AbiMaximal < minimum)
        return;
    for (qint64 i = 1; i <= 3; ++i)
        LiefereAbiturfach(i)->SetzeMuendlichePruefung(true);
}

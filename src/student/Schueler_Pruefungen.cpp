// The student record's checks: the check language evaluates them on the
// record's parts and leaves its results in them.

#include "student/Schueler.h"

#include "student/Pruefling.h"
#include "student/Pruefstand.h"
#include "student/SprachKurs.h"

MengePtr Schueler::ErmittleMenge(QString& term)
{
    return Pruefling(*this).ErmittleMenge(term);
}

bool Schueler::Pruefe(const QString& bedingung)
{
    return Pruefling(*this).Pruefe(bedingung);
}

// Takes no Pruefsemaphore slot itself; PruefBedingung acquires one around its call.
void Schueler::Pruefen(const Pruefliste& liste, bool neu)
{
    // State and change flag are both read before the run, because the run writes its results into
    // this same record.
    const QString vorher = Pruefstand::Von(*this);
    // A flag already true from an earlier edit stays true; one that was false returns to false
    // only if the run left the state equal.
    const bool geaendertVorher = zGeaendertBasis;
    const Pruefstand::Reihenfolge reihenfolge(*this);
    Pruefling(*this).Pruefen(liste, neu);
    // Has to come before the comparison below, which reads the record again.
    reihenfolge.Wiederherstellen();
    // Results found again as they were stored change nothing to be saved.
    if (Pruefstand::Von(*this) == vorher)
        zGeaendertBasis = geaendertVorher;
}

bool Schueler::BereitsGeprueft(qint64 liste) const
{
    // Without a stored set no list counts as checked.
    return Basis->GeprueftMenge && Basis->GeprueftMenge->Enthalten(liste);
}

void Schueler::PruefergebnisseLoeschen(const Pruefliste& liste)
{
    Pruefling(*this).PruefergebnisseLoeschen(liste);
}

bool Schueler::Markiere(qint64 liste, bool vonVorn)
{
    return Pruefling(*this).Markiere(liste, vonVorn);
}

MengePtr Schueler::Fehlermenge(qint64 liste)
{
    return Pruefling(*this).Fehlermenge(liste);
}

// PruefBedingung calls this after Pruefen and reads an empty or null set as "korrekt".
MengePtr Schueler::FehlermengeOhneWarnungen(qint64 liste)
{
    return Pruefling(*this).FehlermengeOhneWarnungen(liste);
}

MengePtr Schueler::AlleFehler() const
{
    // Hands out the stored set itself, not limited to one list and without a new evaluation.
    return Basis->Fehlermenge;
}

QString Schueler::FehlerText(qint64 code)
{
    return Pruefling(*this).FehlerText(code);
}

QString Schueler::LiefereLaufbahnDefiziteSatz()
{
    return Pruefling(*this).LiefereLaufbahnDefiziteSatz();
}

QString Schueler::LiefereBeratungslehrerSatz()
{
    return Pruefling(*this).LiefereBeratungslehrerSatz();
}

std::shared_ptr<Lochmuster> Schueler::LiefereLaufbahnmuster()
{
    return Pruefling(*this).LiefereLaufbahnmuster();
}

std::shared_ptr<SprachKurs> Schueler::LiefereSprache(qint64 position) const
{
    // Positions start at 1, so 0 yields null.
    if (position < 1 || !Basis->Sprachen)
        return nullptr;
    return Basis->Sprachen->ZeigeSprache(position);
}

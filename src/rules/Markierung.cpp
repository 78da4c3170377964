#include "rules/Markierung.h"

#include "core/Datenstrom.h"
#include "core/MengenOperationen.h"
#include "rules/APODatei.h"
#include "rules/APOFehler.h"
#include "rules/APOHalter.h"

namespace
{
// Sets of the rule file are always read with the 16-bit length.
constexpr qint64 MengenVersion = 2;
} // namespace

Markierung::Markierung()
    : Faecher(std::make_shared<Menge>())
    , Halbjahre(std::make_shared<Menge>())
    , Blockade(std::make_shared<Menge>())
    , Folge(std::make_shared<Menge>())
    , Ueber(std::make_shared<Menge>())
    , loesch(std::make_shared<Menge>())
{
}

Markierung::Markierung(Datenstrom& strom)
{
    ID = strom.LeseInt16();
    Bezeichnung = strom.LesePString();
    FachMarkierung = strom.LeseBool();
    manuell = strom.LeseBool();
    Sichtbar = strom.LeseBool();
    // The stored order of the sets differs from their declared order.
    Faecher = std::make_shared<Menge>(strom, MengenVersion);
    Halbjahre = std::make_shared<Menge>(strom, MengenVersion);
    Folge = std::make_shared<Menge>(strom, MengenVersion);
    Blockade = std::make_shared<Menge>(strom, MengenVersion);
    loesch = std::make_shared<Menge>(strom, MengenVersion);
    Ueber = std::make_shared<Menge>(strom, MengenVersion);
}

std::shared_ptr<Markierung> Markierung::Clone() const
{
    auto kopie = std::make_shared<Markierung>();
    kopie->ID = ID;
    kopie->Bezeichnung = Bezeichnung;
    kopie->Sichtbar = Sichtbar;
    kopie->manuell = manuell;
    kopie->FachMarkierung = FachMarkierung;
    kopie->Faecher = Faecher->Clone();
    kopie->Halbjahre = Halbjahre->Clone();
    kopie->Blockade = Blockade->Clone();
    kopie->Folge = Folge->Clone();
    kopie->Ueber = Ueber->Clone();
    kopie->loesch = loesch->Clone();
    return kopie;
}

bool Markierung::Speichern(Datenstrom& strom) const
{
    strom.SchreibeInt16(ID);
    strom.SchreibePString(Bezeichnung);
    strom.SchreibeBool(FachMarkierung);
    strom.SchreibeBool(manuell);
    strom.SchreibeBool(Sichtbar);
    Faecher->Speichern(strom);
    Halbjahre->Speichern(strom);
    Folge->Speichern(strom);
    Blockade->Speichern(strom);
    loesch->Speichern(strom);
    Ueber->Speichern(strom);
    return strom.Ok();
}

bool Markierung::Blockiert(const Menge& m) const
{
    // Most markings block none; an empty set meets no set, and the walk over
    // m is spared.
    if (Blockade->Leer())
        return false;
    return !MengenOperationen::Disjunkt(m, *Blockade);
}

bool Markierung::HalbjahrMoeglich(qint64 h) const
{
    return Halbjahre->Enthalten(h);
}

bool Markierung::FachMoeglich(const QString& kuerzel) const
{
    if (!Faecher->Enthalten(kuerzel))
        return false;
    if (ID != 1 && ID != 2)
        return true;
    // The two advanced-course markings follow the school's offer of advanced
    // courses, which the document lays over the loaded rule file, whatever
    // version the marking belongs to.
    const auto& apo = APOHalter::APODaten;
    if (!apo || !apo->AlleLKFaecher)
        throw APOFehler(QStringLiteral("Es ist keine APO-Datei geladen."));
    return apo->AlleLKFaecher->Enthalten(kuerzel);
}

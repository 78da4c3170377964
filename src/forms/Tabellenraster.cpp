#include "forms/Tabellenraster.h"

#include "core/Datenstrom.h"
#include "rules/APODatei.h"
#include "rules/APOHalter.h"
#include "rules/Notensystem.h"
#include "student/Dokumentzugang.h"

namespace
{
// A set stored as a short string in old records.
MengePtr MengeAusText(const QString& text)
{
    return std::make_shared<Menge>(Menge::Normalisiert(text.trimmed()));
}
} // namespace

MengePtr Tabellenraster::AlleNoten()
{
    auto noten = std::make_shared<Menge>();
    const auto& apo = APOHalter::APODaten;
    const std::shared_ptr<Notensystem> system = apo ? apo->NotensystemVonHalbjahr(apo->HalbjahrMax()) : nullptr;
    if (system)
        for (qint64 i = 0; i <= system->NotenMax(); ++i)
            noten->Einfuegen(system->NotenKuerzel(i));
    return noten;
}

Tabellenraster::Tabellenraster()
{
    Halbjahre->Einfuegen(Dokumentzugang::Dokument().AktuellesHalbjahr());
    if (const auto& apo = APOHalter::APODaten; apo && apo->AlleFaecher)
        Faecher = apo->AlleFaecher->Clone();
    Noten = AlleNoten();
}

Tabellenraster::Tabellenraster(qint64 version, Datenstrom& strom)
{
    if (version >= 6) {
        Faecher = std::make_shared<Menge>(strom, 2);
        Halbjahre = std::make_shared<Menge>(strom, 2);
        MarkString = strom.LesePString();
        Noten = std::make_shared<Menge>(strom, 2);
        return;
    }
    Faecher = MengeAusText(strom.LesePString());
    Halbjahre = MengeAusText(strom.LesePString());
    MarkString = strom.LesePString();
    if (version >= 3) {
        Noten = MengeAusText(strom.LesePString());
        return;
    }
    // The oldest records kept two numbers no longer used and no grades.
    strom.LeseInt16();
    strom.LeseInt16();
    Noten = AlleNoten();
}

std::unique_ptr<Tabellenraster> Tabellenraster::Clone() const
{
    auto kopie = std::make_unique<Tabellenraster>();
    kopie->Faecher = Faecher->Clone();
    kopie->Halbjahre = Halbjahre->Clone();
    kopie->MarkString = MarkString;
    kopie->Noten = Noten->Clone();
    return kopie;
}

bool Tabellenraster::Speichern(Datenstrom& strom) const
{
    return Faecher->Speichern(strom) && Halbjahre->Speichern(strom) && strom.SchreibePString(MarkString) &&
        Noten->Speichern(strom);
}

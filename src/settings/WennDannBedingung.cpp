/*
 * Holds the four texts of one condition and reads, writes, copies and compares them. The two
 * reading constructors take the same arguments in opposite order, which alone tells a document
 * version from a form version; each reduces its version to the one flag that Lesen needs. Lesen
 * and Speichern share one field order.
 */
#include "settings/WennDannBedingung.h"

#include "core/Datenstrom.h"

namespace
{
bool Gleich(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
} // namespace

WennDannBedingung::WennDannBedingung(const QString& inhalt)
    : Inhalt(inhalt)
{
}

WennDannBedingung::WennDannBedingung(Datenstrom& strom, qint64 version)
{
    Lesen(strom, version <= 21);
}

WennDannBedingung::WennDannBedingung(qint64 formularVersion, Datenstrom& strom)
{
    Lesen(strom, formularVersion == 11);
}

void WennDannBedingung::Lesen(Datenstrom& strom, bool alteVergleiche)
{
    Inhalt = strom.LesePString();
    Vergleicher = strom.LesePString();
    Wert = strom.LesePString();
    DannString = strom.LesePString();
    // The gender comparisons were once phrased as questions.
    if (alteVergleiche) {
        // Only these two phrases are replaced, in whatever letter case they were stored; any other
        // comparison stays as read. Speichern then writes the new wording, so it must not be saved
        // under a version that is converted again.
        if (Gleich(Vergleicher, QStringLiteral("ist männlich")))
            Vergleicher = QStringLiteral("männlich");
        else if (Gleich(Vergleicher, QStringLiteral("ist weiblich")))
            Vergleicher = QStringLiteral("weiblich");
    }
}

bool WennDannBedingung::Speichern(Datenstrom& strom) const
{
    return strom.SchreibePStringGekuerzt(Inhalt) && strom.SchreibePStringGekuerzt(Vergleicher) &&
        strom.SchreibePStringGekuerzt(Wert) && strom.SchreibePStringGekuerzt(DannString);
}

std::shared_ptr<WennDannBedingung> WennDannBedingung::Clone() const
{
    // The constructor sets only the content; the other three texts have to be copied one by one.
    auto kopie = std::make_shared<WennDannBedingung>(Inhalt);
    kopie->Vergleicher = Vergleicher;
    kopie->Wert = Wert;
    kopie->DannString = DannString;
    return kopie;
}

bool WennDannBedingung::IstGleich(const WennDannBedingung& andere) const
{
    return Gleich(Inhalt, andere.Inhalt) && Gleich(Vergleicher, andere.Vergleicher) && Gleich(Wert, andere.Wert) &&
        Gleich(DannString, andere.DannString);
}

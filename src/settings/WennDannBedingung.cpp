#include "settings/WennDannBedingung.h"

#include "core/Datenstrom.h"

WennDannBedingung::WennDannBedingung(const QString& inhalt)
    : Inhalt(inhalt)
{
}

WennDannBedingung::WennDannBedingung(Datenstrom& strom, qint64 version)
{
    Inhalt = strom.LesePString();
    Vergleicher = strom.LesePString();
    Wert = strom.LesePString();
    DannString = strom.LesePString();
    if (version <= 21) {
        if (Vergleicher.compare(QStringLiteral("ist männlich"), Qt::CaseInsensitive) == 0)
            Vergleicher = QStringLiteral("männlich");
        else if (Vergleicher.compare(QStringLiteral("ist weiblich"), Qt::CaseInsensitive) == 0)
            Vergleicher = QStringLiteral("weiblich");
    }
}

bool WennDannBedingung::Speichern(Datenstrom& strom) const
{
    return strom.SchreibePStringGekuerzt(Inhalt) && strom.SchreibePStringGekuerzt(Vergleicher) &&
        strom.SchreibePStringGekuerzt(Wert) && strom.SchreibePStringGekuerzt(DannString);
}

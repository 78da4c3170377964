#include "settings/ProgrammEinstellungen.h"

#include "core/Datenstrom.h"

void ProgrammEinstellungen::Standardabschnitt(Lernabschnitt& abschnitt, qint64 n)
{
    static const char* const klassen[] = {"EF", "EF", "Q1", "Q1", "Q2", "Q2"};
    static const char* const stufen[] = {"11", "11", "12", "12", "13", "13"};
    abschnitt.Halbjahr = (n % 2 == 1) ? 1 : 2;
    abschnitt.Klasse = QString::fromLatin1(klassen[n - 1]);
    abschnitt.Stufe = QString::fromLatin1(stufen[n - 1]);
}

ProgrammEinstellungen::ProgrammEinstellungen()
{
    for (qint64 n = 1; n <= 6; ++n) {
        auto abschnitt = std::make_shared<Lernabschnitt>();
        Standardabschnitt(*abschnitt, n);
        Lernabschnitte[n] = abschnitt;
    }
}

ProgrammEinstellungen::ProgrammEinstellungen(Datenstrom& strom, qint64 version)
{
    AktuellesHalbjahr = strom.LeseInt16();
    ErsterDialog = strom.LeseInt16();
    if (version < 1 || version > 30)
        return;
    if (version <= 8) {
        strom.LeseInt16(); // a value this record no longer holds
    } else if (version <= 16) {
        strom.LeseInt16();
        KursDefizitGrenzeQ = strom.LeseInt16();
        KursDefizitAnzeigen = strom.LeseBool();
    } else if (version <= 19) {
        strom.LeseInt16();
        KursDefizitGrenzeEPH = strom.LeseInt16();
        KursDefizitGrenzeQ = strom.LeseInt16();
        KursDefizitAnzeigen = strom.LeseBool();
    } else {
        KursDefizitGrenzeEPH = strom.LeseInt16();
        KursDefizitGrenzeQ = strom.LeseInt16();
        KursDefizitAnzeigen = strom.LeseBool();
        PunkteEZeigen = strom.LeseBool();
        PunkteQZeigen = strom.LeseBool();
        if (version >= 23) {
            PlanBisFreitag = strom.LeseBool();
            PlanErsteStunde = strom.LeseInt16();
            PlanLetzteStunde = strom.LeseInt16();
            for (int i = 0; i <= 12; ++i) {
                PlanVon[i] = strom.LesePString();
                PlanBis[i] = strom.LesePString();
            }
        }
    }
    for (qint64 n = 1; n <= 6; ++n) {
        auto abschnitt = std::make_shared<Lernabschnitt>(strom, version);
        if (version <= 25)
            Standardabschnitt(*abschnitt, n);
        else if (version <= 27)
            abschnitt->Halbjahr = (n % 2 == 0) ? 2 : 1;
        Lernabschnitte[n] = abschnitt;
    }
}

bool ProgrammEinstellungen::Speichern(Datenstrom& strom) const
{
    bool ok = strom.SchreibeInt16(AktuellesHalbjahr) && strom.SchreibeInt16(ErsterDialog) &&
        strom.SchreibeInt16(KursDefizitGrenzeEPH) && strom.SchreibeInt16(KursDefizitGrenzeQ) &&
        strom.SchreibeBool(KursDefizitAnzeigen) && strom.SchreibeBool(PunkteEZeigen) &&
        strom.SchreibeBool(PunkteQZeigen) && strom.SchreibeBool(PlanBisFreitag) &&
        strom.SchreibeInt16(PlanErsteStunde) && strom.SchreibeInt16(PlanLetzteStunde);
    for (int i = 0; ok && i <= 12; ++i)
        ok = strom.SchreibePStringGekuerzt(PlanVon[i]) && strom.SchreibePStringGekuerzt(PlanBis[i]);
    for (qint64 n = 1; ok && n <= 6; ++n) {
        const Lernabschnitt leer;
        ok = (Lernabschnitte[n] ? *Lernabschnitte[n] : leer).Speichern(strom);
    }
    return ok;
}

#include "rules/MarkDarstellung.h"

#include "core/Datenstrom.h"

MarkDarstellung::MarkDarstellung(qint64 id, const QString& bezeichnung, bool fachMarkierung)
    : ID(id)
    , Bezeichnung(bezeichnung)
    , FachMarkierung(fachMarkierung)
{
}

MarkDarstellung::MarkDarstellung(qint64 id, const QString& bezeichnung)
    : MarkDarstellung(id, bezeichnung, false)
{
}

MarkDarstellung::MarkDarstellung(Datenstrom& strom)
{
    ID = strom.LeseInt16();
    Bezeichnung = strom.LesePString();
    FachMarkierung = strom.LeseBool();
    FachDarstellen = strom.LeseBool();
    FachZeichenAnzeigen = strom.LeseBool();
    FachZeichen = strom.LesePString();
    KurseDarstellen = strom.LeseBool();
    KursZeichenAnzeigen = strom.LeseBool();
    KursZeichen = strom.LesePString();
    // The rule file keeps the order bold, bracketed, italic.
    fett = strom.LeseBool();
    geklammert = strom.LeseBool();
    kursiv = strom.LeseBool();
    unterstrichen = strom.LeseBool();
    FarbeAnzeigen = strom.LeseBool();
    const QColor farbe = strom.LeseFarbe();
    if (strom.Ok())
        Farbe = farbe;
}

bool MarkDarstellung::Speichern(Datenstrom& strom) const
{
    return strom.SchreibeInt16(ID) && strom.SchreibePString(Bezeichnung) && strom.SchreibeBool(FachMarkierung) &&
        strom.SchreibeBool(FachDarstellen) && strom.SchreibeBool(FachZeichenAnzeigen) &&
        strom.SchreibePString(FachZeichen) && strom.SchreibeBool(KurseDarstellen) &&
        strom.SchreibeBool(KursZeichenAnzeigen) && strom.SchreibePString(KursZeichen) && strom.SchreibeBool(fett) &&
        strom.SchreibeBool(geklammert) && strom.SchreibeBool(kursiv) && strom.SchreibeBool(unterstrichen) &&
        strom.SchreibeBool(FarbeAnzeigen) && strom.SchreibeFarbe(Farbe);
}

std::shared_ptr<MarkDarstellung> MarkDarstellung::Clone() const
{
    return std::make_shared<MarkDarstellung>(*this);
}

void MarkDarstellung::AnzeigeLesen(Datenstrom& strom)
{
    FachDarstellen = strom.LeseBool();
    FachZeichenAnzeigen = strom.LeseBool();
    FachZeichen = strom.LesePString();
    KurseDarstellen = strom.LeseBool();
    KursZeichenAnzeigen = strom.LeseBool();
    KursZeichen = strom.LesePString();
    fett = strom.LeseBool();
    kursiv = strom.LeseBool();
    geklammert = strom.LeseBool();
    unterstrichen = strom.LeseBool();
    FarbeAnzeigen = strom.LeseBool();
}

bool MarkDarstellung::AnzeigeSpeichern(Datenstrom& strom) const
{
    return strom.SchreibeBool(FachDarstellen) && strom.SchreibeBool(FachZeichenAnzeigen) &&
           strom.SchreibePStringGekuerzt(FachZeichen) && strom.SchreibeBool(KurseDarstellen) &&
           strom.SchreibeBool(KursZeichenAnzeigen) && strom.SchreibePStringGekuerzt(KursZeichen) &&
           strom.SchreibeBool(fett) && strom.SchreibeBool(kursiv) && strom.SchreibeBool(geklammert) &&
           strom.SchreibeBool(unterstrichen) && strom.SchreibeBool(FarbeAnzeigen) &&
           strom.SchreibeInt16(Farbe.red()) && strom.SchreibeInt16(Farbe.green()) &&
           strom.SchreibeInt16(Farbe.blue());
}

void MarkDarstellung::AnzeigeUebernehmen(const MarkDarstellung& andere)
{
    FachDarstellen = andere.FachDarstellen;
    FachZeichenAnzeigen = andere.FachZeichenAnzeigen;
    FachZeichen = andere.FachZeichen;
    KurseDarstellen = andere.KurseDarstellen;
    KursZeichenAnzeigen = andere.KursZeichenAnzeigen;
    KursZeichen = andere.KursZeichen;
    fett = andere.fett;
    kursiv = andere.kursiv;
    geklammert = andere.geklammert;
    unterstrichen = andere.unterstrichen;
    FarbeAnzeigen = andere.FarbeAnzeigen;
    Farbe = andere.Farbe;
}

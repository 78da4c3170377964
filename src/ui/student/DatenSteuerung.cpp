#include "ui/student/DatenSteuerung.h"

#include "core/Dialoge.h"
#include "core/HilfsmittelDatum.h"
#include "core/Menge.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "student/Basisdaten.h"
#include "student/Schueler.h"

namespace
{
QString& Feld(Schueler& s, DatenSteuerung::Datumsfeld feld)
{
    return feld == DatenSteuerung::Datumsfeld::Geburtstag ? s.Basis->Geburtstag : s.Basis->SekIIEintritt;
}
} // namespace

QString DatenSteuerung::Datum(const Schueler& s, Datumsfeld feld)
{
    return feld == Datumsfeld::Geburtstag ? s.Basis->Geburtstag : s.Basis->SekIIEintritt;
}

bool DatenSteuerung::DatumGetippt(Schueler& s, Datumsfeld feld, const QString& text)
{
    if (text == Datum(s, feld))
        return false;
    s.GeaendertBasis();
    return true;
}

DatenSteuerung::Datumsende DatenSteuerung::DatumVerlassen(Schueler& s, Datumsfeld feld, const QString& text)
{
    QString& gespeichert = Feld(s, feld);
    if (text.isEmpty()) {
        gespeichert.clear();
        return {true, QString(), QString()};
    }
    if (text == gespeichert)
        return {true, gespeichert, QString()};
    const QString normal = Hilfsmittel::ErzeugeDatumStringAusString(text);
    if (normal.isEmpty()) {
        // The typed text stays to be corrected, never replaced.
        Dialoge::Signalton();
        return {false, text,
                QStringLiteral("„%1“ ist kein gültiges Datum. Bitte geben Sie es in der Form TT.MM.JJJJ ein.")
                    .arg(text)};
    }
    gespeichert = normal;
    return {true, normal, QString()};
}

bool DatenSteuerung::Volljaehrig(const Schueler& s) const
{
    return s.IstVolljaehrig(Heute());
}

QString DatenSteuerung::EintrittHalbjahrText(const Schueler& s)
{
    return KUVRADaten::APODaten ? KUVRADaten::APODaten->HalbjahrKuerzel(s.Basis->SekIIEintrittJahrgang) : QString();
}

QStringList DatenSteuerung::HalbjahrKuerzel()
{
    QStringList kuerzel;
    if (!KUVRADaten::APODaten)
        return kuerzel;
    for (qint64 h = 1; h <= KUVRADaten::APODaten->HalbjahrMax(); ++h)
        kuerzel << KUVRADaten::APODaten->HalbjahrKuerzel(h);
    return kuerzel;
}

bool DatenSteuerung::EintrittHalbjahrVerlassen(Schueler& s, const QString& text)
{
    const QStringList kuerzel = HalbjahrKuerzel();
    qint64 neu = s.Basis->SekIIEintrittJahrgang;
    // Of equal abbreviations the last half-year wins.
    for (qint64 h = 1; h <= kuerzel.size(); ++h)
        if (kuerzel.at(h - 1) == text)
            neu = h;
    if (neu == s.Basis->SekIIEintrittJahrgang)
        return false;
    s.Basis->SekIIEintrittJahrgang = neu;
    s.GeaendertBasis();
    return true;
}

void DatenSteuerung::WiederholungSetzen(Schueler& s, qint64 h, bool wiederholt)
{
    if (wiederholt)
        s.Basis->SekIIWiederholt->Einfuegen(h);
    else
        s.Basis->SekIIWiederholt->Entnehmen(h);
    s.GeaendertBasis();
}

void DatenSteuerung::GeschlechtWaehlen(Schueler& s, const QString& text)
{
    s.Basis->SetzeGeschlecht(text);
    s.GeaendertBasis();
}

QStringList DatenSteuerung::APONamen()
{
    QStringList namen;
    if (KUVRADaten::APODaten)
        for (const auto& version : KUVRADaten::APODaten->APO)
            namen << version->APOName;
    return namen;
}

qint64 DatenSteuerung::APOZeile(const Schueler& s)
{
    return KUVRADaten::APODaten ? KUVRADaten::APODaten->LiefereAPOIndex(s.Basis->APOVersion) : -1;
}

void DatenSteuerung::APOaendern(Schueler& s, qint64 zeile)
{
    if (!KUVRADaten::APODaten || zeile < 0 || zeile >= qint64(KUVRADaten::APODaten->APO.size()))
        return;
    s.APOaendern(KUVRADaten::APODaten->APO.at(size_t(zeile))->APOVersion);
}

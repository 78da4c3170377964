#include "student/FachDaten.h"

#include "core/Datenstrom.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "student/Markierungsbedingung.h"

namespace
{
qint64 GeladeneHalbjahre()
{
    return KUVRADaten::APODaten ? std::max<qint64>(0, KUVRADaten::APODaten->HalbjahrMax()) : 0;
}

KursPtr NichtBelegterKurs()
{
    auto kurs = std::make_shared<Kurs>();
    kurs->vorhanden = false;
    return kurs;
}

// The fewest bytes of a stored course (version 1: flag, empty grade,
// one-byte set length, two Int16).
constexpr qint64 KursMindestBytes = 7;
} // namespace

FachDaten::FachDaten(const QString& kuerzel, MengePtr markierung)
    : Fachkuerzel(kuerzel)
    , Fachmarkierung(markierung ? std::move(markierung) : std::make_shared<Menge>())
{
    zKurs.resize(GeladeneHalbjahre() + 1);
}

FachDaten::FachDaten(qint64 halbjahrMax)
    : Fachmarkierung(std::make_shared<Menge>())
{
    zKurs.resize(std::max<qint64>(0, halbjahrMax) + 1);
    for (qint64 h = 1; h < zKurs.size(); ++h)
        zKurs[h] = NichtBelegterKurs();
}

FachDaten::FachDaten(Datenstrom& strom, qint64 version)
{
    Fachkuerzel = strom.LesePString();
    Fachmarkierung = std::make_shared<Menge>(strom, version);
    const qint64 halbjahre = GeladeneHalbjahre();
    zKurs.resize(halbjahre + 1);
    const qint64 anzahl = strom.LeseInt16();
    if (anzahl > 0 && strom.PruefeAnzahl(anzahl, KursMindestBytes)) {
        for (qint64 i = 1; i <= anzahl && strom.Ok(); ++i) {
            auto kurs = std::make_shared<Kurs>(strom, version);
            if (i <= halbjahre)
                zKurs[i] = kurs;
        }
    }
    // A row saved under a rule file with fewer half-years: the rest of the
    // program expects a course in every half-year.
    for (qint64 h = 1; h <= halbjahre; ++h) {
        if (!zKurs[h])
            zKurs[h] = NichtBelegterKurs();
    }
}

void FachDaten::Speichern(Datenstrom& strom) const
{
    strom.SchreibePStringGekuerzt(Fachkuerzel);
    Fachmarkierung->Speichern(strom);
    const qint64 halbjahre = GeladeneHalbjahre();
    strom.SchreibeInt16(halbjahre);
    for (qint64 h = 1; h <= halbjahre; ++h) {
        // A row built for fewer half-years than the rule file now has still
        // writes as many courses as its count says.
        const KursPtr kurs = KursZeigen(h);
        (kurs ? kurs : NichtBelegterKurs())->Speichern(strom);
    }
}

std::shared_ptr<FachDaten> FachDaten::Clone() const
{
    auto kopie = std::make_shared<FachDaten>(Fachkuerzel, Fachmarkierung->Clone());
    for (qint64 h = 1; h <= kopie->HalbjahrMax(); ++h) {
        const KursPtr kurs = KursZeigen(h);
        kopie->KursEintragen(h, kurs ? kurs->Clone() : NichtBelegterKurs());
    }
    return kopie;
}

void FachDaten::KursEintragen(qint64 h, const KursPtr& kurs)
{
    if (h >= 1 && h < zKurs.size())
        zKurs[h] = kurs;
}

KursPtr FachDaten::KursZeigen(qint64 h) const
{
    if (h < 0 || h >= zKurs.size())
        return nullptr;
    return zKurs.at(h);
}

bool FachDaten::KursVorhanden(qint64 h) const
{
    const KursPtr kurs = KursZeigen(h);
    return kurs && kurs->vorhanden;
}

bool FachDaten::KursVorhanden(const Menge& halbjahre) const
{
    for (qint64 h = 1; h <= HalbjahrMax(); ++h) {
        if (halbjahre.Enthalten(h) && KursVorhanden(h))
            return true;
    }
    return false;
}

void FachDaten::KursAn(qint64 h)
{
    if (const KursPtr kurs = KursZeigen(h))
        kurs->vorhanden = true;
}

void FachDaten::KursAus(qint64 h)
{
    if (const KursPtr kurs = KursZeigen(h))
        kurs->vorhanden = false;
}

bool FachDaten::istAbifach() const
{
    for (qint64 m = 1; m <= 4; ++m) {
        if (Fachmarkierung->Enthalten(m))
            return true;
    }
    return false;
}

qint64 FachDaten::Wochenstunden(qint64 h) const
{
    if (!KursVorhanden(h))
        return 0;
    if (KursZeigen(h)->IstLK())
        return 5;
    if (KUVRADaten::APODaten && KUVRADaten::APODaten->FachIstNeueFremdsprache(Fachkuerzel))
        return 4;
    if (Fachkuerzel.endsWith(QLatin1String("-V"), Qt::CaseInsensitive)
        || Fachkuerzel.endsWith(QLatin1String("-P"), Qt::CaseInsensitive))
        return 2;
    return 3;
}

bool FachDaten::ErfuelltFachMarkierung(const QString& bedingung) const
{
    return Markierungsbedingung::Erfuellt(bedingung, *Fachmarkierung, true);
}

void FachDaten::MBasisZusatzdatenGeaendert()
{
    for (qint64 h = 1; h <= HalbjahrMax(); ++h) {
        if (const KursPtr kurs = KursZeigen(h))
            kurs->MBasisZusatzdatenGeaendert();
    }
}

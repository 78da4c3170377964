#include "blocking/Kursgruppe.h"

#include "blocking/BlockungsUmgebung.h"
#include "core/Datenstrom.h"

#include <algorithm>

Kursgruppe::Kursgruppe()
    : FachSchueler(std::make_shared<Menge>())
    , APOMenge(std::make_shared<Menge>())
{
}

Kursgruppe::Kursgruppe(const QString& fach, const QString& markAuswahl)
    : Fach(fach)
    , FachSchueler(std::make_shared<Menge>())
    , MarkAuswahl(markAuswahl)
    , APOMenge(std::make_shared<Menge>())
{
}

Kursgruppe::Kursgruppe(const QString& fach, const QString& kursArt, const QString& kursBezeichnung,
                       const QString& markAuswahl, const MengePtr& apoMenge, qint64 halbjahr, qint64 maxBlockZahl)
    : Fach(fach)
    , KursArt(kursArt)
    , FachSchueler(std::make_shared<Menge>())
    , KursBezeichnung(kursBezeichnung)
    , MarkAuswahl(markAuswahl)
    , MaxBlockZahl(maxBlockZahl)
    , APOMenge(apoMenge ? apoMenge : std::make_shared<Menge>())
    , Halbjahr(halbjahr)
{
    ErmittleFachschueler();
}

Kursgruppe::Kursgruppe(const QString& fach, const QString& kursArt, const QString& kursBezeichnung,
                       const QString& markAuswahl, const MengePtr& apoMenge, qint64 halbjahr,
                       const MengePtr& fachSchueler, qint64 maxBlockZahl)
    : Fach(fach)
    , KursArt(kursArt)
    , FachSchueler(fachSchueler ? fachSchueler : std::make_shared<Menge>())
    , KursBezeichnung(kursBezeichnung)
    , MarkAuswahl(markAuswahl)
    , MaxBlockZahl(maxBlockZahl)
    , APOMenge(apoMenge ? apoMenge : std::make_shared<Menge>())
    , Halbjahr(halbjahr)
{
}

Kursgruppe::Kursgruppe(qint64 halbjahr, Datenstrom& strom, qint64 version)
{
    Fach = strom.LesePString();
    MarkAuswahl = strom.LesePString();
    KursArt = strom.LesePString();
    KursBezeichnung = strom.LesePString();
    APOMenge = std::make_shared<Menge>(strom, version);
    // The half-year stored with the group by old versions; the part-blocking's counts.
    if (version >= 1 && version <= 23)
        strom.LeseInt16();
    Halbjahr = halbjahr;
    FachSchueler = std::make_shared<Menge>(strom, version);
    Blockzahl = strom.LeseInt16();
    MaxBlockZahl = strom.LeseInt16();
    const qint64 anzahl = strom.LeseInt16();
    // A course takes at least 8 bytes (block count, three sets, flag,
    // teacher, timetable), so a count the rest cannot hold is damage.
    if (anzahl > 0 && strom.PruefeAnzahl(anzahl, 8)) {
        for (qint64 k = 0; k < anzahl && strom.Ok(); ++k)
            zKurse.push_back(std::make_shared<KursDaten>(strom, version, Fach));
    }
    SchaetzeSchuelerZahl();
}

bool Kursgruppe::Speichern(Datenstrom& strom, bool anonym) const
{
    bool ok = strom.SchreibePString(Fach) && strom.SchreibePString(MarkAuswahl) && strom.SchreibePString(KursArt) &&
        strom.SchreibePStringFreitext(KursBezeichnung) && APOMenge->Speichern(strom) &&
        FachSchueler->Speichern(strom) && strom.SchreibeInt16(static_cast<qint16>(Blockzahl)) &&
        strom.SchreibeInt16(static_cast<qint16>(MaxBlockZahl)) && strom.SchreibeInt16(Kurszahl());
    for (const KursDatenPtr& kurs : zKurse)
        ok = ok && kurs->Speichern(strom, anonym);
    return ok;
}

KursDatenPtr Kursgruppe::KursKopie(const KursDaten& quelle) const
{
    auto kurs = std::make_shared<KursDaten>(quelle.ID, Blockzahl, Fach);
    kurs->Bloecke = quelle.Bloecke->Clone();
    kurs->GesperrteBloecke = quelle.GesperrteBloecke->Clone();
    kurs->Schueler = quelle.Schueler->Clone();
    kurs->Plan = quelle.Plan->PlanClone();
    kurs->NeuVerteilen = quelle.NeuVerteilen;
    kurs->SetzeLehrerKuerzel(quelle.LiefereLehrerKuerzel());
    kurs->MaxSchueler = quelle.MaxSchueler;
    return kurs;
}

std::shared_ptr<Kursgruppe> Kursgruppe::Clone() const
{
    auto kopie = std::make_shared<Kursgruppe>(Fach, KursArt, KursBezeichnung, MarkAuswahl, APOMenge->Clone(), Halbjahr,
                                              FachSchueler->Clone(), MaxBlockZahl);
    kopie->SetzeBlockAnzahl(Blockzahl);
    for (const KursDatenPtr& kurs : zKurse)
        kopie->zKurse.push_back(KursKopie(*kurs));
    // The derived figures go with the copy: the heuristic raises its block
    // estimates by the students per course, and a copy that started from 0
    // would pile every course into the first blocks.
    kopie->SchuelerzahlProKurs = SchuelerzahlProKurs;
    kopie->Bewertung = Bewertung;
    return kopie;
}

std::shared_ptr<Kursgruppe> Kursgruppe::Vorlage() const
{
    // Built anew from the group's definition; each course keeps its
    // identifier, its blocks, locked blocks, students and timetable, and
    // starts without teacher, open for redistribution and without own limit.
    auto vorlage = std::make_shared<Kursgruppe>(Fach, KursArt, KursBezeichnung, MarkAuswahl, APOMenge->Clone(),
                                                Halbjahr, FachSchueler->Clone(), MaxBlockZahl);
    vorlage->SetzeBlockAnzahl(Blockzahl);
    for (const KursDatenPtr& quelle : zKurse) {
        auto kurs = std::make_shared<KursDaten>(quelle->ID, Blockzahl, Fach);
        kurs->Bloecke = quelle->Bloecke->Clone();
        kurs->GesperrteBloecke = quelle->GesperrteBloecke->Clone();
        kurs->Schueler = quelle->Schueler->Clone();
        kurs->Plan = quelle->Plan->PlanClone();
        vorlage->zKurse.push_back(kurs);
    }
    vorlage->SchaetzeSchuelerZahl();
    return vorlage;
}

KursDatenPtr Kursgruppe::ZeigeKurs(qint64 k) const
{
    if (k < 1 || k > Kurszahl())
        return nullptr;
    return zKurse[static_cast<size_t>(k - 1)];
}

void Kursgruppe::KursAnfuegen(const KursDatenPtr& kurs)
{
    if (kurs)
        zKurse.push_back(kurs);
}

void Kursgruppe::AendereKurszahl(qint64 anzahl)
{
    anzahl = std::max<qint64>(anzahl, 0);
    while (Kurszahl() < anzahl)
        zKurse.push_back(std::make_shared<KursDaten>(Blockzahl, Fach));
    while (Kurszahl() > anzahl)
        zKurse.pop_back();
    SchaetzeSchuelerZahl();
}

void Kursgruppe::LoescheKurs(qint64 k)
{
    if (k < 1 || k > Kurszahl())
        return;
    zKurse.erase(zKurse.begin() + (k - 1));
    SchaetzeSchuelerZahl();
}

void Kursgruppe::SetzeBlockAnzahl(qint64 anzahl)
{
    if (anzahl == 0)
        anzahl = 1;
    for (const KursDatenPtr& kurs : zKurse)
        kurs->SetzeBlockAnzahl(anzahl);
    Blockzahl = anzahl;
}

void Kursgruppe::SetzeMaxBlockzahl(qint64 anzahl)
{
    if (anzahl < MaxBlockZahl) {
        for (const KursDatenPtr& kurs : zKurse) {
            for (qint64 b = anzahl + 1; b <= MaxBlockZahl; ++b) {
                kurs->GesperrteBloecke->Entnehmen(b);
                kurs->Bloecke->Entnehmen(b);
                kurs->Plan->Loeschen(b);
            }
        }
    }
    MaxBlockZahl = anzahl;
}

void Kursgruppe::SetzeNeuVerteilen(bool neu)
{
    for (const KursDatenPtr& kurs : zKurse)
        kurs->NeuVerteilen = neu;
}

bool Kursgruppe::NeuVerteilen() const
{
    for (const KursDatenPtr& kurs : zKurse) {
        if (!kurs->NeuVerteilen)
            return false;
    }
    return true;
}

MengePtr Kursgruppe::ZeigeRestSchueler() const
{
    MengePtr rest = FachSchueler->Clone();
    for (const KursDatenPtr& kurs : zKurse)
        rest->MengeEntnehmen(*kurs->Schueler);
    return rest;
}

qint64 Kursgruppe::KursdesSchuelers(qint64 schueler) const
{
    for (qint64 k = 1; k <= Kurszahl(); ++k) {
        if (zKurse[static_cast<size_t>(k - 1)]->Schueler->Enthalten(schueler))
            return k;
    }
    return 0;
}

void Kursgruppe::MSchuelerLoeschen(const Menge& schueler)
{
    FachSchueler->MengeEntnehmen(schueler);
    for (const KursDatenPtr& kurs : zKurse)
        kurs->Schueler->MengeEntnehmen(schueler);
    SchaetzeSchuelerZahl();
}

void Kursgruppe::ErmittleFachschueler()
{
    MengePtr neu = BlockungsUmgebung::Aktuell().SchuelerAuswahl(Fach, MarkAuswahl, Halbjahr, *APOMenge);
    FachSchueler = neu ? neu : std::make_shared<Menge>();
    for (const KursDatenPtr& kurs : zKurse)
        kurs->Schueler->Schnitt(*FachSchueler);
    SchaetzeSchuelerZahl();
}

void Kursgruppe::HalbjahrAendern(qint64 halbjahr)
{
    Halbjahr = halbjahr;
    MarkAuswahl = BlockungsUmgebung::Aktuell().PruefeMarkString(MarkAuswahl, halbjahr);
    ErmittleFachschueler();
}

bool Kursgruppe::IstLK() const
{
    return MarkAuswahl.contains(QStringLiteral("[1]")) || MarkAuswahl.contains(QStringLiteral("[2]"));
}

qint64 Kursgruppe::Wochenstunden() const
{
    if (IstLK())
        return 5;
    if (BlockungsUmgebung::Aktuell().IstNeueFremdsprache(Fach))
        return 4;
    if (Fach.endsWith(QStringLiteral("-V"), Qt::CaseInsensitive) ||
        Fach.endsWith(QStringLiteral("-P"), Qt::CaseInsensitive))
        return 2;
    return 3;
}

void Kursgruppe::SchaetzeSchuelerZahl()
{
    SchuelerzahlProKurs = Kurszahl() > 0 ? FachSchueler->Anzahl() / Kurszahl() : 0;
}

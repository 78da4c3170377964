#include "rules/APODatei.h"

#include "core/MengenOperationen.h"
#include "rules/APOGost.h"
#include "rules/Fach.h"
#include "rules/Halbjahr.h"

namespace
{
// Text equality of names and abbreviations ignores letter case.
bool TextGleich(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

template <typename T>
void Verschieben(std::vector<T>& liste, qint64 von, qint64 nach)
{
    T element = liste.at(von);
    liste.erase(liste.begin() + von);
    liste.insert(liste.begin() + nach, element);
}
} // namespace

APODatei::APODatei()
    : AlleFaecher(std::make_shared<Menge>())
    , AlleFremdsprachenFort(std::make_shared<Menge>())
    , AlleFremdsprachenNeu(std::make_shared<Menge>())
    , AlleLKFaecher(std::make_shared<Menge>())
    , AlleMoeglichenLKFaecher(std::make_shared<Menge>())
{
}

// --- Regulation versions ---

std::shared_ptr<APOGost> APODatei::LiefereAktuelleAPO(qint64 version) const
{
    for (const auto& apo : APO) {
        if (apo->APOVersion == version) {
            return apo;
        }
    }
    return nullptr;
}

qint64 APODatei::LiefereAPOIndex(qint64 version) const
{
    for (size_t i = 0; i < APO.size(); ++i) {
        if (APO[i]->APOVersion == version) {
            return qint64(i);
        }
    }
    return -1;
}

qint64 APODatei::LiefereAPOversionNachName(const QString& name) const
{
    for (const auto& apo : APO) {
        if (TextGleich(apo->APOName, name)) {
            return apo->APOVersion;
        }
    }
    return -1;
}

MengePtr APODatei::LiefereAPOVersionMenge() const
{
    auto menge = std::make_shared<Menge>();
    for (const auto& apo : APO) {
        menge->Einfuegen(apo->APOVersion);
    }
    return menge;
}

// --- Subjects ---

void APODatei::FachAnfuegen(const std::shared_ptr<Fach>& fach)
{
    zFaecher.push_back(fach);
    AlleFaecher->Einfuegen(fach->Kuerzel);
}

std::shared_ptr<Fach> APODatei::FachZeigen(qint64 i) const
{
    return zFaecher.at(i);
}

qint64 APODatei::FaecherMax() const
{
    return qint64(zFaecher.size()) - 1;
}

bool APODatei::FachDoppelt(const QString& kuerzel) const
{
    for (const auto& fach : zFaecher) {
        if (TextGleich(fach->Kuerzel, kuerzel)) {
            return true;
        }
    }
    return false;
}

void APODatei::FachVerschieben(qint64 von, qint64 nach)
{
    Verschieben(zFaecher, von, nach);
}

void APODatei::FachLoeschen(qint64 i)
{
    zFaecher.erase(zFaecher.begin() + i);
}

void APODatei::FachErsetzen(const std::shared_ptr<Fach>& fach)
{
    for (auto& vorhanden : zFaecher) {
        if (TextGleich(vorhanden->Kuerzel, fach->Kuerzel)) {
            vorhanden = fach;
            return;
        }
    }
}

// --- Half-years ---

std::shared_ptr<Halbjahr> APODatei::HalbjahrZeigen(qint64 i) const
{
    return zHalbjahre.at(i);
}

qint64 APODatei::HalbjahrMax() const
{
    return qint64(zHalbjahre.size()) - 2;
}

QString APODatei::HalbjahrBezeichnung(qint64 i) const
{
    if (i < 0 || i >= qint64(zHalbjahre.size())) {
        return QString();
    }
    return zHalbjahre[i]->Bezeichnung;
}

QString APODatei::HalbjahrKuerzel(qint64 i) const
{
    if (i < 0 || i >= qint64(zHalbjahre.size())) {
        return QString();
    }
    return zHalbjahre[i]->Kuerzel;
}

// --- Subject choice ---

MengePtr APODatei::ErlaubteFaecherImHalbjahr(qint64 h) const
{
    return zHalbjahre.at(h)->erlaubteFaecher->Clone();
}

bool APODatei::FachHalbjahrMoeglich(qint64 h, const QString& kuerzel) const
{
    return zHalbjahre.at(h)->erlaubteFaecher->Enthalten(kuerzel);
}

MengePtr APODatei::ErlaubteFaecherOberstufe() const
{
    auto menge = std::make_shared<Menge>();
    for (qint64 h = 1; h <= HalbjahrMax(); ++h) {
        menge->MengeEinfuegen(*zHalbjahre[h]->erlaubteFaecher);
    }
    return menge;
}

MengePtr APODatei::ErlaubteFaecherQualphase() const
{
    auto menge = std::make_shared<Menge>();
    for (qint64 h = 3; h <= HalbjahrMax(); ++h) {
        menge->MengeEinfuegen(*zHalbjahre[h]->erlaubteFaecher);
    }
    return menge;
}

MengePtr APODatei::ErlaubteFaecherSekundar() const
{
    return ErlaubteFaecherImHalbjahr(0);
}

qint64 APODatei::FachStunden(const QString& kuerzel, const Menge& markierungen) const
{
    for (const auto& fach : zFaecher) {
        if (!TextGleich(fach->Kuerzel, kuerzel)) {
            continue;
        }
        // Marking 0 (basic course) decides before 1 and 2 (the advanced courses).
        if (markierungen.Enthalten(qint64(0))) {
            return fach->GK;
        }
        if (markierungen.Enthalten(qint64(1)) || markierungen.Enthalten(qint64(2))) {
            return fach->LK;
        }
    }
    return 0;
}

bool APODatei::FachIstFremdsprache(const QString& kuerzel) const
{
    return AlleFremdsprachenFort->Enthalten(kuerzel);
}

bool APODatei::FachIstNeueFremdsprache(const QString& kuerzel) const
{
    return AlleFremdsprachenNeu->Enthalten(kuerzel);
}

QString APODatei::FachNameVonKuerzel(const QString& kuerzel) const
{
    for (const auto& fach : zFaecher) {
        if (TextGleich(fach->Kuerzel, kuerzel)) {
            return fach->Bezeichnung;
        }
    }
    return QString();
}

qint64 APODatei::FachNummerVonKuerzel(const QString& kuerzel) const
{
    for (size_t i = 0; i < zFaecher.size(); ++i) {
        if (TextGleich(zFaecher[i]->Kuerzel, kuerzel)) {
            return qint64(i);
        }
    }
    return 0;
}

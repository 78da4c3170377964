#include "rules/APOGost.h"

#include "core/Datenstrom.h"
#include "rules/APODatei.h"
#include "rules/APOFehler.h"
#include "rules/APOHalter.h"
#include "rules/APOListen.h"
#include "rules/Berechnung.h"
#include "rules/Fachgruppe.h"
#include "rules/GeRBereich.h"
#include "rules/Markierung.h"
#include "rules/MarkListe.h"
#include "rules/Notenbereich.h"
#include "rules/Pruefliste.h"

namespace
{
bool TextGleich(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// The version's subject queries answer from the loaded rule file, whichever
// file the version itself came from.
const APODatei& GeladeneAPODatei()
{
    if (!APOHalter::APODaten) {
        throw APOFehler(QStringLiteral("Es ist keine APO-Datei geladen."));
    }
    return *APOHalter::APODaten;
}

MengePtr Geschnitten(MengePtr menge, const MengePtr& auf)
{
    menge->Schnitt(*auf);
    return menge;
}
} // namespace

APOGost::APOGost()
    : APOFaecher(std::make_shared<Menge>())
    , AllePruefungen(std::make_shared<Menge>())
    , APOFremdsprachenFort(std::make_shared<Menge>())
    , APOFremdsprachenNeu(std::make_shared<Menge>())
{
}

APOGost::APOGost(Datenstrom& strom, qint64 format)
    : APOGost()
{
    Dateiformat = format;
    APOVersion = strom.LeseInt16();
    APOName = strom.LesePString();
    using namespace APOListen;
    Lesen(
        strom, FachgruppeBytes, [](Datenstrom& s) { return std::make_shared<Fachgruppe>(s); },
        [this](const FachgruppePtr& g) { BasisFachgruppeAnfuegen(g); });
    Lesen(
        strom, FachgruppeBytes, [](Datenstrom& s) { return std::make_shared<Fachgruppe>(s); },
        [this](const FachgruppePtr& g) { FachgruppeAnfuegen(g); });
    Lesen(
        strom, MarkierungBytes, [](Datenstrom& s) { return std::make_shared<Markierung>(s); },
        [this](const std::shared_ptr<Markierung>& m) { MarkierungAnfuegen(m); });
    Lesen(
        strom, PrueflisteBytes, [](Datenstrom& s) { return std::make_shared<Pruefliste>(s); },
        [this](const std::shared_ptr<Pruefliste>& p) { PrueflistenEintragen(p); });
    Lesen(
        strom, MarkListeBytes, [this](Datenstrom& s) { return std::make_shared<MarkListe>(this, s); },
        [this](const std::shared_ptr<MarkListe>& l) { MarkListeEintragen(l); });
    Lesen(
        strom, BerechnungBytes, [](Datenstrom& s) { return std::make_shared<Berechnung>(s); },
        [this](const std::shared_ptr<Berechnung>& b) { BerechnungAnfuegen(b); });
    Lesen(
        strom, Notenbereich::MindestBytes, [](Datenstrom& s) { return std::make_shared<Notenbereich>(s); },
        [this](const std::shared_ptr<Notenbereich>& n) { NotenbereichAnfuegen(n); });
    Lesen(
        strom, Notenbereich::MindestBytes, [](Datenstrom& s) { return std::make_shared<Notenbereich>(s); },
        [this](const std::shared_ptr<Notenbereich>& n) { FHRNotenbereichAnfuegen(n); });
    Lesen(
        strom, GeRBereich::MindestBytes, [](Datenstrom& s) { return std::make_shared<GeRBereich>(s); },
        [this](const std::shared_ptr<GeRBereich>& g) { GeRBereichAnfuegen(g); });
}

bool APOGost::Speichern(Datenstrom& strom) const
{
    using APOListen::Schreiben;
    return SchreibeBisBerechnung(strom, false) && Schreiben(strom, zNotenbereich) &&
        Schreiben(strom, zFHRNotenbereich) && Schreiben(strom, zGeRBereich);
}

bool APOGost::SpeichernLite(Datenstrom& strom) const
{
    return SchreibeBisBerechnung(strom, true);
}

bool APOGost::SchreibeBisBerechnung(Datenstrom& strom, bool lite) const
{
    using APOListen::Schreiben;
    strom.SchreibeInt16(APOVersion);
    strom.SchreibePString(APOName);
    if (!strom.Ok() || !Schreiben(strom, zBasisFachgruppen) || !Schreiben(strom, zFachgruppen) ||
        !Schreiben(strom, zMarkierungen) || !Schreiben(strom, zPruefliste)) {
        return false;
    }
    if (!lite) {
        return Schreiben(strom, zMarkliste) && Schreiben(strom, zBerechnung);
    }
    // The light edition reads one marking-list layout, whatever the rule
    // file's format: without the goal text that rule files carry from format 11.
    if (!strom.SchreibeLetzterIndex(qint64(zMarkliste.size()))) {
        return false;
    }
    for (const auto& liste : zMarkliste) {
        if (!liste->SpeichernLite(strom)) {
            return false;
        }
    }
    return Schreiben(strom, zBerechnung);
}

// --- Subject choice ---

MengePtr APOGost::ErlaubteFaecherImHalbjahr(qint64 h) const
{
    return Geschnitten(GeladeneAPODatei().ErlaubteFaecherImHalbjahr(h), APOFaecher);
}

MengePtr APOGost::ErlaubteFaecherOberstufe() const
{
    return Geschnitten(GeladeneAPODatei().ErlaubteFaecherOberstufe(), APOFaecher);
}

MengePtr APOGost::ErlaubteFaecherQualphase() const
{
    return Geschnitten(GeladeneAPODatei().ErlaubteFaecherQualphase(), APOFaecher);
}

MengePtr APOGost::ErlaubteFaecherSekundar() const
{
    // The languages of the secondary stage I that this version lets a student continue.
    return Geschnitten(GeladeneAPODatei().ErlaubteFaecherSekundar(), APOFremdsprachenFort);
}

// --- Subject groups ---

void APOGost::FachgruppeAnfuegen(const std::shared_ptr<Fachgruppe>& gruppe)
{
    zFachgruppen.push_back(gruppe);
}

std::shared_ptr<Fachgruppe> APOGost::FachgruppeZeigen(qint64 id) const
{
    for (const auto& gruppe : zFachgruppen) {
        if (gruppe->ID == id) {
            return gruppe;
        }
    }
    return nullptr;
}

qint64 APOGost::FachgruppeMax() const
{
    return qint64(zFachgruppen.size()) - 1;
}

void APOGost::FachgruppeVerschieben(qint64 von, qint64 nach)
{
    auto gruppe = zFachgruppen.at(von);
    zFachgruppen.erase(zFachgruppen.begin() + von);
    zFachgruppen.insert(zFachgruppen.begin() + nach, gruppe);
}

bool APOGost::FachgruppeDoppelt(qint64 id) const
{
    return FachgruppeZeigen(id) != nullptr;
}

void APOGost::FachgruppeLoeschen(qint64 i)
{
    zFachgruppen.erase(zFachgruppen.begin() + i);
}

void APOGost::FachgruppenInit()
{
    zFachgruppen.clear();
}

void APOGost::BasisFachgruppeAnfuegen(const std::shared_ptr<Fachgruppe>& gruppe)
{
    // The reserved names of the regulation: the group's own set object becomes
    // the version's key set, so both always show the same subjects.
    const QString& name = gruppe->Bezeichnung;
    if (TextGleich(name, QStringLiteral("alle Fächer"))) {
        APOFaecher = gruppe->Faecher;
    } else if (TextGleich(name, QStringLiteral("Aufgabenfeld I"))) {
        APOAufgabenfeld[0] = gruppe->Faecher;
    } else if (TextGleich(name, QStringLiteral("Aufgabenfeld II"))) {
        APOAufgabenfeld[1] = gruppe->Faecher;
    } else if (TextGleich(name, QStringLiteral("Aufgabenfeld III"))) {
        APOAufgabenfeld[2] = gruppe->Faecher;
    } else if (TextGleich(name, QStringLiteral("Sonstige"))) {
        APOAufgabenfeld[3] = gruppe->Faecher;
    } else if (TextGleich(name, QStringLiteral("Fremdsprache fortgeführt"))) {
        APOFremdsprachenFort = gruppe->Faecher;
    } else if (TextGleich(name, QStringLiteral("Fremdsprache neu"))) {
        APOFremdsprachenNeu = gruppe->Faecher;
    }
    zBasisFachgruppen.push_back(gruppe);
}

qint64 APOGost::BasisFachgruppeMax() const
{
    return qint64(zBasisFachgruppen.size()) - 1;
}

std::shared_ptr<Fachgruppe> APOGost::BasisFachgruppeZeigen(qint64 i) const
{
    return zBasisFachgruppen.at(i);
}

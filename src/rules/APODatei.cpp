#include "rules/APODatei.h"

#include "core/Datenstrom.h"
#include "core/MengenOperationen.h"
#include "rules/APOFehler.h"
#include "rules/APOGost.h"
#include "rules/APOListen.h"
#include "rules/Fach.h"
#include "rules/Halbjahr.h"
#include "rules/MarkDarstellung.h"
#include "rules/Markierung.h"
#include "rules/Notensystem.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

APODatei::APODatei(Datenstrom& strom, qint64 version, qint64 release, qint64 kennung)
    : APODatei()
{
    APODateiVersion = version;
    APODateiRelease = release;
    APOKennung = kennung;
    APOLand = strom.LesePString();

    APOListen::Lesen(
        strom, APOListen::FachBytes, [](Datenstrom& s) { return std::make_shared<Fach>(s); },
        [this](const FachPtr& fach) {
            if (fach->LK > 0) {
                AlleMoeglichenLKFaecher->Einfuegen(fach->Kuerzel);
            }
            FachAnfuegen(fach);
        });
    APOListen::Lesen(
        strom, APOListen::HalbjahrBytes, [](Datenstrom& s) { return std::make_shared<Halbjahr>(s); },
        [this](const HalbjahrPtr& hj) { zHalbjahre.push_back(hj); });
    APOListen::Lesen(
        strom, Notensystem::MindestBytes, [](Datenstrom& s) { return std::make_shared<Notensystem>(s); },
        [this](const std::shared_ptr<Notensystem>& ns) { zNotensystem.push_back(ns); });
    if (strom.Fehler()) {
        return;
    }

    // Every half-year needs its grade system: grades are entered, checked and
    // converted in it, and the last entry's system grades the examination. A
    // file that lacks one is refused here rather than failing later in use.
    for (const auto& hj : zHalbjahre) {
        for (const auto& ns : zNotensystem) {
            if (ns->ID == hj->NotensystemID) {
                hj->dasNotensystem = ns;
                break;
            }
        }
        if (!hj->dasNotensystem) {
            strom.SetzeFehler(QStringLiteral("Das Halbjahr »%1« verweist auf das Notensystem %2, "
                                             "das die APO-Datei nicht enthält.")
                                  .arg(hj->Bezeichnung)
                                  .arg(hj->NotensystemID));
            return;
        }
    }

    APOListen::Lesen(
        strom, MarkDarstellung::MindestBytes, [](Datenstrom& s) { return std::make_shared<MarkDarstellung>(s); },
        [this](const std::shared_ptr<MarkDarstellung>& d) { MarkDarstellungAnfuegen(d); });
    APOListen::Lesen(
        strom, APOListen::APOGostBytes, [version](Datenstrom& s) { return std::make_shared<APOGost>(s, version); },
        [this](const APOGostPtr& apo) {
            APO.push_back(apo);
            AlleFremdsprachenFort->MengeEinfuegen(*apo->APOFremdsprachenFort);
            AlleFremdsprachenNeu->MengeEinfuegen(*apo->APOFremdsprachenNeu);
        });
    if (strom.Ok()) {
        AlleMarkierungenEinlesen();
    }
}

APODateiPtr APODatei::AusDateiLesen(const QString& pfad)
{
    const QString name = QFileInfo(pfad).fileName();
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        throw APOFehler(QStringLiteral("Die APO-Datei »%1« konnte nicht geöffnet werden.").arg(name));
    }
    Datenstrom strom(&datei);
    const qint64 version = strom.LeseInt16();
    if (strom.Ok() && !FormatLesbar(version)) {
        throw APOFehler(
            QStringLiteral("Die APO-Datei »%1« hat die falsche Dateistruktur (Format %2).").arg(name).arg(version));
    }
    const qint64 release = strom.LeseInt16();
    const qint64 kennung = strom.LeseInt16();
    auto apo = std::make_shared<APODatei>(strom, version, release, kennung);
    if (strom.Fehler()) {
        throw APOFehler(BeschaedigtMeldung(name, strom.Fehlermeldung()));
    }
    return apo;
}

QString APODatei::BeschaedigtMeldung(const QString& dateiname, const QString& grund)
{
    return QStringLiteral("Die APO-Datei »%1« ist beschädigt und kann nicht gelesen werden: %2").arg(dateiname, grund);
}

void APODatei::InDateiSchreiben(const QString& pfad) const
{
    const QString name = QFileInfo(pfad).fileName();
    // Unbuffered: QSaveFile misses a write that fails while its buffer is
    // flushed at commit, and would put a short file in place of the old one.
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        throw APOFehler(QStringLiteral("Die APO-Datei »%1« konnte nicht angelegt werden.").arg(name));
    }
    Datenstrom strom(&datei);
    if (!Speichern(strom)) {
        datei.cancelWriting();
        throw APOFehler(
            QStringLiteral("Die APO-Datei »%1« konnte nicht geschrieben werden: %2").arg(name, strom.Fehlermeldung()));
    }
    if (!datei.commit()) {
        throw APOFehler(QStringLiteral("Die APO-Datei »%1« konnte nicht gesichert werden.").arg(name));
    }
}

bool APODatei::Speichern(Datenstrom& strom) const
{
    strom.SchreibeInt16(APODateiVersion);
    strom.SchreibeInt16(APODateiRelease);
    strom.SchreibeInt16(APOKennung);
    strom.SchreibePString(APOLand);
    return strom.Ok() && APOListen::Schreiben(strom, zFaecher) && APOListen::Schreiben(strom, zHalbjahre) &&
        APOListen::Schreiben(strom, zNotensystem) && APOListen::Schreiben(strom, zDarstellung) &&
        APOListen::Schreiben(strom, APO);
}

bool APODatei::SpeichernLite(Datenstrom& strom) const
{
    strom.SchreibeInt16(APODateiVersion);
    strom.SchreibeInt16(APODateiRelease);
    strom.SchreibeInt16(APOKennung);
    strom.SchreibePString(APOLand);
    if (!strom.Ok() || !APOListen::Schreiben(strom, zFaecher)) {
        return false;
    }
    // The light edition knows no Abitur examination: the last half-year entry
    // is left out, and the stored last index is HalbjahrMax.
    strom.SchreibeInt16(HalbjahrMax());
    for (qint64 h = 0; h <= HalbjahrMax() && strom.Ok(); ++h) {
        zHalbjahre[h]->Speichern(strom);
    }
    if (!strom.Ok() || !strom.SchreibeLetzterIndex(qint64(APO.size()))) {
        return false;
    }
    for (const auto& apo : APO) {
        if (!apo->SpeichernLite(strom)) {
            return false;
        }
    }
    return strom.Ok();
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

void APODatei::AnpassenAn(const APODatei& alt)
{
    for (size_t i = 0; i < zHalbjahre.size(); ++i) {
        auto& hj = zHalbjahre[i];
        hj->Bezeichnung = alt.HalbjahrBezeichnung(qint64(i));
        hj->Kuerzel = alt.HalbjahrKuerzel(qint64(i));
        // A position the old file does not have offers no subject: the school
        // has made no choice for it yet.
        Menge altErlaubt;
        if (i < alt.zHalbjahre.size()) {
            altErlaubt = *alt.zHalbjahre[i]->erlaubteFaecher;
        }
        hj->erlaubteFaecher = MengenOperationen::Durchschnitt(*AlleFaecher, altErlaubt);
    }
    AlleLKFaecher = MengenOperationen::Durchschnitt(*alt.AlleLKFaecher, *AlleMoeglichenLKFaecher);
    // Copies, so that the new file and the old one share no display object.
    for (const auto& d : alt.zDarstellung) {
        SetzeMarkDarstellung(d->Clone());
    }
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

MengePtr APODatei::MoeglicheFaecher(const QString& bedingung, const Menge& versionen) const
{
    return MoeglicheFaecherIn(bedingung, &versionen);
}

MengePtr APODatei::MoeglicheFaecher(const QString& bedingung) const
{
    return MoeglicheFaecherIn(bedingung, nullptr);
}

MengePtr APODatei::MoeglicheFaecherIn(const QString& bedingung, const Menge* versionen) const
{
    if (bedingung.isEmpty()) {
        return ErlaubteFaecherOberstufe();
    }
    auto ergebnis = std::make_shared<Menge>();
    for (const auto& apo : APO) {
        if (versionen && !versionen->Enthalten(apo->APOVersion)) {
            continue;
        }
        // Groups "[...]" follow each other directly; the first rest that does
        // not open a group ends the condition. Every pass consumes at least
        // the group's brackets, so the walk ends.
        QString rest = bedingung;
        while (rest.startsWith(QLatin1Char('['))) {
            const qsizetype zu = rest.indexOf(QLatin1Char(']'));
            if (zu < 0) {
                break; // an unclosed group offers nothing
            }
            auto gruppe = ErlaubteFaecherOberstufe();
            const QStringList teile = rest.mid(1, zu - 1).split(QLatin1Char(','));
            for (const QString& teil : teile) {
                bool zahl = false;
                const qint64 id = teil.toLongLong(&zahl);
                auto markierung = zahl ? apo->MarkierungSuchen(id) : nullptr;
                // A marking this version does not define allows no subject.
                if (markierung) {
                    gruppe->Schnitt(*markierung->Faecher);
                } else {
                    gruppe->Leeren();
                }
            }
            ergebnis->MengeEinfuegen(*gruppe);
            rest = rest.mid(zu + 1);
        }
    }
    return ergebnis;
}

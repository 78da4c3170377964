#include "blocking/Kursgruppenliste.h"

#include "blocking/BlockungsUmgebung.h"
#include "core/Datenstrom.h"

Kursgruppenliste::Kursgruppenliste(qint64 halbjahr, Datenstrom& strom, qint64 version)
{
    const qint64 anzahl = strom.LeseInt16();
    // A group takes at least 14 bytes (four texts, two sets, three numbers
    // and its course count).
    if (anzahl <= 0 || !strom.PruefeAnzahl(anzahl, 14))
        return;
    for (qint64 i = 0; i < anzahl && strom.Ok(); ++i)
        zKursgruppenListe.push_back(std::make_shared<Kursgruppe>(halbjahr, strom, version));
}

bool Kursgruppenliste::Speichern(Datenstrom& strom, bool anonym) const
{
    bool ok = strom.SchreibeInt16(static_cast<qint64>(zKursgruppenListe.size()));
    for (const KursgruppePtr& gruppe : zKursgruppenListe)
        ok = ok && gruppe->Speichern(strom, anonym);
    return ok;
}

std::shared_ptr<Kursgruppenliste> Kursgruppenliste::Clone() const
{
    auto kopie = std::make_shared<Kursgruppenliste>();
    for (const KursgruppePtr& gruppe : zKursgruppenListe)
        kopie->zKursgruppenListe.push_back(gruppe->Clone());
    return kopie;
}

std::shared_ptr<Kursgruppenliste> Kursgruppenliste::Vorlage() const
{
    auto vorlage = std::make_shared<Kursgruppenliste>();
    for (const KursgruppePtr& gruppe : zKursgruppenListe)
        vorlage->zKursgruppenListe.push_back(gruppe->Vorlage());
    return vorlage;
}

void Kursgruppenliste::EinfuegenNachFach(const KursgruppePtr& gruppe)
{
    if (!gruppe)
        return;
    if (zKursgruppenListe.empty()) {
        zKursgruppenListe.push_back(gruppe);
        return;
    }
    const BlockungsUmgebung& umgebung = BlockungsUmgebung::Aktuell();
    const qint64 c = umgebung.FachNummer(gruppe->Fach);
    const qint64 letzte = MaxKursgruppe();
    qint64 i = 0;
    while (i < letzte && umgebung.FachNummer(zKursgruppenListe[static_cast<size_t>(i)]->Fach) < c)
        ++i;
    if (i == letzte && umgebung.FachNummer(zKursgruppenListe.back()->Fach) < c) {
        zKursgruppenListe.push_back(gruppe);
        return;
    }
    zKursgruppenListe.insert(zKursgruppenListe.begin() + i, gruppe);
}

void Kursgruppenliste::SortierenNachFach()
{
    const std::vector<KursgruppePtr> alt = std::move(zKursgruppenListe);
    zKursgruppenListe.clear();
    for (const KursgruppePtr& gruppe : alt)
        EinfuegenNachFach(gruppe);
}

KursgruppePtr Kursgruppenliste::LiefereKursgruppe(qint64 position) const
{
    if (position < 0 || position > MaxKursgruppe())
        return nullptr;
    return zKursgruppenListe[static_cast<size_t>(position)];
}

void Kursgruppenliste::Anfuegen(const KursgruppePtr& gruppe)
{
    if (gruppe)
        zKursgruppenListe.push_back(gruppe);
}

void Kursgruppenliste::Loeschen(qint64 position)
{
    if (position < 0 || position > MaxKursgruppe())
        return;
    zKursgruppenListe.erase(zKursgruppenListe.begin() + position);
}

void Kursgruppenliste::SetzeBlockzahl(qint64 anzahl)
{
    for (const KursgruppePtr& gruppe : zKursgruppenListe)
        gruppe->SetzeMaxBlockzahl(anzahl);
}

/*
 * Loads, saves, copies and searches an ordered list of shared entries. Loading and saving use the
 * same layout, a 16-bit count followed by the entries, and both stop at a stream failure. Keyed
 * reads and writes go through one linear search, so they agree on which duplicate they hit.
 */
#include "exchange/KursEintraege.h"

#include "core/Datenstrom.h"
#include "core/MengeText.h"

KursEintraege::KursEintraege(Datenstrom& strom)
{
    const qint64 anzahl = strom.LeseInt16();
    if (anzahl <= 0 || !strom.PruefeAnzahl(anzahl, KursEintrag::MindestBytes))
        return;
    for (qint64 i = 0; i < anzahl && strom.Ok(); ++i)
        zKursEintraege.append(std::make_shared<KursEintrag>(strom));
    // A failure midway drops the entries already read, so the caller gets the complete list or an
    // empty one.
    if (strom.Fehler())
        zKursEintraege.clear();
}

KursEintragPtr KursEintraege::ZeigeKursEintrag(qint64 position) const
{
    return position >= 0 && position < zKursEintraege.size() ? zKursEintraege.at(position) : nullptr;
}

bool KursEintraege::Speichern(Datenstrom& strom) const
{
    if (!strom.SchreibeInt16(zKursEintraege.size()))
        return false;
    for (const KursEintragPtr& e : zKursEintraege)
        if (!e->Speichern(strom))
            return false;
    return true;
}

std::shared_ptr<KursEintraege> KursEintraege::Clone() const
{
    auto kopie = std::make_shared<KursEintraege>();
    // The entries are cloned too, so Eintragen on one list does not show in the other.
    for (const KursEintragPtr& e : zKursEintraege)
        kopie->Anfuegen(e->Clone());
    return kopie;
}

KursEintragPtr KursEintraege::Suche(const QString& id, const QString* bezeichnung) const
{
    // A null label matches whatever label the entry has; an empty one is still compared.
    for (const KursEintragPtr& e : zKursEintraege)
        if (MengeText::Gleich(e->ID, id) && (bezeichnung == nullptr || MengeText::Gleich(e->Bezeichnung, *bezeichnung)))
            return e;
    return nullptr;
}

void KursEintraege::Eintragen(const QString& id, const QString& bezeichnung, const QString& wert)
{
    if (const KursEintragPtr e = Suche(id, &bezeichnung))
        e->datum = wert;
}

void KursEintraege::Eintragen(const QString& id, const QString& wert)
{
    if (const KursEintragPtr e = Suche(id, nullptr))
        e->datum = wert;
}

QString KursEintraege::Zeigen(const QString& id, const QString& bezeichnung) const
{
    const KursEintragPtr e = Suche(id, &bezeichnung);
    return e ? e->datum : QString();
}

/*
 * Holds the document's blockings in one ordered list and loads, saves, copies, moves and finds
 * them there. The entries are shared pointers: lookups hand out the stored blocking itself, so
 * changes made through it reach the collection, while Kopieren and Clone work on separate objects.
 * Which blocking is active is not kept here but read from each blocking's own flag and half-year.
 * Positions shift with every removal or move, so a caller must not keep them across such calls.
 */
#include "blocking/Blockungen.h"

#include "blocking/BlockungsUmgebung.h"
#include "core/Datenstrom.h"
#include "core/Hilfsmittel.h"

#include <algorithm>

void Blockungen::Laden(Datenstrom& strom, qint64 version)
{
    zBlockung.clear();
    const qint64 anzahl = strom.LeseInt16();
    // A blocking takes at least 5 bytes (name, half-year, flag, count).
    if (anzahl <= 0 || !strom.PruefeAnzahl(anzahl, 5))
        return;
    for (qint64 i = 0; i < anzahl && strom.Ok(); ++i)
        zBlockung.append(std::make_shared<Blockung>(strom, version));
    // A fault in a later blocking discards the earlier ones too, so no half-read section remains.
    if (strom.Fehler())
        zBlockung.clear();
}

bool Blockungen::Speichern(Datenstrom& strom, bool anonym) const
{
    bool ok = strom.SchreibeInt16(zBlockung.size());
    // After the first failure the short circuit keeps the remaining blockings from being written.
    for (const BlockungPtr& blockung : zBlockung)
        ok = ok && blockung->Speichern(strom, anonym);
    return ok;
}

void Blockungen::Loeschen(qint64 position)
{
    if (position >= 0 && position < zBlockung.size())
        zBlockung.removeAt(position);
}

void Blockungen::BlockungVerschieben(qint64 von, qint64 nach)
{
    if (von < 0 || von >= zBlockung.size())
        return;
    const BlockungPtr blockung = zBlockung.takeAt(von);
    // The limit is the size after the removal. With four blockings, moving 1 to 3 leaves three
    // entries and inserts at 3, the end; a target of 9 is cut to 3 as well.
    zBlockung.insert(std::clamp<qint64>(nach, 0, zBlockung.size()), blockung);
}

void Blockungen::Kopieren(qint64 position)
{
    const BlockungPtr quelle = Zeigen(position);
    if (!quelle)
        return;
    const BlockungPtr kopie = quelle->Clone();
    kopie->Bezeichnung =
        Hilfsmittel::MitZusatz(quelle->Bezeichnung, QStringLiteral(" Kopie"), Blockung::MaxBytesBezeichnung());
    // The clone carries the flag of its source; left set, two blockings of one half-year could be
    // active.
    kopie->Aktuell = false;
    zBlockung.append(kopie);
}

bool Blockungen::NameVorhanden(const QString& name) const
{
    return std::any_of(zBlockung.begin(), zBlockung.end(), [&name](const BlockungPtr& b) {
        return b->Bezeichnung.compare(name, Qt::CaseInsensitive) == 0;
    });
}

std::shared_ptr<Blockungen> Blockungen::Clone() const
{
    auto kopie = std::make_shared<Blockungen>();
    for (const BlockungPtr& blockung : zBlockung)
        kopie->zBlockung.append(blockung->Clone());
    return kopie;
}

bool Blockungen::AktuellVorhanden() const
{
    return std::any_of(zBlockung.begin(), zBlockung.end(), [](const BlockungPtr& b) { return b->Aktuell; });
}

BlockungPtr Blockungen::Aktuell() const
{
    return AktuelleBlockung(BlockungsUmgebung::Aktuell().AktuellesHalbjahr());
}

void Blockungen::KursgruppenlistenSortieren()
{
    for (const BlockungPtr& blockung : zBlockung)
        blockung->KursgruppenlistenSortieren();
}

void Blockungen::SammleAlleKurse()
{
    for (const BlockungPtr& blockung : zBlockung)
        blockung->SammleAlleKurse();
}

void Blockungen::KuerzelPruefen()
{
    for (const BlockungPtr& blockung : zBlockung)
        blockung->KuerzelPruefen();
}

BlockungPtr Blockungen::Zeigen(qint64 position) const
{
    if (position < 0 || position >= zBlockung.size())
        return nullptr;
    return zBlockung.at(position);
}

void Blockungen::Anfuegen(const BlockungPtr& blockung)
{
    if (blockung)
        zBlockung.append(blockung);
}

BlockungPtr Blockungen::AktuelleBlockung(qint64 halbjahr) const
{
    for (const BlockungPtr& blockung : zBlockung) {
        if (blockung->Halbjahr == halbjahr && blockung->Aktuell)
            return blockung;
    }
    return nullptr;
}

void Blockungen::ErsetzeAktuelleBlockung(const BlockungPtr& blockung)
{
    if (!blockung)
        return;
    for (BlockungPtr& b : zBlockung) {
        if (b->Halbjahr == blockung->Halbjahr && b->Aktuell) {
            // Replaces the pointer in the list through the reference. Holders of the old blocking
            // keep the old object.
            b = blockung;
            return;
        }
    }
}

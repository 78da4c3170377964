#include "blocking/Blockungen.h"

#include "core/Datenstrom.h"

void Blockungen::Laden(Datenstrom& strom, qint64 /*version*/)
{
    zBlockung.clear();
    const qint64 anzahl = strom.LeseInt16();
    if (strom.Ok() && anzahl > 0)
        strom.SetzeFehler(
            QStringLiteral("Die Datei enthält Kursblockungen, die dieses KUVRA-Programm noch nicht lesen kann."));
}

bool Blockungen::Speichern(Datenstrom& strom, bool /*anonym*/) const
{
    if (!zBlockung.isEmpty()) {
        strom.SetzeFehler(
            QStringLiteral("Kursblockungen können von diesem KUVRA-Programm noch nicht gespeichert werden."));
        return false;
    }
    return strom.SchreibeInt16(0);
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
            b = blockung;
            return;
        }
    }
}

void Blockungen::MSchuelerGeaendert(qint64, qint64) { }
void Blockungen::MSchuelerLoeschen(const Menge&) { }
void Blockungen::MSchuelerAPOGeaendert(const Menge&) { }
void Blockungen::MLehrerGeaendert(const QString&, const QString&) { }
void Blockungen::MErlaubteFaecherGeaendert(const Menge&, const std::shared_ptr<Klausurplanungen>&) { }
void Blockungen::MAPODateiGeaendert() { }
void Blockungen::MErlaubteKurseGeloescht(const Menge&) { }
void Blockungen::MPlanAnders() { }
void Blockungen::MSchuelerImportiert(const Menge&) { }
void Blockungen::KursgruppenAnAPOAnpassen() { }
void Blockungen::MListeSchuelerMengeGeaendert(const Menge&, qint64, qint64, qint64) { }

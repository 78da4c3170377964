#include "exams/Klausurplanungen.h"

#include "core/Datenstrom.h"

void Klausurplanungen::Laden(Datenstrom& strom, qint64 version)
{
    Aktuell = -1;
    zSperrtermine.clear();
    if (version < 11)
        return;
    Aktuell = strom.LeseInt16();
    const qint64 anzahl = strom.LeseInt16();
    if (strom.Ok() && anzahl > 0) {
        strom.SetzeFehler(
            QStringLiteral("Die Datei enthält Klausurplanungen, die dieses KUVRA-Programm noch nicht lesen kann."));
        return;
    }
    if (version < 18)
        return;
    const qint64 tage = strom.LeseInt16();
    if (tage <= 0 || !strom.PruefeAnzahl(tage, 1))
        return;
    for (qint64 i = 0; i < tage && strom.Ok(); ++i)
        zSperrtermine.append(strom.LesePString());
}

bool Klausurplanungen::Speichern(Datenstrom& strom) const
{
    bool ok = strom.SchreibeInt16(Aktuell) && strom.SchreibeInt16(0) && strom.SchreibeInt16(zSperrtermine.size());
    for (qsizetype i = 0; ok && i < zSperrtermine.size(); ++i)
        ok = strom.SchreibePStringGekuerzt(zSperrtermine.at(i));
    return ok;
}

void Klausurplanungen::MSchuelerGeaendert(qint64, qint64) { }
void Klausurplanungen::MSchuelerLoeschen(const Menge&) { }
void Klausurplanungen::MAPODateiGeaendert() { }
void Klausurplanungen::MSchuelerImportiert(const Menge&) { }
void Klausurplanungen::MSchuelerAPOGeaendert() { }
void Klausurplanungen::MListeSchuelerMengeGeaendert(const Menge&, qint64, qint64, qint64) { }
void Klausurplanungen::MStundenplanGeaendert(const std::shared_ptr<Blockung>&) { }
void Klausurplanungen::MErlaubteKurseGeloescht() { }
void Klausurplanungen::MPlanAnders() { }
void Klausurplanungen::KursgruppeLoeschen(qint64, qint64, qint64) { }
void Klausurplanungen::MPlanImport() { }

/*
 * Gives the student records one global access point to the open document and answers for the case
 * that none is installed. Dokument returns what Setzen installed last, or else a single fallback
 * object whose virtual methods give the neutral answers here. DefizitNote is not virtual, but
 * takes its limits through EinstellungProgramm and so follows the installed implementation.
 */
#include "student/Dokumentzugang.h"

#include "rules/APODatei.h"
#include "rules/APOHalter.h"
#include "rules/Notensystem.h"
#include "settings/ProgrammEinstellungen.h"

#include <stdexcept>

namespace
{
// A static inside a function exists from its first use, so the order in which source files are
// initialised does not matter.
std::shared_ptr<Dokumentzugang>& Installiert()
{
    static std::shared_ptr<Dokumentzugang> zugang;
    return zugang;
}
} // namespace

// The reference should not be kept across a call of Setzen, which may release the object behind
// it.
Dokumentzugang& Dokumentzugang::Dokument()
{
    static Dokumentzugang ohneDokument;
    const std::shared_ptr<Dokumentzugang>& zugang = Installiert();
    return zugang ? *zugang : ohneDokument;
}

void Dokumentzugang::Setzen(std::shared_ptr<Dokumentzugang> zugang)
{
    Installiert() = std::move(zugang);
}

qint64 Dokumentzugang::AktuellesHalbjahr() const
{
    const std::shared_ptr<ProgrammEinstellungen> einstellung = EinstellungProgramm();
    return einstellung ? einstellung->AktuellesHalbjahr : 1;
}

qint64 Dokumentzugang::DokumentHalbjahrMax() const
{
    return -1;
}

std::shared_ptr<Textdaten> Dokumentzugang::Basistexte() const
{
    return nullptr;
}

std::shared_ptr<WennDannDaten> Dokumentzugang::WDBausteine() const
{
    return nullptr;
}

std::shared_ptr<ZusatzNoten> Dokumentzugang::BasisZusatzNoten() const
{
    return nullptr;
}

std::shared_ptr<ProgrammEinstellungen> Dokumentzugang::EinstellungProgramm() const
{
    return nullptr;
}

qint64 Dokumentzugang::NeueInterneID()
{
    return 1;
}

void Dokumentzugang::IDsGeaendert() { }

QString Dokumentzugang::Chiffre(const QString&) const
{
    throw std::logic_error("Es ist kein Datenmodul eingerichtet, das Texte verschlüsselt.");
}

QString Dokumentzugang::DeChiffre(const QString&) const
{
    throw std::logic_error("Es ist kein Datenmodul eingerichtet, das Texte entschlüsselt.");
}

bool Dokumentzugang::DefizitNote(const QString& note, qint64 h) const
{
    const std::shared_ptr<APODatei>& apo = APOHalter::APODaten;
    if (note.isEmpty() || !apo)
        return false;
    const NotensystemPtr system = apo->NotensystemVonHalbjahr(h);
    if (!system)
        return false;
    // Default settings supply the limits while the document has none.
    const ProgrammEinstellungen standard;
    const std::shared_ptr<ProgrammEinstellungen> programm = EinstellungProgramm();
    const ProgrammEinstellungen& einstellung = programm ? *programm : standard;
    qint64 grenze = 0;
    if (h == 1 || h == 2)
        grenze = einstellung.KursDefizitGrenzeEPH;
    else if (h >= 3 && h <= 7)
        grenze = einstellung.KursDefizitGrenzeQ;
    const qint64 wert = system->KuerzelToWert(note);
    // Both ends count: with a limit of 4, values 0 and 4 are deficits, 5 and -1 are not.
    return wert >= 0 && wert <= grenze;
}

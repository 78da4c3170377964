/*
 * Creates, loads, stores and resets a course. The loading constructor and Speichern form a pair:
 * both must handle the same fields in the same order, since the stream is read strictly in
 * sequence. Trial blocks, best blocks and the own maximum are not written, so a loaded course
 * starts with empty trials and a maximum of -1.
 */
#include "blocking/KursDaten.h"

#include "blocking/BlockungsUmgebung.h"
#include "core/Datenstrom.h"
#include "core/Dokumentformat.h"
#include "core/Hilfsmittel.h"

KursDaten::KursDaten(qint64 blockAnzahl, const QString& fach)
    : KursDaten(Hilfsmittel::NeueID(), blockAnzahl, fach)
{
}

KursDaten::KursDaten(const QString& id, qint64 blockAnzahl, const QString& fach)
    : Schueler(std::make_shared<Menge>())
    , GesperrteBloecke(std::make_shared<Menge>())
    , BlockAnzahl(blockAnzahl)
    , Bloecke(std::make_shared<Menge>())
    , BloeckeVersuch(std::make_shared<Menge>())
    , Plan(std::make_shared<Stundenplan>())
    , ID(id)
    , Fach(fach)
    , BesteBloecke(std::make_shared<Menge>())
{
}

KursDaten::KursDaten(Datenstrom& strom, qint64 version, const QString& fach)
    : BloeckeVersuch(std::make_shared<Menge>())
    , Fach(fach)
    , BesteBloecke(std::make_shared<Menge>())
{
    // Outside the versions from 24 to Neueste nothing is read for the identifier, so the next
    // bytes are taken as the number of blocks.
    ID = version >= 24 && version <= Dokumentformat::Neueste ? strom.LesePString() : Hilfsmittel::NeueID();
    BlockAnzahl = strom.LeseInt16();
    Bloecke = std::make_shared<Menge>(strom, version);
    GesperrteBloecke = std::make_shared<Menge>(strom, version);
    Schueler = std::make_shared<Menge>(strom, version);
    NeuVerteilen = strom.LeseBool();
    LehrerKuerzel = strom.LesePString();
    Plan = std::make_shared<Stundenplan>(strom, version);
}

bool KursDaten::Speichern(Datenstrom& strom, bool anonym) const
{
    // The chain stops at the first write that fails and returns false; what was written before
    // stays in the stream. An anonymous course still writes an empty abbreviation, which keeps the
    // fields in place for reading.
    return strom.SchreibePString(ID) && strom.SchreibeInt16(static_cast<qint16>(BlockAnzahl)) &&
        Bloecke->Speichern(strom) && GesperrteBloecke->Speichern(strom) && Schueler->Speichern(strom) &&
        strom.SchreibeBool(NeuVerteilen) && strom.SchreibePString(anonym ? QString() : LehrerKuerzel) &&
        (anonym ? Plan->GefiltertSpeichern(strom) : Plan->Speichern(strom));
}

QString KursDaten::LiefereLehrerName() const
{
    if (LehrerKuerzel.isEmpty())
        return {};
    return BlockungsUmgebung::Aktuell().LehrerName(LehrerKuerzel);
}

void KursDaten::SetzeBlockAnzahl(qint64 anzahl)
{
    Bloecke->Leeren();
    Plan->Leeren();
    BlockAnzahl = anzahl;
}

void KursDaten::AUTBlockung(bool blockung, bool verteilung)
{
    if (blockung) {
        Bloecke->Leeren();
        Plan->Leeren();
    }
    // Both conditions are needed: a course whose students are fixed keeps them even when a
    // distribution is requested.
    if (verteilung && NeuVerteilen)
        Schueler->Leeren();
}

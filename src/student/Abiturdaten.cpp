/*
 * Creates the four examination subjects once; the methods here then fill and clear them in place,
 * so pointers already handed out keep showing the record's state. Access by subject number goes
 * through a checked conversion to array positions. The reading constructor and Speichern share one
 * field order and must change together. Course average, half-year 6 points and Status are not part
 * of the stored form; FachEintragen takes the first two from the course data again.
 */
#include "student/Abiturdaten.h"

#include "core/Datenstrom.h"
#include "rules/Notensystem.h"
#include "student/FachDaten.h"
#include "student/Kurs.h"

#include <stdexcept>

namespace
{
// Subject numbers 1 to 4 become array positions 0 to 3. The range check comes before the cast,
// because 0 - 1 turned into the unsigned size type would be a huge index.
std::size_t Index(qint64 k)
{
    if (k < 1 || k > Abiturdaten::Faecher)
        throw std::out_of_range("Abiturdaten: Abiturfach ausserhalb von 1 bis 4");
    return static_cast<std::size_t>(k - 1);
}
} // namespace

Abiturdaten::Abiturdaten()
{
    for (qint64 k = 1; k <= Faecher; ++k)
        zAbiturFaecher[Index(k)] = std::make_shared<AbiturFach>(k);
}

Abiturdaten::Abiturdaten(Datenstrom& strom)
    : Abiturdaten()
{
    // These two are set before the entry count is checked, so they stay even when no subject entry
    // can be read.
    mitLernleistung = strom.LeseBool();
    NoteLernleistung = strom.LesePString();
    const qint64 anzahl = strom.LeseInt16();
    if (anzahl <= 0 || !strom.PruefeAnzahl(anzahl, MindestBytesFach))
        return;
    // A count of 2 leaves subjects 3 and 4 fresh. With a count of 6, entries 5 and 6 are still
    // consumed, so that the stream ends up behind the record.
    for (qint64 j = 1; j <= anzahl && strom.Ok(); ++j) {
        // The five fields go into locals first, so that an entry that breaks off midway leaves its
        // subject untouched.
        const QString kuerzel = strom.LesePString();
        const bool angesetzt = strom.LeseBool();
        const bool freiwillig = strom.LeseBool();
        const QString schriftlich = strom.LesePString();
        const QString muendlich = strom.LesePString();
        // Entries beyond the fourth are read and dropped.
        if (j > Faecher || strom.Fehler())
            continue;
        const AbiturFachPtr& fach = zAbiturFaecher[Index(j)];
        fach->Kuerzel = kuerzel;
        fach->angesetzt = angesetzt;
        fach->freiwillig = freiwillig;
        fach->NoteSchriftlich = schriftlich;
        fach->SetzeMuendlicheNote(muendlich);
    }
}

AbiturFachPtr Abiturdaten::LiefereAbiturfach(qint64 k) const
{
    return zAbiturFaecher[Index(k)];
}

void Abiturdaten::FachEintragen(qint64 k, const std::shared_ptr<FachDaten>& fach)
{
    const AbiturFachPtr& abifach = zAbiturFaecher[Index(k)];
    if (!fach) {
        abifach->Loeschen();
        return;
    }
    // Letter case is ignored, so "m" against "M" counts as the same subject: its grades stay, and
    // so does the spelling already held.
    if (QString::compare(abifach->Kuerzel, fach->Fachkuerzel, Qt::CaseInsensitive) != 0) {
        // Another subject: the grades and flags of the previous one go.
        abifach->Loeschen();
        abifach->Kuerzel = fach->Fachkuerzel;
    }
    abifach->NoteDurchschnitt = fach->Durchschnitt();
    // The points of the subject's course in half-year 6, the last of the
    // course phase.
    const KursPtr kurs = fach->KursZeigen(6);
    abifach->Note132 = kurs ? kurs->Punkte(6) : QString();
}

void Abiturdaten::LoescheAbiturfach(qint64 k)
{
    zAbiturFaecher[Index(k)]->Loeschen();
}

void Abiturdaten::LernleistungAnmelden(bool flag)
{
    mitLernleistung = flag;
    if (!flag)
        NoteLernleistung.clear();
}

bool Abiturdaten::Abgeschlossen() const
{
    if (mitLernleistung && NoteLernleistung.isEmpty())
        return false;
    for (const AbiturFachPtr& fach : zAbiturFaecher) {
        if (!fach->Abgeschlossen())
            return false;
    }
    return true;
}

qint64 Abiturdaten::WertLernleistung() const
{
    return AbiturFach::AbiturNotensystem()->KuerzelToWertUeberNull(NoteLernleistung);
}

void Abiturdaten::Speichern(Datenstrom& strom) const
{
    strom.SchreibeBool(mitLernleistung);
    strom.SchreibePStringGekuerzt(NoteLernleistung);
    strom.SchreibeInt16(Faecher);
    for (const AbiturFachPtr& fach : zAbiturFaecher) {
        strom.SchreibePStringGekuerzt(fach->Kuerzel);
        strom.SchreibeBool(fach->angesetzt);
        strom.SchreibeBool(fach->freiwillig);
        strom.SchreibePStringGekuerzt(fach->NoteSchriftlich);
        // An oral grade is kept only while an oral examination takes place.
        strom.SchreibePStringGekuerzt(fach->NoteMuendlich());
    }
}

std::shared_ptr<Abiturdaten> Abiturdaten::Clone() const
{
    // The new record brings its own four subjects, so the values are copied field by field and
    // later changes to one record do not reach the other.
    auto kopie = std::make_shared<Abiturdaten>();
    kopie->mitLernleistung = mitLernleistung;
    kopie->NoteLernleistung = NoteLernleistung;
    kopie->Status = Status;
    for (qint64 k = 1; k <= Faecher; ++k) {
        const AbiturFach& quelle = *zAbiturFaecher[Index(k)];
        AbiturFach& ziel = *kopie->zAbiturFaecher[Index(k)];
        ziel.Kuerzel = quelle.Kuerzel;
        ziel.angesetzt = quelle.angesetzt;
        ziel.freiwillig = quelle.freiwillig;
        ziel.NoteDurchschnitt = quelle.NoteDurchschnitt;
        ziel.NoteSchriftlich = quelle.NoteSchriftlich;
        ziel.Note132 = quelle.Note132;
        ziel.SetzeMuendlicheNote(quelle.NoteMuendlich());
    }
    return kopie;
}

void Abiturdaten::Prognose() { }

AbiturFachPtr Abiturdaten::FindeAbiturfach(const QString& kuerzel) const
{
    // An empty abbreviation matches the first position whose own abbreviation is empty.
    for (const AbiturFachPtr& fach : zAbiturFaecher) {
        if (QString::compare(fach->Kuerzel, kuerzel, Qt::CaseInsensitive) == 0)
            return fach;
    }
    return nullptr;
}

void Abiturdaten::LoescheMuendlichAngesetzt()
{
    // The loop stops before subject 4, whose flag stays as it is.
    for (qint64 k = 1; k < Faecher; ++k) {
        const AbiturFachPtr& fach = zAbiturFaecher[Index(k)];
        if (fach->NoteMuendlich().isEmpty())
            fach->angesetzt = false;
    }
}

/*
 * Stores one course's grade, markings, absences and additional grades, and reads them from several
 * document formats while writing a single one. The grade is kept as an abbreviation; its value or
 * points are looked up on each call in the grade system the loaded rule file gives the half-year,
 * so the same abbreviation may count differently in another half-year. Markings and additional
 * grades sit behind shared pointers, which every constructor fills because the other methods use
 * them unchecked.
 */
#include "student/Kurs.h"

#include "core/Datenstrom.h"
#include "core/Feldgrenzen.h"
#include "rules/APODatei.h"
#include "rules/APOFehler.h"
#include "rules/APOHalter.h"
#include "rules/Notensystem.h"
#include "settings/ProgrammEinstellungen.h"
#include "student/Dokumentzugang.h"
#include "student/Markierungsbedingung.h"

#include <limits>

// The inputs take the hours that the course's 16-bit fields hold.
static_assert(Feldgrenzen::Stunden == std::numeric_limits<qint16>::max());

Kurs::Kurs()
    : Markierung(std::make_shared<Menge>(QStringLiteral("0")))
    , ZusatzNoten(std::make_shared<KursZusatzNoten>())
{
}

Kurs::Kurs(Datenstrom& strom, qint64 version)
{
    vorhanden = strom.LeseBool();
    Note = strom.LesePString();
    Markierung = std::make_shared<Menge>(strom, version);
    Fehl = strom.LeseInt16();
    UnentFehl = strom.LeseInt16();
    // Up to version 20 the record ends after the absences, so nothing more may be read; from 21 on
    // the course note follows, and from 26 on a whole list of additional grades.
    if (version <= 20) {
        ZusatzNoten = std::make_shared<KursZusatzNoten>();
    } else if (version <= 25) {
        ZusatzInfo = strom.LesePString();
        // These versions kept one additional grade per course; the document
        // reader gives such documents the single kind "Note" for it.
        ZusatzNoten = std::make_shared<KursZusatzNoten>();
        // Read before the slot is looked up, so the stream moves past the text even if there is no
        // slot to take it.
        const QString alteNote = strom.LesePString();
        if (const KursZusatzNotePtr erste = ZusatzNoten->ZeigeZusatzNote(0))
            erste->Note = alteNote;
    } else {
        ZusatzInfo = strom.LesePString();
        ZusatzNoten = std::make_shared<KursZusatzNoten>(strom);
    }
}

void Kurs::Speichern(Datenstrom& strom) const
{
    // The order of the fields must match the reading constructor's branch for versions above 25.
    strom.SchreibeBool(vorhanden);
    strom.SchreibePStringGekuerzt(Note);
    Markierung->Speichern(strom);
    strom.SchreibeInt16(Fehl);
    strom.SchreibeInt16(UnentFehl);
    strom.SchreibePStringGekuerzt(strom.Freitext(ZusatzInfo));
    ZusatzNoten->Speichern(strom);
}

std::shared_ptr<Kurs> Kurs::Clone() const
{
    auto kopie = std::make_shared<Kurs>();
    kopie->Fehl = Fehl;
    kopie->UnentFehl = UnentFehl;
    kopie->Note = Note;
    kopie->vorhanden = vorhanden;
    kopie->ZusatzInfo = ZusatzInfo;
    // Copying the pointers would leave both courses with one marking set and one list of
    // additional grades.
    kopie->Markierung = Markierung->Clone();
    kopie->ZusatzNoten = ZusatzNoten->Clone();
    return kopie;
}

bool Kurs::IstMarkiert(qint64 markierung) const
{
    return Markierung->Enthalten(markierung);
}

bool Kurs::IstLK() const
{
    return IstMarkiert(1) || IstMarkiert(2);
}

qint64 Kurs::Abiturfach() const
{
    // The lowest marking wins: a course carrying 2 and 4 gives 2.
    for (qint64 m = 1; m <= 4; ++m) {
        if (IstMarkiert(m))
            return m;
    }
    return 0;
}

bool Kurs::ErfuelltMarkierung(const QString& bedingung) const
{
    return Markierungsbedingung::Erfuellt(bedingung, *Markierung, false);
}

void Kurs::MBasisZusatzdatenGeaendert()
{
    auto neu = std::make_shared<KursZusatzNoten>();
    // MaxZusatzNoten is the last index, not a count, hence the <=. The new list starts with the
    // document's current kinds; matching by ID keeps a grade with its kind after reordering,
    // leaves a new kind empty and drops the grades of a kind that is gone.
    for (qint64 i = 0; i <= neu->MaxZusatzNoten(); ++i) {
        const KursZusatzNotePtr element = neu->ZeigeZusatzNote(i);
        if (const KursZusatzNotePtr alt = ZusatzNoten->SucheZusatzNote(element->ID))
            element->Note = alt->Note;
    }
    ZusatzNoten = neu;
}

qint64 Kurs::Notenwert(qint64 h) const
{
    if (!APOHalter::APODaten)
        throw APOFehler(QStringLiteral("Es ist keine APO-Datei geladen; die Note kann nicht bewertet werden."));
    const std::shared_ptr<Notensystem> system = APOHalter::APODaten->NotensystemVonHalbjahr(h);
    if (!system)
        throw APOFehler(QStringLiteral("Das Halbjahr %1 hat in der APO-Datei kein Notensystem.").arg(h));
    return system->KuerzelToWert(Note);
}

qint64 Kurs::Wert(qint64 h) const
{
    // A negative grade value would otherwise lower a sum: -1 counts as 0, while 12 stays 12.
    return std::max<qint64>(0, Notenwert(h));
}

QString Kurs::Punkte(qint64 h) const
{
    if (!APOHalter::APODaten)
        throw APOFehler(QStringLiteral("Es ist keine APO-Datei geladen; die Note kann nicht bewertet werden."));
    const std::shared_ptr<Notensystem> system = APOHalter::APODaten->NotensystemVonHalbjahr(h);
    if (!system)
        throw APOFehler(QStringLiteral("Das Halbjahr %1 hat in der APO-Datei kein Notensystem.").arg(h));
    return system->KuerzelToPunkte(Note);
}

bool Kurs::PunkteAngezeigt(qint64 h)
{
    const ProgrammEinstellungenPtr einstellung = Dokumentzugang::Dokument().EinstellungProgramm();
    // Half-year 2 still follows PunkteEZeigen and 3 already PunkteQZeigen. Without program
    // settings the answer is false, so Leistung shows the plain grade.
    return einstellung && (h < 3 ? einstellung->PunkteEZeigen : einstellung->PunkteQZeigen);
}

QString Kurs::Leistung(qint64 h) const
{
    // The rule file is needed only for points; the plain grade is returned without a lookup and
    // cannot throw APOFehler here.
    return PunkteAngezeigt(h) ? Punkte(h) : Note;
}

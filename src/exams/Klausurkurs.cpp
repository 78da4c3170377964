/*
 * Ties an exam to a course of a blocking by three position numbers and a shared pointer to that
 * blocking. OriginalKurs is the one way back to the course: labels, student sets and the test for
 * a valid reference all go through it and ask the installed environment anew. Only the two student
 * sets and Summary are stored results, so they keep their old state after a change in the blocking
 * until they are recomputed or set again.
 */
#include "exams/Klausurkurs.h"

#include "core/Datenstrom.h"
#include "core/HilfsmittelDatum.h"
#include "exams/KlausurUmgebung.h"
#include "exams/Klausurtermin.h"

Klausurkurs::Klausurkurs(qint64 halbjahr, qint64 teilblockung, qint64 kursgruppe, qint64 kurs,
                         std::shared_ptr<Blockung> blockung)
    : TeilblockungNr(teilblockung)
    , KursgruppeNr(kursgruppe)
    , KursNr(kurs)
    , semester(halbjahr)
    , zAktuelleBlockung(std::move(blockung))
{
    // Both calls need the numbers and the blocking, which the initialisers have set by now. Times
    // and room stay empty and the duration 0 until the caller fills them.
    Summary = BezeichnungErweitert();
    ErmittleSchuelermengen();
}

Klausurkurs::Klausurkurs(Datenstrom& strom, qint64 version, const Klausurtermin& termin)
{
    const KlausurUmgebung& umgebung = KlausurUmgebung::Aktuell();
    semester = strom.LeseInt16();
    // The half-year has to be read first, as it selects the blocking. The pointer may be null,
    // which leaves the course unresolved.
    zAktuelleBlockung = umgebung.AktuelleBlockung(nullptr, semester);
    TeilblockungNr = strom.LeseInt16();
    KursgruppeNr = strom.LeseInt16();
    KursNr = strom.LeseInt16();
    // Records up to version 22 end after the numbers, apart from a student set up to version 13,
    // so times come from the block's lessons and the room stays empty.
    if (version <= 22) {
        if (termin.Gesetzt) {
            KlausurVon = umgebung.PlanVon(termin.ErsteStunde);
            KlausurBis = umgebung.PlanBis(termin.LetzteStunde);
            Dauer = Hilfsmittel::MinutenDifferenz(KlausurBis, KlausurVon);
        }
        if (version >= 14 || zAktuelleBlockung)
            Summary = BezeichnungErweitert();
        // The set must be read in any case to keep the stream in place. With a blocking it is
        // replaced by the recompute at the end; without one it stays as read.
        if (version <= 13)
            Klausurschueler = Menge(strom, version);
    } else {
        KlausurVon = strom.LesePString();
        KlausurBis = strom.LesePString();
        // Only version 23 stores the title, between the end time and the duration; every other
        // version has it rebuilt from the blocking.
        if (version == 23)
            Summary = strom.LesePString();
        // Versions 23 to 26 have no duration field, so it is derived from the two times just read.
        if (version >= 27)
            Dauer = strom.LeseInt16();
        else
            Dauer = Hilfsmittel::MinutenDifferenz(KlausurBis, KlausurVon);
        Raum = strom.LesePString();
        if (version != 23)
            Summary = BezeichnungErweitert();
        // Has to follow the reading of times and duration, because it tests the times and may
        // replace all three.
        ZeitenErgaenzen(termin);
    }
    if (version >= 14 || zAktuelleBlockung)
        ErmittleSchuelermengen();
}

// The fields stand in the order the constructor reads for the newest layout. Summary is not
// written, since reading builds it again.
bool Klausurkurs::Speichern(Datenstrom& strom) const
{
    return strom.SchreibeInt16(semester) && strom.SchreibeInt16(TeilblockungNr) && strom.SchreibeInt16(KursgruppeNr) &&
        strom.SchreibeInt16(KursNr) && strom.SchreibePStringGekuerzt(KlausurVon) &&
        strom.SchreibePStringGekuerzt(KlausurBis) && strom.SchreibeInt16(Dauer) &&
        strom.SchreibePStringGekuerzt(strom.Freitext(Raum));
}

bool Klausurkurs::OriginalKurs(KlausurKursQuelle& quelle) const
{
    // The pointer is tested first because the call dereferences it.
    return zAktuelleBlockung &&
        KlausurUmgebung::Aktuell().Kurs(*zAktuelleBlockung, TeilblockungNr, KursgruppeNr, KursNr, quelle);
}

bool Klausurkurs::Aufgeloest() const
{
    KlausurKursQuelle quelle;
    return OriginalKurs(quelle);
}

bool Klausurkurs::Vorhanden(qint64 teilblockung, qint64 kursgruppe, qint64 kurs) const
{
    return TeilblockungNr == teilblockung && KursgruppeNr == kursgruppe && KursNr == kurs;
}

QString Klausurkurs::Bezeichnung(bool mitZahlen) const
{
    KlausurKursQuelle quelle;
    if (!OriginalKurs(quelle))
        return {};
    QString text = quelle.Fach + QLatin1Char(' ') + quelle.KursArt + QLatin1Char(' ') + QString::number(KursNr);
    if (!quelle.Lehrer.isEmpty())
        text += QStringLiteral(" - ") + quelle.Lehrer;
    // The first number is the stored writing set, the second the blocking's present student list,
    // giving for example "M GK 2 (12 von 20)".
    if (mitZahlen)
        text += QStringLiteral(" (%1 von %2)").arg(Klausurschueler.Anzahl()).arg(quelle.Schueler.Anzahl());
    return text;
}

QString Klausurkurs::BezeichnungErweitert() const
{
    KlausurKursQuelle quelle;
    if (!OriginalKurs(quelle))
        return {};
    const KlausurUmgebung& umgebung = KlausurUmgebung::Aktuell();
    // The prefix comes from the document's current half-year, not from semester, so a stored
    // Summary keeps the name that was current when it was built.
    QString text = umgebung.HalbjahrKuerzel(umgebung.AktuellesHalbjahr()) + QStringLiteral(" - ") + quelle.Fach +
        QLatin1Char(' ') + quelle.KursArt + QLatin1Char(' ') + QString::number(KursNr);
    if (!quelle.Lehrer.isEmpty())
        text += QStringLiteral(" - ") + quelle.Lehrer;
    return text;
}

// Going through the constructor computes title and students again; the copy shares the same
// blocking object.
std::shared_ptr<Klausurkurs> Klausurkurs::Clone() const
{
    return std::make_shared<Klausurkurs>(semester, TeilblockungNr, KursgruppeNr, KursNr, zAktuelleBlockung);
}

std::shared_ptr<Klausurkurs> Klausurkurs::Clone(const std::shared_ptr<Blockungen>& blockungen) const
{
    auto kopie = std::make_shared<Klausurkurs>(semester, TeilblockungNr, KursgruppeNr, KursNr,
                                               KlausurUmgebung::Aktuell().AktuelleBlockung(blockungen, semester));
    // The constructor has just built a fresh title and computed the students from the other
    // blocking. The original's title replaces the fresh one, while the students stay those of the
    // new blocking.
    kopie->KlausurVon = KlausurVon;
    kopie->KlausurBis = KlausurBis;
    kopie->Summary = Summary;
    kopie->Raum = Raum;
    kopie->Dauer = Dauer;
    return kopie;
}

void Klausurkurs::ErmittleSchuelermengen()
{
    KlausurKursQuelle quelle;
    Klausurschueler = Menge();
    if (!OriginalKurs(quelle)) {
        // An unresolved course has no students; the reader drops such courses.
        Kursschueler = Menge();
        return;
    }
    Kursschueler = quelle.Schueler;
    const KlausurUmgebung& umgebung = KlausurUmgebung::Aktuell();
    // Elements of a Menge are counted from 1, so the loop includes Anzahl itself; an empty course
    // skips it.
    for (qint64 i = 1; i <= Kursschueler.Anzahl(); ++i) {
        const qint64 id = Kursschueler.Element(i).toLongLong();
        if (umgebung.SchreibtKlausur(id, quelle.Fach, semester))
            Klausurschueler.Einfuegen(id);
    }
}

void Klausurkurs::ErmittleSchuelermengen(const Schueler& schueler, qint64 halbjahr)
{
    const KlausurUmgebung& umgebung = KlausurUmgebung::Aktuell();
    const qint64 id = umgebung.SchuelerID(schueler);
    // Students outside the course are ignored, so Kursschueler has to be current before this is
    // called. It is not changed here.
    if (!Kursschueler.Enthalten(id))
        return;
    KlausurKursQuelle quelle;
    // A course that no longer resolves also leads to the removal, so the student does not remain a
    // writer of it.
    if (OriginalKurs(quelle) && umgebung.SchreibtKlausur(schueler, quelle.Fach, quelle.MarkAuswahl, halbjahr))
        Klausurschueler.Einfuegen(id);
    else
        Klausurschueler.Entnehmen(id);
}

// Students can only leave here; new ones come in through the whole recompute.
void Klausurkurs::MListeSchuelerMengeGeaendert(const Menge& schueler, qint64 teilblockung, qint64 kursgruppe,
                                               qint64 kurs)
{
    if (!Vorhanden(teilblockung, kursgruppe, kurs))
        return;
    Kursschueler.MengeEntnehmen(schueler);
    Klausurschueler.MengeEntnehmen(schueler);
}

void Klausurkurs::MStundenplanGeaendert(const std::shared_ptr<Blockung>& blockung)
{
    zAktuelleBlockung = blockung;
}

void Klausurkurs::ZeitenErgaenzen(const Klausurtermin& termin)
{
    // One filled time is enough to leave the exam alone: "08:00" with an empty end stays as it is.
    // Once the times are filled, a second call changes nothing.
    if (!termin.Gesetzt || !KlausurVon.isEmpty() || !KlausurBis.isEmpty())
        return;
    const KlausurUmgebung& umgebung = KlausurUmgebung::Aktuell();
    KlausurVon = umgebung.PlanVon(termin.ErsteStunde);
    KlausurBis = umgebung.PlanBis(termin.LetzteStunde);
    Dauer = Hilfsmittel::MinutenDifferenz(KlausurBis, KlausurVon);
}

// Unlike ZeitenErgaenzen, this replaces both times even if the exam had its own.
void Klausurkurs::MPlanAnders(const Klausurtermin& termin)
{
    const KlausurUmgebung& umgebung = KlausurUmgebung::Aktuell();
    KlausurVon = umgebung.PlanVon(termin.ErsteStunde);
    KlausurBis = umgebung.PlanBis(termin.LetzteStunde);
}

/*
 * Holds the exam courses of one block together with the union of their writing students and keeps
 * the two in step. Courses enter through Anfuegen, directly or by way of Einfuegen, which also
 * sets times from Termin, so Termin has to be in place before a course is inserted. Course numbers
 * are copies of positions in a blocking, so when that blocking loses or moves a part, group or
 * course, the methods further down delete or renumber the courses here. Loops that may erase run
 * from the last position to the first, so an erase never shifts a course still to be visited.
 */
#include "exams/Klausurblock.h"

#include "core/Datenstrom.h"
#include "core/HilfsmittelDatum.h"
#include "core/MengenOperationen.h"
#include "exams/KlausurUmgebung.h"
#include "exams/Klausurstunden.h"

Klausurblock::Klausurblock()
    : Bezeichnung(QStringLiteral("Neuer Klausurblock"))
    , Termin(std::make_shared<Klausurtermin>())
{
}

Klausurblock::Klausurblock(Datenstrom& strom, qint64 version, qint64& verworfen)
{
    Bezeichnung = strom.LesePString();
    // Old records carry a student set at this place. It is read only to move the stream past it;
    // the block's set is built from the courses instead.
    if (version <= 13)
        static_cast<void>(Menge(strom, version));
    // The date must be read before the courses, because each course's reader takes its lesson
    // times from it.
    Termin = std::make_shared<Klausurtermin>(strom);
    const qint64 anzahl = strom.LeseInt16();
    // Every course record takes at least eight bytes.
    if (anzahl < 0 || !strom.PruefeAnzahl(anzahl, 8)) {
        strom.SetzeFehler(QStringLiteral("Die Klausurplanungen der Datei sind beschädigt."));
        return;
    }
    for (qint64 i = 0; i < anzahl && strom.Ok(); ++i) {
        auto kurs = std::make_shared<Klausurkurs>(strom, version, *Termin);
        if (strom.Fehler())
            return;
        // The reader binds every course to the active blocking of its
        // half-year; a course that names none of its courses is dropped.
        if (!kurs->Aufgeloest()) {
            // The counter is raised, not reset, so one variable can sum over several blocks. The
            // dropped course's record has already been read completely, so the next one starts at
            // the right place.
            ++verworfen;
            continue;
        }
        // Records up to version 22 hold no times per course, so the block's lessons supply them.
        // Later records bring their own times, which Einfuegen would overwrite.
        if (version <= 22)
            Einfuegen(kurs);
        else
            Anfuegen(kurs);
    }
}

bool Klausurblock::Speichern(Datenstrom& strom) const
{
    // Name, date, count and courses follow the order in which the constructor reads them. The
    // first failed write stops the chain, and the loop then writes no course.
    bool ok = strom.SchreibePStringGekuerzt(strom.Freitext(Bezeichnung)) && Termin->Speichern(strom) &&
        strom.SchreibeInt16(Anzahl());
    for (const auto& kurs : zKurs) {
        if (!ok)
            break;
        ok = kurs->Speichern(strom);
    }
    return ok;
}

void Klausurblock::Anfuegen(const KlausurkursPtr& kurs)
{
    zKurs.push_back(kurs);
    KlausurschuelerMenge.MengeEinfuegen(kurs->Klausurschueler);
}

void Klausurblock::Einfuegen(const KlausurkursPtr& kurs)
{
    Anfuegen(kurs);
    // The passed course itself is changed, not a copy, so any times it had before are lost.
    if (Termin->Gesetzt) {
        const KlausurUmgebung& umgebung = KlausurUmgebung::Aktuell();
        kurs->KlausurVon = umgebung.PlanVon(Termin->ErsteStunde);
        kurs->KlausurBis = umgebung.PlanBis(Termin->LetzteStunde);
        kurs->Dauer = Hilfsmittel::MinutenDifferenz(kurs->KlausurBis, kurs->KlausurVon);
    } else {
        kurs->KlausurVon.clear();
        kurs->KlausurBis.clear();
        kurs->Dauer = 0;
    }
}

// Subtracting all the course's writers is right only while no other course of the block shares one
// of them, the rule Pruefen enforces. Zeigen throws on a position out of range, before anything
// has changed.
void Klausurblock::Loeschen(qint64 position)
{
    const KlausurkursPtr kurs = Zeigen(position);
    KlausurschuelerMenge.MengeEntnehmen(kurs->Klausurschueler);
    kurs->Dauer = 0;
    kurs->KlausurVon.clear();
    kurs->KlausurBis.clear();
    zKurs.erase(zKurs.begin() + position);
}

bool Klausurblock::Vorhanden(qint64 teilblockung, qint64 kursgruppe, qint64 kurs) const
{
    for (const auto& k : zKurs)
        if (k->Vorhanden(teilblockung, kursgruppe, kurs))
            return true;
    return false;
}

// The target counts in the list after the removal: moving 0 to 2 in A, B, C first leaves B, C and
// then gives B, C, A. The local pointer keeps the course alive between erase and insert.
void Klausurblock::Verschieben(qint64 von, qint64 nach)
{
    if (von == nach)
        return;
    const KlausurkursPtr kurs = Zeigen(von);
    zKurs.erase(zKurs.begin() + von);
    zKurs.insert(zKurs.begin() + nach, kurs);
}

// Dated blocks come before undated ones, and equal dates are decided by the first lesson. Two
// undated blocks, or two with the same date and first lesson, give false both ways, as a strict
// order for sorting needs.
bool Klausurblock::Vor(const Klausurblock& andere) const
{
    if (!Termin->Gesetzt)
        return false;
    if (!andere.Termin->Gesetzt)
        return true;
    if (Termin->Datum < andere.Termin->Datum)
        return true;
    if (Termin->Datum == andere.Termin->Datum)
        return Termin->ErsteStunde < andere.Termin->ErsteStunde;
    return false;
}

QString Klausurblock::BezeichnungMitDatum() const
{
    if (!Termin->Gesetzt)
        return Bezeichnung;
    return Bezeichnung + QStringLiteral(" (") + Hilfsmittel::ErzeugeStringAusDateTime(Termin->Datum) + QLatin1Char(')');
}

QString Klausurblock::BezeichnungKomplett() const
{
    QString text = QStringLiteral("Klausurblock - ") + Bezeichnung;
    if (!Termin->Gesetzt)
        return text;
    text += QStringLiteral(" am ") + Hilfsmittel::WochentagLang(Hilfsmittel::Wochentag(Termin->Datum)) +
        QStringLiteral(", ") + Hilfsmittel::ErzeugeStringAusDateTime(Termin->Datum) + QLatin1Char(' ');
    return text + Klausurstunden::Angabe(*Termin);
}

// A student in several courses counts once: {1, 2, 3} and {3, 4} give 4, not 5.
qint64 Klausurblock::GesamtSchuelerzahl() const
{
    Menge alle;
    for (const auto& kurs : zKurs)
        alle.MengeEinfuegen(kurs->Kursschueler);
    return alle.Anzahl();
}

std::shared_ptr<Klausurblock> Klausurblock::Duplizieren() const
{
    auto kopie = std::make_shared<Klausurblock>();
    kopie->Bezeichnung = Bezeichnung;
    // Each clone works out its students afresh from the blocking, and Einfuegen clears its times
    // because the new block has no date.
    for (const auto& kurs : zKurs)
        kopie->Einfuegen(kurs->Clone());
    return kopie;
}

std::shared_ptr<Klausurblock> Klausurblock::Clone(const std::shared_ptr<Blockungen>& blockungen) const
{
    auto kopie = std::make_shared<Klausurblock>();
    kopie->Bezeichnung = Bezeichnung;
    kopie->Termin = Termin->Clone();
    // The copies keep the times and durations of the courses they copy.
    for (const auto& kurs : zKurs)
        kopie->Anfuegen(kurs->Clone(blockungen));
    return kopie;
}

void Klausurblock::ErmittleSchuelermengen()
{
    KlausurschuelerMenge.Leeren();
    for (const auto& kurs : zKurs) {
        kurs->ErmittleSchuelermengen();
        KlausurschuelerMenge.MengeEinfuegen(kurs->Klausurschueler);
    }
    // Courses without writers added nothing to the set, so they can be erased without touching it.
    // In an empty block MaxKurse is -1 and the loop does not run.
    for (qint64 n = MaxKurse(); n >= 0; --n)
        if (zKurs[static_cast<size_t>(n)]->Klausurschueler.Leer())
            zKurs.erase(zKurs.begin() + n);
}

// The student is first taken out and returns through the union if any course still has them as a
// writer. Unlike the whole recompute, this leaves a course in the block even when its last writer
// is gone.
void Klausurblock::ErmittleSchuelermengen(const Schueler& schueler, qint64 halbjahr)
{
    KlausurschuelerMenge.Entnehmen(KlausurUmgebung::Aktuell().SchuelerID(schueler));
    for (const auto& kurs : zKurs) {
        kurs->ErmittleSchuelermengen(schueler, halbjahr);
        KlausurschuelerMenge.MengeEinfuegen(kurs->Klausurschueler);
    }
}

// With A {1, 2}, B {2, 3} and C {4}, the walk from the back keeps C and B, then drops A because 2
// is already in the set. A dropped course never entered the set, so nothing needs to be taken out.
void Klausurblock::Pruefen()
{
    KlausurschuelerMenge.Leeren();
    for (qint64 n = MaxKurse(); n >= 0; --n) {
        const KlausurkursPtr& kurs = zKurs[static_cast<size_t>(n)];
        if (MengenOperationen::Disjunkt(kurs->Klausurschueler, KlausurschuelerMenge))
            KlausurschuelerMenge.MengeEinfuegen(kurs->Klausurschueler);
        else
            zKurs.erase(zKurs.begin() + n);
    }
}

// After part-blocking 1 is deleted, a course of part-blocking 2 belongs to 1. The reference may
// dangle once Loeschen has run, so nothing may use it afterwards.
void Klausurblock::TeilblockungLoeschen(qint64 t)
{
    for (qint64 n = MaxKurse(); n >= 0; --n) {
        Klausurkurs& kurs = *zKurs[static_cast<size_t>(n)];
        if (kurs.TeilblockungNr == t)
            Loeschen(n);
        else if (kurs.TeilblockungNr > t)
            --kurs.TeilblockungNr;
    }
}

// Only groups of the same part-blocking move up; equal group numbers elsewhere mean other groups.
void Klausurblock::KursgruppeLoeschen(qint64 t, qint64 g)
{
    for (qint64 n = MaxKurse(); n >= 0; --n) {
        Klausurkurs& kurs = *zKurs[static_cast<size_t>(n)];
        if (kurs.TeilblockungNr != t)
            continue;
        if (kurs.KursgruppeNr == g)
            Loeschen(n);
        else if (kurs.KursgruppeNr > g)
            --kurs.KursgruppeNr;
    }
}

void Klausurblock::KursLoeschen(qint64 t, qint64 g, qint64 k)
{
    for (qint64 n = MaxKurse(); n >= 0; --n) {
        Klausurkurs& kurs = *zKurs[static_cast<size_t>(n)];
        if (kurs.TeilblockungNr != t || kurs.KursgruppeNr != g)
            continue;
        if (kurs.KursNr == k)
            Loeschen(n);
        else if (kurs.KursNr > k)
            --kurs.KursNr;
    }
}

// Courses count from 1, so n = 2 keeps courses 1 and 2, and n = 0 removes all exam courses of the
// group.
void Klausurblock::SetzeKurszahl(qint64 t, qint64 g, qint64 n)
{
    for (qint64 i = MaxKurse(); i >= 0; --i) {
        const Klausurkurs& kurs = *zKurs[static_cast<size_t>(i)];
        if (kurs.TeilblockungNr == t && kurs.KursgruppeNr == g && kurs.KursNr > n)
            Loeschen(i);
    }
}

// Moving 1 to 3 turns 1, 2, 3 into 3, 1, 2; moving 3 to 1 turns them into 2, 3, 1. Numbers outside
// the range stay, and each course is changed once, from its old number.
void Klausurblock::TeilblockungVerschieben(qint64 a, qint64 b)
{
    for (const auto& kurs : zKurs) {
        qint64& nr = kurs->TeilblockungNr;
        if (a < b) {
            if (nr == a)
                nr = b;
            else if (a < nr && nr <= b)
                --nr;
        } else if (b < a) {
            if (nr == a)
                nr = b;
            else if (b <= nr && nr < a)
                ++nr;
        }
    }
}

void Klausurblock::MListeSchuelerMengeGeaendert(const Menge& schueler, qint64 t, qint64 g, qint64 k)
{
    // The union can only grow, so students who left a course disappear only if the set is rebuilt
    // from empty.
    KlausurschuelerMenge.Leeren();
    for (const auto& kurs : zKurs) {
        kurs->MListeSchuelerMengeGeaendert(schueler, t, g, k);
        KlausurschuelerMenge.MengeEinfuegen(kurs->Klausurschueler);
    }
}

// Only the binding changes here; the student sets stay as they were until ErmittleSchuelermengen
// runs.
void Klausurblock::MStundenplanGeaendert(const std::shared_ptr<Blockung>& blockung)
{
    for (const auto& kurs : zKurs)
        kurs->MStundenplanGeaendert(blockung);
}

void Klausurblock::MPlanAnders()
{
    for (const auto& kurs : zKurs)
        kurs->MPlanAnders(*Termin);
}

/*
 * Collects timetable entries into rows and writes edited rows back. EineStunde and AlleStunden
 * fill the rows and also keep the version, day, lesson and the flag Alle, because these decide in
 * Zurueckschreiben which entries a row stands for. Rows hold numbers and texts but no pointers, so
 * each course is looked up again on writing; the blocking passed then must still have its courses
 * at the same positions.
 */
#include "ui/timetable/Raumtabelle.h"

#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Stundenplan.h"
#include "blocking/Teilblockung.h"
#include "core/Feldgrenzen.h"
#include "core/HilfsmittelDatum.h"

const QString Raumtabelle::Mehrere = QStringLiteral("mehrere");

namespace
{
// Course 2 with Fach "M" and KursArt "GK" reads "M GK 2 - " followed by the teacher's name.
QString Kursname(const Kursgruppe& gruppe, const KursDaten& kurs, qint64 nummer)
{
    return gruppe.Fach + QLatin1Char(' ') + gruppe.KursArt + QLatin1Char(' ') + QString::number(nummer) +
        QStringLiteral(" - ") + kurs.LiefereLehrerName();
}

// Follows the row's address step by step and gives null as soon as one step finds nothing. A
// course without a plan counts as not found, so the caller may use kurs->Plan unchecked.
KursDatenPtr KursVon(const Blockung& blockung, const Raumzeile& zeile)
{
    const TeilblockungPtr teil = blockung.TeilBlockungZeigen(zeile.Teil);
    const KursgruppePtr gruppe = teil ? teil->KursgruppeZeigen(zeile.Gruppe) : nullptr;
    const KursDatenPtr kurs = gruppe ? gruppe->ZeigeKurs(zeile.Kurs) : nullptr;
    return kurs && kurs->Plan ? kurs : nullptr;
}

// Removes every entry of the version and block; the timetable removes one
// matching entry per call, so the walk starts again after each removal.
void VersionDesBlocksLoeschen(Stundenplan& plan, qint64 version, qint64 block)
{
    bool weiter = true;
    while (weiter) {
        weiter = false;
        const qint64 anzahl = plan.Anzahl();
        // A removal ends the pass at once, since anzahl and the positions no longer fit. If
        // entries 1 and 3 match, the first pass removes 1, the second removes the one now at 2,
        // and the third finds none and ends the loop. A removal that reports false leaves weiter
        // false, so it cannot make the loop endless.
        for (qint64 i = 1; i <= anzahl && !weiter; ++i) {
            const StundenplanDaten d = plan.ZeigePlandaten(i);
            if (d.Version == version && d.BlockNr == block)
                weiter = plan.Loeschen(version, block, d.Tag, d.Stunde);
        }
    }
}
} // namespace

Raumtabelle Raumtabelle::EineStunde(const Blockung& blockung, qint64 version, qint64 tag, qint64 stunde)
{
    Raumtabelle t;
    t.PlanVersion = version;
    t.Tag = tag;
    t.Stunde = stunde;
    t.Alle = false;
    // Hilfsmittel counts the weekdays from Sunday.
    t.Ueberschrift = QStringLiteral("Version ") + QString::number(version) + QStringLiteral(" - ") +
        Hilfsmittel::WochentagLang(tag + 1) + QStringLiteral(", ") + QString::number(stunde) +
        QStringLiteral(". Stunde");
    blockung.KurseDurchlaufen([&](const Kursgruppe& gruppe, KursDaten& kurs, qint64 p, qint64 g, qint64 k) {
        if (!kurs.Plan || !kurs.Bloecke)
            return;
        const qint64 bloecke = kurs.Bloecke->Anzahl();
        // A course gets one row for each of its blocks with an entry here, so two of its blocks in
        // the same lesson give two rows.
        for (qint64 i = 1; i <= bloecke; ++i) {
            const qint64 block = kurs.Bloecke->Element(i).toLongLong();
            if (!kurs.Plan->EintragVorhanden(version, block, tag, stunde))
                continue;
            t.Zeilen.append(
                {p, g, k, block, false, Kursname(gruppe, kurs, k), kurs.Plan->ZeigeRaum(version, block, tag, stunde)});
        }
    });
    return t;
}

Raumtabelle Raumtabelle::AlleStunden(const Blockung& blockung, qint64 version, qint64 teilNr, qint64 block,
                                     qint64 gruppeNr, qint64 kursNr)
{
    Raumtabelle t;
    t.PlanVersion = version;
    t.Alle = true;
    const TeilblockungPtr teil = blockung.TeilBlockungZeigen(teilNr);
    // Group positions start at 0, so 0 already means a single course and only a negative number
    // means the whole block.
    const bool einKurs = gruppeNr >= 0;
    t.Ueberschrift = QStringLiteral("Version ") + QString::number(version) + QStringLiteral(" - ") +
        (einKurs ? QStringLiteral("alle Stunden für einen Kurs")
                 : QStringLiteral("alle Stunden für ") + (teil ? teil->Bezeichnung : QString()) +
                 QStringLiteral(" Block ") + QString::number(block));
    // The heading is set before this return, so a part that does not exist still gives a titled
    // table without rows.
    if (!teil)
        return t;
    const auto aufnehmen = [&](const KursgruppePtr& gruppe, qint64 g, qint64 k) {
        const KursDatenPtr kurs = gruppe ? gruppe->ZeigeKurs(k) : nullptr;
        // A course outside the block, or without any lesson at all, gets no row.
        if (!kurs || !kurs->Plan || !kurs->Bloecke || !kurs->Bloecke->Enthalten(block) || kurs->Plan->Leer())
            return;
        // The plan was tested for any entry at all, not for one of this version, so a course with
        // lessons only in another version gets a row too.
        t.Zeilen.append(
            {teilNr, g, k, block, false, Kursname(*gruppe, *kurs, k), kurs->Plan->ZeigeRaeume(version, block)});
    };
    if (einKurs) {
        // The single course passes the same conditions, so the table may stay empty here as well.
        aufnehmen(teil->KursgruppeZeigen(gruppeNr), gruppeNr, kursNr);
        return t;
    }
    // KursgruppenMax is the last position and is itself included. A position without a group ends
    // the inner loop before its first step.
    for (qint64 g = 0; g <= teil->KursgruppenMax(); ++g) {
        const KursgruppePtr gruppe = teil->KursgruppeZeigen(g);
        for (qint64 k = 1; gruppe && k <= gruppe->Kurszahl(); ++k)
            aufnehmen(gruppe, g, k);
    }
    return t;
}

bool Raumtabelle::RaumZulaessig(const QString& raum)
{
    return Stundenplan::FeldZulaessig(raum) && Feldgrenzen::Passt(raum, Stundenplan::MaxBytesFeld);
}

void Raumtabelle::Zurueckschreiben(Blockung& blockung) const
{
    for (const Raumzeile& zeile : Zeilen) {
        const KursDatenPtr kurs = KursVon(blockung, zeile);
        // A row whose course is no longer found is passed over, and the remaining rows are still
        // written.
        if (!kurs)
            continue;
        Stundenplan& plan = *kurs->Plan;
        // The mark is decided before the room is looked at, so a marked row is removed whatever
        // its room text says.
        if (zeile.Markiert) {
            // The dialog shows one version: a marked row takes only that
            // version's lessons, the other version keeps its own.
            if (Alle)
                VersionDesBlocksLoeschen(plan, PlanVersion, zeile.Block);
            else
                plan.Loeschen(PlanVersion, zeile.Block, Tag, Stunde);
            continue;
        }
        // Rooms read from the plan have not passed the check in the table's editor, so each is
        // tested again here. A refused one leaves the entry's room as it was.
        if (!RaumZulaessig(zeile.Raum))
            continue;
        // A single lesson takes any admissible text, even "mehrere". For all lessons that word, in
        // any letter case, means the rooms differ and stay as they are; otherwise entries with
        // rooms "101" and "102" would both be overwritten with "mehrere".
        if (!Alle)
            plan.SetzeRaum(PlanVersion, zeile.Block, Tag, Stunde, zeile.Raum);
        else if (zeile.Raum.compare(Mehrere, Qt::CaseInsensitive) != 0)
            plan.SetzeRaeume(PlanVersion, zeile.Block, zeile.Raum);
    }
}

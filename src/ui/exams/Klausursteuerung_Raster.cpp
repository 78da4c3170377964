// The week grid: its texts and markers, the clicks that date the current
// block, and the blocked days.

#include "ui/exams/Klausursteuerung.h"

#include "blocking/Blockung.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Stundenplan.h"
#include "blocking/Teilblockung.h"
#include "core/Dialoge.h"
#include "core/HilfsmittelDatum.h"
#include "core/Modales.h"
#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "exams/Klausurplanungen.h"
#include "settings/ProgrammEinstellungen.h"

namespace
{
// Keeps a marker single in its cell: two courses taught in the same lesson leave one "U", not
// "UU".
void Anhaengen(QString& zelle, const QString& marke)
{
    if (!zelle.contains(marke))
        zelle += marke;
}

// The grid's weekday of a date, Monday 1 to Saturday 6; Sunday 7 has no column.
int Spaltentag(const QDate& datum)
{
    return datum.dayOfWeek();
}

// The set start or end of a lesson. Missing settings or a lesson outside 0 to 12 give an empty
// text instead of an access beyond the arrays.
QString PlanZeit(bool von, qint64 stunde)
{
    const auto& e = KUVRADaten::EinstellungProgramm;
    if (!e || stunde < 0 || stunde > 12)
        return {};
    return von ? e->PlanVon[size_t(stunde)] : e->PlanBis[size_t(stunde)];
}

// Must run after each change of a start or end time, because the duration is stored with the
// course and not worked out when it is read.
void Dauer(Klausurkurs& kurs)
{
    kurs.Dauer = Hilfsmittel::MinutenDifferenz(kurs.KlausurBis, kurs.KlausurVon);
}
} // namespace

// Qt counts Monday 1 to Sunday 7. The remainder turns Sunday into 7 % 7 + 1 = 1, Monday into 2 and
// Saturday into 7.
qint64 Klausursteuerung::Wochentag(const QDate& datum)
{
    return datum.dayOfWeek() % 7 + 1;
}

qint64 Klausursteuerung::TageImMonat(qint64 monat, qint64 jahr)
{
    switch (monat) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12: return 31;
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    default: return jahr % 4 == 0 ? 29 : 28;
    }
}

// Works by day arithmetic around the given date and carries into the neighbouring month. For
// Wednesday, 31 January, g is 4: Monday is 31 + 2 - 4 = 29, while Thursday gives 32, exceeds 31
// and becomes 01.02.
QStringList Klausursteuerung::Tagesueberschriften(const QDate& datum)
{
    const qint64 d = datum.day();
    const qint64 m = datum.month();
    const qint64 y = datum.year();
    const qint64 g = Wochentag(datum);
    const qint64 tage = TageImMonat(m, y);
    QStringList texte;
    for (qint64 w = 2; w <= 7; ++w) {
        qint64 tag = d + w - g;
        qint64 monat = m;
        // January borrows from December, whose 31 days are written out because month 0 does not
        // exist. Only day and month are shown, so the year needs no correction.
        if (tag <= 0) {
            tag += m == 1 ? 31 : TageImMonat(m - 1, y);
            monat = m == 1 ? 12 : m - 1;
        } else if (tag > tage) {
            tag -= tage;
            monat = m == 12 ? 1 : m + 1;
        }
        texte << Hilfsmittel::WochentagKurz(int(w)) + QStringLiteral(" , ") +
                Hilfsmittel::ZahlAlsZweistelligerString(tag) + QLatin1Char('.') +
                Hilfsmittel::ZahlAlsZweistelligerString(monat);
    }
    return texte;
}

bool Klausursteuerung::InWoche(const QDateTime& datum) const
{
    return Klausurtermin::GleicheWoche(datum, Z.zReferenzdatum);
}

// Rebuilds the whole grid in layers: empty cells, headings, the lessons of the current block's
// courses, then the exam markers and blocked days. The order matters, as the blocked days
// overwrite whatever their marker column holds.
void Klausursteuerung::UpdateStundenplan()
{
    for (auto& zeile : zRaster)
        for (QString& zelle : zeile)
            zelle.clear();
    zRaster[0][0] = QStringLiteral("Std.");
    for (int s = 0; s <= 12; ++s)
        zRaster[size_t(s + 1)][0] = QString::number(s);
    const qint64 woche = Hilfsmittel::Kalenderwoche(Z.zReferenzdatum);
    // With two alternating timetables the week decides which one is shown; without a blocking
    // version 1 is taken.
    const qint64 version = Z.zBlockung ? Z.zBlockung->PlanVersion(woche) : 1;
    zWochenText = Z.zBlockung && Z.zBlockung->PlanVersionen == 2
        ? QStringLiteral("%1. Kalenderwoche (Planversion %2)").arg(woche).arg(version)
        : QStringLiteral("%1. Kalenderwoche").arg(woche);
    const QStringList kopf = Tagesueberschriften(Z.zReferenzdatum.date());
    for (int d = 1; d <= 6; ++d)
        zRaster[0][size_t(2 * d - 1)] = kopf.at(d - 1);
    if (const KlausurblockPtr& block = Z.zAktuellerKlausurblock) {
        for (qint64 i = 0; i <= block->MaxKurse(); ++i) {
            const KlausurkursPtr k = block->Zeigen(i);
            const auto& b = k->zAktuelleBlockung;
            // A course is found step by step through its stored numbers. If any step finds
            // nothing, the course is left out of the grid, but the following courses keep their
            // numbers because i counts on.
            const TeilblockungPtr teil = b ? b->TeilBlockungZeigen(k->TeilblockungNr) : nullptr;
            const KursgruppePtr gruppe = teil ? teil->KursgruppeZeigen(k->KursgruppeNr) : nullptr;
            const KursDatenPtr kurs = gruppe ? gruppe->ZeigeKurs(k->KursNr) : nullptr;
            if (kurs)
                AufPlanAnzeigen(*kurs, i + 1, version);
        }
    }
    KlausurtermineEintragen();
    Ansicht().StundenplanNeu();
}

// Enters a course's lessons of one timetable version; the plan's entries count from 1. Course
// number 1 on Tuesday (2) in lesson 3 puts "U" in row 4, column 4 and "1 " in row 4, column 3.
// Several courses in one lesson line up as "1 4 ".
void Klausursteuerung::AufPlanAnzeigen(const KursDaten& kurs, qint64 nummer, qint64 version)
{
    if (!kurs.Plan)
        return;
    for (qint64 i = 1; i <= kurs.Plan->Anzahl(); ++i) {
        const StundenplanDaten d = kurs.Plan->ZeigePlandaten(i);
        // Entries outside Monday to Saturday and lessons 0 to 12 have no cell.
        if (d.Version != version || d.Tag < 1 || d.Tag > 6 || d.Stunde < 0 || d.Stunde > 12)
            continue;
        Anhaengen(zRaster[size_t(d.Stunde + 1)][size_t(2 * d.Tag)], QStringLiteral("U"));
        zRaster[size_t(d.Stunde + 1)][size_t(2 * d.Tag - 1)] += QString::number(nummer) + QLatin1Char(' ');
    }
}

// Can run without a full rebuild, as after a click that dates the block, so it first takes out its
// own markers and then enters them again.
void Klausursteuerung::KlausurtermineEintragen()
{
    for (int c = 2; c <= 12; c += 2) {
        // The marker column's heading holds block numbers or "-", never a lesson, and can be
        // emptied entirely.
        zRaster[0][size_t(c)].clear();
        // The markers of the exams are entered afresh; the lessons' "U" stay.
        for (int r = 1; r <= 13; ++r)
            for (const char* marke : {"X", "K0", "K1", "K2", "-"})
                zRaster[size_t(r)][size_t(c)].remove(QLatin1String(marke));
    }
    if (const KlausurplanungPtr& plan = Z.zAktuelleKlausurplanung) {
        for (qint64 i = 0; i <= plan->MaxKlausurblock(); ++i) {
            const Klausurtermin& t = *plan->ZeigeKlausurBlock(i)->Termin;
            if (!t.Gesetzt || !InWoche(t.Datum))
                continue;
            const int tag = Spaltentag(t.Datum.date());
            if (tag > 6)
                continue;
            const size_t c = size_t(2 * tag);
            // The current block is marked with "X" and gets no number in the heading, so the
            // heading menu offers only the other blocks of that day.
            if (i == plan->Aktuell) {
                for (qint64 s = t.ErsteStunde; s <= t.LetzteStunde; ++s)
                    if (s >= 0 && s <= 12)
                        Anhaengen(zRaster[size_t(s + 1)][c], QStringLiteral("X"));
                continue;
            }
            // Blocks 0 and 2 on one day give "0*2*". RasterGedrueckt and RasterBlockWaehlen split
            // this text at the stars again, so the format must stay the same in all three places.
            zRaster[0][c] += QString::number(i) + QLatin1Char('*');
            // K0, K1 and K2 mark the first, the middle and the last lesson: lessons 2 to 4 give
            // K0, K1, K2 in turn, and a single lesson gets "K0K2".
            for (qint64 s = 0; s <= 12; ++s) {
                QString& zelle = zRaster[size_t(s + 1)][c];
                if (s == t.ErsteStunde)
                    zelle += QStringLiteral("K0");
                if (s > t.ErsteStunde && s < t.LetzteStunde)
                    zelle += QStringLiteral("K1");
                if (s == t.LetzteStunde)
                    zelle += QStringLiteral("K2");
            }
        }
    }
    SperrtermineEintragen();
}

// Has to come last, since it replaces the entire marker column, heading included. The "-" in the
// heading is what RasterGedrueckt recognises a blocked day by.
void Klausursteuerung::SperrtermineEintragen()
{
    const auto& alle = KUVRADaten::alleKlausurplanungen;
    if (!alle)
        return;
    for (qint64 i = 0; i <= alle->SperrterminMax(); ++i) {
        const QDateTime& tag = alle->SperrterminZeigen(i);
        const int d = Spaltentag(tag.date());
        // A Sunday is skipped because its column would be 14, while the grid ends at column 12.
        if (!InWoche(tag) || d > 6)
            continue;
        for (auto& zeile : zRaster)
            zeile[size_t(2 * d)] = QStringLiteral("-");
    }
}

// A click on a lesson dates the current block. A click on a heading frees a blocked day, blocks an
// empty one or, where other blocks are dated, answers their names for a menu.
QStringList Klausursteuerung::RasterGedrueckt(qint64 zeile, qint64 spalte)
{
    // Only the odd day columns react. The limit of 11 also keeps the marker column at spalte + 1
    // inside the grid.
    if (spalte < 1 || spalte > 11 || spalte % 2 == 0 || zeile < 0 || zeile > 13)
        return {};
    // Column 1 gives 2 (Monday) and column 11 gives 7 (Saturday), in the numbering of Wochentag.
    const qint64 w = (spalte + 1) / 2 + 1;
    const QString h = zRaster[0][size_t(spalte + 1)];
    if (zeile >= 1) {
        if (h == QLatin1String("-") || !Z.zAktuelleKlausurplanung || !Z.zAktuellerKlausurblock)
            return {};
        const KlausurblockPtr block = Z.zAktuellerKlausurblock;
        // Both the old object and a copy of its values are needed: a new date replaces the object,
        // whereas widening or narrowing changes it in place, which the pointer alone would not
        // reveal.
        const KlausurterminPtr alt = block->Termin;
        const Klausurtermin vorher = *alt;
        BestimmeKlausurtermin(w, zeile - 1);
        const Klausurtermin& t = *block->Termin;
        if (t.Gesetzt)
            Z.zPlanungsdatum = t.Datum;
        // Every change of the stored date is announced, the removal of the
        // only lesson too: the document must be saved and the copies of the
        // plans in other windows must not keep the old date. A refused date
        // changes nothing and sends nothing.
        if (block->Termin != alt || t.Gesetzt != vorher.Gesetzt || t.ErsteStunde != vorher.ErsteStunde ||
            t.LetzteStunde != vorher.LetzteStunde || t.Datum != vorher.Datum) {
            Ansicht().TextNeu();
            Nachrichtenzentrum::MessageKlausurplanungGeaendert();
        }
        return {};
    }
    // The same offset as in Tagesueberschriften, so the day matches the heading clicked: from a
    // Wednesday (4), Monday (2) lies 2 - 4 = -2 days away.
    const QDateTime tag = Z.zReferenzdatum.addDays(w - Wochentag(Z.zReferenzdatum.date()));
    auto& alle = *KUVRADaten::alleKlausurplanungen;
    if (h == QLatin1String("-")) {
        alle.SperrterminLoeschen(tag);
        // A full rebuild is needed here: the "-" had replaced the lessons' "U" in this column, and
        // KlausurtermineEintragen alone would not bring them back.
        UpdateStundenplan();
        KUVRADaten::DateiGeaendert();
        return {};
    }
    if (h.isEmpty()) {
        // A day on which any plan of the document writes an exam is never
        // blocked: the marker of the current block's exam and the dated
        // blocks of every plan are asked alike.
        bool belegt = false;
        for (int r = 1; r <= 13; ++r)
            belegt = belegt || zRaster[size_t(r)][size_t(spalte + 1)].contains(QLatin1Char('X'));
        // The blocked days belong to all plans together, while the heading lists blocks of the
        // current plan only. An empty heading therefore does not prove that the day is free.
        for (qint64 p = 0; p <= alle.MaxPlanung() && !belegt; ++p)
            for (const KlausurblockPtr& b : alle.Zeigen(p)->zKlausurblock)
                belegt = belegt || (b->Termin->Gesetzt && Klausurtermin::GleicherTag(b->Termin->Datum, tag));
        if (belegt) {
            Dialoge::Meldung(
                QStringLiteral("Da an diesem Tag bereits Klausuren geplant sind, kann er nicht blockiert werden."));
            return {};
        }
        alle.SperrterminSetzen(tag);
        UpdateStundenplan();
        KUVRADaten::DateiGeaendert();
        return {};
    }
    QStringList namen;
    const KlausurplanungPtr& plan = Z.zAktuelleKlausurplanung;
    for (const QString& feld : h.split(QLatin1Char('*'), Qt::SkipEmptyParts)) {
        const qint64 i = feld.toLongLong();
        if (plan && i >= 0 && i <= plan->MaxKlausurblock())
            namen << plan->ZeigeKlausurBlock(i)->Bezeichnung;
    }
    return namen;
}

// Searches only the blocks listed in that day's heading, so a block of the same name on another
// day is not chosen. Case is ignored and the first match wins; without a match the current block
// stays.
void Klausursteuerung::RasterBlockWaehlen(qint64 spalte, const QString& name)
{
    const KlausurplanungPtr& plan = Z.zAktuelleKlausurplanung;
    if (!plan || spalte < 1 || spalte > 11)
        return;
    for (const QString& feld : zRaster[0][size_t(spalte + 1)].split(QLatin1Char('*'), Qt::SkipEmptyParts)) {
        const qint64 i = feld.toLongLong();
        if (i >= 0 && i <= plan->MaxKlausurblock() &&
            plan->ZeigeKlausurBlock(i)->Bezeichnung.compare(name, Qt::CaseInsensitive) == 0) {
            plan->Aktuell = i;
            NachBlockwahl();
            return;
        }
    }
}

// On the weekday the block is already dated on in the shown week, the click changes its range of
// lessons. Anywhere else it tries a new one-lesson date, which is refused if writers would have
// two exams that day or a fourth in the week.
void Klausursteuerung::BestimmeKlausurtermin(qint64 w, qint64 s)
{
    const KlausurplanungPtr& plan = Z.zAktuelleKlausurplanung;
    const KlausurblockPtr& block = Z.zAktuellerKlausurblock;
    if (!plan || !block)
        return;
    Klausurtermin& t = *block->Termin;
    // For an exam in lessons 3 to 5, a click on 2 gives 2 to 5, on 3 gives 4 to 5, on 4 gives 3 to
    // 3 and on 7 gives 3 to 7. A click on an inner lesson thus removes it and all after it.
    if (t.Gesetzt && InWoche(t.Datum) && Wochentag(t.Datum.date()) == w) {
        bool erste = false;
        if (s < t.ErsteStunde) {
            t.ErsteStunde = s;
            erste = true;
        } else if (s == t.ErsteStunde) {
            ++t.ErsteStunde;
            erste = true;
        } else if (s <= t.LetzteStunde) {
            t.LetzteStunde = s - 1;
        } else {
            t.LetzteStunde = s;
        }
        for (const KlausurkursPtr& kurs : block->zKurs) {
            // Clicking the only lesson empties the range: 3 to 3 becomes 4 to 3. The courses then
            // lose their times, and after the loop the block counts as undated.
            if (t.LetzteStunde < t.ErsteStunde) {
                kurs->KlausurVon.clear();
                kurs->KlausurBis.clear();
                kurs->Dauer = 0;
                continue;
            }
            // Only the end that moved takes its time from the settings; the other keeps the time
            // the course had. The duration is worked out from both.
            if (erste)
                kurs->KlausurVon = PlanZeit(true, t.ErsteStunde);
            else
                kurs->KlausurBis = PlanZeit(false, t.LetzteStunde);
            Dauer(*kurs);
        }
        if (t.LetzteStunde < t.ErsteStunde)
            t.Gesetzt = false;
    } else {
        // The date is built apart from the block and put in only after both checks, so a refusal
        // leaves the old date and all exam times as they were.
        auto neu = std::make_shared<Klausurtermin>();
        neu->Gesetzt = true;
        neu->Datum = Z.zReferenzdatum.addDays(w - Wochentag(Z.zReferenzdatum.date()));
        neu->ErsteStunde = s;
        neu->LetzteStunde = s;
        const Menge& schreiber = block->KlausurschuelerMenge;
        const Menge gleicherTag = plan->ProblemschuelerGleicherTag(schreiber, *neu);
        // The week is checked only when the day is free of conflicts, so at most one warning
        // appears for a click.
        if (!gleicherTag.Leer()) {
            Modales::WarnungmitText(QStringLiteral("An diesem Tag schreiben folgende Schülerinnen oder Schüler bereits "
                                                   "eine Klausur in einem anderen Klausurblock:"),
                                    ProblemSchuelerText(gleicherTag));
        } else if (const Menge vier = plan->ProblemschuelerVierKlausuren(schreiber, *neu); !vier.Leer()) {
            Modales::WarnungmitText(QStringLiteral("Folgende Schülerinnen oder Schüler des Klausurblocks würden mehr "
                                                   "als drei Klausuren in dieser Woche schreiben:"),
                                    ProblemSchuelerText(vier));
        } else {
            block->Termin = neu;
            // A new date overwrites both times of every course in the block, since the former
            // times belonged to another day or week.
            for (const KlausurkursPtr& kurs : block->zKurs) {
                kurs->KlausurVon = PlanZeit(true, s);
                kurs->KlausurBis = PlanZeit(false, s);
                Dauer(*kurs);
            }
        }
    }
    // Sorting comes before the markers because the headings carry block indices, which a new order
    // can change. The lessons' "U" and the course numbers do not depend on the exam date, so the
    // full rebuild is not needed.
    plan->Sortieren();
    KlausurtermineEintragen();
    Ansicht().StundenplanNeu();
    UpdateKurslisteVorhanden();
    Ansicht().BlockMenueNeu();
}

// Paging moves only the shown week; the blocks' dates and the planning date stay. The full rebuild
// is needed because the other week may use the other timetable version.
void Klausursteuerung::WocheZurueck()
{
    Z.zReferenzdatum = Z.zReferenzdatum.addDays(-7);
    UpdateStundenplan();
}

void Klausursteuerung::WocheVor()
{
    Z.zReferenzdatum = Z.zReferenzdatum.addDays(7);
    UpdateStundenplan();
}

void Klausursteuerung::Heute(const QDateTime& jetzt)
{
    Z.zReferenzdatum = jetzt;
    UpdateStundenplan();
}

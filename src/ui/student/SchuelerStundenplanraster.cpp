/*
 * Derives a student's weekly grid from a blocking and answers questions about its cells. The
 * constructor does the whole walk once and stores the finished texts in a flat vector; Zelle and
 * Ueberschneidung then read that vector through Eintraege, which holds the bounds check. The cell
 * text is both the stored and the returned form, so Zellentext, Felder and Kurszeile must agree on
 * the "*" between fields and the " (" before a room.
 */
#include "ui/student/SchuelerStundenplanraster.h"

#include "blocking/Blockung.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Kursgruppenliste.h"
#include "blocking/StundenplanDaten.h"
#include "blocking/Teilblockung.h"
#include "document/KUVRADaten.h"
#include "settings/ProgrammEinstellungen.h"

SchuelerStundenplanraster::Bereich SchuelerStundenplanraster::DokumentBereich()
{
    Bereich bereich;
    // Without program settings the defaults of Bereich stand: lessons 0 to 12 from Monday to
    // Friday, which makes 13 rows.
    if (const auto& e = KUVRADaten::EinstellungProgramm) {
        bereich.ErsteStunde = e->PlanErsteStunde;
        bereich.LetzteStunde = e->PlanLetzteStunde;
        bereich.Tage = e->PlanBisFreitag ? 5 : 6;
    }
    return bereich;
}

SchuelerStundenplanraster::SchuelerStundenplanraster(const Blockung* blockung, qint64 schueler, qint64 version,
                                                     const Bereich& bereich, bool leerNachRaum)
    : zBereich(bereich)
    , zZellen(static_cast<size_t>(bereich.Zeilen() * bereich.Tage))
{
    if (blockung == nullptr)
        return;
    // The walk of part-blockings, course groups, courses and entries in
    // stored order; every lesson of a cell is kept, in that order.
    for (qint64 t = 0; t <= blockung->TeilBlockungMax(); ++t) {
        const TeilblockungPtr teil = blockung->TeilBlockungZeigen(t);
        for (qint64 g = 0; g <= teil->KursgruppenMax(); ++g) {
            const KursgruppePtr gruppe = teil->KursgruppeZeigen(g);
            for (qint64 n = 1; n <= gruppe->Kurszahl(); ++n) {
                const KursDatenPtr kurs = gruppe->ZeigeKurs(n);
                if (!kurs->Schueler->Enthalten(schueler))
                    continue;
                for (qint64 i = 1; i <= kurs->Plan->Anzahl(); ++i) {
                    const StundenplanDaten eintrag = kurs->Plan->ZeigePlandaten(i);
                    // Entries outside the range must be dropped before the index is computed,
                    // since the vector has no room for them and a day beyond Tage would land in
                    // the next row.
                    if (eintrag.Version != version || eintrag.Tag < 1 || eintrag.Tag > bereich.Tage ||
                        eintrag.Stunde < bereich.ErsteStunde || eintrag.Stunde > bereich.LetzteStunde)
                        continue;
                    const qint64 zeile = eintrag.Stunde - bereich.ErsteStunde;
                    // Days count from 1, hence the minus 1: with five days and ErsteStunde 0,
                    // lesson 2 on Wednesday (day 3) goes to index 2 * 5 + 3 - 1 = 12.
                    QStringList& zelle = zZellen[static_cast<size_t>(zeile * bereich.Tage + eintrag.Tag - 1)];
                    const QString text = Zellentext(*teil, *gruppe, n, *kurs, eintrag, leerNachRaum);
                    // Entries with identical text are kept once, so a repeated entry does not
                    // count as a clash.
                    if (!zelle.contains(text))
                        zelle.append(text);
                }
            }
        }
    }
}

const QStringList* SchuelerStundenplanraster::Eintraege(qint64 zeile, qint64 tag) const
{
    if (zeile < 0 || zeile >= zBereich.Zeilen() || tag < 1 || tag > zBereich.Tage)
        return nullptr;
    return &zZellen[static_cast<size_t>(zeile * zBereich.Tage + tag - 1)];
}

QString SchuelerStundenplanraster::Zelle(qint64 zeile, qint64 tag) const
{
    const QStringList* eintraege = Eintraege(zeile, tag);
    if (eintraege == nullptr || eintraege->isEmpty())
        return {};
    if (eintraege->size() == 1)
        return eintraege->first();
    // Two lessons at once: each field lists both, so nothing is hidden; the
    // courses without their rooms, so that both names fit the cell.
    QStringList felder;
    // "Q1 B3*M LK 2 (104)*A" and "Q1 B4*D GK 1*B" become "Q1 B3 / Q1 B4*M LK 2 / D GK 1*A / B".
    for (int f = 0; f < 3; ++f) {
        QStringList teile;
        bool leer = true;
        for (const QString& eintrag : *eintraege) {
            teile.append((f == 1 ? Kurszeile(eintrag) : Felder(eintrag).at(f)).trimmed());
            leer = leer && teile.last().isEmpty();
        }
        // A field that is blank in every lesson stays empty instead of showing separators alone.
        felder.append(leer ? QString() : teile.join(Trenner));
    }
    return felder.join(QLatin1Char('*'));
}

bool SchuelerStundenplanraster::Ueberschneidung(qint64 zeile, qint64 tag) const
{
    const QStringList* eintraege = Eintraege(zeile, tag);
    return eintraege != nullptr && eintraege->size() > 1;
}

QString SchuelerStundenplanraster::Zellentext(const Teilblockung& teil, const Kursgruppe& gruppe, qint64 nummer,
                                              const KursDaten& kurs, const StundenplanDaten& eintrag, bool leerNachRaum)
{
    QString kurszeile = gruppe.Fach + QLatin1Char(' ') + gruppe.KursArt + QLatin1Char(' ') + QString::number(nummer);
    if (!eintrag.Raum.isEmpty())
        kurszeile += QStringLiteral(" (") + eintrag.Raum + (leerNachRaum ? QStringLiteral(") ") : QStringLiteral(")"));
    return teil.Bezeichnung + QLatin1Char(' ') + teil.BlockBezeichnung(eintrag.BlockNr) + QLatin1Char('*') + kurszeile +
        QLatin1Char('*') + kurs.LiefereLehrerName();
}

QStringList SchuelerStundenplanraster::Felder(const QString& zelle)
{
    QStringList felder = zelle.split(QLatin1Char('*'));
    // Padding to three fields lets callers use at(0) to at(2) on any text, even an empty one.
    while (felder.size() < 3)
        felder.append(QString());
    return felder;
}

QString SchuelerStundenplanraster::Kurszeile(const QString& zelle)
{
    const QString kurs = Felder(zelle).at(1);
    // The search includes the blank before the bracket, so the cut leaves no trailing blank: "M LK
    // 2 (104)" gives "M LK 2".
    const qsizetype klammer = kurs.indexOf(QStringLiteral(" ("));
    return klammer < 0 ? kurs : kurs.left(klammer);
}

qint64 SchuelerStundenplanraster::Version(const Blockung* blockung, qint64 kalenderwoche)
{
    if (blockung == nullptr)
        return 0;
    if (blockung->PlanVersionen != 2)
        return 1;
    const bool gerade = kalenderwoche % 2 == 0;
    // With Plan1GeradeWochen set, week 8 gives version 1 and week 7 gives version 2; with it unset
    // the two swap.
    return gerade == blockung->Plan1GeradeWochen ? 1 : 2;
}

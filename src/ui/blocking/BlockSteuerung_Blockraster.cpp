// The blocking page of the blocking window without widgets: placing courses
// into blocks by hand, the heuristic and the automatic blocking, the views
// of the course-change list and the change of course groups.
#include "ui/blocking/BlockSteuerung.h"

#include "blocking/CNFTeilblockung.h"
#include "blocking/Codierer.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Stundenplan.h"
#include "core/Dialoge.h"
#include "core/MengenOperationen.h"
#include "core/Modales.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "exams/Klausurplanungen.h"

#include <algorithm>

namespace
{
// Places courses into blocks, one at a time by hand or as the whole result of a run. KursSetzen
// and KursVerschieben test the course's students against those of the block, then tell both the
// course and the part-blocking, and renew zLehrerkonflikte. The automatic run works on a copy:
// AutomatikVorbereiten builds the copy, the store and the encoding, and ErgebnisUebernehmen reads
// a solved result into the copy and puts it in the part-blocking's place. KursgruppenAendern
// changes the definition of several groups and recomputes the course changes afterwards.
const QString kPasstNicht = QStringLiteral("Die Schülerinnen und Schüler des Kurses passen nicht in den Block!");

// The clashes of the course's teacher in block b; none for a course without a teacher.
QList<Lehrerkonflikte::Konflikt> KonflikteImBlock(const Teilblockung& teil, const KursDaten& kurs, qint64 b)
{
    const QString lehrer = kurs.LiefereLehrerKuerzel().trimmed();
    return lehrer.isEmpty() ? QList<Lehrerkonflikte::Konflikt>() : Lehrerkonflikte::Ermitteln(teil, lehrer, b);
}
} // namespace

// Here g is a position in the work list, whereas Kurs takes the group's number in the
// part-blocking; the two must not be mixed up. A course number outside 1 to Kurszahl gives null.
KursDatenPtr BlockSteuerung::BlockKurs(qint64 g, qint64 k) const
{
    if (!zTeilblockung)
        return nullptr;
    const KursgruppePtr gruppe = zTeilblockung->BlockListe->LiefereKursgruppe(g);
    return gruppe && k >= 1 && k <= gruppe->Kurszahl() ? gruppe->ZeigeKurs(k) : nullptr;
}

// A course fits if none of its students is in block b yet. With students 3 and 7 in the course and
// 7 and 9 in the block, student 7 would be needed twice at once, so the result is false. A block
// without a student set counts as free.
bool BlockSteuerung::KursPasst(const KursDaten& kurs, qint64 b) const
{
    if (!zTeilblockung)
        return false;
    const MengePtr block = zTeilblockung->SchuelerImBlock(b);
    return !block || MengenOperationen::Disjunkt(*kurs.Schueler, *block);
}

// Moves the course from block d to block b, with g counted as in Kurs. The fit is tested before
// anything is removed, so a refused move leaves the course in d.
BlockSteuerung::Ablage BlockSteuerung::KursVerschieben(qint64 g, qint64 k, qint64 d, qint64 b)
{
    const KursDatenPtr kurs = Kurs(g, k);
    // Kurs gives null without a part-blocking, so Blockzahl is read only when there is one.
    if (!kurs || d == b || b < 1 || b > zTeilblockung->Blockzahl)
        return Ablage::Nichts;
    if (!KursPasst(*kurs, b)) {
        Dialoge::Meldung(kPasstNicht);
        return Ablage::Unpassend;
    }
    kurs->Bloecke->Entnehmen(d);
    if (kurs->Plan)
        kurs->Plan->Loeschen(d);
    zTeilblockung->KursAusBlockEntnehmen(*kurs, d);
    kurs->Bloecke->Einfuegen(b);
    zTeilblockung->KursInBlockEintragen(*kurs, b);
    Geaendert();
    // Only the clashes in the target block are kept; a course without a teacher leaves the list
    // empty.
    zLehrerkonflikte = KonflikteImBlock(*zTeilblockung, *kurs, b);
    return Ablage::Gesetzt;
}

// Takes g as a work list position and adds block b without removing another, so one course can
// come to sit in several blocks.
BlockSteuerung::Ablage BlockSteuerung::KursSetzen(qint64 g, qint64 k, qint64 b)
{
    const KursDatenPtr kurs = BlockKurs(g, k);
    if (!kurs || b < 1 || b > zTeilblockung->Blockzahl)
        return Ablage::Nichts;
    if (!KursPasst(*kurs, b)) {
        Dialoge::Meldung(kPasstNicht);
        return Ablage::Unpassend;
    }
    kurs->Bloecke->Einfuegen(b);
    zTeilblockung->KursInBlockEintragen(*kurs, b);
    Geaendert();
    zLehrerkonflikte = KonflikteImBlock(*zTeilblockung, *kurs, b);
    return Ablage::Gesetzt;
}

void BlockSteuerung::BlockBenennen(qint64 b, const QString& name)
{
    if (!zTeilblockung || b < 1 || b > zTeilblockung->Blockzahl)
        return;
    zTeilblockung->BlockBezeichnungSetzen(b, name);
    Geaendert();
}

// NeinJa is true when the user answers "Nein", so a true result leaves the blocking as it was.
bool BlockSteuerung::BlockungNeuErstellen()
{
    if (!zTeilblockung)
        return false;
    // The question deletes the blocking and the distribution: Return and
    // Escape answer "Nein".
    if (Modales::NeinJa(QStringLiteral("Neue Blockung?"), QStringLiteral("Soll die Blockung neu erstellt werden?"),
                        QStringLiteral("Die bisherige Blockung und die bisherige Verteilung der Schülerinnen und "
                                       "Schüler werden gelöscht.")))
        return false;
    Geaendert();
    zTeilblockung->BlockungNeu();
    zTeilblockung->ErmittleUmwahlenNeu();
    return true;
}

// Until it is fetched again from zBlockung, zTeilblockung still points to the object from before
// the run, so nothing may be written to it earlier. With einzeln set the course changes are not
// renewed here. The teacher clashes are determined for the whole part-blocking, not for one block
// as after placing by hand.
void BlockSteuerung::HeuristikUebernehmen(bool fertig, bool einzeln, qint64 geblockt)
{
    if (!fertig || !zBlockung)
        return;
    // The job has put its working copy in the place of the part-blocking.
    zTeilblockung = zBlockung->TeilBlockungZeigen(zAktTeilblockung);
    if (!zTeilblockung)
        return;
    if (!einzeln) {
        // A run that placed no group has made no check whose result could
        // be taken over: the course changes are determined anew instead.
        if (geblockt > 0)
            zTeilblockung->UmwahlenEintragen();
        else
            zTeilblockung->ErmittleUmwahlenNeu();
    }
    Geaendert();
    zLehrerkonflikte = Lehrerkonflikte::Ermitteln(*zTeilblockung);
}

bool BlockSteuerung::AutomatikVorbereiten(qint64 maxUmwahlen, qint64 maxDifferenz, qint64 maxKurs, bool neueBlockung,
                                          bool neueVerteilung)
{
    if (!zTeilblockung)
        return false;
    zAutUmwahlen = maxUmwahlen;
    zAutDifferenz = maxDifferenz;
    zAutMaxKurs = maxKurs;
    zAutBlockungNeu = neueBlockung;
    zAutVerteilungNeu = neueVerteilung;
    // The run gets its own copy, so the part-blocking on show stays unchanged until
    // ErgebnisUebernehmen.
    zTeilblockungNeu = zTeilblockung->Clone();
    // Has to come before the encoding is built, because the encoding relies on the group order
    // this call gives the copy's work list.
    zTeilblockungNeu->AUTBlockung(zAutBlockungNeu, zAutVerteilungNeu);
    zCodierer = std::make_shared<Codierer>();
    zCNFTeilblockung =
        std::make_shared<CNFTeilblockung>(*zTeilblockungNeu, *zCodierer, zAutUmwahlen, zAutDifferenz, zAutMaxKurs);
    if (!zCNFTeilblockung->Fehler().isEmpty()) {
        Dialoge::Meldung(zCNFTeilblockung->Fehler());
        return false;
    }
    // The run starts from the heuristic's blocking and keeps it until it
    // finds a better one.
    zCNFTeilblockung->HeuristikAlsStart();
    return true;
}

// Needs a preceding AutomatikVorbereiten and a solved store; otherwise it returns false and
// changes nothing.
bool BlockSteuerung::ErgebnisUebernehmen()
{
    if (!zBlockung || !zTeilblockungNeu || !zCodierer || !zCNFTeilblockung || !zCodierer->IstGeloest())
        return false;
    Teilblockung& neu = *zTeilblockungNeu;
    // Reset first because the loop enters each course anew; entries from the copied blocking would
    // otherwise mix with the result.
    neu.AktuelleBlockVerteilung->Zuruecksetzen();
    // The encoding numbers the groups by their position in the copy's work
    // list, which the preparation filled in the order of the group list.
    for (qint64 i = 0; i <= neu.BlockListe->MaxKursgruppe(); ++i) {
        const KursgruppePtr gruppe = neu.BlockListe->LiefereKursgruppe(i);
        for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k) {
            const KursDatenPtr kurs = gruppe->ZeigeKurs(k);
            kurs->Bloecke = zCNFTeilblockung->ZeigeBloecke(i, k);
            kurs->Schueler = zCNFTeilblockung->ZeigeSchueler(i, k);
            // Must follow the two assignments: the call is handed only the course and has to find
            // its new blocks and students there.
            neu.KursEintragen(*kurs);
        }
    }
    neu.Umwahlen = zCNFTeilblockung->ZeigeUmwahlen();
    zTeilblockung = zTeilblockungNeu;
    // The blocking's slot and zTeilblockung must refer to the same object, or later changes on the
    // page would miss the blocking.
    zBlockung->TeilblockungSetzen(zAktTeilblockung, zTeilblockungNeu);
    zLehrerkonflikte = Lehrerkonflikte::Ermitteln(*zTeilblockung);
    return true;
}

// View 0 gives the students with course changes, view 2 all students whatever nurTeilblockung
// says, and other values the students not distributed. Without nurTeilblockung the sets of all
// part-blockings are united: 3 and 5 in one, 5 and 8 in the next give 3, 5 and 8.
Menge BlockSteuerung::Umwahlmenge(qint64 ansicht, bool nurTeilblockung) const
{
    Menge menge;
    if (!zBlockung)
        return menge;
    if (ansicht == 2) {
        if (KUVRADaten::alleSchueler)
            menge = *KUVRADaten::alleSchueler->Schuelermenge();
        return menge;
    }
    const auto teil = [ansicht](const Teilblockung& t) {
        return ansicht == 0 ? t.Umwahlen : t.ZeigeNichtVerteilteSchueler();
    };
    if (nurTeilblockung) {
        if (zTeilblockung) {
            const MengePtr m = teil(*zTeilblockung);
            if (m)
                menge = *m;
        }
        return menge;
    }
    for (qint64 i = 0; i <= zBlockung->TeilBlockungMax(); ++i) {
        const MengePtr m = teil(*zBlockung->TeilBlockungZeigen(i));
        if (m)
            menge.MengeEinfuegen(*m);
    }
    return menge;
}

// Returns true only if versions, marking or block count changed. A new Kuerzel or Bezeichnung
// alone is recorded through Geaendert, yet the result stays false and the course changes are not
// recomputed.
bool BlockSteuerung::KursgruppenAendern(const QList<qint64>& gruppen, const Gruppenaenderung& a)
{
    if (!zTeilblockung || !zBlockung)
        return false;
    const bool klausuren = KlausurenBetroffen();
    if (a.Markierung.isEmpty()) {
        Dialoge::Meldung(QStringLiteral("Mindestens eine Markierung muss ausgewählt sein!"));
        return false;
    }
    // JaNein is true for "Ja", which keeps the earlier entries by ending here; "Nein" goes on with
    // an empty set of versions.
    if (a.Versionen.Leer() &&
        Modales::JaNein(QStringLiteral("APO auswählen"),
                        QStringLiteral("Sollen die vorherigen Eintragungen in den Kursgruppen erhalten bleiben?"),
                        QStringLiteral("Es wurde keine APO ausgewählt.")))
        return false;
    if (klausuren)
        Dialoge::Meldung(QStringLiteral("Bei Änderungen, die die Schülerzahlen betreffen, müssen unter Umständen auch "
                                        "die vorhandenen Klausurplanungen für ") +
                         HalbjahrKuerzel(zBlockung->Halbjahr) + QStringLiteral(" automatisch angepasst werden."));
    bool geaendert = false;
    const QString blockzahl = a.Blockzahl.trimmed();
    for (const qint64 position : gruppen) {
        const KursgruppePtr g = Gruppe(position);
        if (!g)
            continue;
        if (g->KursArt != a.Kuerzel) {
            Geaendert();
            g->KursArt = a.Kuerzel;
        }
        if (g->KursBezeichnung != a.Bezeichnung) {
            Geaendert();
            g->KursBezeichnung = a.Bezeichnung;
        }
        const bool gleich = MengenOperationen::Gleich(*g->APOMenge, a.Versionen);
        if (!gleich || a.Markierung != g->MarkAuswahl) {
            // Each group gets its own clone, so a later change to one group's set does not reach
            // the others.
            if (!gleich)
                g->APOMenge = a.Versionen.Clone();
            g->MarkAuswahl = a.Markierung;
            // Takes no arguments, so versions and marking both have to be in place before it runs.
            g->ErmittleFachschueler();
            geaendert = true;
        }
        if (!blockzahl.isEmpty()) {
            const qint64 n = Zahlwert(blockzahl);
            // An entry below 1 is compared as 1, so 0 leaves a group with one block alone.
            if (std::max<qint64>(n, 1) != g->Blockzahl) {
                g->SetzeBlockAnzahl(n);
                geaendert = true;
            }
        }
    }
    if (geaendert) {
        Geaendert();
        // Done once after the loop, when all groups have their final definition.
        zTeilblockung->ErmittleUmwahlenNeu();
    }
    return geaendert;
}

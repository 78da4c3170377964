/*
 * Holds the state behind the exam-planning window and turns drops, removals and menu choices into
 * changes of the plan. Z keeps the current plan, the blocking of its half-year, the current exam
 * block, the subject filter and two dates; the course tree and the rows of the block list are
 * derived from it. After a change the derived data is rebuilt or re-marked first, and then the
 * view is told to show it. Course rows carry a state from PruefeMoeglichkeit that decides whether
 * they can be dragged, and a drop computes it again. Drops and removals must bring the current
 * zZielstand, otherwise they are refused.
 */
#include "ui/exams/Klausursteuerung.h"

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Teilblockung.h"
#include "core/Dialoge.h"
#include "core/MengenOperationen.h"
#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "exams/Klausurplanungen.h"
#include "ui/exams/Klausurtexte.h"
#include "student/Schueler.h"

#include <algorithm>

const QString Klausursteuerung::TypKurs = QStringLiteral("kuvra.kursinklausurblock");
const QString Klausursteuerung::TypKursblock = QStringLiteral("kuvra.kursblockinklausurblock");
const QString Klausursteuerung::TypKursAusBlock = QStringLiteral("kuvra.kursausklausurblock");

namespace
{
// On failure the number becomes 0, which is also a valid index, so callers must test the result.
bool Zahl(const QString& text, qint64& zahl)
{
    bool ok = false;
    zahl = text.toLongLong(&ok);
    return ok;
}
} // namespace

// Only the plan is fetched here. The blocking and the exam block follow in UpdateKlausurplanung,
// which has to run before the tree and the block list have any content.
Klausursteuerung::Klausursteuerung(Klausuransicht* ansicht, const QDateTime& jetzt)
    : zAnsicht(ansicht)
{
    Z.zReferenzdatum = jetzt;
    Z.zPlanungsdatum = jetzt;
    if (KUVRADaten::alleKlausurplanungen)
        Z.zAktuelleKlausurplanung = KUVRADaten::alleKlausurplanungen->ZeigeAktuellePlanung();
}

// The parent pointers refer to nodes stored by value in vectors. Moving a node or growing its
// vector would leave them dangling, so this runs only once the nodes have reached their final
// place.
void Klausursteuerung::Elternsetzen(Kursknoten& knoten)
{
    for (Kursknoten& kind : knoten.Kinder) {
        kind.Eltern = &knoten;
        Elternsetzen(kind);
    }
}

// Rebuilds the children of a single row in place. The old children go first, so pointers to them
// are invalid afterwards, and the row stays empty if the plan, the blocking or its Teilblockung is
// missing. Course rows never get children.
void Klausursteuerung::KinderBauen(Kursknoten& knoten)
{
    knoten.Kinder.clear();
    if (!Z.zBlockung || !Z.zAktuelleKlausurplanung || !Z.zBlockung->TeilBlockungZeigen(knoten.Teilblockung))
        return;
    if (knoten.Typ == Kursknoten::Teilblockungszeile)
        KursbaumFuellen(knoten);
    else if (knoten.Typ == Kursknoten::Blockzeile)
        KurseFuellen(knoten);
    Elternsetzen(knoten);
}

// --- Refresh ---

void Klausursteuerung::UpdateKlausurplanung(bool melden)
{
    ZielGeaendert();
    const KlausurplanungPtr& plan = Z.zAktuelleKlausurplanung;
    if (!plan) {
        Z.zBlockung.reset();
        Z.zAktuellerKlausurblock.reset();
    } else {
        Z.zBlockung =
            KUVRADaten::alleBlockungen ? KUVRADaten::alleBlockungen->AktuelleBlockung(plan->Semester) : nullptr;
        // A missing blocking is no obstacle to showing the plan: its exam blocks stay usable and
        // only the course tree remains empty. The message appears just when the caller asks for
        // it.
        if (!Z.zBlockung && melden)
            Dialoge::Meldung(QStringLiteral("Für das Halbjahr in der aktuellen Klausurplanung können keine Kurse "
                                            "ausgewählt werden, da keine passende Blockung existiert."));
        // The block must be set before the dates, which follow it, and both before the view calls
        // below, because the tree states and the rows are computed from Z.
        Z.zAktuellerKlausurblock = plan->ZeigeAktuellenKlausurBlock();
        BlockdatumFolgen();
    }
    Ansicht().BevelFachNeu();
    UpdateKurslisteNeu();
    Ansicht().BlockMenueNeu();
    UpdateKlausurkurse();
    UpdateStundenplan();
    Ansicht().TextNeu();
}

// A dated block pulls both dates to its own date. For an undated block the reference date falls
// back to the planning date, so going from a block dated 10 March to an undated one stays at 10
// March.
void Klausursteuerung::BlockdatumFolgen()
{
    const KlausurblockPtr& block = Z.zAktuellerKlausurblock;
    if (block && block->Termin && block->Termin->Gesetzt) {
        Z.zReferenzdatum = block->Termin->Datum;
        Z.zPlanungsdatum = block->Termin->Datum;
    } else {
        Z.zReferenzdatum = Z.zPlanungsdatum;
    }
}

void Klausursteuerung::UpdateKurslisteNeu()
{
    // The view is called before the nodes are destroyed, so that it can let go of the old tree,
    // and again below when the new one is complete.
    Ansicht().KurslisteAbbau();
    zKursbaum.clear();
    if (Z.zBlockung && Z.zAktuelleKlausurplanung) {
        for (qint64 j = 0; j <= Z.zBlockung->TeilBlockungMax(); ++j) {
            const TeilblockungPtr teil = Z.zBlockung->TeilBlockungZeigen(j);
            Kursknoten n;
            n.Typ = Kursknoten::Teilblockungszeile;
            n.Text = teil->Bezeichnung;
            n.Teilblockung = j;
            // On a row of this type Block holds the number of child rows: the blocks plus the one
            // for unblocked courses, so four blocks give 5.
            n.Block = teil->Blockzahl + 1;
            n.Ordner = true;
            KursbaumFuellen(n);
            zKursbaum.push_back(std::move(n));
        }
        // This waits until all rows are in the vector, since a later push_back could move the
        // earlier ones.
        for (Kursknoten& n : zKursbaum)
            Elternsetzen(n);
    }
    Ansicht().KurslisteNeu();
}

// Appends one row per block, so the children must be empty beforehand. With three blocks, k runs
// from 1 to 4 and the rows get the block numbers 1, 2, 3 and 0. The row with 0 is marked as a
// folder, which keeps Ziehen from offering it for dragging.
void Klausursteuerung::KursbaumFuellen(Kursknoten& knoten)
{
    const TeilblockungPtr teil = Z.zBlockung->TeilBlockungZeigen(knoten.Teilblockung);
    for (qint64 k = 1; k <= teil->Blockzahl + 1; ++k) {
        Kursknoten b;
        b.Typ = Kursknoten::Blockzeile;
        b.Teilblockung = knoten.Teilblockung;
        // The courses in no block come last.
        b.Block = k <= teil->Blockzahl ? k : 0;
        b.Ordner = b.Block == 0;
        b.Text = b.Block == 0 ? QStringLiteral("nicht geblockt") : teil->BlockBezeichnung(k);
        KurseFuellen(b);
        knoten.Kinder.push_back(std::move(b));
    }
}

// Block 0 asks for courses that lie in no block; a missing set counts as an empty one. A course in
// blocks 2 and 4 belongs to both and therefore appears under both rows of the tree.
bool Klausursteuerung::LiegtImBlock(const KursDaten& kurs, qint64 block) const
{
    if (!kurs.Bloecke)
        return block == 0;
    return block == 0 ? kurs.Bloecke->Leer() : kurs.Bloecke->Enthalten(block);
}

// Adds the courses of one block that pass the filters: the chosen subject, if there is one, at
// least one student writing the exam, and, with NurNichtVerplant, not yet in the plan.
void Klausursteuerung::KurseFuellen(Kursknoten& knoten)
{
    const TeilblockungPtr teil = Z.zBlockung->TeilBlockungZeigen(knoten.Teilblockung);
    qint64 anzahl = 0;
    for (qint64 g = 0; g <= teil->KursgruppenMax(); ++g) {
        const KursgruppePtr gruppe = teil->KursgruppeZeigen(g);
        if (!Z.zFach.isEmpty() && Z.zFach != gruppe->Fach)
            continue;
        for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k) {
            const KursDatenPtr kurs = gruppe->ZeigeKurs(k);
            if (!LiegtImBlock(*kurs, knoten.Block))
                continue;
            const Menge schreiber = Schreiber(knoten.Teilblockung, g, k);
            if (schreiber.Leer())
                continue;
            const qint64 zustand = PruefeMoeglichkeit(schreiber, knoten.Teilblockung, g, k);
            if (NurNichtVerplant && zustand == 2)
                continue;
            Kursknoten c;
            c.Typ = Kursknoten::Kurszeile;
            c.Teilblockung = knoten.Teilblockung;
            c.Block = knoten.Block;
            c.Kursgruppe = g;
            c.Kurs = k;
            // The writers are kept as text, from which UpdateKurslisteVorhanden and KontextBloecke
            // build the set again.
            c.Schueler = schreiber.Ausgeben();
            c.Zustand = zustand;
            c.Text = KursText(gruppe->Fach, gruppe->KursArt, k, schreiber.Anzahl(), kurs->Schueler->Anzahl());
            knoten.Kinder.push_back(std::move(c));
            ++anzahl;
        }
    }
    // A block row has no Kursgruppe of its own; the field holds the number of course rows just
    // added.
    knoten.Kursgruppe = anzahl;
}

// Subject M, kind GK, course 2 with 12 writers among 20 students gives "M GK 2 (12 von 20)".
QString Klausursteuerung::KursText(const QString& fach, const QString& kursArt, qint64 kurs, qint64 schreiber,
                                   qint64 schueler)
{
    return QStringLiteral("%1 %2 %3 (%4 von %5)").arg(fach, kursArt).arg(kurs).arg(schreiber).arg(schueler);
}

// Collects the students of a course who take its subject in writing in the half-year of the plan.
// Groups count from 0, courses from 1. If anything on the way to the course is missing the set is
// empty, which callers treat like a course nobody writes.
Menge Klausursteuerung::Schreiber(qint64 teilblockung, qint64 kursgruppe, qint64 kurs) const
{
    Menge schreiber;
    if (!Z.zBlockung || !Z.zAktuelleKlausurplanung)
        return schreiber;
    const TeilblockungPtr teil = Z.zBlockung->TeilBlockungZeigen(teilblockung);
    const KursgruppePtr gruppe = teil ? teil->KursgruppeZeigen(kursgruppe) : nullptr;
    const KursDatenPtr daten = gruppe ? gruppe->ZeigeKurs(kurs) : nullptr;
    if (!daten || !daten->Schueler || !KUVRADaten::alleSchueler)
        return schreiber;
    for (qint64 i = 1; i <= daten->Schueler->Anzahl(); ++i) {
        qint64 id = 0;
        if (Zahl(daten->Schueler->Element(i), id) &&
            KUVRADaten::alleSchueler->SchuelerFachSchriftlichInHalbjahr(id, gruppe->Fach,
                                                                        Z.zAktuelleKlausurplanung->Semester))
            schreiber.Einfuegen(id);
    }
    return schreiber;
}

// The first matching state wins: 2 the course is already in the plan, 1 a writer is already in the
// current exam block, 3 a writer has an exam on the same day, 4 a writer would exceed three exams
// in the week, 0 no obstacle. State 2 comes first because a planned course can also share its
// writers with the block, and because it holds without a current block. Without a plan or block
// the answer can be 0 too, but KursAblegen then refuses the drop.
qint64 Klausursteuerung::PruefeMoeglichkeit(const Menge& schueler, qint64 teilblockung, qint64 kursgruppe,
                                            qint64 kurs) const
{
    const KlausurplanungPtr& plan = Z.zAktuelleKlausurplanung;
    const KlausurblockPtr& block = Z.zAktuellerKlausurblock;
    if (!plan)
        return 0;
    if (plan->Vorhanden(teilblockung, kursgruppe, kurs))
        return 2;
    if (!block)
        return 0;
    if (!MengenOperationen::Disjunkt(schueler, block->KlausurschuelerMenge))
        return 1;
    if (!plan->ProblemschuelerGleicherTag(schueler, *block->Termin).Leer())
        return 3;
    if (!plan->ProblemschuelerVierKlausuren(schueler, *block->Termin).Leer())
        return 4;
    return 0;
}

// Recomputes only the states and leaves the nodes where they are, so pointers into the tree stay
// valid. It relies on the writers stored when the tree was built; if those or the set of visible
// rows change, UpdateKurslisteNeu is needed.
void Klausursteuerung::UpdateKurslisteVorhanden()
{
    // A lambda cannot name itself, so it receives itself as an argument in order to descend into
    // the children.
    const auto erneuern = [this](auto& selbst, std::vector<Kursknoten>& knoten) -> void {
        for (Kursknoten& k : knoten) {
            if (k.Typ == Kursknoten::Kurszeile)
                k.Zustand = PruefeMoeglichkeit(Menge(k.Schueler), k.Teilblockung, k.Kursgruppe, k.Kurs);
            selbst(selbst, k.Kinder);
        }
    };
    erneuern(erneuern, zKursbaum);
    Ansicht().KurslisteVorhanden();
}

// Returns true if a message explained why the course cannot be inserted. Only states 3 and 4 are
// explained; for the others nothing is shown and the result is false.
bool Klausursteuerung::KursGedrueckt(const Kursknoten& knoten) const
{
    if (knoten.Typ != Kursknoten::Kurszeile)
        return false;
    const QString kopf = QStringLiteral("Dieser Kurs kann nicht in den Klausurblock eingefügt werden.\n");
    if (knoten.Zustand == 3) {
        Dialoge::Meldung(kopf +
                         QStringLiteral("Einige Schülerinnen oder Schüler schreiben an dem Tag bereits eine "
                                        "Klausur."));
        return true;
    }
    if (knoten.Zustand == 4) {
        Dialoge::Meldung(kopf +
                         QStringLiteral("Einige Schülerinnen oder Schüler würden mehr als drei Klausuren in der "
                                        "Woche schreiben."));
        return true;
    }
    return false;
}

// An empty pair means that the row cannot be dragged. Block 3 of Teilblockung 2 travels as "2*3";
// course 1 of group 4 in Teilblockung 0 as "0*4*1*" followed by its writers. A block may be
// dragged whatever the states of its courses, because the drop picks out the suitable ones,
// whereas a single course needs state 0.
QPair<QString, QString> Klausursteuerung::Ziehen(const Kursknoten& knoten) const
{
    if (knoten.Ordner)
        return {};
    if (knoten.Typ == Kursknoten::Blockzeile)
        return {TypKursblock, QStringLiteral("%1*%2").arg(knoten.Teilblockung).arg(knoten.Block)};
    if (knoten.Typ == Kursknoten::Kurszeile && knoten.Zustand == 0)
        return {TypKurs,
                QStringLiteral("%1*%2*%3*").arg(knoten.Teilblockung).arg(knoten.Kursgruppe).arg(knoten.Kurs) +
                    knoten.Schueler};
    return {};
}

// Names the exam blocks that share no student with the course. Clashes on the same day or within
// the week are not considered here.
QStringList Klausursteuerung::KontextBloecke(const Kursknoten& knoten) const
{
    QStringList namen;
    const KlausurplanungPtr& plan = Z.zAktuelleKlausurplanung;
    if (knoten.Ordner || !plan)
        return namen;
    const Menge schreiber(knoten.Schueler);
    for (qint64 i = 0; i <= plan->MaxKlausurblock(); ++i)
        if (MengenOperationen::Disjunkt(schreiber, plan->ZeigeKlausurBlock(i)->KlausurschuelerMenge))
            namen << plan->ZeigeKlausurBlock(i)->Bezeichnung;
    return namen;
}

// Finds the block by name without regard to case. If several blocks bear the same name, the one
// with the lowest index is chosen.
void Klausursteuerung::KontextBlockWaehlen(const QString& name)
{
    const KlausurplanungPtr& plan = Z.zAktuelleKlausurplanung;
    if (!plan)
        return;
    for (qint64 i = 0; i <= plan->MaxKlausurblock(); ++i) {
        if (plan->ZeigeKlausurBlock(i)->Bezeichnung.compare(name, Qt::CaseInsensitive) == 0) {
            plan->Aktuell = i;
            NachBlockwahl();
            return;
        }
    }
}

// Needs a plan whose Aktuell already points to the chosen block. Re-marking the tree is enough
// here: which rows exist depends on the plan and the filters, and only their states depend on the
// block.
void Klausursteuerung::NachBlockwahl()
{
    Z.zAktuellerKlausurblock = Z.zAktuelleKlausurplanung->ZeigeAktuellenKlausurBlock();
    ZielGeaendert();
    Ansicht().BevelFachNeu();
    UpdateKurslisteVorhanden();
    Ansicht().BlockMenueNeu();
    UpdateKlausurkurse();
    UpdateStundenplan();
    Ansicht().TextNeu();
}

// --- Drops ---

bool Klausursteuerung::KursAblegen(const QString& typ, const QString& nutzlast, qint64 stand)
{
    const KlausurplanungPtr& plan = Z.zAktuelleKlausurplanung;
    const KlausurblockPtr& block = Z.zAktuellerKlausurblock;
    // The drop must reach the block it was started for, and that block must
    // still be a block of the plan shown.
    if (stand != zZielstand || !plan || !block || !Z.zBlockung ||
        std::find(plan->zKlausurblock.begin(), plan->zKlausurblock.end(), block) == plan->zKlausurblock.end())
        return false;
    // "0*4*1*" gives Teilblockung 0, group 4 and course 1. Whatever follows the third star is
    // ignored, as the writers are determined afresh below.
    const QStringList felder = nutzlast.split(QLatin1Char('*'));
    if (typ == TypKurs) {
        qint64 t = 0, g = 0, k = 0;
        if (felder.size() < 3 || !Zahl(felder[0], t) || !Zahl(felder[1], g) || !Zahl(felder[2], k))
            return false;
        const Menge schreiber = Schreiber(t, g, k);
        // The state is asked again: the block may have changed since the drag began.
        if (schreiber.Leer() || PruefeMoeglichkeit(schreiber, t, g, k) != 0)
            return false;
        KursEinfuegen(t, g, k);
        NachDemAblegen();
        return true;
    }
    if (typ == TypKursblock) {
        qint64 t = 0, b = 0;
        // Numbers below 1 are refused, since 0 stands for the unblocked courses and not for a
        // block.
        if (felder.size() < 2 || !Zahl(felder[0], t) || !Zahl(felder[1], b) || b < 1)
            return false;
        const TeilblockungPtr teil = Z.zBlockung->TeilBlockungZeigen(t);
        if (!teil)
            return false;
        for (qint64 g = 0; g <= teil->KursgruppenMax(); ++g) {
            const KursgruppePtr gruppe = teil->KursgruppeZeigen(g);
            // The same subject filter as in the tree, so that dropping a block does not bring in
            // courses hidden there.
            if (!Z.zFach.isEmpty() && Z.zFach != gruppe->Fach)
                continue;
            for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k) {
                if (!LiegtImBlock(*gruppe->ZeigeKurs(k), b))
                    continue;
                const Menge schreiber = Schreiber(t, g, k);
                // The check runs anew for each course, after the earlier ones have been inserted.
                // If two courses of the block share a writer, the first takes the place and the
                // second is skipped.
                if (!schreiber.Leer() && PruefeMoeglichkeit(schreiber, t, g, k) == 0)
                    KursEinfuegen(t, g, k);
            }
        }
        // One refresh and one message serve the whole block instead of one per course.
        NachDemAblegen();
        return true;
    }
    return false;
}

// Does no checking of its own: callers must have made sure that the plan, the exam block and the
// blocking exist and that the course fits.
void Klausursteuerung::KursEinfuegen(qint64 t, qint64 g, qint64 k)
{
    const qint64 h = Z.zAktuelleKlausurplanung->Semester;
    Z.zAktuellerKlausurblock->Einfuegen(
        std::make_shared<Klausurkurs>(h, t, g, k, KUVRADaten::alleBlockungen->AktuelleBlockung(h)));
}

void Klausursteuerung::NachDemAblegen()
{
    UpdateKlausurkurse();
    UpdateStundenplan();
    Ansicht().TextNeu();
    Nachrichtenzentrum::MessageKlausurplanungGeaendert();
    // With this filter a course just planned has to vanish from the tree, which takes a rebuild;
    // otherwise new states suffice.
    if (NurNichtVerplant)
        UpdateKurslisteNeu();
    else
        UpdateKurslisteVorhanden();
}

// The payload is the row index counted from 0, so "2" removes the third course. An index means
// something only for the block it was taken from, hence the comparison of the stand before
// anything is deleted.
bool Klausursteuerung::KursEntfernen(const QString& nutzlast, qint64 stand)
{
    const KlausurblockPtr& block = Z.zAktuellerKlausurblock;
    qint64 i = 0;
    if (stand != zZielstand || !block || !Zahl(nutzlast, i) || i < 0 || i > block->MaxKurse())
        return false;
    block->Loeschen(i);
    // Under the filter the removed course has to reappear as a row, which re-marking cannot
    // achieve.
    if (NurNichtVerplant)
        UpdateKurslisteNeu();
    else
        UpdateKurslisteVorhanden();
    UpdateKlausurkurse();
    UpdateStundenplan();
    Ansicht().TextNeu();
    Nachrichtenzentrum::MessageKlausurplanungGeaendert();
    return true;
}

// A target beyond the end is cut to the last index: with four courses, 9 becomes 3. Negative
// targets are refused. The stand is not checked here; the list compares it before calling. The
// tree needs no refresh, because the order within a block affects no state.
bool Klausursteuerung::KursVerschieben(qint64 von, qint64 nach)
{
    const KlausurblockPtr& block = Z.zAktuellerKlausurblock;
    if (!block || von < 0 || von > block->MaxKurse() || nach < 0)
        return false;
    block->Verschieben(von, std::min(nach, block->MaxKurse()));
    UpdateKlausurkurse();
    UpdateStundenplan();
    Ansicht().TextNeu();
    // The order is stored with the plan (and gives the order of the details
    // and of the calendar export): the document must be saved. Nothing that
    // other windows show depends on it, so no message is sent.
    KUVRADaten::DateiGeaendert();
    return true;
}

// The first column counts from 1 for display, while dragging, removing and moving use the index i
// counted from 0. Without a block the list is emptied and the view is still told.
void Klausursteuerung::UpdateKlausurkurse()
{
    zKlausurkurse.clear();
    if (const KlausurblockPtr& block = Z.zAktuellerKlausurblock) {
        for (qint64 i = 0; i <= block->MaxKurse(); ++i) {
            const KlausurkursPtr kurs = block->Zeigen(i);
            zKlausurkurse << QStringList {QString::number(i + 1), kurs->Bezeichnung(true),
                                          QString::number(kurs->TeilblockungNr), QString::number(kurs->KursgruppeNr),
                                          QString::number(kurs->KursNr)};
        }
    }
    Ansicht().KlausurkurseNeu();
}

QString Klausursteuerung::ProblemSchuelerText(const Menge& schueler)
{
    return Klausurtexte::ProblemSchuelerText(schueler);
}

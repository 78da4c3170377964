// The plan and block commands of the toolbar and the two name fields.

#include "ui/exams/Klausursteuerung.h"

#include "core/HilfsmittelDatum.h"

#include "core/Dialoge.h"
#include "core/Hilfsmittel.h"
#include "core/Modales.h"
#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "exams/Klausurplanungen.h"

// Builds a plan that already holds one block, because BlockLoeschen keeps every plan at one block
// or more. None of the window's parts is rebuilt here; that follows when the name is confirmed,
// since PlanungBenennen ends in UpdateKlausurplanung.
void Klausursteuerung::NeuePlanung(const QDateTime& jetzt)
{
    auto plan = std::make_shared<Klausurplanung>();
    auto block = std::make_shared<Klausurblock>();
    block->Bezeichnung = QStringLiteral("Erster Klausurblock");
    plan->Einfuegen(block);
    Z.zAktuelleKlausurplanung = plan;
    Z.zPlanungsdatum = jetzt;
    KUVRADaten::alleKlausurplanungen->Einfuegen(plan);
    // A drag begun over the previous plan carries the old stand and is refused from here on.
    ZielGeaendert();
    // The plan is in the document from now on, also when the window is closed
    // before its name is confirmed; the message follows with the name.
    KUVRADaten::DateiGeaendert();
}

// Answers false both without a plan and when the question is declined, so true means the plan is
// gone and the window already shows its successor.
bool Klausursteuerung::PlanungLoeschen(const QDateTime& jetzt)
{
    const KlausurplanungPtr plan = Z.zAktuelleKlausurplanung;
    // Return deletes nothing: "Nein" is the default of both delete questions.
    if (!plan ||
        Modales::NeinJa(QStringLiteral("Aktuelle Planung löschen?"),
                        QStringLiteral("Soll die aktuelle Klausurplanung '") + plan->Bezeichnung +
                            QStringLiteral("' gelöscht werden?"),
                        QStringLiteral("Damit werden alle mit der Planung verbundenen Klausurblöcke gelöscht.")))
        return false;
    auto& alle = *KUVRADaten::alleKlausurplanungen;
    // Deletes whichever plan the list holds as current, not the one named in the question. The
    // list's Aktuell must therefore agree with the window's plan, which PlanungWaehlen ensures by
    // setting both.
    alle.AktuelleKlausurplanungLoeschen();
    Z.zAktuelleKlausurplanung = alle.ZeigeAktuellePlanung();
    Z.zPlanungsdatum = jetzt;
    ZielGeaendert();
    Ansicht().WerkzeugeAnpassen();
    UpdateKlausurplanung();
    Nachrichtenzentrum::MessageKlausurplanungGeaendert();
    return true;
}

// Copies the list's current plan and takes over what the list then calls current. As in
// NeuePlanung, rebuilding the window is left to the confirmation of the name.
void Klausursteuerung::PlanungDuplizieren(const QDateTime& jetzt)
{
    auto& alle = *KUVRADaten::alleKlausurplanungen;
    if (!Z.zAktuelleKlausurplanung)
        return;
    alle.KlausurplanungDuplizieren();
    Z.zAktuelleKlausurplanung = alle.ZeigeAktuellePlanung();
    Z.zPlanungsdatum = jetzt;
    ZielGeaendert();
    // As with a new plan: the copy is stored even if its name is never confirmed.
    KUVRADaten::DateiGeaendert();
}

// Adds a block to the current plan and makes it the window's block before the parts are rebuilt,
// so that tree, course list and grid are filled for it.
void Klausursteuerung::NeuerKlausurblock()
{
    const KlausurplanungPtr& plan = Z.zAktuelleKlausurplanung;
    if (!plan)
        return;
    auto block = std::make_shared<Klausurblock>();
    block->Bezeichnung = QStringLiteral("Neuer Klausurblock");
    // The planning date is only a starting value. While Gesetzt is false the block gets no marker
    // in the grid and its exam times are not checked.
    block->Termin->Datum = Z.zPlanungsdatum;
    block->Termin->Gesetzt = false;
    Z.zAktuellerKlausurblock = block;
    plan->Einfuegen(block);
    ZielGeaendert();
    UpdateKurslisteNeu();
    UpdateKlausurkurse();
    UpdateStundenplan();
    Ansicht().TextNeu();
    KUVRADaten::DateiGeaendert();
}

bool Klausursteuerung::BlockLoeschen()
{
    const KlausurplanungPtr& plan = Z.zAktuelleKlausurplanung;
    if (!plan)
        return false;
    // MaxKlausurblock is the highest index, not a count: 0 means that exactly one block is left.
    if (plan->MaxKlausurblock() == 0) {
        Dialoge::Meldung(QStringLiteral("In jeder Klausurplanung muss mindestens ein Klausurblock enthalten sein. Der "
                                        "letzte Klausurblock kann nicht gelöscht werden!"));
        return false;
    }
    if (Modales::NeinJa(QStringLiteral("Aktuelle Planung löschen?"),
                        QStringLiteral("Soll der aktuelle Klausurblock tatsächlich gelöscht werden?"), QString()))
        return false;
    // Acts on the plan's own current block, so the window's block has to be read again afterwards;
    // the old pointer would still name the deleted one.
    plan->KlausurblockLoeschen();
    Z.zAktuellerKlausurblock = plan->ZeigeAktuellenKlausurBlock();
    ZielGeaendert();
    BlockdatumFolgen();
    Ansicht().BlockMenueNeu();
    UpdateKurslisteNeu();
    UpdateKlausurkurse();
    UpdateStundenplan();
    Ansicht().TextNeu();
    Nachrichtenzentrum::MessageKlausurplanungGeaendert();
    return true;
}

// Valid indices run from 0 to MaxPlanung inclusive; others are ignored and leave the current plan
// as it is.
void Klausursteuerung::PlanungWaehlen(qint64 k, const QDateTime& jetzt)
{
    auto& alle = *KUVRADaten::alleKlausurplanungen;
    if (k < 0 || k > alle.MaxPlanung())
        return;
    // The list's index and the window's plan are set together, because deleting and duplicating
    // work on the list's current plan.
    alle.Aktuell = k;
    Z.zAktuelleKlausurplanung = alle.Zeigen(k);
    Ansicht().PlanMenueNeu();
    Z.zPlanungsdatum = jetzt;
    UpdateKlausurplanung();
}

// An index outside 0 to MaxKlausurblock changes nothing. Setting the plan's Aktuell also decides
// which block the grid marks with "X" and which one BlockLoeschen removes.
void Klausursteuerung::BlockWaehlen(qint64 k)
{
    const KlausurplanungPtr& plan = Z.zAktuelleKlausurplanung;
    if (!plan || k < 0 || k > plan->MaxKlausurblock())
        return;
    plan->Aktuell = k;
    Z.zAktuellerKlausurblock = plan->ZeigeAktuellenKlausurBlock();
    ZielGeaendert();
    Ansicht().BlockMenueNeu();
    BlockdatumFolgen();
    Ansicht().BevelFachNeu();
    UpdateKurslisteNeu();
    UpdateKlausurkurse();
    UpdateStundenplan();
    Ansicht().TextNeu();
}

bool Klausursteuerung::PlanungBenennen(const QString& name, qint64 halbjahr)
{
    const KlausurplanungPtr& plan = Z.zAktuelleKlausurplanung;
    if (!plan)
        return false;
    // Only other plans refuse the name: the plan itself is left out of the count.
    qint64 andere = KUVRADaten::alleKlausurplanungen->Vorhanden(name, halbjahr);
    // A plan confirmed under its unchanged name in the same half-year finds itself: the count of 1
    // drops to 0 and the name is accepted. With a second plan of that name 1 remains and it is
    // refused.
    if (plan->Semester == halbjahr && plan->Bezeichnung.compare(name, Qt::CaseInsensitive) == 0)
        --andere;
    if (andere > 0) {
        Dialoge::Meldung(QStringLiteral("Eine Klausurplanung mit diesem Namen existiert in dem Halbjahr bereits. "
                                        "Wählen Sie einen anderen Namen"));
        return false;
    }
    // Half-year and name are stored before the refresh, since the refresh looks for the blocking
    // of the plan's half-year. A refused name returns earlier, leaving the plan and
    // zBezeichnungAendern untouched.
    plan->Semester = halbjahr;
    plan->Bezeichnung = name;
    UpdateKlausurplanung();
    Nachrichtenzentrum::MessageKlausurplanungGeaendert();
    Z.zBezeichnungAendern = false;
    return true;
}

// The name stored may differ from the one typed, so the caller has to show the answer. Without a
// plan or block the name comes back unchanged and nothing is stored.
QString Klausursteuerung::BlockBenennen(const QString& name)
{
    const KlausurplanungPtr& plan = Z.zAktuelleKlausurplanung;
    const KlausurblockPtr& block = Z.zAktuellerKlausurblock;
    if (!plan || !block)
        return name;
    // Each suffix is put on the typed name, not on the last candidate: if "Mathe" is taken, "Mathe
    // - 1" is tried and then "Mathe - 2", never "Mathe - 1 - 2".
    QString kandidat = name;
    // Bounded by the number of blocks: each of them bears at most one candidate.
    for (qint64 n = 1; plan->Bezeichnungdoppelt(kandidat) && n <= plan->MaxKlausurblock() + 2; ++n)
        kandidat = Hilfsmittel::MitZusatz(name, QStringLiteral(" - ") + QString::number(n),
                                          Klausurblock::MaxBytesBezeichnung());
    block->Bezeichnung = kandidat;
    Z.zBezeichnungAendern = false;
    Ansicht().BlockMenueNeu();
    UpdateKlausurkurse();
    UpdateStundenplan();
    Ansicht().TextNeu();
    Nachrichtenzentrum::MessageKlausurplanungGeaendert();
    return kandidat;
}

bool Klausursteuerung::ZeitKorrekt(const QString& zeit)
{
    return Hilfsmittel::ZeitKorrekt(zeit);
}

// Stops at the first course whose start or end is not a valid time. Without a plan, or with no
// dated block, there is nothing to check and the answer is true.
bool Klausursteuerung::EingabeVollstaendig() const
{
    const KlausurplanungPtr& plan = Z.zAktuelleKlausurplanung;
    if (!plan)
        return true;
    // Only dated blocks are exported, so only their times need to be right.
    for (const KlausurblockPtr& block : plan->zKlausurblock) {
        if (!block->Termin->Gesetzt)
            continue;
        for (const KlausurkursPtr& kurs : block->zKurs)
            if (!ZeitKorrekt(kurs->KlausurVon) || !ZeitKorrekt(kurs->KlausurBis))
                return false;
    }
    return true;
}

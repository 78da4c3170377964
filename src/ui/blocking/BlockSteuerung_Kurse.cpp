// The courses page of the blocking window without widgets: the course
// groups of the selected part-blocking, their definition and their locks.
#include "ui/blocking/BlockSteuerung.h"

#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Kursgruppenliste.h"
#include "blocking/Kursname.h"
#include "blocking/Stundenplan.h"
#include "core/Aufzaehlung.h"
#include "core/Dialoge.h"
#include "core/MengenOperationen.h"
#include "core/Modales.h"
#include "document/KUVRADaten.h"
#include "exams/Klausurplanungen.h"
#include "rules/APODatei.h"

#include <QStringList>

#include <algorithm>
#include <set>

namespace
{
// Defines, resizes, locks and deletes the course groups of the selected part-blocking. Lookups go
// through Gruppe and Kurs, which give null when no part-blocking is selected; Kurs does so too for
// a number outside 1 to Kurszahl. In a Kurszeile, course 0 stands for the whole group. Removing
// courses takes them out of the part-blocking as well as out of their group, carries the removal
// into the exam plans if KlausurenBetroffen says so, and ends with ErmittleUmwahlenNeu, because
// students may have lost a course.
bool GleicherText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
} // namespace

KursgruppePtr BlockSteuerung::Gruppe(qint64 g) const
{
    return zTeilblockung ? zTeilblockung->KursgruppeZeigen(g) : nullptr;
}

KursDatenPtr BlockSteuerung::Kurs(qint64 g, qint64 k) const
{
    const KursgruppePtr gruppe = Gruppe(g);
    return gruppe && k >= 1 && k <= gruppe->Kurszahl() ? gruppe->ZeigeKurs(k) : nullptr;
}

// Exam plans have to follow only for a blocking marked Aktuell whose half-year has plans; for
// others the callers leave the plans alone.
bool BlockSteuerung::KlausurenBetroffen() const
{
    return zBlockung && zBlockung->Aktuell && Plaene(zBlockung->Halbjahr);
}

// A count below 1 is raised to 1, so this method never empties a group. Going from 4 courses to 2
// asks about courses 3 and 4, takes both out of the part-blocking and then shortens the group. The
// result is false if the count is unchanged or the user declines.
bool BlockSteuerung::KurszahlSetzen(qint64 g, qint64 anzahl)
{
    const KursgruppePtr gruppe = Gruppe(g);
    if (!gruppe)
        return false;
    anzahl = std::max<qint64>(anzahl, 1);
    const qint64 bisher = gruppe->Kurszahl();
    if (anzahl == bisher)
        return false;
    if (anzahl < bisher && !KurseLoeschenBestaetigt(g, anzahl + 1))
        return false;
    Geaendert();
    if (anzahl < bisher) {
        // Runs before AendereKurszahl, while the group can still hand out the courses that are
        // about to go.
        for (qint64 k = anzahl + 1; k <= bisher; ++k)
            zTeilblockung->KursEntnehmen(*gruppe->ZeigeKurs(k));
        if (KlausurenBetroffen())
            zAlleKlausurplanungen->SetzeKurszahl(zBlockung->Halbjahr, zAktTeilblockung, g, anzahl);
    }
    gruppe->AendereKurszahl(anzahl);
    zTeilblockung->ErmittleUmwahlenNeu();
    return true;
}

// Looks at the courses from number ab on and skips those without students. The students are
// united, so one who sits in two of the courses counts once. Both results are added to what the
// caller passes in, so they should start empty.
void BlockSteuerung::KurseMitSchuelern(qint64 g, qint64 ab, QStringList& namen, Menge& schueler) const
{
    const KursgruppePtr gruppe = Gruppe(g);
    for (qint64 k = std::max<qint64>(ab, 1); gruppe && k <= gruppe->Kurszahl(); ++k) {
        const KursDatenPtr kurs = gruppe->ZeigeKurs(k);
        if (kurs->Schueler->Leer())
            continue;
        namen.append(Kursname::Von(*gruppe, k));
        schueler.MengeEinfuegen(*kurs->Schueler);
    }
}

// Returns true if the user agrees to the loss: NeinJa is true for "Nein", hence the negation.
bool BlockSteuerung::KursverlustBestaetigt(const QString& titel, const QString& was, const Menge& schueler,
                                           const QString& frage)
{
    const qint64 n = schueler.Anzahl();
    const QString betroffen = n == 1
        ? QStringLiteral("1 Schülerin oder Schüler verliert damit den Kurs und muss umwählen.")
        : QStringLiteral("%1 Schülerinnen und Schüler verlieren damit ihren Kurs und müssen umwählen.").arg(n);
    // One call with three arguments fills all places in a single pass, so a percent sign in a
    // course name is not taken for a place marker.
    return !Modales::NeinJa(titel, QStringLiteral("%1 %2\n%3").arg(was, betroffen, frage), QString());
}

// Asks only if a course from ab on has students; empty courses go without a question. If courses 3
// and 4 are to go and only 4 has students, the text names just that one, in the singular.
bool BlockSteuerung::KurseLoeschenBestaetigt(qint64 g, qint64 ab) const
{
    QStringList namen;
    Menge schueler;
    KurseMitSchuelern(g, ab, namen, schueler);
    if (namen.isEmpty())
        return true;
    const bool einer = namen.size() == 1;
    return KursverlustBestaetigt(
        QStringLiteral("Kurse löschen?"),
        QStringLiteral("%1 %2 gelöscht.").arg(einer ? QStringLiteral("Der Kurs") : QStringLiteral("Die Kurse"),
                                              Aufzaehlung::Text(namen) + (einer ? QStringLiteral(" wird") : QStringLiteral(" werden"))),
        schueler, einer ? QStringLiteral("Soll der Kurs gelöscht werden?") : QStringLiteral("Sollen die Kurse gelöscht werden?"));
}

bool BlockSteuerung::MaxSchuelerSetzen(qint64 g, qint64 k, qint64 hoechstens)
{
    const KursDatenPtr kurs = Kurs(g, k);
    if (!kurs || kurs->MaxSchueler == hoechstens)
        return false;
    Geaendert();
    kurs->MaxSchueler = hoechstens;
    return true;
}

// Merges the selected groups into one definition to show. The first group sets the values, and
// each further group clears the texts that differ, ignoring case, and sets a differing block count
// to -1: counts 2, 2 and 3 end as -1. Rows of single courses raise Ausgewaehlt but add nothing
// else.
BlockSteuerung::Definition BlockSteuerung::DefinitionAus(const QList<Kurszeile>& zeilen) const
{
    Definition d;
    bool erste = true;
    for (const Kurszeile& z : zeilen) {
        ++d.Ausgewaehlt;
        const KursgruppePtr g = Gruppe(z.Gruppe);
        if (z.Kurs != 0 || !g)
            continue;
        d.Faecher.Einfuegen(g->Fach);
        if (erste) {
            d.Bedingung = g->MarkAuswahl;
            d.Bezeichnung = g->KursBezeichnung;
            d.Kuerzel = g->KursArt;
            d.Bloecke = g->Blockzahl;
            d.Versionen = *g->APOMenge;
            erste = false;
            continue;
        }
        if (!GleicherText(d.Bedingung, g->MarkAuswahl))
            d.Bedingung.clear();
        if (!GleicherText(d.Bezeichnung, g->KursBezeichnung))
            d.Bezeichnung.clear();
        if (!GleicherText(d.Kuerzel, g->KursArt))
            d.Kuerzel.clear();
        if (d.Bloecke != g->Blockzahl)
            d.Bloecke = -1;
        // Only versions common to the groups so far remain: A and B, then B and C, leave B.
        d.Versionen = *MengenOperationen::Durchschnitt(d.Versionen, *g->APOMenge);
    }
    return d;
}

bool BlockSteuerung::KursgruppenNeu(const Menge& faecher, const QString& kuerzel, const QString& bezeichnung,
                                    const QString& bedingung, const Menge& versionen, qint64 bloecke)
{
    if (!zTeilblockung)
        return false;
    if (bedingung.isEmpty())
        Dialoge::Meldung(QStringLiteral("Mindestens eine Eigenschaft muss ausgewählt sein!"));
    if (versionen.Leer())
        Dialoge::Meldung(QStringLiteral("Mindestens eine APO muss ausgewählt sein!"));
    // Tested again only now, so that a user who left out both entries gets both messages.
    if (bedingung.isEmpty() || versionen.Leer())
        return false;
    // Without APO data the set is empty, so every chosen subject is refused below.
    const MengePtr moeglich =
        KUVRADaten::APODaten ? KUVRADaten::APODaten->MoeglicheFaecher(bedingung, versionen) : std::make_shared<Menge>();
    const Menge auswahl = faecher;
    QStringList ohne;
    for (qint64 i = 1; i <= auswahl.Anzahl(); ++i) {
        const QString fach = auswahl.Element(i);
        // A subject that cannot carry the condition gets no group; the user
        // is told which.
        if (!moeglich->Enthalten(fach)) {
            ohne << fach;
            continue;
        }
        // The versions are copied for each group, so the new groups do not share one set.
        auto gruppe =
            std::make_shared<Kursgruppe>(fach, kuerzel, bezeichnung, bedingung, std::make_shared<Menge>(versionen),
                                         zBlockung->Halbjahr, zTeilblockung->Blockzahl);
        gruppe->SetzeBlockAnzahl(std::max<qint64>(bloecke, 1));
        gruppe->AendereKurszahl(1);
        zTeilblockung->Kursgruppenliste->EinfuegenNachFach(gruppe);
    }
    // If all 3 of 3 subjects are refused, nothing was created and the result is false. If 1 of 3
    // is refused, that one is named, the other two groups stay and the result is true.
    if (!ohne.isEmpty() && ohne.size() == auswahl.Anzahl()) {
        Dialoge::Meldung(QStringLiteral("Mit den gewählten Merkmalen ist für keines der ausgewählten Fächer eine "
                                        "Kursgruppe möglich. Es wurde keine Kursgruppe angelegt."));
        return false;
    }
    if (!ohne.isEmpty())
        Dialoge::Meldung(QStringLiteral("Mit den gewählten Merkmalen ist für folgende Fächer keine Kursgruppe "
                                        "möglich; für sie wurde keine angelegt: ") +
                         ohne.join(QStringLiteral(", ")));
    Geaendert();
    return true;
}

bool BlockSteuerung::KursgruppenLoeschen(const QList<Kurszeile>& zeilen)
{
    if (!zTeilblockung)
        return false;
    const bool klausuren = KlausurenBetroffen();
    const QString erklaerung = klausuren
        ? QStringLiteral("In dem Fall müssen auch Kurse aus den vorhandenen Klausurplanungen für  ") +
            HalbjahrKuerzel(zBlockung->Halbjahr) + QStringLiteral(" gelöscht werden.")
        : QString();
    if (Modales::NeinJa(QStringLiteral("Kursgruppen löschen"),
                        QStringLiteral("Sollen die ausgewählten Kursgruppen bzw. Kurse gelöscht werden?"), erklaerung))
        return false;
    // The sets drop rows chosen twice and sort by group, then course, which lets the loops below
    // walk from the highest number down. With courses 2 and 4 of a group chosen, removing 2 first
    // would turn the old 4 into 3.
    std::set<qint64> gruppen;
    std::set<std::pair<qint64, qint64>> kurse;
    for (const Kurszeile& z : zeilen) {
        if (z.Kurs == 0)
            gruppen.insert(z.Gruppe);
        else
            kurse.insert({z.Gruppe, z.Kurs});
    }
    const qint64 h = zBlockung->Halbjahr;
    // Courses first, the highest number of a group first, then the groups
    // from the last: every number still names what it named when chosen,
    // for the list and for the exam plans alike.
    for (auto it = kurse.rbegin(); it != kurse.rend(); ++it) {
        const auto [g, k] = *it;
        // A course whose whole group is also chosen is passed over here; the loop over the groups
        // takes it out.
        const KursDatenPtr kurs = gruppen.count(g) ? nullptr : Kurs(g, k);
        if (!kurs)
            continue;
        Geaendert();
        zTeilblockung->KursEntnehmen(*kurs);
        Gruppe(g)->LoescheKurs(k);
        if (klausuren)
            zAlleKlausurplanungen->KursLoeschen(h, zAktTeilblockung, g, k);
    }
    for (auto it = gruppen.rbegin(); it != gruppen.rend(); ++it) {
        const KursgruppePtr gruppe = Gruppe(*it);
        if (!gruppe)
            continue;
        Geaendert();
        for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k)
            zTeilblockung->KursEntnehmen(*gruppe->ZeigeKurs(k));
        zTeilblockung->Kursgruppenliste->Loeschen(*it);
        if (klausuren)
            zAlleKlausurplanungen->KursgruppeLoeschen(h, zAktTeilblockung, *it);
    }
    zTeilblockung->ErmittleUmwahlenNeu();
    Geaendert();
    return true;
}

bool BlockSteuerung::BlockzahlPruefen(const QString& text) const
{
    if (!QStringLiteral("123456789").contains(text)) {
        Dialoge::Signalton();
        return false;
    }
    const qint64 b = text.toLongLong();
    // Both checks run even if the first fails: a user who declines the mixed blocking still hears
    // that the number is above the part-blocking's Blockzahl.
    bool gut = true;
    if (b > 1 &&
        Modales::NeinJa(QStringLiteral("Mischblockung?"),
                        QStringLiteral("Soll jeder Kurs dieser Gruppe in mehr als einem Block vorkommen?"),
                        QStringLiteral("In der Regel verwendet man diese Option für Mischblockungen.")))
        gut = false;
    if (zTeilblockung && b > zTeilblockung->Blockzahl) {
        Dialoge::Meldung(QStringLiteral("Die Blockzahl darf nicht größer sein als die maximal mögliche!"));
        gut = false;
    }
    return gut;
}

// A row whose group or course is not found counts as not locked.
bool BlockSteuerung::Gesperrt(const Kurszeile& zeile, qint64 n) const
{
    if (zeile.Kurs == 0) {
        const KursgruppePtr g = Gruppe(zeile.Gruppe);
        return g && g->IstBlockGesperrt(n);
    }
    const KursDatenPtr k = Kurs(zeile.Gruppe, zeile.Kurs);
    return k && k->IstBlockGesperrt(n);
}

// Takes the course out of block n and locks n for it in the same step. It needs a selected
// part-blocking and leaves ErmittleUmwahlenNeu to the caller, so that several courses can go with
// one recomputation.
void BlockSteuerung::AusBlockNehmen(KursDaten& kurs, qint64 n)
{
    kurs.Bloecke->Entnehmen(n);
    kurs.GesperrteBloecke->Einfuegen(n);
    if (kurs.Plan)
        kurs.Plan->Loeschen(n);
    zTeilblockung->KursAusBlockEntnehmen(kurs, n);
}

// Switches the lock of block n for a course or, with course 0, for a whole group. An existing lock
// is lifted; otherwise SperreBlock is tried, which fails if a course already sits in the block.
// Only then is the user asked, and "Nein" changes nothing. Herausgenommen tells the caller that
// courses may have left the block, Geaendert that only the lock changed.
BlockSteuerung::Sperre BlockSteuerung::SperreUmschalten(const Kurszeile& zeile, qint64 n)
{
    if (!zTeilblockung || n < 1 || n > zTeilblockung->Blockzahl)
        return Sperre::Nichts;
    const KursgruppePtr g = Gruppe(zeile.Gruppe);
    if (!g)
        return Sperre::Nichts;
    const QString titel = QStringLiteral("Sperrung nicht möglich");
    if (zeile.Kurs != 0) {
        const KursDatenPtr k = Kurs(zeile.Gruppe, zeile.Kurs);
        if (!k)
            return Sperre::Nichts;
        if (k->IstBlockGesperrt(n)) {
            k->EntsperreBlock(n);
            Geaendert();
            return Sperre::Geaendert;
        }
        if (k->SperreBlock(n)) {
            Geaendert();
            return Sperre::Geaendert;
        }
        if (Modales::NeinJa(titel, QStringLiteral("Soll der Kurs aus dem Block entfernt werden?"),
                            QStringLiteral("Der Kurs befindet sich bereits im Block %1!").arg(n)))
            return Sperre::Nichts;
        AusBlockNehmen(*k, n);
        Geaendert();
        zTeilblockung->ErmittleUmwahlenNeu();
        return Sperre::Herausgenommen;
    }
    if (g->Kurszahl() == 0) {
        Dialoge::Meldung(QStringLiteral("Für das Fach existieren noch keine Kurse. Somit ist eine Sperrung von Blöcken "
                                        "nicht sinnvoll."));
        return Sperre::Nichts;
    }
    if (g->IstBlockGesperrt(n)) {
        g->EntsperreBlock(n);
        Geaendert();
        return Sperre::Geaendert;
    }
    if (g->SperreBlock(n)) {
        Geaendert();
        return Sperre::Geaendert;
    }
    if (Modales::NeinJa(titel, QStringLiteral("Sollen diese Kurse aus dem Block entfernt werden?"),
                        QStringLiteral("Mindestens ein Kurs des Faches befindet sich bereits im Block %1!").arg(n)))
        return Sperre::Nichts;
    // All courses get the lock, but only those in the block are taken out. With three courses and
    // only course 2 in block 4, all three are locked for 4 and course 2 alone leaves it.
    for (qint64 i = 1; i <= g->Kurszahl(); ++i) {
        KursDaten& k = *g->ZeigeKurs(i);
        k.GesperrteBloecke->Einfuegen(n);
        if (k.Bloecke->Enthalten(n))
            AusBlockNehmen(k, n);
    }
    Geaendert();
    zTeilblockung->ErmittleUmwahlenNeu();
    return Sperre::Herausgenommen;
}

// Names are compared without regard to case, so choosing the part-blocking already shown is no
// change. An unknown name gives a negative number and leaves the selection alone.
bool BlockSteuerung::TeilblockungWechselnNach(const QString& name)
{
    if (!zBlockung || (zTeilblockung && GleicherText(name, zTeilblockung->Bezeichnung)))
        return false;
    const qint64 i = zBlockung->TeilblockungNummer(name);
    if (i < 0)
        return false;
    TeilblockungWaehlen(i);
    return true;
}

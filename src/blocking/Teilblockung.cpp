/*
 * Manages one part-blocking: its course groups, the occupancy of its blocks and the set of
 * students who must change a choice. The courses hold students and blocks; AktuelleBlockVerteilung
 * repeats from them who sits in each block, so a move of a student has to update both. Reading and
 * BelegungNeuAufbauen enter all courses afresh, while SchuelerKursSetzen adjusts single places.
 * Umwahlen is a computed result that moving a student does not refresh; the Ermittle methods or
 * UmwahlenEintragen bring it up to date.
 */
#include "blocking/Teilblockung.h"

#include "blocking/Blockmengen.h"
#include "blocking/BlockungsUmgebung.h"
#include "blocking/SchuelerUmwahlDaten.h"
#include "blocking/Umwahlgrundlage.h"
#include "core/Datenstrom.h"
#include "core/MengenOperationen.h"

#include <QHash>

#include <algorithm>
#include <utility>
#include <vector>

Teilblockung::Teilblockung(const QString& bezeichnung, qint64 halbjahr, qint64 blockzahl)
    : Blockzahl(blockzahl)
    , Bezeichnung(bezeichnung)
    , AktuelleBlockVerteilung(std::make_shared<BlockVerteilung>(blockzahl))
    , Umwahlen(std::make_shared<Menge>())
    , Kursgruppenliste(std::make_shared<::Kursgruppenliste>())
    , Halbjahr(halbjahr)
{
}

// The objects passed in are shared, not copied, which is why Clone and Vorlage copy the parts
// first. A null pointer is replaced by an empty object, so later methods can use the members
// without a test.
Teilblockung::Teilblockung(const QString& bezeichnung, qint64 halbjahr, qint64 blockzahl,
                           const BlockVerteilungPtr& verteilung, const MengePtr& umwahlen,
                           const KursgruppenlistePtr& kursgruppen)
    : Blockzahl(blockzahl)
    , Bezeichnung(bezeichnung)
    , AktuelleBlockVerteilung(verteilung ? verteilung : std::make_shared<BlockVerteilung>(blockzahl))
    , Umwahlen(umwahlen ? umwahlen : std::make_shared<Menge>())
    , Kursgruppenliste(kursgruppen ? kursgruppen : std::make_shared<::Kursgruppenliste>())
    , Halbjahr(halbjahr)
{
}

Teilblockung::Teilblockung(qint64 halbjahr, Datenstrom& strom, qint64 version)
    : Halbjahr(halbjahr)
{
    // The reads follow the order in which Speichern writes: name, block count, changes, groups,
    // distribution.
    Bezeichnung = strom.LesePString();
    Blockzahl = strom.LeseInt16();
    Umwahlen = std::make_shared<Menge>(strom, version);
    Kursgruppenliste = std::make_shared<::Kursgruppenliste>(halbjahr, strom, version);
    if (strom.Fehler()) {
        // After a read error the distribution still has to exist, as other methods use it
        // unchecked. The caller learns of the failure from the stream.
        AktuelleBlockVerteilung = std::make_shared<BlockVerteilung>(0);
        return;
    }
    // Every later step indexes blocks by these numbers: the occupancy, the
    // course-change check, the distribution of students.
    for (qint64 j = 0; j <= KursgruppenMax(); ++j) {
        const KursgruppePtr gruppe = KursgruppeZeigen(j);
        for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k) {
            const KursDatenPtr kurs = gruppe->ZeigeKurs(k);
            Blockmengen::AufBloeckeBegrenzen(*kurs->Bloecke, Blockzahl);
            Blockmengen::AufBloeckeBegrenzen(*kurs->GesperrteBloecke, Blockzahl);
        }
    }
    // Versions 1 to 21 have no stored distribution, so an empty one is made from the block count.
    // For them and for version 22 the set of changes is computed again, replacing the one just
    // read; from version 23 on the stored set stands.
    if (version >= 1 && version <= 21) {
        AktuelleBlockVerteilung = std::make_shared<BlockVerteilung>(Blockzahl);
        ErmittleUmwahlenNeu();
    } else {
        AktuelleBlockVerteilung = std::make_shared<BlockVerteilung>(strom, version);
        if (strom.Fehler())
            return;
        // Written together with the block count; a distribution of another
        // size is damage, and the blocks follow the count.
        if (AktuelleBlockVerteilung->BlockZahl() != std::max<qint64>(Blockzahl, 0))
            AktuelleBlockVerteilung->SetzeBlockZahl(Blockzahl);
        if (version == 22)
            ErmittleUmwahlenNeu();
    }
    // This comes last because it needs courses limited to valid blocks and a distribution of the
    // right size.
    AlleKurseEintragen();
}

bool Teilblockung::Speichern(Datenstrom& strom, bool anonym) const
{
    // The chain stops at the first failed write, and its order must match the reading constructor.
    return strom.SchreibePStringFreitext(Bezeichnung) && strom.SchreibeInt16(static_cast<qint16>(Blockzahl)) &&
        Umwahlen->Speichern(strom) && Kursgruppenliste->Speichern(strom, anonym) &&
        AktuelleBlockVerteilung->Speichern(strom);
}

// The kept check zSchuelerUmwahlen is not handed over, here or in Vorlage. UmwahlenEintragen
// therefore changes nothing on a copy until ErmittleUmwahlenNeu has run there.
std::shared_ptr<Teilblockung> Teilblockung::Clone() const
{
    return std::make_shared<Teilblockung>(Bezeichnung, Halbjahr, Blockzahl, AktuelleBlockVerteilung->Clone(),
                                          Umwahlen->Clone(), Kursgruppenliste->Clone());
}

std::shared_ptr<Teilblockung> Teilblockung::Vorlage() const
{
    return std::make_shared<Teilblockung>(Bezeichnung, Halbjahr, Blockzahl, AktuelleBlockVerteilung->Vorlage(),
                                          Umwahlen->Clone(), Kursgruppenliste->Vorlage());
}

void Teilblockung::AlleKurseEintragen()
{
    // Students are taken out of foreign courses first, so the occupancy is built from the
    // corrected course sets.
    FremdeKurseImBlockEntnehmen();
    for (qint64 j = 0; j <= KursgruppenMax(); ++j) {
        const KursgruppePtr gruppe = KursgruppeZeigen(j);
        for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k)
            AktuelleBlockVerteilung->KursEintragen(*gruppe->ZeigeKurs(k));
    }
}

// Settles cases where several courses hold a student in the same block. If he belongs to the group
// of at least one of them, he leaves those whose group is not his. For example, student 7 sits in
// block 3 in a course of his own group and in one of a foreign group: he leaves the second. If
// both groups are his, both places stay.
void Teilblockung::FremdeKurseImBlockEntnehmen()
{
    // By block and student, the courses that hold him there, each with its
    // group.
    struct Platz
    {
        KursDatenPtr kurs;
        KursgruppePtr gruppe;
    };
    QHash<std::pair<qint64, qint64>, std::vector<Platz>> plaetze;
    for (qint64 j = 0; j <= KursgruppenMax(); ++j) {
        const KursgruppePtr gruppe = KursgruppeZeigen(j);
        for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k) {
            const KursDatenPtr kurs = gruppe->ZeigeKurs(k);
            const std::vector<qint64> bloecke = Blockmengen::Blocknummern(*kurs->Bloecke, Blockzahl);
            if (bloecke.empty())
                continue;
            for (const QString& e : Blockmengen::Elemente(*kurs->Schueler)) {
                bool ok = false;
                // An element that is no number cannot be matched to a student and stays in the
                // course untouched.
                const qint64 id = e.trimmed().toLongLong(&ok);
                if (!ok)
                    continue;
                // A course in blocks 1 and 2 is listed under both, so a clash in either one is
                // found.
                for (const qint64 b : bloecke)
                    plaetze[{b, id}].push_back({kurs, gruppe});
            }
        }
    }
    const BlockungsUmgebung& umgebung = BlockungsUmgebung::Aktuell();
    // All places were collected before the first removal. A removal for one block thus does not
    // alter the comparison for another, whatever order the hash yields.
    for (auto it = plaetze.cbegin(); it != plaetze.cend(); ++it) {
        const std::vector<Platz>& kurse = it.value();
        if (kurse.size() < 2)
            continue;
        const qint64 id = it.key().second;
        std::vector<bool> eigen;
        for (const Platz& p : kurse)
            eigen.push_back(umgebung.SchuelerInKursgruppe(id, *p.gruppe, Halbjahr));
        // When none of the groups is his, no course has a better claim and he stays in all of
        // them.
        if (std::find(eigen.begin(), eigen.end(), true) == eigen.end())
            continue;
        for (size_t i = 0; i < kurse.size(); ++i) {
            // He leaves the whole course, including its blocks where nothing clashed.
            if (!eigen[i])
                kurse[i].kurs->Schueler->Entnehmen(id);
        }
    }
}

// Asks the courses, not the occupancy. The answer therefore shows whether an occupancy entry is
// still justified after the student has left a course.
bool Teilblockung::KursImBlockHaelt(qint64 schueler, qint64 block) const
{
    for (qint64 j = 0; j <= KursgruppenMax(); ++j) {
        const KursgruppePtr gruppe = KursgruppeZeigen(j);
        for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k) {
            const KursDatenPtr kurs = gruppe->ZeigeKurs(k);
            if (!kurs->Schueler->Enthalten(schueler))
                continue;
            const std::vector<qint64> bloecke = Blockmengen::Blocknummern(*kurs->Bloecke, Blockzahl);
            if (std::find(bloecke.begin(), bloecke.end(), block) != bloecke.end())
                return true;
        }
    }
    return false;
}

void Teilblockung::SetzeBlockZahl(qint64 anzahl)
{
    // The count is held in the distribution, here and in the group list; all three must change
    // together, as blocks are indexed by it.
    AktuelleBlockVerteilung->SetzeBlockZahl(anzahl);
    Blockzahl = anzahl;
    Kursgruppenliste->SetzeBlockzahl(anzahl);
}

QString Teilblockung::BlockBezeichnung(qint64 block) const
{
    const BlockInfoPtr info = AktuelleBlockVerteilung->BlockInformation(block);
    return info ? info->Bezeichnung : QString();
}

void Teilblockung::BlockBezeichnungSetzen(qint64 block, const QString& bezeichnung)
{
    // For a block without information the call does nothing, and BlockBezeichnung returns an empty
    // text.
    if (const BlockInfoPtr info = AktuelleBlockVerteilung->BlockInformation(block))
        info->Bezeichnung = bezeichnung;
}

QString Teilblockung::BlockID(qint64 block) const
{
    const BlockInfoPtr info = AktuelleBlockVerteilung->BlockInformation(block);
    return info ? info->ID : QString();
}

void Teilblockung::KursInBlockEintragen(const KursDaten& kurs, qint64 block)
{
    AktuelleBlockVerteilung->KursInBlockEintragen(kurs, block);
}

void Teilblockung::KursAusBlockEntnehmen(const KursDaten& kurs, qint64 block)
{
    AktuelleBlockVerteilung->KursAusBlockEntnehmen(kurs, block);
}

void Teilblockung::SchuelerAusBlockEntnehmen(const Menge& schueler, qint64 block)
{
    AktuelleBlockVerteilung->SchuelerAusBlockEntnehmen(schueler, block);
}

void Teilblockung::SchuelerInBloeckeEinfuegen(qint64 schueler, const Menge& bloecke)
{
    for (const QString& e : Blockmengen::Elemente(bloecke)) {
        if (const MengePtr imBlock = SchuelerImBlock(Blockmengen::Zahl(e)))
            imBlock->Einfuegen(schueler);
    }
}

// Removes him without asking whether another course still holds him in the block;
// SchuelerAusKursNehmen makes that check.
void Teilblockung::SchuelerAusBloeckenEntnehmen(qint64 schueler, const Menge& bloecke)
{
    for (const QString& e : Blockmengen::Elemente(bloecke)) {
        if (const MengePtr imBlock = SchuelerImBlock(Blockmengen::Zahl(e)))
            imBlock->Entnehmen(schueler);
    }
}

void Teilblockung::SchuelerAusKursNehmen(qint64 schueler, KursDaten& kurs)
{
    // He must leave the course before KursImBlockHaelt is asked, or this very course would keep
    // him in its blocks. If it lies in blocks 2 and 5 and another of his courses lies in 5, only
    // the entry in block 2 goes.
    kurs.Schueler->Entnehmen(schueler);
    for (const QString& e : Blockmengen::Elemente(*kurs.Bloecke)) {
        const qint64 block = Blockmengen::Zahl(e);
        const MengePtr imBlock = SchuelerImBlock(block);
        if (imBlock && !KursImBlockHaelt(schueler, block))
            imBlock->Entnehmen(schueler);
    }
}

// Moves the student into course k of group g and returns each place that changed as group and
// course. An unknown group or course gives an empty list and changes nothing.
std::vector<Teilblockung::Kursstelle> Teilblockung::SchuelerKursSetzen(qint64 schueler, qint64 g, qint64 k)
{
    std::vector<Kursstelle> geaendert;
    const KursgruppePtr gruppe = KursgruppeZeigen(g);
    const KursDatenPtr neu = gruppe ? gruppe->ZeigeKurs(k) : nullptr;
    if (!neu)
        return geaendert;
    // Within the group he keeps only the new course, so he leaves every other one first.
    for (qint64 c = 1; c <= gruppe->Kurszahl(); ++c) {
        const KursDatenPtr kurs = gruppe->ZeigeKurs(c);
        if (c == k || !kurs->Schueler->Enthalten(schueler))
            continue;
        SchuelerAusKursNehmen(schueler, *kurs);
        geaendert.emplace_back(g, c);
    }
    // If he already sits there, the course is not reported as changed, but clashes and occupancy
    // are still dealt with below.
    if (!neu->Schueler->Enthalten(schueler)) {
        neu->Schueler->Einfuegen(schueler);
        geaendert.emplace_back(g, k);
    }
    if (Blockzahl > 0) {
        // A course of another group in one of the new course's blocks would
        // put the student twice in that block: he leaves it.
        for (qint64 j = 0; j <= KursgruppenMax(); ++j) {
            const KursgruppePtr andere = KursgruppeZeigen(j);
            // The test on j skips the student's new group, whose other courses he has already
            // left.
            for (qint64 c = 1; j != g && c <= andere->Kurszahl(); ++c) {
                const KursDatenPtr kurs = andere->ZeigeKurs(c);
                if (!kurs->Schueler->Enthalten(schueler) || MengenOperationen::Disjunkt(*kurs->Bloecke, *neu->Bloecke))
                    continue;
                SchuelerAusKursNehmen(schueler, *kurs);
                geaendert.emplace_back(j, c);
            }
        }
    }
    // Entering comes last because leaving the old course may have cleared a shared block. On a
    // move from blocks 1 and 2 to blocks 2 and 3, he first leaves 1 and 2 and is then entered in 2
    // and 3.
    SchuelerInBloeckeEinfuegen(schueler, *neu->Bloecke);
    return geaendert;
}

void Teilblockung::SchuelerMengeInBlockEinfuegen(const Menge& schueler, qint64 block)
{
    if (const MengePtr imBlock = SchuelerImBlock(block))
        imBlock->MengeEinfuegen(schueler);
}

void Teilblockung::SchuelerMengeAusBlockEntnehmen(const Menge& schueler, qint64 block)
{
    if (const MengePtr imBlock = SchuelerImBlock(block))
        imBlock->MengeEntnehmen(schueler);
}

void Teilblockung::ErmittleUmwahlenNeu()
{
    // The calculator is kept after the run so that UmwahlenEintragen can take over its result
    // again later.
    zSchuelerUmwahlen = std::make_shared<UmwahlRechner>(*this);
    Umwahlen = zSchuelerUmwahlen->ZeigeUmwahlen();
}

void Teilblockung::UmwahlenEintragen()
{
    // Without a kept check (a new, copied or read part-blocking) there is no
    // result to take over; the set stays.
    if (zSchuelerUmwahlen)
        Umwahlen = zSchuelerUmwahlen->ZeigeUmwahlen();
}

void Teilblockung::ErmittleUmwahlEinesSchuelers(qint64 schueler)
{
    // The basis is built from the present state, so moves since the last full check count. The set
    // is corrected in both directions: the student is added or removed by the new result.
    const SchuelerUmwahlDaten daten(schueler, Umwahlgrundlage(*this));
    if (daten.MussUmwaehlen) {
        Umwahlen->Einfuegen(schueler);
    } else {
        Umwahlen->Entnehmen(schueler);
    }
}

// An empty set of blocks gives true, and a block without a student set is no obstacle.
bool Teilblockung::SchuelerInBloeckenMoeglich(qint64 schueler, const Menge& bloecke) const
{
    for (const QString& e : Blockmengen::Elemente(bloecke)) {
        const MengePtr imBlock = SchuelerImBlock(Blockmengen::Zahl(e));
        if (imBlock && imBlock->Enthalten(schueler))
            return false;
    }
    return true;
}

MengePtr Teilblockung::ZeigeNichtVerteilteSchueler() const
{
    // Collecting in a set lists a student once even if several groups have not placed him.
    auto schueler = std::make_shared<Menge>();
    for (qint64 j = 0; j <= KursgruppenMax(); ++j)
        schueler->MengeEinfuegen(*KursgruppeZeigen(j)->ZeigeRestSchueler());
    return schueler;
}

void Teilblockung::HalbjahrAendern(qint64 halbjahr, const Menge& faecher)
{
    Halbjahr = halbjahr;
    qint64 i = 0;
    while (i <= KursgruppenMax()) {
        const KursgruppePtr gruppe = KursgruppeZeigen(i);
        if (faecher.Enthalten(gruppe->Fach)) {
            gruppe->HalbjahrAendern(halbjahr);
            ++i;
        } else {
            // The position is not advanced, because the next group moves up into the gap: after
            // deleting position 1 of 0 to 2, the former 2 is at 1. The upper end is read anew on
            // each pass for the same reason.
            Kursgruppenliste->Loeschen(i);
        }
    }
    ErmittleUmwahlenNeu();
}

// Empties the occupancy and enters the courses again in list order, so a course entered earlier
// has precedence. The result names each student whom entering removed from a course, with group,
// course and block. Say student 12 sits in course 1 of group 0 and course 2 of group 3, both in
// block 4: when the second entry drops him, the record is 3, 2, 12, 4.
std::vector<Teilblockung::Doppelbelegung> Teilblockung::BelegungNeuAufbauen()
{
    std::vector<Doppelbelegung> entnommen;
    AktuelleBlockVerteilung->Zuruecksetzen();
    for (qint64 g = 0; g <= KursgruppenMax(); ++g) {
        const KursgruppePtr gruppe = KursgruppeZeigen(g);
        for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k) {
            KursDaten& kurs = *gruppe->ZeigeKurs(k);
            // KursEintragen can shorten the student set, so the comparison below needs a copy from
            // before.
            const MengePtr vorher = kurs.Schueler->Clone();
            // The occupancy before this course holds exactly the courses
            // entered so far: the block a removed student already sat in.
            std::vector<std::pair<qint64, MengePtr>> bloecke;
            for (const QString& e : Blockmengen::Elemente(*kurs.Bloecke)) {
                const qint64 b = Blockmengen::Zahl(e);
                // A copy is needed here too: entering the course changes the block's set, which
                // would then no longer show only the earlier courses.
                if (const MengePtr imBlock = SchuelerImBlock(b))
                    bloecke.emplace_back(b, imBlock->Clone());
            }
            KursEintragen(kurs);
            for (qint64 i = 1; i <= vorher->Anzahl(); ++i) {
                const qint64 id = vorher->Element(i).toLongLong();
                if (kurs.Schueler->Enthalten(id))
                    continue;
                // Stays 0 when he was in none of the course's blocks before; otherwise the first
                // such block in the course's order is reported.
                qint64 block = 0;
                for (const auto& [b, imBlock] : bloecke) {
                    if (imBlock->Enthalten(id)) {
                        block = b;
                        break;
                    }
                }
                entnommen.push_back({g, k, id, block});
            }
        }
    }
    return entnommen;
}

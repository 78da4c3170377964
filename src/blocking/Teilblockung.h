#pragma once

#include "blocking/BlockVerteilung.h"
#include "blocking/Blockdaten.h"
#include "blocking/BlockgruppenListe.h"
#include "blocking/Kursgruppenliste.h"
#include "blocking/UmwahlRechner.h"
#include "core/Feldgrenzen.h"
#include "core/Menge.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <utility>
#include <vector>

class Datenstrom;
class Klausurplanungen;
class SchuelerVerteilung;

// One independent block problem of a blocking: its blocks (numbered from 1),
// its course groups, the occupancy of its blocks and the students who must
// change a course choice under the present blocks.
class Teilblockung
{
public:
    // A new, empty part-blocking with blocks named "1" to the count.
    Teilblockung(const QString& bezeichnung, qint64 halbjahr, qint64 blockzahl);
    // Takes the objects as they are (the copies use it).
    Teilblockung(const QString& bezeichnung, qint64 halbjahr, qint64 blockzahl, const BlockVerteilungPtr& verteilung,
                 const MengePtr& umwahlen, const KursgruppenlistePtr& kursgruppen);
    // Reads a part-blocking of the blocking's half-year. Block numbers
    // outside 1 to the block count are dropped from every course's blocks and
    // locked blocks; the occupancy is rebuilt from the courses.
    Teilblockung(qint64 halbjahr, Datenstrom& strom, qint64 version);

    // The name goes through the stream's free-text filter, by which an
    // anonymised copy replaces the people's names in it.
    bool Speichern(Datenstrom& strom, bool anonym) const;
    // The most UTF-8 bytes the document keeps of the name (one length byte).
    // The writer cannot cut it, so a longer name would fail every save:
    // editors refuse it.
    static constexpr qint64 MaxBytesBezeichnung() { return Feldgrenzen::KurzerText; }
    std::shared_ptr<Teilblockung> Clone() const;
    // The copy for a blocking made from another one: new block identifiers,
    // the course groups' template copies.
    std::shared_ptr<Teilblockung> Vorlage() const;

    // The group at the position (from 0); nullptr outside the list.
    KursgruppePtr KursgruppeZeigen(qint64 position) const { return Kursgruppenliste->LiefereKursgruppe(position); }
    qint64 KursgruppenMax() const { return Kursgruppenliste->MaxKursgruppe(); }
    // Distribution first, then the count, then the groups, which drop the
    // blocks above a lowered count from their courses.
    void SetzeBlockZahl(qint64 anzahl);
    QString BlockBezeichnung(qint64 block) const;
    void BlockBezeichnungSetzen(qint64 block, const QString& bezeichnung);
    QString BlockID(qint64 block) const;
    qint64 MaximaleKursZahlInBloecken() const { return AktuelleBlockVerteilung->MaximaleKurszahl; }

    // Passed on to the block distribution.
    void KursEintragen(KursDaten& kurs) { AktuelleBlockVerteilung->KursEintragen(kurs); }
    void KursEntnehmen(const KursDaten& kurs) { AktuelleBlockVerteilung->KursEntnehmen(kurs); }
    void KursInBlockEintragen(const KursDaten& kurs, qint64 block);
    void KursAusBlockEntnehmen(const KursDaten& kurs, qint64 block);
    void SchuelerAusBlockEntnehmen(const Menge& schueler, qint64 block);
    MengePtr SchuelerImBlock(qint64 block) const { return AktuelleBlockVerteilung->SchuelerImBlock(block); }

    // A student whom entering the courses took out of a course: he already
    // sat in the block through a course entered before (group and course
    // numbers as KursgruppeZeigen and ZeigeKurs count them).
    struct Doppelbelegung
    {
        qint64 Gruppe = 0;
        qint64 Kurs = 0;
        qint64 Schueler = 0;
        qint64 Block = 0;
    };
    // The occupancy rebuilt as reading a stored part-blocking rebuilds it:
    // emptied, then every course entered, groups in list order. Returns the
    // students this took out of a course, in that order.
    std::vector<Doppelbelegung> BelegungNeuAufbauen();

    // The student in or out of the student sets of the blocks of the set.
    void SchuelerInBloeckeEinfuegen(qint64 schueler, const Menge& bloecke);
    void SchuelerAusBloeckenEntnehmen(qint64 schueler, const Menge& bloecke);
    void SchuelerMengeInBlockEinfuegen(const Menge& schueler, qint64 block);
    void SchuelerMengeAusBlockEntnehmen(const Menge& schueler, qint64 block);

    // The student out of the course's students and out of those of its
    // blocks in which no other course of the part-blocking still holds him:
    // a student who sits in two courses of one block keeps his place there
    // when he leaves one of them.
    void SchuelerAusKursNehmen(qint64 schueler, KursDaten& kurs);
    // A course as its group's position (from 0) and its number (from 1).
    using Kursstelle = std::pair<qint64, qint64>;
    // The student's course of group g set to course k, as a move by hand
    // sets it: he leaves every other course of the group, joins course k,
    // and, where the part-blocking has blocks, leaves every course of another
    // group that shares a block with course k; then he sits in course k's
    // blocks. Each course is left as SchuelerAusKursNehmen leaves it, so one
    // student stays in at most one course of the group and of each block.
    // The courses whose students changed: those of the group he left, course
    // k when he joined it, then those he left for a shared block. Nothing
    // changes when the numbers name no course.
    std::vector<Kursstelle> SchuelerKursSetzen(qint64 schueler, qint64 g, qint64 k);

    // The course changes: determined anew for every student with a new
    // check, which is kept; taken over again from the kept check; corrected
    // for one student.
    void ErmittleUmwahlenNeu();
    void UmwahlenEintragen();
    void ErmittleUmwahlEinesSchuelers(qint64 schueler);
    // True when the student sits in none of the blocks of the set (true for
    // the empty set).
    bool SchuelerInBloeckenMoeglich(qint64 schueler, const Menge& bloecke) const;
    // The students who take a subject of the part-blocking and sit in none
    // of its courses.
    MengePtr ZeigeNichtVerteilteSchueler() const;

    // Keeps the groups of the allowed subjects (adapted to the half-year),
    // deletes the others and determines the course changes anew.
    void HalbjahrAendern(qint64 halbjahr, const Menge& faecher);

    // Following the document (Teilblockung_Reaktionen.cpp). None of them asks,
    // shows or marks anything; positions outside the student list and numbers
    // that name no student change nothing.
    //
    // The student saved from list position alt (0: new in the list) to neu:
    // a new student joins the groups he belongs to without a course; any
    // other is sorted in again. The course changes are determined anew.
    void MSchuelerGeaendert(qint64 alt, qint64 neu, qint64 halbjahr);
    // Every student of the set sorted in again, then the course changes once.
    void MSchuelerImportiert(const Menge& schueler, qint64 halbjahr);
    // The students leave the course changes, the groups, courses and blocks.
    void MSchuelerLoeschen(const Menge& schueler);
    // Both rebuild the subject students of every group from the student list,
    // the occupancy, the work list and the course changes.
    void MSchuelerAPOGeaendert(const Menge& schueler);
    void MAPODateiGeaendert();
    // Removes, from the last group to the first, the groups of subjects the
    // rule file no longer allows in the half-year; each removal is reported
    // to the exam plans when given (position is this part-blocking's).
    void MErlaubteFaecherGeaendert(qint64 position, qint64 halbjahr, Klausurplanungen* plaene);
    // The groups of the subjects recompute their subject students and enter
    // their courses again; then the course changes are determined anew.
    void MErlaubteKurseGeloescht(const Menge& faecher);
    // Courses with the old abbreviation (letter case ignored) get the new one.
    void MLehrerGeaendert(const QString& alt, const QString& neu);
    // Every group admits every regulation version of the rule file.
    void KursgruppenAnAPOAnpassen();
    // Removes the timetable entries the timetable settings exclude.
    void MPlanAnders();

    // The heuristic blocking (Teilblockung_Heuristik.cpp). A run is one
    // preparation, then BlockungStarten, then BlockeEinFach as often as
    // wanted.
    //
    // Occupancy rebuilt from the courses' blocks, trials cleared, work list
    // filled by rating.
    void BlockungVorbereiten();
    // The same, every course first losing its blocks and timetable and, when
    // redistributable, its students.
    void BlockungNeu();
    // Cursor to the start, bound = present course changes, fresh estimates
    // from the placed blocks.
    void BlockungStarten();
    // Blocks the next group not yet completely placed; false when none is
    // left or when it cannot be blocked.
    bool BlockeEinFach();
    // Blocks the group at the position of the work list: keeps the trial that
    // leaves the fewest students who must change; false, after the message,
    // when the group has not even a first trial.
    bool FachGeblockt(qint64 position);
    // Prepares a copy for the automatic blocking: blocks and/or
    // redistributable students cleared, work list in list order.
    void AUTBlockung(bool neueBlockung, bool neueVerteilung);

    // One group's search, kept between its trials so that a cooperative job
    // can make one trial per slice; FachGeblockt runs the same steps at once.
    struct Fachsuche
    {
        KursgruppePtr Gruppe;
        // The fewest course changes of a trial so far.
        qint64 Beste = 0;
        // The trials made, the first included.
        qint64 Versuche = 0;
    };
    // The first trial of the group at the position; false after the message.
    // Given fehlfach, the subject goes there instead of into a message (a
    // job shows it once its timer has stopped).
    bool FachsucheBeginnen(qint64 position, Fachsuche& suche, QString* fehlfach = nullptr);
    // One further trial; false, without a trial, once the best trial needs
    // no more changes than the bound or the trials are exhausted.
    bool FachsucheWeiter(Fachsuche& suche);
    // Commits the best trial and enters the group's courses into the occupancy.
    void FachsucheAbschliessen(Fachsuche& suche);
    // A copy for a job that works in place of this part-blocking: Clone,
    // whose groups carry their students-per-course estimate, so the job's
    // trials weigh the blocks as a run on this part-blocking would.
    std::shared_ptr<Teilblockung> Arbeitskopie() const;
    // "Mit den Vorgaben ist eine Blockverteilung des Faches … nicht möglich."
    static QString KeineBlockverteilung(const QString& fach);

    // The distribution of students (Teilblockung_Verteilung.cpp):
    // occupancy rebuilt, single-course groups filled, every student prepared.
    void VerteilungVorbereiten();
    // The first part of it: occupancy and single-course groups, and a new
    // run whose students are not prepared yet (a job prepares them one by one).
    void VerteilungAnlegen();
    // Distributes the prepared students one after another; nothing without a
    // preparation.
    void VerteilungStarten();
    // Empties the redistributable courses and rebuilds the occupancy.
    void VerteilungLeeren();
    // The run of the last preparation; nullptr before one.
    std::shared_ptr<SchuelerVerteilung> Verteilung() const { return zSchuelerVerteilung; }

    // The heuristic's work list, the estimates and the bound of its run;
    // working state, neither stored nor copied.
    BlockgruppenListePtr BlockListe = std::make_shared<BlockgruppenListe>();
    Blockdaten ztempBlockDaten;
    qint64 zBesteUmwahlZahl = 0;

    qint64 Blockzahl = 0;
    QString Bezeichnung;
    BlockVerteilungPtr AktuelleBlockVerteilung;
    MengePtr Umwahlen;
    KursgruppenlistePtr Kursgruppenliste;
    qint64 Halbjahr = 0;

private:
    // Every course prepared by that step and entered into the block
    // distribution, every group into the work list by its rating.
    void ArbeitslisteAufbauen(void (KursDaten::*kursVorbereiten)());
    // Enters every course of every group into the distribution, in order:
    // a student in several courses of one block stays in the first of them
    // (KursEintragen), once he has left those of groups his course path does
    // not hold, where one of the others is of a group it holds.
    void AlleKurseEintragen();
    // Takes each student who stands in several courses of one block out of
    // those of groups his course path does not hold, where another of them
    // is of a group it holds. So it is where a file held one number for two
    // students, each placed in a course of his own subjects: the course of
    // the subject of the one who keeps the number keeps him.
    void FremdeKurseImBlockEntnehmen();
    // Brings the student's membership of every group in line with his
    // course path; a student who leaves a group leaves its courses, and their
    // blocks where no course he keeps lies in them too; one who joins a
    // group gets no course.
    void SchuelerNeuEinsortieren(qint64 schueler, qint64 halbjahr);
    // A course that holds the student lies in the block.
    bool KursImBlockHaelt(qint64 schueler, qint64 block) const;
    // Subject students, occupancy, work list and course changes anew.
    void Neuaufbau();

    UmwahlRechnerPtr zSchuelerUmwahlen;
    std::shared_ptr<SchuelerVerteilung> zSchuelerVerteilung;
};

using TeilblockungPtr = std::shared_ptr<Teilblockung>;

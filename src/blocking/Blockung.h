#pragma once

#include "blocking/KursDatenliste.h"
#include "blocking/Teilblockung.h"
#include "core/Feldgrenzen.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QtGlobal>

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <vector>

class BlockungsDruck;
class Datenstrom;
class Klausurplanungen;
class Menge;

// One named course organisation of a half-year: its part-blockings
// (positions from 0), whether it is the half-year's active blocking, and its
// timetable plan versions.
class Blockung
{
public:
    // A new blocking without part-blockings, inactive, with one plan version.
    explicit Blockung(const QString& bezeichnung = QString(), qint64 halbjahr = 0);
    // Reads a blocking; documents before format version 24 have one plan version.
    Blockung(Datenstrom& strom, qint64 version);

    // The name goes through the stream's free-text filter, by which an
    // anonymised copy replaces the people's names in it.
    bool Speichern(Datenstrom& strom, bool anonym) const;
    // The most UTF-8 bytes the document keeps of the name (one length byte).
    // The writer cannot cut it, so a longer name would fail every save:
    // editors refuse it, and names the program lengthens keep within it.
    static constexpr qint64 MaxBytesBezeichnung() { return Feldgrenzen::KurzerText; }
    // A deep copy with the same name, active flag and plan fields.
    std::shared_ptr<Blockung> Clone() const;
    // A template: named + " Kopie", inactive, one plan version, the
    // part-blockings' templates (new block identifiers).
    std::shared_ptr<Blockung> Vorlage() const;

    void TeilBlockungAnfuegen(const TeilblockungPtr& teilblockung);
    qint64 TeilBlockungMax() const { return static_cast<qint64>(zTeilBlockung.size()) - 1; }
    // The part-blocking at the position; nullptr outside 0 to TeilBlockungMax.
    TeilblockungPtr TeilBlockungZeigen(qint64 position) const;
    // Visits every course in stored order: part-blockings, their groups, the
    // groups' courses from 1, each with its group and its place (part-blocking
    // t, group g, course k). Missing part-blockings, group lists, groups and
    // courses are passed over.
    void KurseDurchlaufen(
        const std::function<void(const Kursgruppe& gruppe, KursDaten& kurs, qint64 t, qint64 g, qint64 k)>& tun) const;
    void TeilBlockungLoeschen(qint64 position);
    void TeilblockungSetzen(qint64 position, const TeilblockungPtr& teilblockung);
    // Moves the part-blocking so that it ends at position nach.
    void TeilBlockungVerschieben(qint64 von, qint64 nach);
    // The first part-blocking of the name (letter case ignored), or nullptr.
    TeilblockungPtr TeilblockungZeigen(const QString& bezeichnung) const;
    // Its position, -1 when no part-blocking has the name.
    qint64 TeilblockungNummer(const QString& bezeichnung) const;

    // Moves the blocking to another half-year and makes it inactive; the
    // course groups follow the subjects the rule file allows there.
    void HalbjahrAendern(qint64 halbjahr);
    void KursgruppenlistenSortieren();

    // Gathers every course of every part-blocking, naming each subject, "-",
    // course kind and number (M-GK2), for the lookup by designation.
    void SammleAlleKurse();
    // The first gathered course whose designation equals the text (letter
    // case ignored); nullptr before the first gathering.
    KursDatenPtr LiefereKursDatenZurBezeichnung(const QString& bezeichnung) const;
    // Gathers, reconciles every course's teacher abbreviation with the
    // teacher list and marks the document changed.
    void KuerzelPruefen();
    // The first course, over the part-blockings, their course groups and
    // their courses in order, whose identifier equals the text (letter case
    // ignored); found without gathering first.
    KursDatenPtr LiefereKursDatenByID(const QString& id) const;

    // The lists' questions (Blockung_Abfragen.cpp); a miss gives nullptr or
    // the empty text. The student's course in the subject (letter case
    // ignored): the first course, through the part-blockings and their
    // groups of the subject in order, that holds the student.
    KursDatenPtr LiefereKursDaten(qint64 schueler, const QString& fach) const;
    // That course's number within its group as text.
    QString LiefereKursnummer(qint64 schueler, const QString& fach) const;
    // That course's block numbers joined by "," in set order ("3,5").
    QString LiefereBlocknummer(qint64 schueler, const QString& fach) const;
    // The names of that course's blocks joined by ",".
    QString LiefereBlockBezeichnung(qint64 schueler, const QString& fach) const;
    // The label of the last course of the subject that holds the student:
    // the subject as passed, then with the flags the separator and the
    // course kind, the separator and the number, and "(" blocks ")"
    // (M_GK_2(3,5); MGK2 with an empty separator).
    QString LiefereKursBezeichnung(qint64 schueler, const QString& fach, bool mitKursart, bool mitNummer,
                                   bool mitBloecken, const QString& trenner) const;
    // Over the students of the list rows (row r is position r + 1 of the
    // document's student list), the largest number of course groups that
    // take the student but do not place him: no course holds him, or the
    // first that does lies in another number of blocks than the group asks.
    qint64 LiefereMaxUngeblockteFaecher(const Menge& zeilen) const;

    // Following the document (Blockung_Reaktionen.cpp): each is passed to
    // every part-blocking in order, with the blocking's half-year where the
    // part-blocking needs it.
    void MSchuelerGeaendert(qint64 alt, qint64 neu);
    void MSchuelerLoeschen(const Menge& schueler);
    void MSchuelerAPOGeaendert(const Menge& schueler);
    void MLehrerGeaendert(const QString& alt, const QString& neu);
    // Acts only when the half-years hold the blocking's; removed groups are
    // reported to the exam plans only by the active blocking, since the exam
    // courses name groups by their positions in it.
    void MErlaubteFaecherGeaendert(const Menge& halbjahre, Klausurplanungen* plaene);
    void MAPODateiGeaendert();
    void MErlaubteKurseGeloescht(const Menge& faecher);
    void MSchuelerImportiert(const Menge& schueler);
    void KursgruppenAnAPOAnpassen();
    void MPlanAnders();

    // The documents for outside programs (Blockung_Austausch.cpp). Lists
    // without an element are written as {}; the caller writes the root in
    // the indented layout (dump(2)). The class text is that of the
    // blocking's learning period.
    //
    // The course lists for the web platform: the courses taken (all, or
    // those whose identifiers the set holds) with their students who have a
    // surname, first names and birth date, each with his course-kind code of
    // the current half-year; the learning period is the current half-year's.
    // Taken courses left without a student are named in one warning.
    nlohmann::ordered_json AlsJSON2Portavo(bool alleKurse, const Menge& kursIDs) const;
    // Every course for the timetable program: designation, subject, class,
    // teacher, couplings and weekly hours.
    nlohmann::ordered_json AlsJSON2Horavi() const;
    // The same courses as one line of XML, without designation, teacher and
    // block identifiers.
    QString AlsXML() const;
    // Every course for Velko with its students, couplings and hours, under
    // the blocking's learning period.
    nlohmann::ordered_json AlsJSON2Velko() const;

    // The timetable program's answer (Blockung_Planimport.cpp). Reads the
    // text as a JSON object: an empty or blank text is an empty object;
    // malformed text, or one that is no object, gives the JSON failure
    // message and false.
    static bool PlanDokumentLesen(const QByteArray& text, QJsonObject& dokument);
    // The same without a message: fehler holds the message's text.
    static bool PlanDokumentLesen(const QByteArray& text, QJsonObject& dokument, QString& fehler);
    // Replaces the timetables of every course by the placements of the
    // document's known courses, takes over their teachers, sets PlanVersionen
    // to the highest version and sends MessagePlanImport. The whole document
    // is checked first: on a faulty element, a refused check or a declined
    // question nothing changes and the result is false.
    bool JSONImport(const QJsonObject& dokument);

    // JSONImport in steps, for a job that shows its progress: the document's
    // elements are checked a few at a time and nothing is asked or changed
    // until Uebernehmen, which does the rest of JSONImport. The blocking
    // must outlive the import.
    class Planimport
    {
    public:
        Planimport(Blockung& blockung, const QJsonObject& dokument);
        ~Planimport();
        Planimport(const Planimport&) = delete;
        Planimport& operator=(const Planimport&) = delete;

        // The elements of the document and how many are checked.
        qint64 Anzahl() const;
        qint64 Geprueft() const;
        // Checks up to anzahl more elements; true while elements remain.
        bool Pruefen(qint64 anzahl);
        // Once every element is checked: reports the faulty ones, asks about
        // the unknown courses and puts the timetables in place; false when
        // nothing changed.
        bool Uebernehmen();

    private:
        struct Stand;
        std::unique_ptr<Stand> zStand;
    };

    // Timetable plan versions (Blockung_Plan.cpp). The version that holds in
    // the calendar week: 1 unless there are two versions, then 1 in the even
    // weeks exactly when Plan1GeradeWochen (week 0 is even, -3 odd).
    qint64 PlanVersion(qint64 kalenderwoche) const;
    // With one version and given version 1: a second version, every course
    // receiving a copy of each of its version-1 entries; Plan1GeradeWochen
    // set. Anything else changes nothing, so a blocking keeps one or two
    // versions.
    void ErzeugeNeuePlanVersion(qint64 version);
    // With two versions: the version's entries leave every course, those of
    // the later version move down. A version that does not exist, or the
    // last one left, is not deleted.
    void LoeschePlanVersion(qint64 version);
    // The student's timetable: the entries of every course that holds him, of
    // every version, each with the course information "D GK 2 (R12)"; the
    // courses themselves stay as they are.
    StundenplanPtr LieferePlan(qint64 schueler) const;

    // The printout (Blockung_Drucken.cpp): the heading on every page, then
    // per part-blocking its blocks, its students who must change and its
    // course groups with one line per course.
    void DruckenUebersicht(BlockungsDruck& drucker);
    void DruckenKopf(BlockungsDruck& drucker);
    // A new page with its heading once the cursor is below the break line.
    void NeueSeiteCheck(BlockungsDruck& drucker);
    void DruckenBlockung(BlockungsDruck& drucker, const Teilblockung& teil);
    void DruckenUmwahl(BlockungsDruck& drucker, const Teilblockung& teil);
    void DruckenKurse(BlockungsDruck& drucker, const Teilblockung& teil);

    QString Bezeichnung;
    bool Aktuell = false;
    qint64 Halbjahr = 0;
    qint64 PlanVersionen = 1;
    // With two plan versions: version 1 holds in the even calendar weeks.
    bool Plan1GeradeWochen = true;

    // Print state, only meaningful while a print runs: the baseline of the
    // last line in printer units and the page number from 1.
    qint64 zDruckCursor = 0;
    qint64 zDruckSeite = 1;

private:
    struct Plandokument;
    // Lists moved and unknown courses and asks whether to go on without the
    // unknown ones; true when the import may go ahead.
    bool JSONImportMoeglich(const Plandokument& dokument) const;

    std::vector<TeilblockungPtr> zTeilBlockung;
    KursDatenlistePtr zAlleKursDaten;
};

using BlockungPtr = std::shared_ptr<Blockung>;

#pragma once

#include "blocking/Blockungen.h"
#include "blocking/Lehrerkonflikte.h"
#include "core/Menge.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class CNFTeilblockung;
class Codierer;
class Klausurplanungen;
class OrganisationsDaten;
class QObject;
class VerteilungsAuftrag;

// What the blocking window does without its widgets: it owns the working
// copies of all blockings and exam plans, the selection every page shows, the
// change tracking, saving back into the document, the commands of the
// overview page and the reactions to the document's change messages. The
// window wires its controls to these operations and shows their state; every
// question and message goes through the dialog seam, so the whole of it runs
// headless in tests.
//
// Numbering: blockings and part-blockings from 0 (-1 for none), half-years
// from 1 to 6.
class BlockSteuerung
{
public:
    // Takes deep copies of the document's blockings and of its exam plans,
    // bound to the copied blockings, and selects the starting blocking.
    BlockSteuerung();

    // --- selection ---
    // The current blocking of the document's current half-year, otherwise the
    // first blocking; with its part-blocking 0. Nothing without blockings.
    void StartAuswahl();
    // Blocking i with its part-blocking 0; an index outside the list changes
    // nothing.
    void BlockungWaehlen(qint64 i);
    // Part-blocking i of the selected blocking.
    void TeilblockungWaehlen(qint64 i);

    // --- change tracking ---
    // Called after every change of the copies: the window holds unsaved work,
    // and a change of the current blocking of its half-year records that
    // half-year for the message sent on saving.
    void Geaendert();
    void GeaendertReset();
    // Told whenever the changed state may have changed: whether "Sichern" is on.
    std::function<void(bool)> SichernZustand;

    // --- saving and closing ---
    // Hands fresh copies of the working copies to the document, after the
    // exam plans have gathered their students and run their check; marks the
    // document changed and announces the changed half-years. What the check
    // took out of the plans is listed in a warning afterwards. Before, every
    // occupancy is rebuilt as reading the file rebuilds it; a student who sat
    // in two courses of one block leaves the later one, and a warning lists
    // them. True when that took anybody out of a course.
    bool Zurueckschreiben();
    // The write-back when there is something to save, then the changed state
    // is cleared; true as Zurueckschreiben.
    bool Sichern();
    // How a save question before a closing was answered: Gesichert when
    // nothing was unsaved or "Ja" wrote it back (the changed state cleared),
    // Verworfen for "Nein" (work and changed state stay until the closing
    // really happens), Abgebrochen for "Abbrechen", which stops the closing.
    enum class Abschluss { Gesichert, Verworfen, Abgebrochen };
    // The window closes: unless the program quits, unsaved work brings the
    // question whether to save it first; false keeps the window open
    // ("Abbrechen").
    bool Schliessen(bool anwendungWirdBeendet);
    // The question of a closing document or program.
    Abschluss FensterGesichert();
    // Asks whether to write unsaved work back ("Ja", "Nein", "Abbrechen");
    // "Ja" writes it back and clears the changed state.
    Abschluss SichernFragen(const QString& frage);

    // --- blockings of the overview page ---
    // A new blocking of the current half-year, "Neue Blockung" made unique,
    // with one part-blocking "1. Teilblockung" of one block; selected.
    void BlockungNeu();
    // A copy of the selected blocking at the end, selected with the same
    // part-blocking position.
    void BlockungKopieren();
    // Asks, then deletes the selected blocking (with the exam plans of its
    // half-year when it was current there) and selects afresh; true when
    // deleted.
    bool BlockungLoeschen();
    // Applies the chosen half-year (after a question) and the typed name
    // (made unique with a counter). False when the half-year was refused, so
    // the window chooses the blocking's own half-year again.
    bool BlockungAendern(qint64 halbjahr, const QString& name);
    // Makes blocking i the current blocking of its half-year; a half-year
    // with exam plans asks first (frage is the question's wording). True when
    // the flags changed.
    bool AktuellMachen(qint64 i, const QString& frage);
    bool DoppelKlick(qint64 i);
    // A drop of "kuvra.blockunginslot" data on slot i (0 to 5, half-year
    // i + 1); a blocking of another half-year is refused with a message.
    bool SlotAblegen(qint64 slot, const QString& daten);
    // The data of that drag: the blocking's position, "*", its half-year.
    static QString SlotDaten(qint64 i, qint64 halbjahr);
    // Moves the blocking from one position to another (of the list without
    // it) and selects it there.
    void BlockungVerschieben(qint64 von, qint64 nach);
    // Puts the blockings in the order of a column of the list: 1 the name,
    // 2 the half-year number; the selected blocking stays selected. Neither a
    // change nor marked as one.
    void BlockungenSortieren(qint64 spalte, bool aufsteigend);

    // --- part-blockings ---
    void TeilblockungNeu();
    // Asks ("Nein" is the default), then deletes the selected part-blocking;
    // the last one stays.
    bool TeilblockungLoeschen();
    void TeilblockungVerschieben(qint64 von, qint64 nach);
    void TeilblockungBenennen(const QString& name);
    // The block-count field left: Uebernommen when the count changed,
    // Zurueckgesetzt when the field must show the present count again (also
    // when the user keeps the courses that fewer blocks would take out).
    enum class Eingabe { Keine, Uebernommen, Zurueckgesetzt };
    Eingabe BlockzahlEingeben(const QString& text);
    // Asks before fewer blocks take courses with students out of their
    // blocks; true when there are none or the user agrees.
    bool BlockverlustBestaetigt(qint64 bloecke) const;

    // The average number of students per course over the selected
    // part-blocking or over all part-blockings of the blocking; empty without
    // a blocking or a course.
    QString SchuelerDurchschnitt(bool nurTeilblockung) const;

    // --- the distribution page (BlockSteuerung_Verteilen.cpp) ---
    // Course groups by their position in the selected part-blocking's list
    // (from 0), courses by their number in the group (from 1).
    KursgruppePtr VerteilGruppe(qint64 g) const;
    KursDatenPtr VerteilKurs(qint64 g, qint64 k) const;
    // The mark "neu" of course k of group g, or of every course of the group
    // for k 0; marks the window changed and determines the course changes.
    void NeuVerteilenSetzen(qint64 g, qint64 k, bool neu);
    // The same mark for every course of the part-blocking (the heading "neu").
    void NeuVerteilenAlleSetzen(bool neu);
    // A new number of parallel courses for group g (0 to 9), as on the
    // courses page, where 0 is not offered: dropped courses leave their
    // blocks and the exam plans, and the change is marked; courses with
    // students are asked about first. True when the number changed.
    bool VerteilKurszahlSetzen(qint64 g, qint64 anzahl);
    // Empties the courses open for a new distribution in the groups given
    // and rebuilds the blocks' students. Nothing without a group.
    bool VerteilungLeeren(const QList<qint64>& gruppen);
    // The heuristic distribution of the selected part-blocking as a job; it
    // puts its copy in the part-blocking's place only when it finishes, and
    // VerteilungUebernehmen then selects that copy and marks the change.
    VerteilungsAuftrag* VerteilungsAuftragAnlegen(QObject* eltern);
    void VerteilungUebernehmen(const VerteilungsAuftrag& auftrag);
    // The automatic distribution: the confirmed limits taken over (the limit
    // on course changes is the number of students who must change now), a
    // prepared copy encoded; the refusal of the encoding, empty when done.
    void VerteilungsVorgabenUebernehmen(qint64 maxDifferenz, qint64 maxKursteilnehmer, bool neueVerteilung);
    QString VerteilungCodieren();
    // The solved copy's blocks, students and course changes read back from
    // the model; the copy takes the part-blocking's place.
    void VerteilErgebnisZeigen();
    std::shared_ptr<Teilblockung> zTeilblockungNeu;
    std::shared_ptr<Codierer> zCodierer;
    std::shared_ptr<CNFTeilblockung> zCNFTeilblockung;

    // A press on student id (named name) while course k of group g is
    // selected: out of the course when in it, into it when in no course of
    // the group and free in its blocks; refusals and a new course change
    // are told in messages.
    // A refused press that follows taking the same student out of another
    // course of the group undoes that: the move changes nothing.
    enum class Klick { Nichts, Hinein, Heraus, BlockBelegt };
    Klick SchuelerKlicken(qint64 g, qint64 k, qint64 id, const QString& name);
    // A drop of "kuvra.kursschueler" data (a course's student set in text
    // form) on course k of group g: every student who may go there joins it;
    // one message for those who may not. The number of students placed.
    qint64 KursSchuelerAblegen(qint64 g, qint64 k, const QString& daten);

    // --- the students page ---
    // The shown student (-1 for none) and his view of the selected blocking.
    qint64 zAktSchuelerID = -1;
    std::shared_ptr<OrganisationsDaten> zOrganisationsDaten;
    void OrganisationsdatenWechseln();
    // The shown student's course in row zeile of part-blocking i set to
    // course n: out of his old course of the group, into n unless it was
    // his; with blocks also out of every other course of the part-blocking
    // that shares a block with n. The changed courses as (row, course).
    QList<std::pair<qint64, qint64>> SchuelerKursSetzen(qint64 i, qint64 zeile, qint64 n);
    // The course changes of part-blocking i determined anew.
    void UmwahlenNeu(qint64 i);

    // --- student messages, on the copies ---
    void MSchuelerGeaendert(qint64 alt, qint64 neu);
    void MSchuelerLoeschen(const Menge& schueler);
    void MSchuelerAPOGeaendert(const Menge& schueler);

    // --- the document's change messages, mirrored on the copies ---
    // Neuaufbau: the copies were taken from the document afresh and the
    // window shows the overview page again; SeiteNeu: the shown page is
    // filled again.
    enum class Reaktion { Nichts, SeiteNeu, Neuaufbau };
    Reaktion MListeSchuelerMengeGeaendert(const Menge& schueler, qint64 teilblockung, qint64 kursgruppe, qint64 kurs);
    Reaktion MErlaubteFaecherGeaendert(const Menge& halbjahre);
    Reaktion MAPODateiGeaendert();
    Reaktion MErlaubteKurseGeloescht(const Menge& faecher);
    Reaktion MSchuelerImportiert(const Menge& schueler);

    // --- the courses page (BlockSteuerung_Kurse.cpp) ---
    // A row of the course-group list: the group's position (from 0) and the
    // course's number (from 1), 0 for the group's own row.
    struct Kurszeile
    {
        qint64 Gruppe = 0;
        qint64 Kurs = 0;
    };
    KursgruppePtr Gruppe(qint64 g) const;
    KursDatenPtr Kurs(qint64 g, qint64 k) const;
    // A new number of parallel courses for group g (at least 1): dropped
    // courses leave their blocks and, in a half-year's current blocking with
    // exam plans, the plans. Dropped courses that hold students are named
    // in a question first (default "Nein"). True when the number changed.
    bool KurszahlSetzen(qint64 g, qint64 anzahl);
    // The courses of group g from number ab on that hold students, named as
    // the lists name them ("M LK 2"), and their students.
    void KurseMitSchuelern(qint64 g, qint64 ab, QStringList& namen, Menge& schueler) const;
    // Asks whether the courses of group g from number ab on may go when
    // they hold students, naming them and the number of students affected
    // ("Nein" is the default); true without such courses.
    bool KurseLoeschenBestaetigt(qint64 g, qint64 ab) const;
    // The question of a loss of courses: what happens to them (was), the
    // number of their students, who must choose again, and frage.
    static bool KursverlustBestaetigt(const QString& titel, const QString& was, const Menge& schueler,
                                      const QString& frage);
    // The largest number of students of course k of group g; -1 for none.
    bool MaxSchuelerSetzen(qint64 g, qint64 k, qint64 hoechstens);
    // What the selected rows have in common, for the definition controls.
    struct Definition
    {
        QString Bezeichnung;
        QString Kuerzel;
        QString Bedingung;
        qint64 Bloecke = -1;
        Menge Faecher;
        Menge Versionen;
        qint64 Ausgewaehlt = 0;
    };
    Definition DefinitionAus(const QList<Kurszeile>& zeilen) const;
    // One group with one course per subject that can carry the condition in
    // the versions; refused with a message without a condition or a version.
    bool KursgruppenNeu(const Menge& faecher, const QString& kuerzel, const QString& bezeichnung,
                        const QString& bedingung, const Menge& versionen, qint64 bloecke);
    // Asks ("Nein" is the default), then deletes the groups and courses of
    // the rows with their exam courses; false after "Nein".
    bool KursgruppenLoeschen(const QList<Kurszeile>& zeilen);
    // The blocks-per-course field's text: false when it must read "1" again.
    bool BlockzahlPruefen(const QString& text) const;
    // Whether block n is locked for the row's group (every course) or course.
    bool Gesperrt(const Kurszeile& zeile, qint64 n) const;
    // Locks or unlocks block n for the row; a course in the block leaves it
    // after a question ("Nein" is the default). Herausgenommen: courses left
    // their block.
    enum class Sperre { Nichts, Geaendert, Herausgenommen };
    Sperre SperreUmschalten(const Kurszeile& zeile, qint64 n);
    // The part-blocking of the name (the first one) becomes the selected
    // one; false when it already is.
    bool TeilblockungWechselnNach(const QString& name);

    // --- the blocking page's course list (BlockSteuerung_Blocken.cpp) ---
    // One row: a group's heading (KursNr 0) or one of its courses that still
    // lacks blocks, by the group's position in the work list (FachNr).
    struct Quelleintrag
    {
        QString Name;
        qint64 FachNr = 0;
        qint64 KursNr = 0;
    };
    QList<Quelleintrag> Kursliste() const;
    // The data of "kuvra.kursinblockung": position in the work list, "*",
    // course number.
    static QString KursInBlockungDaten(qint64 fachNr, qint64 kursNr);
    // A drag from the list begins: the blocks the course may not go to (its
    // locked blocks, then those it lies in) become zGesperrteBloecke; a
    // heading leaves the set empty.
    void ZiehenBeginnen(qint64 fachNr, qint64 kursNr);
    // The heading of the group at position von dropped on a row of the group
    // at position nach: the heuristic's work list takes the new order.
    void KursgruppeVerschieben(qint64 von, qint64 nach);
    // A course dragged out of a block ("kuvra.kursausblockung": group index,
    // course, block) leaves that block; false for data that names none.
    bool KursAusBlockungAblegen(const QString& daten);
    // After a drop: the set of forbidden blocks is emptied, and the course
    // changes are computed anew when a course left its block.
    void AblageBeenden(bool entnommen);
    Menge zGesperrteBloecke;
    // --- the blocking page (BlockSteuerung_Blockraster.cpp) ---
    // The course of a drag from the course source list: group position in
    // the part-blocking's work list, course number from 1.
    KursDatenPtr BlockKurs(qint64 g, qint64 k) const;
    // A course fits block b when none of its students is already in it.
    bool KursPasst(const KursDaten& kurs, qint64 b) const;
    // A drop on the block grid: Gesetzt when the course went into block b,
    // Unpassend (after the message) when its students clash with the block's.
    enum class Ablage { Nichts, Gesetzt, Unpassend };
    // Course k of group g (course-group list) from block d into block b.
    Ablage KursVerschieben(qint64 g, qint64 k, qint64 d, qint64 b);
    // Course k of group g (work list) into block b.
    Ablage KursSetzen(qint64 g, qint64 k, qint64 b);
    // The teacher clashes of the last placement (its teacher's courses in
    // the target block) or of the last finished run (the whole
    // part-blocking): the window names them once it shows the result, as the
    // teachers window and the timetable do. They never refuse a move.
    QList<Lehrerkonflikte::Konflikt> zLehrerkonflikte;
    // Block b (from 1) takes the name as typed; marked changed in any case.
    void BlockBenennen(qint64 b, const QString& name);
    // "Neue Blockung": asks; after "Ja" the part-blocking loses its blocking
    // and its redistributable students and the course changes are
    // determined anew. False after "Nein".
    bool BlockungNeuErstellen();
    // The part-blocking a finished heuristic job put in place becomes the
    // one shown. Einzeln: the course changes stay as the job left them;
    // otherwise they are taken from the last check (determined anew without
    // one, as when the run placed no group). Marked changed; a cancelled
    // job changes nothing.
    void HeuristikUebernehmen(bool fertig, bool einzeln, qint64 geblockt);
    // "Automatik": the dialog's limits are kept; a solved SAT model is
    // entered into a prepared copy of the part-blocking. Vorbereiten builds
    // the copy, the clause store and the encoding; false (after the
    // message) when the encoding was refused.
    bool AutomatikVorbereiten(qint64 maxUmwahlen, qint64 maxDifferenz, qint64 maxKurs, bool neueBlockung,
                              bool neueVerteilung);
    // Reads the solved model into the copy and puts the copy in place of the
    // part-blocking; false when the store holds no solution.
    bool ErgebnisUebernehmen();

    // --- the course-change list (BlockSteuerung_Blockraster.cpp) ---
    // The students of a view: 0 those who must change a course choice, 1
    // those not distributed, 2 every student of the document; the first two
    // over the part-blocking or over every part-blocking of the blocking.
    // Empty without a blocking.
    Menge Umwahlmenge(qint64 ansicht, bool nurTeilblockung) const;

    // --- changing course groups (BlockSteuerung_Blockraster.cpp) ---
    // "Ändern" of the courses page on the groups at the positions: course
    // kind and name as typed, the marking condition and the rule versions
    // (the groups' students determined anew when either differs), and the
    // block count unless the field is empty. Refused with a message without
    // a marking; without a version after the question whether to keep the
    // entries. True when versions, marking or block count of a group changed.
    struct Gruppenaenderung
    {
        QString Kuerzel;
        QString Bezeichnung;
        QString Markierung;
        Menge Versionen;
        QString Blockzahl;
    };
    bool KursgruppenAendern(const QList<qint64>& gruppen, const Gruppenaenderung& aenderung);

    // --- helpers ---
    // The short name of half-year h in the loaded rule file; empty beyond its
    // half-years or without a rule file.
    static QString HalbjahrKuerzel(qint64 h);
    // The leading number of a text, truncated towards zero; 0 when the text
    // does not begin with one.
    static qint64 Zahlwert(const QString& text);
    // The wanted name, or with 1, 2, ... appended when a blocking has it.
    static QString FreierName(const Blockungen& blockungen, const QString& wunsch);

    // The most blocks of a part-blocking: its count is stored in 16 bits.
    static constexpr qint64 MaxBlockzahl = 32767;

    BlockungenPtr zAlleBlockungen;
    std::shared_ptr<Klausurplanungen> zAlleKlausurplanungen;
    BlockungPtr zBlockung;
    TeilblockungPtr zTeilblockung;
    qint64 zAktBlockung = -1;
    qint64 zAktTeilblockung = -1;
    // The students taken out of a course by a press, each with the course
    // he came from: he keeps it until he is placed again in his group or the
    // distribution is saved.
    struct Herausnahme
    {
        qint64 Blockung = -1;
        qint64 Teilblockung = -1;
        qint64 Gruppe = -1;
        qint64 Kurs = 0;
        qint64 Schueler = -1;
    };
    std::vector<Herausnahme> zHerausgenommen;
    // The entry of the student in group g of the part-blocking shown, or
    // none; the course kept is forgotten once he is placed again.
    std::vector<Herausnahme>::iterator Herausgenommen(qint64 g, qint64 id);
    void Platziert(qint64 g, qint64 id);
    bool zGeaendertAllgemein = false;
    Menge zGeaenderteSemester;

    // The last values of the solver's constraint dialogs.
    qint64 zAutUmwahlen = 0;
    qint64 zAutDifferenz = 3;
    qint64 zAutMaxKurs = 29;
    bool zAutBlockungNeu = true;
    bool zAutVerteilungNeu = true;

private:
    void KopienNehmen();
    bool Plaene(qint64 halbjahr) const;
    // The selected blocking is current and its half-year has exam plans.
    bool KlausurenBetroffen() const;
    void AusBlockNehmen(KursDaten& kurs, qint64 n);
};

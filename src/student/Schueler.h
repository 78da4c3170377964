#pragma once

#include "core/Menge.h"
#include "student/AbiturStatistikDaten.h"
#include "student/AbiturprognoseDaten.h"
#include "student/Abiturdaten.h"
#include "student/Basisdaten.h"
#include "student/KursStatistikDaten.h"
#include "student/LaufbahnDaten.h"
#include "student/SchuelerTextdaten.h"
#include "student/StundenstatistikDaten.h"
#include "student/Zeugnisdaten.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <memory>

class Darstellung;
class FachDaten;
class APOGost;
class Datenstrom;
class Kandidatenliste;
class Kursgruppe;
class Lochmuster;
class MarkListe;
class Namenstabelle;
class Pruefliste;
class Pruefling;
class SprachKurs;

// The record of one student of the open document: its identifiers, the
// stored parts (personal data, course path, Abitur, report-card and text
// records), four computed statistics records that are never stored, the
// regulation version it is planned under, eight change flags and the working
// data of the regulation checks.
//
// The student list owns its records; a window that edits a student works on a
// Clone and hands it back. Operations on the parts change them in place and
// neither mark the student changed nor send messages: the callers do that.
// The operations are virtual so that the checks and windows can replace one
// without touching the others.
class Schueler
{
public:
    // A new student: a new random GUID, the next free internal number of the
    // document's student list (a record not yet in the list does not count),
    // new personal data under the rule file's first regulation version, empty
    // parts, every change flag but the regulation version's set.
    Schueler();
    // As above, under the regulation version of that number.
    explicit Schueler(qint64 apoVersion);
    // As above, with the given GUID (the light-edition import of a student
    // the document does not hold yet).
    explicit Schueler(const QString& guid);
    // Assembles a student from its identifiers and parts, which it takes
    // over (not copies); every change flag clear, nothing derived again.
    Schueler(const QString& guid, const QString& bid, qint64 internID, const QString& schildKennung,
             BasisdatenPtr basis, LaufbahnDatenPtr laufbahn, AbiturdatenPtr abitur, ZeugnisdatenPtr zeugnis,
             SchuelerTextdatenPtr texte);
    // Reads a student record of the document format version (1 to 31) from
    // the student section. A damaged record fails the stream; the parts not
    // read are left empty, so the record stays whole.
    Schueler(Datenstrom& strom, qint64 version);
    virtual ~Schueler();

    Schueler(const Schueler&) = delete;
    Schueler& operator=(const Schueler&) = delete;

    // --- Record as a whole ---
    // A deep copy with the same identifiers, empty statistics and every change
    // flag clear; it shares nothing with this record.
    virtual std::shared_ptr<Schueler> Clone() const;
    // Name, comma, blank, call name (the first names while the call name is
    // empty); nothing trimmed.
    virtual QString Name() const;
    // The course of the subject in half-year h when the student takes it: the
    // live course of the course path; nullptr otherwise.
    virtual KursPtr LiefereKurs(const QString& fach, qint64 h) const;
    // The verdict of the last Abitur analysis.
    virtual QString PruefStatus() const;
    // The regulation version the student is planned under; nullptr when the
    // loaded rule file has none of the student's number.
    virtual std::shared_ptr<APOGost> AktuelleAPO() const { return zAktuelleAPO; }

    // --- Stored form ---
    // Writes the record in format version 31; anonym writes random sample
    // personal data instead of the real ones and leaves the record as it is.
    // Clears every change flag. False when the stream refused a value.
    virtual bool Speichern(Datenstrom& strom, bool anonym);
    // The record of an anonymised copy of a document: the given sample names,
    // and in the free texts every name of the table replaced (the student's
    // own by the sample names), so that a classmate named in a remark gets
    // the sample names of his own record.
    bool AnonymSpeichern(Datenstrom& strom, const Namenstabelle& namen, const Basisdaten::Pseudonym& pseudonym);

    // --- Light edition ---
    // Reads the student record of a light-edition choice file into this
    // student. The whole record is read first; the student changes only when
    // it was read completely, otherwise the stream is failed and the student
    // stays as it was. A record read as that of an existing student keeps
    // the student's names and rule version whatever its new-student mark
    // says (a new student's file whose read mark was not written back).
    virtual void LiteDatenEinlesen(Datenstrom& strom, bool alsBestehender = false);
    // Writes the GUID, regulation version, scrambled names, languages and
    // course path; changes nothing in the record.
    virtual void LiteDatenSpeichern(Datenstrom& strom) const;

    // --- Change flags ---
    // The eight flags as one value: work on the record that is nobody's edit
    // (a window taking over what was stored elsewhere) puts them back after.
    struct Aenderungsstand
    {
        bool APO, Basis, Laufbahn, Abitur, Zeugnis, Name, Texte, Zusatz;
    };
    Aenderungsstand Aenderungen() const;
    void AenderungenSetzen(const Aenderungsstand& stand);
    virtual bool Geaendert() const;
    virtual bool IstGeaendertName() const { return zGeaendertName; }
    virtual void GeaendertReset();
    virtual void GeaendertBasis();
    virtual void GeaendertName();
    virtual void GeaendertZeugnis();
    virtual void GeaendertTexte();
    virtual void GeaendertZusatz();
    virtual void GeaendertSprachen();
    virtual void GeaendertAbitur();
    // The course path changed in the subject: its language entry follows when
    // it is a foreign language; Abitur subjects, oral examinations and check
    // results follow.
    virtual void GeaendertLaufbahn(const QString& fach);
    // The course path changed: with true (courses or markings edited) the
    // Abitur subjects, oral examinations and check results follow; with false
    // (only grades or absences written) nothing more.
    virtual void GeaendertLaufbahn(bool anders);
    // Empties the stored check results and marks the personal data changed.
    virtual void PruefergebnisseLoeschen();

    // --- Derived data ---
    // Abitur subjects 1 to 4 from the subject markings 1 to 4 of the course path.
    virtual void AktualisiereAbiturDaten();
    // The oral-examination choice: withdraws the schedules without oral
    // grade, applies the deviation rule and, once every examination grade is
    // entered, the LK, points and Abitur rules with the expected block total.
    // Without a regulation version holding the Abitur formulas only the
    // deviation rule applies.
    virtual void ErmittleMuendlichePruefung();
    // The same choice in steps, keeping the weak subjects in zDefizite and the
    // expected block total in zPunkteprognose.
    virtual void ErmittleMuendlichePruefung2();
    // LK step of the stepwise choice; false ends the choice.
    virtual bool ErmittleMuendlichePruefungLK();
    // Points step of the stepwise choice; false ends the choice.
    virtual bool ErmittleMuendlichePruefungDefizite();
    // The forecast window's completion of a working copy: missing course
    // grades carried forward within each subject, the missing written grades
    // of Abitur subjects 1 to 3 and the oral grade of subject 4 from the
    // subject's last graded course; then the check results are cleared.
    virtual void Prognose();
    // The value of a numeric term of the check language evaluated on the
    // student; the term is consumed. While a check runs on the record (the
    // statistics after a marking), the check's prepared tables serve.
    virtual float ErmittleZahl(QString& term);
    // The language list brought in line with the course path: all languages,
    // or the entry of one subject.
    //
    // Every language subject of the course path gets an entry (appended in
    // the order of the subject rows) and marks the languages changed; a new
    // language that left the course path loses its entry, a continued one
    // falls back to the lower secondary stage; entries of subjects the rule
    // file does not count as languages stay as the user entered them.
    virtual void ErmittleFremdsprachen();
    virtual void ErmittleFremdsprachen(const QString& fach);
    // The language list itself (the personal data's), not a copy.
    virtual FremdsprachenPtr LiefereFremdsprachen() const;
    // The document's lower-secondary offer lost languages: entries whose
    // subject the regulation version no longer allows there are removed.
    virtual void MFremdsprachenGeaendert();
    // The confirmation text of the language-level certificate from its fixed
    // wording, with the student's first names and name, the language and the
    // level; it replaces what the certificate held.
    virtual void SetzeFeststellungstext();

    // --- Regulation version and predicates ---
    // Switches the student to the regulation version of that number of the
    // loaded rule file: new totals, languages and course path adapted to the
    // subjects it allows, markings re-applied, Abitur data derived again.
    virtual void APOaendern(qint64 version);
    // Today (the system's local date, or the one given) is the birthday.
    virtual bool HatGeburtstag() const;
    bool HatGeburtstag(const QDate& heute) const;
    // At least 18 years old today; the 18th birthday counts as adult.
    virtual bool IstVolljaehrig() const;
    bool IstVolljaehrig(const QDate& heute) const;
    // The student sits in the course group in half-year h: the group applies
    // to the student's regulation version and the course path has a course of
    // its subject there that meets its marking selection.
    virtual bool InKursgruppeEnthalten(const Kursgruppe& gruppe, qint64 h) const;

    // --- Checks: the check language evaluated on this student (Pruefling) ---
    virtual MengePtr ErmittleMenge(QString& term);
    virtual bool Pruefe(const QString& bedingung);
    // Runs the run list and records its failed checks in the personal data.
    virtual void Pruefen(const Pruefliste& liste, bool neu);
    virtual bool BereitsGeprueft(qint64 liste) const;
    // Removes the codes of the run list's entries from the stored results.
    virtual void PruefergebnisseLoeschen(const Pruefliste& liste);
    // The marking search of the marking list; true when it marked.
    virtual bool Markiere(qint64 liste, bool vonVorn);
    virtual MengePtr Fehlermenge(qint64 liste);
    virtual MengePtr FehlermengeOhneWarnungen(qint64 liste);
    // The stored set of failed-check codes itself.
    virtual MengePtr AlleFehler() const;
    virtual QString FehlerText(qint64 code);
    virtual QString LiefereLaufbahnDefiziteSatz();
    virtual QString LiefereBeratungslehrerSatz();
    virtual std::shared_ptr<Lochmuster> LiefereLaufbahnmuster();
    // The foreign language at the position, from 1; nullptr outside.
    virtual std::shared_ptr<SprachKurs> LiefereSprache(qint64 position) const;

    // --- If-then modules ---
    // The text of the document's if-then module of that name (letter case
    // ignored) for the student: the then-text of its first condition that
    // holds on personal data, check results or languages, else its else-text
    // when bSonst is set, else the empty text; the empty text when no module
    // has the name. The text is returned as stored, its placeholders unfilled.
    // A check-result condition runs its check list on the student in the
    // shared check slot and so records the outcome, which is the one change
    // the evaluation makes; modules on the course path hold nothing here.
    virtual QString ErsetzeWennBaustein(const QString& name);
    // The same for a module on the course path ("LAUFBAHN"), for one subject
    // row of a form table: the conditions test that row, its courses in the
    // half-years the row holds and the marking symbol of the given display
    // (none: no symbol). A module of another kind holds nothing here. Reads
    // only.
    QString ErsetzeWennBaustein(const QString& name, const FachDaten& fach, const Darstellung* stil) const;

    // --- Reactions to changes of the document ---
    // Grades were imported: course statistics, oral examinations and languages
    // follow; no change flag is set.
    virtual void MNotenWurdenImportiert();
    // A list window edited one personal-data field, named as in the lists.
    virtual void MListeBasisDatenGeaendert(const QString& feld, const QString& wert);
    virtual void MBasisTexteGeaendert();
    virtual void MBasisZusatzdatenGeaendert();
    // A list window edited one field of an Abitur subject, named as in the
    // lists: the written or the oral grade. The record takes it only where it
    // holds the same subject at the subject's number (1 to 4) and then counts
    // its Abitur data changed; false where it takes nothing.
    virtual bool MListeAbiturdatenGeaendert(const QString& feld, const std::shared_ptr<AbiturFach>& fach);
    // The document's permitted subjects changed.
    virtual void MErlaubteFaecherGeaendert(const Menge& faecher);
    // The advanced-course kind of these subjects left the document's offer.
    virtual void MErlaubteKurseGeloescht(const Menge& faecher);
    // The subjects with a course in some half-year of the set: the student's
    // own subject rows in a new course path.
    virtual LaufbahnDatenPtr LiefereLaufbahndatenNachHalbjahren(const Menge& halbjahre) const;

    // --- Absences ---
    // The absence hours over the half-years of the set: the hand-entered
    // totals when the personal data say so, else the sums over the courses.
    virtual qint64 LiefereFehlStd(const Menge& halbjahre) const;
    virtual qint64 LiefereFehlStdUnent(const Menge& halbjahre) const;
    // Clears the absences of the taken courses of half-year h.
    virtual void LoescheFehlStunden(qint64 h);

    // --- Statistics ---
    // The weekly hours of half-year h over the taken courses.
    virtual qint64 BerechneStundenzahl(qint64 h) const;
    virtual void BerechneStundenStatistik();
    // Only half-year h (1 to 6; others change nothing), then the means.
    virtual void BerechneStundenStatistik(qint64 h);
    virtual void MStundenzahlGeaendert();
    virtual void BerechneKursStatistik();
    virtual void BerechneAbiturStatistik();
    virtual void BerechneAbiturPrognose();

    // Fields, in declared order.
    qint64 internID = 0;
    LaufbahnDatenPtr Laufbahn;
    AbiturdatenPtr Abitur;
    std::shared_ptr<Lochmuster> zArbeitsmuster;
    std::shared_ptr<Lochmuster> zOptLoesung;
    std::shared_ptr<Kandidatenliste> zKandidatenliste;
    std::shared_ptr<MarkListe> zMarkListe;
    BasisdatenPtr Basis;
    ZeugnisdatenPtr Zeugnis;
    bool zGeaendertBasis = true;
    bool zGeaendertLaufbahn = true;
    bool zGeaendertAbitur = true;
    bool zGeaendertZeugnis = true;
    bool zGeaendertName = true;
    std::shared_ptr<APOGost> zAktuelleAPO;
    bool zGeaendertAPO = false;
    SchuelerTextdatenPtr TextBausteine;
    bool zGeaendertTexte = true;
    QString SchildKennung;
    StundenstatistikDatenPtr StundenStatistik;
    AbiturStatistikDatenPtr AbiturStatistik;
    KursStatistikDatenPtr KursStatistik;
    AbiturprognoseDatenPtr AbiturPrognose;
    QString GUID;
    MengePtr zDefizite;
    qint64 zPunkteprognose = 0;
    bool zGeaendertZusatz = true;
    QString BID;

protected:
    void GeaendertAlles();
    void GeaendertAPO();
    // The text record rebuilt for the document's current text modules; texts
    // of modules that still exist are kept by their identifier.
    void BasisTexteAnpassen();

private:
    friend class Pruefling;
    // The check running on this record's own parts, set by it for the run.
    Pruefling* zLaufendePruefung = nullptr;

    // Steps common to the constructors of new students.
    void NeuAnlegen(const QString& guid, BasisdatenPtr basis);
    // The regulation version looked up for the personal data's number, and
    // new, empty statistics for it.
    void StatistikenNeu();
    // The last index of the document's text modules; -1 without any.
    static qint64 DokumentTextbausteineMax();
    // The stored form, anonymised with the names of namen when given, else
    // with the student's own alone; a pseudonym with names is used as given.
    bool Schreiben(Datenstrom& strom, bool anonym, const Namenstabelle* namen, Basisdaten::Pseudonym pseudonym);
};

using SchuelerPtr = std::shared_ptr<Schueler>;

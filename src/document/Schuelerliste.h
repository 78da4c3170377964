#pragma once

#include "core/Menge.h"
#include "document/FehlstundenSicherung.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class Basisdaten;
class QDateTime;
class QJsonArray;
class QJsonValue;
class Datenstrom;
class Kurs;
class LaufbahnDaten;
class Schueler;
class Zeugnisdaten;

// A stored student of the list: the shared pointer, taken by the list as a
// type that may be moved in memory as it is (it points to nothing inside
// itself), so that inserting into a list of thousands shifts the rest with
// one block move instead of one pointer at a time.
struct Schuelerplatz : std::shared_ptr<Schueler>
{
    Schuelerplatz() = default;
    Schuelerplatz(std::shared_ptr<Schueler> schueler)
        : std::shared_ptr<Schueler>(std::move(schueler))
    {
    }
};
Q_DECLARE_TYPEINFO(Schuelerplatz, Q_RELOCATABLE_TYPE);

// An index of the list's students by a text key: the students of each key,
// and each student's key as it was taken in, so that a student changed in
// place is still taken out under the key it had. It is kept up to date while
// valid and built afresh from the list once dropped; one student object
// twice in the list, or a student no key can be made of, drops it.
class Schuelerindex
{
public:
    // The key of a student; none when the student cannot be indexed. A
    // student with the empty key is taken in but found under no key.
    using Schluesselbildung = std::optional<QString> (*)(const Schueler&);
    explicit Schuelerindex(Schluesselbildung schluessel)
        : zSchluessel(schluessel)
    {
    }

    bool Gueltig() const { return zGueltig; }
    // Taking a student in and out as the list changes; nothing while dropped.
    void Aufnehmen(const std::shared_ptr<Schueler>& schueler);
    void Entfernen(const std::shared_ptr<Schueler>& schueler);
    // Whether the index is valid, built from the students if it was dropped.
    bool Bereit(const QList<Schuelerplatz>& schueler);
    void Verwerfen();
    // The students taken in under the key.
    QList<std::shared_ptr<Schueler>> Traeger(const QString& schluessel) const
    {
        return zNachSchluessel.values(schluessel);
    }

private:
    void Eintragen(const std::shared_ptr<Schueler>& schueler);

    Schluesselbildung zSchluessel;
    QMultiHash<QString, std::shared_ptr<Schueler>> zNachSchluessel;
    QHash<const Schueler*, QString> zSchluesselVon;
    bool zGueltig = false;
};

// The document's students, in ascending order of surname and then first names
// (de-DE, letter case ignored). Positions count from 1, position 0 stands for
// a new student; sets of students hold internal numbers as decimal texts.
// The list sends no change messages: whoever changes it announces the change.
// An index by internal number is kept with the list, so that an import or a
// check run over thousands of students finds each one without a walk over
// the list: a stored student's internal number is never changed in place
// (a changed student goes back through Ersetzen or Eintragen). An index by
// SchILD identifier is kept the same way; whoever changes the identifier of
// a stored student in place calls KennungenGeaendert afterwards. An index by
// surname and first names serves the matching of outside records by name
// (and birth date); whoever changes the surname or first names of a stored
// student in place calls NamenGeaendert afterwards (a birth date may change
// in place freely: it is compared at each lookup).
class Schuelerliste
{
public:
    Schuelerliste() = default;
    virtual ~Schuelerliste() = default;

    // --- storage, order and positions ---------------------------------------

    qint64 AnzahlSchueler() const { return zAnzahlSchueler; }
    // The most students a document holds: its file stores their number in a
    // signed 16-bit field. Every way of adding students stops here.
    static constexpr qint64 kHoechstzahl = 32767;
    // How many more students the list can take (0 once it is full).
    qint64 FreiePlaetze() const { return zAnzahlSchueler < kHoechstzahl ? kHoechstzahl - zAnzahlSchueler : 0; }
    // The message for an addition refused because the list is full.
    static QString VollText();
    // The message for an import refused before it began because its new
    // students would pass the limit; frei is the number of places left.
    static QString ImportZuGrossText(qint64 frei);
    // The stored student at the position; for position 0 or a position above
    // the count a new student (a fresh identifier and the next free internal
    // number), which is not added. A negative position is an out-of-range
    // error (std::out_of_range).
    virtual std::shared_ptr<Schueler> Zeigen(qint64 position) const;
    // The lowest position whose student has the internal number; 0 for none.
    virtual qint64 LiefereNummerbyID(qint64 id) const;
    // The following and the preceding position, cyclic over the list.
    virtual qint64 FindeNaechstenIndex(qint64 position) const;
    virtual qint64 FindeVorherigenIndex(qint64 position) const;
    // Counting upward from the number of students + 1, the first internal
    // number no student of the list carries and none is reserved under.
    virtual qint64 LIefereNeueInterneID() const;
    // A new internal number reserved for a new student entered outside the
    // list (a new-student window) until it is stored or given up: no other
    // new student is given it meanwhile, whatever windows and imports add.
    virtual qint64 NeueInterneIDVormerken();
    virtual void VormerkungAufheben(qint64 id);
    // Removes the student at the position (0: a new student, nothing to
    // remove), inserts the given one at its sorted place, marks the document
    // changed and returns the new position. A position above the count is an
    // out-of-range error and leaves the list unchanged. A student whose
    // internal number another student of the list carries is given a new
    // one first (in the record passed in), so that every student keeps a
    // number of his own.
    virtual qint64 Ersetzen(qint64 position, const std::shared_ptr<Schueler>& schueler);
    // Puts the student in place of the one at the position (1 to count)
    // without re-sorting, and marks the document changed; its internal
    // number is made its own as Ersetzen does.
    virtual void Eintragen(qint64 position, const std::shared_ptr<Schueler>& schueler);
    // Removes every student whose element index (position - 1) is in the set,
    // then marks the document changed, also when nothing was removed.
    virtual void LoescheSchuelerMenge(const Menge& indizes);
    // The set's internal numbers of students of the list, in list order.
    virtual MengePtr SortiereSchuelerMenge(const Menge& schueler) const;
    // The internal numbers of all students, in list order.
    virtual MengePtr Schuelermenge() const;

    // The student section of the document file: a signed 16-bit count, then
    // the student records, each inserted at its sorted place. A file that
    // holds one internal number for several students (written before every
    // addition made the number its own) keeps it for the first of them in
    // list order; each other one is given a new number (NeueNummern), and
    // the document is told that identifiers were made.
    virtual void Laden(Datenstrom& strom, qint64 version);
    // A student the last Laden gave a new number, since the file held his
    // number for another one, and the one that kept it: in list order.
    struct NeueNummer
    {
        std::shared_ptr<Schueler> schueler;
        std::shared_ptr<Schueler> behalten;
    };
    const std::vector<NeueNummer>& NeueNummern() const { return zNeueNummern; }
    // Writes the count and every student in list order; anonym replaces the
    // personal data of the written copy by random sample data. An anonymised
    // copy leaves the stream's free-text filter on every student's and
    // teacher's names (each by its sample name) for the sections written
    // after the students, whose texts belong to no single student; the
    // caller clears it when the copy is written.
    virtual bool Speichern(Datenstrom& strom, bool anonym) const;

    // --- lookups ------------------------------------------------------------

    // By position (1 to count); any other position is an out-of-range error.
    virtual qint64 SchuelerID(qint64 position) const;
    virtual QString LiefereSchuelerName(qint64 position) const;
    virtual qint64 LIefereAPOID(qint64 position) const;
    // The subjects of the student's course path with a course present in one
    // of the half-years; for position 0 or above the count an empty path.
    virtual std::shared_ptr<LaufbahnDaten> LiefereLaufbahndatenNachHalbjahren(qint64 position,
                                                                              const Menge& halbjahre) const;

    // By internal number; each has a fixed answer for a number no student has.
    // A new student that is not added to the list.
    virtual std::shared_ptr<Schueler> ZeigenbyID(qint64 id) const;
    // The stored student (not a copy); nullptr for none.
    virtual std::shared_ptr<Schueler> LiefereSchuelerbyID(qint64 id) const;
    // The display name; the empty text for none.
    virtual QString LIefereNamebyID(qint64 id) const;
    // The regulation version; -1 for none.
    virtual qint64 LiefereAPObyID(qint64 id) const;
    virtual std::shared_ptr<Basisdaten> LiefereBasisdatenbyID(qint64 id) const;
    virtual std::shared_ptr<Zeugnisdaten> LiefereZeugnisbyID(qint64 id) const;
    // The present course of the subject in the half-year; nullptr otherwise.
    virtual std::shared_ptr<Kurs> LiefereKursbyID(qint64 id, const QString& fach, qint64 h) const;
    // The student writes exams in that course (marking 5 on a present course).
    virtual bool SchuelerFachSchriftlichInHalbjahr(qint64 id, const QString& fach, qint64 h) const;

    // The position of the first student whose display name begins with a
    // letter at or after the typed text (the last position when none does);
    // 0 for an empty list.
    virtual qint64 SchuelerNummerZuBuchstabe(const QString& text) const;

    // --- change handlers ----------------------------------------------------

    // Clears every student's stored check results and marks the document changed.
    virtual void LoescheAllePruefergebnisse();
    // The document's text modules changed: every student rebuilds its own.
    virtual void MBasisTexteGeaendert();
    // The weekly hours changed: every student's check results no longer hold.
    virtual void MStundenzahlGeaendert();
    // The kinds of additional grades changed: every student rebuilds its courses' ones.
    virtual void MBasisZusatzdatenGeaendert();
    // Grades were imported into the students of the set (internal numbers);
    // each of them hears of it, and no other: a student the import entered
    // nothing into keeps what was derived or chosen by hand.
    virtual void MNotenWurdenImportiert(const Menge& schueler);
    // A list window changed one of a student's texts (by the text module's
    // name); marks the document changed when a module was set.
    virtual void MListeSchuelerTextGeaendert(const QString& name, qint64 schueler, const QString& text);

    // --- selection queries --------------------------------------------------
    // Each gives a new set of internal numbers in list order. A student takes
    // the subject in the half-year when the subject is in its course path and
    // the subject's course of that half-year is present. A marking condition
    // is a sequence of alternative groups "[a,b,*c]" whose elements must all
    // hold ("*c": marking c is not carried); the empty text holds always.

    // Students of the regulation versions taking the subject, whose course
    // fulfils the condition; nobody for an empty set of versions.
    virtual MengePtr LiefereSchuelerAuswahl(const QString& fach, const QString& bedingung, qint64 h,
                                            const Menge& apoVersionen) const;
    // Every student taking the subject whose course fulfils the condition.
    virtual MengePtr LiefereSchuelerAuswahl(const QString& fach, const QString& bedingung, qint64 h) const;
    // Students of the set taking the subject whose course carries the marking.
    virtual MengePtr LiefereSchuelerAuswahl(const Menge& schueler, const QString& fach, qint64 markierung,
                                            qint64 h) const;
    // Students of the set taking the subject whose course fulfils the condition.
    virtual MengePtr LiefereSchuelerAuswahl(const Menge& schueler, const QString& fach, const QString& bedingung,
                                            qint64 h) const;

    // The students meeting a condition of the student selection: a field name
    // ("Name", "Geburtsdatum", "Summe Fehlstd", ...), an operator ("enthält",
    // "enthält nicht", "<", "=", ">"; for "Geschlecht" the gender text) and a
    // value. An unknown field or operator selects nobody.
    virtual MengePtr LiefereSchuelerUnterBedingung(const QString& feld, const QString& vergleicher,
                                                   const QString& wert) const;

    // --- counts among a set of students -------------------------------------

    // The subject is the third (marking 3) or fourth (marking 4) Abitur subject.
    virtual qint64 SchuelerAnzahlDrittesFach(const Menge& schueler, const QString& fach) const;
    virtual qint64 SchuelerAnzahlViertesFach(const Menge& schueler, const QString& fach) const;
    // The student writes exams in the subject's present course of the half-year.
    virtual qint64 KlausurSchueler(const Menge& schueler, const QString& fach, qint64 h) const;
    // The student has exactly that gender (Geschlechter::Geschlechtstyp).
    virtual qint64 SchuelerMitGeschlecht(qint64 geschlecht, const Menge& schueler) const;

    // --- matching by name and identifiers -----------------------------------
    // Letter case is ignored, nothing else is normalised; the first match in
    // list order wins. An empty identifier never matches; the name keys never
    // match when surname and first names are both empty.

    virtual qint64 LiefereNummerbyKennung(const QString& kennung) const;
    // The SchILD identifiers of stored students were changed in place: the
    // index by identifier is built afresh at the next lookup.
    virtual void KennungenGeaendert();
    // Another student (internal number differing) with the SchILD identifier.
    virtual std::shared_ptr<Schueler> KennungDoppelt(qint64 id, const QString& kennung) const;
    // The surnames or first names of stored students were changed in place:
    // the index by name is built afresh at the next lookup.
    virtual void NamenGeaendert();
    virtual qint64 LiefereNummerbyNamenSchluessel(const QString& name, const QString& vornamen,
                                                  const QString& geburtstag) const;
    virtual qint64 LiefereNummerbyNamenSchluessel(const QString& name, const QString& vornamen) const;
    virtual std::shared_ptr<Schueler> LiefereSchuelerbyBID(const QString& bid) const;
    virtual std::shared_ptr<Schueler> LiefereSchuelerbyGUID(const QString& guid) const;
    virtual std::shared_ptr<Schueler> LiefereSchuelerbyName(const QString& name, const QString& vornamen,
                                                            const QString& geburtstag) const;
    virtual std::shared_ptr<Schueler> LiefereSchuelerbyName(const QString& name, const QString& vornamen) const;

    // --- matching of import records -----------------------------------------
    // The imports compare a record's key as they read its cells: without the
    // blanks around it, in one Unicode normal form (NFC), letter case
    // ignored. A stored field is read the same way, so that " Meier" stored
    // by an older import, "Meier " typed, or "Müller" with a combining mark
    // is the key it shows. Two texts are the same key when their key texts
    // are equal; the key text of a text of blanks is empty.
    static QString Schluesseltext(const QString& text);
    // The students whose surname, or whose SchILD identifier, is the key of
    // the text, in list order; none for a text whose key is empty. Kept by
    // indexes beside the list, as the other lookups are (NamenGeaendert,
    // KennungenGeaendert for changes in place).
    virtual QList<std::shared_ptr<Schueler>> NamensTraeger(const QString& name) const;
    virtual QList<std::shared_ptr<Schueler>> KennungsTraeger(const QString& kennung) const;

    // --- exchange with the web platform and Velko ----------------------------
    // The replies are outside input: a value of another kind than the one
    // described, a missing key or a date without its three parts raises
    // AustauschFehler.

    // Gives every student found by surname, first names and birth date (the
    // platform's "yyyy-mm-dd" turned into "dd.mm.yyyy") the platform's "_id"
    // as BID, and lists the platform students the document does not know in
    // one warning. Marks the document changed only when it fails after
    // identifiers were stored; after a normal return the caller does.
    virtual void JSONImportSchuelerID(const QJsonArray& schueler);
    virtual void JSONImportSchuelerID(const QJsonValue& schueler);
    // Clears Fehl and UnentFehl of every present course of the half-year.
    virtual void LoescheAlleFehlstunden(qint64 h);
    // Books one page of absence records dated from ab to bis (both included)
    // onto the students' present courses of the half-year, one hour each,
    // unexcused unless the status is "entschuldigt"; "beurlaubt" books
    // nothing. The whole page is resolved before its first hour is booked, so
    // a failing page books nothing.
    virtual void JSONFehlStundenImport(const QJsonArray& fehlstunden, qint64 h, const QDateTime& ab,
                                       const QDateTime& bis);
    virtual void JSONFehlStundenImport(const QJsonValue& fehlstunden, qint64 h, const QDateTime& ab,
                                       const QDateTime& bis);
    // The absence counts of every course of the half-year, and putting them back.
    virtual FehlstundenSicherung SichereFehlstunden(qint64 h) const;
    virtual void StelleFehlstundenWieder(const FehlstundenSicherung& sicherung);
    // The students for Velko: the class and stage of the current half-year's
    // learning section and every student in list order, all values texts.
    virtual nlohmann::ordered_json AlsJSON2Velko() const;

private:
    // Sorted insertion by surname, then first names; a student goes before
    // every student with an equal key. Returns the position.
    qint64 Einfuegen(const std::shared_ptr<Schueler>& schueler);
    // Whether Ersetzen would insert the student at the element index it
    // replaces (the list in name order).
    bool BleibtAnSeinerStelle(qsizetype stelle, const Schueler& schueler) const;
    // Inserts at the element index and takes the student into the index.
    void EinfuegenBei(qsizetype stelle, const std::shared_ptr<Schueler>& schueler);
    // Gives the student about to be taken into the index a new internal
    // number where a student of the list carries its own.
    void EigeneNummer(Schueler& schueler) const;
    void LoescheSchueler(qint64 position);
    // The index by internal number: taking a student in and out as the list
    // changes, and building it afresh from the list.
    // The count given is the list's once the student is out.
    void IndexAufnehmen(const std::shared_ptr<Schueler>& schueler);
    void IndexEntfernen(const std::shared_ptr<Schueler>& schueler, qint64 anzahlDanach);
    void IndexNeuAufbauen() const;
    // The keys of the indexes by SchILD identifier and by name.
    static std::optional<QString> KennungsschluesselVon(const Schueler& schueler);
    static std::optional<QString> NamensschluesselVon(const Schueler& schueler);
    // The one student whose identifier, as the index has it, matches and
    // still carries it, and its position; {nullptr, 0} when none does, and
    // when several do or the index cannot answer (the caller walks).
    struct Kennungsfund
    {
        std::shared_ptr<Schueler> schueler;
        qint64 position = 0;
        bool sicher = false;
    };
    Kennungsfund KennungSuchen(const QString& kennung) const;
    // The position of the one student with the internal number, found by
    // halving over the name order; 0 when the order does not hold it there.
    qint64 PositionNachNamen(const Schueler& schueler) const;
    // The stored student at a position from 1 to the count; any other
    // position is an out-of-range error.
    const std::shared_ptr<Schueler>& Stelle(qint64 position) const;
    // The position of the first student matching the name key; 0 for none.
    qint64 NamenSuche(const QString& name, const QString& vornamen, const QString* geburtstag) const;
    static QString Namensschluessel(const QString& name, const QString& vornamen);
    // The first position in list order whose student matches the name key,
    // as the index has it (0 for none); sicher is false when the index
    // cannot answer (a student not standing at the position found for it),
    // and the caller walks.
    struct Namensfund
    {
        qint64 position = 0;
        bool sicher = false;
    };
    Namensfund NamenIndexSuchen(const QString& name, const QString& vornamen, const QString* geburtstag) const;
    // The students whose field (by feld) has the key of the text, found
    // through the index and put in list order.
    QList<std::shared_ptr<Schueler>> SchluesselSuchen(Schuelerindex& index, const QString& (*feld)(const Schueler&),
                                                      const QString& text) const;
    static std::optional<QString> SchluesselnameVon(const Schueler& schueler);
    static std::optional<QString> SchluesselkennungVon(const Schueler& schueler);

    // The comparisons of LiefereSchuelerUnterBedingung.
    static bool Vergleich(const QString& feld, const QString& vergleicher, const QString& wert);
    static bool Vergleich(qint64 feld, const QString& vergleicher, qint64 wert);
    static bool Vergleich(const QString& a, const QString& b);

    QList<Schuelerplatz> zSchueler;
    qint64 zAnzahlSchueler = 0;

    // Internal number -> the student with it and how many students carry it
    // (a damaged file may repeat one; lookups of such a number walk the list
    // as before, so the first in list order still wins).
    struct IndexEintrag
    {
        std::shared_ptr<Schueler> schueler;
        qint64 anzahl = 0;
    };
    mutable QHash<qint64, IndexEintrag> zNachID;
    // Whether the list stands in name order. Eintragen may break it; then
    // insertion walks the list as it always did, so a student still lands
    // where the walk puts it.
    mutable bool zGeordnet = true;
    // Internal number -> position, built after enough lookups of an
    // unchanged list and dropped at the next change.
    mutable QHash<qint64, qint64> zPositionen;
    mutable bool zPositionenGueltig = false;
    mutable qint64 zSuchenSeitAenderung = 0;
    // Every number from the count + 1 up to below this one is carried by a
    // student, so the search for a new internal number starts here (0: start
    // at the count + 1).
    mutable qint64 zFreiAb = 0;
    // The numbers reserved for new students not stored yet, each with the
    // count of its reservations.
    QHash<qint64, qint64> zVorgemerkt;
    // What the last Laden renumbered.
    std::vector<NeueNummer> zNeueNummern;

    // By SchILD identifier, letter case folded as comparisons ignore it.
    mutable Schuelerindex zNachKennung {&Schuelerliste::KennungsschluesselVon};
    // By surname and first names (each code unit case-folded on its own, so
    // that texts equal but for letter case give the same key). The
    // candidates of a key are matched by what they carry at the lookup,
    // birth date included: a student whose name went elsewhere in place is
    // not found by its old one; one whose name came to a key in place is
    // found once the list is told (NamenGeaendert).
    mutable Schuelerindex zNachNamen {&Schuelerliste::NamensschluesselVon};
    // By the key texts of surname and identifier, as the imports compare
    // them (Schluesseltext).
    mutable Schuelerindex zNachSchluesselname {&Schuelerliste::SchluesselnameVon};
    mutable Schuelerindex zNachSchluesselkennung {&Schuelerliste::SchluesselkennungVon};
};

using SchuelerlistePtr = std::shared_ptr<Schuelerliste>;

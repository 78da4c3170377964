#pragma once

#include "core/Menge.h"
#include "rules/Darstellung.h"

#include <QString>

#include <memory>
#include <vector>

class Datenstrom;
class Fach;
class Halbjahr;
class Notensystem;
class MarkDarstellung;
class Markierung;
class APOGost;
class APODatei;

using APODateiPtr = std::shared_ptr<APODatei>;

// One loaded rule file: the header numbers, the catalogue that all of its
// regulation versions share (subjects, half-years, grade systems, marking
// displays), the regulation versions and what is derived from them while
// reading. Shared by reference; the data module installs one at a time.
//
// Half-year positions: 0 the secondary stage I, 1 to HalbjahrMax() the upper
// stage (3 onward the qualification phase), HalbjahrMax() + 1 the Abitur
// examination. Lists count from 0; the "Max" operations return the last index.
class APODatei
{
public:
    // An empty rule file, for the rule-file tool and for fixtures built in code.
    // The program itself only ever gets rule files from a stream.
    APODatei();
    // Reads the body of a rule file (from the Land on), the stream standing on
    // the byte after the three header numbers, which the caller read and hands
    // in. A damaged body, or a half-year whose grade system is missing, fails
    // the stream with a German message; the caller then installs nothing.
    APODatei(Datenstrom& strom, qint64 version, qint64 release, qint64 kennung);

    // --- Regulation versions ---
    // The first version with that number; nullptr when none has it.
    std::shared_ptr<APOGost> LiefereAktuelleAPO(qint64 version) const;
    // The position of the first version with that number; -1 when none.
    qint64 LiefereAPOIndex(qint64 version) const;
    // The number of the first version with that name (case ignored); -1 when none.
    qint64 LiefereAPOversionNachName(const QString& name) const;
    // The numbers of all versions, each once, in the order of first appearance.
    MengePtr LiefereAPOVersionMenge() const;

    // --- Subjects ---
    // Appends the subject and inserts its abbreviation into AlleFaecher.
    void FachAnfuegen(const std::shared_ptr<Fach>& fach);
    std::shared_ptr<Fach> FachZeigen(qint64 i) const;
    qint64 FaecherMax() const;
    bool FachDoppelt(const QString& kuerzel) const;
    void FachVerschieben(qint64 von, qint64 nach);
    void FachLoeschen(qint64 i);
    // Replaces the first subject of that abbreviation by the given object.
    void FachErsetzen(const std::shared_ptr<Fach>& fach);

    // --- Half-years ---
    std::shared_ptr<Halbjahr> HalbjahrZeigen(qint64 i) const;
    // The last position of the half-year list minus one (the Abitur entry is
    // not counted).
    qint64 HalbjahrMax() const;
    // Empty text beyond the last position.
    QString HalbjahrBezeichnung(qint64 i) const;
    QString HalbjahrKuerzel(qint64 i) const;
    // Carries the school's settings of the previously loaded rule file over
    // to this one: half-year designations and allowed subjects, the offered
    // advanced courses, the marking displays.
    void AnpassenAn(const APODatei& alt);

    // --- Subject choice ---
    MengePtr ErlaubteFaecherImHalbjahr(qint64 h) const;
    bool FachHalbjahrMoeglich(qint64 h, const QString& kuerzel) const;
    MengePtr ErlaubteFaecherOberstufe() const;
    MengePtr ErlaubteFaecherQualphase() const;
    MengePtr ErlaubteFaecherSekundar() const;
    // The subjects that can carry the markings of the condition ("[1][5,7]")
    // in the given versions, or in all versions of the file.
    MengePtr MoeglicheFaecher(const QString& bedingung, const Menge& versionen) const;
    MengePtr MoeglicheFaecher(const QString& bedingung) const;
    // Weekly hours of a course of the subject with these markings.
    qint64 FachStunden(const QString& kuerzel, const Menge& markierungen) const;
    bool FachIstFremdsprache(const QString& kuerzel) const;
    bool FachIstNeueFremdsprache(const QString& kuerzel) const;
    QString FachNameVonKuerzel(const QString& kuerzel) const;
    // 0 when no subject has the abbreviation, as for the first subject.
    qint64 FachNummerVonKuerzel(const QString& kuerzel) const;

    // --- Operations of the marking and display records, implemented in those
    // records' own source files (not in APODatei.cpp); the reader and
    // AnpassenAn call them. ---
    // Inserts the display before the first one with a greater ID.
    void MarkDarstellungAnfuegen(const std::shared_ptr<MarkDarstellung>& d);
    // Replaces the first display with the same ID; nothing when none has it.
    void SetzeMarkDarstellung(const std::shared_ptr<MarkDarstellung>& d);
    qint64 MarkDarstellungMax() const;
    // nullptr outside 0 to MarkDarstellungMax.
    std::shared_ptr<MarkDarstellung> MarkDarstellungZeigen(qint64 i) const;
    // The first display with that ID, the stored object itself; nullptr when none.
    std::shared_ptr<MarkDarstellung> MarkDarstellungSuchen(qint64 id) const;
    // A copy of MarkDarstellungSuchen(id); nullptr when no display has the ID.
    std::shared_ptr<MarkDarstellung> LiefereMarkDarstellung(qint64 id) const;
    bool MarkDarstellungDoppelt(qint64 id) const;
    // Removes the display at position i; nothing outside the list.
    void MarkDarstellungLoeschen(qint64 i);
    // The smallest identifier 0, 1, 2, ... that the marking set holds; -1 for
    // an empty set (and for one holding no plain identifier).
    qint64 ErsteMarkNummer(const Menge& markierungen) const;
    // The combined display of a course's or a subject's markings.
    Darstellung KursDarstellung(const Menge& markierungen) const;
    Darstellung FachDarstellung(const Menge& markierungen) const;

    // --- Grade systems and grades in words (implemented in APODatei_Noten.cpp) ---
    // nullptr outside 0 to NotensystemMax.
    std::shared_ptr<Notensystem> NotensystemZeigen(qint64 i) const;
    qint64 NotensystemMax() const;
    // The grade system of the half-year at position i (0 the secondary stage
    // I, HalbjahrMax() + 1 the Abitur examination); nullptr outside the list
    // or for a half-year without grade system.
    std::shared_ptr<Notensystem> NotensystemVonHalbjahr(qint64 i) const;
    // Head grades between their words and digits ("gut" and "2"); the empty
    // text for anything else.
    static QString KopfnoteInZahl(const QString& wort);
    static QString KopfZahlInNote(const QString& zahl);
    // The first and the last character of a grade text as words ("2,3" gives
    // "zwei" and "drei"); the empty text for the empty text or another character.
    static QString WortNote(const QString& note);
    static QString WortZehntel(const QString& note);
    // Gathers the markings of all versions into the container's catalogues;
    // called once at the end of reading.
    void AlleMarkierungenEinlesen();
    qint64 AlleFachMarkierungMax() const;
    qint64 AlleKursMarkierungMax() const;
    // Positions outside the catalogue throw std::out_of_range.
    std::shared_ptr<Markierung> AlleFachmarkierungZeigen(qint64 i) const;
    std::shared_ptr<Markierung> AlleKursMarkierungZeigen(qint64 i) const;
    // The first catalogue entry with that ID; nullptr when none.
    std::shared_ptr<Markierung> AlleMarkierungSuchen(qint64 id) const;
    // The ID of the first catalogue entry of that name (case ignored); 0 when none.
    qint64 AlleMarkIDSuchen(const QString& name) const;
    // The marking condition reduced to the markings of the catalogue that are
    // allowed in half-year h; "[0]" when nothing remains.
    QString PruefeMarkString(const QString& bedingung, qint64 h) const;

    // --- Whole files ---
    // Reads a whole rule file (header and body) of format number 10. Throws
    // APOFehler with a German message naming the file when it cannot be
    // opened, has another format or is damaged.
    static APODateiPtr AusDateiLesen(const QString& pfad);
    // The message for a damaged rule file.
    static QString BeschaedigtMeldung(const QString& dateiname, const QString& grund);
    // Writes the whole rule file through a temporary file renamed into place;
    // throws APOFehler on failure. Only the rule-file tool and tests write
    // rule files.
    void InDateiSchreiben(const QString& pfad) const;

    // --- Writing ---
    // The whole rule file, header included, in the layout the reader reads.
    bool Speichern(Datenstrom& strom) const;
    // The regulation section of the light-edition file.
    bool SpeichernLite(Datenstrom& strom) const;

    // Fields, in the order of the rule-file model.
    qint64 APOKennung = 0;
    std::vector<std::shared_ptr<Halbjahr>> zHalbjahre;
    std::vector<std::shared_ptr<MarkDarstellung>> zDarstellung; // sorted by ID
    std::vector<std::shared_ptr<Notensystem>> zNotensystem;
    std::vector<std::shared_ptr<APOGost>> APO;
    qint64 APODateiRelease = 0;
    std::vector<std::shared_ptr<Fach>> zFaecher;
    QString APOLand;
    MengePtr AlleFaecher;
    std::vector<std::shared_ptr<Markierung>> zAlleFachmarkierung;
    std::vector<std::shared_ptr<Markierung>> zAlleKursmarkierung;
    std::vector<std::shared_ptr<Markierung>> zAlleMarkierung;
    MengePtr AlleFremdsprachenFort;
    qint64 APODateiVersion = Formatnummer;
    MengePtr AlleFremdsprachenNeu;
    MengePtr AlleLKFaecher;
    MengePtr AlleMoeglichenLKFaecher;

    // The format number of the rule files this program writes. It reads
    // these and those of the formats before: 11, whose rule texts do not ask
    // for the language assessment exam, and 10, whose marking lists carry no
    // search goal either. The three share one layout but for the goal.
    static constexpr qint64 Formatnummer = 12;
    static constexpr qint64 AeltestesFormat = 10;
    static constexpr bool FormatLesbar(qint64 format) { return format >= AeltestesFormat && format <= Formatnummer; }
    // The format from which rule texts may ask for the language assessment
    // exam ("feststellung"); an older program would read it as damaged text.
    static constexpr qint64 FormatMitFeststellung = 12;

private:
    MengePtr MoeglicheFaecherIn(const QString& bedingung, const Menge* versionen) const;
};

#pragma once

#include "core/Menge.h"
#include "rules/APOFehler.h"
#include "rules/Kandidatenliste.h"
#include "rules/Kursraster.h"
#include "rules/Lochmuster.h"
#include "rules/MarkListe.h"
#include "student/Abiturdaten.h"
#include "student/Basisdaten.h"
#include "student/LaufbahnDaten.h"

#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class APOGost;
class Kursraster;
class MarkElement;
class MarkRaster;
class Pruefliste;
class Schueler;
class SprachKurs;

// One student as the check language sees it: the course path, the Abitur
// record, the base data with the stored check results, and the student's
// current regulation version. It evaluates the check language on that
// student: set and number expressions, check conditions, the marking search
// that the conditions "mark0" and "mark+" start, check-list runs, and the
// reading of the stored results and their texts.
//
// Rule texts are read from their text on every evaluation, but the course
// filters in them are decoded once per regulation version (Kursrastercache)
// and the subject sets of an evaluation are held as bits over the version's
// subject list; the results are those of the texts, element order included.
// Where the version's subject list or a subject of the student cannot be
// held that way, the evaluation works on the texts (FachMenge and
// PunktSumme, which stay for callers of their own). A fault of the rule data (a bracket group that does not
// close, a digit run beyond 64 bits, a subject group, Abitur subject, marking
// list or check list that does not exist, a missing regulation version) ends
// the evaluation with APOFehler; a failed check is data, never an error.
//
// Built for a student record, it works on that record's parts and leaves its
// results in them; the hooks at the end (course statistics, weekly hours,
// Abitur totals) then ask the record, and the base-data change flag is the
// record's. Built without a record, it owns empty parts, which tests and
// tools fill, and the hooks compute what this object can on its own.
//
// Every operation is overridable and the inner calls go through the object.
class Pruefling
{
public:
    // Empty parts, no regulation version.
    Pruefling();
    // The parts of the student record, shared, and its regulation version.
    explicit Pruefling(Schueler& schueler);
    virtual ~Pruefling() = default;
    Pruefling(const Pruefling&) = delete;
    Pruefling& operator=(const Pruefling&) = delete;

    // --- Set and number expressions ---
    // The points of the courses of half-years 1 to 6 that the filter admits.
    virtual qint64 PunktSumme(const Kursraster& raster);
    // The subjects that satisfy the filter; a subject description of the
    // filter is evaluated for this student and replaces its subjects.
    virtual MengePtr FachMenge(Kursraster& raster);
    // Read one expression from the front of the text and cut it, stopping in
    // front of the first character that cannot continue it.
    virtual MengePtr ErmittleMenge(QString& text);
    virtual float ErmittleZahl(QString& text);
    // ErmittleZahl as an evaluation of its own on a plain object for the
    // record would run it, while this object runs a check on the record:
    // the record's formulas (the course statistics after a marking) use the
    // tables the run prepared instead of preparing their own.
    float ZahlFuerSchueler(QString& text);

    // --- The language assessment exam (Pruefling_Feststellung.cpp) ---
    // Behind the keyword "feststellung": the bracketed level, cut from the
    // text: 0 to 5 for A1 to C2, -1 for an empty group (any level). Another
    // level is damaged rule data.
    virtual qint64 FeststellungStufe(QString& text);
    // Whether an assessment exam took place and reached at least that level
    // (any level below 0); a recorded level that names none reaches none.
    virtual bool FeststellungBestanden(qint64 stufe) const;
    // The subject of the exam's language in the version's subject list, by
    // abbreviation or name (a continued language first); empty when the
    // language is none of them.
    virtual QString FeststellungFach() const;
    // The number "feststellung(Stufe)": 1 when passed at that level, else 0.
    virtual float FeststellungWert(QString& text);
    // The set "feststellung(Stufe)": the exam's subject when passed at that level.
    virtual MengePtr FeststellungMenge(QString& text);

    // --- Conditions and check-list runs ---
    virtual bool BereitsGeprueft(qint64 liste) const;
    // Whether the condition holds; "mark0" and "mark+" mark courses.
    virtual bool Pruefe(QString bedingung);
    // Runs the run list and records its failed checks in the base data; with
    // the fresh-run flag the list's old codes go first and every shown list
    // runs again.
    virtual void Pruefen(const Pruefliste& liste, bool neu);
    // Empties both result sets and marks the base data changed.
    virtual void PruefergebnisseLoeschen();
    // Removes the codes of the run list's entries; nothing else changes.
    virtual void PruefergebnisseLoeschen(const Pruefliste& liste);
    // Marks the base data changed.
    virtual void GeaendertBasis();

    // --- Failed-check sets and texts ---
    // The codes recorded for the list, with those of the not shown lists it
    // called; up to the group of the next shown list.
    virtual MengePtr Fehlermenge(qint64 liste) const;
    // The same without warnings and without codes whose text is empty.
    virtual MengePtr FehlermengeOhneWarnungen(qint64 liste);
    // The stored set itself.
    virtual MengePtr AlleFehler() const;
    virtual QString FehlerText(qint64 code);
    virtual QString LiefereLaufbahnDefiziteSatz() const;
    virtual QString LiefereBeratungslehrerSatz() const;

    // --- Marking search ---
    virtual LochmusterPtr LiefereLaufbahnmuster() const;
    // Puts the marking of the marking list onto the courses of the most
    // valuable choice that meets every goal that applies; true when one was
    // found and written. From scratch the list's marking is first removed
    // from every course.
    virtual bool Markiere(qint64 liste, bool vonVorn);
    virtual bool MarkierenVorbereiten(MarkElement& ziel);
    virtual LochmusterPtr LiefereLochMuster(const MarkRaster& raster) const;
    virtual LochmusterPtr LiefereMarkMuster(qint64 markierung) const;
    virtual void LoesungVorbereiten(MarkElement& ziel);
    virtual void DirektMarkieren(MarkElement& ziel);
    virtual bool LoesungGefunden(const MarkElement& ziel) const;
    virtual bool LoesungMoeglich(const MarkElement& ziel) const;
    virtual void LoesungEintragen(qint64 markierung);
    virtual void Versuche(qint64 a, qint64 rest, qint64 aktuell, qint64& bester);
    // The search of a list whose goal is a score (Markierungsziel, Schnitt),
    // from the points (those counted twice doubled), the number and the
    // deficits of the courses chosen before it: for each number of courses
    // that the list allows, the choice of the most points (of equal points
    // the fewest deficits, then the first found); of these the one of the
    // highest score is taken, of equal scores the one with fewer deficits,
    // then the one with fewer courses. One search (VersucheAlle) covers every
    // number; without the memory of sub-problems Versuche runs once per number.
    virtual void VersucheSchnitt(qint64 punkte, qint64 kurse, qint64 defizite);
    // The work budget of one marking: the steps of the search (calls of
    // Versuche or VersucheAlle) that one call of Markiere may take. A search
    // that would take more stops; Markiere then marks nothing the search
    // would have added and ends the evaluation with Suchabbruch and a German
    // message, for its choice would not be known to be the best. Course
    // paths take far fewer steps, 24 subjects through all six half-years
    // 3.8 million (see bench_pruefung, BM_MarkierungFaecher); the budget
    // lets such a path end and stops any search within about a second on
    // the GUI thread.
    static constexpr qint64 Suchbudget = 4'500'000;
    // The budget of this object's searches (tests lift or lower it) and the
    // steps the last search took.
    qint64 zSuchbudget = Suchbudget;
    qint64 zSuchschritte = 0;
    // Whether the search remembers the sub-problems it has explored and
    // searches every number of courses of a score goal at once (both leave
    // its choice as it is); off, it runs the plain search, one search per
    // number of courses, which tests and benchmarks compare with.
    bool zTeilsucheMerken = true;
    // The foreign language at that position, counted from 1; nullptr beyond
    // the last and below 1.
    virtual std::shared_ptr<SprachKurs> LiefereSprache(qint64 position) const;

    // --- Hooks of the student record ---
    // Weekly hours averaged over the two half-years of each year.
    struct Stundenmittel
    {
        double StundenEPH = 0;
        double StundenQ1 = 0;
        double StundenQ2 = 0;
    };
    // Recomputes the course statistics after a successful marking search:
    // the record's; nothing without one.
    virtual void BerechneKursStatistik();
    // The weekly hours: the record's hour statistics recomputed; without a
    // record from the subjects' hours of each present course of half-years
    // 1 to 6.
    virtual Stundenmittel BerechneStundenStatistik();
    // The text of the internal check with marker 1: the record's Abitur
    // totals and forecast recomputed, then the analysis of its Abitur record;
    // empty without a record.
    virtual QString AbiturAnalyse();

    BasisdatenPtr Basis;
    LaufbahnDatenPtr Laufbahn;
    AbiturdatenPtr Abitur;
    std::shared_ptr<APOGost> zAktuelleAPO;
    bool zGeaendertBasis = false;

    // Work fields of the marking search: neither stored nor copied; a search
    // for a student record leaves them in the record as well.
    MarkListePtr zMarkListe;
    LochmusterPtr zArbeitsmuster;
    LochmusterPtr zOptLoesung;
    std::shared_ptr<Kandidatenliste> zKandidatenliste;

    // The deepest nesting of conditions and expressions evaluated; deeper
    // rule texts are refused, so that a damaged text cannot exhaust the stack.
    static constexpr qint64 MaxTiefe = 200;

protected:
    // The regulation version; APOFehler when none is assigned.
    const std::shared_ptr<APOGost>& APO() const;
    // The last course half-year of the loaded rule file; APOFehler without one.
    static qint64 HalbjahrMax();
    // Records a code in the stored results and marks the base data changed.
    void Erfassen(qint64 code);
    // The first element of the bracket group at the front of the text
    // (Pruefungen::Eingeklammert); a text that does not begin with a group
    // closed within it is damaged rule data.
    static bool Element(QString& text, QString& element);
    // The leading decimal digits of the text, cut (Pruefungen::LiesZahl); 0
    // without digits. A run beyond the 64-bit range is damaged rule data.
    static qint64 Zahl(QString& text);

    // Counts one level of nesting for the lifetime of the object.
    class Tiefe
    {
    public:
        explicit Tiefe(Pruefling& p);
        ~Tiefe() { --zP.zTiefe; }
        Tiefe(const Tiefe&) = delete;
        Tiefe& operator=(const Tiefe&) = delete;

    private:
        Pruefling& zP;
    };

private:
    using Fachbits = Kursrastercache::Fachbits;
    using Filter = Kursrastercache::Filter;
    // At an outermost evaluation: the version's filter cache, when it and
    // the student's subjects allow bits, with the subjects' positions;
    // nullptr otherwise.
    void CacheVorbereiten();
    // ErmittleMenge on bits; with the order, the positions in the order the
    // text form of the result holds them.
    Fachbits MengeBits(QString& text, std::vector<size_t>* reihenfolge);
    // FeststellungMenge on bits.
    Fachbits FeststellungBits(QString& text);
    // FachMenge and PunktSumme for a decoded filter.
    Fachbits FilterBits(const Filter& filter);
    qint64 FilterPunkte(const Filter& filter);
    // Regelanwendung::KursMoeglich for the course of a row whose subject the
    // filter admits (the caller has asked the subject bits), in half-year 1
    // to 6.
    bool KursZugelassen(const Filter& filter, qint64 zeile, const Kurs* kurs, qint64 h);
    // The course of the row in half-year h (0 to 7), as FachDaten::KursZeigen
    // gives it, from the table of the evaluation.
    const Kurs* KursVon(qint64 zeile, qint64 h) const { return zKurse[static_cast<size_t>(zeile * 8 + h)]; }
    // Kurs::Notenwert of the course of that row, computed once per
    // outermost evaluation or check run.
    qint64 Notenwert(qint64 zeile, const Kurs& kurs, qint64 h) const;

    struct Fachposition
    {
        QString kuerzel;
        qint64 position = -1;
    };
    Kursrastercache* zCache = nullptr;
    quint64 zCacheStand = 0;
    std::vector<Fachposition> zZeilen;
    std::vector<Fachposition> zSprachen;
    mutable std::vector<qint64> zNoten;
    // Per half-year 0 to 7: the loaded rule file has a grade system for it,
    // so valuing a grade cannot fail.
    std::array<bool, 8> zNotenBewertbar {};
    std::vector<const Kurs*> zKurse;
    // The marking bits per course with the text they were read from. The
    // kept copy shares the set's text: a change of the set gives it a new
    // text, so the same data means the same markings.
    struct Markierungsbits
    {
        QString text;
        quint64 bits = 0;
    };
    std::vector<Markierungsbits> zMarkierungsbits;
    std::vector<const FachDaten*> zFaecher;
    // A check run prepares the cache once for all its checks.
    bool zImLauf = false;

    // A goal of the running marking search that has a single grid over the
    // course count of its pattern: every solution holds at least mindestens
    // and at most hoechstens (-1: no cap) chosen courses of that pattern.
    // The search prunes by them: with the cap, the best remaining candidates
    // it admits bound the value any completion can reach; with the minimum,
    // the remaining candidates must still be able to supply it.
    struct Zaehlgrenze
    {
        std::vector<unsigned char> imRaster; // per candidate position: 1 in the pattern
        std::vector<qint64> danach;          // candidates of the pattern from a position on
        // For the cap: the candidates of value above 0 in the pattern before
        // a position, the prefix sums of their values, and the sum of the
        // values outside the pattern from a position on.
        std::vector<qint64> rang;
        std::vector<qint64> summeIn;
        std::vector<qint64> summeAusser;
        qint64 gewaehlt = 0; // chosen courses of the pattern, the working pattern's
        qint64 mindestens = 0;
        qint64 hoechstens = -1;
        // Only a bound of the search: its goal is answered by its grid.
        bool nurSchranke = false;
        // The goal is met: what its grid's BedingungErfuellt answers.
        bool Erfuellt() const { return gewaehlt >= mindestens && (hoechstens < 0 || gewaehlt <= hoechstens); }
        // The goal can still be met: what its grid's BedingungErfuellbar answers.
        bool Erfuellbar() const { return hoechstens < 0 || gewaehlt <= hoechstens; }
    };
    void ZaehlgrenzenAnlegen();
    // Counts the candidate at position a in or out of the bounds whose
    // pattern holds it.
    void Zaehlen(qint64 a, qint64 schritt);
    // Asks the open goals of the marking list of the working pattern: met
    // (gefunden) and still possible (moeglich), as Versuche asks them.
    void ZieleBewerten(bool& gefunden, bool& moeglich) const;
    // Whether a completion of the current choice by candidates from
    // position a on can be a solution better than bester.
    bool Lohnend(qint64 a, qint64 aktuell, qint64 bester) const;

    // APOGost::MarkierungMoeglich for the course of a row, asked once per
    // marking search: the course markings do not change while it prepares.
    bool MarkierungMoeglich(const APOGost& apo, qint64 markierung, qint64 zeile, qint64 h, const FachDaten& fach,
                            const Kurs& kurs) const;
    mutable std::vector<signed char> zMarkierbar;
    mutable qint64 zMarkierbarFuer = -1;

    // The score goal of the running search: its factor and addend, what the
    // point-sum search starts from, and the best choice found (score,
    // deficits, courses). Under the goal a candidate's value is its points
    // (doubled where the goal says) times Stufe, plus 1 without a deficit.
    struct Schnittsuche
    {
        static constexpr qint64 Stufe = 1024;
        qint64 faktor = 1;
        qint64 zuschlag = 0;
        bool alleGefunden = false;
        qint64 rest = 0;
        qint64 aktuell = 0;
        bool gefunden = false;
        qint64 note = 0;
        qint64 defizite = 0;
        qint64 kurse = 0;
        // The search over every number of courses at once (VersucheAlle):
        // the courses chosen before it, the numbers of candidates a choice
        // may add (von to bis) and per number the best value found (-1:
        // none), its choice, and the value a choice must exceed to be able
        // to win; the best score found; the candidates chosen now; and the
        // sums of the candidates' values from the first to each position.
        qint64 vorher = 0;
        qint64 von = 0;
        qint64 bis = -1;
        std::vector<qint64> wert;
        std::vector<Lochmuster> wahl;
        std::vector<qint64> schwelle;
        qint64 besteNote = -1;
        qint64 gewaehlt = 0;
        std::vector<qint64> praefix;
    };
    // One search over every number of courses the list allows, with one
    // bound: per number the best value found, and the score of the best
    // choice found over all numbers, which no number whose choices score
    // less can reach. It finds, for the number of the best score, the same
    // choice as the search for that number alone.
    void VersucheAlle(qint64 a, qint64 aktuell);
    // A choice of gewaehlt added candidates and that value was found: what
    // choices of each number must exceed from now on.
    void SchnittGefunden(qint64 wert, qint64 gewaehlt);
    // round(faktor · punkte / (kurse + zuschlag)), half up; 0 for no divisor.
    qint64 Schnittwert(qint64 punkte, qint64 kurse) const;
    // Whether the filter of the score goal admits the course of the row.
    bool ImZielfilter(const Kursraster& filter, const std::optional<Fachbits>& faecher, qint64 zeile,
                      const FachDaten& fach, const Kurs& kurs, qint64 h) const;
    // Within a marking search: the grid's subjects as bits over the version's
    // subject list (Kursrastercache::Bits), when the evaluation's tables hold
    // the rows; nullopt otherwise. Whether the grid admits the subject of
    // the row, by those bits where the row's subject has a position.
    std::optional<Fachbits> RasterFaecher(const Kursraster& raster) const;
    bool RasterFach(const Kursraster& raster, const std::optional<Fachbits>& faecher, qint64 zeile,
                    const FachDaten& fach) const;
    std::unique_ptr<Schnittsuche> zSchnitt;

    std::vector<Zaehlgrenze> zZaehlgrenzen;
    // The candidates of the search, held by value for its inner loop.
    std::vector<Kandidat> zKandidaten;
    // Per candidate position the bounds whose pattern holds the candidate.
    std::vector<std::vector<size_t>> zGrenzenVon;
    // The bounds with a minimum over patterns that share no candidate (not
    // over every candidate), per candidate position the one whose pattern
    // holds it (-1: none), and per bound what the minimum still lacks.
    std::vector<size_t> zMindestmuster;
    std::vector<qint64> zMindestVon;
    mutable std::vector<qint64> zMindestFehlt;
    // The most a choice of frei more candidates from position a on adds when
    // it meets those minima; -1 when it cannot meet them.
    qint64 BesteSumme(qint64 a, qint64 frei) const;
    // Per goal of the marking list the position of its count bound; -1 none.
    std::vector<qint64> zZielGrenze;
    // The open goals of the marking list for the search's inner loop: those
    // with a count bound (and its position) and the others.
    std::vector<std::pair<const MarkElement*, size_t>> zZaehlziele;
    std::vector<const MarkElement*> zMusterziele;
    bool zZieleGehalten = false;

    // The sub-problems of the search. What a completion of the current choice
    // by the candidates from position a on can reach depends on the choice
    // only through the counts its goals' grids see: per grid over all
    // subjects the chosen courses of its pattern, per grid over subjects
    // those of each row of its pattern, each count capped where its grid no
    // longer tells larger ones apart (and, under a score goal, the number of
    // chosen candidates). Those counts (zStand, capped at zKappe) and the
    // position form the key: bit fields in two words. Per key the search
    // keeps the highest value it entered it with (zBesucht). Entered again
    // with no more, it can find nothing better: the branch is cut, and as
    // the search takes only a strictly better choice, the choice it ends
    // with stays the same. Forgetting a key only costs time, so the table is
    // bounded and a full one overwrites.
    void TeilproblemeAnlegen();
    // Adds one count over the candidates for which the predicate holds;
    // false when its field does not fit the key.
    template <typename Zugehoerig>
    bool ZaehlerAnlegen(qint64 anfang, qint64 kappe, Zugehoerig zugehoerig);
    // Whether the sub-problem at position a was entered with a value of at
    // least aktuell; records it otherwise.
    bool Bekannt(qint64 a, qint64 aktuell);
    struct Teilproblem
    {
        quint64 schluessel[2] = {0, 0}; // both 0: free
        qint64 wert = 0;
    };
    struct Zaehlerfeld
    {
        qint64 stand = 0;
        qint64 kappe = 0;
        size_t wort = 0;
        unsigned verschiebung = 0;
    };
    void Verdoppeln();
    bool zMerken = false;
    std::vector<Zaehlerfeld> zZaehler;
    std::vector<std::vector<size_t>> zZaehlerVon;
    quint64 zSchluessel[2] = {0, 0};
    size_t zSchluesselBits = 0;
    unsigned zPositionBits = 0;
    std::vector<Teilproblem> zBesucht;
    size_t zBesetzt = 0;
    // The table grows up to so many entries (24 bytes each), then overwrites.
    static constexpr size_t MaxTeilprobleme = size_t {1} << 21;
    Schueler* zSchueler = nullptr;
    qint64 zTiefe = 0;
    bool zSucheLaeuft = false;
};

using PrueflingPtr = std::shared_ptr<Pruefling>;

// The marking search of one student went beyond its work budget: that
// student's check could not be completed. Unlike a fault of the rule data it
// concerns this student alone, so a run over many students reports it and
// goes on with the next one.
class Suchabbruch : public APOFehler
{
public:
    using APOFehler::APOFehler;
};

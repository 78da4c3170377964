#pragma once

#include "core/Menge.h"

#include <QMap>
#include <QMutex>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class Datenstrom;
class Fachgruppe;
class Markierung;
class MarkListe;
class Pruefliste;
class Berechnung;
class Notenbereich;
class GeRBereich;
class Kursrastercache;
class Markierungscache;

// One regulation version of a rule file: a complete rule set under one version
// number and one name. Student records name the version they follow by its
// number (APOVersion). Shared by reference; owned by its rule file.
class APOGost
{
public:
    // An empty version, for the rule-file tool and for fixtures built in code.
    APOGost();
    // Reads one regulation version in the layout of the rule-file format; a
    // damaged record fails the stream.
    APOGost(Datenstrom& strom, qint64 format);

    // --- Subject groups ---
    void FachgruppeAnfuegen(const std::shared_ptr<Fachgruppe>& gruppe);
    // The first group with that NUMBER (not position); nullptr when none.
    std::shared_ptr<Fachgruppe> FachgruppeZeigen(qint64 id) const;
    qint64 FachgruppeMax() const;
    void FachgruppeVerschieben(qint64 von, qint64 nach);
    bool FachgruppeDoppelt(qint64 id) const;
    void FachgruppeLoeschen(qint64 i);
    void FachgruppenInit();
    // Wires the group into the key subject sets by its reserved name, then
    // appends it to zBasisFachgruppen.
    void BasisFachgruppeAnfuegen(const std::shared_ptr<Fachgruppe>& gruppe);
    qint64 BasisFachgruppeMax() const;
    std::shared_ptr<Fachgruppe> BasisFachgruppeZeigen(qint64 i) const;

    // --- Subject choice: the loaded rule file's answer, cut to this version ---
    MengePtr ErlaubteFaecherImHalbjahr(qint64 h) const;
    MengePtr ErlaubteFaecherOberstufe() const;
    MengePtr ErlaubteFaecherQualphase() const;
    MengePtr ErlaubteFaecherSekundar() const;

    // --- Operations of the marking, check-list, formula and range records,
    // implemented in those records' own source files (not in APOGost.cpp);
    // the reader calls the appending ones. ---
    // Appends to zMarkierungen and, by FachMarkierung, to zFachmarkierung or
    // zKursmarkierung.
    void MarkierungAnfuegen(const std::shared_ptr<Markierung>& m);
    // The first marking with that ID; nullptr when none.
    std::shared_ptr<Markierung> MarkierungSuchen(qint64 id) const;
    // Appends to zPruefliste; a shown list's Id also goes into AllePruefungen.
    void PrueflistenEintragen(const std::shared_ptr<Pruefliste>& p);
    void MarkListeEintragen(const std::shared_ptr<MarkListe>& l);
    void BerechnungAnfuegen(const std::shared_ptr<Berechnung>& b);

    // --- Markings (lookups by position throw std::out_of_range outside the
    // list; the follow-up and superseding queries and IstFachmarkierung throw
    // APOFehler for an identifier the version does not define) ---
    qint64 MarkierungMax() const;
    qint64 FachMarkMax() const;
    qint64 KursMarkMax() const;
    std::shared_ptr<Markierung> MarkierungZeigen(qint64 i) const;
    std::shared_ptr<Markierung> FachMarkierungZeigen(qint64 i) const;
    std::shared_ptr<Markierung> KursMarkierungZeigen(qint64 i) const;
    // The first subject marking with that ID (course markings are not found).
    std::shared_ptr<Markierung> FachMarkierungSuchen(qint64 id) const;
    bool MarkierungDoppelt(qint64 id) const;
    // Removes the entry from zMarkierungen only.
    void MarkierungLoeschen(qint64 i);
    bool IstFachmarkierung(qint64 id) const;
    // The ID of the first marking of that name (case ignored); 0 when none.
    qint64 MarkIDSuchen(const QString& name) const;
    // The markings allowed in half-year h, in list order.
    MengePtr HalbjahrMark(qint64 h) const;
    // The marking's own sets (not copies); MarkLoesch gives a new empty set
    // for an identifier the version does not define.
    MengePtr MarkUeber(qint64 id) const;
    MengePtr MarkLoesch(qint64 id) const;
    MengePtr MarkMengeUeber(const Menge& menge) const;
    // May marking id be set on a course of subject k in half-year h whose
    // marking set is menge (without the set: no blocking test; with h alone:
    // the half-year test only).
    bool MarkierungMoeglich(qint64 id, qint64 h, const QString& kuerzel, const Menge& menge) const;
    bool MarkierungMoeglich(qint64 id, qint64 h, const QString& kuerzel) const;
    bool MarkierungMoeglich(qint64 id, qint64 h) const;
    bool FachMarkierungMoeglich(qint64 id, const QString& kuerzel, const Menge& menge) const;
    MengePtr MoeglicheMarkierungen(qint64 h, const QString& kuerzel, const Menge& menge) const;
    MengePtr MoeglicheFachmarkierungen(const QString& kuerzel, const Menge& menge) const;
    MengePtr FolgeMark(qint64 id, const QString& kuerzel, qint64 h) const;
    // The base marking 0 and the follow-ups of every marking in the set.
    MengePtr FolgeMarkZuMenge(const Menge& menge, const QString& kuerzel, qint64 h) const;
    MengePtr FolgeFachMark(qint64 id, const QString& kuerzel) const;
    MengePtr FolgeFachMarkZuMenge(const Menge& menge, const QString& kuerzel) const;
    // Removes, in one walk in list order, every marking the set blocks.
    void BlockadenEntfernen(Menge& menge) const;

    // --- Marking lists ---
    qint64 MarkListenMax() const;
    std::shared_ptr<MarkListe> MarklisteZeigen(qint64 i) const;
    void MarklisteLoeschen(qint64 i);
    // The first list with that number, every goal reset for a new search;
    // nullptr when none.
    std::shared_ptr<MarkListe> MarkListeZeigenByID(qint64 nummer) const;

    // --- Check lists and formulas ---
    qint64 PruefListenMax() const;
    std::shared_ptr<Pruefliste> PrueflistenZeigen(qint64 i) const;
    void Prueflisteverschieben(qint64 von, qint64 nach);
    // AllePruefungen stays as it is.
    void PrueflisteLoeschen(qint64 i);
    // The first list with that number; nullptr when none.
    std::shared_ptr<Pruefliste> PrueflistenZeigenByID(qint64 nummer) const;
    // The number of the first list of that name (case ignored); 0 when none.
    qint64 PruefIDZeigenByBezeichnung(const QString& name) const;
    // The formula of that number, counted from 1.
    std::shared_ptr<Berechnung> BerechnungZeigen(qint64 nummer) const;

    void NotenbereichAnfuegen(const std::shared_ptr<Notenbereich>& n);
    void FHRNotenbereichAnfuegen(const std::shared_ptr<Notenbereich>& n);
    void GeRBereichAnfuegen(const std::shared_ptr<GeRBereich>& g);

    // --- Grade ranges: the Abitur final grade and the FHR grade (implemented
    // in APOGost_Noten.cpp). A total belongs to the first range of the list
    // whose lower bound it reaches. ---
    // The final grade of an Abitur point total; empty below every range.
    QString LiefereEndnote(qint64 summe) const;
    // The band of the total: "lower - upper" of its range, "< " and the lower
    // bound of the last range below every range, empty without ranges.
    QString LiefereNotenbereich(qint64 summe) const;
    // nullptr outside 0 to NotenbereichMax.
    std::shared_ptr<Notenbereich> NotenbereichZeigen(qint64 i) const;
    qint64 NotenbereichMax() const;
    qint64 FHRNotenbereichMax() const;
    // nullptr outside 0 to FHRNotenbereichMax.
    std::shared_ptr<Notenbereich> FHRNotenbereichZeigen(qint64 i) const;
    // The FHR grade of an FHR point total; empty below every range.
    QString LiefereFHRNote(qint64 summe) const;

    // --- Language levels (implemented in APOGost_GeR.cpp) ---
    // nullptr outside 0 to GeRBereichMax.
    std::shared_ptr<GeRBereich> GeRBereichZeigen(qint64 i) const;
    qint64 GeRBereichMax() const;

    // --- Writing ---
    // The whole version record in the rule-file layout (rule-file tool, tests).
    bool Speichern(Datenstrom& strom) const;
    // The version's section of the light-edition file: up to the formulas,
    // the marking lists in the light edition's own record (no goal text).
    bool SpeichernLite(Datenstrom& strom) const;

    // Fields, in the order of the regulation-version model.
    std::vector<std::shared_ptr<Pruefliste>> zPruefliste;
    QString APOName;
    qint64 APOVersion = 0;
    std::vector<std::shared_ptr<Markierung>> zMarkierungen;
    std::vector<std::shared_ptr<MarkListe>> zMarkliste;
    // The rule-file format whose layout the version is read and written in.
    qint64 Dateiformat = 11;
    std::vector<std::shared_ptr<Fachgruppe>> zFachgruppen;
    MengePtr APOFaecher;
    std::vector<std::shared_ptr<Markierung>> zFachmarkierung;
    std::vector<std::shared_ptr<Markierung>> zKursmarkierung;
    MengePtr AllePruefungen;
    // Task fields I, II, III and the other subjects; nullptr until a base group
    // of the reserved name supplies the set.
    std::array<MengePtr, 4> APOAufgabenfeld;
    std::vector<std::shared_ptr<Berechnung>> zBerechnung;
    std::vector<std::shared_ptr<Notenbereich>> zNotenbereich;
    std::vector<std::shared_ptr<Fachgruppe>> zBasisFachgruppen;
    MengePtr APOFremdsprachenFort;
    MengePtr APOFremdsprachenNeu;
    std::vector<std::shared_ptr<Notenbereich>> zFHRNotenbereich;
    std::vector<std::shared_ptr<GeRBereich>> zGeRBereich;

    // The course filters of the version's rule texts, decoded once for every
    // student the version checks (see Kursrastercache); built at first use.
    // A copied version builds its own.
    Kursrastercache& Filtercache() const;
    // The effects of setting and deleting course markings under the
    // version's markings (see Markierungscache); built at first use, and
    // likewise not copied with the version.
    Markierungscache& Markierungseffekte() const;

private:
    // The fields both layouts share, up to the formulas; lite writes the
    // marking lists in the light-edition record.
    bool SchreibeBisBerechnung(Datenstrom& strom, bool lite) const;

    struct Cachehalter
    {
        Cachehalter() = default;
        Cachehalter(const Cachehalter&) { }
        Cachehalter& operator=(const Cachehalter&) { return *this; }
        // The cache in its place, built at first use: the check thread and
        // the window may ask for it first at once.
        template <class Cache>
        static Cache& Angelegt(std::shared_ptr<Cache>& platz)
        {
            const QMutexLocker sperre(&Anlegesperre());
            if (!platz)
                platz = std::make_shared<Cache>();
            return *platz;
        }
        static QMutex& Anlegesperre();
        std::shared_ptr<Kursrastercache> cache;
        std::shared_ptr<Markierungscache> markierungen;
    };
    mutable Cachehalter zFiltercache;
};

using APOGostPtr = std::shared_ptr<APOGost>;

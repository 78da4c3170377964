#pragma once

#include "core/Menge.h"

#include <QHash>
#include <QMutex>
#include <QString>

#include <array>
#include <bitset>
#include <memory>
#include <vector>

class APOGost;

// A course filter of the check formulas: the half-years it covers, the
// subjects it admits, alternative groups of markings that a subject or course
// must carry or must not carry, and the range of grade values it admits. The
// check language builds one for each bracketed filter term, for the
// regulation version of the student under check, lets it decode the term and
// then asks it subject by subject or course by course (the questions that
// take a student's records are Regelanwendung's, in the student layer). The
// marking grids of the marking search derive from it and decode their own
// terms.
//
// A term holds four fields separated by commas, for example
// "{3-5,12,[1][2,*4],5:15}": half-years ("?" none, "3-5" a range of single
// digits, "2" one), subjects ("?" all, "(...)" a subject description that the
// check language evaluates, or the number of a subject group), markings ("?"
// none, or groups "[...]" of identifiers, "*" before one that must be absent),
// grade values ("?" all, "10" exactly, "5:15" a range).
class Kursraster
{
public:
    explicit Kursraster(const std::shared_ptr<APOGost>& apo);
    virtual ~Kursraster() = default;

    // Decodes the first filter at the front of s and leaves in s the text
    // that follows it; a group of alternatives ("{1,?,?,?;2,?,?,?}") gives
    // one alternative per call and keeps the others bracketed in s.
    // A term that does not begin with a bracketed group closed within the
    // text, lacks a field or whose marking field ends without its groups
    // closing is refused, as is the number of a subject group the version
    // does not have: APOFehler is thrown and s stays unchanged. The
    // decoding only walks forward through the term, so it ends on any text.
    virtual void Decodiere(QString& s);
    // Halbjahre becomes von, von + 1, ... bis (empty when bis < von).
    virtual void SetzeHalbjahre(qint64 von, qint64 bis);
    virtual bool ImBereich(qint64 x, qint64 unten, qint64 oben) const;
    // Some marking group is met: all its required markings present, none of
    // its excluded ones; true when the filter has no marking group.
    virtual bool MarkierungOK(const Menge& markierungen) const;

    // Fields, in the order of the filter's record.
    MengePtr Halbjahre;
    MengePtr Faecher;
    std::vector<MengePtr> Mark;
    std::vector<MengePtr> NichtMark;
    qint64 MinNote = -100;
    qint64 MaxNote = 100;
    // The content of a bracketed subject field, stored only: the check
    // language evaluates it for the student and puts the result in Faecher.
    QString Fachbeschreibung;

    // The text-to-number reading of the half-year and grade fields: the
    // leading decimal number of the text (sign, digits, decimal point,
    // exponent), truncated toward zero and held within 64 bits; 0 when the
    // text does not begin with a number.
    static qint64 TextZuZahl(const QString& text);
    // The integer reading of a subject-group number: an optional sign and the
    // leading digits, held within 64 bits; 0 without digits.
    static qint64 TextZuGanzzahl(const QString& text);

protected:
    // The regulation version the filter was built for.
    std::shared_ptr<APOGost> zAPO;
};

using KursrasterPtr = std::shared_ptr<Kursraster>;

// The course filters of one regulation version, decoded once and kept for
// every student the version checks, with the subjects each admits as bits
// over the version's subject list (bit p: element p of APOFaecher). The
// check language asks it for the filter at the front of a rule text instead
// of decoding the text again.
//
// The cache belongs to its version and goes with it when the rule file is
// replaced. A filter depends only on its text, the version's subject list and
// its subject groups; Bereit compares those with the state the cache was built
// on and starts afresh when one of them changed. Subject lists that bits
// cannot stand for with the same results as the texts (more than MaxFaecher
// elements, elements that are empty, untrimmed, beyond ASCII or occur twice)
// leave the cache unused: Bereit is false and the language works on texts.
class Kursrastercache
{
public:
    static constexpr size_t MaxFaecher = 256;
    using Fachbits = std::bitset<MaxFaecher>;

    struct Filter
    {
        explicit Filter(const std::shared_ptr<APOGost>& apo)
            : raster(apo)
        {
        }
        Kursraster raster;
        // raster.Faecher as bits.
        Fachbits faecher;
        // raster.Halbjahre->Enthalten(h) for h = 0 to 6.
        std::array<bool, 7> halbjahr {};
        bool ohneHalbjahr = true;
        // What the decoding leaves in front of the text that follows the
        // term: "" or, within a group of alternatives, the opening bracket.
        QString vorsatz;
        // The elements of raster.Mark and raster.NichtMark, trimmed as the
        // set operations compare them.
        std::vector<std::vector<QString>> mark;
        std::vector<std::vector<QString>> nichtMark;

        // For the lower secondary stage (half-year 0): the first marking
        // group's first two elements as numbers, the range of the years a
        // language must cover.
        qint64 sekIVon = 0;
        qint64 sekIBis = 0;

        // Where every element of the groups is a marking number 0 to 63 in
        // its plain form, the groups as bits (required, excluded).
        bool alsBits = false;
        std::vector<std::pair<quint64, quint64>> bits;

        // raster.MarkierungOK(markierungen), without building sets.
        bool MarkierungOK(const QString& markierungen) const;
        // For a filter alsBits: the markings of a text as bits of their
        // numbers, and whether markings of those bits pass the filter;
        // BitsOK(MarkierungsBits(t)) is MarkierungOK(t).
        static quint64 MarkierungsBits(const QString& markierungen);
        bool BitsOK(quint64 vorhanden) const;
    };

    // Whether the cache may be used for the version; refreshed first when
    // the version's subjects or groups changed.
    bool Bereit(const APOGost& apo);
    // The position of the subject in the version's subject list, as a set
    // of the list finds it; -1 when it is not there.
    qint64 Position(QStringView kuerzel) const;
    const QString& Fach(size_t p) const { return zFaecher[p]; }
    size_t Anzahl() const { return zFaecher.size(); }
    // Every subject of the version.
    const Fachbits& Alle() const { return zAlle; }
    // Counts the rebuilds: positions found before a rebuild may have changed.
    quint64 Stand() const { return zStand; }
    // The filter at the front of s, as Kursraster::Decodiere reads it from
    // there, and s cut the same way; a damaged term throws as Decodiere does
    // and leaves s unchanged.
    std::shared_ptr<const Filter> Decodiere(const APOGost& apo, QString& s);

    // The subjects of the version that the set holds, as bits (bit p: the
    // set holds element p of the subject list), kept per text of the set.
    // Only for a plain Menge, whose answers its text decides.
    Fachbits Bits(const Menge& menge);

    // The most filters the cache keeps at once, and how many it keeps now.
    static constexpr qsizetype kHoechstFilter = 4096;
    qsizetype AnzahlFilter() const;

private:
    void Aufbauen(const APOGost& apo);
    bool Unveraendert(const APOGost& apo) const;

    // The cache serves every thread that checks students of its version.
    mutable QMutex zSperre;
    bool zGebaut = false;
    quint64 zStand = 0;
    bool zNutzbar = false;
    // The state the cache was built on: the texts of the subject list and of
    // every group's subjects, with the groups themselves.
    QString zFaecherText;
    std::vector<std::pair<const void*, QString>> zGruppen;
    std::vector<QString> zFaecher;
    // Position by the element in small letters; short elements also by
    // their letters packed into a number.
    QHash<QString, qint64> zIndex;
    QHash<quint64, qint64> zKurzIndex;
    Fachbits zAlle;
    QHash<QString, std::shared_ptr<const Filter>> zFilter;
    QHash<QString, Fachbits> zMengen;
};

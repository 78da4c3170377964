#pragma once

#include "core/Menge.h"

#include <QHash>
#include <QMutex>
#include <QString>

#include <array>
#include <vector>

class APOGost;
class Markierung;

// What setting or deleting a course marking does to a course's marking set
// under one regulation version, remembered for every student the version
// checks. The effect (FachDaten::KursMarkierungSetzen and
// KursMarkierungLoeschen) depends only on the set's text, the marking, the
// half-year and the subject, the version's markings and the school's
// advanced-course subjects of the loaded rule file; the marking search of
// each student asks it for the same few texts again and again.
//
// The cache belongs to its version (APOGost::Markierungseffekte) and goes
// with it when another rule file is loaded. Abgleichen compares the state it
// was filled under (the markings in list order with all their sets, and the
// advanced-course subjects) with the version as it stands and forgets every
// effect when anything differs; callers compare before each run of changes,
// so an edited rule is never answered from the old state.
class Markierungscache
{
public:
    enum class Art { Setzen, Loeschen };

    void Abgleichen(const APOGost& apo);
    // The set the change leaves from a set of that text, when known.
    bool Nachschlagen(Art art, qint64 markierung, qint64 h, const QString& kuerzel, const QString& vorher,
                      Menge& nachher) const;
    void Eintragen(Art art, qint64 markierung, qint64 h, const QString& kuerzel, const QString& vorher,
                   const Menge& nachher);

    // The most effects the cache keeps at once, and how many it keeps now.
    static constexpr qsizetype kHoechstEintraege = 20000;
    qsizetype Anzahl() const;

    struct Schluessel
    {
        Art art = Art::Setzen;
        qint64 markierung = 0;
        qint64 h = 0;
        QString kuerzel;
        QString vorher;
        bool operator==(const Schluessel& b) const
        {
            return art == b.art && markierung == b.markierung && h == b.h && kuerzel == b.kuerzel && vorher == b.vorher;
        }
    };

private:
    // One marking of the version as the effects saw it: the object, its
    // identifier and the texts of its six sets.
    struct Stand
    {
        const Markierung* markierung = nullptr;
        qint64 id = 0;
        std::array<QString, 6> mengen;
    };
    static std::vector<Stand> StandVon(const APOGost& apo);
    static QString LKFaecher();

    mutable QMutex zSperre;
    bool zGefuellt = false;
    std::vector<Stand> zStand;
    QString zLKFaecher;
    QHash<Schluessel, Menge> zEffekte;
};

size_t qHash(const Markierungscache::Schluessel& s, size_t seed = 0);

/*
 * Remembers, for one regulation version, which marking set a change leaves, keyed by the kind of
 * change, the marking, the half-year, the subject text and the set's text before the change.
 * Abgleichen takes a snapshot of the markings and the advanced-course subjects and drops the
 * effects when it differs from the stored one. Until its first run, Nachschlagen finds nothing and
 * Eintragen stores nothing. One mutex guards the snapshot, the filled flag and the effects.
 */
#include "rules/Markierungscache.h"

#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/APOHalter.h"
#include "rules/Markierung.h"

namespace
{
QString TextVon(const MengePtr& menge)
{
    return menge ? menge->Ausgeben() : QString();
}

// Texts handed out by an unchanged set share their data; others are compared.
bool GleicherText(const QString& a, const QString& b)
{
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}
} // namespace

Markierungscache& APOGost::Markierungseffekte() const
{
    return Cachehalter::Angelegt(zFiltercache.markierungen);
}

size_t qHash(const Markierungscache::Schluessel& s, size_t seed)
{
    // Covers the same five fields as operator==, so equal keys hash alike; the two must change
    // together.
    return qHashMulti(seed, static_cast<int>(s.art), s.markierung, s.h, s.kuerzel, s.vorher);
}

std::vector<Markierungscache::Stand> Markierungscache::StandVon(const APOGost& apo)
{
    std::vector<Stand> stand;
    stand.reserve(apo.zMarkierungen.size());
    for (const auto& m : apo.zMarkierungen) {
        Stand s;
        s.markierung = m.get();
        // A null entry still takes its place, with id 0 and six null texts, so positions in two
        // snapshots stay comparable.
        if (m) {
            s.id = m->ID;
            s.mengen = {TextVon(m->Faecher), TextVon(m->Halbjahre), TextVon(m->Blockade),
                        TextVon(m->Folge),   TextVon(m->Ueber),     TextVon(m->loesch)};
        }
        stand.push_back(std::move(s));
    }
    return stand;
}

QString Markierungscache::LKFaecher()
{
    const auto& datei = APOHalter::APODaten;
    // Without a loaded file the advanced-course markings cannot be asked; a
    // text no set hands out stands for that.
    if (!datei || !datei->AlleLKFaecher)
        return QStringLiteral("\n");
    return datei->AlleLKFaecher->Ausgeben();
}

void Markierungscache::Abgleichen(const APOGost& apo)
{
    // Built before the lock is taken, so the mutex is held only for the comparison and the
    // exchange.
    const std::vector<Stand> jetzt = StandVon(apo);
    const QString lk = LKFaecher();
    const QMutexLocker sperre(&zSperre);
    bool gleich = zGefuellt && jetzt.size() == zStand.size() && GleicherText(lk, zLKFaecher);
    for (size_t i = 0; gleich && i < jetzt.size(); ++i) {
        const Stand& a = jetzt[i];
        const Stand& b = zStand[i];
        gleich = a.markierung == b.markierung && a.id == b.id;
        // QString's == treats null and empty as equal, so isNull is compared as well: a missing
        // set, which TextVon gives as a null text, must not pass for an empty one.
        for (size_t k = 0; gleich && k < a.mengen.size(); ++k)
            gleich = a.mengen[k].isNull() == b.mengen[k].isNull() && GleicherText(a.mengen[k], b.mengen[k]);
    }
    if (gleich)
        return;
    zEffekte.clear();
    zStand = jetzt;
    zLKFaecher = lk;
    zGefuellt = true;
}

bool Markierungscache::Nachschlagen(Art art, qint64 markierung, qint64 h, const QString& kuerzel, const QString& vorher,
                                    Menge& nachher) const
{
    const Schluessel schluessel {art, markierung, h, kuerzel, vorher};
    const QMutexLocker sperre(&zSperre);
    if (!zGefuellt)
        return false;
    const auto gefunden = zEffekte.constFind(schluessel);
    if (gefunden == zEffekte.constEnd())
        return false;
    nachher = *gefunden;
    return true;
}

void Markierungscache::Eintragen(Art art, qint64 markierung, qint64 h, const QString& kuerzel, const QString& vorher,
                                 const Menge& nachher)
{
    const QMutexLocker sperre(&zSperre);
    if (!zGefuellt)
        return;
    // Course paths hold a few dozen distinct marking texts; texts from
    // elsewhere must not grow the cache without end.
    if (zEffekte.size() >= kHoechstEintraege)
        zEffekte.clear();
    zEffekte.insert(Schluessel {art, markierung, h, kuerzel, vorher}, nachher);
}

qsizetype Markierungscache::Anzahl() const
{
    const QMutexLocker sperre(&zSperre);
    return zEffekte.size();
}

#pragma once

// Rule files built in code for the grade and language-level tests: half-years
// bound to grade systems, and the loaded rule file of the data module.

#include "NotenBytes.h"

#include "core/Datenstrom.h"
#include "rules/APODatei.h"
#include "rules/APOHalter.h"
#include "rules/Halbjahr.h"
#include "rules/Notensystem.h"

#include <initializer_list>
#include <memory>

namespace NotenFixtur
{
inline std::shared_ptr<Notensystem> System(int id, std::initializer_list<NotenBytes::NoteDaten> noten)
{
    Datenstrom s(NotenBytes::Notensystem(id, QStringLiteral("System %1").arg(id), noten));
    return std::make_shared<Notensystem>(s);
}

// Points 0 to 15 with the abbreviations "0" to "15".
inline std::shared_ptr<Notensystem> Punkte(int id)
{
    Datenstrom s([id] {
        QByteArray b;
        NotenBytes::Int16(b, id);
        NotenBytes::PString(b, QStringLiteral("Punkte"));
        NotenBytes::Int16(b, 15);
        for (int p = 0; p <= 15; ++p)
            b.append(NotenBytes::Note({QString::number(p), QStringLiteral("P%1").arg(p), QString::number(p), p}));
        return b;
    }());
    return std::make_shared<Notensystem>(s);
}

// The upper stage's grades as the shipped rule file gives them: "1+" with
// the points "15" down to "6" with "00".
inline std::shared_ptr<Notensystem> Oberstufe(int id)
{
    const char* const zeichen[] = {"1+", "1",  "1-", "2+", "2",  "2-", "3+", "3",
                                   "3-", "4+", "4",  "4-", "5+", "5",  "5-", "6"};
    QByteArray b;
    NotenBytes::Int16(b, id);
    NotenBytes::PString(b, QStringLiteral("Punkte der Oberstufe"));
    NotenBytes::Int16(b, 15);
    for (int i = 0; i < 16; ++i)
        b.append(NotenBytes::Note({QLatin1String(zeichen[i]), QLatin1String(zeichen[i]),
                                   QStringLiteral("%1").arg(15 - i, 2, 10, QLatin1Char('0')), 15 - i}));
    Datenstrom s(b);
    return std::make_shared<Notensystem>(s);
}

// Appends a half-year bound to the given grade system (or to none).
inline void HalbjahrAnfuegen(APODatei& datei, const std::shared_ptr<Notensystem>& system, qint64 id)
{
    auto h = std::make_shared<Halbjahr>();
    h->ID = id;
    h->NotensystemID = system ? system->ID : 99;
    h->dasNotensystem = system;
    datei.zHalbjahre.push_back(h);
}

// A rule file with a grade system "1" to "6" (values 6 down to 1) for the
// secondary stage I at position 0, a points system for the half-years 1 to 6
// and the Abitur entry at position 7.
inline std::shared_ptr<APODatei> Standard()
{
    auto datei = std::make_shared<APODatei>();
    using N = NotenBytes::NoteDaten;
    const auto sek1 = System(1,
                             {N {QStringLiteral("1"), QStringLiteral("sehr gut"), QStringLiteral("15"), 6},
                              N {QStringLiteral("2"), QStringLiteral("gut"), QStringLiteral("12"), 5},
                              N {QStringLiteral("3"), QStringLiteral("befriedigend"), QStringLiteral("09"), 4},
                              N {QStringLiteral("4"), QStringLiteral("ausreichend"), QStringLiteral("06"), 3},
                              N {QStringLiteral("5"), QStringLiteral("mangelhaft"), QStringLiteral("03"), 2},
                              N {QStringLiteral("6"), QStringLiteral("ungenügend"), QStringLiteral("00"), 1}});
    const auto punkte = Punkte(2);
    datei->zNotensystem = {sek1, punkte};
    HalbjahrAnfuegen(*datei, sek1, 0);
    for (int h = 1; h <= 7; ++h)
        HalbjahrAnfuegen(*datei, punkte, h);
    return datei;
}

// Installs a rule file as the loaded one for the lifetime of the object.
class GeladeneDatei
{
public:
    explicit GeladeneDatei(std::shared_ptr<APODatei> datei) { APOHalter::APODaten = std::move(datei); }
    ~GeladeneDatei() { APOHalter::APODaten.reset(); }
    GeladeneDatei(const GeladeneDatei&) = delete;
    GeladeneDatei& operator=(const GeladeneDatei&) = delete;
};
} // namespace NotenFixtur

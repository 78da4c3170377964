#pragma once

#include <QDateTime>
#include <QtGlobal>

#include <memory>

class Datenstrom;

// The date of an exam block: the day, the first and the last lesson, and
// whether the block has been given a date at all.
class Klausurtermin
{
public:
    // An undated record for today at the current time, lessons 0 to 0.
    Klausurtermin();
    // Reads a date record (the same layout in every version). A date text that
    // names no day gives an undated record for today at 00:00.
    explicit Klausurtermin(Datenstrom& strom);
    virtual ~Klausurtermin() = default;

    bool Speichern(Datenstrom& strom) const;
    std::shared_ptr<Klausurtermin> Clone() const;

    // The week of the year of the exam rules: weeks run from Sunday to
    // Saturday, week 1 holds 1 January and the numbering restarts there.
    static qint64 Woche(const QDate& datum);
    // Same day: day, month and year equal. Same week: equal week and year.
    static bool GleicherTag(const QDateTime& a, const QDateTime& b);
    static bool GleicheWoche(const QDateTime& a, const QDateTime& b);

    QDateTime Datum;
    qint64 ErsteStunde = 0;
    qint64 LetzteStunde = 0;
    bool Gesetzt = false;
};

using KlausurterminPtr = std::shared_ptr<Klausurtermin>;

#include "exams/Klausurtermin.h"

#include "core/Datenstrom.h"
#include "core/HilfsmittelDatum.h"

Klausurtermin::Klausurtermin()
    : Datum(QDateTime::currentDateTime())
{
}

Klausurtermin::Klausurtermin(Datenstrom& strom)
{
    Gesetzt = strom.LeseBool();
    Datum = Hilfsmittel::ErzeugeDateTimeAusString(strom.LesePString());
    ErsteStunde = strom.LeseInt16();
    LetzteStunde = strom.LeseInt16();
    if (!Datum.isValid()) {
        // The records hold real dates only: a damaged date leaves the block undated.
        Datum = QDateTime(QDate::currentDate(), QTime(0, 0));
        Gesetzt = false;
    }
}

bool Klausurtermin::Speichern(Datenstrom& strom) const
{
    return strom.SchreibeBool(Gesetzt) && strom.SchreibePStringGekuerzt(Hilfsmittel::ErzeugeStringAusDateTime(Datum)) &&
        strom.SchreibeInt16(ErsteStunde) && strom.SchreibeInt16(LetzteStunde);
}

std::shared_ptr<Klausurtermin> Klausurtermin::Clone() const
{
    return std::make_shared<Klausurtermin>(*this);
}

qint64 Klausurtermin::Woche(const QDate& datum)
{
    // Weekday numbers 1 = Sunday ... 7 = Saturday.
    const auto wochentag = [](const QDate& d) { return d.dayOfWeek() % 7 + 1; };
    const qint64 tag = datum.dayOfYear();
    qint64 woche = (tag + 6) / 7;
    if (wochentag(datum) < wochentag(QDate(datum.year(), 1, 1)))
        ++woche;
    return woche;
}

bool Klausurtermin::GleicherTag(const QDateTime& a, const QDateTime& b)
{
    return a.date() == b.date();
}

bool Klausurtermin::GleicheWoche(const QDateTime& a, const QDateTime& b)
{
    return a.date().year() == b.date().year() && Woche(a.date()) == Woche(b.date());
}

#pragma once

#include <QDateTime>
#include <QString>

// The date and time functions of the shared utilities: conversions between a
// date value and the texts in which dates are stored ("05.03.2023"), exchanged
// in ISO form ("2023-03-05", "2023-03-05T12:00:00Z") and exported to calendars
// ("20230305"); the German weekday names; the program's calendar week; and the
// arithmetic on times of day written "hh:mm".
//
// A date is a QDateTime of which only the calendar date in the local time zone
// counts; the dates built here start the day in the local time zone. Weekdays
// are numbered 1 = Sunday, 2 = Monday, ... 7 = Saturday throughout.
//
// The functions taking a QDateTime require a valid one: a null or invalid date
// is the caller's fault and throws std::invalid_argument. The readers of date
// texts never fail; a text that names no date gives a null QDateTime.
namespace Hilfsmittel
{
// n below 0 gives "--", 0 to 9 a leading zero, anything larger its plain digits.
QString ZahlAlsZweistelligerString(qint64 n);

// Stored date text: "dd.mm.yyyy", the year without added zeros ("07.01.805").
QString ErzeugeStringAusDateTime(const QDateTime& d);
// Reads "day.month.year" (fields beyond the third are ignored, the year is
// taken as written); null when the fields name no valid Gregorian date.
QDateTime ErzeugeDateTimeAusString(const QString& s);
// The normalised stored date text of s, or "" when s names no date or a date
// before 1900 (so two-digit years typed by the user are refused).
QString ErzeugeDatumStringAusString(const QString& s);

// ISO date "yyyy-mm-dd".
QString ErzeugeISOStringAusDateTime(const QDateTime& d);
// Reads "year-month-day" (anything after the day's digits, such as a time, is
// ignored); null when the fields name no valid date.
QDateTime ErzeugeDateTimeAusISOString(const QString& s);
// "dd.mm.yyyy" to "yyyy-mm-ddT12:00:00Z", the parts copied as they stand.
QString ErzeugeISOTimeAusString(const QString& s);
// "yyyy-mm-dd" or "yyyy-mm-ddThh:mm:ssZ" to "dd.mm.yyyy", parts copied as they stand.
QString ErzeugeStringAusISOTime(const QString& s);

// iCalendar date "yyyymmdd".
QString ErzeugeICSStringAusDateTime(const QDateTime& d);

// The weekday of d, 1 = Sunday ... 7 = Saturday.
int Wochentag(const QDateTime& d);
// "Sonntag" ... "Samstag" for 1 ... 7, otherwise "".
QString WochentagLang(int wochentag);
// "SO" ... "SA" for 1 ... 7, otherwise "".
QString WochentagKurz(int wochentag);

// The calendar week of ISO 8601, 1 to 53: weeks run from Monday to Sunday,
// week 1 holds 4 January, the days before it belong to the last week of the
// previous year and the days after the year's last week to week 1 of the next.
int Kalenderwoche(const QDateTime& d);

// A time of day as the timetable and the exam plans store it: exactly "hh:mm",
// two digits each, hours 0 to 24, minutes 0 to 59, and 24 only as "24:00".
bool ZeitKorrekt(const QString& zeit);
// The message for a time that fails ZeitKorrekt.
inline const QString kZeitFalsch = QStringLiteral("Geben Sie eine korrekte Zeit im Format hh:mm ein.");

// Minutes from time b to time a ("hh:mm"), without wrap at midnight; 0 when
// either time is empty.
qint64 MinutenDifferenz(const QString& a, const QString& b);
// The time n minutes after t, hours not reduced modulo 24 ("23:50" + 20 gives
// "24:10"); "" when t is empty.
QString NeueEndzeit(const QString& t, qint64 n);
}

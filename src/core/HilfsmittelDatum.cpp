#include "core/HilfsmittelDatum.h"

#include <QDate>
#include <QStringList>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <stdexcept>

namespace
{
// Field values saturate here, far beyond any meaningful year or hour, so that
// the arithmetic on them can never overflow whatever the user typed.
constexpr qint64 kFeldGrenze = 1'000'000'000'000;

// The value of the number a field begins with, truncated toward zero. Blanks in
// front are skipped and a sign is allowed; whatever follows the digits (a time
// after the day of an ISO date, a stray letter the user typed) is ignored. A
// field that begins with no number gives nothing, so that it can never make a
// valid date.
std::optional<qint64> FeldWert(QStringView feld)
{
    qsizetype i = 0;
    const qsizetype n = feld.size();
    while (i < n && feld[i].isSpace())
        ++i;
    bool negativ = false;
    if (i < n && (feld[i] == u'+' || feld[i] == u'-')) {
        negativ = feld[i] == u'-';
        ++i;
    }
    auto istZiffer = [&](qsizetype k) { return k < n && feld[k] >= u'0' && feld[k] <= u'9'; };
    bool ziffern = false;
    qint64 wert = 0;
    for (; istZiffer(i); ++i) {
        ziffern = true;
        wert = std::min(kFeldGrenze, wert * 10 + (feld[i].unicode() - u'0'));
    }
    // Decimal places only count as a number; truncation drops their value.
    if (i < n && feld[i] == u'.') {
        for (++i; istZiffer(i); ++i)
            ziffern = true;
    }
    if (!ziffern)
        return std::nullopt;
    return negativ ? -wert : wert;
}

// Field k of a text cut at the separator; a missing field is the empty text.
QString Feld(const QStringList& felder, qsizetype k)
{
    return k < felder.size() ? felder.at(k) : QString();
}

// A date from year, month and day, or null unless they name a valid Gregorian
// date of year 1 or later (there is no year 0 and no month or day 0).
QDateTime DatumAusTeilen(std::optional<qint64> jahr, std::optional<qint64> monat, std::optional<qint64> tag)
{
    if (!jahr || !monat || !tag)
        return {};
    if (*jahr < 1 || *jahr > std::numeric_limits<int>::max() || *monat < 1 || *monat > 12 || *tag < 1 || *tag > 31)
        return {};
    const QDate datum(static_cast<int>(*jahr), static_cast<int>(*monat), static_cast<int>(*tag));
    if (!datum.isValid())
        return {};
    // A day that the local zone skipped entirely (a move across the date line)
    // has no start, so it cannot be a local date value.
    const QDateTime ergebnis = datum.startOfDay();
    return ergebnis.isValid() ? ergebnis : QDateTime();
}

// The calendar date of a date value in the local time zone; a missing date is
// a fault of the caller and must not silently turn into a text.
QDate LokalesDatum(const QDateTime& d, const char* funktion)
{
    if (!d.isValid())
        throw std::invalid_argument(std::string(funktion) + ": kein gültiges Datum");
    return d.toLocalTime().date();
}

// Weekday 1 = Sunday ... 7 = Saturday (Qt counts 1 = Monday ... 7 = Sunday).
int WochentagVon(QDate datum)
{
    return datum.dayOfWeek() % 7 + 1;
}

// Minutes since midnight of a time "hh:mm"; a part without a number counts 0.
qint64 MinutenVon(const QString& zeit)
{
    const QStringList teile = zeit.split(u':');
    return 60 * FeldWert(Feld(teile, 0)).value_or(0) + FeldWert(Feld(teile, 1)).value_or(0);
}
}

namespace Hilfsmittel
{
QString ZahlAlsZweistelligerString(qint64 n)
{
    if (n < 0)
        return QStringLiteral("--");
    if (n < 10)
        return QStringLiteral("0") + QString::number(n);
    return QString::number(n);
}

QString ErzeugeStringAusDateTime(const QDateTime& d)
{
    const QDate datum = LokalesDatum(d, "ErzeugeStringAusDateTime");
    return ZahlAlsZweistelligerString(datum.day()) + u'.' + ZahlAlsZweistelligerString(datum.month()) + u'.' +
        QString::number(datum.year());
}

QDateTime ErzeugeDateTimeAusString(const QString& s)
{
    const QStringList felder = s.split(u'.');
    return DatumAusTeilen(FeldWert(Feld(felder, 2)), FeldWert(Feld(felder, 1)), FeldWert(Feld(felder, 0)));
}

QString ErzeugeDatumStringAusString(const QString& s)
{
    const QDateTime d = ErzeugeDateTimeAusString(s);
    if (!d.isValid() || d.date().year() < 1900)
        return QString();
    return ErzeugeStringAusDateTime(d);
}

QString ErzeugeISOStringAusDateTime(const QDateTime& d)
{
    const QDate datum = LokalesDatum(d, "ErzeugeISOStringAusDateTime");
    return QString::number(datum.year()) + u'-' + ZahlAlsZweistelligerString(datum.month()) + u'-' +
        ZahlAlsZweistelligerString(datum.day());
}

QDateTime ErzeugeDateTimeAusISOString(const QString& s)
{
    const QStringList felder = s.split(u'-');
    return DatumAusTeilen(FeldWert(Feld(felder, 0)), FeldWert(Feld(felder, 1)), FeldWert(Feld(felder, 2)));
}

QString ErzeugeISOTimeAusString(const QString& s)
{
    const QStringList teile = s.split(u'.');
    return Feld(teile, 2) + u'-' + Feld(teile, 1) + u'-' + Feld(teile, 0) + QStringLiteral("T12:00:00Z");
}

QString ErzeugeStringAusISOTime(const QString& s)
{
    const qsizetype t = s.indexOf(u'T');
    const QStringList teile = (t < 0 ? s : s.left(t)).split(u'-');
    return Feld(teile, 2) + u'.' + Feld(teile, 1) + u'.' + Feld(teile, 0);
}

QString ErzeugeICSStringAusDateTime(const QDateTime& d)
{
    const QDate datum = LokalesDatum(d, "ErzeugeICSStringAusDateTime");
    return QString::number(datum.year()) + ZahlAlsZweistelligerString(datum.month()) +
        ZahlAlsZweistelligerString(datum.day());
}

int Wochentag(const QDateTime& d)
{
    return WochentagVon(LokalesDatum(d, "Wochentag"));
}

QString WochentagLang(int wochentag)
{
    static const std::array<const char*, 7> namen = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                                     "Donnerstag", "Freitag", "Samstag"};
    if (wochentag < 1 || wochentag > 7)
        return QString();
    return QString::fromLatin1(namen[std::size_t(wochentag - 1)]);
}

QString WochentagKurz(int wochentag)
{
    static const std::array<const char*, 7> namen = {"SO", "MO", "DI", "MI", "DO", "FR", "SA"};
    if (wochentag < 1 || wochentag > 7)
        return QString();
    return QString::fromLatin1(namen[std::size_t(wochentag - 1)]);
}

int Kalenderwoche(const QDateTime& d)
{
    // The calendar week of ISO 8601, as calendars in Germany count it.
    return LokalesDatum(d, "Kalenderwoche").weekNumber();
}

bool ZeitKorrekt(const QString& zeit)
{
    if (zeit.size() != 5)
        return false;
    const QStringList teile = zeit.split(QLatin1Char(':'));
    if (teile.size() != 2 || teile[0].size() != 2 || teile[1].size() != 2)
        return false;
    for (const QString& teil : teile)
        for (const QChar c : teil)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
    const int stunden = teile[0].toInt();
    const int minuten = teile[1].toInt();
    return stunden <= 24 && minuten <= 59 && (stunden < 24 || minuten == 0);
}

qint64 MinutenDifferenz(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return 0;
    return MinutenVon(a) - MinutenVon(b);
}

QString NeueEndzeit(const QString& t, qint64 n)
{
    if (t.isEmpty())
        return QString();
    // Absurd durations are held where the sum cannot overflow.
    constexpr qint64 grenze = std::numeric_limits<qint64>::max() / 2;
    const qint64 gesamt = MinutenVon(t) + std::clamp(n, -grenze, grenze);
    const qint64 minuten = gesamt % 60; // truncated: carries the sign of the total
    const qint64 stunden = (gesamt - minuten) / 60;
    return ZahlAlsZweistelligerString(stunden) + u':' + ZahlAlsZweistelligerString(minuten);
}
}

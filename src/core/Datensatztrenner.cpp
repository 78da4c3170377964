#include "core/Datensatztrenner.h"

#include <optional>

namespace Datensatztrenner
{
namespace
{
// The byte order of a 16-bit text, or 0 for 8-bit text: 1 little-endian, 2 big-endian.
int Breite16(const QByteArray& d, qsizetype& anfang)
{
    anfang = 0;
    if (d.size() >= 2 && uchar(d[0]) == 0xFF && uchar(d[1]) == 0xFE) {
        anfang = 2;
        return 1;
    }
    if (d.size() >= 2 && uchar(d[0]) == 0xFE && uchar(d[1]) == 0xFF) {
        anfang = 2;
        return 2;
    }
    if (d.size() < 2 || d.size() % 2 != 0)
        return 0;
    qsizetype geradeNull = 0;
    qsizetype ungeradeNull = 0;
    for (qsizetype i = 0; i < d.size(); ++i) {
        if (d[i] == '\0')
            ++(i % 2 == 0 ? geradeNull : ungeradeNull);
    }
    const qsizetype haelfte = d.size() / 2;
    if (ungeradeNull * 2 > haelfte && geradeNull * 8 < haelfte)
        return 1;
    if (geradeNull * 2 > haelfte && ungeradeNull * 8 < haelfte)
        return 2;
    return 0;
}

// The lines of the bytes; with a separator, line breaks inside quoted fields
// do not end a line.
QList<QByteArray> Trennen(const QByteArray& datei, std::optional<char16_t> trenner, QList<qint64>* nummern = nullptr)
{
    QList<QByteArray> zeilen;
    qsizetype anfang = 0;
    const int ordnung = Breite16(datei, anfang);
    const qsizetype schritt = ordnung == 0 ? 1 : 2;
    auto zeichen = [&](qsizetype i) -> char16_t {
        if (ordnung == 0)
            return uchar(datei[i]);
        if (i + 1 >= datei.size())
            return 0xFFFF;
        return ordnung == 1 ? char16_t(uchar(datei[i]) | (uchar(datei[i + 1]) << 8))
                            : char16_t((uchar(datei[i]) << 8) | uchar(datei[i + 1]));
    };
    // The position after the closing quote of a field opened at i, or -1;
    // once no closing quote follows a position, none follows a later one.
    qsizetype ohneEnde = datei.size();
    auto schliessend = [&](qsizetype i) -> qsizetype {
        if (i >= ohneEnde)
            return -1;
        for (qsizetype j = i + schritt; j < datei.size(); j += schritt) {
            if (zeichen(j) != u'"')
                continue;
            if (j + schritt < datei.size() && zeichen(j + schritt) == u'"') {
                j += schritt;
                continue;
            }
            return j + schritt;
        }
        ohneEnde = i;
        return -1;
    };
    // The line of the file (from 1) that each record begins on.
    qint64 zeile = 1;
    qint64 satzbeginn = 1;
    const auto anfuegen = [&](QByteArray satz) {
        zeilen.append(std::move(satz));
        if (nummern)
            nummern->append(satzbeginn);
    };
    qsizetype beginn = anfang;
    qsizetype i = anfang;
    bool feldanfang = true;
    while (i < datei.size()) {
        const char16_t c = zeichen(i);
        if (trenner && feldanfang && c == u'"') {
            const qsizetype ende = schliessend(i);
            feldanfang = false;
            if (ende < 0) {
                i += schritt;
                continue;
            }
            // The line breaks inside the field count as lines of the file.
            for (qsizetype j = i; j < ende; j += schritt)
                if (zeichen(j) == u'\n' ||
                    (zeichen(j) == u'\r' && (j + schritt >= ende || zeichen(j + schritt) != u'\n')))
                    ++zeile;
            i = ende;
            continue;
        }
        feldanfang = trenner && c == *trenner;
        if (c == u'\n' || c == u'\r') {
            anfuegen(datei.mid(beginn, i - beginn));
            i += schritt;
            if (c == u'\r' && i < datei.size() && zeichen(i) == u'\n')
                i += schritt;
            beginn = i;
            satzbeginn = ++zeile;
            feldanfang = true;
        } else {
            i += schritt;
        }
    }
    if (beginn < datei.size())
        anfuegen(datei.mid(beginn));
    return zeilen;
}
} // namespace

QList<QByteArray> ZeilenTrennen(const QByteArray& datei)
{
    return Trennen(datei, std::nullopt);
}

QList<QByteArray> DatensaetzeTrennen(const QByteArray& datei, QChar trenner, QList<qint64>* zeilennummern)
{
    if (zeilennummern)
        zeilennummern->clear();
    return Trennen(datei, trenner.unicode(), zeilennummern);
}

int Textbreite(const QByteArray& datei)
{
    qsizetype anfang = 0;
    return Breite16(datei, anfang);
}

QStringList Felder(const QString& datensatz, const QString& trenner)
{
    if (datensatz.isEmpty())
        return {};
    return datensatz.split(trenner, Qt::KeepEmptyParts, Qt::CaseSensitive);
}

QStringList FelderCSV(const QString& datensatz, const QString& trenner)
{
    if (datensatz.isEmpty())
        return {};
    if (trenner.isEmpty())
        return {datensatz};
    QStringList felder;
    const qsizetype n = datensatz.size();
    qsizetype i = 0;
    while (true) {
        bool genommen = false;
        if (i < n && datensatz.at(i) == u'"') {
            QString wert;
            qsizetype j = i + 1;
            bool geschlossen = false;
            while (j < n) {
                const QChar c = datensatz.at(j++);
                if (c != u'"') {
                    wert += c;
                } else if (j < n && datensatz.at(j) == u'"') {
                    wert += c;
                    ++j;
                } else {
                    geschlossen = true;
                    break;
                }
            }
            if (geschlossen && (j == n || QStringView(datensatz).mid(j).startsWith(trenner))) {
                felder.append(wert);
                i = j;
                genommen = true;
            }
        }
        if (!genommen) {
            // Unquoted, or quoted other than the rule says: as it stands.
            const qsizetype k = datensatz.indexOf(trenner, i);
            felder.append(datensatz.mid(i, k < 0 ? -1 : k - i));
            i = k < 0 ? n : k;
        }
        if (i >= n)
            break;
        // At a separator: the next field follows it, an empty one at the end.
        i += trenner.size();
        if (i >= n) {
            felder.append(QString());
            break;
        }
    }
    return felder;
}

QString Feld(const QString& datensatz, const QString& trenner, qint64 index)
{
    const QStringList felder = Felder(datensatz, trenner);
    if (index < 0 || index >= felder.size())
        return {};
    return felder.at(index);
}

qint64 Feldnummer(const QString& text)
{
    const qsizetype auf = text.indexOf(QLatin1Char('<'));
    if (auf < 0)
        return -1;
    const qsizetype zu = text.indexOf(QLatin1Char('>'), auf + 1);
    bool ok = false;
    const qint64 n = text.mid(auf + 1, zu < 0 ? -1 : zu - auf - 1).toLongLong(&ok);
    return ok && n >= 0 ? n : -1;
}

} // namespace Datensatztrenner

#include "exchange/Kodierungspruefung.h"

#include <algorithm>

namespace Kodierungspruefung
{
namespace
{
// Which text width an encoding reads: 0 8-bit, 1 16-bit little-endian, 2
// 16-bit big-endian; the plain UTF-16 choice of a reader that follows the
// file's byte order reads either.
bool PasstZurBreite(TextEncoding kodierung, const Datei& datei)
{
    switch (kodierung) {
    case TextEncoding::UTF16LE: return datei.Breite == 1;
    case TextEncoding::UTF16BE: return datei.Breite == 2;
    case TextEncoding::UTF16: return datei.Breite == 2 || (datei.Breite == 1 && datei.Utf16InEigenerReihenfolge);
    default: return datei.Breite == 0;
    }
}

TextEncoding Lesart(TextEncoding kodierung, const Datei& datei)
{
    if (kodierung == TextEncoding::UTF16 && datei.Breite != 0 && datei.Utf16InEigenerReihenfolge)
        return datei.Breite == 1 ? TextEncoding::UTF16LE : TextEncoding::UTF16BE;
    return kodierung;
}

// Control characters other than tab, CR and LF (a quoted field may hold
// line breaks): the C0 range and DEL. The C1 range is left out: an 8-bit
// reading of another code page's letters lands there.
bool Steuerzeichen(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t' && u != u'\r' && u != u'\n') || u == 0x7F)
            return true;
    }
    return false;
}

struct Fund
{
    qint64 Ungueltig = -1;
    qint64 Steuer = -1;
};

Fund Suchen(const Datei& datei, TextEncoding kodierung)
{
    const TextEncoding lesart = Lesart(kodierung, datei);
    Fund fund;
    // An invalid line may hold control characters as well: both are sought.
    for (qint64 i = 0; i < datei.Zeilen.size() && (fund.Ungueltig < 0 || fund.Steuer < 0); ++i) {
        const QByteArray& zeile = datei.Zeilen.at(i);
        if (fund.Ungueltig < 0 && !TextKodierung::IstGueltig(zeile, lesart))
            fund.Ungueltig = i;
        if (fund.Steuer < 0 && Steuerzeichen(TextKodierung::Dekodiere(zeile, lesart)))
            fund.Steuer = i;
    }
    return fund;
}

bool AllesText(const QList<Datei>& dateien, TextEncoding kodierung)
{
    for (const Datei& datei : dateien) {
        if (datei.Zeilen.isEmpty())
            continue;
        const Fund fund = Suchen(datei, kodierung);
        if (!PasstZurBreite(kodierung, datei) || fund.Ungueltig >= 0 || fund.Steuer >= 0)
            return false;
    }
    return true;
}

qint64 Nummer(const Datei& datei, qint64 i)
{
    return datei.Nummer ? datei.Nummer(i) : i + 1;
}

bool Ueber127(const QByteArray& zeile)
{
    for (const char b : zeile)
        if (uchar(b) > 127)
            return true;
    return false;
}
} // namespace

Ergebnis Pruefen(const QList<Datei>& dateien, TextEncoding gewaehlt, const QList<TextEncoding>& angebot)
{
    Ergebnis ergebnis;
    for (const Datei& datei : dateien) {
        const Fund fund = Suchen(datei, gewaehlt);
        if (fund.Ungueltig < 0 && fund.Steuer < 0)
            continue;
        ergebnis.Datei = datei.Name;
        for (const TextEncoding k : angebot)
            if (k != gewaehlt && AllesText(dateien, k)) {
                ergebnis.Vorschlag = k;
                break;
            }
        // Control characters that no encoding on offer reads away: no text.
        const bool keinText = fund.Steuer >= 0 && !ergebnis.Vorschlag;
        ergebnis.Art = keinText ? Befund::KeinText : Befund::Ungeeignet;
        // The first line that is no text: invalid, or holding control characters.
        const qint64 erste = fund.Ungueltig < 0 ? fund.Steuer
            : fund.Steuer < 0                   ? fund.Ungueltig
                                                : std::min(fund.Ungueltig, fund.Steuer);
        ergebnis.Zeile = Nummer(datei, keinText ? fund.Steuer : erste);
        return ergebnis;
    }
    // Valid in the chosen 8-bit encoding, and valid UTF-8 with bytes above
    // 127: most likely UTF-8, whose umlauts the chosen one would garble.
    if (gewaehlt == TextEncoding::UTF8 || gewaehlt == TextEncoding::Keine || gewaehlt == TextEncoding::ASCII)
        return ergebnis;
    for (const Datei& datei : dateien) {
        if (datei.Breite != 0 || !PasstZurBreite(gewaehlt, datei))
            continue;
        for (qint64 i = 0; i < datei.Zeilen.size(); ++i) {
            if (!Ueber127(datei.Zeilen.at(i)))
                continue;
            if (!AllesText(dateien, TextEncoding::UTF8))
                return ergebnis;
            ergebnis.Art = Befund::Utf8Verfaelscht;
            ergebnis.Datei = datei.Name;
            ergebnis.Zeile = Nummer(datei, i);
            ergebnis.Vorschlag = TextEncoding::UTF8;
            return ergebnis;
        }
    }
    return ergebnis;
}

QString Meldung(const Ergebnis& ergebnis, TextEncoding gewaehlt, const Namen& namen)
{
    const QString zeile = ergebnis.Datei.isEmpty()
        ? QStringLiteral("Zeile %1").arg(ergebnis.Zeile)
        : QStringLiteral("Zeile %1 der Datei „%2“").arg(ergebnis.Zeile).arg(ergebnis.Datei);
    switch (ergebnis.Art) {
    case Befund::Text: return {};
    case Befund::Ungeeignet:
        return QStringLiteral("Die Daten sind für die gewählte Textcodierung ungeeignet: %1 ist kein Text in der "
                              "Textcodierung „%2“.")
            .arg(zeile, namen(gewaehlt));
    case Befund::KeinText:
        return QStringLiteral("%1 ist keine Textdatei: %2 enthält Steuerzeichen. Sie wird nicht importiert.")
            .arg(ergebnis.Datei.isEmpty() ? QStringLiteral("Die Datei")
                                          : QStringLiteral("Die Datei „%1“").arg(ergebnis.Datei),
                 QStringLiteral("Zeile %1").arg(ergebnis.Zeile));
    case Befund::Utf8Verfaelscht:
        return QStringLiteral("Die Daten sind in der Textcodierung „%1“ geschrieben: in der Textcodierung „%2“ würden "
                              "ihre Umlaute und anderen Zeichen außerhalb von ASCII verfälscht (zuerst in %3).")
            .arg(namen(TextEncoding::UTF8), namen(gewaehlt), zeile);
    }
    return {};
}

QString Frage(const Ergebnis& ergebnis, const Namen& namen)
{
    if (!ergebnis.Vorschlag)
        return {};
    if (ergebnis.Art == Befund::Utf8Verfaelscht)
        return QStringLiteral("Soll die Textcodierung „%1“ gewählt werden?").arg(namen(*ergebnis.Vorschlag));
    return QStringLiteral("In der Textcodierung „%1“ sind alle Zeilen Text. Soll sie gewählt werden?")
        .arg(namen(*ergebnis.Vorschlag));
}
} // namespace Kodierungspruefung

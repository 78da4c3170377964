#include "exchange/SchildText.h"

#include "core/Datensatztrenner.h"

#include <algorithm>
#include <utility>

namespace
{
const QString kTrenner = QStringLiteral("|");

bool IstUtf8(const QByteArray& bytes)
{
    return TextKodierung::IstGueltig(bytes, TextEncoding::UTF8);
}

TextEncoding Reihenfolge(int breite)
{
    return breite == 1 ? TextEncoding::UTF16LE : TextEncoding::UTF16BE;
}

// The 16-bit units of the bytes, one character each, so that splitting and
// joining give the same bytes back; a last odd byte is left over.
QString Einheiten(const QByteArray& bytes, int breite)
{
    QString text;
    text.reserve(bytes.size() / 2);
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const auto erstes = quint8(bytes.at(i));
        const auto zweites = quint8(bytes.at(i + 1));
        text.append(QChar(char16_t(breite == 1 ? (zweites << 8) | erstes : (erstes << 8) | zweites)));
    }
    return text;
}

QByteArray Bytes16(const QString& einheiten, int breite)
{
    QByteArray bytes;
    bytes.reserve(einheiten.size() * 2);
    for (const QChar c : einheiten) {
        const char16_t e = c.unicode();
        const char hoch = char(e >> 8);
        const char tief = char(e & 0xFF);
        bytes.append(breite == 1 ? tief : hoch);
        bytes.append(breite == 1 ? hoch : tief);
    }
    return bytes;
}
} // namespace

SchildText::SchildText(QByteArray bytes, int breite)
    : zBytes(std::move(bytes))
    , zBreite(breite == 1 || breite == 2 ? breite : 0)
{
}

QString SchildText::Lesen(TextEncoding kodierung) const
{
    if (zBreite != 0 && kodierung == TextEncoding::UTF16)
        return TextKodierung::Dekodiere(zBytes, Reihenfolge(zBreite));
    return TextKodierung::Dekodiere(zBytes, kodierung);
}

QString SchildText::Roh() const
{
    if (zBreite != 0)
        return TextKodierung::Dekodiere(zBytes, Reihenfolge(zBreite));
    if (IstUtf8(zBytes))
        return QString::fromUtf8(zBytes);
    return QString::fromLatin1(zBytes);
}

bool SchildText::GleichOhneGross(const SchildText& anderer) const
{
    if (zBreite == anderer.zBreite && zBytes == anderer.zBytes)
        return true;
    if (zBreite == 0 && anderer.zBreite == 0) {
        // The lookup compares many keys: as long as both sides hold ASCII
        // bytes, which every reading maps to the same letters, they decide.
        const qsizetype n = std::min(zBytes.size(), anderer.zBytes.size());
        qsizetype i = 0;
        for (; i < n; ++i) {
            const auto a = uchar(zBytes.at(i));
            const auto b = uchar(anderer.zBytes.at(i));
            if (a >= 0x80 || b >= 0x80)
                break;
            if (QChar::toLower(char16_t(a)) != QChar::toLower(char16_t(b)))
                return false;
        }
        if (i == zBytes.size() && i == anderer.zBytes.size())
            return true;
        // Both sides are read the same way, so that bytes of one encoding are
        // never compared with the characters of another.
        if (IstUtf8(zBytes) && IstUtf8(anderer.zBytes))
            return QString::fromUtf8(zBytes).compare(QString::fromUtf8(anderer.zBytes), Qt::CaseInsensitive) == 0;
        return QString::fromLatin1(zBytes).compare(QString::fromLatin1(anderer.zBytes), Qt::CaseInsensitive) == 0;
    }
    return Roh().compare(anderer.Roh(), Qt::CaseInsensitive) == 0;
}

QStringList SchildText::Schluessel() const
{
    // Texts of other widths, or 16-bit ones, compare as read (Roh); 8-bit
    // texts of both sides as UTF-8 where both are, else as Latin-1. Equal
    // without regard to letter case means equal when case folded.
    QStringList schluessel {Roh().toCaseFolded()};
    if (zBreite == 0 && IstUtf8(zBytes))
        if (QString latin1 = QString::fromLatin1(zBytes).toCaseFolded(); latin1 != schluessel.first())
            schluessel.append(std::move(latin1));
    return schluessel;
}

QList<SchildText> SchildText::Felder(const QByteArray& zeile, int breite)
{
    QList<SchildText> felder;
    if (breite != 1 && breite != 2) {
        // One character per byte: the split gives every byte back unchanged.
        for (const QString& feld : Datensatztrenner::Felder(QString::fromLatin1(zeile), kTrenner))
            felder.append(SchildText(feld.toLatin1(), 0));
        return felder;
    }
    for (const QString& feld : Datensatztrenner::Felder(Einheiten(zeile, breite), kTrenner))
        felder.append(SchildText(Bytes16(feld, breite), breite));
    if (zeile.size() % 2 != 0) {
        // A damaged line of an odd length keeps its last byte in its last field.
        if (felder.isEmpty())
            felder.append(SchildText(QByteArray(), breite));
        felder.last().zBytes.append(zeile.back());
    }
    return felder;
}

SchildText SchildText::Feld(const QList<SchildText>& felder, qint64 nummer)
{
    if (nummer < 1 || nummer > felder.size())
        return {};
    return felder.at(nummer - 1);
}

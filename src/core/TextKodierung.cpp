#include "core/TextKodierung.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTextCodec>

namespace
{
constexpr char16_t Ersatzzeichen = 0xFFFD;

// The encodings that Qt converts itself; the others go through a codec.
std::optional<QStringConverter::Encoding> QtKodierung(TextEncoding kodierung)
{
    switch (kodierung) {
    case TextEncoding::Keine:
    case TextEncoding::UTF8: return QStringConverter::Utf8;
    case TextEncoding::UTF16:
    case TextEncoding::UTF16BE: return QStringConverter::Utf16BE;
    case TextEncoding::UTF16LE: return QStringConverter::Utf16LE;
    case TextEncoding::ISOLatin1: return QStringConverter::Latin1;
    default: return std::nullopt;
    }
}

const char* CodecName(TextEncoding kodierung)
{
    switch (kodierung) {
    case TextEncoding::ASCII: return "US-ASCII";
    case TextEncoding::WindowsANSI:
    case TextEncoding::WindowsLatin1: return "windows-1252";
    case TextEncoding::MacRoman:
    case TextEncoding::MacRomanLatin1: return "macintosh";
    case TextEncoding::MacCentralEurRoman: return "x-mac-centraleurroman";
    case TextEncoding::DOSLatin1: return "IBM850";
    default: return nullptr;
    }
}

QTextCodec* Codec(TextEncoding kodierung)
{
    const char* name = CodecName(kodierung);
    QTextCodec* codec = name ? QTextCodec::codecForName(name) : nullptr;
    if (name && !codec)
        qWarning("Die Textkodierung %s ist nicht verfügbar; es wird UTF-8 verwendet.", name);
    return codec;
}

struct Ergebnis
{
    QString text;
    bool gueltig = true;
};

// UTF-16 is read here rather than by Qt's decoder, which drops a trailing
// odd byte or a lone leading surrogate at the end without reporting it. The
// byte order of unmarked UTF-16 is big-endian; a leading mark overrides it
// and is dropped.
Ergebnis Utf16Dekodieren(const QByteArray& bytes, TextEncoding quelle)
{
    bool bigEndian = quelle != TextEncoding::UTF16LE;
    qsizetype anfang = 0;
    if (bytes.size() >= 2) {
        const auto b0 = quint8(bytes.at(0));
        const auto b1 = quint8(bytes.at(1));
        if (b0 == 0xFE && b1 == 0xFF && quelle != TextEncoding::UTF16LE) {
            bigEndian = true;
            anfang = 2;
        } else if (b0 == 0xFF && b1 == 0xFE && quelle != TextEncoding::UTF16BE) {
            bigEndian = false;
            anfang = 2;
        }
    }
    QList<char16_t> einheiten;
    einheiten.reserve((bytes.size() - anfang) / 2);
    for (qsizetype i = anfang; i + 1 < bytes.size(); i += 2) {
        const auto hoch = quint8(bytes.at(bigEndian ? i : i + 1));
        const auto tief = quint8(bytes.at(bigEndian ? i + 1 : i));
        einheiten.append(char16_t((hoch << 8) | tief));
    }
    Ergebnis e;
    e.gueltig = (bytes.size() - anfang) % 2 == 0;
    e.text.reserve(einheiten.size() + 1);
    for (qsizetype i = 0; i < einheiten.size(); ++i) {
        const char16_t c = einheiten.at(i);
        if (QChar::isHighSurrogate(c) && i + 1 < einheiten.size() && QChar::isLowSurrogate(einheiten.at(i + 1))) {
            e.text.append(QChar(c));
            e.text.append(QChar(einheiten.at(++i)));
        } else if (QChar::isSurrogate(c)) {
            e.text.append(QChar(Ersatzzeichen));
            e.gueltig = false;
        } else {
            e.text.append(QChar(c));
        }
    }
    if ((bytes.size() - anfang) % 2 != 0)
        e.text.append(QChar(Ersatzzeichen));
    return e;
}

Ergebnis Dekodieren(const QByteArray& bytes, TextEncoding quelle)
{
    if (quelle == TextEncoding::UTF16 || quelle == TextEncoding::UTF16LE || quelle == TextEncoding::UTF16BE)
        return Utf16Dekodieren(bytes, quelle);
    std::optional<QStringConverter::Encoding> qt = QtKodierung(quelle);
    QTextCodec* codec = qt ? nullptr : Codec(quelle);
    if (!qt && !codec)
        qt = QStringConverter::Utf8;
    if (qt) {
        // Stateless: an incomplete sequence at the end is an error of this
        // text, not the start of a following one.
        QStringDecoder decoder(*qt, QStringConverter::Flag::Stateless);
        Ergebnis e;
        e.text = decoder.decode(bytes);
        e.gueltig = !decoder.hasError();
        return e;
    }
    QTextCodec::ConverterState zustand;
    Ergebnis e;
    e.text = codec->toUnicode(bytes.constData(), int(bytes.size()), &zustand);
    // The single-byte codecs report some undefined bytes only by the
    // replacement character, which no valid byte of them stands for.
    e.gueltig = zustand.invalidChars == 0 && !e.text.contains(QChar(Ersatzzeichen));
    return e;
}
} // namespace

namespace TextKodierung
{
QByteArray KonvertiereEncoding(const QString& text, TextEncoding ziel)
{
    if (const auto qt = QtKodierung(ziel)) {
        QStringEncoder encoder(*qt, QStringConverter::Flag::Stateless);
        return encoder.encode(text);
    }
    if (QTextCodec* codec = Codec(ziel)) {
        QTextCodec::ConverterState zustand(QTextCodec::IgnoreHeader);
        return codec->fromUnicode(text.constData(), int(text.size()), &zustand);
    }
    return text.toUtf8();
}

QByteArray KonvertiereEncoding(const QByteArray& roh, TextEncoding ziel)
{
    return KonvertiereEncoding(roh, TextEncoding::UTF8, ziel);
}

QByteArray KonvertiereEncoding(const QByteArray& bytes, TextEncoding quelle, TextEncoding ziel)
{
    const auto istUtf8 = [](TextEncoding k) { return k == TextEncoding::Keine || k == TextEncoding::UTF8; };
    // Converting into the encoding the bytes already have changes nothing,
    // not even bytes that are invalid in it.
    if (quelle == ziel || (istUtf8(quelle) && istUtf8(ziel)))
        return bytes;
    return KonvertiereEncoding(Dekodieren(bytes, quelle).text, ziel);
}

QString Dekodiere(const QByteArray& bytes, TextEncoding quelle)
{
    return Dekodieren(bytes, quelle).text;
}

bool IstGueltig(const QByteArray& bytes, TextEncoding quelle)
{
    return Dekodieren(bytes, quelle).gueltig;
}

QString InternetName(TextEncoding kodierung)
{
    switch (kodierung) {
    case TextEncoding::Keine: return {};
    case TextEncoding::UTF8: return QStringLiteral("UTF-8");
    case TextEncoding::UTF16: return QStringLiteral("UTF-16");
    case TextEncoding::UTF16LE: return QStringLiteral("UTF-16LE");
    case TextEncoding::UTF16BE: return QStringLiteral("UTF-16BE");
    case TextEncoding::ASCII: return QStringLiteral("US-ASCII");
    case TextEncoding::ISOLatin1: return QStringLiteral("ISO-8859-1");
    case TextEncoding::WindowsANSI:
    case TextEncoding::WindowsLatin1: return QStringLiteral("windows-1252");
    case TextEncoding::MacRoman:
    case TextEncoding::MacRomanLatin1: return QStringLiteral("macintosh");
    case TextEncoding::MacCentralEurRoman: return QStringLiteral("x-mac-ce");
    case TextEncoding::DOSLatin1: return QStringLiteral("IBM850");
    }
    return {};
}

std::optional<TextEncoding> VonInternetName(const QString& name)
{
    for (const TextEncoding k : AlleKodierungen()) {
        if (InternetName(k).compare(name, Qt::CaseInsensitive) == 0)
            return k;
    }
    return std::nullopt;
}

QList<TextEncoding> AlleKodierungen()
{
    return {TextEncoding::UTF8,           TextEncoding::UTF16,
            TextEncoding::UTF16LE,        TextEncoding::UTF16BE,
            TextEncoding::ASCII,          TextEncoding::ISOLatin1,
            TextEncoding::WindowsANSI,    TextEncoding::WindowsLatin1,
            TextEncoding::MacRoman,       TextEncoding::MacCentralEurRoman,
            TextEncoding::MacRomanLatin1, TextEncoding::DOSLatin1};
}
} // namespace TextKodierung

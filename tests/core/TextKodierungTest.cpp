#include "core/TextKodierung.h"

#include <gtest/gtest.h>

#include <vector>

using namespace TextKodierung;

namespace
{
QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QByteArray H(const char* hex)
{
    return QByteArray::fromHex(hex);
}

std::string Hex(const QByteArray& b)
{
    return b.toHex(' ').toStdString();
}

std::string S(const QString& t)
{
    return '"' + t.toStdString() + '"';
}
} // namespace

TEST(TextKodierung, TexteWerdenInDieZielkodierungUmgesetztUndZurueckgelesen)
{
    struct Fall
    {
        TextEncoding kodierung;
        QString text;
        QByteArray bytes;
    };
    const std::vector<Fall> faelle = {
        {TextEncoding::UTF8, U("Größe €"), H("47 72 c3 b6 c3 9f 65 20 e2 82 ac")},
        {TextEncoding::Keine, U("ä"), H("c3 a4")},
        {TextEncoding::UTF16, U("Aä€"), H("00 41 00 e4 20 ac")},
        {TextEncoding::UTF16BE, U("Aä€"), H("00 41 00 e4 20 ac")},
        {TextEncoding::UTF16LE, U("Aä€"), H("41 00 e4 00 ac 20")},
        {TextEncoding::UTF16BE, U("\U0001F600"), H("d8 3d de 00")},
        {TextEncoding::ASCII, U("Kurs 7;"), H("4b 75 72 73 20 37 3b")},
        {TextEncoding::ISOLatin1, U("Aäÿ"), H("41 e4 ff")},
        {TextEncoding::WindowsLatin1, U("ä€„“"), H("e4 80 84 93")},
        {TextEncoding::WindowsANSI, U("ä€"), H("e4 80")},
        {TextEncoding::MacRoman, U("äöüßÄÖÜ€"), H("8a 9a 9f a7 80 85 86 db")},
        {TextEncoding::MacRomanLatin1, U("äß"), H("8a a7")},
        {TextEncoding::MacCentralEurRoman, U("äőŐ"), H("8a ce cc")},
        {TextEncoding::DOSLatin1, U("äöüßÄÖÜé"), H("84 94 81 e1 8e 99 9a 82")},
        {TextEncoding::UTF8, U(""), H("")},
    };
    for (const Fall& f : faelle) {
        const QByteArray bytes = KonvertiereEncoding(f.text, f.kodierung);
        EXPECT_EQ(bytes, f.bytes) << InternetName(f.kodierung).toStdString() << " " << S(f.text) << " gab "
                                  << Hex(bytes);
        EXPECT_EQ(Dekodiere(f.bytes, f.kodierung), f.text) << InternetName(f.kodierung).toStdString();
        EXPECT_TRUE(IstGueltig(f.bytes, f.kodierung)) << InternetName(f.kodierung).toStdString();
    }
}

TEST(TextKodierung, NichtDarstellbareZeichenWerdenFragezeichen)
{
    struct Fall
    {
        TextEncoding kodierung;
        QString text;
        QByteArray bytes;
    };
    const std::vector<Fall> faelle = {
        {TextEncoding::ASCII, U("Jürgen"), QByteArray("J?rgen")},
        {TextEncoding::ISOLatin1, U("5 €"), QByteArray("5 ?")},
        {TextEncoding::WindowsLatin1, U("Łódź"), H("3f f3 64 3f")},
        {TextEncoding::DOSLatin1, U("€"), QByteArray("?")},
        {TextEncoding::MacRoman, U("Ő"), QByteArray("?")},
    };
    for (const Fall& f : faelle) {
        const QByteArray bytes = KonvertiereEncoding(f.text, f.kodierung);
        EXPECT_EQ(bytes, f.bytes) << InternetName(f.kodierung).toStdString() << " " << S(f.text) << " gab "
                                  << Hex(bytes);
    }
}

TEST(TextKodierung, EinzelbyteKodierungenLesenJedesByteVerlustfrei)
{
    QByteArray alle;
    for (int b = 0x20; b <= 0xFF; ++b)
        alle.append(char(b));
    for (const TextEncoding k : {TextEncoding::ISOLatin1, TextEncoding::WindowsLatin1, TextEncoding::MacRoman,
                                 TextEncoding::MacCentralEurRoman, TextEncoding::DOSLatin1}) {
        const QString text = Dekodiere(alle, k);
        EXPECT_EQ(text.size(), alle.size()) << InternetName(k).toStdString();
        EXPECT_EQ(KonvertiereEncoding(text, k), alle) << InternetName(k).toStdString();
    }
}

TEST(TextKodierung, RoheBytesGeltenAlsUtf8)
{
    const QByteArray utf8 = U("Größe").toUtf8();
    EXPECT_EQ(KonvertiereEncoding(utf8, TextEncoding::WindowsLatin1), H("47 72 f6 df 65"));
    EXPECT_EQ(KonvertiereEncoding(utf8, TextEncoding::UTF16LE), KonvertiereEncoding(U("Größe"), TextEncoding::UTF16LE));
    // Taking UTF-8 as UTF-8 changes nothing, not even bytes invalid in it.
    const QByteArray kaputt = H("ff 41 c3");
    EXPECT_EQ(KonvertiereEncoding(kaputt, TextEncoding::UTF8), kaputt);
    EXPECT_EQ(KonvertiereEncoding(kaputt, TextEncoding::Keine), kaputt);
    // Converted into another encoding, the invalid bytes become replacements.
    EXPECT_EQ(KonvertiereEncoding(kaputt, TextEncoding::UTF16BE), H("ff fd 00 41 ff fd"));
}

TEST(TextKodierung, BytesMitErklaerterKodierungWerdenUmgesetzt)
{
    // Old form texts are stored in the Western Windows code page.
    EXPECT_EQ(KonvertiereEncoding(H("e4 80 84 93"), TextEncoding::WindowsLatin1, TextEncoding::UTF8),
              U("ä€„“").toUtf8());
    EXPECT_EQ(KonvertiereEncoding(H("84 94 81"), TextEncoding::DOSLatin1, TextEncoding::MacRoman), H("8a 9a 9f"));
    EXPECT_EQ(KonvertiereEncoding(H("00 e4"), TextEncoding::UTF16BE, TextEncoding::UTF16LE), H("e4 00"));
    EXPECT_EQ(KonvertiereEncoding(H("e4"), TextEncoding::ISOLatin1, TextEncoding::ISOLatin1), H("e4"));
}

TEST(TextKodierung, Utf16FolgtDerByteReihenfolgeMarke)
{
    struct Fall
    {
        QByteArray bytes;
        QString text;
    };
    const std::vector<Fall> faelle = {
        {H("fe ff 00 41 00 e4"), U("Aä")},
        {H("ff fe 41 00 e4 00"), U("Aä")},
        {H("00 41 00 e4"), U("Aä")},
        {H("fe ff"), U("")},
        {H(""), U("")},
    };
    for (const Fall& f : faelle) {
        const QString text = Dekodiere(f.bytes, TextEncoding::UTF16);
        EXPECT_EQ(text, f.text) << Hex(f.bytes) << " gab " << S(text);
    }
    EXPECT_EQ(Dekodiere(H("ff fe 41 00"), TextEncoding::UTF16LE), U("A"));
    EXPECT_EQ(Dekodiere(H("fe ff 00 41"), TextEncoding::UTF16BE), U("A"));
    // Written UTF-16 carries no mark, so converted lines can be joined.
    EXPECT_EQ(KonvertiereEncoding(U("a"), TextEncoding::UTF16) + KonvertiereEncoding(U("b"), TextEncoding::UTF16),
              KonvertiereEncoding(U("ab"), TextEncoding::UTF16));
    EXPECT_EQ(Dekodiere(U("\uFEFFKurs").toUtf8(), TextEncoding::UTF8), U("Kurs"));
}

TEST(TextKodierung, UngueltigeBytesWerdenErkannt)
{
    struct Fall
    {
        TextEncoding kodierung;
        QByteArray bytes;
        bool gueltig;
    };
    const std::vector<Fall> faelle = {
        {TextEncoding::UTF8, H("ff"), false},          {TextEncoding::UTF8, H("c3"), false},
        {TextEncoding::UTF8, H("c3 a4"), true},        {TextEncoding::Keine, H("e4"), false},
        {TextEncoding::UTF16BE, H("00 41 00"), false}, {TextEncoding::UTF16, H("d8 3d"), false},
        {TextEncoding::ASCII, H("41 e4"), false},      {TextEncoding::ASCII, H("41 7f"), true},
        {TextEncoding::ISOLatin1, H("e4 ff"), true},   {TextEncoding::WindowsLatin1, H("e4"), true},
        {TextEncoding::MacRoman, H("8a"), true},       {TextEncoding::DOSLatin1, H("84"), true},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(IstGueltig(f.bytes, f.kodierung), f.gueltig)
            << InternetName(f.kodierung).toStdString() << " " << Hex(f.bytes);
    }
    // Nothing is dropped silently: what cannot be read stays visible.
    EXPECT_EQ(Dekodiere(H("41 ff 42"), TextEncoding::UTF8), U("A\uFFFDB"));
    EXPECT_EQ(Dekodiere(H("00 41 00"), TextEncoding::UTF16BE), U("A\uFFFD"));
    EXPECT_EQ(Dekodiere(H("d8 3d 00 41"), TextEncoding::UTF16), U("\uFFFDA"));
    EXPECT_EQ(Dekodiere(H("00 de 41 00"), TextEncoding::UTF16LE), U("\uFFFDA"));
}

TEST(TextKodierung, InternetNamenSindFestUndFindenIhreKodierung)
{
    struct Fall
    {
        TextEncoding kodierung;
        QString name;
    };
    const std::vector<Fall> faelle = {
        {TextEncoding::UTF8, U("UTF-8")},
        {TextEncoding::UTF16, U("UTF-16")},
        {TextEncoding::UTF16LE, U("UTF-16LE")},
        {TextEncoding::UTF16BE, U("UTF-16BE")},
        {TextEncoding::ASCII, U("US-ASCII")},
        {TextEncoding::ISOLatin1, U("ISO-8859-1")},
        {TextEncoding::WindowsANSI, U("windows-1252")},
        {TextEncoding::WindowsLatin1, U("windows-1252")},
        {TextEncoding::MacRoman, U("macintosh")},
        {TextEncoding::MacCentralEurRoman, U("x-mac-ce")},
        {TextEncoding::MacRomanLatin1, U("macintosh")},
        {TextEncoding::DOSLatin1, U("IBM850")},
        {TextEncoding::Keine, U("")},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(InternetName(f.kodierung), f.name) << S(f.name);

    EXPECT_EQ(VonInternetName(U("utf-8")), TextEncoding::UTF8);
    EXPECT_EQ(VonInternetName(U("IBM850")), TextEncoding::DOSLatin1);
    // Two encodings share a name: the first one is found.
    EXPECT_EQ(VonInternetName(U("windows-1252")), TextEncoding::WindowsANSI);
    EXPECT_EQ(VonInternetName(U("macintosh")), TextEncoding::MacRoman);
    EXPECT_EQ(VonInternetName(U("KOI8-R")), std::nullopt);
    EXPECT_EQ(VonInternetName(U("")), std::nullopt);
    for (const TextEncoding k : AlleKodierungen()) {
        const auto gefunden = VonInternetName(InternetName(k));
        ASSERT_TRUE(gefunden.has_value()) << InternetName(k).toStdString();
        EXPECT_EQ(InternetName(*gefunden), InternetName(k));
    }
    EXPECT_EQ(AlleKodierungen().size(), 12);
    EXPECT_FALSE(AlleKodierungen().contains(TextEncoding::Keine));
}

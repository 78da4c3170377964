/*
 * Checks the test that decides whether import files are readable text in the encoding the user
 * chose. Pruefen gets the files, the chosen encoding and the encodings on offer, and returns the
 * kind of finding, the first line concerned and, where one fits, a better encoding. Meldung and
 * Frage then turn that result into the message and the question for the user. The files are built
 * in memory and go through ImportDatei and its Pruefdatei.
 */
#include "core/TextKodierung.h"
#include "exchange/ImportDatei.h"
#include "exchange/Kodierungspruefung.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
using Kodierungspruefung::Befund;

const QString kText = QStringLiteral("Name;Ort\nMeier;Bonn\nWeiß;Lüdenscheid\n");

QByteArray In(const QString& text, TextEncoding kodierung)
{
    return TextKodierung::KonvertiereEncoding(text, kodierung);
}

// The beginning of a PDF file: text lines, then a compressed stream.
QByteArray Pdf()
{
    return QByteArray("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<< /Length 12 /Filter /FlateDecode >>\nstream\n") +
        QByteArray("x\x9C\x03\x00\x01\x1B\x7F\xE9\x10\x05\x8A\xFF", 12) + QByteArray("\nendstream\nendobj\n");
}

// The offer of the import windows, Windows-1252 first.
const QList<TextEncoding> kAngebot {TextEncoding::WindowsANSI, TextEncoding::UTF8,    TextEncoding::UTF16,
                                    TextEncoding::MacRoman,    TextEncoding::ASCII,   TextEncoding::ISOLatin1,
                                    TextEncoding::UTF16LE,     TextEncoding::UTF16BE};
} // namespace

TEST(KodierungspruefungTest, EveryLineIsTestedInTheChosenEncoding)
{
    const struct
    {
        const char* fall;
        QByteArray inhalt;
        TextEncoding gewaehlt;
        Befund art;
        // Counted from 1; 0 goes with the finding Text, where no line is to blame.
        qint64 zeile;
        // Empty if the choice already fits or if no encoding can help. For the UTF-16 file UTF16LE
        // is expected, although UTF16 comes earlier in kAngebot.
        std::optional<TextEncoding> vorschlag;
    } faelle[] = {
        {"UTF-8 in UTF-8", In(kText, TextEncoding::UTF8), TextEncoding::UTF8, Befund::Text, 0, std::nullopt},
        {"UTF-8 read as Windows-1252 would garble its umlauts", In(kText, TextEncoding::UTF8),
         TextEncoding::WindowsANSI, Befund::Utf8Verfaelscht, 3, TextEncoding::UTF8},
        {"UTF-8 read as Mac Roman as well", In(kText, TextEncoding::UTF8), TextEncoding::MacRoman,
         Befund::Utf8Verfaelscht, 3, TextEncoding::UTF8},
        {"plain ASCII fits any 8-bit encoding", In(QStringLiteral("a;b\nc;d"), TextEncoding::UTF8),
         TextEncoding::WindowsANSI, Befund::Text, 0, std::nullopt},
        {"Windows-1252 in Windows-1252", In(kText, TextEncoding::WindowsANSI), TextEncoding::WindowsANSI,
         Befund::Text, 0, std::nullopt},
        {"Windows-1252 under UTF-8 is offered Windows-1252", In(kText, TextEncoding::WindowsANSI),
         TextEncoding::UTF8, Befund::Ungeeignet, 3, TextEncoding::WindowsANSI},
        {"a tab and CR LF are text", QByteArray("a\tb\r\nc\td\r\n"), TextEncoding::UTF8, Befund::Text, 0,
         std::nullopt},
        {"a form feed is no text in any encoding", QByteArray("a;b\nc\x0C;d\n"), TextEncoding::WindowsANSI,
         Befund::KeinText, 2, std::nullopt},
        {"a PDF under Windows-1252", Pdf(), TextEncoding::WindowsANSI, Befund::KeinText, 6, std::nullopt},
        {"a PDF under UTF-8", Pdf(), TextEncoding::UTF8, Befund::KeinText, 6, std::nullopt},
        {"UTF-16 passes in UTF-16", QByteArray("\xFF\xFE", 2) + In(kText, TextEncoding::UTF16LE),
         TextEncoding::UTF16LE, Befund::Text, 0, std::nullopt},
        {"UTF-16 under UTF-8 holds zero bytes, and is offered UTF-16",
         QByteArray("\xFF\xFE", 2) + In(kText, TextEncoding::UTF16LE), TextEncoding::UTF8, Befund::Ungeeignet, 1,
         TextEncoding::UTF16LE},
    };
    for (const auto& f : faelle) {
        const Kodierungspruefung::Ergebnis e =
            Kodierungspruefung::Pruefen({ImportDatei(f.inhalt).Pruefdatei()}, f.gewaehlt, kAngebot);
        EXPECT_EQ(e.Art, f.art) << f.fall;
        EXPECT_EQ(e.Zeile, f.zeile) << f.fall;
        EXPECT_EQ(e.Vorschlag, f.vorschlag) << f.fall;
    }
}

// Several files (the two SchILD files) are offered only an encoding in which
// all of them are text, and the message names the file and the file's line.
TEST(KodierungspruefungTest, SeveralFilesAndTheMessages)
{
    const auto datei = [](const char* name, const QByteArray& inhalt) {
        Kodierungspruefung::Datei d = ImportDatei(inhalt).Pruefdatei();
        d.Name = QString::fromUtf8(name);
        d.Nummer = [](qint64 i) { return i + 2; };
        return d;
    };
    // Tells just two encodings apart, which is enough for the messages built below.
    const auto namen = [](TextEncoding k) {
        return k == TextEncoding::UTF8 ? QStringLiteral("UTF8") : QStringLiteral("WindowsANSI");
    };
    // The first file is pure ASCII and reads well either way. Only the second one fails under
    // UTF-8, so the result must name B.dat, and Windows-1252 suits both.
    const QList<Kodierungspruefung::Datei> dateien {datei("A.dat", In(QStringLiteral("x\ny"), TextEncoding::UTF8)),
                                                     datei("B.dat", In(kText, TextEncoding::WindowsANSI))};
    Kodierungspruefung::Ergebnis e = Kodierungspruefung::Pruefen(dateien, TextEncoding::UTF8, kAngebot);
    // The wording of message and question depends on the kind of finding, so the test stops here
    // if that is wrong.
    ASSERT_EQ(e.Art, Befund::Ungeeignet);
    EXPECT_EQ(e.Datei, QStringLiteral("B.dat"));
    EXPECT_EQ(Kodierungspruefung::Meldung(e, TextEncoding::UTF8, namen),
              QStringLiteral("Die Daten sind für die gewählte Textcodierung ungeeignet: Zeile 4 der Datei „B.dat“ ist "
                             "kein Text in der Textcodierung „UTF8“."));
    EXPECT_EQ(Kodierungspruefung::Frage(e, namen),
              QStringLiteral("In der Textcodierung „WindowsANSI“ sind alle Zeilen Text. Soll sie gewählt werden?"));

    // A binary first file: no encoding reads both.
    e = Kodierungspruefung::Pruefen({datei("A.dat", Pdf()), dateien.at(1)}, TextEncoding::UTF8, kAngebot);
    EXPECT_EQ(e.Art, Befund::KeinText);
    EXPECT_FALSE(e.Vorschlag);
    EXPECT_EQ(Kodierungspruefung::Meldung(e, TextEncoding::UTF8, namen),
              QStringLiteral("Die Datei „A.dat“ ist keine Textdatei: Zeile 7 enthält Steuerzeichen. Sie wird nicht "
                             "importiert."));

    e = Kodierungspruefung::Pruefen({datei("A.dat", In(kText, TextEncoding::UTF8))}, TextEncoding::WindowsANSI,
                                    kAngebot);
    EXPECT_EQ(Kodierungspruefung::Meldung(e, TextEncoding::WindowsANSI, namen),
              QStringLiteral("Die Daten sind in der Textcodierung „UTF8“ geschrieben: in der Textcodierung "
                             "„WindowsANSI“ würden ihre Umlaute und anderen Zeichen außerhalb von ASCII verfälscht "
                             "(zuerst in Zeile 4 der Datei „A.dat“)."));
    // For garbled UTF-8 the message has already named the right encoding, so the question is
    // shorter than the one for an unsuitable encoding.
    EXPECT_EQ(Kodierungspruefung::Frage(e, namen), QStringLiteral("Soll die Textcodierung „UTF8“ gewählt werden?"));
}

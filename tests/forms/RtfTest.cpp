/*
 * Tests the RTF reader and writer without any outside program. Styled texts are built from runs
 * and paragraph alignments, written as RTF, read back and compared run by run. Handwritten RTF
 * then covers what other writers produce, such as code pages, Unicode escapes, skipped groups and
 * tables, and damaged input has to end with whatever text could be recovered. A last test sends a
 * text through a QTextDocument and back.
 */
#include "core/Datenstrom.h"
#include "forms/Rtf.h"
#include "forms/TextMitStil.h"

#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <vector>

namespace
{

// One round trip: the name appears in failure messages, and entry i of Absaetze is the alignment
// of paragraph i.
struct Rundreise
{
    const char* Name;
    std::vector<Stilrun> Runs;
    std::vector<Absatzausrichtung> Absaetze;
};

TextMitStil Baue(const std::vector<Stilrun>& runs, const std::vector<Absatzausrichtung>& absaetze)
{
    TextMitStil text;
    // The text goes in first and the alignments follow, because the paragraphs they refer to come
    // from the line breaks in the runs.
    for (const Stilrun& r : runs)
        text.TextAnfuegen(r.Text, r.Schrift, r.Groesse, r.Fett, r.Kursiv, r.Unterstrichen, r.Farbe);
    for (size_t i = 0; i < absaetze.size(); ++i)
        text.SetzeAusrichtung(static_cast<qint64>(i), absaetze[i]);
    return text;
}

Stilrun R(const char* text, const char* schrift, qint64 groesse, bool fett, bool kursiv, bool unter, QColor farbe)
{
    return Stilrun {QString::fromUtf8(text), QString::fromUtf8(schrift), groesse, fett, kursiv, unter, farbe};
}

void ErwarteGleich(const TextMitStil& gelesen, const TextMitStil& erwartet, const char* fall)
{
    // The counts are asserted before the loops, as both texts are read with the same index. ASSERT
    // also requires this helper to return void.
    ASSERT_EQ(gelesen.MaxRun(), erwartet.MaxRun()) << fall << "\n" << gelesen.ZeigeRTFString().constData();
    for (qint64 i = 0; i <= erwartet.MaxRun(); ++i)
        EXPECT_EQ(gelesen.ZeigeRun(i), erwartet.ZeigeRun(i))
            << fall << " run " << i << ": " << gelesen.ZeigeRun(i).Text.toStdString();
    ASSERT_EQ(gelesen.AnzahlAbsaetze(), erwartet.AnzahlAbsaetze()) << fall;
    for (qint64 i = 0; i < erwartet.AnzahlAbsaetze(); ++i)
        EXPECT_EQ(gelesen.ZeigeAusrichtung(i), erwartet.ZeigeAusrichtung(i)) << fall << " paragraph " << i;
}
} // namespace

TEST(Rtf, RundreiseBehaeltRunsUndAusrichtungen)
{
    using A = Absatzausrichtung;
    const QColor rot(200, 0, 0);
    const QColor blau(0, 0, 255);
    // The cases aim at places where RTF syntax and content collide. A semicolon ends a font name
    // in the font table and braces form groups, so a font called "Schrift; mit {Klammer}" has to
    // be escaped. "\n\nA\n" followed by "B" makes four paragraphs, two of them empty, and thus
    // needs four alignments. The emoji lies outside the 16-bit range and takes a surrogate pair.
    const Rundreise faelle[] = {
        {"leer", {}, {A::Zentriert}},
        {"Umlaute",
         {R("Grüße aus Köln: ", "Arial", 12, false, false, false, Qt::black),
          R("Maß 5 €", "Times New Roman", 14, true, false, false, rot)},
         {A::Links}},
        {"Absätze",
         {R("Zeugnis\n", "Arial", 16, true, false, false, Qt::black),
          R("für <Vorname> <Name>\n", "Arial", 10, false, true, false, blau),
          R("Übersicht", "Helvetica", 9, false, false, true, Qt::black)},
         {A::Zentriert, A::Rechts, A::Standard}},
        {"alle Attribute zugleich", {R("ÄÖÜäöüß", "Courier", 72, true, true, true, QColor(1, 2, 3))}, {A::Rechts}},
        {"Sonderzeichen",
         {R("a\\b {c} d;e\tf", "Schrift; mit {Klammer}", 11, false, false, false, Qt::black),
          R("Größe", "Überschrift", 8, true, false, false, Qt::black)},
         {}},
        {"leere Absätze",
         {R("\n\nA\n", "Arial", 12, false, false, false, Qt::black),
          R("B", "Arial", 12, true, false, false, Qt::black)},
         {A::Links, A::Zentriert, A::Rechts, A::Standard}},
        {"außerhalb der Grundebene", {R("Ziel 🎯 – “gut”", "Arial", 12, false, false, false, Qt::black)}, {}},
    };
    for (const Rundreise& fall : faelle) {
        const TextMitStil text = Baue(fall.Runs, fall.Absaetze);
        const QByteArray rtf = text.ZeigeRTFString();
        // Without the cast a byte from 0x80 on would be negative where char is signed, and would
        // pass as less than 0x80.
        for (const char zeichen : rtf)
            ASSERT_LT(static_cast<unsigned char>(zeichen), 0x80) << fall.Name << ": output is not 7-bit";
        ErwarteGleich(Rtf::Lies(rtf), text, fall.Name);
    }
}

TEST(Rtf, FremdesRtfWirdGelesen)
{
    struct Fall
    {
        const char* Rtf;
        const char* Text;
    };
    const Fall faelle[] = {
        {R"({\rtf1\ansi G\'fcn \'80})", "Gün €"},
        {R"({\rtf1\ansi\ansicpg1252 \'c4\'df})", "Äß"},
        {R"({\rtf1\mac G\'9fn})", "Gün"},
        {R"({\rtf1\ansi\ansicpg10000 \'8a})", "ä"},
        {R"({\rtf1\ansi\uc1 \u8364?\u252?})", "€ü"},
        {R"({\rtf1\ansi\uc2 \u8364\'80\'80x})", "€x"},
        {R"({\rtf1\ansi\uc0 \u8364 x})", "€x"},
        {R"({\rtf1\ansi \u-10180?\u-8310?})", "🎊"},
        {"{\\rtf1\\ansi Gr\xc3\xbc\xc3\x9f"
         "e}",
         "Grüße"},
        {"{\\rtf1\\ansi G\xfcn}", "Gün"},
        {R"({\rtf1{\*\generator Writer;}{\info{\title Titel}{\author A}}a{\*\bkmkstart x}b})", "ab"},
        {R"({\rtf1{\stylesheet{\s0 Standard;}{\s1 Kopf;}}{\fonttbl{\f0 Arial;}}x})", "x"},
        {R"({\rtf1 a{\b b{\i c}d}e})", "abcde"},
        {R"({\rtf1 eins\par zwei\par})", "eins\nzwei"},
        {R"({\rtf1 \{\}\\\tab\~})", "{}\\\t\u00a0"},
        {R"({\rtf1 {\field{\*\fldinst HYPERLINK "x"}{\fldrslt Link}}})", "Link"},
        {R"({\rtf1 {\pict\pngblip 89504e47}Bild})", "Bild"},
        {R"({\rtf1 a{\*\x\bin3 }}}}b})", "ab"},
        {R"({\rtf1\ansi\pard\qc Mitte\par\pard\qr Rechts})", "Mitte\nRechts"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Rtf::Lies(QByteArray(f.Rtf)).ZeigeText(), QString::fromUtf8(f.Text)) << f.Rtf;
}

TEST(Rtf, AttributeUndTabellenAusFremdemRtf)
{
    // \deff1 makes Arial the font where none is named. \fs counts half points, so 20 gives 10, and
    // 21 is rounded up to 11. The colour table begins with an empty entry 0, which makes \cf1 the
    // red one and \cf2 the green one.
    const TextMitStil text = Rtf::Lies(
        QByteArrayLiteral(R"({\rtf1\ansi\deff1{\fonttbl{\f0\froman\fcharset0 Times{\*\panose 0};}{\f1\fswiss Arial;}})"
                          R"({\colortbl;\red255\green0\blue0;\red0\green128\blue0;})"
                          R"(\pard\qc\plain\fs20 a{\b\cf1 b}{\f0\fs21\i\ul c}\ulnone\b0 d\par\pard\ql {\cf2 e}})"));
    ASSERT_EQ(text.MaxRun(), 4);
    EXPECT_EQ(text.ZeigeRun(0), (Stilrun {"a", "Arial", 10, false, false, false, Qt::black}));
    EXPECT_EQ(text.ZeigeRun(1), (Stilrun {"b", "Arial", 10, true, false, false, QColor(255, 0, 0)}));
    EXPECT_EQ(text.ZeigeRun(2), (Stilrun {"c", "Times", 11, false, true, true, Qt::black}));
    // The closing brace has restored the state before the group: font, size and slant of c are
    // gone, and the line break from \par belongs to this run.
    EXPECT_EQ(text.ZeigeRun(3), (Stilrun {"d\n", "Arial", 10, false, false, false, Qt::black}));
    EXPECT_EQ(text.ZeigeRun(4), (Stilrun {"e", "Arial", 10, false, false, false, QColor(0, 128, 0)}));
    EXPECT_EQ(text.ZeigeAusrichtung(0), Absatzausrichtung::Zentriert);
    EXPECT_EQ(text.ZeigeAusrichtung(1), Absatzausrichtung::Links);
}

TEST(Rtf, BeschaedigtesRtfEndetSauber)
{
    struct Fall
    {
        QByteArray Rtf;
        const char* Text;
    };
    const Fall faelle[] = {
        {"{\\rtf1 a}}b", "a"},                                // a group closed once too often
        {"{\\rtf1 a}b", "a"},                                 // text after the document
        {"{\\rtf1 a{\\b b", "ab"},                            // groups never closed
        {"{\\rtf1 a\\u b}", "a"},                             // \u without a number
        {"{\\rtf1 a\\u99999 b}", "a"},                        // \u out of range
        {"{\\rtf1 a\\u- b}", "a"},                            // \u with a sign only
        {"{\\rtf1 a\\'4", "a"},                               // \' cut off
        {"{\\rtf1 a\\'zzb}", "ab"},                           // \' without hex digits
        {"{\\rtf1 a\\", "a"},                                 // a backslash at the end
        {"{\\rtf1 a{\\*\\x {{{", "a"},                        // an open skipped destination
        {"{\\rtf1 a\\bin999999 xy}", "a"},                    // \bin beyond the data
        {"{\\rtf1 a\\fs-5 b}", "ab"},                         // a negative size is ignored
        {"{\\rtf1 \xf0\x9f\x8e", "\xc3\xb0\xc5\xb8\xc5\xbd"}, // cut UTF-8: code page bytes
        {QByteArray(5000, '{') + "x", ""},                    // nesting too deep
        {QByteArray("{\\rtf1 a\0b}", 11), "ab"},
        {"", ""},
    };
    // The input is cut to 60 bytes in the message, because one case consists of 5000 braces.
    for (const Fall& f : faelle)
        EXPECT_EQ(Rtf::Lies(f.Rtf).ZeigeText(), QString::fromUtf8(f.Text)) << f.Rtf.left(60).constData();
}

TEST(Rtf, DokumentUndTextTauschenAbsaetzeUndAttribute)
{
    TextMitStil text;
    text.TextAnfuegen(QStringLiteral("Kopf\n"), QStringLiteral("Arial"), 14, true, false, false, Qt::black);
    text.TextAnfuegen(QStringLiteral("Rumpf"), QStringLiteral("Arial"), 10, false, true, true, QColor(0, 0, 200));
    text.SetzeAusrichtung(0, Absatzausrichtung::Zentriert);
    text.SetzeAusrichtung(1, Absatzausrichtung::Rechts);
    QTextDocument dokument;
    text.ZeigeStyledText(dokument);
    // An alignment is a set of flags, so the test looks for one bit instead of comparing the whole
    // value.
    EXPECT_TRUE(dokument.firstBlock().blockFormat().alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(dokument.lastBlock().blockFormat().alignment() & Qt::AlignRight);
    TextMitStil zurueck;
    // The way back has to find the same runs and paragraphs, although the document stores blocks
    // and formats and knows nothing of our runs.
    zurueck.Uebernehmen(dokument);
    ErwarteGleich(zurueck, text, "Dokument");
}

/*
 * Exercises the combo box for text encodings: its rows, its start value, and the ways a row gets
 * chosen. A choice comes from the user, from an index set by the program, or from an internet
 * name, and is then read back as row text, as encoding value and as the number of Action signals.
 * The last test pins the table from row word to encoding to internet name, which cannot be
 * reversed everywhere because some rows share a name.
 */
#include "ui/controls/TextCodierer.h"

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
QStringList Zeilen(const QComboBox& c)
{
    // Qt marks a combo box separator through its accessible description. Separators count as rows,
    // so they appear here as "-" and also shift the indexes of the rows below them.
    QStringList zeilen;
    for (int i = 0; i < c.count(); ++i)
        zeilen << (c.itemData(i, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator")
                       ? QStringLiteral("-")
                       : c.itemText(i));
    return zeilen;
}
} // namespace

TEST(TextCodierer, ZeilenUndTrennlinien)
{
    TextCodierer c;
    EXPECT_EQ(Zeilen(c),
              QStringList({"UTF8", "UTF16", "-", "MacRoman", "MacCentralEurRoman", "MacRomanLatin", "-", "WindowsANSI",
                           "WindowsLatin", "-", "ASCII", "ISOLatin", "UTF16LE", "UTF16BE"}));
}

TEST(TextCodierer, BeginntAufUTF8OhneAction)
{
    TextCodierer c;
    QSignalSpy spy(&c, &TextCodierer::Action);
    EXPECT_EQ(c.LiefereEncoding(), TextEncoding::UTF8);
    EXPECT_EQ(c.currentText(), QStringLiteral("UTF8"));
    EXPECT_EQ(spy.count(), 0);
}

TEST(TextCodierer, WahlDesBenutzersNimmtDieKodierungUndMeldetEinmal)
{
    TextCodierer c;
    c.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&c));
    QSignalSpy spy(&c, &TextCodierer::Action);
    c.setFocus();
    // Down from ISOLatin to UTF16LE by the keyboard.
    c.setCurrentIndex(c.findText(QStringLiteral("ISOLatin")));
    // Setting the index from the program reports just as a user's choice does, so the key press
    // below brings the count to 2.
    EXPECT_EQ(spy.count(), 1);
    QTest::keyClick(&c, Qt::Key_Down);
    EXPECT_EQ(c.currentText(), QStringLiteral("UTF16LE"));
    EXPECT_EQ(c.LiefereEncoding(), TextEncoding::UTF16LE);
    EXPECT_EQ(spy.count(), 2);
}

TEST(TextCodierer, AuswahlNachInternetNamen)
{
    struct Fall
    {
        const char* name;
        const char* zeile;
        TextEncoding kodierung;
    };
    // Of two rows with one name the upper one is chosen.
    for (const Fall& f :
         {Fall {"UTF-16LE", "UTF16LE", TextEncoding::UTF16LE},
          Fall {"windows-1252", "WindowsANSI", TextEncoding::WindowsANSI},
          Fall {"macintosh", "MacRoman", TextEncoding::MacRoman},
          Fall {"x-mac-ce", "MacCentralEurRoman", TextEncoding::MacCentralEurRoman},
          Fall {"iso-8859-1", "ISOLatin", TextEncoding::ISOLatin1}, Fall {"US-ASCII", "ASCII", TextEncoding::ASCII},
          Fall {"UTF-16", "UTF16", TextEncoding::UTF16}, Fall {"UTF-16BE", "UTF16BE", TextEncoding::UTF16BE}}) {
        // A fresh box per case starts on UTF8, which no case selects. Each selection is therefore
        // a real change and must report exactly once.
        TextCodierer c;
        QSignalSpy spy(&c, &TextCodierer::Action);
        c.SelectiereEncoding(QString::fromUtf8(f.name));
        EXPECT_EQ(c.currentText(), QString::fromUtf8(f.zeile)) << f.name;
        EXPECT_EQ(c.LiefereEncoding(), f.kodierung) << f.name;
        EXPECT_EQ(spy.count(), 1) << f.name;
    }
}

TEST(TextCodierer, UnbekannterNameAendertNichts)
{
    TextCodierer c;
    // Starts away from the first row, so that a fallback to UTF8 on an unknown name would show.
    // The spy is attached afterwards and does not count this choice.
    c.SelectiereEncoding(QStringLiteral("UTF-16BE"));
    QSignalSpy spy(&c, &TextCodierer::Action);
    // "UTF16BE" is the text of a row, not an internet name, so it must not be found here, even
    // though that row is the current one.
    for (const char* name : {"KOI8-R", "", "UTF16BE"})
        c.SelectiereEncoding(QString::fromUtf8(name));
    EXPECT_EQ(c.currentText(), QStringLiteral("UTF16BE"));
    EXPECT_EQ(c.LiefereEncoding(), TextEncoding::UTF16BE);
    EXPECT_EQ(spy.count(), 0);
    c.SelectiereEncoding(QStringLiteral("UTF-8"));
    EXPECT_EQ(c.currentIndex(), 0);
    EXPECT_EQ(spy.count(), 1);
}

TEST(TextCodierer, DieNamenBleibenVonLaufZuLauf)
{
    // Export schema files keep these names.
    const QList<std::pair<const char*, const char*>> namen {{"UTF8", "UTF-8"},
                                                            {"UTF16", "UTF-16"},
                                                            {"MacRoman", "macintosh"},
                                                            {"MacCentralEurRoman", "x-mac-ce"},
                                                            {"MacRomanLatin", "macintosh"},
                                                            {"WindowsANSI", "windows-1252"},
                                                            {"WindowsLatin", "windows-1252"},
                                                            {"ASCII", "US-ASCII"},
                                                            {"ISOLatin", "ISO-8859-1"},
                                                            {"UTF16LE", "UTF-16LE"},
                                                            {"UTF16BE", "UTF-16BE"}};
    // Eintraege leaves out the separators: 14 rows less 3 separators give the 11 words listed.
    ASSERT_EQ(TextCodierer::Eintraege().size(), namen.size());
    for (const auto& [zeile, name] : namen) {
        const auto kodierung = TextCodierer::KodierungVon(QString::fromUtf8(zeile));
        ASSERT_TRUE(kodierung.has_value()) << zeile;
        // MacRomanLatin and WindowsLatin give the same names as MacRoman and WindowsANSI, so
        // selecting by such a name leads to the upper row, not back to these.
        EXPECT_EQ(TextKodierung::InternetName(*kodierung), QString::fromUtf8(name)) << zeile;
    }
    EXPECT_FALSE(TextCodierer::KodierungVon(QString()).has_value());
}

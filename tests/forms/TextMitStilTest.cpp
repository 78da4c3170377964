/*
 * Exercises the run list of a styled text in memory, without any record. Runs are appended,
 * inserted and copied by index, and the last test renders them into a QTextDocument to see where
 * paragraphs and character formats end up.
 */
#include "forms/TextMitStil.h"

#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

TEST(TextMitStil, EinNeuerTextHatKeineRuns)
{
    const TextMitStil text;
    EXPECT_EQ(text.MaxRun(), -1);
    EXPECT_TRUE(text.ZeigeText().isEmpty());
    // Index 0 is already past MaxRun here, and asking for it is expected to yield an empty run.
    EXPECT_TRUE(text.ZeigeRun(0).Text.isEmpty());
}

TEST(TextMitStil, EinfuegenVorneSchiebtDieAnderenRunsNachHinten)
{
    TextMitStil text;
    for (const char* stueck : {"a", "b", "c"})
        text.TextAnfuegen(QString::fromLatin1(stueck), QStringLiteral("Arial"), 10, false, false, false, Qt::black);
    text.TextEinfuegen(0, QStringLiteral("Kopf"), QStringLiteral("Arial"), 14, true, false, false, Qt::red);
    ASSERT_EQ(text.MaxRun(), 3);
    EXPECT_EQ(text.ZeigeRun(0).Text, QStringLiteral("Kopf"));
    EXPECT_TRUE(text.ZeigeRun(0).Fett);
    EXPECT_EQ(text.ZeigeRun(0).Groesse, 14);
    EXPECT_EQ(text.ZeigeRun(3).Text, QStringLiteral("c"));
    EXPECT_EQ(text.ZeigeText(), QStringLiteral("Kopfabc"));
}

TEST(TextMitStil, EinGeklonterRunIstUnabhaengig)
{
    TextMitStil text;
    text.TextAnfuegen(QStringLiteral("x"), QStringLiteral("Arial"), 10, false, true, false, Qt::black);
    Stilrun kopie = text.RunClone(0);
    kopie.Text = QStringLiteral("y");
    EXPECT_EQ(text.ZeigeRun(0).Text, QStringLiteral("x"));
}

TEST(TextMitStil, ImDokumentWerdenZeilenendenZuAbsaetzenUndDieAttributeBleiben)
{
    TextMitStil text;
    // Two line breaks in a row make an empty middle paragraph, so Titel, the empty one and Zeile
    // give three blocks.
    text.TextAnfuegen(QStringLiteral("Titel\n\n"), QStringLiteral("Arial"), 14, true, false, false, Qt::black);
    text.TextAnfuegen(QStringLiteral("Zeile"), QStringLiteral("Arial"), 10, false, false, true, QColor(190, 0, 0));
    QTextDocument dokument;
    // Earlier content shows that rendering replaces the document: if it appended, alt would still
    // appear in the plain text.
    dokument.setPlainText(QStringLiteral("alt"));
    text.ZeigeStyledText(dokument);
    EXPECT_EQ(dokument.blockCount(), 3);
    EXPECT_EQ(dokument.toPlainText(), QStringLiteral("Titel\n\nZeile"));
    const QTextBlock letzter = dokument.lastBlock();
    // The last block holds only the second run, so its first fragment carries that run's format.
    const QTextCharFormat format = letzter.begin().fragment().charFormat();
    EXPECT_TRUE(format.fontUnderline());
    EXPECT_EQ(format.foreground().color(), QColor(190, 0, 0));
    EXPECT_EQ(dokument.firstBlock().begin().fragment().charFormat().fontWeight(), QFont::Bold);
}

#include "document/Security.h"

#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

namespace
{
QString AusCodes(std::initializer_list<char32_t> codes)
{
    QString text;
    for (char32_t c : codes)
        text.append(QString::fromUcs4(&c, 1));
    return text;
}
} // namespace

TEST(Security, LeererTextBleibtLeer)
{
    Security s;
    EXPECT_EQ(s.Chiffre(QString()), QString());
    EXPECT_EQ(s.DeChiffre(QString()), QString());
}

TEST(Security, JedesZeichenWirdUmStartwertPlusSeinePositionVerschoben)
{
    Security s;
    EXPECT_EQ(s.Chiffre(QStringLiteral("AAA")), QStringLiteral("HIJ"));
    EXPECT_EQ(s.Chiffre(QStringLiteral("aaaa")), AusCodes({'a' + 7, 'a' + 8, 'a' + 9, 'a' + 10}));
    EXPECT_EQ(s.DeChiffre(QStringLiteral("HIJ")), QStringLiteral("AAA"));
}

TEST(Security, GleicheZeichenAnVerschiedenenStellenWerdenVerschieden)
{
    Security s;
    const QString text = QStringLiteral("eeeeeeee");
    const QString geheim = s.Chiffre(text);
    ASSERT_EQ(geheim.size(), text.size());
    for (qsizetype i = 1; i < geheim.size(); ++i)
        EXPECT_NE(geheim.at(i), geheim.at(i - 1)) << "position " << i;
}

TEST(Security, HinUndZurueckErgibtDenText)
{
    Security s;
    const QStringList texte = {
        QStringLiteral("Müller-Lüdenscheidt"),
        QStringLiteral("Straße 12, Köln"),
        QStringLiteral("Ærøskøbing ÅÄÖ ÿ"),
        QStringLiteral("Passwort mit Leerzeichen und ;|\t"),
        AusCodes({0x1F600, 'x', 0x4E2D, 0x10FFFF, 0xD7FF, 0xE000, 0}),
    };
    for (const QString& text : texte) {
        const QString geheim = s.Chiffre(text);
        EXPECT_EQ(geheim.toUcs4().size(), text.toUcs4().size()) << text.toStdString();
        EXPECT_NE(geheim, text) << text.toStdString();
        EXPECT_EQ(s.DeChiffre(geheim), text) << text.toStdString();
    }
}

TEST(Security, ZeichenUeber127BrauchenMehrUtf8Bytes)
{
    Security s;
    // "z" (0x7A) + 7 = U+0081, two bytes in UTF-8.
    const QString geheim = s.Chiffre(QStringLiteral("z"));
    EXPECT_EQ(geheim, AusCodes({0x81}));
    EXPECT_EQ(geheim.toUtf8().size(), 2);
}

TEST(Security, ZeichenOhneGueltigeVerschiebungBleibenUmkehrbar)
{
    Security s;
    // U+D7FF + 7 would fall among the surrogates: the shift steps over them.
    EXPECT_EQ(s.Chiffre(AusCodes({0xD7FF})), AusCodes({0xE006}));
    // Beyond U+10FFFF the shift wraps to the start.
    EXPECT_EQ(s.Chiffre(AusCodes({0x10FFFF})), AusCodes({6}));
    // A scrambled text from a file whose codes lie below the shift.
    const QString fremd = AusCodes({1, 2, 3});
    const QString klar = s.DeChiffre(fremd);
    EXPECT_EQ(klar.toUcs4().size(), 3);
    EXPECT_EQ(s.Chiffre(klar), fremd);
}

TEST(Security, EinzelnesSurrogatImTextWirdZumErsatzzeichen)
{
    Security s;
    const QString kaputt = QString(QChar(0xD800)) + QStringLiteral("a");
    EXPECT_EQ(s.DeChiffre(s.Chiffre(kaputt)), AusCodes({0xFFFD, 'a'}));
}

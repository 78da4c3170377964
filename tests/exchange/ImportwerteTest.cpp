#include "exchange/Importwerte.h"

#include <gtest/gtest.h>

#include <optional>

// A cell is a whole number only as decimal digits with an optional sign and
// blanks around them; everything school spreadsheets hold for "no entry",
// a fraction in either notation and a number with a unit are none, and so
// is a number beyond the bound, however many digits it has.
TEST(Importwerte, AWholeNumberIsDigitsAndNothingElse)
{
    const struct
    {
        const char* text;
        std::optional<qint64> wert;
    } faelle[] = {
        {"12", 12},
        {"012", 12},
        {" 7 ", 7},
        {"+5", 5},
        {"0", 0},
        {"-3", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"abc", std::nullopt},
        {"k.A.", std::nullopt},
        {"12,5", std::nullopt},
        {"7.9", std::nullopt},
        {"12.0", std::nullopt},
        {"12 h", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {"- 3", std::nullopt},
        {"32767", 32767},
        {"32768", std::nullopt},
        {"99999999999999999999999", std::nullopt},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Importwerte::Ganzzahl(QString::fromUtf8(f.text), 0, 32767), f.wert) << f.text;
    // Digits of other scripts are no decimal digits of a cell.
    EXPECT_EQ(Importwerte::Ganzzahl(QStringLiteral("\u0661\u0662"), 0, 32767), std::nullopt);
    EXPECT_EQ(Importwerte::Ganzzahl(QStringLiteral("-3"), -5, 5), std::optional<qint64>(-3));
}

// The one step of every read column: a value read is taken, a text without
// one leaves the target and is named in the report's sentence form, and an
// empty cell changes nothing and names nothing.
TEST(Importwerte, TakenOrKeptAndNamed)
{
    QStringList abgelehnt;
    qint64 stunden = 12;
    EXPECT_TRUE(Importwerte::Uebernehmen(Importwerte::Stunden(QStringLiteral("20")), stunden, abgelehnt,
                                         QStringLiteral("Fehlstd"), QStringLiteral("D, Q1.1")));
    EXPECT_EQ(stunden, 20);
    EXPECT_FALSE(Importwerte::Uebernehmen(Importwerte::Stunden(QString()), stunden, abgelehnt,
                                          QStringLiteral("Fehlstd"), QStringLiteral("D, Q1.1")));
    EXPECT_FALSE(Importwerte::Uebernehmen(Importwerte::Stunden(QStringLiteral("k.A.")), stunden, abgelehnt,
                                          QStringLiteral("Fehlstd"), QStringLiteral("D, Q1.1")));
    EXPECT_EQ(stunden, 20);
    Importwerte::Lesung<qint64> mehr = Importwerte::Stunden(QStringLiteral("9"));
    mehr.Verwerfen(QStringLiteral("mehr als die Fehlstunden des Kurses (5)"));
    EXPECT_FALSE(
        Importwerte::Uebernehmen(mehr, stunden, abgelehnt, QStringLiteral("Fehl(unent)"), QStringLiteral("D, Q1.1")));
    const QString lang(50, QLatin1Char('x'));
    QString datum = QStringLiteral("01.02.2008");
    EXPECT_FALSE(
        Importwerte::Uebernehmen(Importwerte::Datum(6, lang), datum, abgelehnt, QStringLiteral("Geburtsdatum")));
    EXPECT_EQ(datum, QStringLiteral("01.02.2008"));
    EXPECT_EQ(abgelehnt,
              (QStringList {"Fehlstd »k.A.« (D, Q1.1) ist keine Stundenzahl (0 bis 32767 Stunden) und wurde nicht "
                            "übernommen",
                            "Fehl(unent) »9« (D, Q1.1) ist mehr als die Fehlstunden des Kurses (5) und wurde nicht "
                            "übernommen",
                            QStringLiteral("Geburtsdatum »") + QString(40, QLatin1Char('x')) +
                                QStringLiteral("…« ist kein Datum und wurde nicht übernommen")}));
}

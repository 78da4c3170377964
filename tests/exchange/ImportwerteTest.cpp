#include "core/Datenstrom.h"
#include "exchange/Importwerte.h"
#include "rules/NotenFixtur.h"
#include "rules/Notensystem.h"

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

// The framework's conversion ends a text at U+0000; a cell's whole number
// does not.
TEST(Importwerte, ANulInAWholeNumberMakesItNone)
{
    for (const QString& text : {QStringLiteral("12") + QChar(u'\0') + QStringLiteral("abc"),
                                QStringLiteral("1") + QChar(u'\0'), QString(QChar(u'\0')) + QStringLiteral("5")})
        EXPECT_EQ(Importwerte::Ganzzahl(text, 0, 32767), std::nullopt) << text.toUtf8().toHex().toStdString();
}

// The upper stage's grades are points in every list and export, so a text of
// digits is points there ("07" and "7" both 7 points, "4" 4 points); a
// grade's abbreviation is a grade; "--", how a course without a grade is
// written, gives none, as an empty cell. The lower stage has grades only.
TEST(Importwerte, UpperStageGradesArePointsAndAbbreviationsAlike)
{
    using N = NotenBytes::NoteDaten;
    const auto oben = NotenFixtur::Oberstufe(2);
    const Notensystem& punkte = *oben;
    const auto sek1 = NotenFixtur::System(1,
                                          {N {QStringLiteral("1"), QStringLiteral("sehr gut"), QString(), 1},
                                           N {QStringLiteral("4"), QStringLiteral("ausreichend"), QString(), 4},
                                           N {QStringLiteral("6"), QStringLiteral("ungenügend"), QString(), 6}});
    const QString keinePunkte = QStringLiteral("keine Punktzahl dieses Halbjahres (00 bis 15 Punkte)");
    const QString keineNote = QStringLiteral("keine Note dieses Halbjahres (1+ bis 6 oder 00 bis 15 Punkte)");
    const struct
    {
        QString text;
        const Notensystem* system;
        qint64 halbjahr;
        std::optional<QString> wert;
        QString grund;
        bool leer;
    } faelle[] = {
        {"07", &punkte, 3, "3-", {}, false},
        {"7", &punkte, 3, "3-", {}, false},
        {" 12 ", &punkte, 1, "2+", {}, false},
        {"4", &punkte, 3, "4-", {}, false},
        {"15", &punkte, 6, "1+", {}, false},
        {"0", &punkte, 3, "6", {}, false},
        {"00", &punkte, 3, "6", {}, false},
        {"16", &punkte, 3, std::nullopt, keinePunkte, false},
        {"2+", &punkte, 3, "2+", {}, false},
        {"5-", &punkte, 3, "5-", {}, false},
        {"sehr gut", &punkte, 3, std::nullopt, keineNote, false},
        {"12,5", &punkte, 3, std::nullopt, keineNote, false},
        {"--", &punkte, 3, std::nullopt, {}, true},
        {"  ", &punkte, 3, std::nullopt, {}, true},
        {"4", sek1.get(), 0, "4", {}, false},
        {"07", sek1.get(), 0, std::nullopt, QStringLiteral("keine Note der Sekundarstufe I (1 bis 6)"), false},
        {"07", &punkte, 0, std::nullopt, QStringLiteral("keine Note der Sekundarstufe I (1+ bis 6)"), false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text.toStdString() + " in " + std::to_string(f.halbjahr));
        const Importwerte::Lesung<QString> lesung = Importwerte::Note(f.text, f.system, f.halbjahr);
        EXPECT_EQ(lesung.Wert, f.wert);
        EXPECT_EQ(lesung.Grund, f.grund);
        EXPECT_EQ(lesung.Text.isEmpty(), f.leer);
    }
}

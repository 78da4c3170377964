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
        {"--", &punkte, 3, std::nullopt, QStringLiteral("keine Note"), false},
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

// A cell says its column's form where only one form writes it: a tendency
// or a letter says grades, a number beyond 1 to 6 or one with a leading zero
// says points; "1" to "6" say neither. The column's form then reads its
// numbers one way, and in a column of both a number that is both is none.
TEST(Importwerte, AGradeColumnIsReadAsPointsOrAsGradesAsAWhole)
{
    using F = Importwerte::Notenform;
    const auto oben = NotenFixtur::Oberstufe(2);
    const Notensystem* system = oben.get();
    const struct
    {
        const char* text;
        F hinweis;
        const char* punkte;
        const char* zeichen;
        const char* beides;
    } faelle[] = {
        {"2+", F::Zeichen, "2+", "2+", "2+"}, {"3-", F::Zeichen, "3-", "3-", "3-"}, {"1", F::Offen, "5-", "1", ""},
        {" 5 ", F::Offen, "4", "5", ""},      {"6", F::Offen, "4+", "6", ""},       {"0", F::Punkte, "6", "", "6"},
        {"7", F::Punkte, "3-", "", "3-"},     {"15", F::Punkte, "1+", "", "1+"},    {"05", F::Punkte, "4", "", "4"},
        {"16", F::Offen, "", "", ""},         {"sehr gut", F::Offen, "", "", ""},   {"--", F::Offen, "", "", ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        const QString text = QString::fromUtf8(f.text);
        EXPECT_EQ(Importwerte::Notenhinweis(text, system), f.hinweis);
        for (const auto& [form, wert] :
             {std::pair {F::Punkte, f.punkte}, std::pair {F::Zeichen, f.zeichen}, std::pair {F::Beides, f.beides}}) {
            const Importwerte::Lesung<QString> lesung = Importwerte::Note(text, system, 3, form);
            EXPECT_EQ(lesung.Wert.value_or(QString()), QString::fromUtf8(wert)) << int(form);
        }
    }
    EXPECT_EQ(Importwerte::Note(QStringLiteral("3"), system, 3, F::Beides).Grund,
              QStringLiteral("als Punktzahl wie als Note zu lesen, und die Spalte hat Punkte und Noten"));
    // A column's form: one where its cells say one, both where they say
    // both, the setting where they say none.
    EXPECT_EQ(Importwerte::Spaltenform(true, false, false), F::Punkte);
    EXPECT_EQ(Importwerte::Spaltenform(false, true, true), F::Zeichen);
    EXPECT_EQ(Importwerte::Spaltenform(true, true, true), F::Beides);
    EXPECT_EQ(Importwerte::Spaltenform(false, false, true), F::Punkte);
    EXPECT_EQ(Importwerte::Spaltenform(false, false, false), F::Zeichen);
    // A system whose abbreviations are its points has no number that is both.
    const auto gleich = NotenFixtur::Punkte(3);
    EXPECT_FALSE(Importwerte::Mehrdeutig(QStringLiteral("3"), gleich.get()));
    EXPECT_TRUE(Importwerte::Mehrdeutig(QStringLiteral("3"), system));

    // "--" says no grade: over none it is taken, over a stored one it is
    // named and the grade stays.
    QStringList abgelehnt;
    QString note;
    EXPECT_FALSE(Importwerte::Uebernehmen(Importwerte::Note(QStringLiteral("--"), system, 3), note, abgelehnt,
                                          QStringLiteral("Note"), QStringLiteral("D, Q1.1")));
    EXPECT_EQ(abgelehnt, QStringList());
    note = QStringLiteral("3-");
    EXPECT_FALSE(Importwerte::Uebernehmen(Importwerte::Note(QStringLiteral("--"), system, 3), note, abgelehnt,
                                          QStringLiteral("Note"), QStringLiteral("D, Q1.1")));
    EXPECT_EQ(note, QStringLiteral("3-"));
    EXPECT_EQ(abgelehnt,
              QStringList {"Note »--« (D, Q1.1) ist keine Note und wurde nicht übernommen, der "
                           "gespeicherte Wert bleibt"});
}

#include "forms/Formularfeld.h"
#include "forms/FormularDruckziel.h"
#include "forms/Textlayout.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextBlock>

#include <gtest/gtest.h>

namespace
{
const QString Schrift = QStringLiteral("Liberation Sans");

Formularfeld& Fuellen(Formularfeld& feld, const QString& text)
{
    TextMitStil stil;
    stil.TextAnfuegen(text, Schrift, 12, false, false, false, Qt::black);
    feld.Eintragen(stil, 200, 100);
    return feld;
}
} // namespace

TEST(Formularfeld, AuswahlUmfasstPlatzhalterImmerGanz)
{
    struct Fall
    {
        const char* Text;
        qint64 Start, Laenge, ErwartetStart, ErwartetLaenge;
    };
    // "Herr <Name>, <Kurs>": "<Name>" is 5..10, "<Kurs>" is 13..18.
    const Fall faelle[] = {
        {"Herr <Name>, <Kurs>", 6, 0, 5, 6},   // caret inside: the whole placeholder
        {"Herr <Name>, <Kurs>", 10, 0, 5, 6},  // caret before the ">"
        {"Herr <Name>, <Kurs>", 5, 0, 5, 0},   // caret before the "<" stays
        {"Herr <Name>, <Kurs>", 11, 0, 11, 0}, // caret behind the ">" stays
        {"Herr <Name>, <Kurs>", 7, 8, 5, 14},  // from one placeholder into the next: both whole
        {"Herr <Name>, <Kurs>", 0, 3, 0, 3},   // no placeholder touched
        {"a > b <Name> c", 8, 0, 6, 6},        // a ">" before the "<" moves nothing
        {"<Name> und <Kurs", 2, 12, 0, 14},    // the last "<" has no ">": the walk ends
        {"ohne", 1, 2, 1, 2},
    };
    for (const Fall& f : faelle) {
        Formularfeld feld;
        Fuellen(feld, QString::fromUtf8(f.Text));
        feld.SetzeAuswahl(f.Start, f.Laenge);
        feld.SelektiereBausteine();
        EXPECT_EQ(feld.AuswahlStart(), f.ErwartetStart) << f.Text << " " << f.Start;
        EXPECT_EQ(feld.AuswahlLaenge(), f.ErwartetLaenge) << f.Text << " " << f.Start;
    }
}

TEST(Formularfeld, ErsetzenNimmtDenStilDesKleinerzeichens)
{
    TextMitStil text;
    text.TextAnfuegen(QStringLiteral("Kurs: "), Schrift, 10, false, false, false, Qt::black);
    text.TextAnfuegen(QStringLiteral("<"), Schrift, 14, true, false, false, Qt::red);
    text.TextAnfuegen(QStringLiteral("kurs> > <Kurs> <offen"), Schrift, 10, false, true, false, Qt::black);
    Formularfeld feld;
    feld.Eintragen(text, 200, 100);
    EXPECT_FALSE(feld.Geaendert);
    feld.ErsetzeBausteine(nullptr, 1, QStringLiteral("M-LK1"), false);
    EXPECT_EQ(feld.Text(), QStringLiteral("Kurs: M-LK1 > M-LK1 <offen"));
    const TextMitStil ergebnis = feld.ZeigeStilText();
    ASSERT_GE(ergebnis.MaxRun(), 2);
    EXPECT_EQ(ergebnis.ZeigeRun(1), (Stilrun {QStringLiteral("M-LK1"), Schrift, 14, true, false, false, Qt::red}));
    EXPECT_TRUE(ergebnis.ZeigeRun(2).Kursiv);
    EXPECT_TRUE(feld.Geaendert);
    // The stored text keeps its placeholders.
    EXPECT_EQ(text.ZeigeText(), QStringLiteral("Kurs: <kurs> > <Kurs> <offen"));
}

TEST(Formularfeld, EinWertMitSeinemEigenenPlatzhalterEndet)
{
    Formularfeld feld;
    Fuellen(feld, QStringLiteral("<Kurs>"));
    feld.ErsetzeBausteine(nullptr, 0, QStringLiteral("x<Kurs>"), false);
    EXPECT_EQ(feld.Text(), QString(Formularfeld::MaxErsetzungen, QLatin1Char('x')) + QStringLiteral("<Kurs>"));
}

TEST(Formularfeld, UmbenennenErsetztJedesVorkommenEinmal)
{
    Formularfeld feld;
    Fuellen(feld, QStringLiteral("<T:abc> und <t:ABC>, <T:abcd>"));
    feld.ErsetzeText(QStringLiteral("<T:abc>"), QStringLiteral("<T:Abc>"));
    EXPECT_EQ(feld.Text(), QStringLiteral("<T:Abc> und <T:Abc>, <T:abcd>"));
    feld.ErsetzeText(QStringLiteral("<T:Abc>"), QString());
    EXPECT_EQ(feld.Text(), QStringLiteral(" und , <T:abcd>"));
    feld.Geaendert = false;
    feld.ErsetzeText(QString(), QStringLiteral("x"));
    feld.SetzeAuswahl(0, 3);
    feld.SetzeSize(0);
    EXPECT_FALSE(feld.Geaendert);
    feld.SetzeSize(20);
    feld.SetzeAlign(3);
    EXPECT_TRUE(feld.Geaendert);
    const TextMitStil text = feld.ZeigeStilText();
    EXPECT_EQ(text.ZeigeRun(0).Groesse, 20);
    EXPECT_EQ(text.ZeigeAusrichtung(0), Absatzausrichtung::Rechts);
}

TEST(Formularfeld, AufPapierGeltenDruckereinheiten)
{
    TextMitStil text;
    text.TextAnfuegen(QStringLiteral("Name\n"), Schrift, 12, false, false, false, Qt::black);
    text.TextAnfuegen(QStringLiteral("Kurs"), Schrift, 9, false, false, false, Qt::black);
    text.SetzeAusrichtung(1, Absatzausrichtung::Zentriert);
    const FormularDruckziel drucker(nullptr, 600, 300, 0, 0);
    Formularfeld feld;
    feld.EintragenDruck(text, 200, 50, drucker);
    EXPECT_EQ(feld.Breite, 1666);
    EXPECT_EQ(feld.Hoehe, 208);
    const TextMitStil skaliert = feld.ZeigeStilText();
    EXPECT_EQ(skaliert.ZeigeRun(0).Groesse, 50);
    EXPECT_EQ(skaliert.ZeigeRun(1).Groesse, 37);
    EXPECT_EQ(skaliert.ZeigeAusrichtung(1), Absatzausrichtung::Zentriert);
    const FormularDruckziel quadratisch(nullptr, 600, 600, 0, 0);
    feld.EintragenDruck(text, 200, 50, quadratisch);
    EXPECT_EQ(feld.ZeigeStilText().ZeigeRun(0).Groesse, 100);
}

TEST(Textlayout, ZeilenStehenImKastenUndEndenAnSeinerHoehe)
{
    Stilrun normal {QString(), Schrift, 12, false, false, false, Qt::black};
    const QFontMetricsF masse(Textlayout::RunSchrift(normal));
    const qint64 zeile = static_cast<qint64>(masse.height());
    const qint64 ascent = static_cast<qint64>(masse.ascent());

    TextMitStil leer;
    EXPECT_TRUE(Textlayout::Zeilen(leer, 100, 100, 10, 20).empty());

    TextMitStil eins;
    eins.TextAnfuegen(QStringLiteral("x"), Schrift, 12, false, false, false, Qt::black);
    auto stuecke = Textlayout::Zeilen(eins, 100, 100, 10, 20);
    ASSERT_EQ(stuecke.size(), 1u);
    EXPECT_EQ(stuecke[0].X, 12);
    EXPECT_EQ(stuecke[0].Grundlinie, 20 + 1 + ascent);
    EXPECT_TRUE(Textlayout::Zeilen(eins, 100, zeile, 10, 20).empty()); // 1 + line height does not fit

    // Five paragraphs in a box of two and a half lines: exactly two are drawn.
    TextMitStil fuenf;
    fuenf.TextAnfuegen(QStringLiteral("a\nb\nc\nd\ne"), Schrift, 12, false, false, false, Qt::black);
    stuecke = Textlayout::Zeilen(fuenf, 100, 1 + 2 * zeile + zeile / 2, 0, 0);
    ASSERT_EQ(stuecke.size(), 2u);
    EXPECT_EQ(stuecke[1].Text, QStringLiteral("b"));
    EXPECT_EQ(stuecke[1].Grundlinie, 1 + zeile + ascent);

    // A long paragraph wraps at the width; every line starts at x + 2.
    TextMitStil lang;
    lang.TextAnfuegen(QStringLiteral("Wort Wort Wort Wort Wort Wort Wort Wort"), Schrift, 12, false, false, false,
                      Qt::black);
    stuecke = Textlayout::Zeilen(lang, 80, 1000, 0, 0);
    ASSERT_GT(stuecke.size(), 2u);
    for (const Textstueck& s : stuecke) {
        EXPECT_EQ(s.X, 2);
        EXPECT_LE(masse.horizontalAdvance(s.Text.trimmed()), 80);
    }
}

// The layout says whether its lines are the whole text: a line with more
// than blanks below the foot, or a character wider than the box, is a text
// printed in part; blanks and empty lines left below lose nothing. A word
// wider than the box breaks inside it and stays within the box.
TEST(Textlayout, SagtObDerGanzeTextImKastenSteht)
{
    const QFontMetricsF masse(Textlayout::RunSchrift({QString(), Schrift, 12, false, false, false, Qt::black}));
    const qint64 zeile = static_cast<qint64>(masse.height());
    struct Fall
    {
        const char* Name;
        QString Text;
        qint64 Breite, Hoehe;
        bool Ganz;
        int Stuecke; // -1: the lines a word breaks into, more than one
    };
    const Fall faelle[] = {
        {"leer", QString(), 100, 0, true, 0},
        {"eine Zeile passt", QStringLiteral("a"), 100, 1 + zeile, true, 1},
        {"die eine Zeile hat keinen Platz", QStringLiteral("a"), 100, zeile, false, 0},
        {"die dritte Zeile fehlt", QStringLiteral("a\nb\nc"), 100, 1 + 2 * zeile, false, 2},
        {"nur Leerzeilen fehlen", QStringLiteral("a\nb\n \n\n"), 100, 1 + 2 * zeile, true, 2},
        {"ein Wort breiter als der Kasten", QStringLiteral("Donaudampfschifffahrt"), 40, 100 * zeile, true, -1},
        {"ein Zeichen breiter als der Kasten", QStringLiteral("W"), 3, 100 * zeile, false, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Name);
        TextMitStil text;
        text.TextAnfuegen(f.Text, Schrift, 12, false, false, false, Qt::black);
        const Textlayout::Textsatz satz = Textlayout::Setzen(text, f.Breite, f.Hoehe, 0, 0);
        EXPECT_EQ(satz.Ganz, f.Ganz);
        if (f.Stuecke >= 0) {
            EXPECT_EQ(satz.Stuecke.size(), static_cast<size_t>(f.Stuecke));
        } else {
            EXPECT_GT(satz.Stuecke.size(), 1u);
        }
        if (f.Breite >= 40) {
            QString gesetzt;
            for (const Textstueck& s : satz.Stuecke) {
                gesetzt += s.Text;
                EXPECT_LE(s.X + masse.horizontalAdvance(s.Text.trimmed()), f.Breite + 2) << qPrintable(s.Text);
            }
            if (f.Ganz) {
                EXPECT_EQ(gesetzt.remove(QLatin1Char(' ')), QString(f.Text).remove(QLatin1Char('\n')).remove(u' '));
            }
        }
    }
}

// What prints nothing at a text's end is measured by one rule in a text
// area and in a table cell: a line break, blanks and empty lines behind the
// last line lose nothing, a line behind them does.
TEST(Textlayout, TextbereichUndTabellenzelleMessenDasEndeGleich)
{
    const QFontMetricsF masse(Textlayout::RunSchrift({QString(), Schrift, 12, false, false, false, Qt::black}));
    // Room for one line, not for two.
    const qint64 hoehe = static_cast<qint64>(1.5 * masse.height());
    QImage blatt(400, 100, QImage::Format_RGB32);
    QPainter maler(&blatt);
    FormularDruckziel zelle(&maler, 72, 72, 0, 0);
    const std::pair<QString, bool> faelle[] = {
        {QStringLiteral("Kurs"), true},         {QStringLiteral("Kurs\n"), true},
        {QStringLiteral("Kurs \n \n\n"), true}, {QStringLiteral("Kurs\nZwei"), false},
        {QStringLiteral("\nKurs"), false},
    };
    for (const auto& [text, ganz] : faelle) {
        SCOPED_TRACE(text.toStdString());
        TextMitStil stil;
        stil.TextAnfuegen(text, Schrift, 12, false, false, false, Qt::black);
        EXPECT_EQ(Textlayout::Setzen(stil, 200, hoehe, 0, 0).Ganz, ganz) << "text area";
        EXPECT_EQ(zelle.TextInRechteck(0, 0, 200, hoehe, text, Qt::black, Schrift, 12, false, false, false, 1), ganz)
            << "table cell";
    }
}

TEST(Textlayout, DerEinzugFolgtDerAufloesungUndOhneNamenGiltArial)
{
    // On paper the 2 and 1 points of the inset are printer units: the
    // caller gives them in the target's units, so the text starts inside
    // the frame line at any resolution.
    TextMitStil text;
    text.TextAnfuegen(QStringLiteral("x\ny"), QString(), 50, false, false, false, Qt::black);
    text.SetzeAusrichtung(1, Absatzausrichtung::Rechts);
    const auto stuecke = Textlayout::Zeilen(text, 1000, 1000, 10, 20, 33, 17);
    ASSERT_EQ(stuecke.size(), 2u);
    const QFontMetricsF masse(stuecke[0].Schrift);
    EXPECT_EQ(stuecke[0].X, 10 + 33);
    EXPECT_EQ(stuecke[0].Grundlinie, 20 + 17 + static_cast<qint64>(masse.ascent()));
    EXPECT_EQ(stuecke[1].X + static_cast<qint64>(masse.horizontalAdvance(QStringLiteral("y"))), 10 + 1000 - 33);
    // A run without a font name is set in the text panel's Arial.
    EXPECT_EQ(stuecke[0].Schrift.family(), QStringLiteral("Arial"));
}

TEST(Textlayout, AusrichtungUndGemischteSchriften)
{
    TextMitStil text;
    text.TextAnfuegen(QStringLiteral("rechts\n"), Schrift, 12, false, false, false, Qt::black);
    text.TextAnfuegen(QStringLiteral("Mitte "), Schrift, 12, false, false, false, Qt::black);
    text.TextAnfuegen(QStringLiteral("FETT"), Schrift, 24, true, false, false, Qt::red);
    text.TextAnfuegen(QStringLiteral(" klein"), Schrift, 8, false, false, false, Qt::black);
    text.SetzeAusrichtung(0, Absatzausrichtung::Rechts);
    text.SetzeAusrichtung(1, Absatzausrichtung::Zentriert);
    const auto stuecke = Textlayout::Zeilen(text, 300, 1000, 0, 0);
    ASSERT_EQ(stuecke.size(), 4u);
    const auto breite = [](const Textstueck& s) {
        return static_cast<qint64>(QFontMetricsF(s.Schrift).horizontalAdvance(s.Text));
    };
    EXPECT_EQ(stuecke[0].Text, QStringLiteral("rechts"));
    EXPECT_EQ(stuecke[0].X + breite(stuecke[0]), 300 - 2);
    // The second line: three pieces side by side on one baseline, the bold
    // one in its own style over its own characters.
    const qint64 summe = breite(stuecke[1]) + breite(stuecke[2]) + breite(stuecke[3]);
    EXPECT_EQ(stuecke[1].X, (300 - summe) / 2);
    EXPECT_EQ(stuecke[2].X, stuecke[1].X + breite(stuecke[1]));
    EXPECT_EQ(stuecke[3].X, stuecke[2].X + breite(stuecke[2]));
    EXPECT_EQ(stuecke[2].Text, QStringLiteral("FETT"));
    EXPECT_TRUE(stuecke[2].Schrift.bold());
    EXPECT_EQ(stuecke[2].Farbe, QColor(Qt::red));
    EXPECT_EQ(stuecke[1].Grundlinie, stuecke[3].Grundlinie);
    const QFontMetricsF gross(stuecke[2].Schrift);
    const qint64 ersteZeile = static_cast<qint64>(QFontMetricsF(stuecke[0].Schrift).height());
    EXPECT_EQ(stuecke[2].Grundlinie, 1 + ersteZeile + static_cast<qint64>(gross.ascent()));
}

TEST(Formularfeld, JederKlickInDenPlatzhalterWaehltIhnGanz)
{
    Formularfeld feld;
    Fuellen(feld, QStringLiteral("Herr <Name>, bitte"));
    for (qint64 klick = 6; klick <= 10; ++klick) {
        feld.SetzeAuswahl(klick, 0);
        feld.SelektiereBausteine();
        EXPECT_EQ(feld.AuswahlStart(), 5) << klick;
        EXPECT_EQ(feld.AuswahlLaenge(), 6) << klick;
    }
}

TEST(Textlayout, ErsetzterTextWirdImKastenUmbrochenUndAbgeschnitten)
{
    TextMitStil text;
    text.TextAnfuegen(QStringLiteral("Kurs <Kurs> Kurs <Kurs> Kurs <Kurs>"), Schrift, 12, false, false, false,
                      Qt::black);
    Formularfeld feld;
    feld.Eintragen(text, 120, 0);
    feld.ErsetzeBausteine(nullptr, 0, QStringLiteral("Mathematik-Leistungskurs"), false);
    const TextMitStil ersetzt = feld.ZeigeStilText();
    const qint64 zeile = static_cast<qint64>(QFontMetricsF(Textlayout::RunSchrift(ersetzt.ZeigeRun(0))).height());
    const auto alle = Textlayout::Zeilen(ersetzt, 120, 10000, 0, 0);
    ASSERT_GE(alle.size(), 4u);
    const auto zwei = Textlayout::Zeilen(ersetzt, 120, 1 + 2 * zeile, 0, 0);
    ASSERT_EQ(zwei.size(), 2u);
    EXPECT_EQ(zwei[0].Text, alle[0].Text);
    EXPECT_EQ(zwei[1].Text, alle[1].Text);
    EXPECT_FALSE(zwei[0].Text.contains(QLatin1Char('<')));
}

/*
 * Tests the grid that maps the fields of a separated text record to the columns of a result
 * import, together with the converter tables it uses. The fixture places four converters in the
 * document, and the tests refer to them by position or by name. Fields are dropped on cells,
 * converter columns are inserted, folded and removed, and cell texts, tags and colours are checked
 * after each step. The steps within a test build on one another, so their order matters.
 */
#include "document/KUVRADaten.h"
#include "exchange/Leistungsraster.h"
#include "settings/Transfertabelle.h"
#include "settings/Transfertabellen.h"
#include "support/DialogRecorder.h"

#include <gtest/gtest.h>

namespace
{
// A converter of the document: heading and rows as texts joined by "*".
TransfertabellePtr Konverter(const QString& name, qint64 eingaben, const QStringList& zeilen)
{
    // The heading becomes the first entry of zDaten but is not counted in ReihenAnzahl, which
    // starts at 0 before the rows are appended. The list must not be empty, because first() needs
    // an element.
    auto t = std::make_shared<Transfertabelle>();
    t->Bezeichnung = name;
    t->EingabeSpaltenZahl = eingaben;
    t->zDaten = {zeilen.first()};
    t->ReihenAnzahl = 0;
    for (qsizetype i = 1; i < zeilen.size(); ++i)
        t->ZeileAnhaengen(zeilen.at(i));
    return t;
}

// Reads the headings from left to right, so one comparison checks the number, order and names of
// the columns.
QStringList Koepfe(const Leistungsraster& r)
{
    QStringList k;
    for (qint64 s = 0; s < r.Spaltenzahl(); ++s)
        k << r.SpalteBei(s).Ueberschrift;
    return k;
}

class LeistungsrasterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KUVRADaten::Zuruecksetzen();
        KUVRADaten::Init();
        // The order of these calls fixes the converter numbers: Kursart is 0, Noten 1, noten 2 and
        // Durch 3. The second row of Kursart has an empty first key.
        KUVRADaten::KonverterImport->Anfuegen(
            Konverter(QStringLiteral("Kursart"), 2, {"Art*Stufe*Ergebnis", "LK*Q*L", "*EF*E"}));
        KUVRADaten::KonverterImport->Anfuegen(Konverter(QStringLiteral("Noten"), 1, {"Note*Punkte", "1*15"}));
        // Differs from the converter before it only in the case of its name and in its result, 14
        // instead of 15, which makes a lookup by name ambiguous.
        KUVRADaten::KonverterImport->Anfuegen(Konverter(QStringLiteral("noten"), 1, {"Note*Punkte", "1*14"}));
        KUVRADaten::KonverterImport->Anfuegen(
            Konverter(QStringLiteral("Durch"), 2, {"Wert*Zusatz*Ergebnis", "x*???*Kurs ???", "GK*Q1*G"}));
    }
    void TearDown() override { KUVRADaten::Zuruecksetzen(); }

    // Split at the separator the fields count from 0: EF.1 is 0, D is 1, LK is 2, Q is 3. The
    // third argument of Ablegen is this field number, the first two are row and column.
    const QString satz = QStringLiteral("EF.1;D;LK;Q;2");
    const QString trenner = QStringLiteral(";");
    DialogRecorderGuard rec;
};
} // namespace

TEST_F(LeistungsrasterTest, ConverterResults)
{
    const Transfertabellen& alle = *KUVRADaten::KonverterImport;
    const struct
    {
        // An input holds one text per key, each closed by "*". "LK*EF*" fails on the first row,
        // since Q is not EF, and is caught by the second with its empty key; "PK*Q*" fits neither
        // and gives an empty result.
        qint64 konverter;
        QString eingabe;
        QString ergebnis;
    } faelle[] = {
        {0, "LK*Q*", "L"},   {0, "lk*q*", "L"}, {0, "xx*EF*", "E"}, {0, "LK*EF*", "E"}, {0, "PK*Q*", ""},
        {1, "1*", "15"},     {1, "2*", ""},
        // "???" in a key and in the result applies the row whatever its
        // other keys hold, with the input in place of "???".
        {3, "GK*Q1*", "Kurs Q1"}, {3, "a*b*", "Kurs b"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(alle.ZeigeTabelle(f.konverter)->Ergebnis(f.eingabe), f.ergebnis)
            << f.konverter << " " << f.eingabe.toStdString();
}

TEST_F(LeistungsrasterTest, DropsMapCellsAndRaiseTheLastRow)
{
    // An additional column is placed before "Hinweis", which stays the last one.
    Leistungsraster r({QStringLiteral("Mündlich")});
    EXPECT_EQ(Koepfe(r), (QStringList {"Halbjahr", "Fach", "Abiturfach", "Note", "Kursart", "Fehlstd", "Fehl(unent)",
                                       "Kurs", "Mündlich", "Hinweis"}));
    r.Ablegen(9, 1, 1, QStringLiteral("D"), satz, trenner);
    EXPECT_EQ(r.zReiheMax, 9);
    EXPECT_EQ(r.ZelleBei(9, 1).Text, QStringLiteral("D"));
    EXPECT_EQ(r.ZelleBei(9, 1).Tag, QStringLiteral("import*1"));
    EXPECT_EQ(r.Farbe(1), 0xFFFF00u);
    r.Ablegen(2, 1, 0, QStringLiteral("EF.1"), satz, trenner);
    // Row 2 is still mapped in this column, so neither the colour nor the highest row goes back.
    r.Entfernen(9, 1, satz, trenner);
    EXPECT_EQ(r.zReiheMax, 9) << "it only grows";
    EXPECT_EQ(r.Farbe(1), 0xFFFF00u) << "one mapped cell is left";
    r.Entfernen(2, 1, satz, trenner);
    EXPECT_EQ(r.Farbe(1), 0xFFFFFFu);
    r.Entfernen(3, 5, satz, trenner);
    EXPECT_EQ(r.Spaltenzahl(), 10) << "nothing to remove";
    r.Ablegen(15, 1, 1, QStringLiteral("D"), satz, trenner);
    EXPECT_EQ(r.zReiheMax, 9) << "no such row";
}

TEST_F(LeistungsrasterTest, ConverterColumnsWithTheirInputs)
{
    Leistungsraster r;
    const QStringList vorher = Koepfe(r);
    r.FilterEinfuegen(0, 1);
    // The tag joins the state, the converter number, its name and the number of input columns.
    EXPECT_EQ(r.SpalteBei(1).Tag, QStringLiteral("filterauf*0*Kursart*2"));
    EXPECT_EQ(r.ZelleBei(14, 1).Text, QStringLiteral("Kursart"));
    // The converter takes over column 1 and its two inputs are inserted behind it, so "Abiturfach"
    // moves from 2 to 4. The checks below rely on these positions.
    ASSERT_EQ(r.Spaltenzahl(), vorher.size() + 2);
    EXPECT_EQ(r.SpalteBei(2).Ueberschrift, QStringLiteral("Art"));
    EXPECT_EQ(r.SpalteBei(3).Ueberschrift, QStringLiteral("Stufe"));
    EXPECT_EQ(r.SpalteBei(4).Ueberschrift, QStringLiteral("Abiturfach"));
    EXPECT_EQ(r.Art(2), QStringLiteral("filterimport"));
    EXPECT_EQ(r.SpalteBei(3).Breite, 75);
    EXPECT_EQ(r.Farbe(1), 0xFF0000u);
    EXPECT_EQ(r.Farbe(2), 0xFFAAAAu);
    EXPECT_FALSE(r.Menue(2)) << "no menu over an input column";
    EXPECT_EQ(r.Menue(1)->size(), 4);

    // A drop on an input column shows the converter's new result at once.
    r.Ablegen(0, 2, 2, QStringLiteral("LK"), satz, trenner);
    EXPECT_EQ(r.ZelleBei(0, 1).Text, QStringLiteral("Kursart")) << "no row matches yet";
    r.Ablegen(0, 3, 3, QStringLiteral("Q"), satz, trenner);
    EXPECT_EQ(r.ZelleBei(0, 1).Text, QStringLiteral("L"));
    EXPECT_EQ(r.ZelleBei(0, 3).Tag, QStringLiteral("filterimport*3"));

    // Hiding and showing keep the converter and its mappings.
    r.Umschalten(1);
    EXPECT_EQ(r.Art(1), QStringLiteral("filter"));
    EXPECT_EQ(r.SpalteBei(2).Breite, 0);
    r.Umschalten(1);
    EXPECT_EQ(r.SpalteBei(1).Tag, QStringLiteral("filterauf*0*Kursart*2"));
    EXPECT_EQ(r.SpalteBei(2).Breite, 75);
    EXPECT_EQ(r.ZelleBei(0, 3).Tag, QStringLiteral("filterimport*3"));

    // A drop on the converter column asks; "Nein", the default, keeps it,
    // "Ja" removes it.
    r.Ablegen(0, 1, 1, QStringLiteral("D"), satz, trenner);
    EXPECT_EQ(r.Art(1), QStringLiteral("filterauf"));
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen[0].Titel, QStringLiteral("Filter löschen"));
    EXPECT_EQ(rec->Anfragen[0].StandardKnopf, QStringLiteral("Nein"));
    // The prepared answer serves the next question only. With it the converter and both inputs go,
    // and the same drop then maps the now ordinary column.
    rec->Antworten.push_back(DialogKnopf::Alternativ);
    r.Ablegen(0, 1, 1, QStringLiteral("D"), satz, trenner);
    EXPECT_EQ(Koepfe(r), vorher);
    EXPECT_EQ(r.Art(1), QStringLiteral("import"));
    EXPECT_EQ(r.ZelleBei(0, 1).Text, QStringLiteral("D"));

    // Of two converters of one name the first is placed; a new one replaces
    // the old without a question.
    r.FilterWaehlen(QStringLiteral("NOTEN"), 3);
    EXPECT_EQ(r.SpalteBei(3).Tag, QStringLiteral("filterauf*1*Noten*1"));
    // Noten brought one input column and Kursart brings two, so a total of two more than at the
    // start shows that the old input went with its converter.
    r.FilterEinfuegen(0, 3);
    EXPECT_EQ(r.SpalteBei(3).Tag, QStringLiteral("filterauf*0*Kursart*2"));
    EXPECT_EQ(r.Spaltenzahl(), vorher.size() + 2);
    // Both questions stem from the two drops on the converter column above; the replacement added
    // none.
    EXPECT_EQ(rec->Anfragen.size(), 2);

    // Another file: no converter and no mapping is left.
    r.Zuruecksetzen();
    EXPECT_EQ(Koepfe(r), vorher);
    for (qint64 s = 0; s < r.Spaltenzahl(); ++s)
        EXPECT_EQ(r.Farbe(s), 0xFFFFFFu) << s;
}

TEST_F(LeistungsrasterTest, ThePreviewFollowsTheRecord)
{
    Leistungsraster r;
    // The converter sits in column 4, so its inputs Art and Stufe are columns 5 and 6, fed below
    // from the fields 2 and 3.
    r.FilterEinfuegen(0, 4);
    r.Ablegen(1, 0, 0, QStringLiteral("EF.1"), satz, trenner);
    r.Ablegen(1, 5, 2, QStringLiteral("LK"), satz, trenner);
    r.Ablegen(1, 6, 3, QStringLiteral("Q"), satz, trenner);
    // The mappings stay and only the texts are read anew: GK and Q2 reach the inputs, and no row
    // of Kursart fits them.
    r.Aktualisieren(QStringLiteral("Q1.1;E;GK;Q2"), trenner);
    EXPECT_EQ(r.ZelleBei(1, 0).Text, QStringLiteral("Q1.1"));
    EXPECT_EQ(r.ZelleBei(1, 4).Text, QStringLiteral("Kursart")) << "no row matches: the converter's name";
    r.Aktualisieren(QStringLiteral("Q1.1;E;GK;EF"), trenner);
    EXPECT_EQ(r.ZelleBei(1, 4).Text, QStringLiteral("E")) << "an empty key matches anything";
    // With a single field left the fields 2 and 3 do not exist. Both inputs become empty, which
    // fits neither LK with Q nor EF, so the name returns.
    r.Aktualisieren(QStringLiteral("Q1.1"), trenner);
    EXPECT_EQ(r.ZelleBei(1, 5).Text, QString()) << "the record is shorter";
    EXPECT_EQ(r.ZelleBei(1, 4).Text, QStringLiteral("Kursart"));
    EXPECT_EQ(r.ZelleBei(0, 4).Text, QStringLiteral("Kursart")) << "rows up to the last mapped one";
    EXPECT_EQ(r.ZelleBei(2, 4).Text, QStringLiteral("Kursart")) << "rows after it keep what they show";
}

/*
 * Checks the editing of import converters in ImportFilter. InitFilter copies the document's
 * converters from KUVRADaten::KonverterImport into the working collection zAlleFilter, and Auswahl
 * shows one of them as a grid with the heading in row 0 and an empty entry row at the end. Edits
 * change the grid first; UebernehmeFilter, or selecting another converter, puts them into the
 * working collection, and only Speichern carries that into the document. Most tests follow a value
 * along this path and look at which stage it has reached.
 */
#include "document/KUVRADaten.h"
#include "document/Datei.h"
#include "exchange/ImportFilter.h"
#include "exchange/Leistungsraster.h"

#include <gtest/gtest.h>

namespace
{
// The first entry of zeilen is the heading, so the list must not be empty; the rest become rows.
// Each has eingaben input fields and then the result, separated by "*".
TransfertabellePtr Konverter(const QString& name, qint64 eingaben, const QStringList& zeilen)
{
    auto t = std::make_shared<Transfertabelle>();
    t->Bezeichnung = name;
    t->SetzeEingabeSpaltenzahl(eingaben);
    t->SetzeUeberschrift(zeilen.first());
    for (qsizetype i = 1; i < zeilen.size(); ++i)
        t->ZeileAnhaengen(zeilen.at(i));
    return t;
}

// The rows table, each row's cells joined by "|".
QStringList Tabelle(const ImportFilter& f)
{
    // An empty row shows as its bare separators: "|" is the entry row of a two-column table and
    // "||" that of a three-column one.
    QStringList zeilen;
    for (qint64 z = 0; z < f.Zeilenzahl(); ++z) {
        QStringList zellen;
        for (qint64 s = 0; s < f.Spaltenzahl(); ++s)
            zellen << f.Zelle(z, s);
        zeilen << zellen.join(QLatin1Char('|'));
    }
    return zeilen;
}

class ImportFilterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KUVRADaten::Zuruecksetzen();
        KUVRADaten::Init();
        // This converter gets index 0. Its second row has an empty first field, so the tests also
        // see that empty inputs are kept.
        KUVRADaten::KonverterImport->Anfuegen(
            Konverter(QStringLiteral("Kursart"), 2, {"Art*Stufe*Ergebnis", "LK*Q*L", "*EF*E"}));
        // Must come after the converter is in the document, since the working copy is taken at
        // this moment.
        f.InitFilter();
    }
    void TearDown() override { KUVRADaten::Zuruecksetzen(); }

    // Types a row into the entry row and ends the editing as the list does.
    void Eintippen(const QStringList& zellen)
    {
        // The row is fixed before typing, because the first filled cell already appends a new
        // entry row. Typing {"1", "sehr gut"} into an empty converter starts at row 1; "1" makes
        // row 2 appear, and "sehr gut" still goes into row 1, which is no longer the last and so
        // triggers nothing.
        const qint64 z = f.Zeilenzahl() - 1;
        for (qsizetype s = 0; s < zellen.size(); ++s) {
            f.ZelleSetzen(z, s, zellen.at(s));
            if (f.NeueZeileNoetig(z, s))
                f.EintragszeileAnhaengen();
        }
    }

    ImportFilter f;
};
} // namespace

TEST_F(ImportFilterTest, NewCopyAndDeleteWorkOnTheCopyOnly)
{
    EXPECT_FALSE(f.zFilterGeaendert) << "loading changes nothing";
    // "Kursart" holds index 0, so the new converters get 1 and 2. Their names are not made unique,
    // and each new one becomes the selected one.
    EXPECT_EQ(f.Neu(), 1);
    EXPECT_EQ(f.Neu(), 2);
    EXPECT_EQ(f.zAlleFilter->Bezeichnung(1), QStringLiteral("Neuer Konverter"));
    EXPECT_EQ(f.zAlleFilter->Bezeichnung(2), QStringLiteral("Neuer Konverter"));
    EXPECT_EQ(f.zAktuelleTransfertabelle, f.zAlleFilter->ZeigeTabelle(2));
    EXPECT_EQ(Tabelle(f), QStringList({"Eingabe|Ergebnis", "|"}));
    EXPECT_TRUE(f.PlusMoeglich());
    EXPECT_FALSE(f.MinusMoeglich());
    EXPECT_TRUE(f.zFilterGeaendert);

    // The copy takes the rows typed just before, and goes its own way.
    Eintippen({"1", "sehr gut"});
    EXPECT_EQ(f.Kopie(2), 3);
    EXPECT_EQ(f.zAlleFilter->Bezeichnung(3), QStringLiteral("Neuer Konverter Kopie"));
    EXPECT_EQ(Tabelle(f), QStringList({"Eingabe|Ergebnis", "1|sehr gut", "|"}));
    // Changes the result in the copy only; going back to converter 2 must still show "sehr gut".
    f.ZelleSetzen(1, 1, QStringLiteral("gut"));
    f.Auswahl(2);
    EXPECT_EQ(Tabelle(f), QStringList({"Eingabe|Ergebnis", "1|sehr gut", "|"}));
    f.ZelleSetzen(1, 0, QStringLiteral("2"));
    f.Auswahl(3);
    EXPECT_EQ(Tabelle(f), QStringList({"Eingabe|Ergebnis", "1|gut", "|"}));
    // Converter 2 got this value when the selection moved on to 3. Rows of a stored table count
    // from 1, as its heading is kept separately.
    EXPECT_EQ(f.zAlleFilter->ZeigeTabelle(2)->ZeigeReihe(1), QStringLiteral("2*sehr gut"));
    EXPECT_EQ(f.Kopie(-1), -1);

    // Deleting without a selection removes nothing but counts as a change.
    f.zFilterGeaendert = false;
    f.Loeschen(-1);
    EXPECT_EQ(f.zAlleFilter->MaxTabellen(), 3);
    EXPECT_TRUE(f.zFilterGeaendert);
    // Converter 3 was selected, not the deleted one, yet the selection is dropped, since the
    // indexes behind the deleted converter move down.
    f.Loeschen(0);
    EXPECT_EQ(f.zAlleFilter->MaxTabellen(), 2);
    EXPECT_EQ(f.zAktuelleTransfertabelle, nullptr);
    EXPECT_FALSE(f.PlusMoeglich());
    EXPECT_EQ(f.Zeilenzahl(), 0);
    EXPECT_EQ(f.Spaltenzahl(), 2);

    // Renaming takes any text; the document kept its converters throughout.
    f.zFilterGeaendert = false;
    f.Umbenennen(0, QString());
    EXPECT_TRUE(f.zFilterGeaendert);
    EXPECT_EQ(f.zAlleFilter->Bezeichnung(0), QString());
    ASSERT_EQ(KUVRADaten::KonverterImport->MaxTabellen(), 0);
    EXPECT_EQ(KUVRADaten::KonverterImport->Bezeichnung(0), QStringLiteral("Kursart"));
}

TEST_F(ImportFilterTest, InputColumnsComeAndGoBeforeTheResult)
{
    f.Auswahl(0);
    EXPECT_EQ(Tabelle(f), QStringList({"Art|Stufe|Ergebnis", "LK|Q|L", "|EF|E", "||"}));
    // Each column is 80 wide, so three give 240 and four 320, which is also the upper limit.
    EXPECT_EQ(f.Breite(), 240);
    EXPECT_TRUE(f.MinusMoeglich());
    f.Plus();
    EXPECT_EQ(Tabelle(f), QStringList({"Art|Stufe||Ergebnis", "LK|Q||L", "|EF||E", "|||"}));
    EXPECT_EQ(f.Spaltenbreiten(), QStringLiteral("80,80,80,80"));
    EXPECT_EQ(f.Breite(), 320);
    f.Plus();
    EXPECT_EQ(f.Breite(), 320) << "wider tables scroll";
    f.Minus();
    f.Minus();
    EXPECT_EQ(Tabelle(f), QStringList({"Art|Stufe|Ergebnis", "LK|Q|L", "|EF|E", "||"})) << "+ then - gives back";
    // Minus takes the column just before the result. Until now that was an added empty one; this
    // time it is "Stufe", and the values Q and EF go with it.
    f.Minus();
    EXPECT_EQ(Tabelle(f), QStringList({"Art|Ergebnis", "LK|L", "|E", "|"})) << "the last input's values go";
    EXPECT_FALSE(f.MinusMoeglich());
    f.Minus();
    EXPECT_EQ(f.Spaltenzahl(), 2) << "one input column always stays";

    // Clearing the selection also writes the grid back, so the stored table can be read right
    // after it.
    f.Auswahl(-1);
    const Transfertabelle& t = *f.zAlleFilter->ZeigeTabelle(0);
    EXPECT_EQ(t.EingabeSpaltenZahl, 1);
    EXPECT_EQ(t.ZeigeUeberschrift(), QStringLiteral("Art*Ergebnis"));
    // The empty entry row is not stored, which leaves the two real rows.
    EXPECT_EQ(t.ReihenAnzahl, 2);
    EXPECT_EQ(t.ZeigeReihe(2), QStringLiteral("*E"));
}

TEST_F(ImportFilterTest, TheEntryRowGrowsAndTabWalksTheCells)
{
    f.Auswahl(0);
    const struct
    {
        // The grid has rows 0 to 3 and three columns: Tab goes right, from the end of a row to the
        // start of the next, and from the last cell back to the heading.
        qint64 zeile, spalte;
        std::pair<qint64, qint64> ziel;
    } tabs[] = {{0, 0, {0, 1}}, {1, 2, {2, 0}}, {3, 2, {0, 0}}};
    for (const auto& t : tabs)
        EXPECT_EQ(f.Tab(t.zeile, t.spalte), t.ziel) << t.zeile << "/" << t.spalte;

    EXPECT_FALSE(f.NeueZeileNoetig(3, 0)) << "an empty entry cell";
    EXPECT_FALSE(f.NeueZeileNoetig(1, 0)) << "a middle row";
    f.ZelleSetzen(3, 1, QStringLiteral("Q2"));
    EXPECT_TRUE(f.NeueZeileNoetig(3, 1));
    f.EintragszeileAnhaengen();
    EXPECT_EQ(f.Zeilenzahl(), 5);

    // An emptied middle row stays and is stored with empty fields.
    for (qint64 s = 0; s < 3; ++s)
        f.ZelleSetzen(1, s, QString());
    f.UebernehmeFilter();
    const Transfertabelle& t = *f.zAlleFilter->ZeigeTabelle(0);
    // Three rows are stored: the emptied one as two bare separators, the EF row and the new one
    // with Q2. Only the untouched last row is left out.
    EXPECT_EQ(t.ReihenAnzahl, 3);
    EXPECT_EQ(t.ZeigeReihe(1), QStringLiteral("**"));
    EXPECT_EQ(t.ZeigeReihe(3), QStringLiteral("*Q2*"));
}

TEST_F(ImportFilterTest, DraggingKeepsTheHeadingAndTheEntryRowInPlace)
{
    f.Auswahl(0);
    Eintippen({"GK", "Q", "G"});
    // Rows: heading, LK, (EF), GK, entry.
    EXPECT_FALSE(f.Ziehbar(0));
    EXPECT_FALSE(f.Ziehbar(4));
    EXPECT_FALSE(f.Verschieben(0, 2));
    EXPECT_FALSE(f.Verschieben(4, 1));
    f.zFilterGeaendert = false;
    // GK goes from row 3 to row 1 and moves LK and EF down by one. The next move takes it from row
    // 1 back to row 3, so the table checked after it has its starting order again.
    EXPECT_TRUE(f.Verschieben(3, 0)) << "to the top: below the heading";
    EXPECT_TRUE(f.zFilterGeaendert);
    EXPECT_TRUE(f.Verschieben(1, 4)) << "to the end: above the entry row";
    EXPECT_EQ(Tabelle(f), QStringList({"Art|Stufe|Ergebnis", "LK|Q|L", "|EF|E", "GK|Q|G", "||"}));
    EXPECT_TRUE(f.Verschieben(3, 1));
    f.UebernehmeFilter();
    const Transfertabelle& t = *f.zAlleFilter->ZeigeTabelle(0);
    EXPECT_EQ(t.ZeigeUeberschrift(), QStringLiteral("Art*Stufe*Ergebnis"));
    EXPECT_EQ(t.ZeigeReihe(1), QStringLiteral("GK*Q*G"));
    EXPECT_EQ(t.ReihenAnzahl, 3);
    // The lookup ignores case: "gk*q*" finds the row GK*Q*G.
    EXPECT_EQ(t.Ergebnis(QStringLiteral("gk*q*")), QStringLiteral("G")) << "the order is the stored order";
}

TEST_F(ImportFilterTest, StoringCopiesIntoTheDocument)
{
    // The grid offers the stored converters only.
    f.Neu();
    EXPECT_EQ(Leistungsraster().Menue(1), QStringList({"Kursart"}));
    // Removes the converter added above, so that only "Kursart" is stored. Speichern takes the
    // edited cell straight from the grid, without a change of selection before it.
    f.Loeschen(1);
    f.Auswahl(0);
    f.ZelleSetzen(1, 2, QStringLiteral("LK"));
    f.Speichern();
    EXPECT_FALSE(f.zFilterGeaendert);
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);
    ASSERT_EQ(KUVRADaten::KonverterImport->MaxTabellen(), 0);
    EXPECT_EQ(KUVRADaten::KonverterImport->ZeigeTabelle(0)->ZeigeReihe(1), QStringLiteral("LK*Q*LK"));
    EXPECT_NE(KUVRADaten::KonverterImport->ZeigeTabelle(0), f.zAlleFilter->ZeigeTabelle(0)) << "a copy";

    // Further edits stay in the working copy; loading anew drops them.
    f.ZelleSetzen(1, 2, QStringLiteral("X"));
    // Adding a converter moves the selection and so writes "X" into the working collection.
    // InitFilter then has both to drop, the changed cell and the extra converter.
    f.Neu();
    f.InitFilter();
    EXPECT_TRUE(f.zFilterGeaendert) << "loading keeps the flag";
    EXPECT_EQ(f.zAlleFilter->MaxTabellen(), 0);
    EXPECT_EQ(f.zAlleFilter->ZeigeTabelle(0)->ZeigeReihe(1), QStringLiteral("LK*Q*LK"));
}

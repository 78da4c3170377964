/*
 * Checks how an export grid keeps its column tags, cells and widths in step while converter
 * columns are inserted, folded, opened and removed. Each column carries a tag string of fields
 * joined by "*", and the tests read kind, converter name and number back from it. Rows from 0 down
 * to the separator line hold the cell texts, and the head line is built from these. Most tests
 * drive one box through a chain of calls, so later expectations depend on the state left by
 * earlier ones. The boxes for sub-tables are checked where they differ from the main grid.
 */
#include "ExportFixtur.h"

#include "settings/TextBaustein.h"
#include "settings/Textdaten.h"
#include "settings/Transfertabelle.h"

namespace
{
// The heading is one string split at "*". With two inputs and "Eins*Zwei*Ergebnis", the first two
// parts label the input columns and the third gets no column of its own.
std::shared_ptr<Transfertabelle> Konverter(const QString& name, qint64 eingaben, const QString& kopf)
{
    auto k = std::make_shared<Transfertabelle>();
    k->Bezeichnung = name;
    k->SetzeEingabeSpaltenzahl(eingaben);
    k->SetzeUeberschrift(kopf);
    return k;
}

QStringList Tags(const ExportBox& box)
{
    QStringList tags;
    for (qint64 c = 0; c < box.SpaltenAnzahl(); ++c)
        tags.append(box.Tag(c));
    return tags;
}
} // namespace

// Adds nothing to the fixture; TEST_F needs a class of this name to run the tests under it.
class ExportBoxTest : public ExportFixtur
{ };

TEST_F(ExportBoxTest, FrischesRaster)
{
    const ExportBox box;
    EXPECT_EQ(box.SpaltenAnzahl(), 10);
    EXPECT_EQ(box.Trennzeichen, QStringLiteral(";"));
    EXPECT_EQ(box.zTrennLinie, 1);
    EXPECT_EQ(box.SpaltenMax(), -1);
    EXPECT_EQ(box.Spaltenbreiten(), QStringLiteral("90,90,90,90,90,90,90,90,90,90"));
    EXPECT_EQ(Tags(box).first(), QStringLiteral("export*0"));
    EXPECT_EQ(Tags(box).last(), QStringLiteral("export*9"));
    // No cell is filled yet, which is also why SpaltenMax gives -1 rather than a column index.
    EXPECT_TRUE(box.ErmittleKopf().isEmpty());
    EXPECT_FALSE(box.ErmittleKopfVorhanden());
}

TEST_F(ExportBoxTest, FilterEinfuegenUndLoeschen)
{
    ExportBox box;
    box.SetzeTrennLinie(3);
    // Each cell stores its own "row/column", so a text found later shows which column it came from
    // after a shift.
    for (qint64 c = 0; c < 10; ++c)
        for (qint64 r = 0; r <= 3; ++r)
            box.SetzeZelle(r, c, QStringLiteral("%1/%2").arg(r).arg(c));
    // The name contains "*" on purpose: the tag can then only be split correctly by taking the
    // last two fields, input count and number, from the end.
    const auto konverter = Konverter(QStringLiteral("Stufe*neu"), 2, QStringLiteral("Eins*Zwei*Ergebnis"));
    box.FilterEinfuegen(*konverter, 2);

    ASSERT_EQ(box.SpaltenAnzahl(), 12);
    EXPECT_EQ(box.Tag(2), QStringLiteral("filterauf*Stufe*neu*2*2"));
    EXPECT_EQ(box.KonverterName(2), QStringLiteral("Stufe*neu"));
    EXPECT_EQ(box.KonverterEingaben(2), 2);
    EXPECT_EQ(box.Nummer(2), 2);
    for (qint64 r = 0; r <= 3; ++r)
        EXPECT_EQ(box.Zelle(r, 2), QStringLiteral("Stufe*neu"));
    EXPECT_EQ(box.Tag(3), QStringLiteral("filterexport"));
    EXPECT_EQ(box.Tag(4), QStringLiteral("filterexport"));
    EXPECT_EQ(box.Zelle(0, 3), QStringLiteral("Eins"));
    EXPECT_EQ(box.Zelle(0, 4), QStringLiteral("Zwei"));
    EXPECT_TRUE(box.Zelle(1, 3).isEmpty());
    // Old columns 3 to 9 move right by the two input columns and keep tag and text: old column 3
    // is now column 5, still "export*3" with "1/3".
    for (qint64 c = 3; c <= 9; ++c) {
        EXPECT_EQ(box.Tag(c + 2), QStringLiteral("export*%1").arg(c));
        EXPECT_EQ(box.Zelle(1, c + 2), QStringLiteral("1/%1").arg(c));
    }
    EXPECT_EQ(box.Spaltenbreiten(), QStringList(12, QStringLiteral("90")).join(QLatin1Char(',')));
    // The input columns never give a heading; the converter column does.
    box.zMaxAnzahlFach = 1;
    // Twelve columns give ten fields, because the inputs at 3 and 4 are left out.
    EXPECT_EQ(box.ErmittleKopf(), QStringLiteral("0/0;0/1;Stufe*neu;0/3;0/4;0/5;0/6;0/7;0/8;0/9"));

    box.FilterSchliessen(2);
    EXPECT_EQ(box.Tag(2), QStringLiteral("filter*Stufe*neu*2*2"));
    // Folding only sets the input columns to width 0; they stay in the grid, so column indexes do
    // not change.
    EXPECT_EQ(box.Breite(3), 0);
    EXPECT_EQ(box.Breite(4), 0);
    box.FilterOeffnen(2);
    EXPECT_EQ(box.Tag(2), QStringLiteral("filterauf*Stufe*neu*2*2"));
    EXPECT_EQ(box.Breite(3), 90);

    // Moving the separator line: converter names and sub-table labels come
    // into the new rows, plain and input columns stay empty.
    box.SetzeTag(0, QStringLiteral("fachtabelle*0"));
    // Lowering the line from 3 to 1 discards the texts of rows 2 and 3. Raising it again does not
    // bring them back, so "3/3" in column 5 stays lost.
    box.SetzeTrennLinie(1);
    EXPECT_TRUE(box.Zelle(2, 2).isEmpty());
    EXPECT_TRUE(box.Zelle(3, 5).isEmpty());
    box.SetzeTrennLinie(3);
    EXPECT_EQ(box.Zelle(3, 2), QStringLiteral("Stufe*neu"));
    EXPECT_EQ(box.Zelle(3, 0), QStringLiteral("Fächer/Kurse"));
    EXPECT_TRUE(box.Zelle(3, 3).isEmpty());
    EXPECT_TRUE(box.Zelle(3, 5).isEmpty());

    box.FilterSchliessen(2);
    // Removal takes the two input columns along and turns the converter column back into a plain
    // one with its old number 2, but without its former text.
    box.FilterLoeschen(2);
    ASSERT_EQ(box.SpaltenAnzahl(), 10);
    EXPECT_EQ(box.Tag(2), QStringLiteral("export*2"));
    EXPECT_TRUE(box.Zelle(0, 2).isEmpty());
    for (qint64 c = 3; c <= 9; ++c) {
        EXPECT_EQ(box.Tag(c), QStringLiteral("export*%1").arg(c));
        EXPECT_EQ(box.Zelle(0, c), QStringLiteral("0/%1").arg(c));
    }
    EXPECT_EQ(box.Spaltenbreiten(), QStringList(10, QStringLiteral("90")).join(QLatin1Char(',')));
}

TEST_F(ExportBoxTest, SpalteAnfuegenVergibtKeineNummerDoppelt)
{
    // One case: the tag of the last numbered column and the tag expected for the appended one.
    // With mitEingabe the numbered column sits at 8 and an unnumbered input column follows at 9.
    struct Fall
    {
        const char* letzterTag;
        bool mitEingabe;
        const char* neuerTag;
    };
    const Fall faelle[] = {
        {"fachtabelle*9", false, "export*10"},
        {"filter*K*1*7", true, "export*8"},
        {"plantabelle*4", false, "export*5"},
    };
    // The new number is the last one in use plus one, not the column index. For "filter*K*1*7" the
    // input at column 9 has no number, so 7 counts and the new column 10 becomes "export*8".
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.letzterTag);
        ExportBox box;
        box.SetzeTag(9, QString::fromUtf8(f.letzterTag));
        if (f.mitEingabe) {
            box.SetzeTag(8, QString::fromUtf8(f.letzterTag));
            box.SetzeTag(9, QStringLiteral("filterexport"));
            box.FilterSchliessen(8);
        }
        box.SpalteAnfuegen();
        ASSERT_EQ(box.SpaltenAnzahl(), 11);
        EXPECT_EQ(box.Tag(10), QString::fromUtf8(f.neuerTag));
        // All widths are 90 here, even for the input column after FilterSchliessen.
        EXPECT_EQ(box.Spaltenbreiten(), QStringList(11, QStringLiteral("90")).join(QLatin1Char(',')));
    }
    // The sub-table boxes tag their new columns without a number.
    ExportFachBox fach;
    fach.SpalteAnfuegen();
    EXPECT_EQ(fach.Tag(10), QStringLiteral("export"));
    ExportSprachBox sprache;
    sprache.SpalteAnfuegen();
    EXPECT_EQ(sprache.Tag(10), QStringLiteral("export"));
}

TEST_F(ExportBoxTest, SpaltenMaxKopfUndUntertabellen)
{
    ExportBox box;
    box.SetzeTrennLinie(3);
    // Row 5 lies below the separator line at 3, so this text must not count as a used column.
    box.SetzeZelle(5, 7, QStringLiteral("unter der Linie"));
    EXPECT_EQ(box.SpaltenMax(), -1);
    box.SetzeZelle(0, 0, QStringLiteral("Name"));
    box.SetzeZelle(1, 2, QStringLiteral("<Name>"));
    box.SetzeTag(1, QStringLiteral("plantabelle*1"));
    box.SetzeZelle(1, 1, QStringLiteral("Stundenplan"));
    box.SetzeTag(3, QStringLiteral("sprachtabelle*3"));
    box.SetzeZelle(1, 3, QStringLiteral("Fremdsprachen"));
    EXPECT_EQ(box.SpaltenMax(), 3);
    EXPECT_EQ(box.UntertabellenZahl(), 1);
    box.zMaxAnzahlFach = 1;
    // Columns 0 to 3 are in use, yet the head has just two fields, "Name" and an empty one: not
    // every used column adds a field.
    EXPECT_EQ(box.ErmittleKopf(), QStringLiteral("Name;"));
    box.zMaxAnzahlFach = 0;
    EXPECT_TRUE(box.ErmittleKopf().isEmpty());
    // Ten columns of 90 make 900 and are shrunk to 700. The five columns below make 450, already
    // fit, and are not stretched.
    box.Anpassen(700);
    EXPECT_EQ(box.Gesamtbreite(), 700);
    ExportBox klein(5);
    klein.Anpassen(700);
    EXPECT_EQ(klein.Gesamtbreite(), 450);

    // The widths of the sub-tables follow the set; vertical: 1.
    ExportFachBox fach;
    fach.ErmittleMaxFachAnzahl(Menge(QStringLiteral(",2,3,")), false);
    EXPECT_EQ(fach.zMaxAnzahlFach, 1);
    fach.ErmittleMaxFachAnzahl(Alle(), false);
    EXPECT_EQ(fach.zMaxAnzahlFach, 3);
    // An empty set gives 0 columns side by side, but still 1 when the flag for vertical layout is
    // true.
    fach.ErmittleMaxFachAnzahl(Menge(), false);
    EXPECT_EQ(fach.zMaxAnzahlFach, 0);
    fach.ErmittleMaxFachAnzahl(Menge(), true);
    EXPECT_EQ(fach.zMaxAnzahlFach, 1);
}

TEST_F(ExportBoxTest, PruefeTextbaustein)
{
    // The text block has to be registered before PruefeTextbaustein runs, since the references in
    // the cells are checked against the existing blocks.
    KUVRADaten::Basistexte->Anfuegen(
        std::make_shared<TextBaustein>(1, QStringLiteral("Da"), QStringLiteral("vorhanden")));
    ExportBox box;
    box.SetzeTrennLinie(2);
    box.SetzeZelle(0, 0, QStringLiteral("<T:Weg>"));
    box.SetzeZelle(1, 0, QStringLiteral("\"<T:Weg>\""));
    box.SetzeZelle(2, 0, QStringLiteral("<G:Weg>"));
    box.SetzeZelle(1, 1, QStringLiteral("Text <T:Weg>"));
    box.SetzeZelle(2, 1, QStringLiteral("<T:Da>"));
    box.SetzeTag(2, QStringLiteral("fachtabelle*2"));
    box.SetzeZelle(1, 2, QStringLiteral("<T:Weg>"));
    // A cell is emptied only if it consists entirely of a reference to a block that does not
    // exist, with or without quotes. References inside other text, references to existing blocks
    // and cells of a sub-table column stay as they are.
    box.PruefeTextbaustein();
    EXPECT_TRUE(box.Zelle(0, 0).isEmpty());
    EXPECT_TRUE(box.Zelle(1, 0).isEmpty());
    EXPECT_TRUE(box.Zelle(2, 0).isEmpty());
    EXPECT_EQ(box.Zelle(1, 1), QStringLiteral("Text <T:Weg>"));
    EXPECT_EQ(box.Zelle(2, 1), QStringLiteral("<T:Da>"));
    EXPECT_EQ(box.Zelle(1, 2), QStringLiteral("<T:Weg>"));
}

TEST_F(ExportBoxTest, LeerenNimmtKonverterHeraus)
{
    ExportSprachBox box;
    box.Trennzeichen = QStringLiteral("|");
    box.SetzeZelle(1, 0, QStringLiteral("<Sprache>"));
    box.SetzeZelle(1, 4, QStringLiteral("<GeR>"));
    // The insertion makes the grid 12 columns wide, so Leeren has to take out columns as well as
    // clear texts to get back to 10.
    box.FilterEinfuegen(*Konverter(QStringLiteral("K"), 2, QStringLiteral("a*b*c")), 1);
    ASSERT_EQ(box.SpaltenAnzahl(), 12);
    box.Leeren();
    EXPECT_EQ(box.SpaltenAnzahl(), 10);
    EXPECT_EQ(box.Trennzeichen, QStringLiteral(";"));
    EXPECT_EQ(box.SpaltenMax(), -1);
    EXPECT_EQ(box.Tag(1), QStringLiteral("export*1"));

    ExportFachBox fach;
    fach.MarkString = QStringLiteral("[1]");
    fach.Halbjahre = Menge(QStringLiteral(",3,"));
    fach.Faecher = Menge(QStringLiteral(",D,"));
    // Clearing does not mean empty sets here: Halbjahre falls back to ",0," and Faecher grows from
    // one entry to four.
    fach.Leeren();
    EXPECT_TRUE(fach.MarkString.isEmpty());
    EXPECT_EQ(fach.Halbjahre.Ausgeben(), QStringLiteral(",0,"));
    EXPECT_EQ(fach.Faecher.Anzahl(), 4);
}

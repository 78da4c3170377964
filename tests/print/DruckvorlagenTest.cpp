// What the printable list takes of a list template.

#include "lists/EinfacheTabelle.h"
#include "print/Druckvorlagen.h"

#include <gtest/gtest.h>

// Values set on the table arrive unchanged except where the printable list cannot use them.
// Columns left alone show the defaults: alignment 1, width 100 and no horizontal lines.
TEST(Druckvorlagen, AusDerListenvorlage)
{
    EinfacheTabelle t(QStringLiteral("Kurs"), 3);
    t.Schriftart = QStringLiteral("Courier");
    t.Schriftgroesse = 9;
    t.ReihenHoehe = 13;
    t.LinienVertikal = true;
    t.TabellenUeberschrift = QStringLiteral("Kursliste");
    t.Spalte(0)->Breite = 120;
    t.Spalte(0)->Ueberschrift = QStringLiteral("Name");
    t.Spalte(1)->Ausrichtung = 4;
    t.Spalte(1)->Breite = 0;
    t.Spalte(2)->Ausrichtung = 9;
    const DruckListenVorlage v = Druckvorlagen::AusTabelle(t);
    ASSERT_EQ(v.Spalten.size(), 3);
    EXPECT_EQ(v.Spalten[0].Breite, 120);
    EXPECT_EQ(v.Spalten[0].Ausrichtung, 1);
    EXPECT_EQ(v.Spalten[0].Ueberschrift, QStringLiteral("Name"));
    EXPECT_EQ(v.Spalten[1].Ausrichtung, 4);
    // A width of 0 would hide the column in the list, as its key column.
    EXPECT_EQ(v.Spalten[1].Breite, 1);
    // Alignment 9 is outside the accepted values and falls back to 0, whereas 4 above is kept.
    EXPECT_EQ(v.Spalten[2].Ausrichtung, 0);
    // The string joins the adjusted widths, so the second column appears as 1 although its
    // template says 0.
    EXPECT_EQ(v.BreitenString(), QStringLiteral("120,1,100"));
    EXPECT_EQ(v.Schriftart, QStringLiteral("Courier"));
    EXPECT_EQ(v.Schriftgroesse, 9);
    EXPECT_EQ(v.ReihenHoehe, 13);
    EXPECT_TRUE(v.LinienVertikal);
    EXPECT_FALSE(v.LinienHorizontal);
    EXPECT_EQ(v.TabellenUeberschrift, QStringLiteral("Kursliste"));
}

#include "ui/lists/Zellnavigation.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace
{
// A table drawn as rows of "x" (editable) and "." (not); the first character
// of each row is the hidden column 0.
Zellnavigation Tafel(const QStringList& zeilen)
{
    return Zellnavigation(
        [zeilen](int r, int k) { return r >= 0 && r < zeilen.size() && k >= 1 && zeilen[r].at(k) == u'x'; },
        int(zeilen.size()), int(zeilen.front().size()) - 1);
}

TEST(Zellnavigation, TastenFuehrenZurNaechstenOffenenZelle)
{
    const Zellnavigation t = Tafel({
        "-.x.x", // row 0
        "-x...", // row 1
        "-..x.", // row 2
        "-.x.x", // row 3
    });
    using T = Zellnavigation::Taste;
    const struct
    {
        T taste;
        int zeile, spalte, zielZeile, zielSpalte;
    } faelle[] = {
        {T::Tab, 0, 2, 0, 4},
        // Past the row's last editable cell: the row's first editable column,
        // in the next row where that column is editable.
        {T::Tab, 0, 4, 3, 2},
        // The last cell of the last row: row 0 when its cell is editable.
        {T::Tab, 3, 4, 0, 2},
        {T::Tab, 1, 1, 1, 1}, // the only editable cell of column 1
        {T::Rechts, 0, 4, 0, 2},
        {T::Links, 0, 2, 0, 4},
        {T::Links, 1, 1, 1, 1},
        {T::Rechts, 1, 1, 1, 1},
        {T::Runter, 3, 2, 0, 2},
        {T::Runter, 0, 4, 3, 4},
        {T::Hoch, 0, 2, 3, 2},
        {T::Hoch, 2, 3, 2, 3}, // no other row is editable in column 3
    };
    for (const auto& f : faelle) {
        int zeile = f.zeile;
        int spalte = f.spalte;
        EXPECT_TRUE(t.Ziel(f.taste, zeile, spalte));
        EXPECT_EQ(zeile, f.zielZeile) << int(f.taste) << " from " << f.zeile << "," << f.spalte;
        EXPECT_EQ(spalte, f.zielSpalte) << int(f.taste) << " from " << f.zeile << "," << f.spalte;
    }
    int zeile = 0, spalte = 2;
    EXPECT_FALSE(t.Ziel(T::Return, zeile, spalte));
    EXPECT_EQ(zeile * 10 + spalte, 2);
}

TEST(Zellnavigation, SpaltensucheMeldetDenUmbruch)
{
    const Zellnavigation t = Tafel({"-.x.", "-..."});
    int spalte = 2;
    EXPECT_FALSE(t.NaechsteSpalte(0, spalte));
    EXPECT_EQ(spalte, 2);
    // A row without an editable cell ends at the last or the first column.
    spalte = 2;
    EXPECT_FALSE(t.NaechsteSpalte(1, spalte));
    EXPECT_EQ(spalte, 3);
    spalte = 2;
    EXPECT_FALSE(t.VorigeSpalte(1, spalte));
    EXPECT_EQ(spalte, 1);
    spalte = 1;
    EXPECT_TRUE(t.NaechsteSpalte(0, spalte));
    EXPECT_EQ(spalte, 2);
    EXPECT_EQ(Zellnavigation::TasteVon(Qt::Key_Enter), Zellnavigation::Taste::Return);
    EXPECT_EQ(Zellnavigation::TasteVon(Qt::Key_Backtab), Zellnavigation::Taste::Andere);
    const Zellnavigation leer([](int, int) { return true; }, 0, 3);
    EXPECT_EQ(leer.NaechsteZeile(0, 1), 0);
}
} // namespace

#include "exchange/Zellenbuch.h"

#include <gtest/gtest.h>

// What the book says of a record: the sentences in the order they were said,
// a row's open cells with the reason given for them, and every noted cell no
// step answered for, named all the same; a cell of blanks only is no value
// and is not noted.
TEST(Zellenbuch, EveryNotedCellIsTakenOrNamed)
{
    Zellenbuch buch;
    buch.Notieren(Zellenbuch::Ziel(5), QStringLiteral("Köln"), QStringLiteral("Ort"));
    buch.Notieren(Zellenbuch::Ziel(3), QStringLiteral("  "), QStringLiteral("Straße"));
    buch.Notieren(Zellenbuch::Leistung(0, 3), QStringLiteral("7"), QStringLiteral("Note"), QStringLiteral("Zeile 1"));
    buch.Notieren(Zellenbuch::Leistung(0, 5), QStringLiteral("12"), QStringLiteral("Fehlstd"));
    buch.Notieren(Zellenbuch::Leistung(1, 3), QStringLiteral("9"), QStringLiteral("Note"), QStringLiteral("Zeile 2"));
    buch.Notieren(Zellenbuch::Baustein(0), QStringLiteral("Betrieb"), QStringLiteral("Text »Praktikum«"));
    EXPECT_FALSE(buch.Notiert(Zellenbuch::Ziel(3)));
    EXPECT_TRUE(buch.Offen(Zellenbuch::Ziel(5)));

    buch.Genommen(Zellenbuch::Ziel(5));
    buch.Hinweis(QStringLiteral("Kurs »D-GK2« liegt in einem Block mit Kurs M-GK1"));
    buch.Ablehnen({Zellenbuch::Leistung(0, 3), Zellenbuch::Leistung(0, 5), Zellenbuch::Leistung(0, 7)},
                  QStringLiteral("Fach »PH« wird im Halbjahr Q1.1 nicht angeboten"));
    // Nothing open among them: nothing to say.
    buch.Ablehnen({Zellenbuch::Leistung(0, 3)}, QStringLiteral("noch einmal"));
    EXPECT_FALSE(buch.Offen(Zellenbuch::Leistung(0, 5)));
    EXPECT_EQ(buch.Saetze(),
              (QStringList {"Kurs »D-GK2« liegt in einem Block mit Kurs M-GK1",
                            "Fach »PH« wird im Halbjahr Q1.1 nicht angeboten; nicht übernommen: Note »7«, "
                            "Fehlstd »12«",
                            "Note »9« (Zeile 2) wurde nicht übernommen",
                            "Text »Praktikum« »Betrieb« wurde nicht übernommen"}));
    buch.Leeren();
    EXPECT_EQ(buch.Saetze(), QStringList());
}

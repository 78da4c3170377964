/*
 * Checks how a choice in the content tree becomes a placeholder. Code() takes the category, the
 * entry number, the name and the user's choice, and from these sets the prefix, the suffix and the
 * brackets. Eintrag() then adapts the finished code to its destination, a text or a table column.
 * Halbjahrliste() is tested separately, as it turns a set of half-years into a suffix.
 */
#include "placeholders/FormularBausteine.h"
#include "placeholders/Formularcodes.h"

#include <gtest/gtest.h>

using namespace Formularcodes;

namespace
{
// The defaults stand for a plain choice: first Abitur subject, first FHR half-year and the set "0"
// of half-years. A row therefore names just the values up to the one it depends on.
Wahl W(qint64 semester, qint64 abifach = 1, qint64 fhr = 0, const char* menge = "0")
{
    Wahl w;
    w.Einzeln = {semester, abifach, fhr};
    w.Semestermenge = Menge(QString::fromUtf8(menge));
    return w;
}
} // namespace

// The rows of the designer's content tree, named as the catalogue names
// them, and what a text and a table column receive.
TEST(Formularcodes, CodesDerRubriken)
{
    struct Fall
    {
        qint64 rubrik;
        qint64 nummer;
        const char* name; // nullptr: the catalogue's name of the entry
        Wahl wahl;
        const char* text;
        // A null pointer means that the column form is not checked for this row.
        const char* spalte;
    };
    // The category and the entry decide which part of the choice counts. "Summe Fehlstd" in
    // category 17 reads the set, so W(3) with the default set gives "-0" and not "-3". The FHR
    // choice counts from 0 and is shifted by 4, so 2 becomes "-6". "Lernleistung Punkte" gets no
    // suffix although subject 4 is chosen.
    const Fall faelle[] = {
        {2, 1, nullptr, W(3), "<Name>", nullptr},
        {1, 113, nullptr, W(0), "<Halbjahr-0>", nullptr},
        {1, 113, nullptr, W(3), "<Halbjahr-3>", nullptr},
        {1, 47, nullptr, W(3), "<Datum>", nullptr},
        {11, 110, nullptr, W(6), "<Klasse-6>", nullptr},
        // Several half-years: ascending, 0 first, in whatever order chosen.
        {17, 12, nullptr, W(0, 1, 0, "5,0,2"), "<Summe Fehlstd(unent)-0,2,5>", nullptr},
        {17, 11, nullptr, W(0, 1, 0, "4"), "<Summe Fehlstd-4>", nullptr},
        {17, 11, nullptr, W(3), "<Summe Fehlstd-0>", nullptr},
        {3, 14, nullptr, W(0, 1, 0, "6,1"), "<Manuell Fehlstd(unent)-1,6>", nullptr},
        {9, 29, nullptr, W(0, 4), "<mündliche Note-A4>", nullptr},
        {9, 36, nullptr, W(0, 4), "<Lernleistung Punkte>", nullptr},
        {24, 94, nullptr, W(0, 1, 0), "<FHRNote-4>", nullptr},
        {24, 94, nullptr, W(0, 1, 2), "<FHRNote-6>", nullptr},
        {18, 70, nullptr, W(2), "<Sozialverhalten-2>", nullptr},
        {18, 52, "Beratungslehrer sprechen", W(2), "<Beratungslehrer sprechen>", nullptr},
        {6, 0, "Neuer Baustein", W(2), "<T:Neuer Baustein>", nullptr},
        {7, 0, "Neuer globaler Baustein", W(2), "<G:Neuer globaler Baustein>", nullptr},
        {8, 3, "A/x", W(2), "<P:A/x>", nullptr},
        {28, 0, "Neu", W(2), "<W:Neu>", nullptr},
        {4, 16, nullptr, W(2), "<F:Fach(kurz)>", "<Fach(kurz)>"},
        {20, 20, nullptr, W(3), "<F:Punkte-3>", "<Punkte-3>"},
        {20, 120, nullptr, W(5), "<F:Punkte(kurz)-5>", "<Punkte(kurz)-5>"},
        {5, 25, nullptr, W(5), "<A:Abiturfach(kurz)>", "<Abiturfach(kurz)>"},
        {19, 0, "GeR", W(5), "<S:GeR>", "<GeR>"},
        {29, 0, "Neu", W(5), "<F:W:Neu>", "<W:Neu>"},
        {31, 0, "Kopfnote", W(4), "<F:Z:Kopfnote-4>", "<Z:Kopfnote-4>"},
        {21, 102, "Kursnummer", W(1), "<O:Kursnummer-1>", "<Kursnummer-1>"},
        {21, 103, "Kurs", W(1), "<O:Kurs>", "<Kurs>"},
    };
    for (const Fall& f : faelle) {
        const QString name = f.name ? QString::fromUtf8(f.name) : FormularBausteine::DatenBezeichnung(f.nummer);
        const QString code = Code(f.rubrik, f.nummer, name, f.wahl);
        EXPECT_EQ(code, QString::fromUtf8(f.text)) << f.rubrik << " " << f.nummer;
        EXPECT_EQ(Eintrag(code, Ziel::Text), code);
        // A column drops the outermost prefix and no more: "<F:Z:Kopfnote-4>" becomes
        // "<Z:Kopfnote-4>".
        if (f.spalte) {
            EXPECT_EQ(Eintrag(code, Ziel::Spalte), QString::fromUtf8(f.spalte)) << f.rubrik << " " << f.nummer;
        }
    }
}

TEST(Formularcodes, Halbjahrliste)
{
    // The hyphen belongs to the result, and the values come out in ascending order. Values outside
    // 0 to 6 and non-numbers are dropped; if nothing remains, as with "7,x", the hyphen is missing
    // too.
    const std::pair<const char*, const char*> faelle[] = {
        {"0", "-0"}, {"6,0,3", "-0,3,6"}, {"2", "-2"}, {"1,2,3,4,5,6", "-1,2,3,4,5,6"}, {"", ""}, {"7,x", ""}};
    for (const auto& [menge, liste] : faelle)
        EXPECT_EQ(Halbjahrliste(Menge(QString::fromUtf8(menge))), QString::fromUtf8(liste)) << menge;
}

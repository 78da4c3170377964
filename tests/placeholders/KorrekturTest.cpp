/*
 * Checks the conversion of old placeholder spellings into the current ones. KorrigiereBaustein
 * handles one placeholder including its brackets, KorrigiereString finds the placeholders in
 * running text and leaves the rest untouched. The fixture is needed because some half-year
 * abbreviations come from the rule file.
 */
#include "Platzhalterfixtur.h"

using FormularBausteine::KorrigiereBaustein;
using FormularBausteine::KorrigiereString;

namespace
{
struct Fall
{
    const char* alt;
    const char* neu;
};
} // namespace

TEST_F(Platzhalterfixtur, AlteBausteine)
{
    // The numeric half-years follow (year - 11) * 2 + half: 12.1 becomes 3 and 13.2 becomes 6.
    // Name and suffix can change in one step, as in "<Fehlstunden-12.1>". An unknown suffix such
    // as "XY" leaves the placeholder as it is, and so do inputs too short to hold a name.
    const Fall faelle[] = {
        // The fixed bodies.
        {"<Summe Fehlstd>", "<Summe Fehlstd-akt>"},
        {"<summe fehlstd>", "<Summe Fehlstd-akt>"},
        {"<Summe Fehlstd (unent)>", "<Summe Fehlstd(unent)-akt>"},
        {"<Fehlstd 13>", "<Summe Fehlstd-5,6>"},
        {"<Fehlstd (unent) 13>", "<Summe Fehlstd(unent)-5,6>"},
        // The bare digit of an Abitur subject.
        {"<schriftliche Note-2>", "<schriftliche Note-A2>"},
        {"<W:Hinweis-3>", "<W:Hinweis-A3>"},
        // Half-year abbreviations, fixed and of the rule file, and old names.
        {"<Fehlstunden-12.1>", "<Fehlstd-3>"},
        {"<Fehlstunden-EPh.1>", "<Fehlstd-1>"},
        {"<Fehlstunden-akt>", "<Fehlstd-akt>"},
        {"<Fehlstunden (unent)-13.2>", "<Fehlstd(unent)-6>"},
        {"<Summe Fehlstd (unent)-Q2.1>", "<Summe Fehlstd(unent)-5>"},
        {"<Note-H4>", "<Note-4>"},
        {"<Note-XY>", "<Note-XY>"},
        {"<Kurs-Nr-11.2>", "<Kurs-Nr-11.2>"},
        // Left alone.
        {"<P:Laufbahn-2>", "<P:Laufbahn-2>"},
        {"<t:Text-12.1>", "<t:Text-12.1>"},
        {"<G:Gruß-1>", "<G:Gruß-1>"},
        {"<Name>", "<Name>"},
        {"<Z:Mündlich>", "<Z:Mündlich>"},
        {"<x>", "<x>"},
        {"<>", "<>"},
        {"<", "<"},
        {"", ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(KorrigiereBaustein(QString::fromUtf8(f.alt)), QString::fromUtf8(f.neu)) << f.alt;
}

TEST_F(Platzhalterfixtur, AlteTexte)
{
    // A ">" without an opening bracket before it is plain text. A placeholder that is not closed
    // stays unchanged, and with two opening brackets the one nearest to the name counts.
    const Fall faelle[] = {
        {"Fehlzeiten: <Summe Fehlstd> Std., davon <Summe Fehlstd (unent)>",
         "Fehlzeiten: <Summe Fehlstd-akt> Std., davon <Summe Fehlstd(unent)-akt>"},
        // The same old placeholder twice: both converted, each once.
        {"<Note-2> und <Note-2>", "<Note-A2> und <Note-A2>"},
        {"<Fehlstunden-12.1>/<Fehlstunden-12.1>", "<Fehlstd-3>/<Fehlstd-3>"},
        {"ohne Platzhalter", "ohne Platzhalter"},
        {"a > b <Name-1>", "a > b <Name-A1>"},
        {"<Note-1> offen <Note-2", "<Note-A1> offen <Note-2"},
        {"<<Note-1>", "<<Note-A1>"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(KorrigiereString(QString::fromUtf8(f.alt)), QString::fromUtf8(f.neu)) << f.alt;
}

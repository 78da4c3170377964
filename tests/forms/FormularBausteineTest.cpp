/*
 * Tests the group list Auswahlliste and the lookups of FormularBausteine, which are called without
 * an object. The lookups turn a rubric number into a heading and a list of content numbers, a data
 * number into its label, and a field code into a Vergleicher describing the comparison menu. Where
 * nothing fits they give empty strings or no menu, whereas the list throws for a bad index.
 */
#include "forms/Auswahlliste.h"
#include "forms/FormularBausteine.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(Auswahlliste, GruppenLaufenParallel)
{
    Auswahlliste liste;
    EXPECT_TRUE(liste.Leer());
    EXPECT_EQ(liste.Maxzahl(), -1);
    EXPECT_THROW(liste.ZeigeMenge(0), std::out_of_range);
    const MengePtr m = std::make_shared<Menge>(QStringLiteral(",3,1,"));
    liste.NeueMenge(QStringLiteral("D-GK1"), m);
    // A null set still makes an entry, so the highest index rises to 1 and callers get an empty
    // set to work with.
    liste.NeueMenge(QString(), nullptr);
    EXPECT_FALSE(liste.Leer());
    EXPECT_EQ(liste.Maxzahl(), 1);
    EXPECT_EQ(liste.ZeigeMenge(0), m) << "the set itself, not a copy";
    EXPECT_EQ(liste.ZeigeKursBeschreibung(0), QStringLiteral("D-GK1"));
    EXPECT_TRUE(liste.ZeigeMenge(1)->Leer());
    EXPECT_THROW(liste.ZeigeKursBeschreibung(2), std::out_of_range);
}

TEST(FormularBausteine, RubrikenUndBezeichnungen)
{
    EXPECT_EQ(FormularBausteine::RubrikUeberschrift(2), QStringLiteral("Personaldaten"));
    EXPECT_EQ(FormularBausteine::RubrikInhalte(2), QStringLiteral("85,1,2,200,3,4,5,6,7,8,9,10,97,106"));
    EXPECT_EQ(FormularBausteine::RubrikUeberschrift(8), QStringLiteral("Prüfergebnisse"));
    // Rubric 8 has a heading but no contents, so an empty content list does not mean an unknown
    // rubric.
    EXPECT_TRUE(FormularBausteine::RubrikInhalte(8).isEmpty());
    EXPECT_TRUE(FormularBausteine::RubrikUeberschrift(99).isEmpty());
    EXPECT_EQ(FormularBausteine::DatenBezeichnung(200), QStringLiteral("Rufname"));
    EXPECT_EQ(FormularBausteine::DatenBezeichnung(106), QStringLiteral("Feststellungsprüfung"));
    EXPECT_TRUE(FormularBausteine::DatenBezeichnung(0).isEmpty());
}

TEST(FormularBausteine, VergleicherJeFeld)
{
    struct Fall
    {
        const char* code;
        bool menu;
        qint64 vorgabe;
        bool wert;
        const char* items;
        const char* typ;
    };
    // A known label is not enough for a menu: DatenBezeichnung yields Feststellungsprüfung for
    // 106, yet its code gives the same result as an empty one.
    const Fall faelle[] = {
        {"<P:Belegung>", true, 0, false, ",korrekt,fehlerhaft,", "PRUEF"},
        {"<Name>", true, 0, true, ",enthält,enthält nicht,<,=,>,", "PERSON"},
        {"<geburtsort>", true, 0, true, ",enthält,enthält nicht,<,=,>,", "PERSON"},
        {"<Straße>", true, 0, true, ",enthält,enthält nicht,=,", "PERSON"},
        {"<Geburtsdatum>", true, 1, true, ",<,=,>,", "PERSON"},
        {"<Notizen>", true, 0, true, ",enthält,enthält nicht,", "PERSON"},
        {"<Feststellungsprüfung>", false, 0, false, ",", ""},
        {"<>", false, 0, false, ",", ""},
        {"Inhalt", false, 0, false, ",", ""},
        {"", false, 0, false, ",", ""},
    };
    for (const Fall& f : faelle) {
        const Vergleicher v = FormularBausteine::ZeigeVergleicher(QString::fromUtf8(f.code));
        EXPECT_EQ(v.hatMenu, f.menu) << f.code;
        EXPECT_EQ(v.MenuWert, f.vorgabe) << f.code;
        EXPECT_EQ(v.mitWert, f.wert) << f.code;
        // Ausgeben puts commas around the entries, so an empty menu prints as a single comma.
        EXPECT_EQ(v.MenuItems.Ausgeben(), QString::fromUtf8(f.items)) << f.code;
        EXPECT_EQ(v.Typ, QString::fromUtf8(f.typ)) << f.code;
    }
    const Vergleicher g = FormularBausteine::ZeigeVergleicher(QStringLiteral("<Geschlecht>"));
    EXPECT_TRUE(g.hatMenu);
    EXPECT_FALSE(g.mitWert);
    // No value is entered for this field, so the menu alone must offer a choice.
    EXPECT_GE(g.MenuItems.Anzahl(), 2);
}

/*
 * Checks which comparison menu, default, value field and type ZeigeVergleicher reports for each
 * kind of placeholder. Pruefe() compares one expected row with the result, and both tests go
 * through it. The first test covers fields whose menus are fixed, the second those filled from the
 * markings of the rule file, which it changes step by step; its order of steps therefore matters.
 */
#include "Platzhalterfixtur.h"

#include "rules/Markierung.h"

namespace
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

// Each message carries the placeholder, so a failure in the table points to its row. The items are
// compared as printed text, which fixes their order as well.
void Pruefe(const Fall& f)
{
    const Vergleicher v = FormularBausteine::ZeigeVergleicher(QString::fromUtf8(f.code));
    EXPECT_EQ(v.hatMenu, f.menu) << f.code;
    EXPECT_EQ(v.MenuWert, f.vorgabe) << f.code;
    EXPECT_EQ(v.mitWert, f.wert) << f.code;
    EXPECT_EQ(v.MenuItems.Ausgeben(), QString::fromUtf8(f.items)) << f.code;
    EXPECT_EQ(v.Typ, QString::fromUtf8(f.typ)) << f.code;
}

// With fach set, the marking belongs to the menu of subject properties, otherwise to that of
// course properties; without sichtbar it appears in neither.
std::shared_ptr<Markierung> Marke(qint64 id, const char* name, bool fach, bool sichtbar)
{
    auto m = std::make_shared<Markierung>();
    m->ID = id;
    m->Bezeichnung = QString::fromUtf8(name);
    m->FachMarkierung = fach;
    m->Sichtbar = sichtbar;
    return m;
}
} // namespace

TEST_F(Platzhalterfixtur, VergleicherAllerArten)
{
    // A suffix of one digit leads to the type LAUFBAHN even if the name offers no comparison, as
    // "<Name-2>" shows. The same name can behave differently without it: "<Fach>" has a menu,
    // "<Fach-1>" has none. The default does not follow from the items: the numeric and date fields
    // with "<,=,>" start with 1, but "<S:von(kurz)>" with the same items starts with 0.
    const Fall faelle[] = {
        // Check lists: the name is not looked up.
        {"<P:Laufbahn>", true, 0, false, ",korrekt,fehlerhaft,", "PRUEF"},
        {"<p:gibt es nicht>", true, 0, false, ",korrekt,fehlerhaft,", "PRUEF"},
        // Course fields with a half-year suffix.
        {"<Punkte-3>", true, 1, true, ",<,=,>,", "LAUFBAHN"},
        {"<Punkte(kurz)-0>", true, 1, true, ",<,=,>,", "LAUFBAHN"},
        {"<Fehlstd(unent)-6>", true, 1, true, ",<,=,>,", "LAUFBAHN"},
        {"<Note-2>", true, 0, true, ",enthält,enthält nicht,=,", "LAUFBAHN"},
        {"<hinweis-1>", true, 0, true, ",enthält,enthält nicht,=,", "LAUFBAHN"},
        {"<Kurszeichen-4>", true, 0, true, ",=,", "LAUFBAHN"},
        {"<Fach-1>", false, 0, false, ",", "LAUFBAHN"},
        {"<Name-2>", false, 0, false, ",", "LAUFBAHN"},
        // Without the suffix a course field is no condition field.
        {"<Punkte>", false, 0, false, ",", ""},
        {"<Note>", false, 0, false, ",", ""},
        // Subject fields.
        {"<Fach>", true, 0, true, ",=,", "LAUFBAHN"},
        {"<Fachzeichen>", true, 0, true, ",=,", "LAUFBAHN"},
        // Personal data; "Vorname" and "Vornamen" are the same field.
        {"<Vorname>", true, 0, true, ",enthält,enthält nicht,<,=,>,", "PERSON"},
        {"<Vornamen>", true, 0, true, ",enthält,enthält nicht,<,=,>,", "PERSON"},
        {"<Postleitzahl>", true, 1, true, ",<,=,>,", "PERSON"},
        {"<EintrittDatum>", true, 1, true, ",<,=,>,", "PERSON"},
        {"<Konfession>", true, 0, true, ",enthält,enthält nicht,=,", "PERSON"},
        {"<volljährig>", false, 0, false, ",", "PERSON"},
        {"<Geschlecht>", true, 0, false, ",männlich,weiblich,divers,ohne Angabe,", "PERSON"},
        // Languages.
        {"<S:Sprache>", true, 0, true, ",=,", "SPRACHE"},
        {"<S:Sprache(kurz)>", true, 0, true, ",=,", "SPRACHE"},
        {"<S:von(kurz)>", true, 0, true, ",<,=,>,", "SPRACHE"},
        {"<S:bis(kurz)>", true, 0, true, ",<,=,>,", "SPRACHE"},
        {"<S:GeR>", true, 0, true, ",=,", "SPRACHE"},
        {"<s:sonstiges>", true, 0, false, ",Latinum,Kleines Latinum,Graecum,Hebraicum,", "SPRACHE"},
        {"<S:Sonstiges>", true, 0, false, ",Latinum,Kleines Latinum,Graecum,Hebraicum,", "SPRACHE"},
        // An Abitur suffix has two characters: looked up with it, not found.
        {"<Abiturfach-A1>", false, 0, false, ",", ""},
        {"<Name-A1>", false, 0, false, ",", ""},
        {"<x>", false, 0, false, ",", ""},
    };
    for (const Fall& f : faelle)
        Pruefe(f);
}

TEST_F(Platzhalterfixtur, VergleicherMitMarkierungenDerRegeldatei)
{
    // Without visible markings the menus are empty.
    Pruefe({"<Kurseigenschaft-1>", true, 0, false, ",", "LAUFBAHN"});
    Pruefe({"<Facheigenschaft>", true, 0, false, ",", "LAUFBAHN"});

    // Two visible course markings enclose a hidden one, which shows that the hidden one is skipped
    // and the others keep their order.
    version->MarkierungAnfuegen(Marke(5, "Wertungskurs", false, true));
    version->MarkierungAnfuegen(Marke(6, "verborgen", false, false));
    version->MarkierungAnfuegen(Marke(7, "Zusatzkurs", false, true));
    version->MarkierungAnfuegen(Marke(3, "3. Abiturfach", true, true));
    // The markings were added to the version, so they are read into the rule file again before the
    // menus are queried.
    apo->AlleMarkierungenEinlesen();
    Pruefe({"<Kurseigenschaft-1>", true, 0, false, ",Wertungskurs,Zusatzkurs,", "LAUFBAHN"});
    Pruefe({"<Facheigenschaft>", true, 0, false, ",3. Abiturfach,", "LAUFBAHN"});
    // Without a rule file nothing to choose from.
    KUVRADaten::APODaten.reset();
    // The reset empties the global pointer, while the fixture keeps its own in apo. The field is
    // still recognised and keeps its type, just its menu is empty.
    Pruefe({"<Kurseigenschaft-0>", true, 0, false, ",", "LAUFBAHN"});
}

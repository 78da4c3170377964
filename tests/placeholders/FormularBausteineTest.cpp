/*
 * Pins down the catalogue of form placeholders: its categories, the lookup of entries by number or
 * name, the comparison menu a field offers, and the example, editability and suffix check of a
 * placeholder. The tests call namespace functions that work on one shared catalogue. Most of them
 * build nothing first, so a lookup has to work without an explicit build. Two tests rebuild the
 * catalogue or the categories several times and expect the same content afterwards, which keeps
 * the tests independent of their order.
 */
#include "placeholders/FormularBausteine.h"

#include <gtest/gtest.h>

TEST(FormularBausteine, RubrikenUndBezeichnungen)
{
    EXPECT_EQ(FormularBausteine::RubrikUeberschrift(2), QStringLiteral("Personaldaten"));
    // The list is compared as text, so its order counts too: 200 has to stand between 2 and 3.
    EXPECT_EQ(FormularBausteine::RubrikInhalte(2), QStringLiteral("85,1,2,200,3,4,5,6,7,8,9,10,97,106"));
    EXPECT_EQ(FormularBausteine::RubrikUeberschrift(8), QStringLiteral("Prüfergebnisse"));
    // A known category may have a heading and still no contents, whereas the unknown number 99 has
    // no heading either.
    EXPECT_TRUE(FormularBausteine::RubrikInhalte(8).isEmpty());
    EXPECT_TRUE(FormularBausteine::RubrikUeberschrift(99).isEmpty());
    EXPECT_EQ(FormularBausteine::DatenBezeichnung(200), QStringLiteral("Rufname"));
    EXPECT_EQ(FormularBausteine::DatenBezeichnung(106), QStringLiteral("Feststellungsprüfung"));
    EXPECT_TRUE(FormularBausteine::DatenBezeichnung(0).isEmpty());
}

TEST(FormularBausteine, VergleicherJeFeld)
{
    // One row holds the placeholder and the expected hatMenu, MenuWert, mitWert, MenuItems and
    // Typ, in this order.
    struct Fall
    {
        const char* code;
        bool menu;
        qint64 vorgabe;
        bool wert;
        const char* items;
        const char* typ;
    };
    // A set is printed with a comma at both ends, so "," stands for an empty menu. Text without
    // angle brackets, empty brackets and an empty string all give the same blank result instead of
    // an error.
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
        EXPECT_EQ(v.MenuItems.Ausgeben(), QString::fromUtf8(f.items)) << f.code;
        EXPECT_EQ(v.Typ, QString::fromUtf8(f.typ)) << f.code;
    }
    const Vergleicher g = FormularBausteine::ZeigeVergleicher(QStringLiteral("<Geschlecht>"));
    EXPECT_TRUE(g.hatMenu);
    EXPECT_FALSE(g.mitWert);
    // Just a lower bound is checked here, so further menu entries do not break this test.
    EXPECT_GE(g.MenuItems.Anzahl(), 2);
}

TEST(FormularBausteine, KatalogBleibtNachJedemNeubauGleich)
{
    // Three rounds show that a rebuild replaces the old entries. If it appended them, the second
    // round would already count 244 instead of 122.
    for (int lauf = 0; lauf < 3; ++lauf) {
        FormularBausteine::ErzeugeBausteine();
        const QList<BausteinPtr> alle = FormularBausteine::Datenbausteine();
        ASSERT_EQ(alle.size(), 122);
        EXPECT_EQ(FormularBausteine::RubrikenMax(), 32);
        qint64 halbjahre = 0, abitur = 0, fhr = 0, ohne = 0, edierbar = 0;
        for (const BausteinPtr& b : alle) {
            const QString e = b->Erweiterung.Ausgeben();
            // Each comparison yields a bool that counts as 0 or 1. The four suffix sets exclude
            // one another, and 33 + 17 + 7 + 65 = 122, so every entry has one of exactly these
            // sets.
            halbjahre += e == QLatin1String(",0,1,2,3,4,5,6,");
            abitur += e == QLatin1String(",A1,A2,A3,A4,");
            fhr += e == QLatin1String(",4,5,6,");
            ohne += e == QLatin1String(",");
            edierbar += b->edierbar;
        }
        EXPECT_EQ(halbjahre, 33);
        EXPECT_EQ(abitur, 17);
        EXPECT_EQ(fhr, 7);
        EXPECT_EQ(ohne, 65);
        // This count is independent of the four groups above; that it equals the number of
        // half-year entries does not make them the same entries.
        EXPECT_EQ(edierbar, 33);
        // Build order: 117 after 17, 200 last.
        EXPECT_EQ(alle.at(17)->Nr, 117);
        EXPECT_EQ(alle.back()->Nr, 200);
    }
}

TEST(FormularBausteine, SucheNachNummerUndName)
{
    // The names are not unique: 18 and 77 are both called "Note". The search by name has to return
    // 18, so 77 is reached through its number.
    EXPECT_EQ(FormularBausteine::LiefereBaustein(QStringLiteral("Note"))->Nr, 18);
    EXPECT_EQ(FormularBausteine::DatenBezeichnung(77), QStringLiteral("Note"));
    // The search ignores case and also accepts "vornamen" for entry 2.
    for (const char* name : {"Vorname", "VORNAME", "vornamen"})
        EXPECT_EQ(FormularBausteine::LiefereBaustein(QString::fromUtf8(name))->Nr, 2) << name;
    // The search by name expects the bare name. Neither a half-year suffix nor the angle brackets
    // are stripped for the caller.
    EXPECT_EQ(FormularBausteine::LiefereBaustein(QStringLiteral("Note-1")), nullptr);
    EXPECT_EQ(FormularBausteine::LiefereBaustein(QStringLiteral("<Note>")), nullptr);
    // 88, 119 and 124 are gaps in the numbering, so a loop over consecutive numbers has to cope
    // with an empty name.
    for (qint64 nr : {88, 119, 124, 0, -1})
        EXPECT_TRUE(FormularBausteine::DatenBezeichnung(nr).isEmpty()) << nr;
    // An unknown number gives a null pointer here, while DatenBezeichnung gives an empty string.
    // Callers have to test the pointer before using it.
    EXPECT_EQ(FormularBausteine::LiefereBaustein(999), nullptr);
}

TEST(FormularBausteine, BeispielUndEdierbarJePlatzhalter)
{
    struct Fall
    {
        const char* platzhalter;
        const char* beispiel;
        bool edierbar;
    };
    // Example and editability are independent: "<Unterrichtsveranstaltungen-2>" has no example and
    // is editable, "<Note-3>" has one and is not. The example of "<Kursdaten>" is a single blank,
    // not an empty string. The prefix letter may be written in either case, and unknown
    // placeholders yield an empty example and false.
    const Fall faelle[] = {
        {"<Note-3>", "befriedigend", false},
        {"<Note(kurz)>", "3+", true},
        {"<Kurs>", "D GK 2 (Meier)", false},
        {"<Punkte-2>", "09", true},
        {"<z:Mündlich>", "2+", true},
        {"<Z:Mündlich>", "2+", true},
        {"<Kursdaten>", " ", false},
        {"<Unterrichtsveranstaltungen-2>", "", true},
        {"<T:Hinweis>", "Dies ist ein Textbaustein.", true},
        {"<g:Hinweis>", "Dies ist ein globaler Textbaustein.", false},
        {"<P:Laufbahn>", "", false},
        {"<W:Wenn>", "", false},
        {"<Unbekannt>", "", false},
        {"<>", "", false},
        {"", "", false},
        {"<Vorname>", "Klara Maximiliane", false},
    };
    for (const Fall& f : faelle) {
        const QString p = QString::fromUtf8(f.platzhalter);
        EXPECT_EQ(FormularBausteine::LiefereDatenbeispiel(p), QString::fromUtf8(f.beispiel)) << f.platzhalter;
        EXPECT_EQ(FormularBausteine::IstEdierbar(p), f.edierbar) << f.platzhalter;
    }
}

TEST(FormularBausteine, KorrektPrueftNameUndErweiterung)
{
    // These shared pointers stay in scope for the whole test because the table below keeps raw
    // pointers to the entries.
    const BausteinPtr note = FormularBausteine::LiefereBaustein(18);
    const BausteinPtr name = FormularBausteine::LiefereBaustein(1);
    const BausteinPtr abi = FormularBausteine::LiefereBaustein(26);
    struct Fall
    {
        const Baustein* baustein;
        const char* name;
        bool korrekt;
    };
    // The part after the hyphen is checked against the suffixes of the entry. "Note" takes 0 to 6,
    // also several as in "1,2", and even an empty rest after the hyphen, but not 7. "Name" has no
    // suffixes, so "Name-1" fails. Case does not matter in the name or in the suffix, as "a2"
    // shows. Unlike the search for "vornamen", no plural is accepted: "Noten" fails.
    const Fall faelle[] = {
        {note.get(), "Note", true},
        {note.get(), "NOTE", true},
        {note.get(), "Note-3", true},
        {note.get(), "Note-0", true},
        {note.get(), "Note-1,2", true},
        {note.get(), "Note-", true},
        {note.get(), "Note-7", false},
        {note.get(), "Noten", false},
        {note.get(), "Noten-1", false},
        {name.get(), "Name", true},
        {name.get(), "name", true},
        {name.get(), "Name-1", false},
        {abi.get(), "schriftliche Note-a2", true},
        {abi.get(), "schriftliche Note-A5", false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(f.baustein->Korrekt(QString::fromUtf8(f.name)), f.korrekt) << f.name;
}

TEST(FormularBausteine, Rubriken)
{
    // Built twice on purpose: the second call must leave 32 categories, not 64.
    FormularBausteine::ErzeugeRubriken();
    FormularBausteine::ErzeugeRubriken();
    EXPECT_EQ(FormularBausteine::RubrikenMax(), 32);
    EXPECT_EQ(FormularBausteine::RubrikUeberschrift(24), QStringLiteral("FHR"));
    EXPECT_EQ(FormularBausteine::RubrikInhalte(12), QStringLiteral("46"));
    for (qint64 nr : {6, 7, 8, 28, 29, 31})
        EXPECT_TRUE(FormularBausteine::RubrikInhalte(nr).isEmpty()) << nr;
    // Category numbers run from 1 to 32, so 0 and 33 are the first invalid values on either side.
    for (qint64 nr : {0, 33, -1}) {
        EXPECT_EQ(FormularBausteine::LiefereRubrik(nr), nullptr) << nr;
        EXPECT_TRUE(FormularBausteine::RubrikUeberschrift(nr).isEmpty()) << nr;
        EXPECT_TRUE(FormularBausteine::RubrikInhalte(nr).isEmpty()) << nr;
    }
    for (qint64 nr = 1; nr <= 32; ++nr)
        EXPECT_EQ(FormularBausteine::LiefereRubrik(nr)->Nr, nr);
    // The contents keep the blank after the first comma. Whoever turns the elements into numbers
    // has to expect it, hence the trimming below.
    const QString sechzehn = FormularBausteine::RubrikInhalte(16);
    EXPECT_EQ(sechzehn, QStringLiteral("98, 998,11,12,13,14"));
    const Menge m(sechzehn);
    QList<qint64> zahlen;
    // The elements of a Menge are counted from 1, so the loop includes Anzahl() itself.
    for (qint64 i = 1; i <= m.Anzahl(); ++i)
        zahlen << m.Element(i).trimmed().toLongLong();
    EXPECT_EQ(zahlen, QList<qint64>({98, 998, 11, 12, 13, 14}));
    // Every member that is no selector names an entry of the catalogue.
    for (qint64 nr = 1; nr <= 32; ++nr) {
        const Menge inhalte(FormularBausteine::RubrikInhalte(nr));
        for (qint64 i = 1; i <= inhalte.Anzahl(); ++i) {
            const qint64 n = inhalte.Element(i).trimmed().toLongLong();
            // 996, 997 and 998 are selector rows without a catalogue entry and are left out. An
            // element that is not a number would convert to 0 and fail here, since 0 has no name.
            if (n < 996) {
                EXPECT_FALSE(FormularBausteine::DatenBezeichnung(n).isEmpty()) << nr << ": " << n;
            }
        }
    }
}

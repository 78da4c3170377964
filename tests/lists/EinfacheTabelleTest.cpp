// The template model: hit tests, moving and counting columns, headings from
// content codes, the module check against the document's modules, copies and
// the changed mark.

#include "document/KUVRADaten.h"
#include "lists/EinfacheTabelle.h"
#include "settings/TextBaustein.h"
#include "settings/Textdaten.h"
#include "settings/ZusatzNote.h"
#include "settings/ZusatzNoten.h"

#include <gtest/gtest.h>

namespace
{
// Sets the widths directly on the columns. This goes around the minimum of 10 in
// SetzeSpaltenBreite, so a test can use widths such as 4.
EinfacheTabelle MitBreiten(std::initializer_list<qint64> breiten)
{
    EinfacheTabelle t(QStringLiteral("T"), static_cast<qint64>(breiten.size()));
    qint64 i = 0;
    for (qint64 b : breiten)
        t.Spalte(i++)->Breite = b;
    return t;
}

QString Ueberschriften(const EinfacheTabelle& t)
{
    QStringList namen;
    for (const EinfacheSpaltePtr& s : t.Spalten())
        namen << s->Ueberschrift;
    return namen.join(u' ');
}

// Four columns headed A to D, so that their order can be read off as text. The headings are set
// directly on the columns, which leaves the template unmarked; the tests rely on that.
EinfacheTabelle ABCD()
{
    EinfacheTabelle t(QStringLiteral("T"), 4);
    for (qint64 i = 0; i < 4; ++i)
        t.Spalte(i)->Ueberschrift = QString(QChar(static_cast<char16_t>(u'A' + i)));
    return t;
}
} // namespace

TEST(EinfacheTabelle, NeueVorlageHatSpaltenDerBreite100UndIstUnveraendert)
{
    const EinfacheTabelle t(QStringLiteral("Liste"), 3);
    EXPECT_EQ(t.SpaltenAnzahl(), 3);
    EXPECT_EQ(t.BreitenString(), QStringLiteral("100,100,100"));
    EXPECT_EQ(t.Gesamtbreite(), 300);
    EXPECT_EQ(t.Spalte(0)->Ausrichtung, 1);
    EXPECT_TRUE(t.Spalte(2)->KursInfo.isEmpty());
    EXPECT_FALSE(t.IstGeaendert());
    EXPECT_EQ(t.Schriftart, QStringLiteral("Arial"));
    EXPECT_EQ(t.Schriftgroesse, 12);
    EXPECT_EQ(t.ReihenHoehe, 16);
    // A negative count gives a template without columns.
    EXPECT_EQ(EinfacheTabelle(QStringLiteral("X"), -2).SpaltenAnzahl(), 0);
    // A position outside the columns yields null, on either side, so callers must check the
    // result.
    EXPECT_EQ(t.Spalte(3), nullptr);
    EXPECT_EQ(t.Spalte(-1), nullptr);
}

// Widths 100 and 80 put the dividers at 100 and 180. A column covers only the points strictly
// between its edges, 1 to 99 and 101 to 179, so 0, 100 and 180 belong to none. A divider reaches
// two points to each side, which overlaps the columns: 98 hits column 0 and divider 0 alike.
TEST(EinfacheTabelle, SpaltenUndTrennerUnterDerMaus)
{
    const EinfacheTabelle t = MitBreiten({100, 80});
    const std::pair<qint64, qint64> spalten[] = {{1, 0},    {99, 0}, {100, -1}, {101, 1}, {179, 1},
                                                 {180, -1}, {0, -1}, {-5, -1},  {500, -1}};
    for (const auto& [x, erwartet] : spalten)
        EXPECT_EQ(t.ErmittleSpalte(x), erwartet) << "x = " << x;
    // The pairs test both ends of each range and the first point outside: 98 to 102 for divider 0,
    // and 178 to 182 for divider 1. With widths 4 and 4 below, the ranges are 2 to 6 and 6 to 10,
    // so they share the 6.
    const std::pair<qint64, qint64> trenner[] = {{98, 0},  {100, 0}, {102, 0},  {97, -1}, {103, -1},
                                                 {178, 1}, {182, 1}, {177, -1}, {183, -1}};
    for (const auto& [x, erwartet] : trenner)
        EXPECT_EQ(t.ErmittleTrenner(x), erwartet) << "x = " << x;
    // Where the ranges of two dividers meet, the left one wins.
    EXPECT_EQ(MitBreiten({4, 4}).ErmittleTrenner(6), 0);
    const EinfacheTabelle leer(QStringLiteral("L"), 0);
    EXPECT_EQ(leer.ErmittleSpalte(1), -1);
    EXPECT_EQ(leer.ErmittleTrenner(0), -1);
    EXPECT_EQ(leer.BreitenString(), QString());
}

// The column is taken out first and then inserted so that it ends up at the target index. For 0 to
// 2, A leaves B C D and goes in at index 2, giving B C A D. Moving a column onto itself still
// marks the template, whereas an index outside the columns neither moves nor marks anything.
TEST(EinfacheTabelle, SpalteVerschiebenRueckt)
{
    const struct
    {
        qint64 von, nach;
        const char* ergebnis;
        bool geaendert;
    } faelle[] = {{0, 2, "B C A D", true},
                  {3, 1, "A D B C", true},
                  {2, 2, "A B C D", true},
                  {0, 4, "A B C D", false},
                  {-1, 0, "A B C D", false}};
    for (const auto& f : faelle) {
        // A fresh template for each case, since both the order and the changed mark would carry
        // over.
        EinfacheTabelle t = ABCD();
        t.SpalteVerschieben(f.von, f.nach);
        EXPECT_EQ(Ueberschriften(t), QString::fromUtf8(f.ergebnis)) << f.von << " -> " << f.nach;
        EXPECT_EQ(t.IstGeaendert(), f.geaendert) << f.von << " -> " << f.nach;
    }
}

TEST(EinfacheTabelle, SpaltenEntfernenUndAnzahl)
{
    EinfacheTabelle t = ABCD();
    // 4 is one past the last column. Neither call may remove a column or set the mark.
    t.SpalteEnfernenNr(4);
    t.SpalteEnfernenNr(-1);
    EXPECT_FALSE(t.IstGeaendert());
    t.SpalteEnfernenNr(1);
    EXPECT_EQ(Ueberschriften(t), QStringLiteral("A C D"));
    EXPECT_TRUE(t.IstGeaendert());

    t = ABCD();
    t.AktuelleSpalte = 3;
    // The count stays the same, yet the call sets the current column back to 0 and marks the
    // template.
    t.SetzeSpaltenAnzahl(4);
    EXPECT_EQ(Ueberschriften(t), QStringLiteral("A B C D"));
    EXPECT_EQ(t.AktuelleSpalte, 0);
    EXPECT_TRUE(t.IstGeaendert());
    // Shrinking drops columns from the right, and growing appends new ones with the default width
    // there.
    t.SetzeSpaltenAnzahl(2);
    EXPECT_EQ(Ueberschriften(t), QStringLiteral("A B"));
    t.SetzeSpaltenAnzahl(3);
    EXPECT_EQ(t.BreitenString(), QStringLiteral("100,100,100"));
    // A negative count is taken as zero and empties the template.
    t.SetzeSpaltenAnzahl(-1);
    EXPECT_EQ(t.SpaltenAnzahl(), 0);
    EXPECT_EQ(t.Gesamtbreite(), 0);

    t = ABCD();
    t.AktuelleSpalte = 3;
    // Removes the current column, here the last one. The index is not adjusted, so it stays at 3
    // while only columns 0 to 2 are left.
    t.LoescheSpalte();
    EXPECT_EQ(Ueberschriften(t), QStringLiteral("A B C"));
    EXPECT_EQ(t.AktuelleSpalte, 3);
    // The current column names none until it is set again.
    t.NichtGeaendert();
    // With the current column at 3 of three columns, this call and the next find no column, change
    // nothing and leave the mark unset.
    t.SetzeSpaltenInhalt(QStringLiteral("<Name>"));
    t.LoescheSpalte();
    EXPECT_FALSE(t.IstGeaendert());
    // Unlike LoescheSpalte, this removes the last column whatever the current one is.
    t.SpalteEntfernen();
    EXPECT_EQ(Ueberschriften(t), QStringLiteral("A B"));
}

// SetzeSpaltenBreite brings a width into the range from 10 to MaxWert instead of refusing it: 9
// and -3 become 10, 11 stays, and 40000 ends at MaxWert.
TEST(EinfacheTabelle, SpaltenbreiteMindestens10)
{
    EinfacheTabelle t(QStringLiteral("T"), 1);
    const std::pair<qint64, qint64> faelle[] = {{9, 10}, {11, 11}, {-3, 10}, {40000, EinfacheTabelle::MaxWert}};
    for (const auto& [breite, erwartet] : faelle) {
        // Cleared on each pass, so that the mark checked below comes from this call.
        t.NichtGeaendert();
        t.SetzeSpaltenBreite(0, breite);
        EXPECT_EQ(t.Spalte(0)->Breite, erwartet) << breite;
        EXPECT_TRUE(t.IstGeaendert());
    }
    // The same width marks the template too; a position without a column not.
    t.NichtGeaendert();
    t.SetzeSpaltenBreite(1, 50);
    EXPECT_FALSE(t.IstGeaendert());
    t.SetzeSpaltenBreite(0, EinfacheTabelle::MaxWert);
    EXPECT_TRUE(t.IstGeaendert());
}

// The heading is the content code without its first and last character, and without a leading T:,
// G: or Z:. "<T:Bemerkung>" first becomes "T:Bemerkung", then "Bemerkung". The lower-case "g:" is
// cut as well, but "W:" is no such prefix and stays. "[Kurs]" shows that the outer characters are
// dropped without being compared.
TEST(EinfacheTabelle, UeberschriftAusDemInhalt)
{
    const std::pair<const char*, const char*> faelle[] = {{"<Name, Vorname>", "Name, Vorname"},
                                                          {"<T:Bemerkung>", "Bemerkung"},
                                                          {"<g:Schule>", "Schule"},
                                                          {"<Z:Mitarbeit>", "Mitarbeit"},
                                                          {"<W:Versetzung>", "W:Versetzung"},
                                                          {"<Note-3>", "Note-3"},
                                                          {"", ""},
                                                          {"<>", ""},
                                                          {"[Kurs]", "Kurs"}};
    for (const auto& [code, ueberschrift] : faelle) {
        EinfacheTabelle t(QStringLiteral("T"), 2);
        // The second column is the current one, so that a call writing to the first column instead
        // would be noticed.
        t.AktuelleSpalte = 1;
        t.SetzeSpaltenInhalt(QString::fromUtf8(code));
        EXPECT_EQ(t.Spalte(1)->KursInfo, QString::fromUtf8(code));
        EXPECT_EQ(t.Spalte(1)->Ueberschrift, QString::fromUtf8(ueberschrift)) << code;
        EXPECT_TRUE(t.Spalte(0)->KursInfo.isEmpty());
        EXPECT_TRUE(t.IstGeaendert());
    }
}

// The numbers 1 to 11 mark the ends of the old codes tried here. A number outside them leaves the
// content as it was, which is why "<alt>" survives 0, 12 and -1; a column that starts out empty
// stays empty.
TEST(EinfacheSpalte, AlteInhaltscodesUndAusrichtung)
{
    const std::pair<qint64, const char*> codes[] = {{1, "<Name>"},     {3, "<Name, Vorname>"}, {8, "<Fehlstd(unent)>"},
                                                    {11, "<lfd. Nr>"}, {0, "<alt>"},           {12, "<alt>"},
                                                    {-1, "<alt>"}};
    for (const auto& [code, inhalt] : codes) {
        EinfacheSpalte s;
        s.KursInfo = QStringLiteral("<alt>");
        s.KursInfoAusAlterVersion(code);
        EXPECT_EQ(s.KursInfo, QString::fromUtf8(inhalt)) << code;
    }
    // Ausrichtung keeps the raw number, and only Alignment interprets it: 0 to 4 have their own
    // meaning, while 7 and -1 fall back to Standard.
    const std::pair<qint64, Spaltenausrichtung> ausrichtungen[] = {
        {0, Spaltenausrichtung::Standard}, {1, Spaltenausrichtung::Links},   {2, Spaltenausrichtung::Zentriert},
        {3, Spaltenausrichtung::Rechts},   {4, Spaltenausrichtung::Dezimal}, {7, Spaltenausrichtung::Standard},
        {-1, Spaltenausrichtung::Standard}};
    for (const auto& [code, ausrichtung] : ausrichtungen) {
        EinfacheSpalte s;
        s.Ausrichtung = code;
        EXPECT_EQ(s.Alignment(), ausrichtung) << code;
    }
}

// The test sets up no document, so example and editability follow from the kind of content and not
// from an existing module. Unknown content gives an empty example and cannot be edited.
TEST(EinfacheSpalte, BeispielUndEdierbarAusDemKatalog)
{
    EinfacheSpalte s;
    s.KursInfo = QStringLiteral("<T:Bemerkung>");
    EXPECT_EQ(s.DatenBeispiel(), QStringLiteral("Dies ist ein Textbaustein."));
    EXPECT_TRUE(s.IstEdierbar());
    s.KursInfo = QStringLiteral("<G:Schule>");
    EXPECT_FALSE(s.IstEdierbar());
    s.KursInfo = QStringLiteral("<Unbekannt>");
    EXPECT_EQ(s.DatenBeispiel(), QString());
    EXPECT_FALSE(s.IstEdierbar());
}

TEST(EinfacheTabelle, SetzeAktuellMarkiertNurBeiWechsel)
{
    EinfacheTabelle t(QStringLiteral("T"), 0);
    t.SetzeAktuell(false);
    EXPECT_FALSE(t.IstGeaendert());
    t.SetzeAktuell(true);
    EXPECT_TRUE(t.IstGeaendert());
    t.NichtGeaendert();
    t.SetzeAktuell(true);
    EXPECT_FALSE(t.IstGeaendert());
    // Setting the same value again must not clear a mark that another change has set.
    t.Geaendert();
    t.SetzeAktuell(true);
    EXPECT_TRUE(t.IstGeaendert());
}

// The original is marked as changed by SetzeSpaltenInhalt, so the clean mark of the copy is the
// work of Clone. The copy also gets a new name, no file name and no standard mark, as it would
// otherwise share X.kkl with the original.
TEST(EinfacheTabelle, CloneIstTiefUndUnveraendert)
{
    EinfacheTabelle t(QStringLiteral("X"), 2);
    t.Aktuell = true;
    t.FileName = QStringLiteral("X.kkl");
    t.LinienHorizontal = true;
    t.ReihenHoehe = 20;
    t.Schriftart = QStringLiteral("Courier");
    t.Schriftgroesse = 9;
    t.TabellenUeberschrift = QStringLiteral("Kopf");
    t.AktuelleSpalte = 1;
    t.SetzeSpaltenInhalt(QStringLiteral("<Name>"));
    t.Spalte(1)->Markierung = true;
    t.Spalte(1)->Ausrichtung = 3;
    t.Spalte(0)->Breite = 55;

    const EinfacheTabellePtr kopie = t.Clone();
    EXPECT_EQ(kopie->Name, QStringLiteral("X Kopie"));
    EXPECT_FALSE(kopie->Aktuell);
    EXPECT_TRUE(kopie->FileName.isEmpty());
    EXPECT_FALSE(kopie->IstGeaendert());
    EXPECT_TRUE(kopie->LinienHorizontal);
    EXPECT_EQ(kopie->ReihenHoehe, 20);
    EXPECT_EQ(kopie->Schriftart, QStringLiteral("Courier"));
    EXPECT_EQ(kopie->Schriftgroesse, 9);
    EXPECT_EQ(kopie->TabellenUeberschrift, QStringLiteral("Kopf"));
    // The current column is copied too, although it is no part of the layout.
    EXPECT_EQ(kopie->AktuelleSpalte, 1);
    EXPECT_EQ(kopie->BreitenString(), QStringLiteral("55,100"));
    EXPECT_EQ(kopie->Spalte(1)->KursInfo, QStringLiteral("<Name>"));
    EXPECT_EQ(kopie->Spalte(1)->Ueberschrift, QStringLiteral("Name"));
    EXPECT_TRUE(kopie->Spalte(1)->Markierung);
    EXPECT_EQ(kopie->Spalte(1)->Ausrichtung, 3);
    // New columns: the copy's changes leave the copied template alone.
    kopie->Spalte(0)->Breite = 70;
    kopie->Spalte(1)->KursInfo.clear();
    EXPECT_EQ(t.Spalte(0)->Breite, 55);
    EXPECT_EQ(t.Spalte(1)->KursInfo, QStringLiteral("<Name>"));
    // The copied template is unchanged by the copy.
    EXPECT_EQ(t.Name, QStringLiteral("X"));
    EXPECT_TRUE(t.Aktuell);
}

// Supplies a document whose three collections hold one entry each, all with different names. A
// module looked up in the wrong collection is therefore not found.
class Bausteinpruefung : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KUVRADaten::Init();
        // Replaces the collections after Init, so that the tests know exactly which modules exist.
        KUVRADaten::Basistexte = std::make_shared<Textdaten>();
        KUVRADaten::Basistexte->Anfuegen(std::make_shared<TextBaustein>(1, QStringLiteral("Bemerkung"), QString()));
        KUVRADaten::Globaltexte = std::make_shared<Textdaten>();
        KUVRADaten::Globaltexte->Anfuegen(std::make_shared<TextBaustein>(1, QStringLiteral("Schule"), QString()));
        KUVRADaten::BasisZusatzNoten = std::make_shared<ZusatzNoten>();
        KUVRADaten::BasisZusatzNoten->Anfuegen(std::make_shared<ZusatzNote>(QStringLiteral("Mitarbeit")));
    }
    // The collections are static members and would otherwise reach into the next test.
    void TearDown() override { KUVRADaten::Zuruecksetzen(); }

    // Builds a template with one column for each code, using AktuelleSpalte as the running index
    // because SetzeSpaltenInhalt writes to the current column. Width 40 plus index and bold type
    // make each column recognisable later. Afterwards AktuelleSpalte is one past the last column.
    static EinfacheTabelle Mit(std::initializer_list<const char*> codes)
    {
        EinfacheTabelle t(QStringLiteral("T"), static_cast<qint64>(codes.size()));
        for (const char* code : codes) {
            t.SetzeSpaltenInhalt(QString::fromUtf8(code));
            t.Spalte(t.AktuelleSpalte)->Breite = 40 + t.AktuelleSpalte;
            t.Spalte(t.AktuelleSpalte)->Fett = true;
            ++t.AktuelleSpalte;
        }
        // Setting the contents has marked the template; without this a test could not tell what
        // Pruefebausteine changed.
        t.NichtGeaendert();
        return t;
    }
};

// Module names are found regardless of case, as "bemerkung" and "MITARBEIT" show. Plain content,
// an empty column and the "W:" code are not looked up in the collections, so they stay even
// without a matching entry.
TEST_F(Bausteinpruefung, VorhandeneModuleBleiben)
{
    EinfacheTabelle t = Mit({"<T:bemerkung>", "<G:Schule>", "<Z:MITARBEIT>", "<Name>", "", "<W:Fehlt>"});
    t.Pruefebausteine();
    EXPECT_FALSE(t.IstGeaendert());
    EXPECT_EQ(t.Spalte(0)->KursInfo, QStringLiteral("<T:bemerkung>"));
    EXPECT_EQ(t.Spalte(5)->KursInfo, QStringLiteral("<W:Fehlt>"));
}

TEST_F(Bausteinpruefung, FehlendeModuleLeerenIhreSpalte)
{
    // "Schule" is a global module, not a document text module; and "Bemerkung"
    // no kind of additional grade.
    EinfacheTabelle t = Mit({"<Name>", "<T:Schule>", "<G:Bemerkung>", "<Z:Bemerkung>", "<Z:Mitarbeit>"});
    t.Pruefebausteine();
    EXPECT_TRUE(t.IstGeaendert());
    EXPECT_EQ(t.Spalte(0)->KursInfo, QStringLiteral("<Name>"));
    // Columns 1 to 3 name modules that exist, but in another collection. Content and heading are
    // both emptied; the width is still 41 for column 1.
    for (qint64 i = 1; i <= 3; ++i) {
        EXPECT_TRUE(t.Spalte(i)->KursInfo.isEmpty()) << i;
        EXPECT_TRUE(t.Spalte(i)->Ueberschrift.isEmpty()) << i;
        // The column keeps its place, width and styles.
        EXPECT_EQ(t.Spalte(i)->Breite, 40 + i);
        EXPECT_TRUE(t.Spalte(i)->Fett);
    }
    EXPECT_EQ(t.Spalte(4)->KursInfo, QStringLiteral("<Z:Mitarbeit>"));
    // Without the document's collections every module column goes.
    KUVRADaten::BasisZusatzNoten.reset();
    // The first check has already set the mark, so it is cleared to show that the second check
    // sets it again. "<Z:Mitarbeit>" passed before and fails now only because its collection is
    // gone.
    t.NichtGeaendert();
    t.Pruefebausteine();
    EXPECT_TRUE(t.IstGeaendert());
    EXPECT_TRUE(t.Spalte(4)->KursInfo.isEmpty());
}

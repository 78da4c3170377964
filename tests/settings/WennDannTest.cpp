/*
 * Checks if-then modules and the list that holds them: reading old and new binary layouts,
 * comparing, moving, copying and importing. Small helpers build modules in memory or write the old
 * layout with one condition field by field. The reading tests pass such bytes through a Datenstrom
 * into a module and require Rest() to be 0, which shows that the reader took exactly what was
 * written. In the list test each step builds on the one before, so the expected positions depend
 * on the earlier insertions.
 */
#include "core/Datenstrom.h"
#include "settings/WennDannDaten.h"

#include <gtest/gtest.h>

namespace
{
WennDannBedingungPtr Bedingung(const char* inhalt, const char* vergleicher = "=", const char* dann = "ja")
{
    auto b = std::make_shared<WennDannBedingung>(QString::fromUtf8(inhalt));
    b->Vergleicher = QString::fromUtf8(vergleicher);
    b->DannString = QString::fromUtf8(dann);
    return b;
}

// A new module already holds one empty condition. The assignment replaces that list, so an empty
// initializer list gives a module with no conditions at all. The fixed type PERSON keeps two
// modules from differing by type unless a test changes it.
WennDannBausteinPtr Baustein(const char* name, std::initializer_list<WennDannBedingungPtr> bedingungen)
{
    auto b = std::make_shared<WennDannBaustein>();
    b->Bezeichnung = QString::fromUtf8(name);
    b->InhaltTyp = QStringLiteral("PERSON");
    b->WDBedingungen = bedingungen;
    return b;
}

QString Inhalte(const WennDannBaustein& b)
{
    QStringList inhalte;
    for (const WennDannBedingungPtr& c : b.WDBedingungen)
        inhalte << c->Inhalt;
    return inhalte.join(u',');
}

// One module in the form with one condition (documents 19 to 27, forms 11 and 12).
QByteArray EineBedingung(const char* vergleicher)
{
    // The order of the writes is the layout itself: name, four texts of the condition, a flag, the
    // else text and last the type. Swapping two writes would make the reader put a value into the
    // wrong field.
    QByteArray bytes;
    Datenstrom w(&bytes);
    w.SchreibePString(QStringLiteral("Anrede"));
    for (const QString& text :
         {QStringLiteral("<Geschlecht>"), QString::fromUtf8(vergleicher), QString(), QStringLiteral("Liebe")})
        w.SchreibePString(text);
    w.SchreibeBool(true);
    w.SchreibePString(QStringLiteral("Lieber"));
    w.SchreibePString(QStringLiteral("PERSON"));
    return bytes;
}
} // namespace

TEST(WennDannBaustein, NeuerBausteinUndDieEinzelbedingungAlterDokumente)
{
    const WennDannBaustein neu;
    EXPECT_EQ(neu.Bezeichnung, "Neu");
    ASSERT_EQ(neu.WDBedingungen.size(), 1);
    EXPECT_TRUE(neu.WDBedingungen.first()->Inhalt.isEmpty());
    EXPECT_FALSE(neu.bSonst);
    EXPECT_TRUE(neu.InhaltTyp.isEmpty());

    Datenstrom s(EineBedingung("ist weiblich"));
    // Stream first and version second selects the constructor for documents; the one for forms
    // takes them the other way round.
    const WennDannBaustein alt(s, 27);
    EXPECT_EQ(s.Rest(), 0);
    ASSERT_EQ(alt.WDBedingungen.size(), 1);
    EXPECT_EQ(alt.SonstString, "Lieber");
    // Written again: the form with many conditions, last position 0.
    QByteArray bytes;
    Datenstrom w(&bytes);
    ASSERT_TRUE(alt.Speichern(w));
    Datenstrom r(bytes);
    // The name comes before the number and has to be read away first. The number is the last
    // position, count minus one, so one condition gives 0.
    r.LesePString();
    EXPECT_EQ(r.LeseInt16(), 0);
    Datenstrom wieder(bytes);
    EXPECT_EQ(WennDannBaustein(wieder, 30).WDBedingungen.size(), 1);
    EXPECT_EQ(wieder.Rest(), 0);

    // Without conditions: last position -1, read back without conditions.
    const WennDannBausteinPtr ohne = Baustein("Leer", {});
    QByteArray leer;
    Datenstrom wl(&leer);
    ASSERT_TRUE(ohne->Speichern(wl));
    Datenstrom rl(leer);
    rl.LesePString();
    EXPECT_EQ(rl.LeseInt16(), -1);
    Datenstrom gl(leer);
    EXPECT_TRUE(WennDannBaustein(gl, 30).WDBedingungen.isEmpty());
}

TEST(WennDannBaustein, AlteVergleicheWerdenBisDokument21UndInFormular11Umgeschrieben)
{
    // The rows sit on both sides of each limit: document 21 still rewrites and 22 does not, form
    // 11 still rewrites and 12 does not. IST MÄNNLICH shows that letter case is ignored, enthält
    // that another comparison stays as stored.
    const struct
    {
        bool formular;
        qint64 version;
        const char* gespeichert;
        const char* gelesen;
    } faelle[] = {
        {false, 21, "ist weiblich", "weiblich"},     {false, 19, "IST MÄNNLICH", "männlich"},
        {false, 22, "ist weiblich", "ist weiblich"}, {false, 21, "enthält", "enthält"},
        {true, 11, "ist männlich", "männlich"},      {true, 12, "ist weiblich", "ist weiblich"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.version);
        Datenstrom s(EineBedingung(fall.gespeichert));
        const WennDannBaustein b =
            fall.formular ? WennDannBaustein(fall.version, s) : WennDannBaustein(s, fall.version);
        EXPECT_EQ(s.Rest(), 0);
        ASSERT_EQ(b.WDBedingungen.size(), 1);
        EXPECT_EQ(b.WDBedingungen.first()->Vergleicher, QString::fromUtf8(fall.gelesen));
    }
    // Form version 13 has the form with many conditions.
    QByteArray bytes;
    Datenstrom w(&bytes);
    ASSERT_TRUE(Baustein("F", {Bedingung("A"), Bedingung("B")})->Speichern(w));
    Datenstrom s(bytes);
    EXPECT_EQ(Inhalte(WennDannBaustein(13, s)), "A,B");
    EXPECT_EQ(s.Rest(), 0);
}

TEST(WennDannBaustein, IstGleichOhneNamenUndOhneReihenfolge)
{
    const auto A = [] { return Bedingung("A"); };
    const auto B = [] { return Bedingung("B"); };
    EXPECT_TRUE(Baustein("X", {A(), B()})->IstGleich(*Baustein("Y", {B(), A()})));
    // Repeated conditions: the answer depends on the direction.
    EXPECT_TRUE(Baustein("X", {A(), A()})->IstGleich(*Baustein("X", {A(), B()})));
    // B finds no partner in A,A, while in the opposite direction both A find the same one. The
    // number of conditions counts too: below, A against A,B is unequal although A is found.
    EXPECT_FALSE(Baustein("X", {A(), B()})->IstGleich(*Baustein("X", {A(), A()})));
    EXPECT_TRUE(Baustein("X", {Bedingung("a", "=", "JA")})->IstGleich(*Baustein("X", {A()})));
    EXPECT_FALSE(Baustein("X", {A()})->IstGleich(*Baustein("X", {A(), B()})));
    const WennDannBausteinPtr sonst = Baustein("X", {A()});
    sonst->bSonst = true;
    EXPECT_FALSE(sonst->IstGleich(*Baustein("X", {A()})));
    const WennDannBausteinPtr art = Baustein("X", {A()});
    art->InhaltTyp = QStringLiteral("PRUEF");
    EXPECT_FALSE(art->IstGleich(*Baustein("X", {A()})));
}

TEST(WennDannBaustein, VerschiebenUndKopieDerBedingungen)
{
    const WennDannBausteinPtr b = Baustein("X", {Bedingung("A"), Bedingung("B"), Bedingung("C")});
    const WennDannBausteinPtr kopie = b->Clone();
    // The element is taken out first and then put in at the target position: without A the list is
    // B,C, and A goes in at 2, giving B,C,A. Positions outside the list are refused and leave the
    // order as it was.
    ASSERT_TRUE(b->Verschieben(0, 2));
    EXPECT_EQ(Inhalte(*b), "B,C,A");
    ASSERT_TRUE(b->Verschieben(2, 0));
    EXPECT_EQ(Inhalte(*b), "A,B,C");
    ASSERT_TRUE(b->Verschieben(2, 0));
    EXPECT_EQ(Inhalte(*b), "C,A,B");
    EXPECT_FALSE(b->Verschieben(0, 3));
    EXPECT_FALSE(b->Verschieben(-1, 0));
    EXPECT_EQ(Inhalte(*b), "C,A,B");
    // The conditions are held by shared pointer, so copying the list of pointers alone would make
    // Z appear in the copy too. The clone must own its conditions.
    b->WDBedingungen.first()->Inhalt = QStringLiteral("Z");
    EXPECT_EQ(Inhalte(*kopie), "A,B,C");
    EXPECT_EQ(kopie->Bezeichnung, "X");
    EXPECT_EQ(kopie->InhaltTyp, "PERSON");
}

TEST(WennDannDaten, EinfuegenVorneAendernUndImportierenOhneDoppelte)
{
    WennDannDaten c;
    c.Anfuegen(Baustein("A", {Bedingung("1")}));
    c.Anfuegen(Baustein("B", {Bedingung("2")}));
    c.Einfuegen(Baustein("Neu", {}));
    EXPECT_EQ(c.Bezeichnung(0), "Neu");
    EXPECT_EQ(c.Bezeichnung(2), "B");
    ASSERT_TRUE(c.Aendern(0, Baustein("X", {Bedingung("9")})));
    EXPECT_EQ(c.Bezeichnung(0), "X");
    EXPECT_FALSE(c.Aendern(3, Baustein("Y", {})));

    // A new name: appended.
    EXPECT_TRUE(c.Importieren(Baustein("C", {Bedingung("3")})));
    EXPECT_EQ(c.Bezeichnung(3), "C");
    // The same content under a name in other letter case: nothing changes.
    const WennDannBausteinPtr gleich = Baustein("a", {Bedingung("1")});
    EXPECT_FALSE(c.Importieren(gleich));
    EXPECT_EQ(gleich->Bezeichnung, "a");
    // This is the last position, not the count: four modules give 3.
    EXPECT_EQ(c.MaxBausteine(), 3);
    // Other content while X and X1 exist: X2.
    c.Anfuegen(Baustein("X1", {}));
    EXPECT_TRUE(c.Importieren(Baustein("x", {Bedingung("8")})));
    EXPECT_EQ(c.Bezeichnung(5), "x2");
    // The same differing module again gets the next free number.
    EXPECT_TRUE(c.Importieren(Baustein("x", {Bedingung("8")})));
    // x2 already holds this content, yet it is not taken as a duplicate. What counts is the module
    // with the imported name, X, and its content is 9 and not 8.
    EXPECT_EQ(c.Bezeichnung(6), "x3");
    // Equal content under a free name is added.
    EXPECT_TRUE(c.Importieren(Baustein("D", {Bedingung("1")})));
    EXPECT_EQ(c.MaxBausteine(), 7);
}

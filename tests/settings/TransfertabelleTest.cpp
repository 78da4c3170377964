#include "core/Datenstrom.h"
#include "settings/Transfertabellen.h"

#include <gtest/gtest.h>

namespace
{
TransfertabellePtr Tabelle(const QString& name, qint64 schluessel, std::initializer_list<const char*> zeilen)
{
    auto t = std::make_shared<Transfertabelle>();
    t->Bezeichnung = name;
    t->SetzeEingabeSpaltenzahl(schluessel);
    for (const char* zeile : zeilen)
        t->ZeileAnhaengen(QString::fromUtf8(zeile));
    return t;
}
} // namespace

TEST(Transfertabelle, ErgebnisMitPlatzhalternUndErsetzung)
{
    const struct
    {
        qint64 schluessel;
        std::initializer_list<const char*> zeilen;
        const char* eingabe;
        const char* ergebnis;
    } faelle[] = {
        {1, {"1*sehr gut", "2*gut"}, "2*", "gut"},
        {1, {"1*sehr gut", "2*gut"}, "2", ""},
        {1, {"1*sehr gut", "2*gut"}, "3*", ""},
        {1, {"Mathematik*M"}, "MATHEMATIK*", "M"},
        {1, {"1*eins", "*X"}, "7*", "X"},
        {1, {"1*eins", "???*X"}, "7*", "X"},
        {1, {"???*Kurs ???"}, "D*", "Kurs D"},
        // The substitution ends the lookup before the first key is compared.
        {2, {"E*???*Q???"}, "Z*5*", "Q5"},
        {2, {"E*5*erste", "E*5*zweite"}, "e*5*", "erste"},
        {2, {"E**leer"}, "E*9*", "leer"},
        {1, {"1*"}, "1*", ""},
        // Key columns beyond a row's fields are wildcards, and the missing
        // result is empty.
        {3, {"a*b"}, "a*b*c*", ""},
        {1, {}, "1*", ""},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.eingabe);
        const TransfertabellePtr t = Tabelle(QStringLiteral("T"), fall.schluessel, fall.zeilen);
        EXPECT_EQ(t->Ergebnis(QString::fromUtf8(fall.eingabe)), QString::fromUtf8(fall.ergebnis));
    }
}

TEST(Transfertabelle, VieleSchluesselspaltenAusDerDateiKostenNurDieLaengeDerEingabe)
{
    // A key-column count that no editor writes, on many rows: each row stops
    // once its text outgrows the input.
    auto t = std::make_shared<Transfertabelle>();
    t->SetzeEingabeSpaltenzahl(32767);
    for (int i = 0; i < 20000; ++i)
        t->ZeileAnhaengen(QStringLiteral("x"));
    t->ZeileAnhaengen(QStringLiteral("???*???"));
    EXPECT_EQ(t->Ergebnis(QStringLiteral("a*")), "");
}

TEST(Transfertabelle, NeuaufbauDerEditorenUndKopie)
{
    const TransfertabellePtr t = Tabelle(QStringLiteral("T"), 1, {"1*a", "2*b", "3*c"});
    const TransfertabellePtr kopie = t->Clone();
    t->SetzeEingabeSpaltenzahl(2);
    t->Reset();
    t->SetzeUeberschrift(QStringLiteral("Fach*Kurs*Ergebnis"));
    t->ZeileAnhaengen(QStringLiteral("D*LK*x"));
    t->ZeileAnhaengen(QStringLiteral("E*GK*y"));
    EXPECT_EQ(t->ReihenAnzahl, 2);
    EXPECT_EQ(t->zDaten.size(), 3);
    EXPECT_EQ(t->ZeigeUeberschrift(), "Fach*Kurs*Ergebnis");
    EXPECT_EQ(t->Ergebnis(QStringLiteral("e*gk*")), "y");
    // The copy kept the table as it was.
    EXPECT_EQ(kopie->ReihenAnzahl, 3);
    EXPECT_EQ(kopie->EingabeSpaltenZahl, 1);
    EXPECT_EQ(kopie->ZeigeUeberschrift(), "Eingabe*Ergebnis");
    EXPECT_EQ(kopie->ZeigeReihe(3), "3*c");
    EXPECT_EQ(kopie->Bezeichnung, "T");

    QByteArray bytes;
    Datenstrom w(&bytes);
    ASSERT_TRUE(kopie->Speichern(w));
    Datenstrom s(bytes);
    s.LesePString();
    s.LeseInt16();
    EXPECT_EQ(s.LeseInt16(), 3); // then the heading and three rows
    for (const char* zeile : {"Eingabe*Ergebnis", "1*a", "2*b", "3*c"})
        EXPECT_EQ(s.LesePString(), zeile);
    EXPECT_EQ(s.Rest(), 0);
}

TEST(Transfertabellen, EintragenOhneDoppelteUndMitNummeriertenNamen)
{
    Transfertabellen c;
    EXPECT_TRUE(c.Eintragen(Tabelle(QStringLiteral("A"), 1, {"1*a", "2*b", "3*c"})));
    // Equal but for letter case: nothing added.
    const TransfertabellePtr gleich = Tabelle(QStringLiteral("a"), 1, {"1*A", "2*b", "3*C"});
    EXPECT_FALSE(c.Eintragen(gleich));
    EXPECT_EQ(gleich->Bezeichnung, "a");
    EXPECT_EQ(c.MaxTabellen(), 0);
    // Other content: the next free number, counted from the incoming name.
    EXPECT_TRUE(c.Eintragen(Tabelle(QStringLiteral("a"), 1, {"1*a", "2*b", "3*x"})));
    EXPECT_EQ(c.Bezeichnung(1), "a1");
    EXPECT_TRUE(c.Eintragen(Tabelle(QStringLiteral("A"), 1, {"1*a", "2*b", "3*y"})));
    EXPECT_EQ(c.Bezeichnung(2), "A2");
    // Only the table of exactly the name is compared.
    EXPECT_TRUE(c.Eintragen(Tabelle(QStringLiteral("A"), 1, {"1*a", "2*b", "3*x"})));
    EXPECT_EQ(c.Bezeichnung(3), "A3");
    ASSERT_TRUE(c.Loeschen(2));
    EXPECT_TRUE(c.Eintragen(Tabelle(QStringLiteral("A"), 2, {"1*a", "2*b", "3*c"})));
    EXPECT_EQ(c.Bezeichnung(3), "A2");
}

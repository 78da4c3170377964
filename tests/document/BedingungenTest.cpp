#include "document/Bedingungen.h"

#include "core/Pruefsemaphore.h"
#include "document/Schuelerliste.h"
#include "rules/Pruefliste.h"
#include "rules/Pruefung.h"
#include "rules/Pruefungen.h"
#include "student/Geschlechter.h"

#include "student/SchuelerFixtur.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
// A document with the students 1 to 4 (list order by name: 3, 1, 4, 2) and a
// version holding the check list "Belegung" (number 5): its one check fails
// for a student with a course in half-year 1 (students 1 and 2).
class BedingungenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Pruefungen::Init();
        apo = umgebung.apo->APO.front();
        apo->APOFaecher = std::make_shared<Menge>(QStringLiteral("D"));
        apo->AllePruefungen = std::make_shared<Menge>();
        auto liste = std::make_shared<Pruefliste>(QStringLiteral("Belegung"), 5);
        liste->Anzeigen = true;
        auto pruefung = std::make_shared<Pruefung>(501);
        pruefung->Pruefbedingung = QStringLiteral("[{1,?,?,?}]=0");
        pruefung->Fehlermeldung = QStringLiteral("Kurs im ersten Halbjahr");
        liste->PruefungEintragen(pruefung);
        apo->PrueflistenEintragen(liste);

        Dazu(QStringLiteral("Cramer"), 1, QStringLiteral("01.02.2007"), Geschlechter::weiblich, {1});
        Dazu(QStringLiteral("Zorn"), 2, QStringLiteral("03.04.2008"), Geschlechter::maennlich, {1, 2});
        Dazu(QStringLiteral("Adam"), 3, QStringLiteral("05.06.2007"), Geschlechter::maennlich, {2});
        Dazu(QStringLiteral("Dorn"), 4, QString(), Geschlechter::divers, {});
        KUVRADaten::aktuelleDatei->Geaendert = false;
    }

    void Dazu(const QString& name, qint64 id, const QString& geburtstag, qint64 geschlecht,
              const QList<qint64>& halbjahre)
    {
        auto s = std::make_shared<Schueler>();
        s->Basis->Name = name;
        s->Basis->Vornamen = QStringLiteral("Vor") + name;
        s->Basis->Geburtstag = geburtstag;
        s->Basis->Geschlecht = geschlecht;
        s->internID = id;
        s->zAktuelleAPO = apo;
        if (!halbjahre.isEmpty())
            s->Laufbahn->FachdatenAnfuegen(Fach(QStringLiteral("D"), halbjahre));
        KUVRADaten::alleSchueler->Ersetzen(0, s);
    }

    static BedingungPtr Gesetzt(Bedingungsblock& block, qint64 j, const QString& menge)
    {
        const BedingungPtr b = block.LiefereBedingung(j);
        b->Schueler->Setzen(menge);
        return b;
    }

    Schuelerumgebung umgebung;
    std::shared_ptr<APOGost> apo;
};

std::string Text(const MengePtr& m)
{
    return m ? m->Ausgeben().toStdString() : std::string("<none>");
}
} // namespace

TEST_F(BedingungenTest, BloeckeUndIhreVereinigung)
{
    AlleBedingungen alle;
    ASSERT_EQ(alle.BlockAnzahl(), 1);
    EXPECT_EQ(Text(alle.SchuelerWahl()), ",3,1,4,2,") << "a fresh selection: every student in list order";
    Bedingungsblock& block = *alle.LiefereBlock(1);
    ASSERT_EQ(block.BedingungsAnzahl(), 2);
    EXPECT_TRUE(block.LiefereBedingung(1)->manuell);
    EXPECT_TRUE(block.LiefereBedingung(2)->Inhaltstyp.isEmpty());

    // Manual {1,2,3}, a confirmed condition {3,2,9}, then the placeholder:
    // the manual set's order.
    Gesetzt(block, 1, QStringLiteral(",1,2,3,"));
    Gesetzt(block, 2, QStringLiteral(",3,2,9,"));
    block.NeueBedingung();
    EXPECT_EQ(Text(block.LiefereSchuelerMenge()), ",2,3,");
    EXPECT_EQ(block.LiefereSchuelerMenge(), block.LiefereSchuelerMenge()) << "the block's own set";
    // A set in the placeholder takes no part.
    Gesetzt(block, 3, QStringLiteral(",7,"));
    EXPECT_EQ(Text(block.LiefereSchuelerMenge()), ",2,3,");

    // Deleting the manual condition or the placeholder does nothing.
    block.LoescheBedingung(1);
    block.LoescheBedingung(3);
    EXPECT_EQ(block.BedingungsAnzahl(), 3);
    block.LoescheBedingung(2);
    EXPECT_EQ(block.BedingungsAnzahl(), 2);
    EXPECT_EQ(Text(block.LiefereSchuelerMenge()), ",1,2,3,");
    EXPECT_THROW(block.LoescheBedingung(5), std::out_of_range);

    // Two blocks {5,7} and {7,8}.
    Gesetzt(block, 1, QStringLiteral(",5,7,"));
    alle.NeuerBlock();
    Gesetzt(*alle.LiefereBlock(2), 1, QStringLiteral(",7,8,"));
    EXPECT_EQ(Text(alle.SchuelerWahl()), ",5,7,8,");
    EXPECT_NE(alle.SchuelerWahl(), alle.SchuelerWahl()) << "a new set for the caller";

    // An empty manual set yields nothing, whatever the other conditions hold.
    Gesetzt(*alle.LiefereBlock(2), 1, QStringLiteral(","));
    alle.LiefereBlock(2)->LiefereBedingung(2)->Schueler->Setzen(QStringLiteral(",7,8,"));
    alle.LiefereBlock(2)->NeueBedingung();
    EXPECT_EQ(Text(alle.LiefereBlock(2)->LiefereSchuelerMenge()), ",");

    alle.LoescheBlock(1);
    alle.LoescheBlock(1);
    ASSERT_EQ(alle.BlockAnzahl(), 1);
    EXPECT_EQ(Text(alle.SchuelerWahl()), ",3,1,4,2,") << "the last block deleted: a fresh one";
    EXPECT_THROW(alle.LiefereBlock(2), std::out_of_range);

    const Menge leer;
    alle.Anpassen(leer);
    EXPECT_EQ(Text(alle.SchuelerWahl()), ",");
    Menge m(QStringLiteral(",4,1,"));
    alle.Anpassen(m);
    m.Einfuegen(QStringLiteral("2"));
    EXPECT_EQ(Text(alle.SchuelerWahl()), ",4,1,") << "Anpassen keeps a copy";
    EXPECT_EQ(alle.LiefereBlock(1)->BedingungsAnzahl(), 2);
}

TEST_F(BedingungenTest, EinNeuerBlockNimmtDieAktuelleSchuelerliste)
{
    AlleBedingungen alle;
    Dazu(QStringLiteral("Berg"), 5, QString(), Geschlechter::weiblich, {});
    EXPECT_EQ(Text(alle.SchuelerWahl()), ",3,1,4,2,");
    alle.NeuerBlock();
    EXPECT_EQ(Text(alle.SchuelerWahl()), ",3,1,4,2,5,");
    EXPECT_EQ(Text(AlleBedingungen().SchuelerWahl()), ",3,5,1,4,2,");
}

TEST_F(BedingungenTest, DatenfeldBedingungen)
{
    struct Fall
    {
        const char* inhalt;
        const char* vergleicher;
        const char* wert;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"<Name>", "enthält", "or", ",4,2,"},
        {"<Name>", "enthält nicht", "or", ",3,1,"},
        {"<Name>", "<", "D", ",3,1,"},
        {"<Name>", "=", "adam", ",3,"},
        {"<Name>", ">", "D", ",4,2,"},
        {"<Vornamen>", "=", "VorZorn", ",2,"},
        {"<Geburtsdatum>", "<", "01.01.2008", ",3,1,"},
        {"<Geburtsdatum>", "=", "3.4.2008", ",2,"},
        {"<Geburtsdatum>", ">", "01.01.2007", ",3,1,2,"},
        {"<Geschlecht>", "männlich", "", ",3,2,"},
        {"<Geschlecht>", "divers", "", ",4,"},
        {"<Summe Fehlstd>", "=", "0", ",3,1,4,2,"},
        {"<Summe Fehlstd>", ">", "0", ","},
        {"Inhalt", "=", "x", ","}, // no field chosen: "nhal" names none
        {"<Name>", "gleich", "Adam", ","},
        {"", "=", "", ","},
    };
    for (const Fall& f : faelle) {
        Bedingung b(QString::fromUtf8(f.inhalt), QString::fromUtf8(f.vergleicher), QString::fromUtf8(f.wert));
        b.ErzeugeSchuelerMenge(apo);
        EXPECT_EQ(Text(b.Schueler), f.erwartet) << f.inhalt << " " << f.vergleicher << " " << f.wert;
    }
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geaendert);
}

TEST_F(BedingungenTest, PruefbedingungenLaufenDieListeUeberAlle)
{
    struct Fall
    {
        const char* inhalt;
        const char* vergleicher;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"<P:Belegung>", "korrekt", ",3,4,"},
        {"<P:belegung>", "fehlerhaft", ",1,2,"},
        {"<P:Belegung>", "=", ","},
        {"<P:Unbekannt>", "korrekt", ","},
    };
    for (const Fall& f : faelle) {
        Bedingung b(QString::fromUtf8(f.inhalt), QString::fromUtf8(f.vergleicher), QString());
        ASSERT_TRUE(b.IstPruefbedingung());
        b.ErzeugeSchuelerMenge(apo);
        EXPECT_EQ(Text(b.Schueler), f.erwartet) << f.inhalt << " " << f.vergleicher;
    }
    // The run records the results in the students, the document stays unchanged.
    EXPECT_TRUE(KUVRADaten::alleSchueler->LiefereSchuelerbyID(1)->BereitsGeprueft(5));
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geaendert);
}

TEST_F(BedingungenTest, PruefauftragInScheibenUndAbgebrochen)
{
    Bedingungspruefung lauf(QStringLiteral("Belegung"), QStringLiteral("fehlerhaft"), apo);
    EXPECT_EQ(lauf.Anzahl(), 4);
    // While another run holds the check slot, a slice waits.
    Pruefsemaphore().acquire();
    EXPECT_TRUE(lauf.NaechsteScheibe());
    EXPECT_EQ(lauf.Stand(), 0);
    Pruefsemaphore().release();
    EXPECT_TRUE(lauf.NaechsteScheibe());
    EXPECT_EQ(lauf.Stand(), 1);
    EXPECT_EQ(Pruefsemaphore().available(), 1);
    // A student deleted during the run is passed over.
    KUVRADaten::alleSchueler->LoescheSchuelerMenge(
        Menge(QString::number(KUVRADaten::alleSchueler->LiefereNummerbyID(2) - 1)));
    EXPECT_EQ(lauf.BisZumEnde(), Auftrag::Ende::Fertig);
    EXPECT_EQ(Text(lauf.Ergebnis()), ",1,");

    Bedingungspruefung abgebrochen(QStringLiteral("Belegung"), QStringLiteral("korrekt"), apo);
    abgebrochen.NaechsteScheibe();
    abgebrochen.Abbrechen();
    EXPECT_EQ(abgebrochen.Ergebnis(), nullptr) << "a cancelled run gives no set";
}

#include "PrueflingFixtur.h"

#include "rules/Berechnung.h"
#include "student/Schueler.h"

#include <gtest/gtest.h>

using namespace PrueflingFixtur;

namespace
{
// The check language on a student record: it works on the record's parts,
// and the record's own number evaluation goes through it.
class PrueflingSchueler : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Pruefungen::Init();
        apo = Version(*APOHalter::APODaten);
        apo->AllePruefungen = std::make_shared<Menge>();
        apo->PrueflistenEintragen(Liste(5, true, {{"1=1", ""}, {"1=0", ""}, {"2=2", ""}}));
        apo->PrueflistenEintragen(Liste(7, true, {{"INTERN", ">x2"}, {"INTERN", ">x1"}}));
        MarkListeAnfuegen(*apo, 22, {QStringLiteral("(0,8>{1-4,?,[5],?})")});
        // Formulas for every number the Abitur computations address.
        for (qint64 n = 1; n <= 120; ++n)
            apo->BerechnungAnfuegen(std::make_shared<Berechnung>(n, QStringLiteral("F%1").arg(n), QStringLiteral("1")));
        schueler = std::make_shared<Schueler>(1);
        Pruefling teile;
        Standardschueler(teile, apo);
        schueler->Laufbahn = teile.Laufbahn;
        schueler->Abitur = teile.Abitur;
        schueler->GeaendertReset();
    }

    NotenFixtur::GeladeneDatei datei {Regeldatei()};
    std::shared_ptr<APOGost> apo;
    SchuelerPtr schueler;
};

TEST_F(PrueflingSchueler, LaufErgebnisseLandenImSchueler)
{
    ASSERT_EQ(schueler->zAktuelleAPO, apo);
    Pruefling pruefling(*schueler);
    pruefling.Pruefen(Pruefliste(Pruefliste::HauptlisteName(), Pruefliste::HauptlisteNummer, 5, *apo), true);
    EXPECT_EQ(schueler->Basis->Fehlermenge->Ausgeben(), QStringLiteral(",500,502,"));
    EXPECT_EQ(schueler->Basis->GeprueftMenge->Ausgeben(), QStringLiteral(",5,"));
    EXPECT_TRUE(schueler->zGeaendertBasis);
}

TEST_F(PrueflingSchueler, MarkierungAnDenKursenDesSchuelers)
{
    EXPECT_TRUE(Pruefling(*schueler).Pruefe(QStringLiteral("mark0(22)")));
    EXPECT_TRUE(schueler->Laufbahn->FachdatenZeigen(1)->KursZeigen(4)->IstMarkiert(Anrechnen));
    EXPECT_FALSE(schueler->Laufbahn->FachdatenZeigen(2)->KursZeigen(1)->IstMarkiert(Anrechnen));
    ASSERT_NE(schueler->zMarkListe, nullptr);
    EXPECT_EQ(schueler->zMarkListe->ID, 22);
    EXPECT_EQ(schueler->zOptLoesung->KursAnzahl(), 8);
}

TEST_F(PrueflingSchueler, ZahlausdruckDesSchuelers)
{
    QString text = QStringLiteral("punkte({1-4,?,[5],?})+1<x");
    EXPECT_FLOAT_EQ(schueler->ErmittleZahl(text), 80.0f);
    EXPECT_EQ(text, QStringLiteral("<x"));
}

TEST_F(PrueflingSchueler, StundentextAusDerStundenstatistikDesSchuelers)
{
    // Five subjects of three hours in the introductory phase: 15 on average.
    EXPECT_EQ(
        Pruefling(*schueler).FehlerText(701),
        QStringLiteral("• Durchschnittlich müssen in der Einführungsphase mindestens 34 Wochenstunden belegt werden."));
    EXPECT_DOUBLE_EQ(schueler->StundenStatistik->StundenEPH, 15.0);
}
TEST_F(PrueflingSchueler, PruefungenAmSchueler)
{
    schueler->Pruefen(
        Pruefliste(Pruefliste::HauptlisteName(), Pruefliste::HauptlisteNummer, Menge(QStringLiteral("5,7")), *apo),
        true);
    EXPECT_EQ(schueler->AlleFehler()->Ausgeben(), QStringLiteral(",500,502,700,701,702,"));
    EXPECT_TRUE(schueler->BereitsGeprueft(7));
    EXPECT_EQ(schueler->Fehlermenge(5)->Ausgeben(), QStringLiteral(",502,"));
    EXPECT_TRUE(schueler->FehlermengeOhneWarnungen(7)->Enthalten(701));
    EXPECT_EQ(schueler->FehlerText(502), QStringLiteral("Meldung 502"));
    schueler->PruefergebnisseLoeschen(Pruefliste(Pruefliste::HauptlisteName(), Pruefliste::HauptlisteNummer, 5, *apo));
    EXPECT_EQ(schueler->AlleFehler()->Ausgeben(), QStringLiteral(",700,701,702,"));

    EXPECT_TRUE(schueler->Pruefe(QStringLiteral("[{1-4,?,[5],?}]=2")));
    QString term = QStringLiteral("{1-4,?,[5],?}=");
    EXPECT_EQ(schueler->ErmittleMenge(term)->Ausgeben(), QStringLiteral(",D,E,"));
    EXPECT_TRUE(schueler->Markiere(22, true));
    EXPECT_EQ(schueler->LiefereLaufbahnmuster()->KursAnzahl(), 26);
    EXPECT_EQ(schueler->LiefereLaufbahnDefiziteSatz().isEmpty(), schueler->LiefereBeratungslehrerSatz().isEmpty());
    EXPECT_EQ(schueler->LiefereSprache(3), nullptr);
}

TEST_F(PrueflingSchueler, AbituranalyseDesSchuelers)
{
    const QString text = Pruefling(*schueler).FehlerText(702);
    EXPECT_FALSE(text.isEmpty());
    EXPECT_EQ(text, schueler->Abitur->PruefAnalyse(*schueler->AbiturStatistik, *schueler->AbiturPrognose));
}
} // namespace

#include "PrueflingFixtur.h"

#include "rules/APOFehler.h"

#include <gtest/gtest.h>

using namespace PrueflingFixtur;

namespace
{
// Lists of the version:
//   5 (shown)      1=1, 1=0, 2=2
//   6 (shown)      calls 12, 1=1, calls 5 in any case, an internal check
//   12 (not shown) 1=0, 2=2
//   8 (shown)      forward jumps and labels
//   9 (shown)      a jump whose label never comes, before an internal check
class PrueflingPruefen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Pruefungen::Init();
        apo = Version(*APOHalter::APODaten);
        apo->AllePruefungen = std::make_shared<Menge>();
        apo->PrueflistenEintragen(Liste(5, true, {{"1=1", ""}, {"1=0", ""}, {"2=2", ""}}));
        apo->PrueflistenEintragen(
            Liste(6, true, {{"PRUEFE?(12)", ""}, {"1=1", ""}, {"PRUEFE!(5)", ""}, {"INTERN", ">x2"}}));
        apo->PrueflistenEintragen(Liste(12, false, {{"1=0", ""}, {"2=2", ""}}));
        apo->PrueflistenEintragen(Liste(8, true,
                                        {
                                            {"sprung(#a;1=0)", ""}, // 801 fails: recorded, jump
                                            {"1=0", ""},            // 802 passed over
                                            {"PRUEFE?(12)", ""},    // 803 block passed over
                                            {"#a:2=3", ""},         // 804 target: evaluated, fails
                                            {"sprung(#b;1=1)", ""}, // 805 holds: no jump
                                            {"1=0", ""},            // 806 fails
                                            {"sprung(#c)", ""},     // 807 jumps unconditionally
                                            {"1=0", ""},            // 808 passed over
                                            {"#c:", ""},            // 809 target without condition
                                            {"#d:1=0", ""},         // 810 labelled entry, fails
                                            {"INTERN", ""},         // 811 always recorded
                                        }));
        apo->PrueflistenEintragen(Liste(9, true, {{"sprung(#z)", ""}, {"INTERN", ""}, {"1=0", ""}}));
        Standardschueler(schueler, apo);
    }

    Pruefliste Lauf(qint64 liste) const
    {
        return Pruefliste(Pruefliste::HauptlisteName(), Pruefliste::HauptlisteNummer, liste, *apo);
    }
    Pruefliste Lauf(const QString& listen) const
    {
        return Pruefliste(Pruefliste::HauptlisteName(), Pruefliste::HauptlisteNummer, Menge(listen), *apo);
    }
    QString Fehler() const { return schueler.Basis->Fehlermenge->Ausgeben(); }
    QString Geprueft() const { return schueler.Basis->GeprueftMenge->Ausgeben(); }

    NotenFixtur::GeladeneDatei datei {Regeldatei()};
    std::shared_ptr<APOGost> apo;
    Pruefling schueler;
};

TEST_F(PrueflingPruefen, FehlgeschlageneZweitePruefungGibtKopfUndCode)
{
    schueler.Pruefen(Lauf(5), true);
    EXPECT_EQ(Fehler(), QStringLiteral(",500,502,"));
    EXPECT_EQ(Geprueft(), QStringLiteral(",5,"));
    EXPECT_TRUE(schueler.zGeaendertBasis);
    EXPECT_TRUE(schueler.BereitsGeprueft(5));
    EXPECT_FALSE(schueler.BereitsGeprueft(6));
}

TEST_F(PrueflingPruefen, AufrufeNichtGezeigterUndGezeigterListen)
{
    schueler.Pruefen(Lauf(6), true);
    // 12 is not shown: its failed entry counts for list 6; 5 is shown and
    // opens its own group.
    EXPECT_EQ(Fehler(), QStringLiteral(",600,1201,500,502,604,"));
    EXPECT_EQ(Geprueft(), QStringLiteral(",6,5,"));
    EXPECT_EQ(schueler.Fehlermenge(6)->Ausgeben(), QStringLiteral(",1201,"));
    EXPECT_EQ(schueler.Fehlermenge(5)->Ausgeben(), QStringLiteral(",502,"));
    EXPECT_EQ(schueler.Fehlermenge(12)->Ausgeben(), QStringLiteral(","));
}

TEST_F(PrueflingPruefen, OhneNeustartBleibtEinGepruefterBlockStehen)
{
    schueler.Pruefen(Lauf(5), true);
    schueler.Basis->Fehlermenge->Setzen(QStringLiteral("500"));
    schueler.zGeaendertBasis = false;
    schueler.Pruefen(Lauf(5), false);
    EXPECT_EQ(Fehler(), QStringLiteral(",500,"));
    EXPECT_FALSE(schueler.zGeaendertBasis);

    // "PRUEFE!" runs the list in any case.
    Pruefliste immer(QStringLiteral("x"), 1);
    immer.PruefungEintragen(Eintrag(500, QStringLiteral("PRUEFE!(5)")));
    for (qint64 k = 0; k <= 2; ++k)
        immer.PruefungEintragen(apo->PrueflistenZeigenByID(5)->PruefungZeigen(k));
    immer.PruefungEintragen(Eintrag(0, QStringLiteral("ende")));
    schueler.Pruefen(immer, false);
    EXPECT_EQ(Fehler(), QStringLiteral(",500,502,"));
}

TEST_F(PrueflingPruefen, NeustartEntferntNurDieCodesDerLaufliste)
{
    schueler.Pruefen(Lauf(5), true);
    schueler.Basis->Fehlermenge->Einfuegen(QStringLiteral("801"));
    schueler.Pruefen(Lauf(5), true);
    EXPECT_EQ(Fehler(), QStringLiteral(",801,500,502,"));
    schueler.PruefergebnisseLoeschen(Lauf(5));
    EXPECT_EQ(Fehler(), QStringLiteral(",801,"));
    EXPECT_EQ(Geprueft(), QStringLiteral(",5,"));
}

TEST_F(PrueflingPruefen, SpruengeMarkenUndInterneEintraege)
{
    schueler.Pruefen(Lauf(8), true);
    EXPECT_EQ(Fehler(), QStringLiteral(",800,801,804,806,810,811,"));
    EXPECT_EQ(Geprueft(), QStringLiteral(",8,"));
}

TEST_F(PrueflingPruefen, UngefundeneMarkeUeberspringtAllesBisZumEnde)
{
    schueler.Pruefen(Lauf(QStringLiteral("9,5")), true);
    EXPECT_EQ(Fehler(), QStringLiteral(",900,"));
    EXPECT_EQ(Geprueft(), QStringLiteral(",9,"));
}

TEST_F(PrueflingPruefen, LeereLauflisteAendertNichts)
{
    schueler.Pruefen(Pruefliste(QStringLiteral("leer"), 1), true);
    EXPECT_EQ(Fehler(), QStringLiteral(","));
    EXPECT_FALSE(schueler.zGeaendertBasis);
}

TEST_F(PrueflingPruefen, LoeschenSetztDieAenderungAuchOhneErgebnisse)
{
    schueler.PruefergebnisseLoeschen();
    EXPECT_TRUE(schueler.zGeaendertBasis);
    schueler.Pruefen(Lauf(6), true);
    schueler.PruefergebnisseLoeschen();
    EXPECT_EQ(Fehler(), QStringLiteral(","));
    EXPECT_EQ(Geprueft(), QStringLiteral(","));
}

TEST_F(PrueflingPruefen, SprungblockOhneEndeIstBeschaedigt)
{
    Pruefliste kaputt(QStringLiteral("x"), 1);
    kaputt.PruefungEintragen(Eintrag(101, QStringLiteral("sprung(#q)")));
    kaputt.PruefungEintragen(Eintrag(102, QStringLiteral("PRUEFE?(5)")));
    kaputt.PruefungEintragen(Eintrag(103, QStringLiteral("1=0")));
    EXPECT_THROW(schueler.Pruefen(kaputt, true), APOFehler);
}

// --- Failed-check sets and texts ---

class PrueflingFehler : public PrueflingPruefen
{
protected:
    void SetUp() override
    {
        PrueflingPruefen::SetUp();
        apo->PrueflistenEintragen(Liste(7, true,
                                        {{"1=0", "Fehler eins"},
                                         {"1=0", "Warnung zwei"},
                                         {"INTERN", ">x2"},
                                         {"INTERN", ">x3"},
                                         {"INTERN", ">x1"},
                                         {"1=0", ">x9"}}));
    }
};

struct FehlermengenFall
{
    const char* aufgezeichnet;
    qint64 liste;
    const char* menge;
};

TEST_F(PrueflingFehler, FehlermengeEinerListeEndetAnDerGruppeDerNaechsten)
{
    const FehlermengenFall faelle[] = {
        {"500,502,700,703,505", 5, ",502,"},
        {"500,502,700,703,505", 7, ",703,"},
        {"500,502,1201", 5, ",502,1201,"},
        {"500,502,1201", 6, ","},
        {"500,502,1201", 12, ","},
        {"502,1201,500", 5, ",1201,500,"},
        {",", 5, ","},
    };
    for (const FehlermengenFall& f : faelle) {
        schueler.Basis->Fehlermenge->Setzen(QString::fromUtf8(f.aufgezeichnet));
        EXPECT_EQ(schueler.Fehlermenge(f.liste)->Ausgeben().toStdString(), f.menge)
            << f.aufgezeichnet << " / " << f.liste;
    }
    EXPECT_EQ(schueler.AlleFehler(), schueler.Basis->Fehlermenge);
}

TEST_F(PrueflingFehler, TexteDerCodes)
{
    EXPECT_EQ(schueler.FehlerText(701), QStringLiteral("Fehler eins"));
    EXPECT_EQ(schueler.FehlerText(706), QStringLiteral(">x9"));
    EXPECT_EQ(schueler.FehlerText(700), QString());
    EXPECT_EQ(schueler.FehlerText(799), QString());
    EXPECT_EQ(schueler.FehlerText(4200), QString());
    // The Abitur analysis belongs to the student record.
    EXPECT_EQ(schueler.FehlerText(705), QString());
}

// A student whose weekly hours are given.
class Stundenschueler : public Pruefling
{
public:
    Stundenmittel BerechneStundenStatistik() override { return stunden; }
    Stundenmittel stunden;
};

TEST_F(PrueflingFehler, StundentexteMitStrengenGrenzen)
{
    Stundenschueler s;
    Standardschueler(s, apo);
    s.stunden.StundenEPH = 34.0;
    s.stunden.StundenQ1 = 34.0;
    s.stunden.StundenQ2 = 34.0;
    EXPECT_EQ(s.FehlerText(703), QString());
    EXPECT_EQ(s.FehlerText(704), QString());
    s.stunden.StundenEPH = 33.5;
    s.stunden.StundenQ2 = 33.5;
    EXPECT_EQ(
        s.FehlerText(703),
        QStringLiteral("• Durchschnittlich müssen in der Einführungsphase mindestens 34 Wochenstunden belegt werden."));
    EXPECT_EQ(s.FehlerText(704),
              QStringLiteral("• Durchschnittlich müssen in der Qualifikationsphase der "
                             "gymnasialen Oberstufe mindestens 34 Stunden belegt werden."));

    s.stunden.StundenEPH = 34.0;
    s.Basis->Fehlermenge->Setzen(QStringLiteral("700,701,702,703,706"));
    EXPECT_EQ(s.Fehlermenge(7)->Ausgeben(), QStringLiteral(",701,702,703,706,"));
    // The warning and the internal check with the empty text drop out.
    EXPECT_EQ(s.FehlermengeOhneWarnungen(7)->Ausgeben(), QStringLiteral(",701,706,"));
}

TEST_F(PrueflingFehler, StundenAusDerLaufbahn)
{
    // D, E, M, GE in all six half-years and PH in the first two: 5 x 3 hours
    // in the introductory phase, 4 x 3 in each year of the qualification phase.
    const Pruefling::Stundenmittel mittel = schueler.BerechneStundenStatistik();
    EXPECT_DOUBLE_EQ(mittel.StundenEPH, 15);
    EXPECT_DOUBLE_EQ(mittel.StundenQ1, 12);
    EXPECT_DOUBLE_EQ(mittel.StundenQ2, 12);
    EXPECT_FALSE(schueler.FehlerText(703).isEmpty());
}

TEST_F(PrueflingFehler, DefizitUndBeratungssaetze)
{
    const QString kopf = QStringLiteral("Ihre Schullaufbahn weist folgende Defizite auf, durch die die Zulassung zur "
                                        "Abiturprüfung gefährdet sein kann:\n\n");
    const QString beratung =
        QStringLiteral("Sie werden gebeten, mit Ihrer Beratungslehrerin bzw. Ihrem Beratungslehrer zu sprechen.");

    // M has 4 points in half-year 3.
    EXPECT_EQ(schueler.LiefereLaufbahnDefiziteSatz(),
              kopf + QStringLiteral("Kurse unter 5 Punkten im Fach Mathematik"));
    EXPECT_EQ(schueler.LiefereBeratungslehrerSatz(), beratung);

    Laufbahn(schueler,
             {{"PH", {"9", "9", "9", "2"}, {}, ""},
              {"D", {"9", "9", "9", "9", "9", "9"}, {}, ""},
              {"E", {"9", "9", "9", "9", "9", "0"}, {}, ""}});
    EXPECT_EQ(schueler.LiefereLaufbahnDefiziteSatz(),
              kopf + QStringLiteral("Kurse unter 5 Punkten in den Fächern Physik, Englisch"));

    // Deficits of the introductory phase do not count.
    Laufbahn(schueler, {{"PH", {"1", "2", "9", "9"}, {}, ""}});
    EXPECT_EQ(schueler.LiefereLaufbahnDefiziteSatz(), QString());
    EXPECT_EQ(schueler.LiefereBeratungslehrerSatz(), QString());
}
} // namespace

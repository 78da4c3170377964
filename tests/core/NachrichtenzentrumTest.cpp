#include "core/Nachrichtenzentrum.h"

#include "support/Nachrichtenprotokoll.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace NZ = Nachrichtenzentrum;

namespace
{
class NachrichtenzentrumTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        NZ::Init();
        NZ::Menue().Zuruecksetzen();
        NZ::SetzeDatenmodul(std::make_shared<Protokollmodul>(protokoll));
    }
    void TearDown() override
    {
        fenster.clear();
        NZ::SetzeDatenmodul(nullptr);
        NZ::SetzeFensterSchliesser(nullptr);
        NZ::Init();
        NZ::Menue().Zuruecksetzen();
    }

    Protokollfenster& Oeffne(const QString& name)
    {
        fenster.push_back(std::make_unique<Protokollfenster>(name, protokoll));
        return *fenster.back();
    }

    // Windows A, B and C, registered in this order.
    void OeffneABC()
    {
        Oeffne(QStringLiteral("A"));
        Oeffne(QStringLiteral("B"));
        Oeffne(QStringLiteral("C"));
    }

    QStringList MenueBeschriftungen() const
    {
        QStringList beschriftungen;
        for (qint64 p = 0; p < NZ::Menue().Anzahl(); ++p)
            beschriftungen.append(NZ::Menue().BeschriftungAn(p));
        return beschriftungen;
    }

    Protokoll protokoll;
    std::vector<std::unique_ptr<Protokollfenster>> fenster;
};

const Menge beispielMenge(QStringLiteral(",4,7,"));

// One row per message: how it is sent, what the data module hears first (its
// handler, then the changed flag) and what every window's receiver gets.
struct Nachricht
{
    const char* Name;
    std::function<void()> Senden;
    QStringList Datenmodul;
    QString Empfaenger;
};

const std::vector<Nachricht>& AlleNachrichten()
{
    static const std::vector<Nachricht> nachrichten = {
        {"NeuesHalbjahr", [] { NZ::MessageNeuesHalbjahr(); }, {}, "MNeuesHalbjahr()"},
        {"SchuelerGeaendert",
         [] { NZ::MessageSchuelerGeaendert(0, 3); },
         {"MDatenSchuelerGeaendert(0,3)"},
         "MSchuelerGeaendert(0,3)"},
        {"BlockungGeaendert", [] { NZ::MessageBlockungGeaendert(beispielMenge); }, {}, "MBlockungGeaendert(,4,7,)"},
        {"SchuelerLoeschen",
         [] { NZ::MessageSchuelerLoeschen(beispielMenge); },
         {"MDatenSchuelerLoeschen(,4,7,)"},
         "MSchuelerLoeschen(,4,7,)"},
        {"ErlaubteFaecherGeaendert",
         [] { NZ::MessageErlaubteFaecherGeaendert(beispielMenge); },
         {"MDatenErlaubteFaecherGeaendert(,4,7,)"},
         "MErlaubteFaecherGeaendert(,4,7,)"},
        {"ListeFachNoteGeaendert",
         [] { NZ::MessageListeFachNoteGeaendert(12, "M", 3, "2+"); },
         {},
         "MListeFachNoteGeaendert(12,M,3,2+)"},
        {"ListeSchuelerMengeGeaendert",
         [] { NZ::MessageListeSchuelerMengeGeaendert(beispielMenge, 1, 2, 3); },
         {"MDatenListeSchuelerMengeGeaendert(,4,7,,1,2,3)"},
         "MListeSchuelerMengeGeaendert(,4,7,,1,2,3)"},
        {"DarstellungenGeaendert", [] { NZ::MessageDarstellungenGeaendert(); }, {}, "MDarstellungenGeaendert()"},
        {"ListenGeaendert", [] { NZ::MessageListenGeaendert(); }, {}, "MListenGeaendert()"},
        {"BasisTexteGeaendert",
         [] { NZ::MessageBasisTexteGeaendert(); },
         {"MDatenBasisTexteGeaendert", "DateiGeaendert"},
         "MBasisTexteGeaendert()"},
        {"ListeSchuelerTextGeaendert",
         [] { NZ::MessageListeSchuelerTextGeaendert("Bemerkung", 12, "gut"); },
         {"Schuelerliste.MListeSchuelerTextGeaendert(Bemerkung,12,gut)"},
         "MListeSchuelerTextGeaendert(Bemerkung,12,gut)"},
        {"ListeBasisDatenGeaendert",
         [] { NZ::MessageListeBasisDatenGeaendert(12, "Ort", "Köln"); },
         {},
         "MListeBasisdatenGeaendert(12,Ort,Köln)"},
        {"ListeAbiturdatenGeaendert",
         [] { NZ::MessageListeAbiturdatenGeaendert(12, "Note", nullptr); },
         {"DateiGeaendert"},
         "MListeAbiturdatenGeaendert(12,Note,null)"},
        {"Geprueft", [] { NZ::MessageGeprueft(beispielMenge); }, {}, "MGeprueft(,4,7,)"},
        {"ZeugnisVorgabenGeaendert",
         [] { NZ::MessageZeugnisVorgabenGeaendert(); },
         {"DateiGeaendert"},
         "MZeugnisVorgabenGeaendert()"},
        {"SchuelerAPOGeaendert",
         [] { NZ::MessageSchuelerAPOGeaendert(beispielMenge); },
         {"MDatenSchuelerAPOGeaendert(,4,7,)"},
         "MSchuelerAPOGeaendert(,4,7,)"},
        {"ListeKursFehlGeaendert",
         [] { NZ::MessageListeKursFehlGeaendert(12, "D", 4, nullptr); },
         {},
         "MListeKursFehlGeaendert(12,D,4,null)"},
        {"DefizitAnzeigeGeaendert", [] { NZ::MessageDefizitAnzeigeGeaendert(); }, {}, "MDefizitAnzeigeGeaendert()"},
        {"FensterGesichert", [] { NZ::MessageFensterGesichert(); }, {}, "MFensterGesichert()"},
        {"NeueHalbjahrBezeichnung", [] { NZ::MessageNeueHalbjahrBezeichnung(); }, {}, "MNeueHalbjahrBezeichnung()"},
        {"FremdsprachenGeaendert",
         [] { NZ::MessageFremdsprachenGeaendert(true); },
         {"MDatenFremdsprachenGeaendert(true)"},
         "MFremdsprachenGeaendert(true)"},
        {"NeueKennungen", [] { NZ::MessageNeueKennungen(); }, {"DateiGeaendert"}, "MNeueKennungen()"},
        {"NotenWurdenImportiert",
         [] { NZ::MessageNotenWurdenImportiert(5, Menge(QStringLiteral(",3,7,"))); },
         {"Schuelerliste.MNotenWurdenImportiert(,3,7,)"},
         "MNotenWurdenImportiert(5)"},
        {"NotenImportGeplant", [] { NZ::MessageNotenImportGeplant(); }, {}, "MNotenImportGeplant()"},
        {"AbiturNotenWurdenImportiert",
         [] { NZ::MessageAbiturNotenWurdenImportiert(); },
         {},
         "MAbiturNotenWurdenImportiert()"},
        {"ListeLernleistungGeaendert",
         [] { NZ::MessageListeLernleistungGeaendert(12, "Thema"); },
         {"DateiGeaendert"},
         "MListeLernleistungGeaendert(12,Thema)"},
        {"APODateiGeaendert",
         [] { NZ::MessageAPODateiGeaendert(); },
         {"MDatenAPODateiGeaendert"},
         "MAPODateiGeaendert()"},
        {"ListeZeugnisDatenGeaendert",
         [] { NZ::MessageListeZeugnisDatenGeaendert(12); },
         {},
         "MListeZeugnisdatenGeaendert(12)"},
        {"LehrerGeaendert",
         [] { NZ::MessageLehrerGeaendert("MUE", "MÜL"); },
         {"MDatenLehrergeaendert(MUE,MÜL)"},
         "MLehrergeaendert(MUE,MÜL)"},
        {"KurslehrerGeaendert", [] { NZ::MessageKurslehrerGeaendert(); }, {}, "MKurslehrerGeaendert()"},
        {"StundenplanGeaendert",
         [] { NZ::StundenplanGeaendertZustellen(nullptr, 3); },
         {"MDatenStundenplanGeaendert(null)"},
         "MStundenplanGeaendert(3)"},
        {"GlobaleTexteGeaendert",
         [] { NZ::MessageGlobaleTexteGeaendert(); },
         {"DateiGeaendert"},
         "MGlobaleTexteGeaendert()"},
        {"OrganisationsfensterGeoeffnet",
         [] { NZ::MessageOrganisationsfensterGeoeffnet(); },
         {},
         "MOrganisationsfensterGeoeffnet()"},
        {"KlausurplanungGeaendert",
         [] { NZ::MessageKlausurplanungGeaendert(); },
         {"DateiGeaendert"},
         "MKlausurplanungGeaendert()"},
        {"PrueffensterGeschlossen", [] { NZ::MessagePrueffensterGeschlossen(); }, {}, "MPrueffensterGeschlossen()"},
        {"ExportFilterImportiert",
         [] { NZ::MessageExportFilterImportiert(); },
         {"DateiGeaendert"},
         "MExportFilterImportiert()"},
        {"StundenzahlGeaendert",
         [] { NZ::MessageStundenzahlGeaendert(); },
         {"MDatenStundenzahlGeaendert", "DateiGeaendert"},
         "MStundenzahlGeaendert()"},
        {"ImportFilterImportiert",
         [] { NZ::MessageImportFilterImportiert(); },
         {"DateiGeaendert"},
         "MImportFilterImportiert()"},
        {"WDBausteineGeaendert",
         [] { NZ::MessageWDBausteineGeaendert(); },
         {"DateiGeaendert"},
         "MWDBausteineGeaendert()"},
        {"LeistungsAnzeigeGeaendert",
         [] { NZ::MessageLeistungsAnzeigeGeaendert(); },
         {},
         "MLeistungsAnzeigeGeaendert()"},
        {"ListeKursInfoGeaendert",
         [] { NZ::MessageListeKursInfoGeaendert(12, "E", 2, "Info"); },
         {},
         "MListeKursInfoGeaendert(12,E,2,Info)"},
        {"WDBausteineImportiert",
         [] { NZ::MessageWDBausteineImportiert(); },
         {"DateiGeaendert"},
         "MWDBausteineImportiert()"},
        {"ListeZusatznoteGeaendert",
         [] { NZ::MessageListeZusatznoteGeaendert(12, "E", 2, "1"); },
         {},
         "MListeZusatznoteGeaendert(12,E,2,1)"},
        {"NotenImportMoeglich", [] { NZ::MessageNotenImportMoeglich(); }, {}, "MNotenImportMoeglich()"},
        {"ErlaubteKurseGeloescht",
         [] { NZ::MessageErlaubteKurseGeloescht(beispielMenge); },
         {"MDatenErlaubteKurseGeloescht(,4,7,)"},
         "MErlaubteKurseGeloescht(,4,7,)"},
        {"NeuerDateiName", [] { NZ::MessageNeuerDateiName(); }, {}, "MNeuerDateiName()"},
        {"PlanAnders", [] { NZ::MessagePlanAnders(); }, {"MDatenPlanAnders"}, "MPlanAnders()"},
        {"PlanImport", [] { NZ::MessagePlanImport(); }, {"MDatenPlanImport"}, "MPlanImport()"},
        {"PlanVersionenAnders", [] { NZ::MessagePlanVersionenAnders(4); }, {}, "MPlanVersionenAnders(4)"},
        {"NeueLernabschnitte", [] { NZ::MessageNeueLernabschnitte(); }, {}, "MNeueLernabschnitte()"},
        {"ZusatzdatenGeaendert",
         [] { NZ::MessageZusatzdatenGeaendert(); },
         {"MDatenZusatzdatenGeaendert", "DateiGeaendert"},
         "MZusatzdatenGeaendert()"},
        {"PortavoAnders", [] { NZ::MessagePortavoAnders(); }, {"DateiGeaendert"}, "MPortavoAnders()"},
        {"FehlStundenImportiert",
         [] { NZ::MessageFehlStundenImportiert(); },
         {"DateiGeaendert"},
         "MFehlStundenImportiert()"},
        {"ImportSchuelerID", [] { NZ::MessageImportSchuelerID(); }, {"DateiGeaendert"}, "MImportSchuelerID()"},
        {"SchuelerImportiert",
         [] { NZ::MessageSchuelerImportiert(beispielMenge); },
         {"MDatenSchuelerImportiert(,4,7,)"},
         "MSchuelerImportiert(,4,7,)"},
        {"KursgruppenAnAPOAnpassen",
         [] { NZ::MessageKursgruppenAnAPOAnpassen(); },
         {"MDatenKursgruppenAnAPOAnpassen"},
         "MKursgruppenAnAPOAnpassen()"},
    };
    return nachrichten;
}
} // namespace

TEST_F(NachrichtenzentrumTest, JedeNachrichtErreichtErstDasDatenmodulDannDieFensterVomLetztenZumErsten)
{
    OeffneABC();
    ASSERT_EQ(AlleNachrichten().size(), 56u);
    for (const Nachricht& nachricht : AlleNachrichten()) {
        protokoll.Eintraege.clear();
        nachricht.Senden();
        QStringList erwartet = nachricht.Datenmodul;
        for (const char* name : {"C", "B", "A"})
            erwartet.append(QString::fromLatin1(name) + QLatin1Char(':') + nachricht.Empfaenger);
        EXPECT_EQ(protokoll.Eintraege, erwartet)
            << "Message" << nachricht.Name << ": " << protokoll.Eintraege.join(" | ").toStdString();
    }
}

TEST_F(NachrichtenzentrumTest, GenauSechzehnNachrichtenMarkierenDasDokumentAlsGeaendert)
{
    QStringList markierend;
    for (const Nachricht& nachricht : AlleNachrichten()) {
        protokoll.Eintraege.clear();
        nachricht.Senden();
        if (protokoll.Eintraege.contains(QStringLiteral("DateiGeaendert")))
            markierend.append(QString::fromLatin1(nachricht.Name));
    }
    const QStringList erwartet = {"BasisTexteGeaendert",        "ListeAbiturdatenGeaendert",
                                  "ZeugnisVorgabenGeaendert",   "NeueKennungen",
                                  "ListeLernleistungGeaendert", "GlobaleTexteGeaendert",
                                  "KlausurplanungGeaendert",    "ExportFilterImportiert",
                                  "StundenzahlGeaendert",       "ImportFilterImportiert",
                                  "WDBausteineGeaendert",       "WDBausteineImportiert",
                                  "ZusatzdatenGeaendert",       "PortavoAnders",
                                  "FehlStundenImportiert",      "ImportSchuelerID"};
    EXPECT_EQ(markierend, erwartet) << markierend.join(", ").toStdString();
}

TEST_F(NachrichtenzentrumTest, OhneFensterLaufenDatenmodulUndGeaendertFlagTrotzdem)
{
    NZ::MessageStundenzahlGeaendert();
    NZ::MessageSchuelerGeaendert(2, 5);
    EXPECT_EQ(protokoll.Eintraege,
              (QStringList {"MDatenStundenzahlGeaendert", "DateiGeaendert", "MDatenSchuelerGeaendert(2,5)"}));
}

TEST_F(NachrichtenzentrumTest, OhneFensterSindDieFragenNeutralBeantwortet)
{
    EXPECT_TRUE(NZ::MessageFensterGesichert());
    EXPECT_FALSE(NZ::MessageOrganisationsfensterGeoeffnet());
    EXPECT_TRUE(NZ::MessageNotenImportMoeglich());
}

TEST_F(NachrichtenzentrumTest, FensterGesichertEndetBeimErstenNein)
{
    OeffneABC();
    fenster[1]->Gesichert = false;
    EXPECT_FALSE(NZ::MessageFensterGesichert());
    EXPECT_EQ(protokoll.Eintraege, (QStringList {"C:MFensterGesichert()", "B:MFensterGesichert()"}));
}

TEST_F(NachrichtenzentrumTest, NotenImportMoeglichFragtAlleUndVerknuepftMitUnd)
{
    OeffneABC();
    fenster[1]->ImportMoeglich = false;
    EXPECT_FALSE(NZ::MessageNotenImportMoeglich());
    EXPECT_EQ(protokoll.Eintraege,
              (QStringList {"C:MNotenImportMoeglich()", "B:MNotenImportMoeglich()", "A:MNotenImportMoeglich()"}));

    fenster[1]->ImportMoeglich = true;
    EXPECT_TRUE(NZ::MessageNotenImportMoeglich());
}

TEST_F(NachrichtenzentrumTest, OrganisationsfensterEndetBeimErstenJa)
{
    OeffneABC();
    EXPECT_FALSE(NZ::MessageOrganisationsfensterGeoeffnet());
    protokoll.Eintraege.clear();
    fenster[1]->Organisation = true;
    EXPECT_TRUE(NZ::MessageOrganisationsfensterGeoeffnet());
    EXPECT_EQ(protokoll.Eintraege,
              (QStringList {"C:MOrganisationsfensterGeoeffnet()", "B:MOrganisationsfensterGeoeffnet()"}));
}

TEST_F(NachrichtenzentrumTest, UebergehenSchlucktGenauDasEigeneEcho)
{
    OeffneABC();
    for (auto& f : fenster)
        f->MitUebergehen = true;
    Protokollfenster& b = *fenster[1];
    b.Senden([] { NZ::MessageSchuelerGeaendert(3, 3); });
    EXPECT_EQ(protokoll.Eintraege,
              (QStringList {"MDatenSchuelerGeaendert(3,3)", "C:MSchuelerGeaendert(3,3)",
                            "B:übergangen:MSchuelerGeaendert", "A:MSchuelerGeaendert(3,3)"}));
    EXPECT_FALSE(b.Uebergehen());

    protokoll.Eintraege.clear();
    NZ::MessageNeuesHalbjahr();
    EXPECT_EQ(protokoll.Eintraege, (QStringList {"C:MNeuesHalbjahr()", "B:MNeuesHalbjahr()", "A:MNeuesHalbjahr()"}));
}

TEST_F(NachrichtenzentrumTest, AnmeldungNummeriertUndBeschriftetDasFenstermenue)
{
    EXPECT_EQ(MenueBeschriftungen(), (QStringList {"Hilfe", "-", "kein Fenster"}));
    Oeffne(QStringLiteral("A"));
    // The first window takes over the "kein Fenster" entry.
    EXPECT_EQ(MenueBeschriftungen(), (QStringList {"Hilfe", "-", "A"}));
    Oeffne(QStringLiteral("B"));
    Oeffne(QStringLiteral("C"));
    EXPECT_EQ(MenueBeschriftungen(), (QStringList {"Hilfe", "-", "A", "B", "C"}));
    for (qint64 i = 0; i < 3; ++i) {
        EXPECT_EQ(fenster[i]->FensterIndex, i);
        EXPECT_EQ(NZ::Menue().Eintrag(i).Index, i);
    }
}

TEST_F(NachrichtenzentrumTest, SchliesstBRuecktCAufPositionEinsUndDasLetzteMenueelementEntfaellt)
{
    OeffneABC();
    Protokollfenster& a = *fenster[0];
    Protokollfenster& b = *fenster[1];
    Protokollfenster& c = *fenster[2];
    NZ::Abmelden(&b);
    EXPECT_EQ(a.FensterIndex, 0);
    EXPECT_EQ(b.FensterIndex, -1);
    EXPECT_EQ(c.FensterIndex, 1);
    EXPECT_EQ(MenueBeschriftungen(), (QStringList {"Hilfe", "-", "A", "C"}));
    EXPECT_EQ(NZ::Fenster(1), &c);

    NZ::MessageNeuesHalbjahr();
    EXPECT_EQ(protokoll.Eintraege, (QStringList {"C:MNeuesHalbjahr()", "A:MNeuesHalbjahr()"}));

    // Captions move forward and are not read again from the windows.
    c.Name = QStringLiteral("C neu");
    NZ::Abmelden(&a);
    EXPECT_EQ(c.FensterIndex, 0);
    EXPECT_EQ(MenueBeschriftungen(), (QStringList {"Hilfe", "-", "C"}));
    NZ::FensterTitelAendern(0);
    EXPECT_EQ(MenueBeschriftungen(), (QStringList {"Hilfe", "-", "C neu"}));
}

TEST_F(NachrichtenzentrumTest, EinSpaeterAngemeldetesFensterBehaeltSeinePosition)
{
    OeffneABC();
    Oeffne(QStringLiteral("D"));
    NZ::Abmelden(fenster[0].get());
    EXPECT_EQ(fenster[2]->FensterIndex, 1);
    NZ::Abmelden(fenster[3].get());
    EXPECT_EQ(fenster[2]->FensterIndex, 1);
    EXPECT_EQ(MenueBeschriftungen(), (QStringList {"Hilfe", "-", "B", "C"}));
}

TEST_F(NachrichtenzentrumTest, NachDemLetztenFensterBleibtKeinFensterUndWirdDeaktiviert)
{
    Protokollfenster& a = Oeffne(QStringLiteral("A"));
    Oeffne(QStringLiteral("B"));
    NZ::FensterMenueEnable();
    EXPECT_TRUE(NZ::Menue().Eintrag(0).Aktiviert);
    EXPECT_TRUE(NZ::Menue().Eintrag(1).Aktiviert);

    NZ::Abmelden(fenster[1].get());
    // While windows are registered, enabling never disables an entry.
    NZ::FensterMenueEnable();
    EXPECT_TRUE(NZ::Menue().Eintrag(0).Aktiviert);

    NZ::Abmelden(&a);
    EXPECT_EQ(MenueBeschriftungen(), (QStringList {"Hilfe", "-", "kein Fenster"}));
    NZ::FensterMenueEnable();
    EXPECT_FALSE(NZ::Menue().Eintrag(0).Aktiviert);
}

TEST_F(NachrichtenzentrumTest, NeueEintraegeSindNichtVonSelbstAktiviert)
{
    Oeffne(QStringLiteral("A"));
    Oeffne(QStringLiteral("B"));
    EXPECT_FALSE(NZ::Menue().Eintrag(1).Aktiviert);
}

TEST_F(NachrichtenzentrumTest, ZweitesAbmeldenEntferntKeinAnderesFenster)
{
    OeffneABC();
    Protokollfenster& b = *fenster[1];
    NZ::Abmelden(&b);
    NZ::Abmelden(&b);
    EXPECT_EQ(NZ::AnzahlFenster(), 2);
    EXPECT_EQ(fenster[0]->FensterIndex, 0);
    EXPECT_EQ(fenster[2]->FensterIndex, 1);
    EXPECT_EQ(MenueBeschriftungen(), (QStringList {"Hilfe", "-", "A", "C"}));
}

TEST_F(NachrichtenzentrumTest, AbmeldenPrueftDassDasFensterAnSeinerPositionSteht)
{
    OeffneABC();
    Protokollfenster& c = *fenster[2];
    // A window whose index was overwritten still leaves from its own place.
    c.FensterIndex = 0;
    NZ::Abmelden(&c);
    EXPECT_EQ(NZ::AnzahlFenster(), 2);
    EXPECT_EQ(NZ::Fenster(0), fenster[0].get());
    EXPECT_EQ(NZ::Fenster(1), fenster[1].get());
    EXPECT_EQ(MenueBeschriftungen(), (QStringList {"Hilfe", "-", "A", "B"}));
}

TEST_F(NachrichtenzentrumTest, EinNichtAngemeldetesFensterAbzumeldenAendertNichts)
{
    OeffneABC();
    Protokoll anderes;
    Protokollfenster fremd(QStringLiteral("X"), anderes);
    NZ::Abmelden(&fremd);
    // Its stale index names B's position; B stays.
    fremd.FensterIndex = 1;
    NZ::Abmelden(&fremd);
    EXPECT_EQ(NZ::AnzahlFenster(), 3);
    EXPECT_EQ(NZ::Fenster(1), fenster[1].get());
    EXPECT_EQ(MenueBeschriftungen(), (QStringList {"Hilfe", "-", "A", "B", "C"}));
}

TEST_F(NachrichtenzentrumTest, EinZerstoertesFensterVerlaesstDieRegistrierung)
{
    OeffneABC();
    fenster.erase(fenster.begin() + 1);
    EXPECT_EQ(NZ::AnzahlFenster(), 2);
    EXPECT_EQ(fenster[1]->FensterIndex, 1);
    NZ::MessageNeuesHalbjahr();
    EXPECT_EQ(protokoll.Eintraege, (QStringList {"C:MNeuesHalbjahr()", "A:MNeuesHalbjahr()"}));
}

TEST_F(NachrichtenzentrumTest, EinWaehrendDerZustellungGeoeffnetesFensterHoertDieseNachrichtNicht)
{
    OeffneABC();
    fenster[1]->Bei = [this](const QString&) {
        if (fenster.size() == 3)
            Oeffne(QStringLiteral("D"));
    };
    NZ::MessageNeuesHalbjahr();
    EXPECT_EQ(protokoll.Eintraege, (QStringList {"C:MNeuesHalbjahr()", "B:MNeuesHalbjahr()", "A:MNeuesHalbjahr()"}));
    protokoll.Eintraege.clear();
    NZ::MessageNeuesHalbjahr();
    EXPECT_EQ(protokoll.Eintraege.first(), QStringLiteral("D:MNeuesHalbjahr()"));
}

TEST_F(NachrichtenzentrumTest, EinFensterDasSichImHandlerSchliesstHaeltDieZustellungNichtAuf)
{
    OeffneABC();
    Protokollfenster& c = *fenster[2];
    c.Bei = [&c](const QString&) { c.FensterSchliessen(false); };
    NZ::MessageNeuesHalbjahr();
    EXPECT_EQ(protokoll.Eintraege, (QStringList {"C:MNeuesHalbjahr()", "B:MNeuesHalbjahr()", "A:MNeuesHalbjahr()"}));
}

TEST_F(NachrichtenzentrumTest, SchliesstEinHandlerWeitereFensterWirdKeinesUebersprungenOderWiederholt)
{
    OeffneABC();
    Oeffne(QStringLiteral("D"));
    Protokollfenster& b = *fenster[1];
    Protokollfenster& d = *fenster[3];
    // D closes B, a window at a lower position: C must neither be skipped
    // nor D told twice.
    d.Bei = [&b](const QString&) { b.FensterSchliessen(false); };
    NZ::MessageNeuesHalbjahr();
    EXPECT_EQ(protokoll.Eintraege, (QStringList {"D:MNeuesHalbjahr()", "C:MNeuesHalbjahr()", "A:MNeuesHalbjahr()"}));

    // C closes itself and A: nothing is left to tell, and nothing overruns.
    protokoll.Eintraege.clear();
    Protokollfenster& a = *fenster[0];
    Protokollfenster& c = *fenster[2];
    d.Bei = nullptr;
    c.Bei = [&a, &c](const QString&) {
        c.FensterSchliessen(false);
        a.FensterSchliessen(false);
    };
    NZ::MessageNeuesHalbjahr();
    EXPECT_EQ(protokoll.Eintraege, (QStringList {"D:MNeuesHalbjahr()", "C:MNeuesHalbjahr()"}));
    EXPECT_EQ(NZ::AnzahlFenster(), 1);
    EXPECT_EQ(d.FensterIndex, 0);
}

TEST_F(NachrichtenzentrumTest, EinVerschachtelterSenderLiestDieRegistrierungNeu)
{
    OeffneABC();
    fenster[2]->Bei = [](const QString& empfaenger) {
        if (empfaenger == QStringLiteral("MNeuesHalbjahr"))
            NZ::MessageNeueLernabschnitte();
    };
    NZ::MessageNeuesHalbjahr();
    EXPECT_EQ(protokoll.Eintraege,
              (QStringList {"C:MNeuesHalbjahr()", "C:MNeueLernabschnitte()", "B:MNeueLernabschnitte()",
                            "A:MNeueLernabschnitte()", "B:MNeuesHalbjahr()", "A:MNeuesHalbjahr()"}));
}

TEST_F(NachrichtenzentrumTest, EinFehlerImHandlerBeendetDieZustellungUndErreichtDenSender)
{
    OeffneABC();
    fenster[1]->Bei = [](const QString&) { throw std::runtime_error("Fehler im Fenster"); };
    EXPECT_THROW(NZ::MessageBasisTexteGeaendert(), std::runtime_error);
    EXPECT_EQ(protokoll.Eintraege,
              (QStringList {"MDatenBasisTexteGeaendert", "DateiGeaendert", "C:MBasisTexteGeaendert()",
                            "B:MBasisTexteGeaendert()"}));
}

TEST_F(NachrichtenzentrumTest, FensterZeigenHoltDasFensterDerPositionNachVorne)
{
    OeffneABC();
    NZ::FensterZeigen(1);
    EXPECT_EQ(fenster[1]->NachVorne, 1);
    EXPECT_EQ(fenster[0]->NachVorne + fenster[2]->NachVorne, 0);
    // A position outside the registry shows nothing and does no harm.
    NZ::FensterZeigen(7);
    NZ::FensterTitelAendern(-1);
}

TEST_F(NachrichtenzentrumTest, AlleFensterSchliessenEndetAuchWennEinFensterVerweigert)
{
    OeffneABC();
    fenster[1]->Verweigert = true;
    NZ::AlleFensterSchliessen();
    EXPECT_EQ(NZ::AnzahlFenster(), 0);
    for (auto& f : fenster)
        EXPECT_TRUE(f->Geschlossen) << f->Name.toStdString();
    EXPECT_EQ(MenueBeschriftungen(), (QStringList {"Hilfe", "-", "kein Fenster"}));
}

namespace
{
// A window whose closing opens a successor, again and again.
struct Wiedergaenger : Protokollfenster
{
    Wiedergaenger(Protokoll& protokoll, std::vector<std::unique_ptr<Wiedergaenger>>& alle)
        : Protokollfenster(QStringLiteral("W"), protokoll)
        , zLog(protokoll)
        , zAlle(alle)
    {
    }
    bool FensterSchliessen(bool erzwingen) override
    {
        const bool zu = Protokollfenster::FensterSchliessen(erzwingen);
        zAlle.push_back(std::make_unique<Wiedergaenger>(zLog, zAlle));
        return zu;
    }
    Protokoll& zLog;
    std::vector<std::unique_ptr<Wiedergaenger>>& zAlle;
};
} // namespace

TEST_F(NachrichtenzentrumTest, AlleFensterSchliessenEndetAuchWennSchliessenNeueFensterOeffnet)
{
    Protokollfenster& a = Oeffne(QStringLiteral("A"));
    std::vector<std::unique_ptr<Wiedergaenger>> wiedergaenger;
    wiedergaenger.reserve(64);
    wiedergaenger.push_back(std::make_unique<Wiedergaenger>(protokoll, wiedergaenger));
    NZ::AlleFensterSchliessen();
    EXPECT_TRUE(a.Geschlossen);
    EXPECT_LE(NZ::AnzahlFenster(), 1);
    wiedergaenger.clear();
}

TEST_F(NachrichtenzentrumTest, AlleFensterSchliessenOhneFensterKehrtSofortZurueck)
{
    NZ::AlleFensterSchliessen();
    EXPECT_EQ(NZ::AnzahlFenster(), 0);
}

TEST_F(NachrichtenzentrumTest, EinInstallierterSchliesserUebernimmtDasSchliessen)
{
    OeffneABC();
    int aufrufe = 0;
    NZ::SetzeFensterSchliesser([&aufrufe] {
        ++aufrufe;
        NZ::RegistrierteFensterSchliessen();
    });
    NZ::AlleFensterSchliessen();
    EXPECT_EQ(aufrufe, 1);
    EXPECT_EQ(NZ::AnzahlFenster(), 0);
}

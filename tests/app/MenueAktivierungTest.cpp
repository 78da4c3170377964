#include "AppFixtur.h"

#include "ui/core/Menuebefehle.h"

#include <QLineEdit>

namespace
{
// The items below the titles that can be chosen now.
QStringList Aktive()
{
    QStringList namen;
    for (const QAction* a : Menue::Instanz().Eintraege()) {
        if (a->isEnabled() && a->isVisible())
            namen.append(a->objectName());
    }
    return namen;
}
} // namespace

class MenueAktivierungTest : public AppTest
{ };

TEST_F(MenueAktivierungTest, OhneDokumentSindNurUeberNeuOeffnenBeendenUndKlausurenWaehlbar)
{
    App().MenueAktualisieren();
    // "Klausuren..." is bound, but its sub-menu "Drucken" cannot be opened.
    EXPECT_EQ(Aktive(), (QStringList {"KUVRAMenu", "AblageNeu", "AblageOeffnen", "DruckenKlausuren", "AblageBeenden"}));
    EXPECT_FALSE(Aktiv(QStringLiteral("AblageDrucken2")));
    for (QAction* titel : Menue::Instanz().Titel())
        EXPECT_TRUE(titel->isEnabled());
}

TEST_F(MenueAktivierungTest, MitDokumentFolgtSichernDenUngesichertenAenderungen)
{
    Zustand.DokumentGeoeffnet = true;
    App().MenueAktualisieren();
    EXPECT_FALSE(Aktiv(QStringLiteral("AblageSichern")));
    Zustand.Geaendert = true;
    App().MenueAktualisieren();
    EXPECT_TRUE(Aktiv(QStringLiteral("AblageSichern")));
}

TEST_F(MenueAktivierungTest, MitDokumentSindDieDokumentbefehleWaehlbar)
{
    Zustand.DokumentGeoeffnet = true;
    App().MenueAktualisieren();
    for (const char* name :
         {"AblageSichernUnter", "AblageDatenAustausch",   "AblageImportieren",    "ImportKUVRA",
          "ImportCSV",          "ImportSchild",           "AblageExportieren",    "ExportAllgemein",
          "ExportSchild",       "AblageKUVRAlite",        "KUVRAliteVorbereiten", "KUVRAliteEinlesen",
          "AblageNotenlisten",  "NotenlistenVorbereiten", "NotenlistenEinlesen",  "AblageFormular",
          "AblageListen",       "AblageDrucken2",         "DruckenFormular",      "DruckenJahrgangsliste",
          "DruckenKlausuren",   "BearbeitenVorgaben",     "DatenGesamtliste",     "DatenJahrgangslisten",
          "DatenEingeben",      "DatenPruefen",           "DatenVorgaben",        "OrgaBlocken",
          "OrgaLehrer",         "OrgaStundenplan",        "OrgaKlausurplanung"})
        EXPECT_TRUE(Aktiv(QLatin1String(name))) << name;
    // Only windows serve "Drucken ..."; with none in front it stays disabled.
    EXPECT_FALSE(Aktiv(QStringLiteral("AblageDrucken")));
}

TEST_F(MenueAktivierungTest, KurslistenUebersichtUndStundenplaeneBrauchenDieAktuelleBlockung)
{
    const QStringList blockungsabhaengig {"DruckenKursliste", "DruckenStundenplan", "OrgaKursListen", "OrgaUebersicht"};
    Zustand.DokumentGeoeffnet = true;
    App().MenueAktualisieren();
    for (const QString& name : blockungsabhaengig)
        EXPECT_FALSE(Aktiv(name)) << name.toStdString();
    Zustand.AktuelleBlockung = true;
    App().MenueAktualisieren();
    for (const QString& name : blockungsabhaengig)
        EXPECT_TRUE(Aktiv(name)) << name.toStdString();
    // Un-marking the blocking disables them at the next update.
    Zustand.AktuelleBlockung = false;
    App().MenueAktualisieren();
    for (const QString& name : blockungsabhaengig)
        EXPECT_FALSE(Aktiv(name)) << name.toStdString();
}

TEST_F(MenueAktivierungTest, EinOrganisationsfensterSperrtBlockenLehrerStundenplanUndKlausurplanung)
{
    Zustand.DokumentGeoeffnet = true;
    Zustand.AktuelleBlockung = true;
    Zustand.OrganisationsfensterGeoeffnet = true;
    App().MenueAktualisieren();
    for (const char* name : {"OrgaBlocken", "OrgaLehrer", "OrgaStundenplan", "OrgaKlausurplanung"})
        EXPECT_FALSE(Aktiv(QLatin1String(name))) << name;
    // The blocking condition alone decides these two.
    EXPECT_TRUE(Aktiv(QStringLiteral("OrgaKursListen")));
    EXPECT_TRUE(Aktiv(QStringLiteral("OrgaUebersicht")));
}

TEST_F(MenueAktivierungTest, DasModellMeldetEinOffenesOrganisationsfenster)
{
    EXPECT_FALSE(MenueZustand::AusModell().OrganisationsfensterGeoeffnet);
    auto* liste = new Dokumentfenster(QStringLiteral("Gesamtliste"));
    EXPECT_FALSE(MenueZustand::AusModell().OrganisationsfensterGeoeffnet);
    auto* blocken = new Dokumentfenster(QStringLiteral("Blocken"), true);
    EXPECT_TRUE(MenueZustand::AusModell().OrganisationsfensterGeoeffnet);
    blocken->close();
    EXPECT_FALSE(MenueZustand::AusModell().OrganisationsfensterGeoeffnet);
    liste->close();
    // No document can be open yet.
    EXPECT_FALSE(MenueZustand::AusModell().DokumentGeoeffnet);
}

TEST_F(MenueAktivierungTest, DasFenstermenueWirdFreigegebenSobaldEinFensterOffenIst)
{
    Dokumentfenster fenster(QStringLiteral("Gesamtliste"));
    App().MenueAktualisieren();
    EXPECT_TRUE(Nachrichtenzentrum::Menue().Eintrag(0).Aktiviert);
    EXPECT_EQ(Nachrichtenzentrum::Menue().Eintrag(0).Beschriftung, QStringLiteral("Gesamtliste"));
}

TEST_F(MenueAktivierungTest, DruckenGibtNurDasFensterFreiDasEsBindet)
{
    Zustand.DokumentGeoeffnet = true;
    Dokumentfenster liste(QStringLiteral("Gesamtliste"));
    Dokumentfenster andere(QStringLiteral("Import"));
    Menuebefehle::Binden(&liste, QStringLiteral("AblageDrucken"), [] { return true; });
    Menuebefehle::BindeMenueEreignis(&liste, [] { MenueEintraege::AblageDrucken()->setEnabled(true); });

    liste.show();
    liste.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&liste));
    App().MenueAktualisieren();
    EXPECT_TRUE(Aktiv(QStringLiteral("AblageDrucken")));

    andere.show();
    andere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&andere));
    App().MenueAktualisieren();
    EXPECT_FALSE(Aktiv(QStringLiteral("AblageDrucken")));
}

TEST_F(MenueAktivierungTest, DieEinfachenBearbeitenEintraegeFolgenDemFokussiertenFeld)
{
    Dokumentfenster fenster(QStringLiteral("Schüler"));
    auto* feld = new QLineEdit(QStringLiteral("Meier"), &fenster);
    fenster.setCentralWidget(feld);
    fenster.show();
    fenster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    feld->setFocus();
    feld->deselect();
    App().MenueAktualisieren();
    EXPECT_FALSE(Aktiv(QStringLiteral("EditCopy")));
    EXPECT_TRUE(Aktiv(QStringLiteral("EditPaste")));
    EXPECT_TRUE(Aktiv(QStringLiteral("EditSelectAll")));

    // "Alles auswählen" reaches the field; then copy and delete can be chosen.
    App().Befehl(QStringLiteral("EditSelectAll"));
    EXPECT_EQ(feld->selectedText(), QStringLiteral("Meier"));
    App().MenueAktualisieren();
    EXPECT_TRUE(Aktiv(QStringLiteral("EditCopy")));
    EXPECT_TRUE(Aktiv(QStringLiteral("EditClear")));
    App().Befehl(QStringLiteral("EditClear"));
    EXPECT_EQ(feld->text(), QString());

    // A password field gives nothing away.
    feld->setText(QStringLiteral("geheim"));
    feld->setEchoMode(QLineEdit::Password);
    feld->selectAll();
    App().MenueAktualisieren();
    EXPECT_FALSE(Aktiv(QStringLiteral("EditCopy")));
    EXPECT_FALSE(Aktiv(QStringLiteral("EditCut")));
}

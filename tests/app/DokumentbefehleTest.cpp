#include "AppFixtur.h"

#include "app/Hauptfenster.h"
#include "document/BasisEinstellungen.h"
#include "document/KUVRADaten.h"
#include "document/FrischeDokumentdaten.h"
#include "document/Security.h"
#include "rules/APOTestdaten.h"
#include "ui/blocking/BlockFenster.h"
#include "ui/core/Einzelfenster.h"
#include "ui/core/Seitenpanel.h"

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

namespace
{
// The document commands of the menu bar on real document files: a small
// rule file in a folder "APO" of the test's own.
class DokumentbefehleTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        App().SetzeZustandsquelle({}); // the program's own state
        FrischeDokumentdaten(zOrdner);
        QFile regeln(Regeldatei());
        ASSERT_TRUE(regeln.open(QIODevice::WriteOnly));
        regeln.write(APOTestdaten::Bytes(APOTestdaten::Quelle(126, 3)));
    }

    void TearDown() override
    {
        KUVRADaten::SetzeAPOOrdner(QString());
        KUVRADaten::Zuruecksetzen();
        KUVRADaten::Init();
        BasisEinstellungen::Init();
        AppTest::TearDown();
    }

    QString Pfad(const QString& name) const { return zOrdner.filePath(name); }
    QString Regeldatei() const { return zOrdner.filePath(QStringLiteral("APO/abi.apo")); }

    QTemporaryDir zOrdner;
};
} // namespace

TEST_F(DokumentbefehleTest, NeuSichernUnterUndOeffnenUeberDasMenue)
{
    App().initialisiert = true;
    App().DocumentOpened(QString());

    // "Neu": where to put it, then the rule file.
    Rec->SpeicherAntworten = {Pfad(QStringLiteral("Schule"))};
    Rec->DateiAntworten = {Regeldatei()};
    App().Befehl(QStringLiteral("AblageNeu"));
    ASSERT_TRUE(KUVRADaten::aktuelleDatei->Geoeffnet()) << Rec->Meldungen.join("\n").toStdString();
    EXPECT_TRUE(QFile::exists(Pfad(QStringLiteral("Schule.kvd"))));
    // No document window exists yet: the main window keeps the menu bar.
    ASSERT_NE(App().HauptfensterObjekt(), nullptr);
    EXPECT_TRUE(App().HauptfensterObjekt()->isVisible());
    App().MenueAktualisieren();
    EXPECT_FALSE(Aktiv(QStringLiteral("AblageSichern")));
    EXPECT_TRUE(Aktiv(QStringLiteral("AblageSichernUnter")));
    EXPECT_TRUE(Aktiv(QStringLiteral("DatenGesamtliste")));
    EXPECT_TRUE(Aktiv(QStringLiteral("OrgaBlocken")));
    EXPECT_FALSE(Aktiv(QStringLiteral("OrgaKursListen")));

    // A change enables "Sichern"; saving disables it again.
    KUVRADaten::DateiGeaendert();
    App().MenueAktualisieren();
    EXPECT_TRUE(Aktiv(QStringLiteral("AblageSichern")));
    App().Befehl(QStringLiteral("AblageSichern"));
    App().MenueAktualisieren();
    EXPECT_FALSE(Aktiv(QStringLiteral("AblageSichern")));

    // "Sichern unter ...": the document lives on under the new name.
    Rec->SpeicherAntworten = {Pfad(QStringLiteral("Kopie"))};
    App().Befehl(QStringLiteral("AblageSichernUnter"));
    EXPECT_TRUE(QFile::exists(Pfad(QStringLiteral("Kopie.kvd"))));
    EXPECT_EQ(KUVRADaten::aktuelleDatei->DateiName, QStringLiteral("Kopie.kvd"));

    // "Öffnen ...": the unchanged document closes without a question, the
    // chosen one opens.
    Rec->Anfragen.clear();
    Rec->DateiAntworten = {Pfad(QStringLiteral("Schule.kvd"))};
    App().Befehl(QStringLiteral("AblageOeffnen"));
    ASSERT_TRUE(KUVRADaten::aktuelleDatei->Geoeffnet()) << Rec->Meldungen.join("\n").toStdString();
    EXPECT_EQ(KUVRADaten::aktuelleDatei->DateiName, QStringLiteral("Schule.kvd"));
    EXPECT_TRUE(Rec->Anfragen.isEmpty());
    EXPECT_TRUE(App().HauptfensterObjekt()->isVisible());

    // Quitting with the document unchanged: the program ends at once.
    App().Befehl(QStringLiteral("AblageBeenden"));
    EXPECT_EQ(Programmenden, 1);
}

TEST_F(DokumentbefehleTest, BeendenMitAenderungenFragtUndNeinBeendetOhneZuSichern)
{
    App().initialisiert = true;
    App().DocumentOpened(QString());
    Rec->SpeicherAntworten = {Pfad(QStringLiteral("Schule"))};
    Rec->DateiAntworten = {Regeldatei()};
    App().Befehl(QStringLiteral("AblageNeu"));
    ASSERT_TRUE(KUVRADaten::aktuelleDatei->Geoeffnet());
    KUVRADaten::DateiGeaendert();

    Rec->Antworten = {DialogKnopf::Alternativ}; // "Nein"
    App().Befehl(QStringLiteral("AblageBeenden"));
    ASSERT_EQ(Rec->Anfragen.size(), 1);
    EXPECT_EQ(Rec->Anfragen[0].Titel, QStringLiteral("Datei sichern?"));
    EXPECT_EQ(Programmenden, 1);
}

TEST_F(DokumentbefehleTest, BlockenOeffnetDasEineBlockungsfenster)
{
    App().initialisiert = true;
    App().DocumentOpened(QString());
    // Without a document nothing opens.
    App().Befehl(QStringLiteral("OrgaBlocken"));
    EXPECT_EQ(Einzelfenster<BlockFenster>::Vorhanden(), nullptr);

    Rec->SpeicherAntworten = {Pfad(QStringLiteral("Schule"))};
    Rec->DateiAntworten = {Regeldatei()};
    App().Befehl(QStringLiteral("AblageNeu"));
    ASSERT_TRUE(KUVRADaten::aktuelleDatei->Geoeffnet());
    App().Befehl(QStringLiteral("OrgaBlocken"));
    QPointer<BlockFenster> fenster = Einzelfenster<BlockFenster>::Vorhanden();
    ASSERT_NE(fenster, nullptr);
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Blocken"));
    EXPECT_EQ(fenster->Panel()->SelectedPanelIndex(), 0);
    // The menu bar and the toolbar lie outside the design's content area.
    EXPECT_EQ(fenster->Inhalt()->size(), QSize(BlockFenster::Designbreite, BlockFenster::Designhoehe));
    EXPECT_TRUE(Rec->Meldungen.isEmpty()) << Rec->Meldungen.join("\n").toStdString();

    // While it is open the command is off; asked again, the same window.
    App().MenueAktualisieren();
    EXPECT_FALSE(Aktiv(QStringLiteral("OrgaBlocken")));
    App().Befehl(QStringLiteral("OrgaBlocken"));
    EXPECT_EQ(Einzelfenster<BlockFenster>::Vorhanden(), fenster.data());

    fenster->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fenster.isNull());
    App().MenueAktualisieren();
    EXPECT_TRUE(Aktiv(QStringLiteral("OrgaBlocken")));
}

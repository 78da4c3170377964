#include "ui/core/Nachrichtenfenster.h"

#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "support/Nachrichtenprotokoll.h"
#include "ui/core/FensterMenueAnsicht.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace NZ = Nachrichtenzentrum;

namespace
{
// A message window that writes the messages it cares about into a log.
class Testfenster : public Nachrichtenfenster
{
public:
    Testfenster(const QString& titel, Protokoll& protokoll)
        : Nachrichtenfenster(titel)
        , zProtokoll(protokoll)
    {
    }

    bool Verweigern = false;
    bool Gesichert = true;
    std::function<void()> Bei;

    void SendeSchuelerGeaendert(qint64 alt, qint64 neu)
    {
        zNachrichtUebergehen = true;
        NZ::MessageSchuelerGeaendert(alt, neu);
    }

    void MSchuelerGeaendert(qint64 alt, qint64 neu) override
    {
        if (NachrichtUebergehen()) {
            Schreibe(QStringLiteral("übergangen"));
            return;
        }
        Schreibe(QStringLiteral("MSchuelerGeaendert(%1,%2)").arg(alt).arg(neu));
    }
    void MBasisTexteGeaendert() override
    {
        Schreibe(QStringLiteral("MBasisTexteGeaendert geaendert=%1")
                     .arg(KUVRADaten::aktuelleDatei->Geaendert ? "ja" : "nein"));
    }
    void MNeuesHalbjahr() override
    {
        if (NachrichtUebergehen()) {
            Schreibe(QStringLiteral("übergangen"));
            return;
        }
        Schreibe(QStringLiteral("MNeuesHalbjahr"));
    }
    bool MFensterGesichert() override
    {
        Schreibe(QStringLiteral("MFensterGesichert"));
        return Gesichert;
    }

protected:
    bool Event_CancelClosing(bool) override { return Verweigern; }

private:
    void Schreibe(const QString& eintrag)
    {
        zProtokoll.Schreiben(windowTitle() + QLatin1Char(':') + eintrag);
        if (Bei)
            Bei();
    }

    Protokoll& zProtokoll;
};

// A window that derives from the base and overrides nothing.
class LeeresFenster : public Nachrichtenfenster
{
public:
    using Nachrichtenfenster::Nachrichtenfenster;
};

void Aufraeumen()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class NachrichtenfensterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        NZ::Init();
        NZ::Menue().Zuruecksetzen();
        KUVRADaten::Init();
    }
    void TearDown() override
    {
        NZ::AlleFensterSchliessen();
        Aufraeumen();
        NZ::SetzeDatenmodul(nullptr);
        NZ::Init();
        NZ::Menue().Zuruecksetzen();
    }

    Testfenster* Oeffne(const QString& titel)
    {
        auto* fenster = new Testfenster(titel, protokoll);
        fenster->show();
        return fenster;
    }

    // A caption as the menu shows it: the access key's "&" goes, "&&" is one "&".
    static QString Angezeigt(const QString& text)
    {
        QString ergebnis;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
                ++i;
            ergebnis += text.at(i);
        }
        return ergebnis;
    }

    static QStringList Menueeintraege(QMainWindow* fenster)
    {
        // The Window menu as the window's own menu bar shows it.
        for (QAction* titel : fenster->menuBar()->actions()) {
            if (titel->menu() == nullptr || Angezeigt(titel->text()) != QStringLiteral("Fenster"))
                continue;
            QStringList texte;
            for (QAction* aktion : titel->menu()->actions())
                texte.append(aktion->isSeparator() ? QStringLiteral("-") : Angezeigt(aktion->text()));
            return texte;
        }
        return {QStringLiteral("kein Menü")};
    }

    Protokoll protokoll;
};
} // namespace

TEST_F(NachrichtenfensterTest, JedesFensterZeigtDasFenstermenueMitAllenRegistriertenFenstern)
{
    Testfenster* a = Oeffne("A");
    Testfenster* b = Oeffne("B");
    Testfenster* c = Oeffne("C");
    EXPECT_EQ(a->FensterIndex, 0);
    EXPECT_EQ(b->FensterIndex, 1);
    EXPECT_EQ(c->FensterIndex, 2);
    for (QMainWindow* fenster :
         {static_cast<QMainWindow*>(a), static_cast<QMainWindow*>(b), static_cast<QMainWindow*>(c)})
        EXPECT_EQ(Menueeintraege(fenster), (QStringList {"Hilfe", "-", "A", "B", "C"}));

    QAction* hilfe = a->Fenstermenue()->actions().first();
    EXPECT_EQ(hilfe->objectName(), "HilfeItem");
    EXPECT_EQ(hilfe->shortcut(), QKeySequence(QStringLiteral("Ctrl+H")));
    EXPECT_EQ(a->Fenstermenue()->EintragAktion(2)->objectName(), "FensterItem");
    EXPECT_EQ(a->Fenstermenue()->EintragAktion(2)->property("Index").toLongLong(), 2);
}

TEST_F(NachrichtenfensterTest, SchliesstBRuecktCNachUndDieMenuesFolgen)
{
    Testfenster* a = Oeffne("A");
    QPointer<Testfenster> b = Oeffne("B");
    Testfenster* c = Oeffne("C");
    EXPECT_TRUE(b->close());
    EXPECT_EQ(a->FensterIndex, 0);
    EXPECT_EQ(c->FensterIndex, 1);
    EXPECT_EQ(Menueeintraege(a), (QStringList {"Hilfe", "-", "A", "C"}));
    EXPECT_EQ(Menueeintraege(c), (QStringList {"Hilfe", "-", "A", "C"}));

    // A second close event of the closed window deregisters nobody else.
    ASSERT_FALSE(b.isNull());
    b->close();
    EXPECT_EQ(NZ::AnzahlFenster(), 2);
    EXPECT_EQ(c->FensterIndex, 1);

    Aufraeumen();
    EXPECT_TRUE(b.isNull()) << "a closed window is gone";
    EXPECT_EQ(NZ::AnzahlFenster(), 2);
}

TEST_F(NachrichtenfensterTest, ZustellungErreichtDatenmodulFlagUndFensterInDieserReihenfolge)
{
    Testfenster* a = Oeffne("A");
    Oeffne("B");
    Oeffne("C");
    NZ::SetzeDatenmodul(std::make_shared<Protokollmodul>(protokoll));

    NZ::MessageSchuelerGeaendert(0, 4);
    EXPECT_EQ(protokoll.Eintraege,
              (QStringList {"MDatenSchuelerGeaendert(0,4)", "C:MSchuelerGeaendert(0,4)", "B:MSchuelerGeaendert(0,4)",
                            "A:MSchuelerGeaendert(0,4)"}));

    protokoll.Eintraege.clear();
    NZ::MessageNeuesHalbjahr();
    EXPECT_EQ(protokoll.Eintraege, (QStringList {"C:MNeuesHalbjahr", "B:MNeuesHalbjahr", "A:MNeuesHalbjahr"}));

    // With the document's own data module, the windows find the document
    // already marked changed.
    KUVRADaten::Init();
    protokoll.Eintraege.clear();
    NZ::MessageBasisTexteGeaendert();
    EXPECT_EQ(protokoll.Eintraege,
              (QStringList {"C:MBasisTexteGeaendert geaendert=ja", "B:MBasisTexteGeaendert geaendert=ja",
                            "A:MBasisTexteGeaendert geaendert=ja"}));
    (void)a;
}

TEST_F(NachrichtenfensterTest, DasUebergehenFlagSchlucktNurDasEigeneEcho)
{
    Oeffne("A");
    Testfenster* b = Oeffne("B");
    Oeffne("C");
    b->SendeSchuelerGeaendert(2, 2);
    EXPECT_EQ(protokoll.Eintraege,
              (QStringList {"C:MSchuelerGeaendert(2,2)", "B:übergangen", "A:MSchuelerGeaendert(2,2)"}));
    protokoll.Eintraege.clear();
    NZ::MessageNeuesHalbjahr();
    EXPECT_EQ(protokoll.Eintraege, (QStringList {"C:MNeuesHalbjahr", "B:MNeuesHalbjahr", "A:MNeuesHalbjahr"}));
}

TEST_F(NachrichtenfensterTest, EinFensterOhneEigeneEmpfaengerAntwortetNeutral)
{
    auto* leer = new LeeresFenster(QStringLiteral("Import"));
    EXPECT_EQ(leer->FensterIndex, 0);
    EXPECT_TRUE(NZ::MessageFensterGesichert());
    EXPECT_FALSE(NZ::MessageOrganisationsfensterGeoeffnet());
    EXPECT_TRUE(NZ::MessageNotenImportMoeglich());
    NZ::MessageSchuelerGeaendert(1, 2);
    EXPECT_EQ(Menueeintraege(leer), (QStringList {"Hilfe", "-", "Import"}));
}

TEST_F(NachrichtenfensterTest, FensterGesichertFragtVomLetztenZumErstenBisZumErstenNein)
{
    Oeffne("A");
    Testfenster* b = Oeffne("B");
    Oeffne("C");
    b->Gesichert = false;
    EXPECT_FALSE(NZ::MessageFensterGesichert());
    EXPECT_EQ(protokoll.Eintraege, (QStringList {"C:MFensterGesichert", "B:MFensterGesichert"}));
}

TEST_F(NachrichtenfensterTest, AblageSchliessenSchliesstUndMeldetNichtBehandelt)
{
    QPointer<Testfenster> a = Oeffne("A");
    EXPECT_FALSE(a->AblageSchliessen());
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(NZ::AnzahlFenster(), 0);
    EXPECT_EQ(NZ::Menue().Eintrag(0).Beschriftung, "kein Fenster");

    QPointer<Testfenster> b = Oeffne("B");
    QAction* befehl = b->findChild<QAction*>(QStringLiteral("AblageSchliessen"));
    ASSERT_NE(befehl, nullptr);
    befehl->trigger();
    EXPECT_EQ(NZ::AnzahlFenster(), 0);
    Aufraeumen();
    EXPECT_TRUE(a.isNull());
    EXPECT_TRUE(b.isNull());
}

TEST_F(NachrichtenfensterTest, EinVerweigertesSchliessenLaesstDasFensterAngemeldet)
{
    Testfenster* a = Oeffne("A");
    a->Verweigern = true;
    EXPECT_FALSE(a->close());
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(NZ::AnzahlFenster(), 1);
    EXPECT_EQ(a->FensterIndex, 0);
}

TEST_F(NachrichtenfensterTest, AlleFensterSchliessenSchliesstAuchVerweigerndeUndAndereFenster)
{
    QPointer<Testfenster> a = Oeffne("A");
    QPointer<Testfenster> b = Oeffne("B");
    b->Verweigern = true;
    auto* anderes = new QWidget;
    anderes->setAttribute(Qt::WA_DeleteOnClose);
    anderes->show();
    QPointer<QWidget> anderesZeiger = anderes;

    NZ::AlleFensterSchliessen();
    EXPECT_EQ(NZ::AnzahlFenster(), 0);
    EXPECT_EQ(NZ::Menue().Eintrag(0).Beschriftung, "kein Fenster");
    Aufraeumen();
    EXPECT_TRUE(a.isNull());
    EXPECT_TRUE(b.isNull());
    EXPECT_TRUE(anderesZeiger.isNull());
}

TEST_F(NachrichtenfensterTest, EinFensterDasSichImHandlerSchliesstLaesstDieUebrigenHoeren)
{
    Oeffne("A");
    Oeffne("B");
    Testfenster* c = Oeffne("C");
    c->Bei = [c] { c->close(); };
    NZ::MessageNeuesHalbjahr();
    EXPECT_EQ(protokoll.Eintraege, (QStringList {"C:MNeuesHalbjahr", "B:MNeuesHalbjahr", "A:MNeuesHalbjahr"}));
    EXPECT_EQ(NZ::AnzahlFenster(), 2);
}

TEST_F(NachrichtenfensterTest, DasMenueAktiviertSeineEintraegeBeimOeffnen)
{
    Testfenster* a = Oeffne("A");
    Testfenster* b = Oeffne("B");
    FensterMenueAnsicht* menue = a->Fenstermenue();
    EXPECT_FALSE(menue->EintragAktion(1)->isEnabled());
    emit menue->aboutToShow();
    EXPECT_TRUE(menue->EintragAktion(0)->isEnabled());
    EXPECT_TRUE(menue->EintragAktion(1)->isEnabled());
    EXPECT_TRUE(b->Fenstermenue()->EintragAktion(1)->isEnabled());

    a->close();
    b->close();
    auto* leer = new LeeresFenster(QStringLiteral("X"));
    leer->close();
    // The last window's menu is gone with it; the model stays.
    NZ::FensterMenueEnable();
    EXPECT_FALSE(NZ::Menue().Eintrag(0).Aktiviert);
}

TEST_F(NachrichtenfensterTest, EinMenueeintragHoltSeinFensterNachVorne)
{
    Testfenster* a = Oeffne("A");
    Testfenster* b = Oeffne("B");
    b->hide();
    emit a->Fenstermenue()->aboutToShow();
    a->Fenstermenue()->EintragAktion(1)->trigger();
    EXPECT_TRUE(b->isVisible());
}

TEST_F(NachrichtenfensterTest, EinNeuerTitelErreichtDieMenuesAllerFenster)
{
    Testfenster* a = Oeffne("A");
    Testfenster* b = Oeffne("B");
    b->setWindowTitle(QStringLiteral("Meier & Söhne"));
    NZ::FensterTitelAendern(b->FensterIndex);
    EXPECT_EQ(NZ::Menue().Eintrag(1).Beschriftung, "Meier & Söhne");
    // The title is shown as it is, "&" included, with an access key of its own.
    EXPECT_EQ(a->Fenstermenue()->EintragAktion(1)->text(), "&Meier && Söhne");
    EXPECT_EQ(Menueeintraege(a).last(), "Meier & Söhne");
}

TEST_F(NachrichtenfensterTest, HilfeMeldetDieWahlAmModell)
{
    Testfenster* a = Oeffne("A");
    int gewaehlt = 0;
    QObject::connect(&NZ::Menue(), &FensterMenue::HilfeGewaehlt, a, [&gewaehlt] { ++gewaehlt; });
    a->Fenstermenue()->actions().first()->trigger();
    EXPECT_EQ(gewaehlt, 1);
}

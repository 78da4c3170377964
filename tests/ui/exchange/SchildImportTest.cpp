#include "exchange/SchildFixtur.h"

#include "document/Datei.h"
#include "document/Schuelerliste.h"
#include "student/Basisdaten.h"
#include "student/Schueler.h"
#include "ui/controls/TextCodierer.h"
#include "ui/core/Einzelfenster.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Menuebefehle.h"
#include "ui/core/ModalerDialog.h"
#include "ui/exchange/Austauschbefehle.h"
#include "ui/exchange/SchildImport.h"

#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <functional>

using SchildFixtur::Basiszeile;

namespace
{
// A document file that counts as open, for the menu command.
class OffeneDatei : public Datei
{
public:
    bool Geoeffnet() const override { return true; }
};

QStringList Spalte(const Listeninhalt& inhalt, qint64 spalte)
{
    QStringList texte;
    for (qint64 zeile = 0; zeile < inhalt.Zeilenzahl(); ++zeile)
        texte << inhalt.Zelle(zeile, spalte);
    return texte;
}

// A click on a row, with Ctrl adding it to the selection or taking it out.
void Klicken(Listenfeld* liste, qint64 zeile, qint64 spalte, Qt::KeyboardModifiers tasten = Qt::ControlModifier)
{
    const QRect zelle = liste->ZellRechteck(zeile, spalte);
    ASSERT_FALSE(zelle.isEmpty()) << zeile;
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, tasten, zelle.center());
}

class SchildImportTest : public SchildTest
{
protected:
    void SetUp() override
    {
        SchildTest::SetUp();
        KUVRADaten::aktuelleDatei = std::make_shared<OffeneDatei>();
        Menuebefehle::AnwendungsbindungenLoeschen();
        Austauschbefehle::Binden();
    }
    void TearDown() override
    {
        Menuebefehle::AnwendungsbindungenLoeschen();
        SchildTest::TearDown();
    }

    // Runs "Ablage › Importieren › Schild-Daten"; the step runs in the open
    // window, which "Abbrechen" closes afterwards.
    void Oeffnen(const std::function<void(SchildImport&)>& schritt)
    {
        bool gelaufen = false;
        ImNaechstenDialog([&](QWidget* dialog) {
            auto* fenster = qobject_cast<SchildImport*>(dialog);
            ASSERT_NE(fenster, nullptr);
            schritt(*fenster);
            gelaufen = true;
            if (fenster->isVisible())
                QTest::mouseClick(fenster->butAbbrechen, Qt::LeftButton);
        });
        EXPECT_TRUE(Menuebefehle::Ausfuehren(QStringLiteral("ImportSchild")).value_or(false));
        EXPECT_TRUE(gelaufen);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Einzelfenster<SchildImport>::Vorhanden(), nullptr);
    }

    void Importieren(SchildImport& f)
    {
        QTest::mouseClick(f.butImport, Qt::LeftButton);
        QTRY_VERIFY(!f.ImportLaeuft());
        EXPECT_TRUE(f.ImportProgress->isHidden());
    }
};
} // namespace

TEST_F(SchildImportTest, ZweiStufenWaehlenUndIhreSchuelerImportieren)
{
    Basis({Basiszeile(QStringLiteral("Adam"), QStringLiteral("Eva"), QString(), QString(), QStringLiteral("Q1")),
           Basiszeile(QStringLiteral("Berg"), QStringLiteral("Ina"), QString(), QString(), QStringLiteral("EF")),
           Basiszeile(QStringLiteral("Cron"), QStringLiteral("Udo"), QString(), QString(), QStringLiteral("Q2")),
           Basiszeile(QStringLiteral("Dorn"), QString(), QString(), QString(), QStringLiteral(" Q1")),
           QStringLiteral("Feld|Max|1.1.2005")});
    Oeffnen([&](SchildImport& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Schildimport"));
        EXPECT_EQ(f.size(), QSize(698, 460));
        EXPECT_EQ(f.minimumSize(), f.maximumSize());
        EXPECT_FALSE(f.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_EQ(Spalte(*f.StufenInhalt, 0), (QStringList {"Q1", "EF", "Q2", ""}));
        EXPECT_TRUE(f.listStufen->AusgewaehlteZeilen().isEmpty());
        EXPECT_EQ(f.SchuelerInhalt->Zeilenzahl(), 0);
        EXPECT_EQ(f.PopupEncoding->currentText(), QStringLiteral("UTF8"));
        EXPECT_TRUE(f.ImportProgress->isHidden());
        EXPECT_TRUE(f.butImport->isDefault());
        EXPECT_EQ(f.SchuelerInhalt->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name, Vorname"));
        EXPECT_EQ(f.SchuelerInhalt->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Stufe"));

        // Two year groups: their students mixed in file order.
        Klicken(f.listStufen, 0, 0);
        Klicken(f.listStufen, 2, 0);
        EXPECT_EQ(Spalte(*f.SchuelerInhalt, 0), (QStringList {"0", "2", "3"}));
        EXPECT_EQ(Spalte(*f.SchuelerInhalt, 1), (QStringList {"Adam, Eva", "Cron, Udo", "Dorn, "}));
        EXPECT_EQ(Spalte(*f.SchuelerInhalt, 2), (QStringList {"Q1", "Q2", " Q1"}));
        Klicken(f.listSchueler, 0, 1, Qt::NoModifier);
        Klicken(f.listSchueler, 2, 1);
        Klicken(f.listSchueler, 1, 1);
        if (const int warten = qEnvironmentVariableIntValue("KUVRA_SCHILD_WARTEN"))
            QTest::qWait(warten);
        Importieren(f);
        EXPECT_EQ(rec->Meldungen, QStringList {"Der Import wurde erfolgreich beendet!"});
        EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 3);
        EXPECT_EQ(KUVRADaten::alleSchueler->Zeigen(2)->Basis->Name, QStringLiteral("Cron"));
        // The lists and their selections stay: a second press imports them again.
        EXPECT_EQ(f.listSchueler->AusgewaehlteZeilen(), (QList<qint64> {0, 1, 2}));
        EXPECT_EQ(f.listStufen->AusgewaehlteZeilen(), (QList<qint64> {0, 2}));
        Importieren(f);
        EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 6);

        // The empty year group lists the records without one; none selected, none listed.
        Klicken(f.listStufen, 3, 0, Qt::NoModifier);
        EXPECT_EQ(Spalte(*f.SchuelerInhalt, 1), QStringList {"Feld, Max"});
        Klicken(f.listStufen, 3, 0);
        EXPECT_EQ(f.SchuelerInhalt->Zeilenzahl(), 0);
    });
}

TEST_F(SchildImportTest, EineAndereKodierungLiestDieNamenNeu)
{
    Schreibe(
        Schilddaten::Basisdatei,
        SchildFixtur::Datei(
            {Basiszeile(QStringLiteral("Müller"), QStringLiteral("Jürgen"), QString(), QString(), QStringLiteral("Q1")),
             Basiszeile(QStringLiteral("Weiß"), QString(), QString(), QString(), QStringLiteral("Q1"))},
            TextEncoding::WindowsANSI));
    Oeffnen([&](SchildImport& f) {
        Klicken(f.listStufen, 0, 0);
        EXPECT_NE(f.SchuelerInhalt->Zelle(0, 1), QStringLiteral("Müller, Jürgen"));
        Klicken(f.listSchueler, 0, 1, Qt::NoModifier);
        f.PopupEncoding->setCurrentIndex(f.PopupEncoding->findText(QStringLiteral("WindowsANSI")));
        EXPECT_EQ(Spalte(*f.SchuelerInhalt, 1), (QStringList {"Müller, Jürgen", "Weiß, "}));
        EXPECT_TRUE(f.listSchueler->AusgewaehlteZeilen().isEmpty());
        EXPECT_EQ(Spalte(*f.StufenInhalt, 0), QStringList {"Q1"});
        // The import reads the names in the encoding chosen now; Return
        // presses "Importieren", Escape "Abbrechen".
        Klicken(f.listSchueler, 1, 1, Qt::NoModifier);
        QTest::keyClick(f.listSchueler, Qt::Key_Return);
        QTRY_COMPARE(KUVRADaten::alleSchueler->AnzahlSchueler(), 1);
        QTRY_VERIFY(!f.ImportLaeuft());
        EXPECT_EQ(KUVRADaten::alleSchueler->Zeigen(1)->Basis->Name, QStringLiteral("Weiß"));
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
    });
}

TEST_F(SchildImportTest, OhneLesbareDateienOeffnetDasFensterLeer)
{
    struct Fall
    {
        const char* wie;
        std::function<void()> vorbereiten;
        QStringList meldungen;
    };
    const Fall faelle[] = {
        {"kein Ordner",
         [&] { Schilddaten::SetzeOrdner(zTemp.filePath(QStringLiteral("fehlt"))); },
         {"Der Schild-Ordner konnte nicht gefunden werden."}},
        {"leerer Ordner", [] {}, {}},
        {"unlesbare Datei",
         [&] {
             Basis({Basiszeile(QStringLiteral("Adam"), QString(), QString(), QString(), QStringLiteral("Q1"))});
             QFile::link(QDir(Ordner()).filePath(QStringLiteral("fehlt")),
                         QDir(Ordner()).filePath(Schilddaten::Zusatzdatei));
         },
         {"Die Datei „SchuelerZusatzdaten.dat“ im Schild-Ordner konnte nicht gelesen werden."}},
    };
    for (const Fall& fall : faelle) {
        rec->Meldungen.clear();
        Schilddaten::SetzeOrdner(Ordner());
        fall.vorbereiten();
        Oeffnen([&](SchildImport& f) {
            EXPECT_EQ(rec->Meldungen, fall.meldungen) << fall.wie;
            EXPECT_EQ(f.StufenInhalt->Zeilenzahl(), 0) << fall.wie;
            EXPECT_EQ(f.SchuelerInhalt->Zeilenzahl(), 0) << fall.wie;
            Importieren(f);
            EXPECT_EQ(rec->Meldungen.last(), QStringLiteral("Der Import wurde erfolgreich beendet!")) << fall.wie;
        });
    }
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 0);
}

TEST_F(SchildImportTest, OhneOffenesDokumentOeffnetSichNichts)
{
    KUVRADaten::aktuelleDatei = std::make_shared<Datei>();
    EXPECT_TRUE(Menuebefehle::Ausfuehren(QStringLiteral("ImportSchild")).value_or(false));
    EXPECT_EQ(Einzelfenster<SchildImport>::Vorhanden(), nullptr);
    EXPECT_TRUE(rec->Meldungen.isEmpty());
}

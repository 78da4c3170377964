/*
 * Checks how the program starts, shows its splash screen, about box and main window, and ends. The
 * tests drive the application object with document events and menu commands, then read window
 * state and the dialogs and messages kept in Rec. A modal splash screen holds up its caller, so
 * KlickeSplash has to be queued before the call that shows it. Closed windows go through Qt's
 * deferred deletion, which the tests deliver by hand before they expect a QPointer to be null. The
 * school name and initialisiert live in the application object, so a test sets them before the
 * windows that depend on them appear.
 */
#include "AppFixtur.h"

#include "app/Hauptfenster.h"
#include "app/SplashScreen.h"
#include "app/UeberKUVRA.h"
#include "core/Zufall.h"
#include "document/KUVRADaten.h"
#include "ui/core/Bildressourcen.h"

#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace
{
// Clicks the splash screen once it is shown modally; gives up after a while,
// so that a test without a splash screen never waits for one.
void KlickeSplash(std::function<void(SplashScreen*)> vorher, int versuche = 100)
{
    // The timer fires inside the event loop that the modal splash screen runs, while the test
    // itself is still stuck in the call that opened it.
    QTimer::singleShot(10, [vorher, versuche] {
        auto* splash = qobject_cast<SplashScreen*>(QApplication::activeModalWidget());
        if (splash == nullptr) {
            // versuche counts the retries left, and the look at 0 still takes place: 5 gives six
            // looks 10 ms apart, about 60 ms, and the default 100 gives 101 looks, about a second.
            if (versuche > 0)
                KlickeSplash(vorher, versuche - 1);
            return;
        }
        // Runs ahead of the click, so a splash screen is counted even if the click fails to close
        // it.
        vorher(splash);
        // ADD_FAILURE records the failure without leaving the function, so the click and the
        // fallback timer below still run and the modal loop can end.
        if (!QTest::qWaitForWindowExposed(splash))
            ADD_FAILURE() << "splash screen not shown";
        QTest::mouseClick(splash, Qt::LeftButton, Qt::NoModifier, QPoint(200, 100));
        // Should the click not get through, the test does not hang.
        QTimer::singleShot(3000, [] {
            // Asks for the modal widget again instead of capturing splash, which may have been
            // deleted in the three seconds since the click.
            if (auto* offen = qobject_cast<SplashScreen*>(QApplication::activeModalWidget()))
                offen->done(QDialog::Rejected);
        });
    });
}

// Creates a file that exists but holds the single byte "x", so that opening it gets past the check
// for existence. The path comes back even if the file could not be written; f is closed by its
// destructor before the caller uses the path.
QString Testdatei(const QTemporaryDir& ordner, const QString& name)
{
    const QString pfad = ordner.filePath(name);
    QFile f(pfad);
    if (f.open(QIODevice::WriteOnly))
        f.write("x");
    return pfad;
}

// Counts visible boxes, because a closed one can remain among the top-level widgets until its
// deferred deletion has run.
int OffeneAboutboxen()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += qobject_cast<UeberKUVRA*>(w) != nullptr && w->isVisible() ? 1 : 0;
    return n;
}
} // namespace

// Adds nothing to AppTest but the suite name; GoogleTest builds a fresh object of it for each
// test.
class StartTest : public AppTest
{ };

TEST_F(StartTest, DieVersionsdatenStimmen)
{
    EXPECT_EQ(App().Version(), QStringLiteral("6.15.3"));
    EXPECT_EQ(App().LongVersion(), QStringLiteral("KUVRA 6.15.3"));
    EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral("6.15.3"));
    EXPECT_EQ(KUVRA::MajorVersion, 6);
    EXPECT_EQ(KUVRA::MinorVersion, 15);
    EXPECT_EQ(App().Copyright(), QStringLiteral("© KUVRA-Team"));
    EXPECT_NE(App().StageCode(), KUVRA::Stufe::Beta);
    // With Qt's default of true, closing the last window could end the program, yet it has to stay
    // alive when the last document window closes.
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
}

TEST_F(StartTest, OpeningLegtDieGemeinsamenObjekteAn)
{
    App().Opening();
    ASSERT_NE(App().PruefungsSemaphore, nullptr);
    // One free permit lets a single holder in at a time.
    EXPECT_EQ(App().PruefungsSemaphore->available(), 1);
    // Compares addresses: the application must share the one global generator, not own a second
    // with a sequence of its own.
    EXPECT_EQ(App().MyRandom, &MyRandom());
    EXPECT_EQ(Nachrichtenzentrum::AnzahlFenster(), 0);
}

TEST_F(StartTest, DerSplashKommtEinmalJeLaufVorDemDokument)
{
    QTemporaryDir ordner;
    // Puts the application back into the state before its first document, the one in which the
    // splash screen is due. The tests that set true skip it.
    App().initialisiert = false;
    int splashes = 0;
    KlickeSplash([&splashes](SplashScreen*) { ++splashes; });
    // Returns after the splash screen has been clicked away and the open dialog has been answered.
    App().DocumentCreated();
    EXPECT_EQ(splashes, 1);
    EXPECT_TRUE(App().initialisiert);
    // Then the open dialog asks for a document; cancelled, no document is
    // open and the main window carries the menu bar.
    EXPECT_EQ(Rec->DateiAnfragen.size(), 1);
    // Cancelling the dialog is a normal choice and must not raise a message.
    EXPECT_TRUE(Rec->Meldungen.isEmpty());
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geoeffnet());
    ASSERT_NE(App().HauptfensterObjekt(), nullptr);
    EXPECT_TRUE(App().HauptfensterObjekt()->isVisible());

    // Later documents come without a splash screen or dialog; a file of
    // another of the program's types, or a missing one, is not opened, and
    // the open command's message names it.
    KlickeSplash([&splashes](SplashScreen*) { ++splashes; }, 5);
    // The first file exists but has the wrong type, the second is never created, so each call
    // reaches a different message. The list comparison below also fixes their order.
    App().DocumentOpened(Testdatei(ordner, QStringLiteral("Zeugnis.kvf")));
    App().DocumentOpened(ordner.filePath(QStringLiteral("fehlt.kvd")));
    EXPECT_EQ(Rec->Meldungen,
              QStringList({QStringLiteral("Die Datei »Zeugnis.kvf« konnte nicht geöffnet werden!\n\nDie Datei ist "
                                          "keine KUVRA-Datei."),
                           QStringLiteral("Die Datei »fehlt.kvd« konnte nicht geöffnet werden!\n\nDie Datei "
                                          "existiert nicht.")}));
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geoeffnet());
    // Emptied so that the size of 1 expected below counts the damaged file alone.
    Rec->Meldungen.clear();
    // A damaged document is reported, and no document is open.
    App().DocumentOpened(Testdatei(ordner, QStringLiteral("Schule.KVD")));
    EXPECT_EQ(Rec->Meldungen.size(), 1);
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geoeffnet());
    // Still the one request from the start: a document given by path must not bring up the dialog,
    // even when opening it fails.
    EXPECT_EQ(Rec->DateiAnfragen.size(), 1);
    // The second polling refers to the local variable splashes, so its six looks of 10 ms each
    // should be over before the test returns. The wait also gives a late splash screen the chance
    // to be counted.
    QTest::qWait(100);
    EXPECT_EQ(splashes, 1);
    EXPECT_TRUE(App().HauptfensterObjekt()->isVisible());
}

TEST_F(StartTest, DasHauptfensterStehtEinSolangeKeinDokumentfensterOffenIst)
{
    App().initialisiert = true;
    // An empty path names no document, which leads straight to the main window without a dialog to
    // answer.
    App().DocumentOpened(QString());
    Hauptfenster* haupt = App().HauptfensterObjekt();
    ASSERT_NE(haupt, nullptr);
    EXPECT_TRUE(haupt->isVisible());
    auto* liste = new Dokumentfenster(QStringLiteral("Gesamtliste"));
    liste->show();
    EXPECT_FALSE(haupt->isVisible());
    // The last document window closes: the program stays, with its menu bar.
    liste->close();
    // Deletions requested with deleteLater wait for an event loop, and the test body runs none
    // here. Sending the events by hand completes the closing before the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(haupt->isVisible());
    EXPECT_EQ(Programmenden, 0);
}

TEST_F(StartTest, NachAbgebrochenemOeffnenBleibenNeuUndOeffnenWaehlbar)
{
    App().initialisiert = true;
    App().SetzeZustandsquelle({}); // the program's own state
    App().DocumentCreated();
    App().Befehl(QStringLiteral("AblageOeffnen"));
    // One request comes from DocumentCreated, the other from the command; the fixture's answer
    // leaves both without a document.
    EXPECT_EQ(Rec->DateiAnfragen.size(), 2);
    Hauptfenster* haupt = App().HauptfensterObjekt();
    ASSERT_NE(haupt, nullptr);
    EXPECT_TRUE(haupt->isVisible());
    EXPECT_EQ(Programmenden, 0);
    // Aktiv is read after this refresh, so the states belong to the situation after the second
    // cancelled dialog.
    App().MenueAktualisieren();
    EXPECT_TRUE(Aktiv(QStringLiteral("AblageNeu")));
    EXPECT_TRUE(Aktiv(QStringLiteral("AblageOeffnen")));
    EXPECT_FALSE(Aktiv(QStringLiteral("AblageSichernUnter")));
}

TEST_F(StartTest, BeendenOhneDokumentBeendetSofort)
{
    App().initialisiert = true;
    App().DocumentOpened(QString());
    App().Befehl(QStringLiteral("AblageBeenden"));
    // The end of the program is counted instead of ending the process, which is why the checks
    // after it can still run.
    EXPECT_EQ(Programmenden, 1);
    EXPECT_TRUE(App().WirdBeendet());
    EXPECT_FALSE(App().HauptfensterObjekt()->isVisible());
    // Without an open document there is nothing to save, so no question may delay the end.
    EXPECT_TRUE(Rec->Anfragen.isEmpty());
}

TEST_F(StartTest, DasHauptfensterZuSchliessenIstBeenden)
{
    App().initialisiert = true;
    App().DocumentOpened(QString());
    App().HauptfensterObjekt()->close();
    EXPECT_EQ(Programmenden, 1);
}

TEST_F(StartTest, DerSplashZeigtSchuleVersionUndCopyright)
{
    App().SetzeSchulname(QStringLiteral("Gymnasium am See"));
    // A QPointer turns null when its object is deleted, which lets the end of the test prove that
    // the window is gone. A plain pointer would dangle.
    QPointer<SplashScreen> splash = SplashScreen::Instanz();
    EXPECT_EQ(SplashScreen::Instanz(), splash.data());
    EXPECT_EQ(splash->windowTitle(), QStringLiteral("KUVRA 6"));
    EXPECT_EQ(splash->size(), QSize(400, 316));
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(splash->Schulname()->text(), QStringLiteral("Gymnasium am See"));
    EXPECT_EQ(splash->Schulname()->geometry(), QRect(41, 205, 288, 20));
    EXPECT_EQ(splash->txtVersion()->text(), QStringLiteral("Version 6.15.3"));
    // The field ends at 235 + 150 = 385 of 400 pixels, and the right alignment keeps that edge
    // fixed when the text grows, as with "BETA".
    EXPECT_EQ(splash->txtVersion()->geometry(), QRect(235, 175, 150, 20));
    EXPECT_TRUE(splash->txtVersion()->alignment().testFlag(Qt::AlignRight));
    EXPECT_EQ(splash->copyright()->geometry(), QRect(41, 249, 250, 57));
    const QStringList zeilen = splash->copyright()->text().split(QLatin1Char('\n'));
    // ASSERT rather than EXPECT, because zeilen[0] is read next and must exist.
    ASSERT_EQ(zeilen.size(), 3);
    EXPECT_EQ(zeilen[0], QStringLiteral("© KUVRA-Team"));
    EXPECT_EQ(splash->Schulname()->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(splash->Schulname()->font().pointSize(), 11);
    EXPECT_EQ(splash->txtVersion()->font().pointSize(), 10);

    // The timer is already running although show() has not been called yet.
    EXPECT_TRUE(splash->SchliessTimer()->isActive());
    EXPECT_TRUE(splash->SchliessTimer()->isSingleShot());
    EXPECT_EQ(splash->SchliessTimer()->interval(), 15000);
    // The timer's action closes the window; a closed window is gone.
    splash->show();
    // Called directly, which spares the test the 15 seconds.
    splash->SchliessTimer_Action();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull());
    App().SetzeSchulname(QString());
}

// A school name too long for its line takes a second one, as wide as the
// light field allows and above the copyright; what two lines cannot hold
// ends in "…" with the whole name as the tooltip. Splash and about box alike.
TEST_F(StartTest, EinLangerSchulnameWirdUmbrochenOderMitTooltipGekuerzt)
{
    const QString lang = QStringLiteral("Städtisches Gymnasium Am Rhein, Düsseldorf-Kaiserswerth");
    const QString zuLang = QStringLiteral("Bischöfliches Gymnasium und Weiterbildungskolleg St. Ursula mit "
                                          "Abendgymnasium und Kolleg für Erwachsene, Düsseldorf-Kaiserswerth");
    // Shared by both windows. A failing ASSERT inside leaves just this lambda, so the loop below
    // still deletes the window and empties the name at the end.
    const auto pruefe = [&](const QString& schule, QWidget* fenster, QLabel* name, QLabel* copyright) {
        SCOPED_TRACE(schule.toStdString());
        const QFontMetrics masse(name->font());
        // Guards the test itself: 288 is the width of the one-line field, and a name that fits
        // into it in the font at hand would prove nothing about wrapping.
        ASSERT_GT(masse.horizontalAdvance(schule), 288);
        const QStringList zeilen = name->text().split(QLatin1Char('\n'));
        ASSERT_EQ(zeilen.size(), 2);
        for (const QString& zeile : zeilen)
            EXPECT_LE(masse.horizontalAdvance(zeile), name->width()) << zeile.toStdString();
        EXPECT_GE(name->height(), 2 * masse.lineSpacing());
        EXPECT_LE(name->geometry().bottom(), copyright->y());
        EXPECT_TRUE(fenster->rect().contains(name->geometry()));
        if (schule == lang) {
            // Broken at a blank or after a hyphen: nothing of the name is lost.
            EXPECT_EQ(zeilen.join(QString()).remove(QLatin1Char(' ')).toStdString(),
                      QString(lang).remove(QLatin1Char(' ')).toStdString());
            EXPECT_TRUE(name->toolTip().isEmpty());
        } else {
            EXPECT_TRUE(zeilen.at(1).endsWith(QChar(0x2026)));
            // The first line has to be an uncut beginning of the name; the shortening happens in
            // the second line.
            EXPECT_TRUE(zuLang.startsWith(zeilen.at(0)));
            EXPECT_EQ(name->toolTip(), zuLang);
        }
    };
    for (const QString& schule : {lang, zuLang}) {
        App().SetzeSchulname(schule);
        QPointer<SplashScreen> splash = SplashScreen::Instanz();
        pruefe(schule, splash, splash->Schulname(), splash->copyright());
        // Deleted at once, so that the next round gets a new window built with the next name
        // instead of this one.
        delete splash.data();
        App().Befehl(QStringLiteral("KUVRAMenu"));
        QPointer<UeberKUVRA> box = UeberKUVRA::Instanz();
        pruefe(schule, box, box->Schulname(), box->copyright());
        delete box.data();
    }
    App().SetzeSchulname(QString());
}

TEST_F(StartTest, EinKlickSchliesstDenSplashUndHaeltDenTimerAn)
{
    QPointer<SplashScreen> splash = SplashScreen::Instanz();
    splash->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(splash));
    QTimer* timer = splash->SchliessTimer();
    QTest::mousePress(splash, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // Pressing alone must not close anything; the release completes the click.
    EXPECT_TRUE(timer->isActive());
    QTest::mouseRelease(splash, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // The closed window is hidden but its deletion is still queued, so timer and splash can be
    // read until the deferred events are sent below.
    EXPECT_FALSE(timer->isActive());
    EXPECT_FALSE(splash->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull());
}

TEST_F(StartTest, ImBetaStadiumSagtDieVersionszeileBeta)
{
    // Set before either window exists, since both build their version line from it.
    App().SetzeStageCode(KUVRA::Stufe::Beta);
    QPointer<SplashScreen> splash = SplashScreen::Instanz();
    EXPECT_EQ(splash->txtVersion()->text(), QStringLiteral("Version 6.15.3 BETA"));
    delete splash.data();
    UeberKUVRA* box = UeberKUVRA::Instanz();
    EXPECT_EQ(box->txtVersion()->text(), QStringLiteral("Version 6.15.3 BETA"));
    delete box;
}

TEST_F(StartTest, OhneSchulnameBleibtDasFeldLeer)
{
    App().SetzeSchulname(QString());
    QPointer<SplashScreen> splash = SplashScreen::Instanz();
    EXPECT_EQ(splash->Schulname()->text(), QString());
    EXPECT_EQ(splash->txtVersion()->text(), QStringLiteral("Version 6.15.3"));
    delete splash.data();
}

TEST_F(StartTest, DieAboutboxBleibtBisZumKlickUndGibtEsNurEinmal)
{
    App().SetzeSchulname(QStringLiteral("Alte Schule"));
    App().Befehl(QStringLiteral("KUVRAMenu"));
    // The second command has to find the box that is already open instead of adding another.
    App().Befehl(QStringLiteral("KUVRAMenu"));
    EXPECT_EQ(OffeneAboutboxen(), 1);
    QPointer<UeberKUVRA> box = UeberKUVRA::Instanz();
    EXPECT_FALSE(box->isModal());
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Über KUVRA"));
    EXPECT_EQ(box->size(), QSize(400, 316));
    // Unlike the splash screen with its 15 seconds, the box has no timer that could close it.
    EXPECT_EQ(box->findChildren<QTimer*>().size(), 0);
    EXPECT_EQ(box->Schulname()->text(), QStringLiteral("Alte Schule"));
    EXPECT_EQ(box->Schulname()->geometry(), QRect(41, 206, 288, 20));
    EXPECT_EQ(box->copyright()->geometry(), QRect(41, 247, 250, 57));
    EXPECT_EQ(box->copyright()->text(), App().CopyrightHinweis());
    QTest::qWait(50);
    EXPECT_TRUE(box->isVisible());

    ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(box.isNull());

    // A new box shows the school name as it is now.
    App().SetzeSchulname(QStringLiteral("Neue Schule"));
    App().Befehl(QStringLiteral("KUVRAMenu"));
    // The pointer became null with the old box, so it has to be fetched again.
    box = UeberKUVRA::Instanz();
    EXPECT_EQ(box->Schulname()->text(), QStringLiteral("Neue Schule"));
    delete box.data();
    App().SetzeSchulname(QString());
}

TEST_F(StartTest, DasBildWirdEinmalGelesen)
{
    delete SplashScreen::Instanz();
    delete UeberKUVRA::Instanz();
    delete SplashScreen::Instanz();
    // Three windows of two classes have come and gone, yet the picture was loaded once, so it must
    // outlive the window that first needed it.
    EXPECT_EQ(Bildressourcen::Ladevorgaenge(QStringLiteral("KUVRASplashScreen.jpg")), 1);
    const QPixmap bild = Bildressourcen::Bild(QStringLiteral("KUVRASplashScreen.jpg"));
    // The picture has exactly the size of both windows, so it fills them unscaled.
    EXPECT_EQ(bild.size(), QSize(400, 316));
}

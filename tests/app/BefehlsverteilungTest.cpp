/*
 * Sends menu commands through their entries, through App().Befehl and through Menuebefehle, and
 * checks who answers them and what the user would see. A binding belongs to a window or to the
 * application; the window in front is asked first, and a name nobody binds has no effect. Messages
 * and questions are read back from Rec. Tests that trigger an entry first bring a window to the
 * front and then enable the entry, in that order. The last tests let handlers throw, send a
 * deliberately failing event and follow the lifetime of a single window.
 */
#include "AppFixtur.h"

#include "core/Hilfsmittel.h"
#include "support/OffeneFenster.h"
#include "ui/checks/PruefEinstellungen.h"
#include "ui/core/FensterMenueAnsicht.h"
#include "ui/core/Menuebefehle.h"
#include "ui/forms/FormularDrucken.h"
#include "ui/forms/Formularfenster.h"
#include "ui/student/KlausurplanDrucken.h"
#include "ui/student/StundenplanDrucken.h"

#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTimer>
#include <QUrl>

#include <stdexcept>

namespace
{
// Looked for only to be absent: without it in Rec->Meldungen, the command reached a real handler.
const QString kNichtVerfuegbar = QStringLiteral("Diese Funktion ist noch nicht verfügbar.");
// Start of the failure message; the tests append a blank line and the type name of the exception,
// not its text.
const QString kFehler = QStringLiteral("Ein unbekannter Fehler ist aufgetreten.");

// Not derived from std::exception, so a handler for that base class alone would not catch it.
struct Testfehler
{ };

// An object whose event handler fails.
class Stoerer : public QObject
{
public:
    // Only QEvent::User fails; other events keep their normal handling, so the object works as a
    // plain QObject otherwise.
    bool event(QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::User)
            throw Testfehler {};
        return QObject::event(ereignis);
    }
};

// Activation is asynchronous, hence the wait. ASSERT_TRUE needs a void function and on failure
// leaves only this helper; the calling test runs on with the failure recorded.
void Aktiviere(QWidget& fenster)
{
    fenster.show();
    fenster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
}
} // namespace

class BefehlsverteilungTest : public AppTest
{ };

TEST_F(BefehlsverteilungTest, DasVordersteFensterBedientSeinenNamenZuerst)
{
    Dokumentfenster a(QStringLiteral("A"));
    Dokumentfenster b(QStringLiteral("B"));
    QStringList gerufen;
    // Bound in lower case while the entry is called "AblageDrucken": "A" can only turn up in the
    // list if names are matched without regard to case.
    Menuebefehle::Binden(&a, QStringLiteral("ablagedrucken"), [&] {
        gerufen.append("A");
        return true;
    });
    Menuebefehle::Binden(&b, QStringLiteral("AblageDrucken"), [&] {
        gerufen.append("B");
        return true;
    });

    Aktiviere(a);
    // QAction::trigger() does nothing on a disabled action, so the entry is enabled by hand after
    // each change of window.
    Eintrag(QStringLiteral("AblageDrucken"))->setEnabled(true);
    Eintrag(QStringLiteral("AblageDrucken"))->trigger();
    Aktiviere(b);
    Eintrag(QStringLiteral("AblageDrucken"))->setEnabled(true);
    Eintrag(QStringLiteral("AblageDrucken"))->trigger();
    // One call each, in this order: the window behind is not asked as well.
    EXPECT_EQ(gerufen, (QStringList {"A", "B"}));
}

TEST_F(BefehlsverteilungTest, DieAnwendungBedientWasDasFensterNichtBindet)
{
    Dokumentfenster a(QStringLiteral("A"));
    Aktiviere(a);
    // The forms area binds its commands in other letter case.
    EXPECT_TRUE(Menuebefehle::Gebunden(QStringLiteral("ablageformular"), &a));
    EXPECT_TRUE(Menuebefehle::Gebunden(QStringLiteral("DRUCKENFORMULAR"), &a));
    App().Befehl(QStringLiteral("AblageFormular"));
    EXPECT_EQ(Offen<Formularfenster>().size(), 1);
    EXPECT_TRUE(Rec->Meldungen.isEmpty());
    // "Drucken ..." has no application handler: nothing happens.
    App().Befehl(QStringLiteral("AblageDrucken"));
    EXPECT_TRUE(Rec->Meldungen.isEmpty());
    // An empty optional means that no handler was found, which differs from a handler that ran and
    // returned false.
    EXPECT_FALSE(Menuebefehle::Ausfuehren(QStringLiteral("AblageDrucken"), &a).has_value());
}

TEST_F(BefehlsverteilungTest, DieBindungEinesFenstersEndetMitIhm)
{
    // On the heap, because closing is expected to delete the window; the QPointer below turns null
    // when that happens.
    auto* fenster = new Dokumentfenster(QStringLiteral("A"));
    Menuebefehle::Binden(fenster, QStringLiteral("EditCopySpezial"), [] { return true; });
    EXPECT_TRUE(Menuebefehle::Gebunden(QStringLiteral("EditCopySpezial"), fenster));
    QPointer<Dokumentfenster> beobachter(fenster);
    fenster->close();
    // Deferred deletion waits for an event loop, and none runs here, so the pending deletions are
    // carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(beobachter.isNull());
    EXPECT_FALSE(Menuebefehle::Gebunden(QStringLiteral("EditCopySpezial"), nullptr));
}

TEST_F(BefehlsverteilungTest, FormulareOeffnetJeAufrufEinenNeuenEntwurf)
{
    // The state has to be set before MenueAktualisieren(), which works out from it whether the
    // entry is enabled.
    Zustand.DokumentGeoeffnet = true;
    App().MenueAktualisieren();
    QAction* eintrag = Eintrag(QStringLiteral("AblageFormular"));
    ASSERT_NE(eintrag, nullptr);
    EXPECT_EQ(eintrag->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    ASSERT_TRUE(Aktiv(QStringLiteral("AblageFormular")));
    eintrag->trigger();
    eintrag->trigger();
    EXPECT_EQ(Offen<Formularfenster>().size(), 2);
    EXPECT_FALSE(Rec->Meldungen.contains(kNichtVerfuegbar));
    for (const Formularfenster* w : Offen<Formularfenster>())
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Formular: Neues Formular"));
}

TEST_F(BefehlsverteilungTest, StundenplaeneDruckenOhneAktuelleBlockungSagtEsSo)
{
    App().Befehl(QStringLiteral("DruckenStundenplan"));
    EXPECT_EQ(Rec->Meldungen, QStringList {"Im aktuellen Halbjahr existiert noch kein Stundenplan."});
}

TEST_F(BefehlsverteilungTest, DieDruckdialogeOeffnenJeEinmal)
{
    // With a current blocking the command opens its dialog instead of giving the message of the
    // test above. Each name comes twice, so four commands must leave two dialogs.
    Zustand.AktuelleBlockung = true;
    for (const char* name : {"DruckenStundenplan", "DruckenKlausuren", "DruckenStundenplan", "DruckenKlausuren"})
        App().Befehl(QLatin1String(name));
    int stundenplaene = 0;
    int klausuren = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // The condition covers both the cast and the visibility, so a hidden dialog adds 0.
        stundenplaene += qobject_cast<StundenplanDrucken*>(w) && w->isVisible() ? 1 : 0;
        klausuren += qobject_cast<KlausurplanDrucken*>(w) && w->isVisible() ? 1 : 0;
    }
    EXPECT_EQ(stundenplaene, 1);
    EXPECT_EQ(klausuren, 1);
    EXPECT_FALSE(Rec->Meldungen.contains(kNichtVerfuegbar));
}

TEST_F(BefehlsverteilungTest, FormulareZeigtDasDruckfensterModalBisZumBeenden)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    FormularDrucken::SetzeFormularOrdner(ordner.path());
    // An empty file will do, since only its name is expected in the list.
    QFile datei(ordner.filePath(QStringLiteral("Zeugnis.kvf")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    QStringList zeilen;
    // The command returns only when the modal window closes, so its operation is queued beforehand
    // and runs inside the window's own event loop. The captured locals are still alive then.
    // Without the click the command would not come back.
    QTimer::singleShot(0, [&] {
        auto* fenster = qobject_cast<FormularDrucken*>(QApplication::activeModalWidget());
        ASSERT_NE(fenster, nullptr);
        for (int i = 0; i < fenster->Liste()->topLevelItemCount(); ++i)
            zeilen << fenster->Liste()->topLevelItem(i)->text(0);
        fenster->BeendenKnopf()->click();
    });
    App().Befehl(QStringLiteral("DruckenFormular"));
    // The folder is a static setting that outlasts this test, whereas the temporary directory does
    // not.
    FormularDrucken::SetzeFormularOrdner(QString());
    EXPECT_EQ(zeilen, QStringList {QStringLiteral("Zeugnis.kvf")});
    EXPECT_TRUE(Rec->Meldungen.isEmpty());
}

TEST_F(BefehlsverteilungTest, SichernUnterFragtNurMitOptionUndControlNachDemAnonymisieren)
{
    // No key, Option alone and Control alone: none of the three may ask.
    for (Qt::KeyboardModifiers tasten : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::AltModifier),
                                         Qt::KeyboardModifiers(Qt::ControlModifier)}) {
        Tasten = tasten;
        App().Befehl(QStringLiteral("AblageSichernUnter"));
    }
    EXPECT_TRUE(Rec->Anfragen.isEmpty());
    Tasten = Qt::AltModifier | Qt::ControlModifier;
    App().Befehl(QStringLiteral("AblageSichernUnter"));
    // Exactly one, as the three commands before left none; index 0 is therefore this question.
    ASSERT_EQ(Rec->Anfragen.size(), 1);
    EXPECT_EQ(Rec->Anfragen[0].Titel, QStringLiteral("Namen austauschen?"));
    EXPECT_EQ(Rec->Anfragen[0].StandardKnopf, QStringLiteral("Ja"));
    EXPECT_TRUE(Rec->Anfragen[0].Erklaerung.startsWith(QStringLiteral("Die Leistungsdaten werden nicht geändert.")));
    // It names what the copy still holds.
    EXPECT_TRUE(Rec->Anfragen[0].Erklaerung.contains(QStringLiteral("Schild-Kennungen")));
    EXPECT_TRUE(Rec->Anfragen[0].Erklaerung.contains(QStringLiteral("Texte der Textbausteine des Dokuments")));
    // And where names are replaced beyond the students' own texts.
    EXPECT_TRUE(Rec->Anfragen[0].Erklaerung.contains(QStringLiteral("Klausurplanungen und Klausurblöcke")));
    EXPECT_TRUE(Rec->Anfragen[0].Erklaerung.contains(QStringLiteral("Blockungen, Blöcke, Kurse")));
    EXPECT_TRUE(Rec->Anfragen[0].Erklaerung.contains(
        QStringLiteral("in den Räumen der Klausuren sowie in den Räumen und Kursangaben der Stundenpläne")));
}

TEST_F(BefehlsverteilungTest, HilfeOeffnetDieStartseite)
{
    QList<QUrl> geoeffnet;
    // Records the address in place of opening it, and reports success.
    Hilfsmittel::SetzeAdressOeffner([&geoeffnet](const QUrl& url) {
        geoeffnet.append(url);
        return true;
    });
    ASSERT_TRUE(Hilfsmittel::SetzeHilfeBasisadresse(QStringLiteral("https://hilfe.example/kuvra/")));
    // Chosen through the Window menu's model, as every menu bar shows it.
    Nachrichtenzentrum::Menue().HilfeWaehlen();
    // The opener holds a reference to a local list, so it is taken out before the first ASSERT
    // that could leave the test.
    Hilfsmittel::SetzeAdressOeffner({});
    ASSERT_EQ(geoeffnet.size(), 1);
    EXPECT_EQ(geoeffnet[0].toString(), QStringLiteral("https://hilfe.example/kuvra/index.html"));
}

TEST_F(BefehlsverteilungTest, EinFenstereintragHoltGenauSeinFensterNachVorne)
{
    Dokumentfenster a(QStringLiteral("A"));
    Dokumentfenster b(QStringLiteral("B"));
    Aktiviere(a);
    Aktiviere(b);
    // Opening the menu bar enables the entries.
    App().MenueAktualisieren();
    // Window B is in front, and the entry is taken from A's own menu; index 0 stands for A, the
    // window created first.
    a.Fenstermenue()->EintragAktion(0)->trigger();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&a));
    EXPECT_EQ(QApplication::activeWindow(), &a);
}

TEST_F(BefehlsverteilungTest, EinFehlerImBefehlWirdGemeldetUndDasProgrammLaeuftWeiter)
{
    Dokumentfenster fenster(QStringLiteral("A"));
    Aktiviere(fenster);
    // The return type is spelled out because the body has no return statement; it would otherwise
    // be deduced as void.
    Menuebefehle::Binden(&fenster, QStringLiteral("AblageDrucken"),
                         []() -> bool { throw std::runtime_error("kaputt"); });
    QAction* drucken = Eintrag(QStringLiteral("AblageDrucken"));
    drucken->setEnabled(true);
    drucken->trigger();
    // That this line is reached shows the exception did not leave trigger().
    ASSERT_EQ(Rec->Meldungen.size(), 1);
    EXPECT_EQ(Rec->Meldungen[0], kFehler + QStringLiteral("\n\nstd::runtime_error"));

    // The program goes on: the next command runs.
    App().Befehl(QStringLiteral("DruckenStundenplan"));
    ASSERT_EQ(Rec->Meldungen.size(), 2);
    EXPECT_EQ(Rec->Meldungen[1], QStringLiteral("Im aktuellen Halbjahr existiert noch kein Stundenplan."));
}

TEST_F(BefehlsverteilungTest, EinFehlerInEinemEreignisEndetInNotify)
{
    Stoerer stoerer;
    QEvent ereignis(QEvent::User);
    // Delivery is synchronous, so the event may live on the stack. False is the result for an
    // event whose handler failed.
    EXPECT_FALSE(QCoreApplication::sendEvent(&stoerer, &ereignis));
    ASSERT_EQ(Rec->Meldungen.size(), 1);
    EXPECT_EQ(Rec->Meldungen[0], kFehler + QStringLiteral("\n\n(anonymous namespace)::Testfehler"));

    // A failure in a timer's work goes the same way, and the loop goes on.
    bool weiter = false;
    QTimer::singleShot(0, [] { throw std::logic_error("Zeitgeber"); });
    // Due after the failing timer; the flag is set only if the event loop survives the exception.
    QTimer::singleShot(5, [&weiter] { weiter = true; });
    EXPECT_TRUE(QTest::qWaitFor([&weiter] { return weiter; }));
    ASSERT_EQ(Rec->Meldungen.size(), 2);
    EXPECT_EQ(Rec->Meldungen[1], kFehler + QStringLiteral("\n\nstd::logic_error"));
}

TEST_F(BefehlsverteilungTest, PruefenZeigtDieEinePruefeinstellung)
{
    App().Befehl(QStringLiteral("DatenPruefen"));
    EXPECT_TRUE(Rec->Meldungen.isEmpty());
    QPointer<PruefEinstellungen> fenster = PruefEinstellungen::Offen();
    ASSERT_FALSE(fenster.isNull());
    EXPECT_TRUE(fenster->isVisible());
    App().Befehl(QStringLiteral("DatenPruefen"));
    // The second command must bring back the same window, not build another.
    EXPECT_EQ(PruefEinstellungen::Offen(), fenster.data());
    fenster->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fenster.isNull());
}

// Working with the program as a teacher does, through its menus and keys: the
// overall list's edit commands and its size, the menu shortcuts while a text
// field is being typed in, and the help.
#include "AppFixtur.h"

#include "core/Hilfsmittel.h"
#include "core/Programmordner.h"
#include "document/BasisEinstellungen.h"
#include "document/FrischeDokumentdaten.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "rules/APOTestdaten.h"
#include "student/Schueler.h"
#include "ui/core/Einzelfenster.h"
#include "ui/core/FensterMenueAnsicht.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/ListenModell.h"
#include "ui/overview/Gesamtliste.h"
#include "ui/settings/VorgabenProgramm.h"
#include "ui/student/DatenSeite.h"
#include "ui/student/Schuelerfenster.h"

#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

namespace
{
class BedienungTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        App().SetzeZustandsquelle({}); // the program's own state
        FrischeDokumentdaten(zOrdner);
        QFile regeln(zOrdner.filePath(QStringLiteral("APO/abi.apo")));
        ASSERT_TRUE(regeln.open(QIODevice::WriteOnly));
        regeln.write(APOTestdaten::Bytes(APOTestdaten::Quelle(126, 3)));
    }

    void TearDown() override
    {
        Hilfsmittel::SetzeAdressOeffner({});
        Hilfsmittel::SetzeSeitenoeffner(QString());
        Programmordner::OrteZuruecksetzen();
        qunsetenv(Hilfsmittel::HilfeUmgebung);
        QSettings().remove(QLatin1String(Hilfsmittel::HilfeSchluessel));
        Hilfsmittel::HilfeEinstellungLesen();
        KUVRADaten::SetzeAPOOrdner(QString());
        KUVRADaten::Zuruecksetzen();
        KUVRADaten::Init();
        BasisEinstellungen::Init();
        AppTest::TearDown();
    }

    // "Ablage" › "Neu": a new document with its overall list, in front.
    Gesamtliste* NeuesDokument()
    {
        App().initialisiert = true;
        App().DocumentOpened(QString());
        Rec->SpeicherAntworten = {zOrdner.filePath(QStringLiteral("Schule"))};
        Rec->DateiAntworten = {zOrdner.filePath(QStringLiteral("APO/abi.apo"))};
        App().Befehl(QStringLiteral("AblageNeu"));
        // A new document opens the settings window on its subject offer too.
        QCoreApplication::processEvents();
        if (VorgabenProgramm* vorgaben = Einzelfenster<VorgabenProgramm>::Vorhanden())
            vorgaben->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (qint64 i = Nachrichtenzentrum::AnzahlFenster() - 1; i >= 0; --i)
            if (dynamic_cast<Gesamtliste*>(Nachrichtenzentrum::Fenster(i)))
                return ImVordergrund(i);
        return nullptr;
    }

    // The window of the registry position, activated.
    template <class Fenster = Gesamtliste>
    static Fenster* ImVordergrund(qint64 position)
    {
        auto* fenster = dynamic_cast<Fenster*>(Nachrichtenzentrum::Fenster(position));
        if (fenster == nullptr)
            return nullptr;
        fenster->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(fenster));
        return fenster;
    }

    // n students "Name001, Vorname" ... added to the document.
    static void Schueler(qint64 n)
    {
        for (qint64 i = 1; i <= n; ++i) {
            auto s = std::make_shared<::Schueler>();
            s->Basis->Name = QStringLiteral("Name%1").arg(i, 3, 10, QLatin1Char('0'));
            s->Basis->Vornamen = QStringLiteral("Vorname");
            s->internID = i;
            KUVRADaten::alleSchueler->Ersetzen(0, s);
        }
    }

    // The shown item of the edit menu with that caption, its access key
    // aside (each command is there twice, one of the pair shown).
    static QAction* Sichtbar(QMenu* menue, const QString& text)
    {
        for (QAction* a : menue->actions()) {
            if (a->isVisible() && QString(a->text()).remove(QLatin1Char('&')) == text)
                return a;
        }
        return nullptr;
    }

    // Opens "Bearbeiten" in the window's menu bar, as a click on it does.
    static QMenu* BearbeitenOeffnen(QMainWindow& fenster)
    {
        QMenu* menue = Menue::Instanz().MenueVon(QStringLiteral("EditMenu"));
        fenster.menuBar()->setActiveAction(menue->menuAction());
        EXPECT_TRUE(QTest::qWaitFor([menue] { return menue->isVisible(); }));
        return menue;
    }

    // With KUVRA_GESAMTLISTE_ANSICHT naming a folder, a picture of the whole
    // screen is kept there, for a look by hand (on a real display:
    // QT_QPA_PLATFORM=xcb).
    static void Bildschirmfoto(const QString& name)
    {
        const QString ordner = qEnvironmentVariable("KUVRA_GESAMTLISTE_ANSICHT");
        if (ordner.isEmpty())
            return;
        QTest::qWait(300);
        QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(ordner).filePath(name + QStringLiteral(".png")));
    }

    QTemporaryDir zOrdner;
};
} // namespace

TEST_F(BedienungTest, LoeschenUndKopierenSindBeiAusgewaehltenZeilenImMenueWaehlbar)
{
    NeuesDokument();
    Schueler(3);
    App().Befehl(QStringLiteral("DatenGesamtliste"));
    Gesamtliste* liste = ImVordergrund(Nachrichtenzentrum::AnzahlFenster() - 1);
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->Liste()->Modell()->Zeilenzahl(), 3);
    liste->Liste()->setFocus();
    QTest::mouseClick(liste->Liste()->viewport(), Qt::LeftButton, {}, liste->Liste()->ZellRechteck(0, 0).center());
    QTest::mouseClick(liste->Liste()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      liste->Liste()->ZellRechteck(2, 0).center());

    QMenu* menue = BearbeitenOeffnen(*liste);
    QAction* kopieren = Sichtbar(menue, QStringLiteral("Kopieren"));
    QAction* loeschen = Sichtbar(menue, QStringLiteral("Löschen"));
    ASSERT_NE(kopieren, nullptr);
    ASSERT_NE(loeschen, nullptr);
    EXPECT_TRUE(kopieren->isEnabled());
    EXPECT_TRUE(loeschen->isEnabled());
    QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(kopieren).center());
    const QString kopiert = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(kopiert.contains(QStringLiteral("Name001")) && kopiert.contains(QStringLiteral("Name003")))
        << kopiert.toStdString();
    EXPECT_FALSE(kopiert.contains(QStringLiteral("Name002")));

    menue = BearbeitenOeffnen(*liste);
    loeschen = Sichtbar(menue, QStringLiteral("Löschen"));
    ASSERT_NE(loeschen, nullptr);
    Rec->Antworten = {DialogKnopf::Alternativ}; // "Ja"; "Nein" is the default
    QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(loeschen).center());
    ASSERT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 1);
    EXPECT_EQ(KUVRADaten::alleSchueler->Zeigen(1)->Basis->Name, QStringLiteral("Name002"));
}

TEST_F(BedienungTest, DieEntfernentasteLoeschtDieAusgewaehltenNachDerFrage)
{
    NeuesDokument();
    Schueler(3);
    App().Befehl(QStringLiteral("DatenGesamtliste"));
    Gesamtliste* liste = ImVordergrund(Nachrichtenzentrum::AnzahlFenster() - 1);
    ASSERT_NE(liste, nullptr);
    liste->Liste()->setFocus();
    // Without a selection the key asks nothing.
    QTest::keyClick(liste->Liste(), Qt::Key_Delete);
    EXPECT_TRUE(Rec->Anfragen.isEmpty());
    QTest::mouseClick(liste->Liste()->viewport(), Qt::LeftButton, {}, liste->Liste()->ZellRechteck(1, 0).center());
    // "Nein" keeps the student, "Ja" deletes him.
    Rec->Antworten = {DialogKnopf::Standard, DialogKnopf::Alternativ};
    QTest::keyClick(liste->Liste(), Qt::Key_Delete);
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 3);
    QTest::keyClick(liste->Liste(), Qt::Key_Delete);
    ASSERT_EQ(Rec->Anfragen.size(), 2);
    EXPECT_EQ(Rec->Anfragen[1].Titel, QStringLiteral("Schüler löschen?"));
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 2);

    // Select all, Delete and the default answer delete nobody.
    QTest::keyClick(liste->Liste(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(liste->Liste(), Qt::Key_Delete);
    ASSERT_EQ(Rec->Anfragen.size(), 3);
    EXPECT_EQ(Rec->Anfragen[2].Nachricht, QStringLiteral("Sollen 2 Schülerinnen und Schüler aus der Datei gelöscht werden?"));
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 2);
}

TEST_F(BedienungTest, DieGesamtlisteZeigtIhreMenuesUndBleibtImFreienBereich)
{
    const auto imFreien = [](Gesamtliste& liste) {
        const QRect frei = liste.screen()->availableGeometry();
        EXPECT_TRUE(frei.contains(liste.frameGeometry())) << liste.frameGeometry().height() << " " << frei.height();
        // The bottom bar is on the screen.
        const QPoint unten = liste.BevelEinstellen()->mapToGlobal(QPoint(0, liste.BevelEinstellen()->height() - 1));
        EXPECT_TRUE(frei.contains(unten));
        EXPECT_TRUE(frei.contains(liste.ScrollBarX()->mapToGlobal(QPoint(0, 0))));
        // Every menu of the bar is there, none folded behind its extension.
        auto* erweiterung = liste.menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        EXPECT_TRUE(erweiterung == nullptr || erweiterung->isHidden());
        EXPECT_GE(liste.width(), liste.menuBar()->sizeHint().width());
    };
    Gesamtliste* leer = NeuesDokument();
    ASSERT_NE(leer, nullptr);
    QCoreApplication::processEvents();
    Bildschirmfoto(QStringLiteral("Gesamtliste-neu"));
    imFreien(*leer);
    // Room for rows to come.
    EXPECT_GE(leer->Liste()->height(), 5 * leer->Liste()->verticalHeader()->defaultSectionSize());

    Schueler(150);
    App().Befehl(QStringLiteral("DatenGesamtliste"));
    Gesamtliste* voll = ImVordergrund(Nachrichtenzentrum::AnzahlFenster() - 1);
    ASSERT_NE(voll, nullptr);
    QCoreApplication::processEvents();
    Bildschirmfoto(QStringLiteral("Gesamtliste-150"));
    imFreien(*voll);
    EXPECT_GT(voll->Liste()->verticalScrollBar()->maximum(), 0) << "150 rows do not fit";
}

// The program fits every window it shows into the free screen space: the
// student window, wider than the test's screen, and a dialog asked for far
// below it.
TEST_F(BedienungTest, JedesFensterOeffnetImFreienBereich)
{
    ASSERT_NE(NeuesDokument(), nullptr);
    Schueler(1);
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    Schuelerfenster* schueler = Schuelerfenster::Oeffnen(1);
    ASSERT_NE(schueler, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(schueler));
    QDialog dialog;
    dialog.move(frei.left() + 50, frei.bottom() + 200);
    dialog.resize(frei.width() + 300, 200);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    for (const QWidget* w : {static_cast<const QWidget*>(schueler), static_cast<const QWidget*>(&dialog)}) {
        const QRect r = w->frameGeometry();
        EXPECT_TRUE(frei.contains(r)) << w->metaObject()->className() << " " << r.x() << "," << r.y() << " "
                                      << r.width() << "x" << r.height();
    }
}

namespace
{
// A text field as a Linux desktop's key scheme makes it: it claims Ctrl+E
// (end of line), Ctrl+K, Ctrl+D and Ctrl+U for itself before any shortcut.
class DesktopTastenbelegung : public QObject
{
public:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::ShortcutOverride) {
            const auto* taste = static_cast<QKeyEvent*>(ereignis);
            if (taste->modifiers() == Qt::ControlModifier &&
                QList<int>({Qt::Key_E, Qt::Key_K, Qt::Key_D, Qt::Key_U}).contains(taste->key())) {
                ereignis->accept();
                return true;
            }
        }
        return QObject::eventFilter(objekt, ereignis);
    }
};
} // namespace

TEST_F(BedienungTest, MenuekurzbefehleGehenDerTastenbelegungEinesTextfeldsVor)
{
    NeuesDokument();
    App().Befehl(QStringLiteral("DatenEingeben"));
    auto* fenster = ImVordergrund<Schuelerfenster>(Nachrichtenzentrum::AnzahlFenster() - 1);
    ASSERT_NE(fenster, nullptr);
    QLineEdit* name = fenster->Daten()->EditName();
    DesktopTastenbelegung belegung;
    name->installEventFilter(&belegung);
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("Albers"));
    const qint64 vorher = Nachrichtenzentrum::AnzahlFenster();

    // "Schüler" › "Neu" opens a further student window; the name stays.
    QTest::keyClick(name, Qt::Key_E, Qt::ControlModifier);
    ASSERT_EQ(Nachrichtenzentrum::AnzahlFenster(), vorher + 1);
    EXPECT_NE(dynamic_cast<Schuelerfenster*>(Nachrichtenzentrum::Fenster(vorher)), nullptr);
    EXPECT_EQ(name->text(), QStringLiteral("Albers"));
    // A key the menu bar does not bind stays the field's.
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
    name->setFocus();
    QTest::keyClick(name, Qt::Key_Home);
    QTest::keyClick(name, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(Nachrichtenzentrum::AnzahlFenster(), vorher + 1);
    name->removeEventFilter(&belegung);
}

TEST_F(BedienungTest, HilfeOhneAdresseSagtWoSieEingestelltWird)
{
    QStringList geoeffnet;
    Hilfsmittel::SetzeAdressOeffner([&geoeffnet](const QUrl& url) {
        geoeffnet.append(url.toString());
        return true;
    });
    Gesamtliste* liste = NeuesDokument();
    ASSERT_NE(liste, nullptr);
    QSettings().remove(QLatin1String(Hilfsmittel::HilfeSchluessel));
    Hilfsmittel::HilfeEinstellungLesen();

    // The menu item, Ctrl+H and a toolbar's button.
    QAction* hilfe = liste->Fenstermenue()->findChild<QAction*>(QStringLiteral("HilfeItem"));
    ASSERT_NE(hilfe, nullptr);
    hilfe->trigger();
    liste->Liste()->setFocus();
    QTest::keyClick(liste->Liste(), Qt::Key_H, Qt::ControlModifier);
    App().Befehl(QStringLiteral("OrgaLehrer"));
    QWidget* lehrer = ImVordergrund<Nachrichtenfenster>(Nachrichtenzentrum::AnzahlFenster() - 1);
    ASSERT_NE(lehrer, nullptr);
    QAction* knopf = lehrer->findChild<QAction*>(QStringLiteral("ToolItemHilfe"));
    ASSERT_NE(knopf, nullptr);
    knopf->trigger();
    ASSERT_EQ(Rec->Meldungen.size(), 3) << Rec->Meldungen.join('\n').toStdString();
    for (const QString& meldung : Rec->Meldungen) {
        EXPECT_TRUE(meldung.startsWith(QStringLiteral("Für die Hilfe ist keine Adresse eingestellt.")))
            << meldung.toStdString();
        EXPECT_TRUE(meldung.contains(QStringLiteral("Hilfe/Basisadresse")));
        EXPECT_TRUE(meldung.contains(QStringLiteral("KUVRA_HILFE_ADRESSE")));
        EXPECT_TRUE(meldung.contains(QSettings().fileName()));
    }
    EXPECT_TRUE(geoeffnet.isEmpty());

    // Set in the program settings, the help opens its pages.
    Rec->Meldungen.clear();
    QSettings().setValue(QLatin1String(Hilfsmittel::HilfeSchluessel), QStringLiteral("https://hilfe.example/kuvra"));
    ASSERT_TRUE(Hilfsmittel::HilfeEinstellungLesen());
    knopf->trigger();
    liste->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(liste));
    liste->Liste()->setFocus();
    QTest::keyClick(liste->Liste(), Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(geoeffnet,
              QStringList({QStringLiteral("https://hilfe.example/kuvra/organisation-lehrer.html"),
                           QStringLiteral("https://hilfe.example/kuvra/index.html")}));
    EXPECT_TRUE(Rec->Meldungen.isEmpty());

    // Without the program setting the installation's environment gives it;
    // the program setting comes first.
    qputenv(Hilfsmittel::HilfeUmgebung, "https://umgebung.example/hilfe/");
    ASSERT_TRUE(Hilfsmittel::HilfeEinstellungLesen());
    EXPECT_EQ(Hilfsmittel::HilfeBasisadresse().toString(), QStringLiteral("https://hilfe.example/kuvra/"));
    QSettings().remove(QLatin1String(Hilfsmittel::HilfeSchluessel));
    ASSERT_TRUE(Hilfsmittel::HilfeEinstellungLesen());
    EXPECT_EQ(Hilfsmittel::HilfeBasisadresse().toString(), QStringLiteral("https://umgebung.example/hilfe/"));
    qunsetenv(Hilfsmittel::HilfeUmgebung);

    // An address the help cannot take is named.
    QSettings().setValue(QLatin1String(Hilfsmittel::HilfeSchluessel), QStringLiteral("file:///etc/"));
    EXPECT_FALSE(Hilfsmittel::HilfeEinstellungLesen());
    hilfe->trigger();
    ASSERT_EQ(Rec->Meldungen.size(), 1);
    EXPECT_TRUE(Rec->Meldungen[0].contains(QStringLiteral("„file:///etc/“ ist keine gültige Web-Adresse")))
        << Rec->Meldungen[0].toStdString();
}

// A document whose file the user write-protected (the folder writable) opens
// with the notice, and Strg+S replaces nothing: the save names the cause and
// offers "Sichern unter …", which refuses the protected file too, and the
// quit question's "Ja" goes the same way to another name. The protected file
// keeps its bytes and its mode.
TEST_F(BedienungTest, SchreibgeschuetztesDokumentWirdNichtErsetzt)
{
    ASSERT_NE(NeuesDokument(), nullptr);
    const QString datei = zOrdner.filePath(QStringLiteral("Schule.kvd"));
    const auto lies = [&datei] {
        QFile f(datei);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray vorher = lies();
    ASSERT_FALSE(vorher.isEmpty());
    constexpr QFileDevice::Permissions nurLesen = QFileDevice::ReadOwner | QFileDevice::ReadGroup |
        QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(datei, nurLesen));
    const auto unveraendert = [&] {
        EXPECT_EQ(lies(), vorher);
        EXPECT_EQ(QFile::permissions(datei) & 0xF0FF, nurLesen);
        EXPECT_EQ(QDir(zOrdner.path()).entryList(QDir::Files | QDir::Hidden), QStringList {"Schule.kvd"});
    };

    Rec->Meldungen.clear();
    Rec->DateiAntworten = {datei};
    App().Befehl(QStringLiteral("AblageOeffnen"));
    ASSERT_TRUE(KUVRADaten::aktuelleDatei->Geoeffnet());
    EXPECT_EQ(Rec->Meldungen, QStringList {"Die ausgewählte Datei ist schreibgeschützt. Änderungen können nicht "
                                           "gespeichert werden."});
    Gesamtliste* liste = nullptr;
    for (qint64 i = Nachrichtenzentrum::AnzahlFenster() - 1; i >= 0 && !liste; --i)
        if (dynamic_cast<Gesamtliste*>(Nachrichtenzentrum::Fenster(i)))
            liste = ImVordergrund(i);
    ASSERT_NE(liste, nullptr);
    Schueler(1);
    KUVRADaten::DateiGeaendert();

    // Strg+S, "Abbrechen": the document stays changed.
    Rec->Meldungen.clear();
    Rec->Anfragen.clear();
    Rec->Antworten = {DialogKnopf::Abbrechen};
    liste->Liste()->setFocus();
    QTest::keyClick(liste->Liste(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(Rec->Anfragen.size(), 1);
    EXPECT_EQ(Rec->Anfragen[0].Nachricht,
              "Die Datei konnte nicht gespeichert werden. (Die Datei ist schreibgeschützt.)");
    EXPECT_EQ(Rec->Anfragen[0].Erklaerung,
              QStringLiteral("Die Datei »%1« ist schreibgeschützt und bleibt, wie sie ist. Soll die Datei unter einem "
                             "anderen Namen oder an einem anderen Ort gesichert werden?")
                  .arg(datei));
    EXPECT_EQ(Rec->Anfragen[0].StandardKnopf, "Sichern unter …");
    EXPECT_EQ(Rec->Anfragen[0].AbbrechenKnopf, "Abbrechen");
    EXPECT_TRUE(Rec->Meldungen.isEmpty()) << Rec->Meldungen.join('\n').toStdString();
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);
    unveraendert();

    // "Sichern unter …" onto the protected file itself: refused as well. The
    // dialog starts in the document's folder, which may be written into.
    Rec->Antworten = {DialogKnopf::Standard};
    Rec->SpeicherAntworten = {datei};
    Rec->SpeicherAnfragen.clear();
    QTest::keyClick(liste->Liste(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(Rec->SpeicherAnfragen.size(), 1);
    EXPECT_EQ(Rec->SpeicherAnfragen[0].Verzeichnis, zOrdner.path());
    EXPECT_EQ(Rec->Meldungen, QStringList {"Die Datei konnte nicht gespeichert werden.\n\n(Die Datei ist "
                                           "schreibgeschützt.)"});
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);
    EXPECT_EQ(KUVRADaten::aktuelleDatei->DateiName, "Schule.kvd");
    unveraendert();

    // The quit question's "Ja": "Sichern unter …" to another name, then the
    // program ends.
    Rec->Meldungen.clear();
    Rec->Anfragen.clear();
    Rec->Antworten = {DialogKnopf::Standard, DialogKnopf::Standard};
    Rec->SpeicherAntworten = {zOrdner.filePath(QStringLiteral("Kopie"))};
    App().Befehl(QStringLiteral("AblageBeenden"));
    ASSERT_EQ(Rec->Anfragen.size(), 2);
    EXPECT_EQ(Rec->Anfragen[0].Titel, "Datei sichern?");
    EXPECT_EQ(Rec->Anfragen[1].StandardKnopf, "Sichern unter …");
    EXPECT_TRUE(Rec->Meldungen.isEmpty()) << Rec->Meldungen.join('\n').toStdString();
    EXPECT_EQ(Programmenden, 1);
    EXPECT_TRUE(QFile::exists(zOrdner.filePath(QStringLiteral("Kopie.kvd"))));
    EXPECT_EQ(lies(), vorher);
    EXPECT_EQ(QFile::permissions(datei) & 0xF0FF, nurLesen);
    ASSERT_TRUE(QFile::setPermissions(datei, nurLesen | QFileDevice::WriteOwner));
}

// Help whose page does not open says so: the opener program of the desktop
// ends at once with its status for "no program for HTML pages" (a fake
// xdg-open here), after Strg+H and after a toolbar's "Hilfe".
TEST_F(BedienungTest, HilfeDieNichtAufgehtSagtEs)
{
    Gesamtliste* liste = NeuesDokument();
    ASSERT_NE(liste, nullptr);
    QSettings().remove(QLatin1String(Hilfsmittel::HilfeSchluessel));
    Hilfsmittel::HilfeEinstellungLesen();
    const QDir ordner(zOrdner.path());
    ASSERT_TRUE(ordner.mkpath(QStringLiteral("bin/Hilfe")));
    const QString seite = ordner.filePath(QStringLiteral("bin/Hilfe/kuvra.html"));
    const QString oeffner = ordner.filePath(QStringLiteral("xdg-open"));
    const QString gegeben = ordner.filePath(QStringLiteral("gegeben"));
    const QByteArray skript = "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + QFile::encodeName(gegeben) + "'\nexit 3\n";
    for (const auto& [pfad, inhalt] : {std::pair {seite, QByteArray("<html></html>")}, std::pair {oeffner, skript}}) {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    ASSERT_TRUE(QFile::setPermissions(oeffner, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    Programmordner::SetzeOrte({QString(), ordner.filePath(QStringLiteral("bin")), {}});
    Hilfsmittel::SetzeSeitenoeffner(oeffner);
    const QString meldung = QStringLiteral("Die Hilfe »%1« konnte nicht geöffnet werden: Für HTML-Seiten ist auf "
                                           "diesem Rechner kein Programm eingerichtet.")
                                .arg(seite);

    Rec->Meldungen.clear();
    liste->Liste()->setFocus();
    QTest::keyClick(liste->Liste(), Qt::Key_H, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Rec->Meldungen.isEmpty(); }, 5000));
    App().Befehl(QStringLiteral("OrgaLehrer"));
    QWidget* lehrer = ImVordergrund<Nachrichtenfenster>(Nachrichtenzentrum::AnzahlFenster() - 1);
    ASSERT_NE(lehrer, nullptr);
    QAction* knopf = lehrer->findChild<QAction*>(QStringLiteral("ToolItemHilfe"));
    ASSERT_NE(knopf, nullptr);
    knopf->trigger();
    EXPECT_TRUE(QTest::qWaitFor([this] { return Rec->Meldungen.size() == 2; }, 5000));
    EXPECT_EQ(Rec->Meldungen, (QStringList {meldung, meldung}));
    QFile seiten(gegeben);
    ASSERT_TRUE(seiten.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(seiten.readAll()), seite + QLatin1Char('\n') + seite + QLatin1Char('\n'));
}

// The commands that do more with keys held are reached by the keyboard too:
// their second shortcut holds those keys while the command runs. Ctrl+Alt+
// Shift+S asks for the anonymised copy, Ctrl+Shift+S does not; Ctrl+Alt+G
// opens the settings of the document's default list where Ctrl+G opens a
// further list.
TEST_F(BedienungTest, TastenFuerDieBefehleMitGehaltenenTasten)
{
    Gesamtliste* liste = NeuesDokument();
    ASSERT_NE(liste, nullptr);
    App().SetzeTastenquelle({}); // the keys as the keyboard holds them
    liste->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(liste));
    Rec->Anfragen.clear();
    Rec->SpeicherAntworten.clear();

    QTest::keyClick(liste, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(Rec->Anfragen.isEmpty());
    QTest::keyClick(liste, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    ASSERT_EQ(Rec->Anfragen.size(), 1);
    EXPECT_EQ(Rec->Anfragen[0].Titel, QStringLiteral("Namen austauschen?"));

    const qint64 fenster = Nachrichtenzentrum::AnzahlFenster();
    QTest::keyClick(liste, Qt::Key_G, Qt::ControlModifier);
    ASSERT_EQ(Nachrichtenzentrum::AnzahlFenster(), fenster + 1) << "Ctrl+G opens a further list";
    liste->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(liste));
    bool einstellungen = false;
    QTimer::singleShot(0, [&einstellungen] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            einstellungen = dialog->windowTitle().startsWith(QStringLiteral("Gesamtliste - Einstellen"));
            dialog->reject();
        }
    });
    QTest::keyClick(liste, Qt::Key_G, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(einstellungen);
    EXPECT_EQ(Nachrichtenzentrum::AnzahlFenster(), fenster + 1) << "no further list";
}

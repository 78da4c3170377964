/*
 * Drives the Portavo login pane of the settings window the way a user does, with real widgets and
 * a local HTTPS server in place of the school's. A test usually prepares the record in
 * KUVRADaten::EinstellungPortavo, lets Oeffnen() show the window, logs in with Anmelden() and
 * waits with Warten() until the button is enabled again. It then compares three places that change
 * at different times: the widgets at once, the record only on saving, and the bytes of the
 * document after that. Questions put to the user are recorded in rec->Anfragen, so an empty list
 * proves that none was asked. Two tests use HTTPSVerbindung directly, without the pane.
 */
#include "Vorgabenfixtur.h"

#include "core/Datenstrom.h"
#include "settings/PortavoEinstellungen.h"
#include "settings/ProgrammEinstellungen.h"
#include "support/Feldgrenze.h"
#include "support/HTTPSTestserver.h"
#include "ui/controls/Verbindungshinweis.h"
#include "ui/core/Einzelfenster.h"
#include "ui/core/HTTPSVerbindung.h"
#include "ui/core/Menuebefehle.h"
#include "ui/core/ToolbarVorlage.h"
#include "ui/settings/PortavoSeite.h"
#include "ui/settings/VorgabenProgramm.h"
#include "ui/settings/Vorgabenbefehle.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDate>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace
{
// The pane tells failure and expiry in red and success in green; neutral texts stay black.
const QColor kRot(0xFF0000);
const QColor kGruen(0x007F00);
// The hint appears alone once the use switch is ticked, and behind a first line when the school is
// not logged in, so it is kept apart from both texts.
const QString kHinweis = QStringLiteral(
    "Wenn Sie bereits Zugangsdaten zu Portavo erhalten haben, können Sie sich hier mit diesen Daten (Schulkürzel, "
    "Benutzername, Passwort) anmelden.");
// Distinctive enough to be searched for in messages and in the bytes of a saved document, where it
// must not turn up.
const QString kPasswort = QStringLiteral("Kennwort-7f3Q!");
const QString kToken = QStringLiteral("tok_0123456789abcdefghijABCDEFGHIJ-_xyzXYZ01");

// Sets up the record and the window for each test. The helpers build on each other: Klick() needs
// the window that Oeffnen() stores, and Anmelden() needs the pane that Oeffnen() returns.
class PortavoSeiteTest : public Vorgabendokument
{
protected:
    void SetUp() override
    {
        Vorgabendokument::SetUp();
        // The commands have to be bound before Oeffnen() runs "BearbeitenVorgaben" by its name.
        Vorgabenbefehle::Binden();
        // The key goes out as a header of the school search. It is not part of the saved document,
        // so a record read from a stream has to be given it again.
        KUVRADaten::EinstellungPortavo->apiKey = QStringLiteral("Api0123456789abcdefghijKLMNOPQRS");
    }
    void TearDown() override
    {
        // The window goes before the base class clears up. A test that stops at a failed ASSERT
        // can leave the pane with unsaved changes, and a question at this point would have no one
        // to answer it.
        FensterOhneFrageSchliessen<VorgabenProgramm>();
        Vorgabendokument::TearDown();
    }

    // The window as "Einstellungen" opens it, turned to "Portavo".
    PortavoSeite* Oeffnen()
    {
        // EXPECT is used here because ASSERT returns without a value and so compiles only in void
        // functions. A failure to open therefore shows up as a null result, which callers check
        // with ASSERT_TRUE(s).
        EXPECT_TRUE(Menuebefehle::Ausfuehren(QStringLiteral("BearbeitenVorgaben")).has_value());
        zFensterOffen = Einzelfenster<VorgabenProgramm>::Vorhanden();
        if (!zFensterOffen)
            return nullptr;
        zFensterOffen->show();
        // Lets the show and layout events run before the toolbar button is clicked.
        QCoreApplication::processEvents();
        Klick(zFensterOffen->zToolPortavo);
        return zFensterOffen->SeitePortavo;
    }

    void Klick(QAction* knopf)
    {
        // The click goes to the button that the toolbar made for the action, so it takes the same
        // way as a user's click. For an action that is not in this toolbar widgetForAction() gives
        // null.
        auto* taste = qobject_cast<QToolButton*>(zFensterOffen->ToolbarWerkzeuge->widgetForAction(knopf));
        ASSERT_NE(taste, nullptr);
        QTest::mouseClick(taste, Qt::LeftButton);
    }

    // Reads the colour from the label's palette, so a colour set by a style sheet would not be
    // seen here.
    static QColor Farbe(const QLabel* l) { return l->palette().color(QPalette::WindowText); }

    // Keeps the event loop running while it waits, which the network replies need because client
    // and server share this thread's events. It gives up after 20 seconds, and the result is false
    // if the condition still does not hold.
    static bool Warten(const std::function<bool()>& bedingung)
    {
        QElapsedTimer uhr;
        uhr.start();
        while (!bedingung() && uhr.elapsed() < 20000)
            QTest::qWait(10);
        // Asked once more, so that a condition fulfilled during the last wait still counts as met
        // although the time is up.
        return bedingung();
    }

    // Types the login and presses "Anmelden", on a pane that trusts the CA.
    static void Anmelden(PortavoSeite* s, const QByteArray& ca)
    {
        // The search for the school and the login run over two separate connections, and each must
        // be told of the test CA. A failed ASSERT leaves only this helper; the calling test goes
        // on.
        ASSERT_TRUE(s->SchulConnection->VertrauteZertifikate(ca));
        ASSERT_TRUE(s->AnmeldeConnection->VertrauteZertifikate(ca));
        // setText() does not count as typing: QLineEdit sends textEdited only for a user's input.
        // The tests rely on the filled fields alone not marking the pane as changed.
        s->EditKurz->setText(QStringLiteral("gym1"));
        s->EditBenutzer->setText(QStringLiteral("lehrerin"));
        s->EditPasswort->setText(kPasswort);
        // The click is handled before mouseClick() returns, so callers can check the running state
        // straight afterwards without waiting.
        QTest::mouseClick(s->ButtonAnmelden, Qt::LeftButton);
    }

    // Not owned. It is valid from Oeffnen() until the window closes; a test that closes the window
    // itself must call Oeffnen() again before using it.
    VorgabenProgramm* zFensterOffen = nullptr;
};

// The answer to the school search, with the server for the login in "backend". The code is spelt
// "GYM1" here but typed as "gym1" in the tests, which shows that the search result does not
// replace the typed spelling in the user name or the record.
QByteArray Schulen(const QString& backend)
{
    return QStringLiteral(R"({"status":"success","data":{"schulen":[
        {"_id":"7","kuerzel":"GYM1","bezeichnung":"Gymnasium am Markt","backend":"%1"}]}})")
        .arg(backend)
        .toUtf8();
}

// The answer to a login. The expiry is one second before midnight UTC, and the tests expect
// 31.01.2025: a conversion to local time would give 01.02.2025 one hour east of UTC. The date is
// also long past, yet a fresh login is still reported as a success.
QByteArray Zugang()
{
    return QStringLiteral(
               R"({"status":"success","data":{"bearerToken":{"token":"%1","expires":"2025-01-31T23:59:59Z"}}})")
        .arg(kToken)
        .toUtf8();
}
} // namespace

TEST_F(PortavoSeiteTest, ZustandDesDokumentsBeimZeigen)
{
    // Taken from today's date so that the case of a valid login does not expire with time. Even if
    // midnight passes during the test, this day has not gone by.
    const QString morgen = QDate::currentDate().addDays(1).toString(QStringLiteral("dd.MM.yyyy"));
    struct Fall
    {
        bool mit;
        QString termin;
        QString text;
        QColor farbe;
    };
    // The first case has the same old date as the second, but without mitPortavo the pane speaks
    // of a missing login and not of an expired one. In the third case an empty date counts as
    // expired, and its place in the sentence stays empty, which leaves the two blanks after "am".
    const Fall faelle[] = {
        {false, QStringLiteral("11.07.2023"),
         QStringLiteral("Sie sind noch nicht bei Portavo angemeldet!\n") + kHinweis, Qt::black},
        {true, QStringLiteral("11.07.2023"),
         QStringLiteral("Ihr Zugang zu Portavo ist am 11.07.2023 abgelaufen! Melden Sie sich mit Ihren Zugangsdaten "
                        "erneut an."),
         kRot},
        {true, QString(),
         QStringLiteral("Ihr Zugang zu Portavo ist am  abgelaufen! Melden Sie sich mit Ihren Zugangsdaten erneut an."),
         kRot},
        {true, morgen, QStringLiteral("Sie sind bei Portavo angemeldet. Ihr Zugang endet am ") + morgen + u'.', kGruen},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.text.toStdString());
        PortavoEinstellungen& e = *KUVRADaten::EinstellungPortavo;
        e.mitPortavo = fall.mit;
        e.bearerTermin = fall.termin;
        // Only a school that uses the platform gets a code, so the unused case also checks that an
        // empty code gives an empty field.
        e.SchulKuerzel = fall.mit ? QStringLiteral("gym1") : QString();
        PortavoSeite* s = Oeffnen();
        ASSERT_TRUE(s);
        EXPECT_EQ(s->LabelMeldung->text(), fall.text);
        EXPECT_EQ(Farbe(s->LabelMeldung), fall.farbe);
        EXPECT_EQ(s->CheckBoxmitPortavo->isChecked(), fall.mit);
        EXPECT_EQ(s->EditKurz->text(), e.SchulKuerzel);
        EXPECT_EQ(s->EditPasswort->echoMode(), QLineEdit::Password);
        // Filling the fields from the record must not look like an edit, or the window would ask
        // about saving as soon as it is left.
        EXPECT_FALSE(zFensterOffen->zGeaendert);
        EXPECT_FALSE(zFensterOffen->zToolSpeichern->isEnabled());
        zFensterOffen->close();
        // Deletions requested with deleteLater() wait for the event loop, which this loop does not
        // return to. Delivering them here removes the closed window before the next case opens one
        // and looks for it with Vorhanden().
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Closing the unchanged window four times has asked nothing.
    EXPECT_TRUE(rec->Anfragen.isEmpty());
}

TEST_F(PortavoSeiteTest, SchalterPasswortZeigenUndTabulator)
{
    // The school is stored while the use switch is off. The code is shown all the same, and
    // ticking the switch later must bring back the name from here.
    KUVRADaten::EinstellungPortavo->SchulKuerzel = QStringLiteral("gym1");
    KUVRADaten::EinstellungPortavo->SchulName = QStringLiteral("Gymnasium am Markt");
    PortavoSeite* s = Oeffnen();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->EditKurz->text(), "gym1");
    // Focus order: the four fields and the button; labels and boxes are skipped.
    s->EditKurz->setFocus();
    QStringList folge;
    // The name is noted before Tab is pressed, so the first entry is the field that was given the
    // focus and the fifth Tab only moves away from the button.
    for (int i = 0; i < 5; ++i) {
        folge << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(folge, QStringList({"EditKurz", "EditSchulName", "EditBenutzer", "EditPasswort", "ButtonAnmelden"}));
    // Read-only, yet still a stop in the focus order above.
    EXPECT_TRUE(s->EditSchulName->isReadOnly());

    // Showing the password is no edit, and nothing of it reaches the clipboard.
    s->EditPasswort->setText(kPasswort);
    s->CheckBoxPasswort->click();
    EXPECT_EQ(s->EditPasswort->echoMode(), QLineEdit::Normal);
    EXPECT_FALSE(zFensterOffen->zGeaendert);
    // A known text goes into the clipboard first, so that any copy would show by replacing it. The
    // check matters while the password is readable: QLineEdit itself blocks copying only in the
    // hidden echo modes, so in the normal mode the pane has to prevent it.
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    s->EditPasswort->setFocus();
    s->EditPasswort->selectAll();
    QTest::keySequence(s->EditPasswort, QKeySequence::Copy);
    QTest::keySequence(s->EditPasswort, QKeySequence::Cut);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "vorher");
    // Cut must neither copy nor delete, so the field keeps its whole text.
    EXPECT_EQ(s->EditPasswort->text(), kPasswort);
    s->CheckBoxPasswort->click();
    EXPECT_EQ(s->EditPasswort->echoMode(), QLineEdit::Password);

    // The use switch: on brings the stored school back, off empties the fields.
    s->CheckBoxmitPortavo->click();
    EXPECT_TRUE(zFensterOffen->zGeaendert);
    EXPECT_TRUE(zFensterOffen->zToolSpeichern->isEnabled());
    EXPECT_EQ(s->LabelMeldung->text(), kHinweis);
    EXPECT_EQ(s->EditSchulName->text(), "Gymnasium am Markt");
    // Unticking clears only the widgets. The record keeps "gym1", as the check after the question
    // shows.
    s->CheckBoxmitPortavo->click();
    EXPECT_TRUE(s->EditKurz->text().isEmpty());
    EXPECT_TRUE(s->EditBenutzer->text().isEmpty());
    EXPECT_TRUE(s->EditPasswort->text().isEmpty());
    EXPECT_TRUE(s->LabelMeldung->text().startsWith("Wenn Sie diese Einstellungen speichern, sind Sie nicht mehr"));
    EXPECT_EQ(Farbe(s->LabelMeldung), QColor(Qt::black));
    EXPECT_TRUE(zFensterOffen->zGeaendert);

    // Leaving the changed pane asks; "Nein" stores nothing.
    rec->Antworten.push_back(DialogKnopf::Alternativ);
    Klick(zFensterOffen->zToolAllgemein);
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen.at(0).Titel, "Vorgaben speichern?");
    EXPECT_EQ(rec->Anfragen.at(0).Nachricht, "Sollen die neuen Anmeldedaten gespeichert werden?");
    EXPECT_EQ(KUVRADaten::EinstellungPortavo->SchulKuerzel, "gym1");
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geaendert);
}

// Follows a login from the click to the saved document: school search, login, changed pane, saved
// record, bytes of the document. Each stage also checks that the next one has not happened yet.
TEST_F(PortavoSeiteTest, AnmeldungUeberHTTPSUndSpeichern)
{
    Testzertifikate ca;
    ASSERT_TRUE(ca.Ok()) << ca.Fehler.toStdString();
    HTTPSTestserver server(ca, {});
    ASSERT_TRUE(server.Starten());
    // The school's server is this one, so the login comes here too.
    HTTPSTestserver::Bearbeiter bearbeiter = [&server](const HTTPSTestserver::Anfrage& a) {
        HTTPSTestserver::Antwort antwort;
        if (a.Methode == "GET" && a.Pfad == "/api/v2/schulen")
            antwort.Inhalt = Schulen(server.Server());
        else if (a.Methode == "POST" && a.Pfad == "/api/v2/auth")
            antwort.Inhalt = Zugang();
        else
            antwort.Status = 404;
        return antwort;
    };
    server.BearbeiterSetzen(bearbeiter);
    PortavoEinstellungen& e = *KUVRADaten::EinstellungPortavo;
    ASSERT_TRUE(e.SetzeServer(server.Server()));
    const QString alterToken = e.bearerToken;

    PortavoSeite* s = Oeffnen();
    ASSERT_TRUE(s);
    Anmelden(s, ca.CA);
    EXPECT_FALSE(s->ButtonAnmelden->isEnabled()) << "disabled while the request runs";
    // The button comes back only after the second answer, so this one wait covers both the search
    // and the login.
    ASSERT_TRUE(Warten([s] { return s->ButtonAnmelden->isEnabled(); }));
    EXPECT_EQ(s->LabelMeldung->text(), "Neue Anmeldedaten mit dem Enddatum 31.01.2025 wurden erzeugt.");
    EXPECT_EQ(Farbe(s->LabelMeldung), kGruen);
    EXPECT_TRUE(s->CheckBoxmitPortavo->isChecked());
    EXPECT_TRUE(zFensterOffen->zGeaendert);
    EXPECT_TRUE(zFensterOffen->zToolSpeichern->isEnabled());
    EXPECT_EQ(s->EditSchulName->text(), "Gymnasium am Markt");

    // The order is fixed: the search comes first, because its answer names the server and confirms
    // the school before a password is sent.
    ASSERT_EQ(server.Anfragen.size(), 2);
    const HTTPSTestserver::Anfrage& suche = server.Anfragen.at(0);
    EXPECT_EQ(suche.Kopf.value("x-portavo-apikey"), e.apiKey.toUtf8());
    EXPECT_EQ(suche.Kopf.value("accept"), "application/json");
    const HTTPSTestserver::Anfrage& login = server.Anfragen.at(1);
    EXPECT_EQ(login.Kopf.value("content-type"), "application/json");
    const QJsonObject inhalt = QJsonDocument::fromJson(login.Inhalt).object();
    // The user name sent is put together from two fields: "lehrerin" and "gym1" give
    // "lehrerin@gym1".
    EXPECT_EQ(inhalt.value("username").toString(), "lehrerin@gym1");
    EXPECT_EQ(inhalt.value("password").toString(), kPasswort);

    // Nothing is stored before the pane is saved.
    EXPECT_EQ(e.bearerToken, alterToken);
    EXPECT_FALSE(e.mitPortavo);
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geaendert);
    EXPECT_TRUE(Nachrichten().isEmpty());

    Klick(zFensterOffen->zToolSpeichern);
    EXPECT_TRUE(rec->Anfragen.isEmpty());
    EXPECT_FALSE(zFensterOffen->zToolSpeichern->isEnabled());
    // Saving sends exactly one message to the rest of the program. The list was still empty before
    // the click.
    EXPECT_EQ(Nachrichten(), QStringList({"MPortavoAnders()"}));
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);
    EXPECT_EQ(e.zServer, server.Server());
    EXPECT_EQ(e.bearerToken, kToken);
    EXPECT_EQ(e.bearerTermin, "31.01.2025");
    EXPECT_TRUE(e.mitPortavo);
    EXPECT_EQ(e.SchulKuerzel, "gym1");
    EXPECT_EQ(e.SchulName, "Gymnasium am Markt");

    // The document as saved holds the login, never the password.
    QString fehler;
    const QByteArray dokument = KUVRADaten::aktuelleDatei->DokumentBytes(false, fehler);
    ASSERT_FALSE(dokument.isEmpty()) << fehler.toStdString();
    EXPECT_TRUE(dokument.contains(kToken.toUtf8()));
    EXPECT_TRUE(dokument.contains(QByteArrayLiteral("Gymnasium am Markt")));
    EXPECT_FALSE(dokument.contains(kPasswort.toUtf8()));
    // The same search for the password as raw 16-bit units: its 14 characters make 28 bytes. The
    // UTF-8 search alone would miss a string written in that form.
    EXPECT_FALSE(dokument.contains(QByteArray(reinterpret_cast<const char*>(kPasswort.utf16()), kPasswort.size() * 2)));
    EXPECT_FALSE(dokument.contains(e.apiKey.toUtf8()));
    {
        Datenstrom strom(dokument);
        // The records have no index, so the reader must pass everything in front of the wanted one
        // in the order it was written: a 16-bit number, a string and the program settings. The
        // object programm serves only to move the stream on to the Portavo record.
        strom.LeseInt16();
        strom.LesePString();
        ProgrammEinstellungen programm(strom, 30);
        PortavoEinstellungen gelesen(strom, 30);
        ASSERT_TRUE(strom.Ok());
        EXPECT_EQ(gelesen.bearerToken, kToken);
        EXPECT_EQ(gelesen.zServer, server.Server());
        EXPECT_EQ(gelesen.bearerTermin, "31.01.2025");
    }

    // Leaving the pane lets go of the password.
    Klick(zFensterOffen->zToolAllgemein);
    // Only the password is dropped; the user name stays for the next login.
    EXPECT_TRUE(s->EditPasswort->text().isEmpty());
    EXPECT_EQ(s->EditBenutzer->text(), "lehrerin");
}

// An empty server in the record means "use the installation's default". The test checks that the
// default serves the login but is written neither to the record nor to the document, so a later
// change of the default still reaches this document.
TEST_F(PortavoSeiteTest, EinDokumentOhneServerMeldetSichBeimServerDerInstallationAn)
{
    Testzertifikate ca;
    ASSERT_TRUE(ca.Ok()) << ca.Fehler.toStdString();
    // The school has no "backend" in this answer, so the login has to go to the same server as the
    // search.
    HTTPSTestserver server(ca, [](const HTTPSTestserver::Anfrage& a) {
        HTTPSTestserver::Antwort antwort;
        if (a.Methode == "GET" && a.Pfad == "/api/v2/schulen")
            antwort.Inhalt = R"({"status":"success","data":{"schulen":[
                {"_id":"7","kuerzel":"GYM1","bezeichnung":"Gymnasium am Markt"}]}})";
        else if (a.Methode == "POST" && a.Pfad == "/api/v2/auth")
            antwort.Inhalt = Zugang();
        else
            antwort.Status = 404;
        return antwort;
    });
    ASSERT_TRUE(server.Starten());
    // The installation's default server is the test server.
    struct Standardserver
    {
        explicit Standardserver(const QString& server)
        {
            // setenv() copies the text, so the temporary bytes may go at the end of the statement.
            setenv("KUVRA_PORTAVO_SERVER", server.toLocal8Bit().constData(), 1);
        }
        ~Standardserver() { unsetenv("KUVRA_PORTAVO_SERVER"); }
    } standard(server.Server());
    // The record as a document stores it with an empty server.
    {
        PortavoEinstellungen ohne;
        ohne.zServer.clear();
        QByteArray bytes;
        {
            // The writing stream lives in a block of its own and is gone before the bytes are
            // read.
            Datenstrom schreiben(&bytes);
            ASSERT_TRUE(ohne.Speichern(schreiben));
        }
        Datenstrom lesen(bytes);
        // This replaces the whole record, and with it the key set in SetUp(). The reference e must
        // therefore be taken afterwards, and the key set again.
        KUVRADaten::EinstellungPortavo = std::make_shared<PortavoEinstellungen>(lesen, 30);
        ASSERT_TRUE(lesen.Ok());
    }
    PortavoEinstellungen& e = *KUVRADaten::EinstellungPortavo;
    ASSERT_TRUE(e.zServer.isEmpty());
    e.apiKey = QStringLiteral("Api0123456789abcdefghijKLMNOPQRS");

    PortavoSeite* s = Oeffnen();
    ASSERT_TRUE(s);
    Anmelden(s, ca.CA);
    ASSERT_TRUE(Warten([s] { return s->ButtonAnmelden->isEnabled(); }));
    EXPECT_EQ(s->LabelMeldung->text(), "Neue Anmeldedaten mit dem Enddatum 31.01.2025 wurden erzeugt.");
    ASSERT_EQ(server.Anfragen.size(), 2);
    EXPECT_EQ(server.Anfragen.at(0).Pfad, "/api/v2/schulen");
    EXPECT_EQ(server.Anfragen.at(1).Pfad, "/api/v2/auth");
    // The login used the default without writing it into the record.
    EXPECT_TRUE(e.zServer.isEmpty());
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geaendert);

    // Nor does saving the pane, with the platform or without it: the
    // document keeps no server and follows the installation's default.
    const auto gespeicherterServer = [] {
        QString fehler;
        const QByteArray dokument = KUVRADaten::aktuelleDatei->DokumentBytes(false, fehler);
        Datenstrom strom(dokument);
        strom.LeseInt16();
        strom.LesePString();
        ProgrammEinstellungen programm(strom, 30);
        PortavoEinstellungen gelesen(strom, 30);
        EXPECT_TRUE(strom.Ok()) << fehler.toStdString();
        return gelesen.zServer;
    };
    Klick(zFensterOffen->zToolSpeichern);
    EXPECT_TRUE(e.mitPortavo);
    EXPECT_EQ(e.bearerToken, kToken);
    EXPECT_TRUE(e.zServer.isEmpty());
    EXPECT_TRUE(gespeicherterServer().isEmpty());
    // The pair of checks shows the difference: zServer is the stored value and stays empty, while
    // Server() gives the address in effect.
    EXPECT_EQ(e.Server(), server.Server());
    QTest::mouseClick(s->CheckBoxmitPortavo, Qt::LeftButton);
    Klick(zFensterOffen->zToolSpeichern);
    EXPECT_FALSE(e.mitPortavo);
    EXPECT_TRUE(e.zServer.isEmpty());
    EXPECT_TRUE(gespeicherterServer().isEmpty());
}

// The document keeps the school's code in 255 bytes: the field refuses more
// as it is typed or pasted, and the code saved comes back whole.
TEST_F(PortavoSeiteTest, DasSchulkuerzelNimmtHoechstens255Bytes)
{
    PortavoSeite* s = Oeffnen();
    ASSERT_TRUE(s);
    // The pane opens unticked here. Ticking it comes first, since a change of the switch empties
    // or refills the field that is then tested.
    QTest::mouseClick(s->CheckBoxmitPortavo, Qt::LeftButton);
    ASSERT_TRUE(s->CheckBoxmitPortavo->isChecked());
    EXPECT_TRUE(NimmtHoechstens(*s->EditKurz, 255));
    Klick(zFensterOffen->zToolSpeichern);
    // The field still holds the full 255 bytes from the check before, and these are what gets
    // saved.
    EXPECT_EQ(KUVRADaten::EinstellungPortavo->SchulKuerzel, Gefuellt(255));

    QString fehler;
    const QByteArray dokument = KUVRADaten::aktuelleDatei->DokumentBytes(false, fehler);
    ASSERT_FALSE(dokument.isEmpty()) << fehler.toStdString();
    Datenstrom strom(dokument);
    strom.LeseInt16();
    strom.LesePString();
    ProgrammEinstellungen programm(strom, 30);
    PortavoEinstellungen gelesen(strom, 30);
    ASSERT_TRUE(strom.Ok());
    EXPECT_EQ(gelesen.SchulKuerzel, Gefuellt(255));
}

// Walks through three saves on one open pane: unticked and ticked again, unticked, and ticked once
// more without a login. What counts is the state at the moment of saving, not the clicks on the
// way there.
TEST_F(PortavoSeiteTest, UmschaltenOhneNeueAnmeldungBehaeltDenZugang)
{
    const QString morgen = QDate::currentDate().addDays(1).toString(QStringLiteral("dd.MM.yyyy"));
    PortavoEinstellungen& e = *KUVRADaten::EinstellungPortavo;
    e.mitPortavo = true;
    ASSERT_TRUE(e.SetzeServer(QStringLiteral("schule.example:8443")));
    e.bearerToken = kToken;
    e.bearerTermin = morgen;
    e.SchulKuerzel = QStringLiteral("gym1");

    // Unticked and ticked again, then saved: the login stays whole.
    PortavoSeite* s = Oeffnen();
    ASSERT_TRUE(s);
    QTest::mouseClick(s->CheckBoxmitPortavo, Qt::LeftButton);
    QTest::mouseClick(s->CheckBoxmitPortavo, Qt::LeftButton);
    ASSERT_TRUE(s->CheckBoxmitPortavo->isChecked());
    // Unticking has emptied the fields and ticking has refilled them from the record. If the token
    // were dropped at the first click, this save would store an empty login.
    Klick(zFensterOffen->zToolSpeichern);
    EXPECT_TRUE(e.mitPortavo);
    EXPECT_EQ(e.bearerToken, kToken);
    EXPECT_EQ(e.bearerTermin, morgen);
    EXPECT_EQ(e.zServer, QStringLiteral("schule.example:8443"));
    EXPECT_EQ(e.SchulKuerzel, "gym1");

    // Saved unticked, the token goes with its expiry: the pane shown again
    // says the school is not logged in.
    QTest::mouseClick(s->CheckBoxmitPortavo, Qt::LeftButton);
    Klick(zFensterOffen->zToolSpeichern);
    EXPECT_FALSE(e.mitPortavo);
    EXPECT_TRUE(e.bearerToken.isEmpty());
    EXPECT_TRUE(e.bearerTermin.isEmpty());
    // An empty expiry date counts as expired, so no separate mark for "logged out" is needed.
    EXPECT_TRUE(e.Abgelaufen());
    // Going to another pane and back makes the pane build its message anew from the saved record.
    Klick(zFensterOffen->zToolAllgemein);
    Klick(zFensterOffen->zToolPortavo);
    EXPECT_EQ(s->LabelMeldung->text(), QStringLiteral("Sie sind noch nicht bei Portavo angemeldet!\n") + kHinweis);
    // Ticked again without a login, no old token comes back.
    QTest::mouseClick(s->CheckBoxmitPortavo, Qt::LeftButton);
    Klick(zFensterOffen->zToolSpeichern);
    EXPECT_TRUE(e.mitPortavo);
    EXPECT_TRUE(e.bearerToken.isEmpty());
    EXPECT_TRUE(e.Abgelaufen());
}

// Runs the failures through one pane in turn, so each case also shows that the one before left the
// pane usable. Common to all: a red message without the password, no change to save and the switch
// still off.
TEST_F(PortavoSeiteTest, HTTPSFehlerMitIhrenTexten)
{
    Testzertifikate ca;
    ASSERT_TRUE(ca.Ok()) << ca.Fehler.toStdString();
    Testzertifikate fremd(QStringLiteral("Fremde CA"));
    ASSERT_TRUE(fremd.Ok()) << fremd.Fehler.toStdString();
    // The handler reads these variables by reference, and each case fills them before its login.
    // They are declared before the server so that they outlive it.
    QByteArray schulen;
    HTTPSTestserver::Antwort anmeldung;
    int umleitungen = 0;
    HTTPSTestserver server(ca, [&](const HTTPSTestserver::Anfrage& a) {
        HTTPSTestserver::Antwort antwort;
        // Reached only if a redirect is followed. The counter must stay at zero; the answer here
        // would be a usable school list, so following it would change the message of that case as
        // well.
        if (a.Pfad == "/umgeleitet") {
            ++umleitungen;
            antwort.Inhalt = Schulen(QStringLiteral("127.0.0.1:1"));
        } else if (a.Methode == "GET") {
            // "302" is no body but a sign to this handler to answer with a redirect. That answer
            // has no content, and the pane reports the missing status in it.
            if (schulen == "302") {
                antwort.Status = 302;
                antwort.Kopf.append(qMakePair(QByteArray("Location"), QByteArray("/umgeleitet")));
            } else {
                antwort.Inhalt = schulen;
            }
        } else {
            antwort = anmeldung;
        }
        return antwort;
    });
    ASSERT_TRUE(server.Starten());
    // A server whose certificate another authority signed.
    HTTPSTestserver anderer(fremd, [](const HTTPSTestserver::Anfrage&) { return HTTPSTestserver::Antwort {}; });
    ASSERT_TRUE(anderer.Starten());

    struct Fall
    {
        const char* name;
        QByteArray schulen;
        int status;
        QByteArray anmeldung;
        HTTPSTestserver* ziel;
        QString text; // exact, or the beginning when praefix
        bool praefix;
        // The number of requests shows how far the login came. With a wrong password there are 2,
        // the search and the login; a failure in the search leaves 1, so no password was sent;
        // with the foreign certificate there are 0, since the connection ends before any HTTP
        // request.
        qsizetype anfragen;
    };
    const QString allgemein = QStringLiteral("Portavo: Ein Fehler ist aufgetreten. ");
    const Fall faelle[] = {
        {"Passwort falsch", Schulen(server.Server()), 401, R"({"status":"error"})", &server,
         QStringLiteral("Das Passwort ist ungültig!"), false, 2},
        {"keine Schule",
         R"({"status":"success","data":{"schulen":[]}})",
         200,
         {},
         &server,
         QStringLiteral("Eine Schule mit dem angegebenen Kürzel existiert nicht!"),
         false,
         1},
        {"Umleitung", "302", 200, {}, &server, allgemein + QStringLiteral("In der Antwort fehlt »status«."), false, 1},
        {"kein JSON",
         "<html>",
         200,
         {},
         &server,
         QStringLiteral("Ein Fehler beim JSON-Import ist aufgetreten: "),
         true,
         1},
        {"fremdes Zertifikat", Schulen(server.Server()), 200, Zugang(), &anderer, QString(), true, 0},
        {"Server mit Pfad", Schulen(QStringLiteral("evil.example/x?")), 200, Zugang(), &server,
         QStringLiteral("Portavo nennt für die Schule keinen gültigen Server. Die Anmeldedaten wurden nicht gesendet."),
         false, 1},
    };
    PortavoSeite* s = Oeffnen();
    ASSERT_TRUE(s);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        schulen = fall.schulen;
        anmeldung = {};
        anmeldung.Status = fall.status;
        anmeldung.Inhalt = fall.anmeldung;
        server.Anfragen.clear();
        anderer.Anfragen.clear();
        ASSERT_TRUE(KUVRADaten::EinstellungPortavo->SetzeServer(fall.ziel->Server()));
        // Remembered before the attempt, because the server counts over its whole life and only
        // the increase belongs to this case.
        const int abgewiesen = fall.ziel->AbgewieseneVerbindungen;
        Anmelden(s, ca.CA);
        ASSERT_TRUE(Warten([s] { return s->ButtonAnmelden->isEnabled(); }));
        const QString text = s->LabelMeldung->text();
        // A text that ends in details from elsewhere is compared by its beginning. The size check
        // demands that something follows, and for the foreign certificate, which names no
        // beginning, it demands that there is a message at all.
        if (fall.praefix)
            EXPECT_TRUE(text.startsWith(fall.text) && text.size() > fall.text.size()) << text.toStdString();
        else
            EXPECT_EQ(text, fall.text);
        EXPECT_EQ(Farbe(s->LabelMeldung), kRot);
        EXPECT_EQ(fall.ziel->Anfragen.size(), fall.anfragen);
        if (fall.ziel == &anderer) {
            // The server notices the broken handshake on its own side, possibly after the pane has
            // shown its message, so the count is waited for.
            EXPECT_TRUE(Warten([&] { return anderer.AbgewieseneVerbindungen > abgewiesen; }));
        }
        EXPECT_FALSE(text.contains(kPasswort));
        EXPECT_FALSE(zFensterOffen->zGeaendert);
        EXPECT_FALSE(s->CheckBoxmitPortavo->isChecked());
    }
    EXPECT_EQ(umleitungen, 0);
    EXPECT_EQ(s->EditPasswort->text(), kPasswort) << "a failure keeps the fields";
}

TEST_F(PortavoSeiteTest, VerbindungOhneAntwortEndetMitDerZeitgrenze)
{
    Testzertifikate ca;
    ASSERT_TRUE(ca.Ok()) << ca.Fehler.toStdString();
    // This server takes the request and never answers, so only the client's own time limit can end
    // the wait.
    HTTPSTestserver server(ca, &HTTPSTestserver::Schweigend);
    ASSERT_TRUE(server.Starten());
    HTTPSVerbindung verbindung;
    ASSERT_TRUE(verbindung.VertrauteZertifikate(ca.CA));
    QStringList fehler;
    int antworten = 0;
    // Connected before the first Send(), because an unusable address is reported during the call
    // itself, without a turn of the event loop.
    QObject::connect(&verbindung, &HTTPSVerbindung::Error, [&](const QString& m) { fehler << m; });
    QObject::connect(&verbindung, &HTTPSVerbindung::ContentReceived, [&] { ++antworten; });
    // Only https with a host is sent at all.
    verbindung.Send("GET", QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(server.Port())), 1);
    // The plain http address is refused at once and nothing is left running. It never reaches the
    // server, which is why the count at the end is 1 and not 2.
    EXPECT_EQ(fehler, QStringList({"Die Adresse des Servers ist ungültig."}));
    EXPECT_FALSE(verbindung.Laeuft());
    fehler.clear();
    verbindung.Send("GET", QUrl(QStringLiteral("https://%1/still").arg(server.Server())), 1);
    // The last argument of Send() is the limit in seconds; the same 1 appears in the message.
    EXPECT_TRUE(verbindung.Laeuft());
    ASSERT_TRUE(Warten([&] { return !verbindung.Laeuft(); }));
    EXPECT_EQ(fehler, QStringList({"Der Server hat nicht innerhalb von 1 Sekunden geantwortet."}));
    // A time-out gives one error and no content, so a caller gets a single outcome for each
    // request.
    EXPECT_EQ(antworten, 0);
    EXPECT_EQ(server.Anfragen.size(), 1);
}

// A connection that fails is told in German, by its kind: Qt's own texts
// are English.
TEST_F(PortavoSeiteTest, GescheiterteVerbindungenHabenDeutscheTexte)
{
    Testzertifikate ca;
    Testzertifikate fremd(QStringLiteral("Fremde CA"));
    ASSERT_TRUE(ca.Ok() && fremd.Ok()) << ca.Fehler.toStdString() << fremd.Fehler.toStdString();
    HTTPSTestserver anderer(fremd, [](const HTTPSTestserver::Anfrage&) { return HTTPSTestserver::Antwort {}; });
    ASSERT_TRUE(anderer.Starten());
    // A port on which nothing listens any more.
    QTcpServer frei;
    ASSERT_TRUE(frei.listen(QHostAddress::LocalHost));
    // Read before close(), since a QTcpServer that no longer listens gives port 0. The system
    // chose a free port for listen(), so after closing it a connection there is refused.
    const quint16 zu = frei.serverPort();
    frei.close();
    const struct
    {
        const char* Fall;
        QString Adresse;
        QString Text;
        qint64 Nummer;
    } faelle[] = {
        {"fremdes Zertifikat", QStringLiteral("https://%1/").arg(anderer.Server()),
         QStringLiteral("Die sichere Verbindung zum Server wurde abgelehnt: Das Zertifikat des Servers stammt von "
                        "keiner vertrauenswürdigen Stelle."),
         4},
        {"abgelehnt", QStringLiteral("https://127.0.0.1:%1/").arg(zu),
         QStringLiteral("Der Server „127.0.0.1“ hat die Verbindung abgelehnt."), 5},
    };
    // One connection serves both cases, so a failed request must leave it fit for the next, with
    // the new error number in place of the old.
    HTTPSVerbindung verbindung;
    ASSERT_TRUE(verbindung.VertrauteZertifikate(ca.CA));
    QStringList fehler;
    QObject::connect(&verbindung, &HTTPSVerbindung::Error, [&](const QString& m) { fehler << m; });
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Fall);
        fehler.clear();
        verbindung.Send("GET", QUrl(fall.Adresse), 10);
        ASSERT_TRUE(Warten([&] { return !verbindung.Laeuft(); }));
        // Comparing the whole list also proves that the error was told only once.
        EXPECT_EQ(fehler, QStringList {fall.Text});
        EXPECT_EQ(verbindung.Fehlernummer(), fall.Nummer);
    }
    // The certificate was refused in the handshake, before any request was sent.
    EXPECT_TRUE(anderer.Anfragen.isEmpty());
}

TEST_F(PortavoSeiteTest, DieAnmeldungZeigtDasWartenUndLaesstSichAbbrechen)
{
    Testzertifikate ca;
    ASSERT_TRUE(ca.Ok()) << ca.Fehler.toStdString();
    HTTPSTestserver server(ca, &HTTPSTestserver::Schweigend);
    ASSERT_TRUE(server.Starten());
    ASSERT_TRUE(KUVRADaten::EinstellungPortavo->SetzeServer(server.Server()));
    PortavoSeite* s = Oeffnen();
    ASSERT_TRUE(s);
    // s->Warten is the wait line of the pane; the Warten() called with a condition is the
    // fixture's own helper.
    EXPECT_FALSE(s->Warten->isVisible());
    Anmelden(s, ca.CA);
    ASSERT_TRUE(s->Warten->isVisible());
    // The line names the host without its port and starts at 0 as soon as the button is pressed.
    EXPECT_EQ(s->Warten->LabelWarten->text(), QStringLiteral("Verbindung zu 127.0.0.1 wird aufgebaut … 0 s"));
    // Calling the tick by hand moves the counter on without waiting a real second.
    s->Warten->Sekunde();
    EXPECT_EQ(s->Warten->LabelWarten->text(), QStringLiteral("Verbindung zu 127.0.0.1 wird aufgebaut … 1 s"));
    // "Abbrechen" ends the request at once; the fields stay for another try.
    QTest::mouseClick(s->Warten->ButtonAbbrechen, Qt::LeftButton);
    EXPECT_FALSE(s->Warten->isVisible());
    // Checked without a wait in between: cancelling takes effect within the click and does not
    // depend on the server.
    EXPECT_FALSE(s->SchulConnection->Laeuft());
    EXPECT_TRUE(s->ButtonAnmelden->isEnabled());
    EXPECT_EQ(s->LabelMeldung->text(), QStringLiteral("Die Anmeldung wurde abgebrochen."));
    EXPECT_EQ(s->EditPasswort->text(), kPasswort);
    EXPECT_FALSE(zFensterOffen->zGeaendert);

    // Without "Abbrechen" the silent server ends the wait with the time-out
    // (shortened here from its 20 seconds) and its message.
    s->Wartesekunden = 1;
    QTest::mouseClick(s->ButtonAnmelden, Qt::LeftButton);
    ASSERT_TRUE(s->Warten->isVisible());
    ASSERT_TRUE(Warten([s] { return s->ButtonAnmelden->isEnabled(); }));
    EXPECT_FALSE(s->Warten->isVisible());
    EXPECT_EQ(s->LabelMeldung->text(), QStringLiteral("Der Server hat nicht innerhalb von 1 Sekunden geantwortet."));
    EXPECT_EQ(Farbe(s->LabelMeldung), kRot);
}

// The wait line shows its counter behind a long server name as well, and
// stays inside the pane.
TEST_F(PortavoSeiteTest, DieWartezeileZeigtDieSekundenAuchHinterEinemLangenServernamen)
{
    PortavoSeite* s = Oeffnen();
    ASSERT_TRUE(s);
    // Starts the line alone, without a request behind it, so nothing else can change or end it
    // during the test.
    s->Warten->Starten(QStringLiteral("portavo.schulverwaltung-nordrhein-westfalen.example"));
    for (int i = 0; i < 12; ++i)
        s->Warten->Sekunde();
    QCoreApplication::processEvents();
    const QLabel* zeile = s->Warten->LabelWarten;
    // The end of the text must be whole: when the line is too narrow, the name has to give way and
    // not the seconds.
    EXPECT_TRUE(zeile->text().endsWith(QStringLiteral(" … 12 s"))) << zeile->text().toStdString();
    // Measured with the label's own font, so the check holds for whatever font the machine has.
    EXPECT_LE(QFontMetrics(zeile->font()).horizontalAdvance(zeile->text()), zeile->contentsRect().width());
    // geometry() is given in the coordinates of the parent widget, which makes it comparable with
    // the pane's rect().
    EXPECT_TRUE(s->rect().contains(s->Warten->geometry()));
    EXPECT_TRUE(s->Warten->ButtonAbbrechen->isVisible());
    s->Warten->Beenden();
}

TEST_F(PortavoSeiteTest, VerlassenDerSeiteBeendetDieLaufendeAnmeldung)
{
    Testzertifikate ca;
    ASSERT_TRUE(ca.Ok()) << ca.Fehler.toStdString();
    HTTPSTestserver server(ca, &HTTPSTestserver::Schweigend);
    ASSERT_TRUE(server.Starten());
    ASSERT_TRUE(KUVRADaten::EinstellungPortavo->SetzeServer(server.Server()));
    PortavoSeite* s = Oeffnen();
    ASSERT_TRUE(s);
    Anmelden(s, ca.CA);
    // Waits until the request has arrived, so that the pane is left in the middle of a running
    // login and not before it began.
    ASSERT_TRUE(Warten([&] { return server.Anfragen.size() == 1; }));
    EXPECT_FALSE(s->ButtonAnmelden->isEnabled());
    EXPECT_TRUE(s->SchulConnection->Laeuft());

    Klick(zFensterOffen->zToolAllgemein);
    EXPECT_FALSE(s->SchulConnection->Laeuft());
    EXPECT_TRUE(s->ButtonAnmelden->isEnabled());
    EXPECT_TRUE(s->EditPasswort->text().isEmpty());
    // Gives anything still on its way time to arrive. A late result must not mark the pane as
    // changed after it was left.
    QTest::qWait(100);
    EXPECT_FALSE(zFensterOffen->zGeaendert);
    Klick(zFensterOffen->zToolPortavo);
    EXPECT_TRUE(s->LabelMeldung->text().startsWith("Sie sind noch nicht bei Portavo angemeldet!"));
    // With nothing changed, leaving the pane during a login asks no question.
    EXPECT_TRUE(rec->Anfragen.isEmpty());
}

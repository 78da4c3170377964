// The two windows of the grade files, opened through their menu commands on
// a document built in code: the choices and width of the preparation window,
// its test mail against a loopback SMTP server, and the import window over a
// folder of result files.

#include "exchange/KveFixtur.h"

#include "document/Datei.h"
#include "exchange/Mailversand.h"
#include "exchange/NotenImport.h"
#include "exchange/Standardmailkonto.h"
#include "support/Nachrichtenprotokoll.h"
#include "support/SMTPTestserver.h"
#include "support/Verwuerfeltgrenze.h"
#include "ui/core/Einzelfenster.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Menuebefehle.h"
#include "ui/core/ToolbarVorlage.h"
#include "ui/exchange/Austauschbefehle.h"
#include "ui/exchange/NotenKUVRAVorbereiten.h"
#include "ui/exchange/NotenKUVRAeinlesen.h"
#include "ui/controls/Verbindungshinweis.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>

using namespace Kvefixtur;

namespace
{
// Reports itself as open without any file behind it, so the menu commands find an open document.
// The import test also reads and resets its Geaendert flag.
class OffeneDatei : public Datei
{
public:
    bool Geoeffnet() const override { return true; }
};

// Gives every test an open document, freshly bound menu commands and an import folder of its own.
// Vorbereiten() and Einlesen() open the windows through the commands. Ablegen() supplies result
// files, and the static helpers read back ticks and colours.
class NotenFensterTest : public NotenTest
{
protected:
    void SetUp() override
    {
        NotenTest::SetUp();
        KUVRADaten::aktuelleDatei = std::make_shared<OffeneDatei>();
        // Old bindings go first, so that the commands the tests run are those
        // Austauschbefehle::Binden() has just registered.
        Menuebefehle::AnwendungsbindungenLoeschen();
        Austauschbefehle::Binden();
        // The folder has to exist before the import window lists it; one test removes it on
        // purpose to get the message about a missing folder.
        QDir().mkpath(Pfad("KUVRANoten Import"));
        NotenImport::SetzeOrdner(Pfad("KUVRANoten Import"));
    }
    void TearDown() override
    {
        // topLevelWidgets() returns a list of its own, so closing windows inside the loop does not
        // disturb the iteration.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<NotenKUVRAVorbereiten*>(w) || qobject_cast<NotenKUVRAeinlesen*>(w))
                w->close();
        // A window closed with deletion on close is only queued for deletion, and no event loop
        // runs here to carry that out. Sending the queued deletions now removes such windows while
        // the settings and the document they use are still in place.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The folder, the mail settings, the secret store and the bindings outlive a single test,
        // so each is put back here. Otherwise the account set up by the test mail test would be
        // found by the next one.
        NotenImport::SetzeOrdner(QString());
        QSettings().remove(QStringLiteral("Mail"));
        Standardmailkonto::SetzeGeheimspeicher(nullptr);
        Menuebefehle::AnwendungsbindungenLoeschen();
        NotenTest::TearDown();
    }
    // Every run of the command makes another window, so the new one is found by comparing the
    // visible windows before and after. The checks are EXPECT because gtest's ASSERT macros return
    // without a value and do not compile in a function that returns a reference.
    NotenKUVRAVorbereiten& Vorbereiten()
    {
        const QList<NotenKUVRAVorbereiten*> vorher = Offene();
        // The command's result is optional; an empty one counts as a failure here, just like
        // false.
        EXPECT_TRUE(Menuebefehle::Ausfuehren(QStringLiteral("NotenlistenVorbereiten")).value_or(false));
        NotenKUVRAVorbereiten* neu = nullptr;
        for (NotenKUVRAVorbereiten* f : Offene())
            if (!vorher.contains(f))
                neu = f;
        EXPECT_NE(neu, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(neu));
        return *neu;
    }
    // Hidden windows are left out, so one that was closed but still waits for its deletion is not
    // taken for an open window.
    static QList<NotenKUVRAVorbereiten*> Offene()
    {
        QList<NotenKUVRAVorbereiten*> offen;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<NotenKUVRAVorbereiten*>(w); f && f->isVisible())
                offen << f;
        return offen;
    }
    // Unlike the preparation window there is a single import window, which Einzelfenster hands
    // out. A second call therefore returns the same object with the list and choices it already
    // had.
    NotenKUVRAeinlesen& Einlesen()
    {
        EXPECT_TRUE(Menuebefehle::Ausfuehren(QStringLiteral("NotenlistenEinlesen")).value_or(false));
        NotenKUVRAeinlesen* f = Einzelfenster<NotenKUVRAeinlesen>::Vorhanden();
        EXPECT_NE(f, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
        return *f;
    }
    // Files must be in place before the window builds its list. A failed ASSERT leaves only this
    // helper, and the calling test carries on.
    void Ablegen(const QString& name, const Kve& kve)
    {
        ASSERT_TRUE(Schreibe(Pfad(QStringLiteral("KUVRANoten Import/") + name), kve.Bytes()));
    }
    // The names come in the current row order and need not be unique: a fixed row and an added
    // kind can both be called "Note". Where that matters, the tests look at the row index as well.
    static QStringList Angekreuzt(const NotenKUVRAVorbereiten& f)
    {
        QStringList namen;
        for (const auto& zeile : f.Eintraege)
            if (zeile.Angekreuzt)
                namen << zeile.Tag->Bezeichnung;
        return namen;
    }
    // The text colour the window chooses for a row.
    static QColor Farbe(NotenKUVRAeinlesen& f, qint64 zeile)
    {
        // The painter needs something to paint on, but the pixels are never looked at. The pen
        // starts out blue, so a result of blue would mean that PaintCellText chose no colour,
        // while red or grey must come from the window.
        QImage bild(4, 4, QImage::Format_ARGB32);
        QPainter g(&bild);
        g.setPen(Qt::blue);
        f.PaintCellText(g, zeile, 0, QRect(), {});
        return g.pen().color();
    }
    // Clicks a row's check box in the entry list, as the user does.
    static void Klicken(NotenKUVRAVorbereiten& f, qint64 zeile)
    {
        // Column 1 holds the check box, column 0 the label. The click goes to the viewport because
        // that is the widget in a scroll area that receives the mouse events for the cells.
        const QRect zelle = f.ListBoxDaten->ZellRechteck(zeile, 1);
        QTest::mouseClick(f.ListBoxDaten->viewport(), Qt::LeftButton, {}, zelle.center());
    }
};
} // namespace

// Follows one window through its choices while a second stays untouched. Its width serves as the
// visible sign of whether mail is needed: 390 without, 830 once a row, the warning or the Abitur
// asks for it.
TEST_F(NotenFensterTest, VorbereitenJedesMalEinNeuesFensterMitSeinerBreite)
{
    // The added kind carries the same label as the first fixed row. The list then has "Note" at
    // row 0 and at row 5, which later shows whether the Abitur picks its row by label or by being
    // fixed.
    KUVRADaten::BasisZusatzNoten->Anfuegen(std::make_shared<ZusatzNote>(QStringLiteral("K2"), QStringLiteral("Note")));
    auto& f = Vorbereiten();
    auto& g = Vorbereiten();
    EXPECT_NE(&f, &g);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("KUVRA-Noten vorbereiten"));
    EXPECT_EQ(f.width(), 390);
    EXPECT_FALSE(f.GroupVersand->isVisible());
    // The choices count from 0 and the half-years from 1: index 0 is half-year 1, so index 1 below
    // is half-year 2.
    EXPECT_EQ(f.popAktuellesSemester->count(), 6);
    EXPECT_EQ(f.aktuellesSemester, 1);
    EXPECT_FALSE(f.CheckWarnung->isEnabled()) << "only half-year 2 offers the warning";
    EXPECT_EQ(f.Eintraege.size(), 6);
    QStringList zeilen;
    for (qint64 i = 0; i < f.ListBoxDaten->Modell()->Zeilenzahl(); ++i)
        zeilen << f.ListBoxDaten->Modell()->Text(i, 0);
    EXPECT_EQ(zeilen,
              QStringList({"Note", "Fehlstunden", "unentschuldigte Fehlstunden", "Hinweis", "Mündlich", "Note"}));

    // A ticked row widens the window, unticking it narrows it again.
    Klicken(f, 1);
    EXPECT_EQ(Angekreuzt(f), QStringList {"Fehlstunden"});
    EXPECT_TRUE(f.mailAktiv);
    EXPECT_EQ(f.width(), 830);
    Klicken(f, 1);
    EXPECT_EQ(f.width(), 390);
    f.popAktuellesSemester->setCurrentIndex(1);
    EXPECT_TRUE(f.CheckWarnung->isEnabled());
    // No row is ticked at this point, so the warning alone is enough to widen the window.
    f.CheckWarnung->click();
    EXPECT_EQ(f.width(), 830);
    // Leaving half-year 2 only disables the box. The tick is dropped on coming back to index 1,
    // and the width falls to 390 with it.
    f.popAktuellesSemester->setCurrentIndex(2);
    EXPECT_TRUE(f.CheckWarnung->isChecked()) << "another half-year keeps it ticked, disabled";
    EXPECT_FALSE(f.CheckWarnung->isEnabled());
    f.popAktuellesSemester->setCurrentIndex(1);
    EXPECT_FALSE(f.CheckWarnung->isChecked());
    EXPECT_EQ(f.width(), 390);

    // The Abitur: "Note" of the fixed rows only, the list, "Warnung" and
    // "Klausurkurs" disabled.
    Klicken(f, 3);
    f.RadioAbitur->click();
    EXPECT_EQ(Angekreuzt(f), QStringList {"Note"});
    EXPECT_TRUE(f.Eintraege.at(0).Angekreuzt);
    EXPECT_FALSE(f.Eintraege.at(5).Angekreuzt) << "a kind called Note is no fixed row";
    EXPECT_FALSE(f.ListBoxDaten->isEnabled());
    EXPECT_FALSE(f.CheckWarnung->isEnabled());
    EXPECT_FALSE(f.CheckKlausurkurs->isEnabled());
    EXPECT_FALSE(f.CheckKlausurkurs->isChecked());
    EXPECT_TRUE(f.CheckAbiturfach->isChecked());
    EXPECT_TRUE(f.CheckDefizitAnzeigen->isChecked());
    EXPECT_FALSE(f.popAktuellesSemester->isEnabled());
    EXPECT_EQ(f.width(), 830);
    // Going back enables the controls again but does not restore the earlier ticks: "Hinweis",
    // ticked before the switch, stays off and "Note" stays on. The warning is available because
    // the half-year is still index 1.
    f.RadioHalbjahr->click();
    EXPECT_TRUE(f.ListBoxDaten->isEnabled());
    EXPECT_TRUE(f.CheckWarnung->isEnabled());
    EXPECT_TRUE(f.CheckKlausurkurs->isEnabled());
    EXPECT_TRUE(f.popAktuellesSemester->isEnabled());
    EXPECT_EQ(Angekreuzt(f), QStringList {"Note"});
    EXPECT_TRUE(g.RadioHalbjahr->isChecked()) << "the other window keeps its own choices";
    EXPECT_EQ(g.width(), 390);

    // Changed kinds rebuild the list unticked; a moved row keeps its tick.
    KUVRADaten::BasisZusatzNoten->Anfuegen(
        std::make_shared<ZusatzNote>(QStringLiteral("K3"), QStringLiteral("Referat")));
    // The window learns of the new kind only through this message. The list grows from six rows to
    // seven, and since the tick on "Note" is lost as well, the window becomes narrow again.
    Nachrichtenzentrum::MessageZusatzdatenGeaendert();
    EXPECT_EQ(f.Eintraege.size(), 7);
    EXPECT_TRUE(Angekreuzt(f).isEmpty());
    EXPECT_EQ(f.width(), 390);
    // Row 6 is the kind just added, "Referat", at the end of the list.
    Klicken(f, 6);
    auto* modell = f.ListBoxDaten->Modell();
    // The drop of row 6 before row 0, as the list hands it to the model.
    std::unique_ptr<QMimeData> daten(modell->mimeData({modell->index(6, 0)}));
    // Dropping at row 0 with an invalid parent means inserting before the first row. Although the
    // action is a copy, the row is expected to move and to take its tick along.
    modell->dropMimeData(daten.get(), Qt::CopyAction, 0, 0, {});
    EXPECT_EQ(f.Eintraege.at(0).Tag->Bezeichnung, QStringLiteral("Referat"));
    EXPECT_TRUE(f.Eintraege.at(0).Angekreuzt);
    // The selection is read after the move, so finding K3 shows that the tick still belongs to the
    // entry itself and not to its old position.
    const std::optional<NotenDatei::Wahl> wahl = f.Auswahl(false);
    ASSERT_TRUE(wahl);
    ASSERT_EQ(wahl->Eintragsarten.size(), 1);
    EXPECT_EQ(wahl->Eintragsarten.at(0)->ID, QStringLiteral("K3"));
}

// Walks through the conditions for writing a file in the order the window checks them: first an
// address, then a usable default account, and only then the save dialog. The number of save
// requests shows how far each attempt came.
TEST_F(NotenFensterTest, DateiErzeugenVerlangtDieAdresseNurMitMailversand)
{
    auto& f = Vorbereiten();
    // Nothing needs mail: the writer is asked straight away (its save
    // dialog, cancelled here).
    f.zToolErzeugen->trigger();
    // No answer is queued for the save dialog, which therefore ends as cancelled and leads to the
    // message below.
    EXPECT_EQ(rec->SpeicherAnfragen.size(), 1);
    EXPECT_EQ(rec->Meldungen, QStringList {"Die Noten-Datei wurde nicht gespeichert."});
    rec->Meldungen.clear();
    // The Abitur needs mail, so the same command now stops at the empty address field.
    f.RadioAbitur->click();
    f.zToolErzeugen->trigger();
    EXPECT_EQ(rec->Meldungen,
              QStringList {"Bitte geben sie eine E-Mail-Adresse für den Versand der KUVRA-Noten-Dateien an."});
    // Still the one request from the first attempt: the address is checked before a file name is
    // asked for.
    EXPECT_EQ(rec->SpeicherAnfragen.size(), 1);
    EXPECT_EQ(QApplication::focusWidget(), f.EditMail);

    // Blanks pass here; the default account must be set up before a file
    // carries it.
    rec->Meldungen.clear();
    // Two blanks get past the check for an address here, whereas the test mail button refuses
    // blanks as a missing address.
    f.EditMail->setText(QStringLiteral("  "));
    f.zToolErzeugen->trigger();
    ASSERT_EQ(rec->Meldungen.size(), 1);
    EXPECT_TRUE(rec->Meldungen.at(0).startsWith(QStringLiteral("Das Standard-Mailkonto ist nicht eingerichtet")));
    EXPECT_EQ(rec->SpeicherAnfragen.size(), 1);

    // Authentication off clears and disables the user's fields.
    f.RadioServer->click();
    EXPECT_TRUE(f.GroupVersand->isVisible());
    // The box starts unticked, so this click turns authentication on and the second one below
    // turns it off.
    f.CheckBoxAuthent->click();
    EXPECT_TRUE(f.EditPasswort->isEnabled());
    EXPECT_EQ(f.EditPasswort->echoMode(), QLineEdit::Password);
    f.EditBenutzer->setText(QStringLiteral("u"));
    f.EditPasswort->setText(QStringLiteral("p"));
    f.CheckBoxAuthent->click();
    EXPECT_TRUE(f.EditBenutzer->text().isEmpty());
    EXPECT_TRUE(f.EditPasswort->text().isEmpty());
    EXPECT_FALSE(f.EditPasswort->isEnabled());
    f.RadioKUVRA->click();
    EXPECT_FALSE(f.GroupVersand->isVisible());

    // Written, the file is named with its count of students.
    {
        // A new window is used because its choices are still at their defaults and need no mail.
        // The first one is set to the Abitur and would stop at the default account.
        auto& g = Vorbereiten();
        rec->Meldungen.clear();
        // The name is given without an extension; the file is expected as "Noten.kvn", so the
        // writer adds it.
        rec->SpeicherAntworten.push_back(Pfad("Noten"));
        // Writing may close and delete the window. A QPointer turns null when its object is
        // destroyed, so the last check can ask about the window without touching a dead object.
        QPointer<NotenKUVRAVorbereiten> zu(&g);
        g.zToolErzeugen->trigger();
        ASSERT_TRUE(QFile::exists(Pfad("Noten.kvn")));
        const qint64 n = KUVRADaten::alleSchueler->AnzahlSchueler();
        // The expected sentence uses the plural "Schülern", which fits only more than one student.
        ASSERT_GT(n, 1);
        EXPECT_EQ(rec->Meldungen,
                  QStringList {QStringLiteral("Die Datei »Noten.kvn« mit %1 Schülern wurde geschrieben.").arg(n)});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(zu.isNull() || !zu->isVisible());
    }
}

// Sends real mails to a server on the loopback address and compares both the commands it received
// and the messages shown. It covers the window's own server without authentication, a refusal, a
// failed connection and finally the default account with its password.
TEST_F(NotenFensterTest, DieTestmailGehtUeberDenEigenenServer)
{
    Testzertifikate zertifikate;
    ASSERT_TRUE(zertifikate.Ok()) << zertifikate.Fehler.toStdString();
    SMTPTestserver server(zertifikate);
    ASSERT_TRUE(server.Starten());
    auto& f = Vorbereiten();
    // The server's port is known only once it has started, so it is handed to the window
    // afterwards. The client must also trust the test authority, or it would reject the server's
    // certificate.
    f.zMailPort = server.Port();
    f.MailSocket->SetzeVertrauen(zertifikate.CADatei);
    f.RadioAbitur->click();
    f.RadioServer->click();
    // The blanks around the server name, and around the address further down, must be gone before
    // use: the commands and the message show the address without them.
    f.EditServer->setText(QStringLiteral(" 127.0.0.1 "));

    f.EditMail->setText(QStringLiteral("   "));
    f.PushButtonMailtest->click();
    EXPECT_EQ(rec->Meldungen, QStringList {"Sie müssen eine Empfängeradresse angeben."});
    EXPECT_EQ(QApplication::focusWidget(), f.EditMail);
    // The refusal comes before any connection, so the server has not seen a single command.
    EXPECT_TRUE(server.Befehle.isEmpty());

    rec->Meldungen.clear();
    f.EditMail->setText(QStringLiteral("  noten@schule.example "));
    f.PushButtonMailtest->click();
    EXPECT_FALSE(f.PushButtonMailtest->isEnabled()) << "one test mail at a time";
    // Sending runs on through the event loop after the click has returned, so the test waits for
    // the message, at most 15 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rec->Meldungen.isEmpty(); }, 15000));
    EXPECT_EQ(rec->Meldungen, QStringList {"Eine Testmail wurde an noten@schule.example versandt!"});
    EXPECT_TRUE(f.PushButtonMailtest->isEnabled());
    EXPECT_FALSE(server.Verben().contains("AUTH"));
    // Entry 0 is the client's greeting. Without authentication the sender follows directly as
    // entry 1, and the recipient's address serves as the sender too.
    EXPECT_EQ(server.Befehle.value(1), "MAIL FROM:<noten@schule.example>");
    EXPECT_EQ(server.Befehle.value(2), "RCPT TO:<noten@schule.example>");
    ASSERT_EQ(server.Nachrichten.size(), 1);
    const QByteArray& n = server.Nachrichten.at(0);
    EXPECT_TRUE(n.contains("\r\nSubject: Noten-Test-Abitur\r\n"));
    EXPECT_TRUE(n.contains("\r\nX-Mailer: KUVRA SMTP\r\n"));
    // The headers end at the first blank line, and the 4 steps over its "\r\n\r\n". The rest is
    // base64 broken into lines, which decodes to UTF-8 text.
    const QByteArray inhalt = QByteArray::fromBase64(n.mid(n.indexOf("\r\n\r\n") + 4).replace("\r\n", ""));
    EXPECT_EQ(QString::fromUtf8(inhalt), QStringLiteral("Schönen Gruß von KUVRA! Offensichtlich hat alles geklappt!"));

    // A server's refusal, and a failure of the connection.
    struct Fall
    {
        // The reply the server gives to MAIL; left empty, no reply is scripted for that case.
        QByteArray Antwort;
        QString Server;
        // The message starts with the error and its text, then names the failure: for the refusal
        // "550 T" comes first and the code 550 again at the end.
        QString Meldung;
    };
    for (const Fall& fall :
         {Fall {"550 T", QStringLiteral("127.0.0.1"),
                QStringLiteral("550 T Die Testmail wurde wegen eines Fehlers nicht versandt! Fehlercode 550")},
          Fall {{},
                QString(),
                QStringLiteral("103 Der Servername lässt sich nicht auflösen. Die Testmail wurde wegen eines Fehlers "
                               "nicht versandt! Der Server wurde nicht gefunden.")}}) {
        rec->Meldungen.clear();
        // The scripted replies are cleared for each case, otherwise the 550 of the first would
        // still be in force in the second.
        server.Antworten.clear();
        if (!fall.Antwort.isEmpty())
            server.Antworten.insert("MAIL", fall.Antwort);
        f.EditServer->setText(fall.Server);
        f.PushButtonMailtest->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !rec->Meldungen.isEmpty(); }, 15000));
        EXPECT_EQ(rec->Meldungen, QStringList {fall.Meldung});
    }

    // The half-year's abbreviation in the subject; the default account with
    // the password from the secret store, sent as its user.
    struct Speicher : Standardmailkonto::Geheimspeicher
    {
        // Answers for the account's address only. If the window asked for another one, such as the
        // recipient's, it would get no password and the expected AUTH line could not come about.
        std::optional<QString> Passwort(const QString& adresse) override
        {
            return adresse == QStringLiteral("versand@schule.example") ? std::optional<QString>(QStringLiteral("pw"))
                                                                       : std::nullopt;
        }
        bool Speichern(const QString&, const QString&) override { return false; }
    };
    // The default account comes from two places: server, address and port from the settings, the
    // password from the secret store.
    Standardmailkonto::SetzeGeheimspeicher(std::make_shared<Speicher>());
    QSettings().setValue(QLatin1String(Standardmailkonto::ServerSchluessel), QStringLiteral("127.0.0.1"));
    QSettings().setValue(QLatin1String(Standardmailkonto::AdresseSchluessel), QStringLiteral("versand@schule.example"));
    QSettings().setValue(QLatin1String(Standardmailkonto::PortSchluessel), server.Port());
    // The positions checked below count from the start of a session, so the commands of the
    // earlier mails have to go first.
    server.Antworten.clear();
    server.Befehle.clear();
    server.Nachrichten.clear();
    rec->Meldungen.clear();
    f.RadioHalbjahr->click();
    f.RadioKUVRA->click();
    f.PushButtonMailtest->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rec->Meldungen.isEmpty(); }, 15000));
    EXPECT_EQ(rec->Meldungen, QStringList {"Eine Testmail wurde an noten@schule.example versandt!"});
    // The PLAIN scheme joins an empty identity, the user and the password with NUL bytes. The
    // length is given because the literal starts with a NUL and would otherwise end there: 1 + 22
    // + 1 + 2 = 26 bytes.
    EXPECT_EQ(server.Befehle.value(1), "AUTH PLAIN " + QByteArray("\0versand@schule.example\0pw", 26).toBase64());
    // With AUTH as entry 1 the sender moves to entry 2, and it is now the account's address, no
    // longer the recipient's.
    EXPECT_EQ(server.Befehle.value(2), "MAIL FROM:<versand@schule.example>");
    ASSERT_EQ(server.Nachrichten.size(), 1);
    EXPECT_TRUE(server.Nachrichten.at(0).contains("\r\nSubject: Noten-Test-EF.1\r\n"));
}

// Uses a server that never answers, so that the wait itself can be examined: first cancelled by
// the user, then ended by the time-out. The second mail uses the same client, which shows that
// cancelling leaves it usable.
TEST_F(NotenFensterTest, DieTestmailWartetSichtbarUndLaesstSichAbbrechen)
{
    Testzertifikate zertifikate;
    ASSERT_TRUE(zertifikate.Ok()) << zertifikate.Fehler.toStdString();
    StummerServer server(zertifikate);
    ASSERT_TRUE(server.Starten());
    auto& f = Vorbereiten();
    f.zMailPort = server.Port();
    f.MailSocket->SetzeVertrauen(zertifikate.CADatei);
    f.RadioAbitur->click();
    f.RadioServer->click();
    f.EditServer->setText(QStringLiteral("127.0.0.1"));
    f.EditMail->setText(QStringLiteral("noten@schule.example"));

    // The wait shows the server and counts; "Abbrechen" ends it at once.
    EXPECT_FALSE(f.Warten->isVisible());
    f.PushButtonMailtest->click();
    EXPECT_TRUE(f.Warten->isVisible());
    EXPECT_FALSE(f.PushButtonMailtest->isEnabled());
    EXPECT_EQ(f.Warten->LabelWarten->text(), QStringLiteral("Verbindung zu 127.0.0.1 wird aufgebaut … 0 s"));
    // Called directly, this advances the count by one, so the text goes from 0 s to 1 s without
    // the test waiting a second.
    f.Warten->Sekunde();
    EXPECT_EQ(f.Warten->LabelWarten->text(), QStringLiteral("Verbindung zu 127.0.0.1 wird aufgebaut … 1 s"));
    QTest::mouseClick(f.Warten->ButtonAbbrechen, Qt::LeftButton);
    EXPECT_FALSE(f.Warten->isVisible());
    EXPECT_TRUE(f.PushButtonMailtest->isEnabled());
    EXPECT_FALSE(f.MailSocket->Laeuft());
    // Gives a late signal from the cancelled connection the chance to arrive; cancelling must not
    // be reported as an error.
    QCoreApplication::processEvents();
    EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join(' ').toStdString();

    // The silent server ends the next mail with the client's time-out
    // (shortened here from its 20 seconds) and its message.
    f.MailSocket->SetzeWartezeit(1000);
    f.PushButtonMailtest->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rec->Meldungen.isEmpty(); }, 15000));
    ASSERT_EQ(rec->Meldungen.size(), 1);
    EXPECT_TRUE(rec->Meldungen.at(0).contains(QStringLiteral("Die Testmail wurde wegen eines Fehlers nicht versandt!")))
        << rec->Meldungen.at(0).toStdString();
    EXPECT_FALSE(f.Warten->isVisible());
    EXPECT_TRUE(f.PushButtonMailtest->isEnabled());
}

// Covers the import window from listing to import. Which files appear depends on the half-year or
// the Abitur; red marks several files for one course, grey a file already imported. After that
// come an import without objection, one the user declines, and a missing folder.
TEST_F(NotenFensterTest, EinlesenListetFaerbtUndImportiert)
{
    // Half-year 3 makes the window start at index 2, where the first three files belong.
    KUVRADaten::EinstellungProgramm->AktuellesHalbjahr = 3;
    const auto datei = [](qint64 halbjahr, const QString& fach, const QString& art, bool abitur = false,
                          bool importiert = false) {
        Kve kve;
        kve.Halbjahr = halbjahr;
        kve.Fach = fach;
        kve.KursArt = art;
        kve.Abitur = abitur;
        kve.Importiert = importiert;
        return kve;
    };
    // Subject, course kind and number are joined to one key: "AB" + "C" + 1 and "A" + "BC" + 1
    // both give "ABC1". The two files therefore count as duplicates and turn red.
    Ablegen(QStringLiteral("a.kve"), datei(3, QStringLiteral("AB"), QStringLiteral("C")));
    Ablegen(QStringLiteral("b.kve"), datei(3, QStringLiteral("A"), QStringLiteral("BC")));
    Ablegen(QStringLiteral("c.kve"), datei(3, QStringLiteral("M"), QStringLiteral("LK"), false, true));
    Ablegen(QStringLiteral("d.kve"), datei(6, QStringLiteral("M"), QStringLiteral("LK"), true));
    // The only file for half-year 1, and the only one here given a record: the student Adler,
    // number 1, who is also named in the course's list of students.
    Kve d1 = datei(1, QStringLiteral("D"), QStringLiteral("GK"));
    d1.Kursschueler = QStringLiteral(",1,");
    d1.Saetze = {Standardsatz(1, Adler->GUID, Adler->Name())};
    Ablegen(QStringLiteral("e.kve"), d1);

    auto& f = Einlesen();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Noten einlesen"));
    EXPECT_EQ(f.width(), 710);
    EXPECT_TRUE(f.isModal());
    EXPECT_EQ(f.popAktuellesSemester->currentIndex(), 2);
    const auto namen = [&] {
        QStringList n;
        for (qint64 i = 0; i < f.Zeilen->Zeilenzahl(); ++i)
            n << f.Zeilen->Zelle(i, NotenImport::SpalteDateiname);
        return n;
    };
    EXPECT_EQ(namen(), QStringList({"a.kve", "b.kve", "c.kve"}));
    EXPECT_EQ(Farbe(f, 0), QColor(255, 0, 0)) << "AB+C1 and A+BC1 are one key";
    EXPECT_EQ(Farbe(f, 1), QColor(255, 0, 0));
    EXPECT_EQ(Farbe(f, 2), QColor(170, 170, 170));
    // Nothing is selected yet; the command becomes available once a row is.
    EXPECT_FALSE(f.zToolEinlesen->isEnabled());

    // The Abitur's files are listed whatever half-year is chosen, which is why that choice is
    // disabled meanwhile.
    f.RadioAbitur->click();
    EXPECT_EQ(namen(), QStringList {"d.kve"});
    EXPECT_FALSE(f.popAktuellesSemester->isEnabled());
    f.RadioHalbjahr->click();
    EXPECT_EQ(namen(), QStringList({"a.kve", "b.kve", "c.kve"}));

    // The import of EF.1's file, with an unchanged window open: it is asked,
    // then told in order; the document is marked changed once.
    f.popAktuellesSemester->setCurrentIndex(0);
    ASSERT_EQ(namen(), QStringList {"e.kve"});
    Protokoll protokoll;
    // Stands for an open student window and logs, under the name "S", each message it receives. By
    // default it agrees to an import.
    Protokollfenster offen(QStringLiteral("S"), protokoll);
    f.Importliste->ZeileAuswaehlen(0);
    ASSERT_TRUE(f.zToolEinlesen->isEnabled());
    f.zToolEinlesen->trigger();
    EXPECT_EQ(protokoll.Eintraege,
              QStringList({"S:MNotenImportMoeglich()", "S:MNotenImportGeplant()", "S:MNotenWurdenImportiert(1)"}));
    EXPECT_TRUE(rec->Anfragen.isEmpty()) << "no question when every window agrees";
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);
    EXPECT_EQ(rec->Meldungen, QStringList {"Aus einer Notenliste wurden 2 Einträge übernommen."});
    EXPECT_EQ(Adler->LiefereKurs(QStringLiteral("D"), 1)->Note, QStringLiteral("11"));
    EXPECT_EQ(Farbe(f, 0), QColor(170, 170, 170));
    // Switching away and back builds the list anew, so the grey now comes from the file on disk
    // and not from what the window remembered.
    f.popAktuellesSemester->setCurrentIndex(2);
    f.popAktuellesSemester->setCurrentIndex(0);
    EXPECT_EQ(Farbe(f, 0), QColor(170, 170, 170)) << "the rewritten file is listed as imported";

    // A window with unsaved changes: the question; "Nein" reads nothing.
    offen.ImportMoeglich = false;
    protokoll.Eintraege.clear();
    rec->Meldungen.clear();
    KUVRADaten::aktuelleDatei->Geaendert = false;
    // The alternative button is the "Nein" of the question.
    rec->Antworten.push_back(DialogKnopf::Alternativ);
    f.Importliste->ZeileAuswaehlen(0);
    f.zToolEinlesen->trigger();
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen.at(0).Nachricht, QStringLiteral("Sollen die Noten jetzt importiert werden?"));
    // What "Ja" does: every student window closes, and each one with
    // changed data asks whether to store them; one that stays open stops
    // the import.
    EXPECT_EQ(rec->Anfragen.at(0).Erklaerung,
              QStringLiteral("Vor dem Notenimport werden alle Schülerfenster geschlossen. Bei jedem Schülerfenster "
                             "mit geänderten Daten werden Sie gefragt, ob diese gesichert werden sollen; bleibt "
                             "eines geöffnet, wird der Notenimport nicht gestartet."));
    // Only the first query went out: after "Nein" the windows are not told of a planned import.
    EXPECT_EQ(protokoll.Eintraege, QStringList {"S:MNotenImportMoeglich()"});
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geaendert);
    EXPECT_TRUE(rec->Meldungen.isEmpty());

    // The menu once more: the same window; without the folder, the message.
    EXPECT_EQ(&Einlesen(), &f);
    ASSERT_TRUE(QDir(Pfad("KUVRANoten Import")).removeRecursively());
    rec->Meldungen.clear();
    // Changing the choice makes the window read the folder again. That is when the missing folder
    // is noticed, reported, and the old rows are dropped.
    f.RadioAbitur->click();
    EXPECT_EQ(rec->Meldungen, QStringList {"Der KUVRANoten Import-Ordner konnte nicht gefunden werden."});
    EXPECT_EQ(f.Zeilen->Zeilenzahl(), 0);
}

// The closing sentence of an import says how many entries the lists
// brought, after the warning that named those not taken: a list of which
// none was taken says so instead of telling that a list was taken over.
TEST_F(NotenFensterTest, DerSchlusssatzNenntDieUebernommenenEintraege)
{
    // Builds a file for one course with Adler as its only student, whose entries are replaced by
    // the given ones.
    const auto liste = [this](const QString& fach, std::vector<Eintrag> eintraege) {
        Kve kve;
        kve.Fach = fach;
        kve.Kursschueler = QStringLiteral(",1,");
        Satz satz = Standardsatz(1, Adler->GUID, Adler->Name());
        satz.Eintraege = std::move(eintraege);
        kve.Saetze = {satz};
        return kve;
    };
    // Neither entry can be taken over: 99 is no grade, and the hours have to be a number rather
    // than a word.
    const Eintrag falscheNote {QString(), QStringLiteral("Note"), QStringLiteral("99")};
    const Eintrag keineStunden {QString(), QStringLiteral("Fehlstunden"), QStringLiteral("vier")};
    const struct
    {
        const char* name;
        std::vector<Kve> listen;
        // The number of refused entries, which is the number of lines in the warning. In the last
        // case the first list brings 10 and 3, the second only a 99: two taken, one refused.
        qsizetype abgelehnt;
        const char* satz;
    } faelle[] = {
        {"nothing taken",
         {liste(QStringLiteral("D"), {falscheNote, keineStunden})},
         2,
         "Aus einer Notenliste wurde kein Eintrag übernommen."},
        {"one entry",
         {liste(QStringLiteral("D"), {{QString(), QStringLiteral("Note"), QStringLiteral("10")}, keineStunden})},
         1,
         "Aus einer Notenliste wurde ein Eintrag übernommen."},
        {"two lists",
         {liste(QStringLiteral("D"),
                {{QString(), QStringLiteral("Note"), QStringLiteral("10")},
                 {QString(), QStringLiteral("Fehlstunden"), QStringLiteral("3")}}),
          liste(QStringLiteral("M"), {falscheNote})},
         1,
         "Aus 2 Notenlisten wurden 2 Einträge übernommen."},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // The files of the previous case must go, or they would be listed and counted again.
        const QDir ordner(Pfad("KUVRANoten Import"));
        for (const QString& alt : ordner.entryList(QDir::Files))
            ASSERT_TRUE(QFile::remove(ordner.filePath(alt)));
        for (size_t i = 0; i < fall.listen.size(); ++i)
            Ablegen(QStringLiteral("%1.kve").arg(i), fall.listen[i]);
        // From the second case on this is the window already open, still showing the old list.
        // Switching to the Abitur and back makes it read the folder again.
        auto& f = Einlesen();
        f.RadioAbitur->click();
        f.RadioHalbjahr->click();
        f.popAktuellesSemester->setCurrentIndex(0);
        ASSERT_EQ(f.Zeilen->Zeilenzahl(), qint64(fall.listen.size()));
        // Each call adds its row to the selection, so the last case imports both lists in one go.
        for (qint64 i = 0; i < f.Zeilen->Zeilenzahl(); ++i)
            f.Importliste->ZeileAuswaehlen(i);
        rec->Meldungen.clear();
        rec->ListenWarnungen.clear();
        f.zToolEinlesen->trigger();
        // One warning covers the whole import, with a line for each refused entry, however many
        // lists were read.
        ASSERT_EQ(rec->ListenWarnungen.size(), 1);
        EXPECT_EQ(rec->ListenWarnungen[0].Zeilen.size(), fall.abgelehnt);
        EXPECT_EQ(rec->Meldungen, QStringList {QString::fromUtf8(fall.satz)});
    }
}

// Compared as text, the dates 01.03.2026, 02.12.2025 and 10.01.2026 would give c, b, a. By time
// the order is b, a, c, so the result tells the two apart.
TEST_F(NotenFensterTest, SortierenNachDerZeitNichtNachDemText)
{
    for (const auto& [name, zeit] : {std::pair {"a.kve", QDateTime(QDate(2026, 1, 10), QTime(9, 0))},
                                     std::pair {"b.kve", QDateTime(QDate(2025, 12, 2), QTime(9, 0))},
                                     std::pair {"c.kve", QDateTime(QDate(2026, 3, 1), QTime(9, 0))}}) {
        Kve kve;
        Ablegen(QLatin1String(name), kve);
        QFile datei(Pfad(QStringLiteral("KUVRANoten Import/") + QLatin1String(name)));
        // setFileTime() needs an open file; opening for reading and writing keeps the content. The
        // time is set last, since writing would replace it.
        ASSERT_TRUE(datei.open(QIODevice::ReadWrite));
        ASSERT_TRUE(datei.setFileTime(zeit, QFileDevice::FileModificationTime));
    }
    auto& f = Einlesen();
    // Row 1 is b.kve before sorting. As the oldest file it moves to row 0, and the selection has
    // to follow it there.
    f.Importliste->ZeileAuswaehlen(1);
    f.Importliste_HeaderPressed(NotenImport::SpalteAenderung);
    QStringList reihe;
    for (qint64 i = 0; i < f.Zeilen->Zeilenzahl(); ++i)
        reihe << f.Zeilen->Zelle(i, NotenImport::SpalteDateiname);
    EXPECT_EQ(reihe, QStringList({"b.kve", "a.kve", "c.kve"})) << "02.12.2025 is earlier than 10.01.2026";
    EXPECT_EQ(f.Importliste->AusgewaehlteZeilen(), QList<qint64> {0}) << "the selection goes with its file";
    EXPECT_EQ(Farbe(f, 0), QColor(255, 0, 0)) << "three files of one course are all marked";
}

// The grade file keeps the security password and the mail fields scrambled
// in 255 bytes each: every field refuses what does not fit scrambled and
// says why, the mail fields not counting the blanks the file leaves out;
// what a field took comes back whole from the file.
TEST_F(NotenFensterTest, DieFelderNehmenHoechstensWasVerwuerfeltPasst)
{
    auto& f = Vorbereiten();
    // The user and password fields accept input only with an own server and authentication
    // switched on, so both come first.
    f.RadioServer->click();
    f.CheckBoxAuthent->click();
    ASSERT_TRUE(f.EditPasswort->isEnabled());
    const struct
    {
        QLineEdit* feld;
        // True where the file leaves out surrounding blanks, so that they do not count towards the
        // limit. In the security password they do count.
        bool getrimmt;
    } faelle[] = {
        {f.EditNotenPasswort, false}, {f.EditMail, true},     {f.EditServer, true},
        {f.EditBenutzer, true},       {f.EditPasswort, true},
    };
    // The check also leaves each field filled with the longest text that fits, and the file
    // written below relies on that.
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.feld->objectName().toStdString());
        EXPECT_TRUE(NimmtVerwuerfeltHoechstens(*fall.feld, 255, fall.getrimmt));
    }

    rec->SpeicherAntworten.push_back(Pfad("Noten"));
    rec->Antworten.push_back(DialogKnopf::Standard); // the password goes into the file
    f.zToolErzeugen->trigger();
    const QByteArray bytes = Lies(Pfad("Noten.kvn"));
    ASSERT_FALSE(bytes.isEmpty()) << rec->Meldungen.join(u'|').toStdString();
    // The scrambled texts follow the grade scale: the security password,
    // then the recipient, the sender, the server, the user and the password.
    const QString voll = LaengsteVerwuerfelt(255);
    // Scrambling the same text again must give the same bytes, for this is how the place in the
    // file is found.
    const QByteArray passwort = Security::Instanz().Chiffre(voll).toUtf8();
    // A text is stored with its length in one byte before it, so the search includes that byte.
    // The limit of 255 is the largest value it can hold.
    const qsizetype stelle = bytes.indexOf(char(passwort.size()) + passwort);
    ASSERT_GE(stelle, 0);
    // The reader starts on the length byte, and each V() takes one text and moves on to the next.
    // A field cut short or written too long would also spoil those after it.
    Leser l(bytes.mid(stelle));
    EXPECT_EQ(l.V(), voll);
    // Five texts come from four mail fields, because the address is stored both as recipient and
    // as sender.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(l.V(), voll) << i;
}

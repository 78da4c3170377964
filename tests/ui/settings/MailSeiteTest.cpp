// The pane "Mail" of the settings window: the default mail account in the
// program settings, its password in the secret store, and the test mail
// against the loopback SMTP server.

#include "Vorgabenfixtur.h"

#include "exchange/Standardmailkonto.h"
#include "support/KleinerDatentraeger.h"
#include "support/Meldungsfenster.h"
#include "support/SMTPTestserver.h"
#include "ui/controls/Testmail.h"
#include "ui/controls/Verbindungshinweis.h"
#include "ui/core/Menuebefehle.h"
#include "ui/core/ToolbarVorlage.h"
#include "ui/settings/MailSeite.h"
#include "ui/settings/VorgabenProgramm.h"
#include "ui/settings/Vorgabenbefehle.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <map>

namespace
{
// A secret store in memory.
struct Speicher : Standardmailkonto::Geheimspeicher
{
    std::optional<QString> Passwort(const QString& adresse) override
    {
        const auto it = Inhalt.find(adresse);
        return it == Inhalt.end() ? std::nullopt : std::optional<QString>(it->second);
    }
    bool Speichern(const QString& adresse, const QString& passwort) override
    {
        Inhalt[adresse] = passwort;
        return true;
    }
    bool Verfuegbar() override { return Da; }
    std::map<QString, QString> Inhalt;
    // False: the program has the store's library, the desktop no store.
    bool Da = true;
};


class MailSeiteTest : public Vorgabendokument
{
protected:
    void SetUp() override
    {
        Vorgabendokument::SetUp();
        Vorgabenbefehle::Binden();
        // The program settings of this test go to a folder of its own, under
        // the program's names (without an organization name the settings
        // report every file as not writable).
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ordner.path());
        zOrganisation = QCoreApplication::organizationName();
        zAnwendung = QCoreApplication::applicationName();
        QCoreApplication::setOrganizationName(QStringLiteral("KUVRA"));
        QCoreApplication::setApplicationName(QStringLiteral("KUVRA"));
        QSettings().remove(QStringLiteral("Mail"));
        speicher = std::make_shared<Speicher>();
        Standardmailkonto::SetzeGeheimspeicher(speicher);
    }
    void TearDown() override
    {
        FensterOhneFrageSchliessen<VorgabenProgramm>();
        Standardmailkonto::SetzeGeheimspeicher(nullptr);
        QSettings().remove(QStringLiteral("Mail"));
        QCoreApplication::setOrganizationName(zOrganisation);
        QCoreApplication::setApplicationName(zAnwendung);
        Vorgabendokument::TearDown();
    }
    MailSeite* Oeffnen()
    {
        EXPECT_TRUE(Menuebefehle::Ausfuehren(QStringLiteral("BearbeitenVorgaben")).has_value());
        f = Einzelfenster<VorgabenProgramm>::Vorhanden();
        if (!f)
            return nullptr;
        f->show();
        QCoreApplication::processEvents();
        Klick(f->zToolMail);
        return f->SeiteMail;
    }
    void Klick(QAction* knopf)
    {
        auto* taste = qobject_cast<QToolButton*>(f->ToolbarWerkzeuge->widgetForAction(knopf));
        ASSERT_NE(taste, nullptr);
        QTest::mouseClick(taste, Qt::LeftButton);
    }
    static void Tippen(QLineEdit* feld, const QString& text)
    {
        feld->selectAll();
        QTest::keyClick(feld, Qt::Key_Backspace);
        QTest::keyClicks(feld, text);
    }
    static QString Wert(const char* schluessel) { return QSettings().value(QLatin1String(schluessel)).toString(); }

    QTemporaryDir ordner;
    QString zOrganisation;
    QString zAnwendung;
    std::shared_ptr<Speicher> speicher;
    VorgabenProgramm* f = nullptr;
};
} // namespace

TEST_F(MailSeiteTest, DasKontoKommtInDieEinstellungenDasPasswortInDenSchluesselbund)
{
    MailSeite* s = Oeffnen();
    ASSERT_TRUE(s);
    EXPECT_EQ(f->PagePanelEinstellungen->currentIndex(), VorgabenProgramm::Mail);
    EXPECT_TRUE(f->zToolMail->isChecked());
    EXPECT_TRUE(s->EditServer->text().isEmpty());
    EXPECT_EQ(s->EditPort->text(), "465");
    EXPECT_EQ(s->EditPasswort->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(s->LabelHinweis->text().startsWith(QStringLiteral("Das Passwort wird beim Speichern im "
                                                                  "Schlüsselbund")));
    EXPECT_FALSE(s->Warten->isVisible());
    EXPECT_FALSE(f->zToolSpeichern->isEnabled());

    // "host:port" is refused, the pane stays and nothing is written.
    Tippen(s->EditServer, QStringLiteral("smtp.schule.example:587"));
    Tippen(s->EditAdresse, QStringLiteral("noten@schule.example"));
    Tippen(s->EditPasswort, QStringLiteral("Geheim-42"));
    EXPECT_TRUE(f->zToolSpeichern->isEnabled());
    Klick(f->zToolSpeichern);
    EXPECT_EQ(rec->Meldungen, QStringList {"Der Port gehört in das Feld »Port«."});
    EXPECT_TRUE(Wert(Standardmailkonto::ServerSchluessel).isEmpty());
    EXPECT_TRUE(speicher->Inhalt.empty());
    EXPECT_TRUE(f->zToolSpeichern->isEnabled());

    // Mended: server, port and address in the settings, no user of its own
    // (the address logs in), the password in the store only.
    rec->Meldungen.clear();
    Tippen(s->EditServer, QStringLiteral("smtp.schule.example"));
    Tippen(s->EditPort, QStringLiteral("2465"));
    Klick(f->zToolSpeichern);
    EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join(' ').toStdString();
    EXPECT_FALSE(f->zToolSpeichern->isEnabled());
    EXPECT_EQ(Wert(Standardmailkonto::ServerSchluessel), "smtp.schule.example");
    EXPECT_EQ(Wert(Standardmailkonto::PortSchluessel), "2465");
    EXPECT_EQ(Wert(Standardmailkonto::AdresseSchluessel), "noten@schule.example");
    EXPECT_FALSE(QSettings().contains(QLatin1String(Standardmailkonto::BenutzerSchluessel)));
    EXPECT_EQ(speicher->Inhalt, (std::map<QString, QString> {{"noten@schule.example", "Geheim-42"}}));
    EXPECT_TRUE(s->EditPasswort->text().isEmpty());
    QSettings().sync();
    QFile datei(QSettings().fileName());
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_FALSE(datei.readAll().contains("Geheim-42"));
    const Standardmailkonto::Konto konto = Standardmailkonto::Zugang();
    EXPECT_EQ(konto.Port, 2465);
    EXPECT_EQ(konto.Benutzer, "noten@schule.example");

    // A user of its own; the pane shown again reads it all back, the
    // password field empty.
    Tippen(s->EditBenutzer, QStringLiteral("noten"));
    Klick(f->zToolSpeichern);
    EXPECT_EQ(Wert(Standardmailkonto::BenutzerSchluessel), "noten");
    Klick(f->zToolAllgemein);
    Klick(f->zToolMail);
    EXPECT_EQ(s->EditServer->text(), "smtp.schule.example");
    EXPECT_EQ(s->EditPort->text(), "2465");
    EXPECT_EQ(s->EditBenutzer->text(), "noten");
    EXPECT_TRUE(s->EditPasswort->text().isEmpty());

    // Without a store the pane says the password is asked for each time.
    Standardmailkonto::SetzeGeheimspeicher(nullptr);
    Klick(f->zToolAllgemein);
    Klick(f->zToolMail);
    EXPECT_TRUE(s->LabelHinweis->text().startsWith(QStringLiteral("Der Desktop bietet keinen Schlüsselbund")));
}

// Escape at the pane's save question, asked on leaving the pane and on
// closing the window, keeps the pane with the account typed, nothing stored.
TEST_F(MailSeiteTest, EscapeBehaeltDieEingabenDerSeite)
{
    MailSeite* s = Oeffnen();
    ASSERT_TRUE(s);
    Tippen(s->EditServer, QStringLiteral("smtp.schule.example"));
    Tippen(s->EditAdresse, QStringLiteral("noten@schule.example"));
    const QString frage = QStringLiteral("Sollen die Einstellungen des Mailkontos gespeichert werden?");
    Meldungsfenster boxen;
    boxen.TasteSpaeter(frage, Qt::Key_Escape);
    Klick(f->zToolAllgemein);
    ASSERT_EQ(boxen.Texte, QStringList {frage});
    EXPECT_EQ(f->PagePanelEinstellungen->currentIndex(), VorgabenProgramm::Mail);
    EXPECT_TRUE(f->zToolMail->isChecked());
    EXPECT_FALSE(f->zToolAllgemein->isChecked());

    boxen.TasteSpaeter(frage, Qt::Key_Escape);
    QPointer<VorgabenProgramm> offen(f);
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(offen.isNull());
    EXPECT_EQ(boxen.Texte.size(), 2);
    EXPECT_EQ(s->EditServer->text(), "smtp.schule.example");
    EXPECT_EQ(s->EditAdresse->text(), "noten@schule.example");
    EXPECT_TRUE(f->zToolSpeichern->isEnabled());
    EXPECT_TRUE(Wert(Standardmailkonto::ServerSchluessel).isEmpty());
}

// A settings file that cannot be written is reported with its cause: a full
// disk, a read-only one, a folder where the file belongs.
TEST_F(MailSeiteTest, NichtGeschriebeneEinstellungenNennenDieUrsache)
{
    MailSeite* s = Oeffnen();
    ASSERT_TRUE(s);
    const QString datei = QSettings().fileName();
    const QString meldung = QStringLiteral("Die Einstellungsdatei „%1“ konnte nicht geschrieben werden.\n\n(%2)");
    const auto speichern = [&](const QString& server) {
        rec->Meldungen.clear();
        Tippen(s->EditServer, server);
        Tippen(s->EditAdresse, QStringLiteral("noten@schule.example"));
        Klick(f->zToolSpeichern);
    };
    {
        KleinerDatentraeger datentraeger(QFileInfo(datei).absolutePath());
        if (!datentraeger.Gemountet())
            GTEST_SKIP() << "tmpfs lässt sich nicht einhängen: " << datentraeger.Fehler().toStdString();
        ASSERT_TRUE(KleinerDatentraeger::Fuellen(QFileInfo(datei).absoluteDir().filePath(QStringLiteral("fueller"))));
        speichern(QStringLiteral("voll.schule.example"));
        EXPECT_EQ(rec->Meldungen,
                  QStringList {meldung.arg(datei, QStringLiteral("Auf dem Datenträger ist nicht genügend Platz frei."))});
        ASSERT_TRUE(datentraeger.NurLesen());
        speichern(QStringLiteral("nurlesen.schule.example"));
        EXPECT_EQ(rec->Meldungen, QStringList {meldung.arg(datei, QStringLiteral("Der Datenträger ist schreibgeschützt."))});
    }
    QFile::remove(datei);
    ASSERT_TRUE(QDir().mkpath(datei));
    speichern(QStringLiteral("ordner.schule.example"));
    EXPECT_EQ(rec->Meldungen, QStringList {meldung.arg(datei, QStringLiteral("An dieser Stelle liegt ein Ordner."))});
    ASSERT_TRUE(QDir(datei).removeRecursively());
}

// A desktop without a secret store, though the program has the store's
// library: the pane says before saving that the password is not kept, and
// saving keeps it nowhere, neither in the store nor in the settings file.
TEST_F(MailSeiteTest, OhneSchluesselbundDesDesktopsSagtDieSeiteDassDasPasswortNichtGespeichertWird)
{
    speicher->Da = false;
    MailSeite* s = Oeffnen();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->LabelHinweis->text(),
              QStringLiteral("Der Desktop bietet keinen Schlüsselbund: Das Passwort wird "
                             "nicht gespeichert, sondern bei jeder Verbindung erfragt."));
    Tippen(s->EditServer, QStringLiteral("smtp.schule.example"));
    Tippen(s->EditAdresse, QStringLiteral("noten@schule.example"));
    Tippen(s->EditPasswort, QStringLiteral("Geheim-42"));
    Klick(f->zToolSpeichern);
    EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join(' ').toStdString();
    EXPECT_EQ(Wert(Standardmailkonto::AdresseSchluessel), "noten@schule.example");
    EXPECT_TRUE(speicher->Inhalt.empty());
    EXPECT_TRUE(s->EditPasswort->text().isEmpty());
    QSettings().sync();
    QFile datei(QSettings().fileName());
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_FALSE(datei.readAll().contains("Geheim-42"));

    // A store that answers again is named when the pane is shown next.
    speicher->Da = true;
    Klick(f->zToolAllgemein);
    Klick(f->zToolMail);
    EXPECT_TRUE(s->LabelHinweis->text().startsWith(QStringLiteral("Das Passwort wird beim Speichern im "
                                                                  "Schlüsselbund")));
}

TEST_F(MailSeiteTest, DieTestmailGehtAnDieAbsenderadresseUndLaesstSichAbbrechen)
{
    Testzertifikate zertifikate;
    ASSERT_TRUE(zertifikate.Ok()) << zertifikate.Fehler.toStdString();
    SMTPTestserver server(zertifikate);
    ASSERT_TRUE(server.Starten());
    speicher->Inhalt[QStringLiteral("noten@schule.example")] = QStringLiteral("pw");
    MailSeite* s = Oeffnen();
    ASSERT_TRUE(s);
    s->zTestmail->Versand->SetzeVertrauen(zertifikate.CADatei);
    Tippen(s->EditServer, QStringLiteral("127.0.0.1"));
    Tippen(s->EditPort, QString::number(server.Port()));
    Tippen(s->EditAdresse, QStringLiteral("noten@schule.example"));
    QTest::mouseClick(s->ButtonTest, Qt::LeftButton);
    EXPECT_FALSE(s->ButtonTest->isEnabled());
    EXPECT_TRUE(s->Warten->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rec->Meldungen.isEmpty(); }, 15000));
    EXPECT_EQ(rec->Meldungen, QStringList {"Eine Testmail wurde an noten@schule.example versandt!"});
    EXPECT_FALSE(s->Warten->isVisible());
    EXPECT_EQ(server.Befehle.value(1), "AUTH PLAIN " + QByteArray("\0noten@schule.example\0pw", 24).toBase64());
    EXPECT_EQ(server.Befehle.value(2), "MAIL FROM:<noten@schule.example>");
    EXPECT_EQ(server.Befehle.value(3), "RCPT TO:<noten@schule.example>");
    EXPECT_TRUE(rec->TextAnfragen.isEmpty()) << "the stored password needs no prompt";

    // A silent server: the wait counts, "Abbrechen" ends it at once and
    // leaves nothing to report.
    StummerServer stumm(zertifikate);
    ASSERT_TRUE(stumm.Starten());
    rec->Meldungen.clear();
    Tippen(s->EditPort, QString::number(stumm.Port()));
    QTest::mouseClick(s->ButtonTest, Qt::LeftButton);
    ASSERT_TRUE(s->Warten->isVisible());
    EXPECT_EQ(s->Warten->LabelWarten->text(), QStringLiteral("Verbindung zu 127.0.0.1 wird aufgebaut … 0 s"));
    s->Warten->Sekunde();
    s->Warten->Sekunde();
    EXPECT_EQ(s->Warten->LabelWarten->text(), QStringLiteral("Verbindung zu 127.0.0.1 wird aufgebaut … 2 s"));
    QTest::mouseClick(s->Warten->ButtonAbbrechen, Qt::LeftButton);
    EXPECT_FALSE(s->Warten->isVisible());
    EXPECT_TRUE(s->ButtonTest->isEnabled());
    EXPECT_FALSE(s->zTestmail->Laeuft());
    QCoreApplication::processEvents();
    EXPECT_TRUE(rec->Meldungen.isEmpty());
    // Nothing of the test changes the settings.
    EXPECT_TRUE(Wert(Standardmailkonto::ServerSchluessel).isEmpty());
}

// KUVRA_MAIL_ANSICHT=/tmp/mail.png DISPLAY=:22 QT_QPA_PLATFORM=xcb
// build/tests/test_ui_settings --gtest_filter=*MailSeiteTest.Ansicht keeps a
// picture of the pane waiting for a silent server, for a look by hand.
TEST_F(MailSeiteTest, Ansicht)
{
    const QString ziel = qEnvironmentVariable("KUVRA_MAIL_ANSICHT");
    if (ziel.isEmpty())
        GTEST_SKIP() << "only by hand";
    Testzertifikate zertifikate;
    ASSERT_TRUE(zertifikate.Ok());
    StummerServer stumm(zertifikate);
    ASSERT_TRUE(stumm.Starten());
    speicher->Inhalt[QStringLiteral("noten@schule.example")] = QStringLiteral("pw");
    MailSeite* s = Oeffnen();
    ASSERT_TRUE(s);
    s->zTestmail->Versand->SetzeVertrauen(zertifikate.CADatei);
    Tippen(s->EditServer, QStringLiteral("127.0.0.1"));
    Tippen(s->EditPort, QString::number(stumm.Port()));
    Tippen(s->EditAdresse, QStringLiteral("noten@schule.example"));
    QTest::mouseClick(s->ButtonTest, Qt::LeftButton);
    QTest::qWait(2300);
    QGuiApplication::primaryScreen()->grabWindow(0).save(ziel);
    QTest::mouseClick(s->Warten->ButtonAbbrechen, Qt::LeftButton);
}

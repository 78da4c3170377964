// The SMTP client against a loopback server over implicit TLS with a test
// authority: what it sends, when it logs in, and how its failures read.

#include "exchange/Mailversand.h"
#include "exchange/Standardmailkonto.h"
#include "support/DialogRecorder.h"
#include "support/SMTPTestserver.h"

#include <QHash>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
class MailversandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(zertifikate.Ok()) << zertifikate.Fehler.toStdString();
        ASSERT_TRUE(server.Starten());
        client.SetzeServer(QStringLiteral("127.0.0.1"), server.Port());
        client.SetzeVertrauen(zertifikate.CADatei);
        client.SetzeWartezeit(10000);
    }
    static Mailversand::Nachricht Mail()
    {
        Mailversand::Nachricht mail;
        mail.Absender = QStringLiteral("absender@schule.example");
        mail.Empfaenger = QStringLiteral("noten@schule.example");
        mail.Betreff = QStringLiteral("Noten-Test-Q1.1");
        mail.Text = QStringLiteral("Schönen Gruß\n.\nEnde");
        mail.Kopfzeilen.append(qMakePair(QByteArray("X-Mailer"), QByteArray("KUVRA SMTP")));
        return mail;
    }
    // Sends and waits for the outcome: the code of a failure, or 0.
    qint64 Senden(const Mailversand::Nachricht& mail, QString* text = nullptr)
    {
        QSignalSpy gesandt(&client, &Mailversand::Versandt);
        QSignalSpy fehler(&client, &Mailversand::Fehler);
        EXPECT_TRUE(client.Senden(mail));
        EXPECT_TRUE(QTest::qWaitFor([&] { return gesandt.size() + fehler.size() > 0; }, 15000));
        EXPECT_EQ(gesandt.size() + fehler.size(), 1);
        EXPECT_FALSE(client.Laeuft());
        if (fehler.isEmpty()) {
            // The farewell comes after the outcome.
            EXPECT_TRUE(QTest::qWaitFor([&] { return server.Befehle.endsWith("QUIT"); }, 5000));
            return 0;
        }
        if (text)
            *text = fehler.at(0).at(1).toString();
        return fehler.at(0).at(0).toLongLong();
    }

    Testzertifikate zertifikate;
    SMTPTestserver server {zertifikate};
    Mailversand client;
};

// The body as a mail reader decodes it.
QString Inhalt(const QByteArray& nachricht)
{
    const qsizetype leer = nachricht.indexOf("\r\n\r\n");
    return QString::fromUtf8(QByteArray::fromBase64(nachricht.mid(leer + 4).replace("\r\n", "")));
}

QByteArray Kopf(const QByteArray& nachricht, const QByteArray& name)
{
    for (const QByteArray& zeile : nachricht.left(nachricht.indexOf("\r\n\r\n")).split('\n'))
        if (zeile.startsWith(name + ": "))
            return zeile.mid(name.size() + 2).trimmed();
    return {};
}
} // namespace

TEST_F(MailversandTest, OhneBenutzerOhneAnmeldungMitBenutzerPlain)
{
    EXPECT_EQ(Senden(Mail()), 0);
    EXPECT_EQ(server.Verben(), (QList<QByteArray> {"EHLO", "MAIL", "RCPT", "DATA", "QUIT"}));
    EXPECT_EQ(server.Befehle.value(1), "MAIL FROM:<absender@schule.example>");
    EXPECT_EQ(server.Befehle.value(2), "RCPT TO:<noten@schule.example>");
    ASSERT_EQ(server.Nachrichten.size(), 1);
    const QByteArray& n = server.Nachrichten.at(0);
    EXPECT_EQ(Kopf(n, "Subject"), "Noten-Test-Q1.1");
    EXPECT_EQ(Kopf(n, "X-Mailer"), "KUVRA SMTP");
    EXPECT_EQ(Kopf(n, "Content-Type"), "text/plain; charset=UTF-8");
    EXPECT_EQ(Inhalt(n), QStringLiteral("Schönen Gruß\n.\nEnde"));

    server.Befehle.clear();
    client.SetzeAnmeldung(QStringLiteral("lehrer"), QStringLiteral("geheim"));
    EXPECT_EQ(Senden(Mail()), 0);
    EXPECT_EQ(server.Verben(), (QList<QByteArray> {"EHLO", "AUTH", "MAIL", "RCPT", "DATA", "QUIT"}));
    EXPECT_EQ(server.Befehle.value(1), "AUTH PLAIN " + QByteArray("\0lehrer\0geheim", 14).toBase64());

    // A server that offers LOGIN only is logged into with LOGIN.
    server.Befehle.clear();
    server.Anmeldearten = "LOGIN";
    server.Antworten.insert("AUTH", "334 UGFzc3dvcmQ6");
    server.Antworten.insert("Z2VoZWlt", "235 angemeldet"); // "geheim"
    EXPECT_EQ(Senden(Mail()), 0);
    EXPECT_EQ(server.Befehle.mid(1, 2), (QList<QByteArray> {"AUTH LOGIN bGVocmVy", "Z2VoZWlt"})); // "lehrer"
}

TEST_F(MailversandTest, FehlerDesServersUndDerVerbindung)
{
    server.Antworten.insert("MAIL", "550 T");
    QString text;
    EXPECT_EQ(Senden(Mail(), &text), 550);
    EXPECT_EQ(text, QStringLiteral("T"));
    EXPECT_FALSE(server.Befehle.contains("DATA"));

    server.Antworten.clear();
    server.Antworten.insert("AUTH", "535 5.7.8 falsch");
    client.SetzeAnmeldung(QStringLiteral("lehrer"), QStringLiteral("Streng-Geheim"));
    EXPECT_EQ(Senden(Mail(), &text), 535);
    EXPECT_FALSE(text.contains(QStringLiteral("Streng-Geheim")));

    // A server whose certificate comes from another authority: no secure connection.
    Testzertifikate fremd(QStringLiteral("Fremde CA"));
    ASSERT_TRUE(fremd.Ok());
    SMTPTestserver anderer(fremd);
    ASSERT_TRUE(anderer.Starten());
    client.SetzeServer(QStringLiteral("127.0.0.1"), anderer.Port());
    EXPECT_EQ(Senden(Mail()), Mailversand::KeineSichereVerbindung);
    EXPECT_TRUE(anderer.Befehle.isEmpty());

    // No host, a name that does not resolve, and hosts that would carry a
    // user, a path or a second port into the server's address.
    const qsizetype befehle = server.Befehle.size();
    for (const QString& host : {QString(), QStringLiteral("kein-server.invalid"), QStringLiteral("x@127.0.0.1"),
                                QStringLiteral("127.0.0.1/pfad"), QStringLiteral("127.0.0.1 25")}) {
        client.SetzeServer(host, server.Port());
        EXPECT_EQ(Senden(Mail()), Mailversand::ServerUnbekannt) << host.toStdString();
    }
    EXPECT_EQ(server.Befehle.size(), befehle);

    // A closed port: the connection fails.
    quint16 frei = 0;
    {
        SMTPTestserver kurz(zertifikate);
        ASSERT_TRUE(kurz.Starten());
        frei = kurz.Port();
    }
    client.SetzeServer(QStringLiteral("127.0.0.1"), frei);
    EXPECT_EQ(Senden(Mail()), Mailversand::VerbindungVerloren);
}

TEST_F(MailversandTest, AdressenDieBefehleAendernWerdenAbgelehnt)
{
    for (const QString& adresse : {QStringLiteral("a@b.example>\r\nRCPT TO:<x@y.example"), QStringLiteral("a b@c"),
                                   QString(), QStringLiteral("a@b\n")}) {
        Mailversand::Nachricht mail = Mail();
        mail.Empfaenger = adresse;
        EXPECT_FALSE(client.Senden(mail)) << adresse.toStdString();
        EXPECT_FALSE(client.Laeuft());
    }
    // A header value cannot start a header of its own; a dot line is doubled.
    Mailversand::Nachricht mail = Mail();
    mail.Betreff = QStringLiteral("Test\r\nBcc: x@y.example");
    mail.Text = QStringLiteral("a");
    const QByteArray text = Mailversand::Nachrichtentext(mail, QDateTime::currentDateTimeUtc());
    EXPECT_FALSE(text.contains("\nBcc:"));
    EXPECT_TRUE(Kopf(text, "Subject").startsWith("=?UTF-8?B?"));
}

namespace
{
struct Speicher : Standardmailkonto::Geheimspeicher
{
    QHash<QString, QString> Werte;
    std::optional<QString> Passwort(const QString& adresse) override
    {
        return Werte.contains(adresse) ? std::optional<QString>(Werte.value(adresse)) : std::nullopt;
    }
    bool Speichern(const QString& adresse, const QString& passwort) override
    {
        Werte.insert(adresse, passwort);
        return true;
    }
};
} // namespace

TEST(Standardmailkonto, AusDenEinstellungenUndDemGeheimspeicher)
{
    DialogRecorderGuard rec;
    QSettings().remove(QStringLiteral("Mail"));
    EXPECT_FALSE(Standardmailkonto::MitPasswort());
    ASSERT_EQ(rec->Meldungen.size(), 1);
    // The message names the pane where the account is set.
    EXPECT_TRUE(rec->Meldungen.at(0).contains(QStringLiteral("»Einstellungen › Mail«")));

    QSettings().setValue(QLatin1String(Standardmailkonto::ServerSchluessel), QStringLiteral(" smtp.schule.example "));
    QSettings().setValue(QLatin1String(Standardmailkonto::AdresseSchluessel), QStringLiteral("versand@schule.example"));
    // Without a store: asked for, masked, kept nowhere; a cancelled prompt gives nothing.
    rec->TextAntworten.push_back(QStringLiteral("geheim"));
    std::optional<NotenDatei::Mailkonto> konto = Standardmailkonto::MitPasswort();
    ASSERT_TRUE(konto);
    EXPECT_EQ(konto->Server, QStringLiteral("smtp.schule.example"));
    EXPECT_EQ(konto->Passwort, QStringLiteral("geheim"));
    ASSERT_EQ(rec->TextAnfragen.size(), 1);
    EXPECT_TRUE(rec->TextAnfragen.at(0).Verdeckt);
    EXPECT_FALSE(Standardmailkonto::MitPasswort());
    EXPECT_TRUE(QSettings().allKeys().filter(QStringLiteral("Passwort"), Qt::CaseInsensitive).isEmpty());

    // With a store: asked once, then taken from the store.
    auto speicher = std::make_shared<Speicher>();
    Standardmailkonto::SetzeGeheimspeicher(speicher);
    rec->TextAntworten.push_back(QStringLiteral("neu"));
    EXPECT_EQ(Standardmailkonto::MitPasswort()->Passwort, QStringLiteral("neu"));
    EXPECT_EQ(speicher->Werte.value(QStringLiteral("versand@schule.example")), QStringLiteral("neu"));
    const qsizetype gefragt = rec->TextAnfragen.size();
    EXPECT_EQ(Standardmailkonto::MitPasswort()->Passwort, QStringLiteral("neu"));
    EXPECT_EQ(rec->TextAnfragen.size(), gefragt);
    Standardmailkonto::SetzeGeheimspeicher(nullptr);
    QSettings().remove(QStringLiteral("Mail"));
}

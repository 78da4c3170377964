/*
 * Edits the default mail account and can try it out with a test mail. Init fills the fields from
 * Standardmailkonto, typing marks the window as changed, and both saving and testing pass through
 * FelderKorrekt before they use the fields. The test works with the fields as they stand and
 * stores nothing of them itself. The password goes its own way: Init leaves its field empty, and
 * saving or hiding the pane empties it again.
 */
#include "ui/settings/MailSeite.h"

#include "core/Dialoge.h"
#include "exchange/Standardmailkonto.h"
#include "ui/controls/Testmail.h"
#include "ui/controls/Verbindungshinweis.h"
#include "ui/core/Entwurf.h"
#include "ui/settings/Sicherung.h"
#include "ui/settings/VorgabenProgramm.h"

#include <QHideEvent>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QUrl>

using namespace Entwurf;

namespace
{
const QString kMitSchluesselbund = QStringLiteral(
    "Das Passwort wird beim Speichern im Schlüsselbund des Desktops abgelegt, nie in der Einstellungsdatei. Ein "
    "leeres Feld lässt ein dort abgelegtes Passwort unverändert.");
const QString kOhneSchluesselbund = QStringLiteral(
    "Der Desktop bietet keinen Schlüsselbund: Das Passwort wird nicht gespeichert, sondern bei jeder Verbindung "
    "erfragt.");
} // namespace

MailSeite::MailSeite(VorgabenProgramm& fenster, QWidget* parent)
    : VorgabenSeite(fenster, parent)
{
    LabelUeberschrift = Platz(Beschriftung(this, QStringLiteral("Standard-Mailkonto für die Noten-Dateien"),
                                           Systemschrift(true)),
                              "LabelUeberschrift", {35, 20, 400, 20});
    // Builds one row of label and field. The buddy makes the letter after & in the label text jump
    // to the field.
    const auto zeile = [this](QLabel*& label, QLineEdit*& feld, const QString& text, const char* name, int oben,
                              int breite) {
        label = Platz(Beschriftung(this, text), "Label", {35, oben, 120, 20});
        feld = Platz(Textfeld(this), name, {160, oben, breite, 22});
        label->setBuddy(feld);
    };
    zeile(LabelServer, EditServer, QStringLiteral("SMTP-&Server"), "EditServer", 60, 246);
    zeile(LabelPort, EditPort, QStringLiteral("P&ort"), "EditPort", 95, 60);
    zeile(LabelBenutzer, EditBenutzer, QStringLiteral("&Benutzer"), "EditBenutzer", 130, 246);
    zeile(LabelAdresse, EditAdresse, QStringLiteral("Absender&adresse"), "EditAdresse", 165, 246);
    zeile(LabelPasswort, EditPasswort, QStringLiteral("Pass&wort"), "EditPasswort", 200, 246);
    // The validator keeps letters out while typing but cannot prevent an empty field, so
    // FelderKorrekt asks hasAcceptableInput again.
    EditPort->setValidator(new QIntValidator(1, 65535, EditPort));
    EditBenutzer->setPlaceholderText(QStringLiteral("wie die Absenderadresse"));
    EditPasswort->setEchoMode(QLineEdit::Password);
    LabelHinweis = Platz(Beschriftung(this, QString()), "LabelHinweis", {160, 230, 420, 48});
    LabelHinweis->setWordWrap(true);
    LabelHinweis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ButtonTest = Platz(Knopf(this, QStringLiteral("Verbindung &testen")), "ButtonTest", {160, 286, 182, 25});
    // In a dialog, Enter in one of the fields could otherwise press this button and start a test.
    ButtonTest->setAutoDefault(false);
    Warten = Platz(new Verbindungshinweis(this), "Verbindungshinweis", {160, 318, 420, 25});
    zTestmail = new Testmail(ButtonTest, Warten, this);

    // Handlers after the properties: building the pane runs none of them.
    for (QLineEdit* feld : {EditServer, EditPort, EditBenutzer, EditAdresse, EditPasswort}) {
        // textEdited reports typing but not setText, so filling the fields from code does not mark
        // the window as changed.
        connect(feld, &QLineEdit::textEdited, this, [this] {
            if (!Fenster.zEintragen)
                Fenster.Geaendert();
        });
    }
    connect(ButtonTest, &QPushButton::clicked, this, [this] { ButtonTest_Pressed(); });
}

void MailSeite::Init()
{
    Fenster.SpeicherbildSetzen("ToolMailSichern");
    Fenster.ToolbarToggle(QStringLiteral("ToolItemMail"));
    Fenster.zEintragen = true;
    const Standardmailkonto::Konto konto = Standardmailkonto::Zugang();
    EditServer->setText(konto.Server);
    EditPort->setText(QString::number(konto.Port));
    EditAdresse->setText(konto.Adresse);
    // A user name equal to the address is shown as an empty field, whose placeholder says just
    // that; ButtonTest_Pressed turns the empty field back into the address.
    EditBenutzer->setText(konto.Benutzer == konto.Adresse ? QString() : konto.Benutzer);
    // Stays empty even if a password is stored, since an empty field means "leave it unchanged"
    // when saving.
    EditPasswort->clear();
    zMitSchluesselbund = Standardmailkonto::HatGeheimspeicher();
    LabelHinweis->setText(zMitSchluesselbund ? kMitSchluesselbund : kOhneSchluesselbund);
    Fenster.zEintragen = false;
    // Comes after the filling, so the pane starts as unchanged and Speichern returns at once until
    // something is edited.
    Fenster.NichtGeaendert();
}

QString MailSeite::ServerFehler(const QString& server)
{
    const QString s = server.trimmed();
    if (s.contains(QLatin1Char(':')) && !s.contains(QLatin1Char('/')))
        return QStringLiteral("Der Port gehört in das Feld »Port«.");
    // A plain host name or address: no scheme, path, user data or blanks.
    const QUrl url(QStringLiteral("smtps://") + s);
    // The text is parsed as the host of a URL and must come back whole, apart from letter case.
    // "mail.example/x" yields the host "mail.example", which differs from the text, so it is
    // refused. Empty text passes: an account may be saved without a server.
    if (!s.isEmpty() && (!url.isValid() || url.host().isEmpty() || url.host().compare(s, Qt::CaseInsensitive) != 0))
        return QStringLiteral("Geben Sie als SMTP-Server nur den Namen des Servers an, etwa smtp.schule.example.");
    return QString();
}

bool MailSeite::FelderKorrekt()
{
    // Stops at the first fault, so the user gets one message and the focus goes to the field it is
    // about.
    const QString fehler = ServerFehler(EditServer->text());
    if (!fehler.isEmpty()) {
        Dialoge::Meldung(fehler);
        EditServer->setFocus();
        return false;
    }
    if (!EditPort->hasAcceptableInput()) {
        Dialoge::Meldung(QStringLiteral("Der Port ist eine Zahl von 1 bis 65535 (für SMTP über TLS meist 465)."));
        EditPort->setFocus();
        return false;
    }
    return true;
}

bool MailSeite::Speichern(bool fragen)
{
    if (!Fenster.zGeaendert)
        return true;
    // The pane stays to mend the field; while the window closes, nothing of
    // the pane is stored.
    if (!FelderKorrekt())
        return Fenster.zSchliesst;
    // Discarding returns true like a finished save; the other answer that writes nothing returns
    // false.
    if (const Sicherung antwort =
            Fenster.Seitenfrage(fragen, QStringLiteral("Vorgaben speichern?"),
                                QStringLiteral("Sollen die Einstellungen des Mailkontos gespeichert werden?"),
                                [this] { EditPasswort->clear(); });
        antwort != Sicherung::Geschrieben)
        return antwort == Sicherung::Verworfen;
    Standardmailkonto::Konto konto;
    konto.Server = EditServer->text().trimmed();
    // FelderKorrekt has already confirmed 1 to 65535, so the cast to quint16 loses nothing.
    konto.Port = quint16(EditPort->text().toUInt());
    konto.Benutzer = EditBenutzer->text().trimmed();
    konto.Adresse = EditAdresse->text().trimmed();
    QString fehler;
    if (!Standardmailkonto::ZugangSpeichern(konto, fehler))
        Dialoge::Meldung(fehler);
    // Copied out first, so that the field is already empty when a message about the password
    // opens.
    const QString passwort = EditPasswort->text();
    EditPasswort->clear();
    // The conditions run in this order: an empty password leaves the stored one alone, and without
    // a secret store no attempt is made. The password is filed under the sender address, the same
    // key the test uses to look it up.
    if (!passwort.isEmpty() && zMitSchluesselbund && !Standardmailkonto::PasswortSpeichern(konto.Adresse, passwort))
        Dialoge::Meldung(QStringLiteral("Der Schlüsselbund des Desktops hat das Passwort nicht angenommen; es wird "
                                        "bei der nächsten Verbindung erfragt."));
    Fenster.NichtGeaendert();
    return true;
}

void MailSeite::ButtonTest_Pressed()
{
    // A click while a test mail is still under way is ignored.
    if (zTestmail->Laeuft() || !FelderKorrekt())
        return;
    const QString adresse = EditAdresse->text().trimmed();
    // ServerFehler lets an empty server pass, so the test needs this check of its own.
    if (EditServer->text().trimmed().isEmpty() || adresse.isEmpty()) {
        Dialoge::Meldung(QStringLiteral("Geben Sie den SMTP-Server und die Absenderadresse an."));
        return;
    }
    // The password typed, else the one the store keeps (or a prompt).
    QString passwort = EditPasswort->text();
    if (passwort.isEmpty()) {
        const std::optional<QString> gespeichert = Standardmailkonto::Passwort(adresse);
        // Without a value the test ends silently; an empty string, by contrast, would be used as
        // the password.
        if (!gespeichert)
            return;
        passwort = *gespeichert;
    }
    Testmail::Konto konto;
    konto.Server = EditServer->text().trimmed();
    konto.Port = quint16(EditPort->text().toUInt());
    konto.Benutzer = EditBenutzer->text().trimmed().isEmpty() ? adresse : EditBenutzer->text().trimmed();
    konto.Passwort = passwort;
    Mailversand::Nachricht mail;
    // Sender and recipient are the same address, so the test mail arrives in the account's own
    // mailbox.
    mail.Absender = adresse;
    mail.Empfaenger = adresse;
    mail.Betreff = QStringLiteral("KUVRA-Test des Mailkontos");
    mail.Text = QStringLiteral("Schönen Gruß von KUVRA! Offensichtlich hat alles geklappt!");
    mail.Kopfzeilen.append(qMakePair(QByteArray("X-Mailer"), QByteArray("KUVRA SMTP")));
    zTestmail->Senden(konto, mail);
}

void MailSeite::hideEvent(QHideEvent* ereignis)
{
    VorgabenSeite::hideEvent(ereignis);
    // Spontaneous hide events come from the window system, for example on minimising; a running
    // test and a typed password survive them.
    if (ereignis->spontaneous())
        return;
    // Leaving the pane ends a test mail under way and lets go of the password.
    if (zTestmail->Laeuft())
        Warten->ButtonAbbrechen->click();
    EditPasswort->clear();
}

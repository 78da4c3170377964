#include "ui/controls/Testmail.h"

#include "core/Dialoge.h"
#include "ui/controls/Verbindungshinweis.h"

#include <QPushButton>

Testmail::Testmail(QPushButton* knopf, Verbindungshinweis* hinweis, QObject* eltern)
    : QObject(eltern)
    , zKnopf(knopf)
    , zHinweis(hinweis)
{
    Versand = new Mailversand(this);
    connect(Versand, &Mailversand::Versandt, this, [this] {
        Beendet();
        Dialoge::Meldung(QStringLiteral("Eine Testmail wurde an ") + zEmpfaenger + QStringLiteral(" versandt!"));
    });
    connect(Versand, &Mailversand::Fehler, this, [this](qint64 code, const QString& text) {
        Beendet();
        Dialoge::Meldung(Fehlertext(code, text));
    });
    connect(zHinweis, &Verbindungshinweis::Abgebrochen, this, [this] {
        Versand->Abbrechen();
        Beendet();
    });
}

bool Testmail::Senden(const Konto& konto, const Mailversand::Nachricht& mail)
{
    // One test mail at a time: the button stays disabled until its outcome.
    if (Versand->Laeuft())
        return false;
    Versand->SetzeServer(konto.Server, konto.Port);
    Versand->SetzeAnmeldung(konto.Benutzer, konto.Passwort);
    if (!Versand->Senden(mail)) {
        Dialoge::Meldung(QStringLiteral("Die Adresse „%1“ ist keine gültige E-Mail-Adresse.")
                             .arg(Mailversand::AdresseZulaessig(mail.Empfaenger) ? mail.Absender : mail.Empfaenger));
        return false;
    }
    zEmpfaenger = mail.Empfaenger;
    zKnopf->setEnabled(false);
    zHinweis->Starten(konto.Server);
    return true;
}

void Testmail::Beendet()
{
    zHinweis->Beenden();
    zKnopf->setEnabled(true);
}

QString Testmail::Fehlertext(qint64 code, const QString& text)
{
    QString meldung = QString::number(code) + QLatin1Char(' ') + text +
        QStringLiteral(" Die Testmail wurde wegen eines Fehlers nicht versandt! ");
    switch (code) {
    case Mailversand::KeinNetz:
        meldung += QStringLiteral(
            "Möglicherweise ist WinSock (unter Windows) nicht installiert oder die Version ist nicht aktuell.");
        break;
    case Mailversand::VerbindungVerloren:
        meldung +=
            QStringLiteral("Die Verbindung ist verloren gegangen. Eventuell besteht keine Verbindung zum Internet.");
        break;
    case Mailversand::ServerUnbekannt: meldung += QStringLiteral("Der Server wurde nicht gefunden."); break;
    default: meldung += QStringLiteral("Fehlercode ") + QString::number(code); break;
    }
    return meldung;
}

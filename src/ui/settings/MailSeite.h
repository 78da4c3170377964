#pragma once

#include "ui/settings/VorgabenSeite.h"

class QLabel;
class QLineEdit;
class QPushButton;
class Testmail;
class Verbindungshinweis;

// Page 8 of the settings window: the school's default mail account, over
// which the teachers' program returns its result files. Server, port, user
// name and sender address are program settings of this installation (not of
// the document); the password goes to the desktop's secret store when the
// pane is saved and is never written to the settings file, shown or logged.
// "Verbindung testen" sends a test mail to the sender address with what the
// fields hold.
class MailSeite : public VorgabenSeite
{
    Q_OBJECT
public:
    MailSeite(VorgabenProgramm& fenster, QWidget* parent);

    void Init() override;
    bool Speichern(bool fragen) override;

    // The server as a host name only; the message for "host:port" and for
    // other text that is no host name, empty when the server is fine.
    static QString ServerFehler(const QString& server);

    QLabel* LabelUeberschrift = nullptr;
    QLabel* LabelServer = nullptr;
    QLineEdit* EditServer = nullptr;
    QLabel* LabelPort = nullptr;
    QLineEdit* EditPort = nullptr;
    QLabel* LabelBenutzer = nullptr;
    QLineEdit* EditBenutzer = nullptr;
    QLabel* LabelAdresse = nullptr;
    QLineEdit* EditAdresse = nullptr;
    QLabel* LabelPasswort = nullptr;
    QLineEdit* EditPasswort = nullptr;
    QLabel* LabelHinweis = nullptr;
    QPushButton* ButtonTest = nullptr;
    Verbindungshinweis* Warten = nullptr;
    Testmail* zTestmail = nullptr;

protected:
    void hideEvent(QHideEvent* ereignis) override;

private:
    // The fields checked: false, with a message and the field in focus,
    // for a faulty server or port.
    bool FelderKorrekt();
    void ButtonTest_Pressed();

    // Whether the desktop answered as a secret store when the pane was
    // shown: the pane's hint says what saving does with the password, and
    // saving does what it said.
    bool zMitSchluesselbund = false;
};

#pragma once

#include "ui/settings/Portavoanmeldung.h"
#include "ui/settings/VorgabenSeite.h"

#include <QLineEdit>

class HTTPSVerbindung;
class Verbindungshinweis;
class QCheckBox;
class QLabel;
class QPushButton;

// Page 7 of the settings window: whether the document works with the web
// platform Portavo, whether it holds a valid access, and the login with
// school code, user name and password. The login's token and expiry stay in
// the pane until it is saved; the password is never stored and leaves the
// field once the pane is closed.
class PortavoSeite : public VorgabenSeite, private Portavoanmeldung::Umgebung
{
    Q_OBJECT
public:
    // The password field: nothing of it reaches the clipboard, not even
    // while it shows the password in clear.
    class Passwortfeld : public QLineEdit
    {
    public:
        explicit Passwortfeld(QWidget* eltern);

    protected:
        void keyPressEvent(QKeyEvent* ereignis) override;
        void mouseReleaseEvent(QMouseEvent* ereignis) override;
        void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
        void contextMenuEvent(QContextMenuEvent* ereignis) override;

    private:
        // A selection in clear text that the system's selection buffer took.
        void AuswahlZuruecknehmen();
    };

    PortavoSeite(VorgabenProgramm& fenster, QWidget* parent);

    // InitPortavo: the stored use flag, school and login state.
    void Init() override;
    // SpeichernPortavo: server, token, expiry, use flag, school code and name
    // into the document's web-platform settings.
    bool Speichern(bool fragen) override;
    void Menueereignis() override;

    QCheckBox* CheckBoxmitPortavo = nullptr;
    QLabel* LabelSchule = nullptr;
    QLineEdit* EditKurz = nullptr;
    QLabel* LabelMeldung = nullptr;
    QLabel* LabelSchule1 = nullptr;
    QLineEdit* EditSchulName = nullptr;
    QLabel* Labelbenutzer = nullptr;
    QLineEdit* EditBenutzer = nullptr;
    QLabel* LabelPasswort = nullptr;
    Passwortfeld* EditPasswort = nullptr;
    QCheckBox* CheckBoxPasswort = nullptr;
    QPushButton* ButtonAnmelden = nullptr;
    HTTPSVerbindung* SchulConnection = nullptr;
    HTTPSVerbindung* AnmeldeConnection = nullptr;
    // "Verbindung zu … wird aufgebaut" with "Abbrechen" while a request runs.
    Verbindungshinweis* Warten = nullptr;
    // The time-out of each request in seconds; 0 takes the login's own
    // (tests shorten it).
    int Wartesekunden = 0;

    // The state of the use switch, stored with the pane.
    bool zMitPortavo = false;
    // The login exchange and its results (zBackend, zBearerToken, zBearerTermin).
    Portavoanmeldung zAnmeldung;

protected:
    void hideEvent(QHideEvent* ereignis) override;

private:
    void ButtonAnmelden_Pressed();
    void CheckBoxmitPortavo_ValueChanged(bool an);
    void CheckBoxPasswort_ValueChanged(bool an);
    // The button waits while a request runs.
    void Nachlauf();
    // Drops the requests running and the login waiting for them.
    void AnfragenAbbrechen();

    // Portavoanmeldung::Umgebung
    QString Kurz() const override;
    QString Benutzer() const override;
    QString Passwort() const override;
    const PortavoEinstellungen& Einstellungen() const override;
    void SchulNameSetzen(const QString& name) override;
    void Melden(const QString& text, Portavoanmeldung::Farbe farbe) override;
    void MeldungLeeren() override;
    void Senden(const Portavoanmeldung::Anfrage& anfrage) override;
    void Angemeldet() override;
};

/*
 * Connects the login pane's controls with the login object zAnmeldung and with the document's
 * stored settings. Init copies the stored login into zAnmeldung; a press of the button goes to
 * zAnmeldung, Senden puts a request on one of two connections, and the replies are passed back to
 * zAnmeldung. After these steps Nachlauf brings the button and the wait line in line with the
 * login's state. A successful login only changes the pane: the document's settings are written in
 * Speichern alone. While zEintragen is set, changes to the use switch count as filling in, not as
 * an edit by the user.
 */
#include "ui/settings/PortavoSeite.h"

#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "settings/PortavoEinstellungen.h"
#include "ui/controls/Bytegrenze.h"
#include "ui/controls/Verbindungshinweis.h"
#include "ui/core/Entwurf.h"
#include "ui/core/HTTPSVerbindung.h"
#include "ui/core/Menuebefehle.h"
#include "ui/settings/Sicherung.h"
#include "ui/settings/VorgabenProgramm.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

using namespace Entwurf;

namespace
{
const QString kHinweis = QStringLiteral(
    "Wenn Sie bereits Zugangsdaten zu Portavo erhalten haben, können Sie sich hier mit diesen Daten (Schulkürzel, "
    "Benutzername, Passwort) anmelden.");

// For labels, which draw their text with the WindowText role; text fields use the Text role
// instead, see Feldfarben.
void Textfarbe(QWidget* w, const QColor& farbe)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, farbe);
    w->setPalette(p);
}

// Black text on white, as every text field of the design.
void Feldfarben(QLineEdit* feld)
{
    feld->setFont(Systemschrift());
    QPalette p = feld->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    feld->setPalette(p);
}
} // namespace

PortavoSeite::Passwortfeld::Passwortfeld(QWidget* eltern)
    : QLineEdit(eltern)
{
    // Dragging a selection out with the mouse would be another way to copy the text, past the keys
    // blocked below.
    setDragEnabled(false);
}

// Copy and cut are accepted without effect, so they do not travel on to the parent widget either.
// Any other key is handled as usual, but it may have changed the selection (Shift with an arrow
// key, select all), so the selection buffer is looked at afterwards.
void PortavoSeite::Passwortfeld::keyPressEvent(QKeyEvent* ereignis)
{
    if (ereignis->matches(QKeySequence::Copy) || ereignis->matches(QKeySequence::Cut)) {
        ereignis->accept();
        return;
    }
    QLineEdit::keyPressEvent(ereignis);
    AuswahlZuruecknehmen();
}

void PortavoSeite::Passwortfeld::mouseReleaseEvent(QMouseEvent* ereignis)
{
    QLineEdit::mouseReleaseEvent(ereignis);
    AuswahlZuruecknehmen();
}

void PortavoSeite::Passwortfeld::mouseDoubleClickEvent(QMouseEvent* ereignis)
{
    // A double click selects text before the button is released, so the buffer is checked here as
    // well as on release.
    QLineEdit::mouseDoubleClickEvent(ereignis);
    AuswahlZuruecknehmen();
}

void PortavoSeite::Passwortfeld::contextMenuEvent(QContextMenuEvent* ereignis)
{
    QMenu* menue = createStandardContextMenu();
    // actions() returns a copy of the list, so removing entries does not disturb the loop. The
    // object names are the ones Qt gives the entries of its standard menu.
    for (QAction* eintrag : menue->actions()) {
        if (eintrag->objectName() == QLatin1String("edit-copy") || eintrag->objectName() == QLatin1String("edit-cut"))
            menue->removeAction(eintrag);
    }
    // popup returns at once while the menu is still open, so the menu has to delete itself when it
    // closes.
    menue->setAttribute(Qt::WA_DeleteOnClose);
    menue->popup(ereignis->globalPos());
}

void PortavoSeite::Passwortfeld::AuswahlZuruecknehmen()
{
    // A field that shows its text hands a selection to the desktop's
    // selection buffer (X11); the password must not wait there for a paste.
    QClipboard* ablage = QGuiApplication::clipboard();
    // Nothing to do while the text is hidden, on platforms without a selection buffer, or when
    // another program owns the buffer.
    if (echoMode() != QLineEdit::Normal || !ablage->supportsSelection() || !ablage->ownsSelection())
        return;
    const QString auswahl = ablage->text(QClipboard::Selection);
    // Only a buffer that holds exactly this field's selection is cleared; text selected in another
    // field of the program stays.
    if (!auswahl.isEmpty() && auswahl == selectedText())
        ablage->clear(QClipboard::Selection);
}

PortavoSeite::PortavoSeite(VorgabenProgramm& fenster, QWidget* parent)
    : VorgabenSeite(fenster, parent)
    , zAnmeldung(*this)
{
    CheckBoxmitPortavo =
        Platz(new QCheckBox(QStringLiteral("Portavo verwenden"), this), "CheckBoxmitPortavo", {35, 39, 242, 20});
    LabelSchule = Platz(Beschriftung(this, QStringLiteral("Schulkürzel")), "LabelSchule", {35, 91, 100, 20});
    EditKurz = Platz(Textfeld(this), "EditKurz", {147, 91, 118, 22});
    // The school's code is stored with the document as a short text.
    Bytegrenze::Setzen(*EditKurz, PortavoEinstellungen::MaxBytesText());
    LabelMeldung = Platz(Beschriftung(this, QStringLiteral("Meldung")), "LabelMeldung", {419, 91, 326, 147});
    LabelMeldung->setWordWrap(true);
    LabelMeldung->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelSchule1 = Platz(Beschriftung(this, QStringLiteral("Schule")), "LabelSchule1", {35, 128, 100, 20});
    EditSchulName = Platz(Textfeld(this), "EditSchulName", {147, 126, 246, 22});
    EditSchulName->setReadOnly(true);
    Labelbenutzer = Platz(Beschriftung(this, QStringLiteral("Benutzer")), "Labelbenutzer", {35, 181, 100, 20});
    EditBenutzer = Platz(Textfeld(this), "EditBenutzer", {147, 181, 246, 22});
    LabelPasswort = Platz(Beschriftung(this, QStringLiteral("Passwort")), "LabelPasswort", {35, 216, 100, 20});
    EditPasswort = Platz(new Passwortfeld(this), "EditPasswort", {147, 216, 246, 22});
    Feldfarben(EditPasswort);
    EditPasswort->setEchoMode(QLineEdit::Password);
    CheckBoxPasswort =
        Platz(new QCheckBox(QStringLiteral("Passwort zeigen"), this), "CheckBoxPasswort", {147, 241, 147, 20});
    ButtonAnmelden = Platz(Knopf(this, QStringLiteral("Anmelden")), "ButtonAnmelden", {313, 281, 80, 20});
    ButtonAnmelden->setFocusPolicy(Qt::StrongFocus);
    // With autoDefault on, a dialog could press this button when Return is typed in one of the
    // text fields.
    ButtonAnmelden->setAutoDefault(false);
    ButtonAnmelden->setDefault(false);
    // The wait line runs to the right edge of the message, so that the
    // seconds behind a long server name stay in sight.
    Warten = Platz(new Verbindungshinweis(this), "Verbindungshinweis", {35, 311, 710, 24});
    for (QCheckBox* box : {CheckBoxmitPortavo, CheckBoxPasswort}) {
        box->setFont(Systemschrift());
        // The boxes take the focus by mouse only, so Tab runs through the text fields to the login
        // button in the order set below.
        box->setFocusPolicy(Qt::ClickFocus);
    }
    for (QLabel* l : {LabelSchule, LabelMeldung, LabelSchule1, Labelbenutzer, LabelPasswort})
        Textfarbe(l, Qt::black);
    setTabOrder(EditKurz, EditSchulName);
    setTabOrder(EditSchulName, EditBenutzer);
    setTabOrder(EditBenutzer, EditPasswort);
    setTabOrder(EditPasswort, ButtonAnmelden);

    // One connection for each of the two requests: the handlers below tell a school reply from a
    // login reply by the connection it came in on.
    SchulConnection = new HTTPSVerbindung(this);
    SchulConnection->setObjectName(QStringLiteral("SchulConnection"));
    AnmeldeConnection = new HTTPSVerbindung(this);
    AnmeldeConnection->setObjectName(QStringLiteral("AnmeldeConnection"));

    // Handlers after the properties: building the pane runs none of them.
    connect(ButtonAnmelden, &QPushButton::clicked, this, [this] { ButtonAnmelden_Pressed(); });
    connect(Warten, &Verbindungshinweis::Abgebrochen, this, [this] {
        // Cancelling comes first, so that the message below is the last one written and stays in
        // sight.
        AnfragenAbbrechen();
        Melden(QStringLiteral("Die Anmeldung wurde abgebrochen."), Portavoanmeldung::Farbe::Schwarz);
    });
    connect(CheckBoxPasswort, &QCheckBox::toggled, this, [this](bool an) { CheckBoxPasswort_ValueChanged(an); });
    connect(CheckBoxmitPortavo, &QCheckBox::toggled, this, [this](bool an) { CheckBoxmitPortavo_ValueChanged(an); });
    connect(SchulConnection, &HTTPSVerbindung::ContentReceived, this,
            [this](const QUrl&, int status, const QByteArray& inhalt) {
                zAnmeldung.Schulantwort(status, inhalt);
                Nachlauf();
            });
    connect(SchulConnection, &HTTPSVerbindung::Error, this, [this](const QString& meldung) {
        zAnmeldung.Fehler(Portavoanmeldung::Weg::Schule, meldung);
        Nachlauf();
    });
    connect(AnmeldeConnection, &HTTPSVerbindung::ContentReceived, this,
            [this](const QUrl&, int status, const QByteArray& inhalt) {
                zAnmeldung.Anmeldeantwort(status, inhalt);
                Nachlauf();
            });
    connect(AnmeldeConnection, &HTTPSVerbindung::Error, this, [this](const QString& meldung) {
        zAnmeldung.Fehler(Portavoanmeldung::Weg::Anmeldung, meldung);
        Nachlauf();
    });
}

void PortavoSeite::Init()
{
    Fenster.SpeicherbildSetzen("ToolPortavoSichern");
    Fenster.ToolbarToggle(QStringLiteral("ToolItemPortavo"));
    // setChecked emits toggled when the state changes. Without this flag the handler would mark
    // the pane as changed and write its own message.
    Fenster.zEintragen = true;
    const PortavoEinstellungen& e = *KUVRADaten::EinstellungPortavo;
    // Set directly as well, since setChecked emits nothing when the box already has the stored
    // state.
    zMitPortavo = e.mitPortavo;
    CheckBoxmitPortavo->setChecked(e.mitPortavo);
    EditKurz->setText(e.SchulKuerzel);
    EditSchulName->setText(e.SchulName);
    // The stored login, so that saving the pane without a new one (the use
    // switch toggled and back, a changed school name) keeps it.
    zAnmeldung.zBackend = e.zServer;
    zAnmeldung.zBearerToken = e.bearerToken;
    zAnmeldung.zBearerTermin = e.bearerTermin;
    // The state as the document holds it: the use flag and the expiry day;
    // the token itself is not looked at.
    if (!e.mitPortavo)
        Melden(QStringLiteral("Sie sind noch nicht bei Portavo angemeldet!\n") + kHinweis,
               Portavoanmeldung::Farbe::Schwarz);
    else if (e.Abgelaufen())
        Melden(QStringLiteral("Ihr Zugang zu Portavo ist am ") + e.bearerTermin +
                   QStringLiteral(" abgelaufen! Melden Sie sich mit Ihren Zugangsdaten erneut an."),
               Portavoanmeldung::Farbe::Rot);
    else
        Melden(QStringLiteral("Sie sind bei Portavo angemeldet. Ihr Zugang endet am ") + e.bearerTermin +
                   QStringLiteral("."),
               Portavoanmeldung::Farbe::Gruen);
    Fenster.zEintragen = false;
    // Sets the button and the wait line for a pane that may have been left in the middle of a
    // login.
    Nachlauf();
    Fenster.NichtGeaendert();
}

void PortavoSeite::CheckBoxmitPortavo_ValueChanged(bool an)
{
    // Taken over before the early return, so that zMitPortavo follows the box even while the pane
    // is being filled.
    zMitPortavo = an;
    if (Fenster.zEintragen)
        return;
    Fenster.Geaendert();
    const PortavoEinstellungen& e = *KUVRADaten::EinstellungPortavo;
    if (an) {
        // Switching on brings back the stored code and school name, since switching off has
        // emptied both fields.
        EditKurz->setText(e.SchulKuerzel);
        EditSchulName->setText(e.SchulName);
        EditKurz->selectAll();
        Melden(kHinweis, Portavoanmeldung::Farbe::Schwarz);
    } else {
        // Only the fields are emptied; the login held in zAnmeldung stays. Off and on again
        // therefore still saves the token that Init read, together with the stored school code.
        EditKurz->clear();
        EditSchulName->clear();
        EditBenutzer->clear();
        EditPasswort->clear();
        Melden(QStringLiteral("Wenn Sie diese Einstellungen speichern, sind Sie nicht mehr bei Portavo angemeldet!\n"
                              "Wenn Sie bereits Zugangsdaten zu Portavo erhalten haben, können Sie sich hier mit "
                              "diesen Daten (Schulkürzel, Benutzername, Passwort) auch wieder anmelden."),
               Portavoanmeldung::Farbe::Schwarz);
    }
}

void PortavoSeite::CheckBoxPasswort_ValueChanged(bool an)
{
    EditPasswort->setEchoMode(an ? QLineEdit::Normal : QLineEdit::Password);
}

void PortavoSeite::ButtonAnmelden_Pressed()
{
    zAnmeldung.Druecken();
    Nachlauf();
}

// Has to run after everything that may start or end a login: a press of the button, a reply, an
// error, a cancel. The button is locked while a login runs, so no second one can be started beside
// it. The wait line is only ended here; Senden starts it.
void PortavoSeite::Nachlauf()
{
    ButtonAnmelden->setEnabled(!zAnmeldung.Laeuft());
    if (!zAnmeldung.Laeuft())
        Warten->Beenden();
}

// Either connection may be the one under way, so both are stopped before zAnmeldung is told.
// Nachlauf comes last because it reads the state that results.
void PortavoSeite::AnfragenAbbrechen()
{
    SchulConnection->Abbrechen();
    AnmeldeConnection->Abbrechen();
    zAnmeldung.Abbrechen();
    Nachlauf();
}

void PortavoSeite::hideEvent(QHideEvent* ereignis)
{
    VorgabenSeite::hideEvent(ereignis);
    // Turning to another pane or closing the window closes the pane; a
    // minimised window does not.
    if (ereignis->spontaneous())
        return;
    // A login still running would end on a pane no longer shown, and its
    // change mark would land on the pane shown then: it is dropped.
    AnfragenAbbrechen();
    // A typed password does not wait in the field for the next time the pane is shown. Minimising
    // returns above and keeps it.
    EditPasswort->clear();
}

// The menu bar's copy and cut would get round the blocked keys, so both are switched off while the
// password field has the focus. Nothing here switches them on again.
void PortavoSeite::Menueereignis()
{
    if (EditPasswort->hasFocus()) {
        Menuebefehle::Freigeben(QStringLiteral("EditCopy"), false);
        Menuebefehle::Freigeben(QStringLiteral("EditCut"), false);
    }
}

bool PortavoSeite::Speichern(bool fragen)
{
    if (!Fenster.zGeaendert)
        return true;
    const Sicherung antwort = Speicherfrage(fragen, QStringLiteral("Vorgaben speichern?"),
                                            QStringLiteral("Sollen die neuen Anmeldedaten gespeichert werden?"));
    // Only Geschrieben goes on to write. A discarded change returns true and any other answer
    // false, in both cases with the settings untouched.
    if (antwort != Sicherung::Geschrieben)
        return antwort == Sicherung::Verworfen;
    PortavoEinstellungen& e = *KUVRADaten::EinstellungPortavo;
    if (zMitPortavo) {
        // zBackend holds a plain host name or nothing: the login and the
        // stored settings took no other. The server requests reach already
        // is not written: a document without a server of its own keeps none,
        // so that it follows the installation's default.
        const QString& server = zAnmeldung.zBackend;
        if (!server.isEmpty() && server != e.Server())
            e.SetzeServer(server);
        // Token and expiry are written as a pair. Without a new login they are the values Init
        // read, so saving leaves them as they were.
        e.bearerToken = zAnmeldung.zBearerToken;
        e.bearerTermin = zAnmeldung.zBearerTermin;
    } else {
        // Without the platform the login ends: the token goes with its
        // expiry, so that no pane takes the login for valid; the server is
        // the installation's default again.
        e.zServer.clear();
        e.bearerToken.clear();
        e.bearerTermin.clear();
        // The login's copies are emptied as well. Otherwise switching the use on again and saving,
        // without an Init in between, would write the old token back.
        zAnmeldung.zBackend = e.zServer;
        zAnmeldung.zBearerToken.clear();
        zAnmeldung.zBearerTermin.clear();
    }
    e.mitPortavo = zMitPortavo;
    // Written in both cases. Switching off has emptied the two fields, so the stored code and name
    // are emptied too, unless something was typed since.
    e.SchulKuerzel = EditKurz->text();
    e.SchulName = EditSchulName->text();
    if (zAnmeldung.zZustand == Portavoanmeldung::Zustand::Angemeldet)
        zAnmeldung.zZustand = Portavoanmeldung::Zustand::Bereit;
    // Sent after the last field is written, so that a receiver reading the settings finds the new
    // values complete.
    Nachrichtenzentrum::MessagePortavoAnders();
    KUVRADaten::DateiGeaendert();
    Fenster.NichtGeaendert();
    return true;
}

QString PortavoSeite::Kurz() const
{
    return EditKurz->text();
}

QString PortavoSeite::Benutzer() const
{
    return EditBenutzer->text();
}

QString PortavoSeite::Passwort() const
{
    return EditPasswort->text();
}

// The document's settings as stored, not the edits on this pane, which reach them only through
// Speichern.
const PortavoEinstellungen& PortavoSeite::Einstellungen() const
{
    return *KUVRADaten::EinstellungPortavo;
}

// Changes the field alone; the name goes into the document with Speichern.
void PortavoSeite::SchulNameSetzen(const QString& name)
{
    EditSchulName->setText(name);
}

void PortavoSeite::Melden(const QString& text, Portavoanmeldung::Farbe farbe)
{
    // The colour is set with each message, so the red of an earlier error does not stay on the
    // next text. Everything but Rot and Gruen comes out black.
    Textfarbe(LabelMeldung,
              farbe == Portavoanmeldung::Farbe::Rot         ? QColor(0xFF0000)
                  : farbe == Portavoanmeldung::Farbe::Gruen ? QColor(0x007F00)
                                                            : QColor(Qt::black));
    LabelMeldung->setText(text);
}

void PortavoSeite::MeldungLeeren()
{
    LabelMeldung->clear();
}

void PortavoSeite::Senden(const Portavoanmeldung::Anfrage& anfrage)
{
    HTTPSVerbindung* weg = anfrage.Verbindung == Portavoanmeldung::Weg::Schule ? SchulConnection : AnmeldeConnection;
    // The connection is used again for later requests, and headers left from the one before would
    // be sent along.
    weg->ClearRequestHeaders();
    for (const auto& kopf : anfrage.Kopfzeilen)
        weg->RequestHeader(kopf.first, kopf.second);
    if (!anfrage.Inhalt.isEmpty())
        weg->SetRequestContent(anfrage.Inhalt, anfrage.MimeTyp);
    // A positive Wartesekunden overrides the request's own time limit: with 0 and a request of 30
    // seconds the limit is 30, with 2 it is 2.
    weg->Send(anfrage.Methode, anfrage.Adresse, Wartesekunden > 0 ? Wartesekunden : anfrage.Sekunden);
    // If Send has failed at once, no later reply would come to end the wait line, so it is not
    // started.
    if (weg->Laeuft())
        Warten->Starten(anfrage.Adresse.host());
}

void PortavoSeite::Angemeldet()
{
    Fenster.Geaendert();
    // Set directly because setChecked below emits nothing when the box is already checked.
    zMitPortavo = true;
    // Without the flag, checking the box would run the handler as if the user had clicked: it
    // would put the stored school code and name over those just used for the login and replace the
    // message with the general hint.
    Fenster.zEintragen = true;
    CheckBoxmitPortavo->setChecked(true);
    Fenster.zEintragen = false;
}

/*
 * Leads the user through a password change in a fixed order: the current password is checked
 * first, and only a correct one opens the fields for the new password and its repetition. The
 * event filter drives the first step from focus and key events, while text changes and the focus
 * entering the repetition drive the second. Two equal fields mark the pane as changed, and
 * Speichern acts on that mark alone, so code that alters the fields has to leave the mark right.
 * Init has to run before the pane can be used, since the constructor leaves all three fields
 * disabled.
 */
#include "ui/settings/PasswortSeite.h"

#include "core/Modales.h"
#include "document/KUVRADaten.h"
#include "document/Security.h"
#include "ui/core/Entwurf.h"
#include "ui/settings/VorgabenProgramm.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>

using namespace Entwurf;

namespace
{
QLabel* Fehlerzeile(QWidget* eltern)
{
    QLabel* zeile = Beschriftung(eltern, QString());
    zeile->setWordWrap(true);
    // QLabel draws its text with the WindowText role. The palette is a copy and takes effect only
    // once it is set back.
    QPalette rot = zeile->palette();
    rot.setColor(QPalette::WindowText, QColor(0xFF0000));
    zeile->setPalette(rot);
    return zeile;
}

QLineEdit* Verdeckt(QWidget* eltern)
{
    QLineEdit* feld = Textfeld(eltern);
    feld->setEchoMode(QLineEdit::Password);
    // Init opens the field for the current password, a successful check the other two.
    feld->setEnabled(false);
    return feld;
}

const QString kFalsch = QStringLiteral("Das eingegebene Passwort ist nicht korrekt!");
const QString kUngleich = QStringLiteral("Das wiederholte Passwort stimmt nicht mit dem neuen Passwort überein!");
// What the password does and does not do, so that nobody takes it for encryption.
const QString kHinweis = QStringLiteral(
    "Das Passwort schützt nur das Öffnen der Datei in KUVRA. Die Datei wird damit nicht verschlüsselt: Namen, "
    "Noten und der Zugangsschlüssel der Webplattform bleiben in der Datei mit anderen Programmen lesbar. "
    "Bewahren Sie die Datei deshalb so auf, dass nur Berechtigte sie lesen können.");
} // namespace

PasswortSeite::PasswortSeite(VorgabenProgramm& fenster, QWidget* parent)
    : VorgabenSeite(fenster, parent)
{
    Label3 = Platz(Beschriftung(this, QStringLiteral("Festlegung eines neuen Passworts"), Systemschrift(true)),
                   "Label3", {35, 20, 300, 20});
    LabelAltesPasswort =
        Platz(Beschriftung(this, QStringLiteral("aktuelles Passwort")), "LabelAltesPasswort", {35, 84, 200, 20});
    LabelNeuesPasswort =
        Platz(Beschriftung(this, QStringLiteral("neues Passwort")), "LabelNeuesPasswort", {35, 184, 200, 20});
    LabelWiederholung = Platz(Beschriftung(this, QStringLiteral("neues Passwort (Wiederholung)")), "LabelWiederholung",
                              {35, 234, 212, 20}); // the design's 200 clip the text in our font
    TextFieldAltesPasswort = Platz(Verdeckt(this), "TextFieldAltesPasswort", {250, 84, 300, 22});
    TextFieldNeuesPasswort = Platz(Verdeckt(this), "TextFieldNeuesPasswort", {250, 184, 300, 22});
    TextFieldWiederholung = Platz(Verdeckt(this), "TextFieldWiederholung", {250, 234, 300, 22});
    LabelFehler1 = Platz(Fehlerzeile(this), "LabelFehler1", {247, 114, 454, 20});
    LabelFehler2 = Platz(Fehlerzeile(this), "LabelFehler2", {250, 280, 454, 20});
    LabelHinweis = Platz(Beschriftung(this, kHinweis), "LabelHinweis", {35, 320, 666, 60});
    LabelHinweis->setWordWrap(true);
    LabelHinweis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTabOrder(TextFieldAltesPasswort, TextFieldNeuesPasswort);
    setTabOrder(TextFieldNeuesPasswort, TextFieldWiederholung);

    TextFieldAltesPasswort->installEventFilter(this);
    TextFieldWiederholung->installEventFilter(this);
    connect(TextFieldNeuesPasswort, &QLineEdit::textChanged, this, [this] { TextFieldNeuesPasswort_TextChanged(); });
    connect(TextFieldWiederholung, &QLineEdit::textChanged, this, [this] { Wiederholung_Pruefen(); });
}

void PasswortSeite::Init()
{
    Fenster.SpeicherbildSetzen("ToolPasswortSichern");
    Fenster.ToolbarToggle(QStringLiteral("ToolItemPasswort"));
    // An earlier successful check has disabled this field. Enabling comes before setFocus because
    // a disabled widget takes no focus.
    TextFieldAltesPasswort->setEnabled(true);
    TextFieldAltesPasswort->setFocus(Qt::OtherFocusReason);
    Fenster.NichtGeaendert();
}

bool PasswortSeite::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == TextFieldAltesPasswort) {
        if (ereignis->type() == QEvent::FocusOut) {
            TextFieldAltesPasswort_FocusLost();
        } else if (ereignis->type() == QEvent::KeyPress) {
            // Tab and Return leave the field even while nothing after it
            // takes the focus yet: they run the check.
            const int taste = static_cast<QKeyEvent*>(ereignis)->key();
            if (taste == Qt::Key_Tab || taste == Qt::Key_Return || taste == Qt::Key_Enter) {
                TextFieldAltesPasswort_FocusLost();
                // The key is consumed: Tab does not move the focus a second time, and Return goes
                // no further than this field.
                return true;
            }
        }
    } else if (objekt == TextFieldWiederholung && ereignis->type() == QEvent::FocusIn) {
        // This is how a password gets removed: while both fields stay empty no textChanged
        // arrives, so entering the repetition is what compares the two empty texts and marks the
        // pane as changed.
        Wiederholung_Pruefen();
    }
    return VorgabenSeite::eventFilter(objekt, ereignis);
}

void PasswortSeite::TextFieldAltesPasswort_FocusLost()
{
    // The focus moves away while the page is hidden, too: that is no attempt.
    if (zPruefung || !TextFieldAltesPasswort->isEnabled() || !TextFieldAltesPasswort->isVisible())
        return;
    // The setFocus below sends FocusOut to this field at once, while it is still enabled. Without
    // the flag the check would run again inside itself, on the text just cleared, and a correct
    // "abc" would be followed by an attempt with the empty text.
    zPruefung = true;
    const bool falsch = Security::Instanz().PasswortFalsch(TextFieldAltesPasswort->text());
    TextFieldAltesPasswort->clear();
    if (falsch) {
        LabelFehler1->setText(kFalsch);
        // Back into the field once the focus change under way has ended.
        QTimer::singleShot(0, TextFieldAltesPasswort, [feld = QPointer<QLineEdit>(TextFieldAltesPasswort)] {
            // By the time the timer fires the user may have turned to another page, where the
            // focus must not be pulled back.
            if (feld && feld->isVisible() && feld->isEnabled())
                feld->setFocus(Qt::OtherFocusReason);
        });
    } else {
        LabelFehler1->clear();
        // The order matters: the new field must be enabled to take the focus, and the old one is
        // disabled last, because disabling the focused widget makes Qt move the focus by itself.
        TextFieldNeuesPasswort->setEnabled(true);
        TextFieldWiederholung->setEnabled(true);
        TextFieldNeuesPasswort->setFocus(Qt::OtherFocusReason);
        TextFieldAltesPasswort->setEnabled(false);
    }
    zPruefung = false;
}

void PasswortSeite::TextFieldNeuesPasswort_TextChanged()
{
    // A changed password has to be repeated again.
    {
        // Unblocked, clearing a filled repetition would run Wiederholung_Pruefen, which would
        // compare the new text with an empty one and show the mismatch before the user has begun
        // to repeat it.
        const QSignalBlocker stumm(TextFieldWiederholung);
        TextFieldWiederholung->clear();
    }
    LabelFehler2->clear();
    Fenster.NichtGeaendert();
}

// Runs on each change of the repetition: while "abc" is being repeated, the message stands at "a"
// and "ab" and goes at "abc", where the pane becomes changed.
void PasswortSeite::Wiederholung_Pruefen()
{
    // Exactly alike: a repetition that differs in letter case alone would
    // store a password the user does not know.
    if (TextFieldNeuesPasswort->text() != TextFieldWiederholung->text()) {
        LabelFehler2->setText(kUngleich);
        Fenster.NichtGeaendert();
    } else {
        LabelFehler2->clear();
        Fenster.Geaendert();
    }
}

void PasswortSeite::FelderLeeren()
{
    // Both signals stay blocked, since two emptied fields are equal and clearing the repetition
    // would mark the pane as changed again.
    const QSignalBlocker stummNeu(TextFieldNeuesPasswort);
    const QSignalBlocker stummWiederholung(TextFieldWiederholung);
    TextFieldNeuesPasswort->clear();
    TextFieldWiederholung->clear();
}

// Without a change mark there is nothing to do. An empty new password is confirmed even when
// fragen is false, because saving it leaves the file without a password. A No also returns true,
// but the password keeper and the fields stay as they are.
bool PasswortSeite::Speichern(bool fragen)
{
    if (!Fenster.zGeaendert)
        return true;
    const QString neu = TextFieldNeuesPasswort->text();
    const QString frage = neu.isEmpty() ? QStringLiteral("Soll die Datei ohne Passwort gesichert werden?")
                                        : QStringLiteral("Soll das Passwort für die Datei geändert werden?");
    if ((fragen || neu.isEmpty()) &&
        !Modales::JaNein(QStringLiteral("Vorgaben speichern?"), frage,
                         QStringLiteral("Beachten Sie, dass das neue Passwort für die Datei erst dann übernommen "
                                        "wird, wenn Sie die Datei vor dem Beenden des Programms speichern!")))
        return true;
    Security::Instanz().PasswortNeu(neu);
    KUVRADaten::DateiGeaendert();
    FelderLeeren();
    Fenster.NichtGeaendert();
    return true;
}

#include "ui/settings/PasswortSeite.h"

#include "ui/core/Entwurf.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>

using namespace Entwurf;

namespace
{
QLabel* Fehlerzeile(QWidget* eltern)
{
    QLabel* zeile = Beschriftung(eltern, QString());
    zeile->setWordWrap(true);
    QPalette rot = zeile->palette();
    rot.setColor(QPalette::WindowText, QColor(0xFF0000));
    zeile->setPalette(rot);
    return zeile;
}

QLineEdit* Verdeckt(QWidget* eltern)
{
    QLineEdit* feld = Textfeld(eltern);
    feld->setEchoMode(QLineEdit::Password);
    feld->setEnabled(false);
    return feld;
}
} // namespace

PasswortSeite::PasswortSeite(VorgabenProgramm& fenster, QWidget* parent)
    : LeereSeite(fenster, "ToolItemPasswort", "ToolPasswortSichern", parent)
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
    setTabOrder(TextFieldAltesPasswort, TextFieldNeuesPasswort);
    setTabOrder(TextFieldNeuesPasswort, TextFieldWiederholung);
}

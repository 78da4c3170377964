#include "ui/controls/Stundengrenze.h"

#include "core/Feldgrenzen.h"
#include "core/Hilfsmittel.h"
#include "ui/controls/Bytegrenze.h"

#include <QLineEdit>
#include <QWidget>

Stundengrenze::Stundengrenze(QObject* eltern)
    : QValidator(eltern)
{
}

void Stundengrenze::Setzen(QLineEdit& feld)
{
    feld.setValidator(new Stundengrenze(&feld));
}

bool Stundengrenze::Nimmt(const QString& text)
{
    // What the field reads from its text, as the hours it takes.
    return Feldgrenzen::StundenPassen(Hilfsmittel::GanzeZahl(text));
}

QValidator::State Stundengrenze::validate(QString& eingabe, int& /*position*/) const
{
    if (Nimmt(eingabe))
        return Acceptable;
    // The field says why, as the byte limit of the text fields does.
    if (auto* feld = qobject_cast<QWidget*>(parent()))
        Bytegrenze::GrundZeigen(*feld, Feldgrenzen::Stundengrund(eingabe));
    return Invalid;
}

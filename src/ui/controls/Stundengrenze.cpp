#include "ui/controls/Stundengrenze.h"

#include "core/Feldgrenzen.h"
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
    return Feldgrenzen::GetippteStunden(text).has_value();
}

QValidator::State Stundengrenze::validate(QString& eingabe, int& /*position*/) const
{
    if (Nimmt(eingabe))
        return Acceptable;
    // The field says why, as the byte limit of the text fields does; a
    // read-only field shows what the program puts in and says nothing.
    auto* feld = qobject_cast<QLineEdit*>(parent());
    if (feld && !feld->isReadOnly())
        Bytegrenze::GrundZeigen(*feld, Feldgrenzen::Stundengrund(eingabe));
    return Invalid;
}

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
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negativ = false;
    if (i < t.size() && (t.at(i) == u'-' || t.at(i) == u'+')) {
        negativ = t.at(i) == u'-';
        ++i;
    }
    qint64 wert = 0;
    for (; i < t.size() && t.at(i).isDigit(); ++i) {
        wert = wert * 10 + t.at(i).digitValue();
        if (wert > Feldgrenzen::Stunden)
            return false;
    }
    return !negativ || wert == 0;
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

#include "ui/controls/Chiffregrenze.h"

#include "core/Feldgrenzen.h"
#include "document/Security.h"
#include "ui/controls/Bytegrenze.h"

#include <QLineEdit>
#include <QWidget>

Chiffregrenze::Chiffregrenze(qint64 hoechstens, bool getrimmt, QObject* eltern)
    : QValidator(eltern)
    , zHoechstens(hoechstens)
    , zGetrimmt(getrimmt)
{
}

QString Chiffregrenze::Meldung(qint64 hoechstens)
{
    return QStringLiteral("Das Feld nimmt höchstens %1 Bytes auf, verwürfelt gezählt,\nwie die Datei es speichert "
                          "(dort zählen spätere Zeichen oft zwei).")
        .arg(hoechstens);
}

void Chiffregrenze::Setzen(QLineEdit& feld, qint64 hoechstens, bool getrimmt)
{
    feld.setValidator(new Chiffregrenze(hoechstens, getrimmt, &feld));
}

QValidator::State Chiffregrenze::validate(QString& eingabe, int& /*position*/) const
{
    const QString geschrieben = zGetrimmt ? eingabe.trimmed() : eingabe;
    if (Feldgrenzen::Passt(Security::Instanz().Chiffre(geschrieben), zHoechstens))
        return Acceptable;
    // The field says why, as the byte limit of the document's fields does.
    if (auto* feld = qobject_cast<QWidget*>(parent()))
        Bytegrenze::GrundZeigen(*feld, Meldung(zHoechstens));
    return Invalid;
}

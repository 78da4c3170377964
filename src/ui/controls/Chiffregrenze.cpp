#include "ui/controls/Chiffregrenze.h"

#include "core/Feldgrenzen.h"
#include "document/Security.h"
#include "ui/core/Eingabeablehnung.h"

#include <QLineEdit>
#include <QPointer>
#include <QTimer>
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
    // As the byte limit of the document's fields does: the reason shows
    // below the field once the refused key is up, and stays as its tooltip.
    if (auto* feld = qobject_cast<QWidget*>(parent()); feld && feld->isVisible()) {
        const QString grund = Meldung(zHoechstens);
        feld->setToolTip(grund);
        QTimer::singleShot(300, feld, [ziel = QPointer<QWidget>(feld), grund] {
            if (ziel)
                Eingabeablehnung::Zeigen(*ziel, grund);
        });
    }
    return Invalid;
}

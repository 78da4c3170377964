#include "ui/controls/Bytegrenze.h"

#include "ui/core/Eingabeablehnung.h"

#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>

Bytegrenze::Bytegrenze(qint64 hoechstens, QObject* eltern)
    : QValidator(eltern)
    , zHoechstens(hoechstens)
{
}

void Bytegrenze::Setzen(QLineEdit& feld, qint64 hoechstens)
{
    feld.setValidator(new Bytegrenze(hoechstens, &feld));
}

QValidator::State Bytegrenze::validate(QString& eingabe, int& /*position*/) const
{
    // Each UTF-16 unit gives at most three bytes.
    if (eingabe.size() * 3 <= zHoechstens || eingabe.toUtf8().size() <= zHoechstens)
        return Acceptable;
    // Typed or pasted into the field: it says why nothing was taken. A tip
    // hides at the next key event, the release of the refused key among
    // them: it is shown once the key is up; the field keeps it meanwhile.
    if (auto* feld = qobject_cast<QWidget*>(parent()); feld && feld->isVisible()) {
        const QString grund =
            QStringLiteral("Das Feld nimmt höchstens %1 Bytes auf (Umlaute und ß zählen zwei).").arg(zHoechstens);
        feld->setToolTip(grund);
        QTimer::singleShot(300, feld, [ziel = QPointer<QWidget>(feld), grund] {
            if (ziel)
                Eingabeablehnung::Zeigen(*ziel, grund);
        });
    }
    return Invalid;
}

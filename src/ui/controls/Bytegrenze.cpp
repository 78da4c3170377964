#include "ui/controls/Bytegrenze.h"

#include "ui/core/Eingabeablehnung.h"

#include <QWidget>

Bytegrenze::Bytegrenze(qint64 hoechstens, QObject* eltern)
    : QValidator(eltern)
    , zHoechstens(hoechstens)
{
}

QValidator::State Bytegrenze::validate(QString& eingabe, int& /*position*/) const
{
    // Each UTF-16 unit gives at most three bytes.
    if (eingabe.size() * 3 <= zHoechstens || eingabe.toUtf8().size() <= zHoechstens)
        return Acceptable;
    // Typed or pasted into the field: it says why nothing was taken.
    if (auto* feld = qobject_cast<QWidget*>(parent()); feld && feld->isVisible())
        Eingabeablehnung::Zeigen(*feld, QStringLiteral("Das Feld nimmt höchstens %1 Bytes auf (Umlaute und ß "
                                                       "zählen zwei).")
                                            .arg(zHoechstens));
    return Invalid;
}

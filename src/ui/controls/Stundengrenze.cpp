#include "ui/controls/Stundengrenze.h"

#include "core/Dialoge.h"
#include "core/Feldgrenzen.h"
#include "ui/controls/Bytegrenze.h"
#include "ui/core/Eingabeablehnung.h"

#include <QLineEdit>

namespace Stundengrenze
{
std::optional<qint64> Lesen(QLineEdit& feld, qint64 gespeichert)
{
    const QString text = feld.text();
    const std::optional<qint64> stunden = Feldgrenzen::GetippteStunden(text);
    if (!stunden)
        Ablehnen(feld, gespeichert, Feldgrenzen::Stundengrund(text));
    return stunden;
}

void Ablehnen(QLineEdit& feld, qint64 gespeichert, const QString& grund)
{
    Dialoge::Signalton();
    feld.setText(QString::number(gespeichert));
    feld.selectAll();
    // A read-only field shows what the program puts in and says nothing.
    if (grund.isEmpty() || feld.isReadOnly())
        Eingabeablehnung::Aufheben(feld);
    else
        Bytegrenze::GrundZeigen(feld, grund);
}

void Zeigen(QLineEdit& feld, qint64 stunden)
{
    const QString text = QString::number(stunden);
    if (feld.text() != text)
        feld.setText(text);
    Eingabeablehnung::Aufheben(feld);
}
} // namespace Stundengrenze

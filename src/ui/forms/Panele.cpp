#include "ui/forms/Panele.h"

#include <QRegularExpression>

#include <cmath>

namespace Panele
{
std::optional<qint64> NurZahl(const QString& text, qint64 grenze)
{
    static const QRegularExpression zahl(QStringLiteral("^\\s*[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)\\s*$"));
    if (!zahl.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double wert = std::trunc(QString(text).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok));
    if (!ok || !std::isfinite(wert) || std::abs(wert) > static_cast<double>(grenze))
        return std::nullopt;
    return static_cast<qint64>(wert);
}

QString Bereichsmeldung(const QString& eigenschaft, const QString& text, qint64 von, qint64 bis)
{
    if (von > bis)
        return QStringLiteral("»%1« lässt sich für die gewählten Objekte nicht ändern.").arg(eigenschaft);
    const QString bereich = QStringLiteral("»%1« nimmt ganze Zahlen von %2 bis %3.").arg(eigenschaft).arg(von).arg(bis);
    // Any size of number counts as a number here.
    if (!NurZahl(text, 1'000'000'000'000'000'000))
        return QStringLiteral("»%1« ist keine Zahl. ").arg(text.trimmed()) + bereich;
    return QStringLiteral("Der Wert %1 liegt außerhalb des erlaubten Bereichs. ").arg(text.trimmed()) + bereich;
}
} // namespace Panele

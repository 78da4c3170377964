#include "core/Dateifilter.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace Dateifilter
{
QString Endung(const QString& filter)
{
    // The first pattern "*.ext" of the first entry whose extension holds no
    // wildcard.
    static const QRegularExpression muster(QStringLiteral("\\*\\.([A-Za-z0-9_-]+)(?=[\\s)]|$)"));
    const QString erster = filter.section(QStringLiteral(";;"), 0, 0);
    const QRegularExpressionMatch treffer = muster.match(erster);
    return treffer.hasMatch() ? treffer.captured(1) : QString();
}

QString MitEndung(const QString& pfad, const QString& filter)
{
    const QString endung = Endung(filter);
    if (pfad.isEmpty() || endung.isEmpty() || !QFileInfo(pfad).suffix().isEmpty())
        return pfad;
    return pfad + QLatin1Char('.') + endung;
}
} // namespace Dateifilter

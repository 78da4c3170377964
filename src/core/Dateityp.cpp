#include "core/Dateityp.h"

#include <QFileInfo>

QStringList Dateityp::Endungen() const
{
    QStringList endungen;
    for (QString teil : Extensions.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        teil = teil.trimmed();
        if (teil.startsWith(QLatin1Char('.')))
            teil.remove(0, 1);
        if (!teil.isEmpty())
            endungen.append(teil.toLower());
    }
    return endungen;
}

bool Dateityp::Passt(const QString& dateiname) const
{
    // The last suffix only: "liste.kgl.txt" is a text file.
    const QString endung = QFileInfo(dateiname).suffix().toLower();
    return !endung.isEmpty() && Endungen().contains(endung);
}

QString Dateityp::Namensfilter() const
{
    QStringList muster;
    for (const QString& endung : Endungen())
        muster.append(QStringLiteral("*.") + endung);
    return Name + QStringLiteral(" (") + muster.join(QLatin1Char(' ')) + QLatin1Char(')');
}

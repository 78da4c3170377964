#include "core/Dateilesen.h"

#include <QFile>
#include <QFileInfo>

namespace Dateilesen
{
namespace
{
QString ZuGross(qint64 hoechstens)
{
    constexpr qint64 mb = 1024 * 1024;
    if (hoechstens >= mb && hoechstens % mb == 0)
        return QStringLiteral("Sie ist größer als %1 MB.").arg(hoechstens / mb);
    return QStringLiteral("Sie ist größer als %1 Bytes.").arg(hoechstens);
}
} // namespace

bool Lesen(const QString& pfad, qint64 hoechstens, QByteArray& bytes, QString& grund)
{
    bytes.clear();
    const QFileInfo info(pfad);
    if (!info.exists()) {
        grund = QStringLiteral("Sie ist nicht mehr vorhanden.");
        return false;
    }
    if (info.isDir()) {
        grund = QStringLiteral("An ihrer Stelle liegt ein Ordner.");
        return false;
    }
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        grund = info.isReadable() ? QStringLiteral("Sie lässt sich nicht öffnen.")
                                  : QStringLiteral("Sie haben keine Berechtigung, sie zu lesen.");
        return false;
    }
    // Refused before a byte is read where the size is known.
    if (datei.size() > hoechstens) {
        grund = ZuGross(hoechstens);
        return false;
    }
    QByteArray gelesen = datei.read(hoechstens + 1);
    if (datei.error() != QFileDevice::NoError) {
        grund = QStringLiteral("Sie lässt sich nicht lesen.");
        return false;
    }
    if (gelesen.size() > hoechstens) {
        grund = ZuGross(hoechstens);
        return false;
    }
    bytes = std::move(gelesen);
    return true;
}
} // namespace Dateilesen

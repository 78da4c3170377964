#include "blocking/Kursname.h"

#include "blocking/Kursgruppe.h"

#include <QStringList>

namespace Kursname
{
QString Von(const Kursgruppe& gruppe, qint64 k)
{
    // A group without a course kind names no empty part.
    QStringList teile {gruppe.Fach};
    if (!gruppe.KursArt.isEmpty())
        teile.append(gruppe.KursArt);
    teile.append(QString::number(k));
    return teile.join(QLatin1Char(' '));
}
} // namespace Kursname

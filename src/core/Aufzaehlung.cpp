#include "core/Aufzaehlung.h"

namespace Aufzaehlung
{
QString Text(const QStringList& teile)
{
    if (teile.size() <= 1)
        return teile.join(QString());
    return teile.mid(0, teile.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" und ") + teile.last();
}
} // namespace Aufzaehlung

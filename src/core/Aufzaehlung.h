#pragma once

#include <QString>
#include <QStringList>

// Lists in German running text.
namespace Aufzaehlung
{
// "A", "A und B", "A, B und C"; empty for no parts.
QString Text(const QStringList& teile);
} // namespace Aufzaehlung

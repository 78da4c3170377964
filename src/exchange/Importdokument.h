#pragma once

#include <QStringList>
#include <QtGlobal>

// What the student imports read of the open document.
namespace Importdokument
{
// The number of kinds of additional grades; 0 without a document.
qint64 ZusatznotenArten();
} // namespace Importdokument

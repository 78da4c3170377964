/*
 * Answers from the document's global data, treating a missing grade collection as zero.
 */
#include "exchange/Importdokument.h"

#include "document/KUVRADaten.h"
#include "settings/ZusatzNoten.h"

namespace Importdokument
{
qint64 ZusatznotenArten()
{
    return KUVRADaten::BasisZusatzNoten ? KUVRADaten::BasisZusatzNoten->Anzahl() : 0;
}
} // namespace Importdokument

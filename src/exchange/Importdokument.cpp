#include "exchange/Importdokument.h"

#include "document/KUVRADaten.h"
#include "settings/Transfertabellen.h"
#include "settings/ZusatzNoten.h"

namespace Importdokument
{
qint64 ZusatznotenArten()
{
    return KUVRADaten::BasisZusatzNoten ? KUVRADaten::BasisZusatzNoten->Anzahl() : 0;
}

QStringList KonverterNamen()
{
    QStringList namen;
    if (const TransfertabellenPtr& konverter = KUVRADaten::KonverterImport)
        for (qint64 i = 0; i <= konverter->MaxTabellen(); ++i)
            namen << konverter->Bezeichnung(i);
    return namen;
}
} // namespace Importdokument

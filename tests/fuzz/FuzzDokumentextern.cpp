// Another document, read for the import from it beside the open document:
// the bytes as a document file, read through the reader of the import.

#include "FuzzUmgebung.h"

#include "document/Dateiextern.h"
#include "rules/APOFehler.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    FuzzUmgebung::Vorbereiten();
    const QString pfad = FuzzUmgebung::Ordner() + QStringLiteral("/Fremd.kvd");
    {
        QFile datei(pfad);
        if (!datei.open(QIODevice::WriteOnly))
            return 0;
        datei.write(reinterpret_cast<const char*>(daten), static_cast<qint64>(groesse));
    }
    try {
        Dateiextern fremd;
        fremd.OeffneDatei(pfad);
    } catch (const APOFehler&) {
        // A damaged rule text inside the document is reported.
    }
    FuzzUmgebung::Vergessen();
    return 0;
}

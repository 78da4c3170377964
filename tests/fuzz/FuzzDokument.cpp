// The document reader: the bytes as a document file, opened as the program
// opens it, and saved again when it opened.

#include "FuzzUmgebung.h"

#include "document/KUVRADaten.h"
#include "rules/APOFehler.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    FuzzUmgebung::Vorbereiten();
    const QString pfad = FuzzUmgebung::Ordner() + QStringLiteral("/Eingabe.kvd");
    {
        QFile datei(pfad);
        if (!datei.open(QIODevice::WriteOnly))
            return 0;
        datei.write(reinterpret_cast<const char*>(daten), static_cast<qint64>(groesse));
    }
    try {
        KUVRADaten::aktuelleDatei->Geaendert = false;
        KUVRADaten::DateiOeffnen(pfad);
        if (KUVRADaten::aktuelleDatei->Geoeffnet()) {
            QString fehler;
            KUVRADaten::aktuelleDatei->DokumentBytes(false, fehler);
            KUVRADaten::aktuelleDatei->DokumentBytes(true, fehler);
        }
    } catch (const APOFehler&) {
        // A damaged rule text inside the document is reported.
    }
    FuzzUmgebung::RegeldateiLaden();
    FuzzUmgebung::Vergessen();
    return 0;
}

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
            // What opened must save again: a value the reader takes but no
            // writer can store would make the document unsavable.
            QString fehler;
            if (KUVRADaten::aktuelleDatei->DokumentBytes(false, fehler).isEmpty() ||
                KUVRADaten::aktuelleDatei->DokumentBytes(true, fehler).isEmpty())
                __builtin_trap();
        }
    } catch (const APOFehler&) {
        // A damaged rule text inside the document is reported.
    }
    FuzzUmgebung::RegeldateiLaden();
    FuzzUmgebung::Vergessen();
    return 0;
}

// The rule-file reader: header and body as the loaders read them.

#include "FuzzUmgebung.h"

#include "core/Datenstrom.h"
#include "rules/APODatei.h"
#include "rules/APOFehler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    FuzzUmgebung::Vorbereiten();
    Datenstrom strom(FuzzUmgebung::Bytes(daten, groesse));
    const qint64 version = strom.LeseInt16();
    const qint64 release = strom.LeseInt16();
    const qint64 kennung = strom.LeseInt16();
    try {
        const auto datei = std::make_shared<APODatei>(strom, version, release, kennung);
        if (strom.Ok()) {
            // What is read can be written again.
            QByteArray bytes;
            Datenstrom schreiben(&bytes);
            datei->Speichern(schreiben);
        }
    } catch (const APOFehler&) {
        // A damaged rule text is reported, as the loaders report it.
    }
    FuzzUmgebung::Vergessen();
    return 0;
}

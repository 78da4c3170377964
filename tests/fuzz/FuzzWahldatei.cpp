// One student's record of the light edition's choice file, read into a new
// student as the choice-file import reads it, and written again when it was
// read whole.

#include "FuzzUmgebung.h"

#include "core/Datenstrom.h"
#include "rules/APOFehler.h"
#include "student/Schueler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    FuzzUmgebung::Vorbereiten();
    Datenstrom strom(FuzzUmgebung::Bytes(daten, groesse));
    try {
        Schueler schueler;
        schueler.LiteDatenEinlesen(strom);
        if (strom.Ok()) {
            QByteArray bytes;
            Datenstrom schreiben(&bytes);
            schueler.LiteDatenSpeichern(schreiben);
            if (!schueler.Speichern(schreiben, false))
                __builtin_trap();
        }
    } catch (const APOFehler&) {
        // Reported as the import reports it.
    }
    FuzzUmgebung::Vergessen();
    return 0;
}

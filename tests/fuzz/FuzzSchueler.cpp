// The stored student: a signed 16-bit format version, then the student
// record as the document holds it; read, and written again when it was read.

#include "FuzzUmgebung.h"

#include "core/Datenstrom.h"
#include "core/Dokumentformat.h"
#include "rules/APOFehler.h"
#include "student/Schueler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    FuzzUmgebung::Vorbereiten();
    Datenstrom strom(FuzzUmgebung::Bytes(daten, groesse));
    const qint64 version = strom.LeseInt16();
    if (strom.Fehler() || version < 1 || version > Dokumentformat::Neueste)
        return 0;
    try {
        Schueler schueler(strom, version);
        if (strom.Ok()) {
            QByteArray bytes;
            Datenstrom schreiben(&bytes);
            // What was read must be writable again: a value the reader takes
            // but no writer can store would make the document unsavable.
            if (!schueler.Speichern(schreiben, false) || !schueler.Speichern(schreiben, true))
                __builtin_trap();
        }
    } catch (const APOFehler&) {
        // Reported as the document reader reports it.
    }
    FuzzUmgebung::Vergessen();
    return 0;
}

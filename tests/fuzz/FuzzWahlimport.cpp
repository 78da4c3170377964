// A whole choice file of the light edition, checked as the import window's
// listing checks it and, when it passes, read into a new student as the
// reading run reads it; the rewritten file must pass the check again.

#include "FuzzUmgebung.h"

#include "core/Datenstrom.h"
#include "exchange/WahlImport.h"
#include "rules/APOFehler.h"
#include "student/Schueler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    FuzzUmgebung::Vorbereiten();
    const QByteArray bytes = FuzzUmgebung::Bytes(daten, groesse);
    WahlDatei::Kopf kopf;
    QString ursache;
    try {
        if (WahlDatei::Pruefen(bytes, kopf, ursache) == WahlDatei::Befund::Lesbar) {
            Datenstrom strom(bytes);
            strom.LeseInt16();
            strom.LeseBool();
            strom.LeseBool();
            Schueler schueler;
            schueler.LiteDatenEinlesen(strom);
            // What the check let through must read whole.
            if (!strom.Ok())
                __builtin_trap();
            QByteArray neu;
            QString fehler;
            if (WahlDatei::Bytes(kopf.OK, schueler, neu, fehler) &&
                WahlDatei::Pruefen(neu, kopf, ursache) != WahlDatei::Befund::Lesbar)
                __builtin_trap();
        }
    } catch (const APOFehler&) {
        // Reported as the import reports it.
    }
    FuzzUmgebung::Vergessen();
    return 0;
}

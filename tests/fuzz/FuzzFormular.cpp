// The body of a form file: the first byte chooses the version (1 to 14; 14
// must be refused), the rest is what follows the version number. A form
// read whole is written again, and what was written must read back as the
// current version and write the same bytes; a form refused must say why.

#include "FuzzUmgebung.h"

#include "core/Datenstrom.h"
#include "forms/Formular.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    FuzzUmgebung::Vorbereiten();
    if (groesse < 1)
        return 0;
    const qint64 version = 1 + daten[0] % 14;
    QString meldung;
    auto formular = Formular::Lesen(version, FuzzUmgebung::Bytes(daten + 1, groesse - 1),
                                    QStringLiteral("Fuzz.kvf"), nullptr, meldung);
    if (!formular) {
        if (meldung.isEmpty())
            __builtin_trap();
        return 0;
    }
    if (version > Formular::Version)
        __builtin_trap();
    // The designer writes an empty preview before the body.
    QByteArray bytes(4, '\0');
    Datenstrom schreiben(&bytes);
    if (!formular->Speichern(schreiben))
        __builtin_trap();
    auto zweites = Formular::Lesen(Formular::Version, bytes, QStringLiteral("Fuzz.kvf"), nullptr, meldung);
    if (!zweites)
        __builtin_trap();
    QByteArray nochmal(4, '\0');
    Datenstrom schreibenNochmal(&nochmal);
    if (!zweites->Speichern(schreibenNochmal) || nochmal != bytes)
        __builtin_trap();
    return 0;
}

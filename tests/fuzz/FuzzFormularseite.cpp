// One page record of a form file: the first byte chooses the form version
// (1 to 13), the rest is the record. A page read whole is ordered, grown and
// printed without student data, written again, and what was written must read
// back and write the same bytes.

#include "FuzzUmgebung.h"

#include "core/Datenstrom.h"
#include "forms/FormularDruckziel.h"
#include "forms/FormularSeite.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    FuzzUmgebung::Vorbereiten();
    if (groesse < 1)
        return 0;
    const qint64 version = 1 + daten[0] % 13;
    Datenstrom strom(FuzzUmgebung::Bytes(daten + 1, groesse - 1));
    FormularSeite seite(version, strom, nullptr);
    if (strom.Fehler())
        return 0;
    FormularDruckziel ziel(nullptr, 300, 300, 20, 30);
    for (FormularBereich* bereich : {&seite.Kopf(), &seite.Daten(), &seite.Fuss()}) {
        bereich->ErzeugeSortierteListe();
        for (Rechteck* objekt : bereich->FormularObjekteSortiert)
            objekt->AutoResize(nullptr);
        bereich->Drucken(ziel, nullptr);
        bereich->OriginalWiederherstellen();
    }
    QByteArray bytes;
    Datenstrom schreiben(&bytes);
    if (!seite.Speichern(schreiben))
        __builtin_trap();
    Datenstrom wieder(bytes);
    FormularSeite zweite(13, wieder, nullptr);
    QByteArray nochmal;
    Datenstrom schreibenNochmal(&nochmal);
    if (wieder.Fehler() || !wieder.AmEnde() || !zweite.Speichern(schreibenNochmal) || nochmal != bytes)
        __builtin_trap();
    return 0;
}

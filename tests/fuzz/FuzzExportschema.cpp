// The export-schema file: any bytes are read against a document with one
// converter; a refused file must leave nothing merged, an accepted one must
// save again.

#include "FuzzUmgebung.h"

#include "exchange/ExportschemaDatei.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    FuzzUmgebung::Vorbereiten();
    const QByteArray bytes = FuzzUmgebung::Bytes(daten, groesse);
    Transfertabellen dokument;
    auto k = std::make_shared<Transfertabelle>();
    k->Bezeichnung = QStringLiteral("K");
    dokument.Anfuegen(k);
    const auto geladen = ExportschemaDatei::Lesen(bytes, Exportschema(), dokument);
    if (dokument.MaxTabellen() != 0)
        std::abort();
    if (!geladen.Ok) {
        if (geladen.KonverterHinzugefuegt || geladen.Fehler.isEmpty())
            std::abort();
        return 0;
    }
    QByteArray wieder;
    if (!ExportschemaDatei::Schreiben(geladen.Schema, *geladen.Konverter, &wieder).isEmpty())
        std::abort();
    return 0;
}

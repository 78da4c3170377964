// The settings records of the document and the web platform's learning
// sections: the first byte chooses the reader, a signed 16-bit format version
// follows (for the records that take one), then the record's bytes, or the
// JSON text of the learning sections. A record read whole is written again
// and must read back to the same bytes.

#include "FuzzUmgebung.h"

#include "core/Datenstrom.h"
#include "core/Dokumentformat.h"
#include "core/Feldgrenzen.h"
#include "settings/LernabschnittFehler.h"
#include "settings/PortavoEinstellungen.h"
#include "settings/ProgrammEinstellungen.h"
#include "settings/Textdaten.h"
#include "settings/Transfertabellen.h"
#include "settings/WennDannDaten.h"
#include "settings/ZeugnisEinstellungen.h"
#include "settings/ZusatzNoten.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cstdlib>

namespace
{
// lies(strom, version) reads the record; what it writes is the newest form.
template <typename T, typename Lies>
void Rundreise(Datenstrom& strom, qint64 version, Lies&& lies)
{
    const T gelesen = lies(strom, version);
    if (strom.Fehler())
        return;
    QByteArray erste;
    Datenstrom w1(&erste);
    if (!gelesen.Speichern(w1))
        return;
    Datenstrom r(erste);
    const T wieder = lies(r, Dokumentformat::Neueste);
    QByteArray zweite;
    Datenstrom w2(&zweite);
    // What is written reads back whole, and writes the same bytes again.
    if (r.Fehler() || r.Rest() != 0 || !wieder.Speichern(w2) || zweite != erste)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    FuzzUmgebung::Vorbereiten();
    if (groesse < 1)
        return 0;
    const QByteArray bytes = FuzzUmgebung::Bytes(daten, groesse);
    const int wahl = static_cast<uchar>(bytes.at(0)) % 8;
    if (wahl == 7) {
        ProgrammEinstellungen p;
        for (qint64 n = 1; n <= 6; ++n)
            p.Lernabschnitte[n]->Schuljahr = 2023 + (n + 1) / 2;
        try {
            p.JSONImport(QJsonDocument::fromJson(bytes.mid(1)).array());
        } catch (const LernabschnittFehler&) {
            // Reported by the exchange.
        }
        // What the reply gave a period is stored whole at the next save.
        for (qint64 n = 1; n <= 6; ++n) {
            const Lernabschnitt& a = *p.Lernabschnitte[n];
            for (const QString* text : {&a.ID, &a.gueltigAb, &a.gueltigBis})
                if (!Feldgrenzen::Passt(*text, Lernabschnitt::MaxBytesText()))
                    std::abort();
        }
        FuzzUmgebung::Vergessen();
        return 0;
    }
    Datenstrom strom(bytes.mid(1));
    const qint64 version = strom.LeseInt16();
    if (strom.Fehler() || version < 1 || version > Dokumentformat::Neueste)
        return 0;
    switch (wahl) {
    case 0:
        Rundreise<ProgrammEinstellungen>(strom, version,
                                         [](Datenstrom& s, qint64 v) { return ProgrammEinstellungen(s, v); });
        break;
    case 1:
        if (version >= 24)
            Rundreise<PortavoEinstellungen>(strom, version,
                                            [](Datenstrom& s, qint64 v) { return PortavoEinstellungen(s, v); });
        break;
    case 2:
        Rundreise<ZeugnisEinstellungen>(strom, version,
                                        [](Datenstrom& s, qint64 v) { return ZeugnisEinstellungen(s, v); });
        break;
    case 3:
        Rundreise<Transfertabellen>(strom, version, [](Datenstrom& s, qint64) { return Transfertabellen(s); });
        break;
    case 4: Rundreise<Textdaten>(strom, version, [](Datenstrom& s, qint64 v) { return Textdaten(s, v); }); break;
    case 5:
        if (version >= 19)
            Rundreise<WennDannDaten>(strom, version, [](Datenstrom& s, qint64 v) { return WennDannDaten(s, v); });
        break;
    case 6: Rundreise<ZusatzNoten>(strom, version, [](Datenstrom& s, qint64) { return ZusatzNoten(s); }); break;
    }
    FuzzUmgebung::Vergessen();
    return 0;
}

// The web platform's replies to the data-exchange window: the first byte
// chooses the flow (bits 0 to 2, taken modulo the six flows) and the HTTP
// status (the bits above, taken modulo the eight statuses), the rest is the
// reply's body as the server sent it. A good reply of the learning sections
// goes on into the program settings, a downloaded timetable into the reader
// of the timetable document.

#include "FuzzUmgebung.h"

#include "blocking/Blockung.h"
#include "core/Feldgrenzen.h"
#include "exchange/PortavoAnfrage.h"
#include "settings/LernabschnittFehler.h"
#include "settings/PortavoEinstellungen.h"
#include "settings/ProgrammEinstellungen.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cstdlib>
#include <iterator>

namespace
{
const int kStatus[] = {200, 201, 302, 400, 401, 403, 404, 500};
const PortavoAnfrage::Weg kWege[] = {PortavoAnfrage::Weg::Kurslisten, PortavoAnfrage::Weg::Lernabschnitte,
                                     PortavoAnfrage::Weg::SchuelerID, PortavoAnfrage::Weg::Fehlstunden,
                                     PortavoAnfrage::Weg::Ablage,     PortavoAnfrage::Weg::Stundenplan};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    FuzzUmgebung::Vorbereiten();
    if (groesse < 1)
        return 0;
    PortavoEinstellungen e;
    e.apiKey = QStringLiteral("k3y");
    e.bearerToken = QStringLiteral("t0k");
    const PortavoAnfrage::Weg weg = kWege[(daten[0] % 8) % 6];
    const int status = kStatus[(daten[0] / 8) % std::size(kStatus)];
    const PortavoAnfrage::Antwort antwort =
        PortavoAnfrage::Auswerten(e, weg, status, FuzzUmgebung::Bytes(daten + 1, groesse - 1));
    // The key and the token never reach a message.
    if (antwort.Meldung.contains(e.apiKey) || antwort.Meldung.contains(e.bearerToken))
        std::abort();
    if (antwort.Erfolg && weg == PortavoAnfrage::Weg::Lernabschnitte && antwort.Daten.isArray()) {
        ProgrammEinstellungen einstellungen;
        for (qint64 n = 1; n <= 6; ++n)
            einstellungen.Lernabschnitte[n]->Schuljahr = 2023 + (n + 1) / 2;
        try {
            einstellungen.JSONImport(antwort.Daten.toArray());
        } catch (const LernabschnittFehler&) {
            // The window reports it.
        }
        // What the reply gave a period is stored whole at the next save.
        for (qint64 n = 1; n <= 6; ++n) {
            const Lernabschnitt& a = *einstellungen.Lernabschnitte[n];
            for (const QString* text : {&a.ID, &a.gueltigAb, &a.gueltigBis})
                if (!Feldgrenzen::Passt(*text, Lernabschnitt::MaxBytesText()))
                    std::abort();
        }
    }
    if (antwort.Erfolg && weg == PortavoAnfrage::Weg::Stundenplan && antwort.Daten.isString()) {
        QJsonObject dokument;
        Blockung::PlanDokumentLesen(antwort.Daten.toString().toUtf8(), dokument);
    }
    FuzzUmgebung::Vergessen();
    return 0;
}

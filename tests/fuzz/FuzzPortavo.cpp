// The web platform's replies that reach the student list: the first byte
// chooses the reply (the students' identifiers, or a page of absences of a
// half-year), the rest is the reply's JSON text.

#include "FuzzUmgebung.h"

#include "document/AustauschFehler.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    FuzzUmgebung::Vorbereiten();
    if (groesse < 1)
        return 0;
    QJsonParseError fehler;
    const QJsonDocument antwort = QJsonDocument::fromJson(FuzzUmgebung::Bytes(daten + 1, groesse - 1), &fehler);
    if (fehler.error != QJsonParseError::NoError)
        return 0;
    const QJsonValue wert = antwort.isArray() ? QJsonValue(antwort.array()) : QJsonValue(antwort.object());
    try {
        if (daten[0] % 2 == 0) {
            KUVRADaten::alleSchueler->JSONImportSchuelerID(wert);
        } else {
            const QDateTime ab(QDate(2026, 8, 1), QTime(0, 0));
            KUVRADaten::alleSchueler->JSONFehlStundenImport(wert, 1 + daten[0] / 2 % 6, ab, ab.addMonths(6));
        }
    } catch (const AustauschFehler&) {
        // The exchange window reports it.
    }
    FuzzUmgebung::Vergessen();
    return 0;
}

#pragma once

#include "APOJson.h"

#include <QString>
#include <QStringList>

#include <memory>

class APODatei;

// The work of the rule-file tool, apart from its command line, so that tests
// can run it: compiling a JSON source into a rule file and dumping a rule
// file back to its source.
namespace APOWerkzeug
{
// Reads the source, encodes it, reads the result back as a rule file, checks
// it (APOPruefung) and returns the model; nullptr with the faults in fehler.
std::shared_ptr<APODatei> Uebersetzen(const APOJson::Json& quelle, QStringList& fehler);
// Reads the JSON source at pfad. A source may name a base source in its field
// "Basis" (a path relative to its own folder); it then holds only what differs
// from that base, laid over it by Ueberlagern. Faults go into fehler; the
// result is null then.
APOJson::Json QuelleLaden(const QString& pfad, QStringList& fehler);
// Lays the overlay over the base: objects are merged field by field (a null
// field removes the base's field), lists of records that carry a key
// ("APOVersion", "Kuerzel", "Id" or "ID", unique in the base) are merged
// record by record (a record with "$entfernen": true removes the base's
// record, an unknown key is appended), everything else is replaced.
APOJson::Json Ueberlagern(const APOJson::Json& basis, const APOJson::Json& ueberlagerung);
// Compiles the JSON file quelle into the rule file ziel; false with faults.
bool Kompilieren(const QString& quelle, const QString& ziel, QStringList& fehler);
// The source form of the rule file at pfad; throws APOFehler when it cannot be read.
APOJson::Json Ausgeben(const QString& pfad);
} // namespace APOWerkzeug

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
// Compiles the JSON file quelle into the rule file ziel; false with faults.
bool Kompilieren(const QString& quelle, const QString& ziel, QStringList& fehler);
// The source form of the rule file at pfad; throws APOFehler when it cannot be read.
APOJson::Json Ausgeben(const QString& pfad);
} // namespace APOWerkzeug

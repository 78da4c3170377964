#pragma once

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QString>
#include <QStringList>

class APODatei;

// The readable source of a rule file: one JSON object with the header
// numbers, the catalogue and the regulation versions, every record with the
// field names of its class and sets as arrays of their elements.
namespace APOJson
{
using Json = nlohmann::ordered_json;

// Encodes the source into the bytes of a rule file. Every field the rule
// file stores must be present with its type; values that do not fit their
// stored width are refused. The faults, each naming its place in the source,
// go into fehler; the result is empty then.
QByteArray Kodieren(const Json& quelle, QStringList& fehler);

// The source form of a loaded rule file, in the field order of the rule file.
Json Ausgeben(const APODatei& datei);
} // namespace APOJson

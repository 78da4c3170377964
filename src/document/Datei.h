#pragma once

#include <memory>

// The file object of the open document. The data module always keeps one; it
// is recreated with the document globals, never removed.
class Datei
{
public:
    // The document has changes that are not saved yet.
    bool Geaendert = false;
    // Identifiers were generated for students while reading.
    bool IDsGeaendert = false;
};

using DateiPtr = std::shared_ptr<Datei>;

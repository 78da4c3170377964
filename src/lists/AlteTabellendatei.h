#pragma once

#include "lists/EinfacheTabelle.h"

#include <QByteArray>
#include <QList>

// The old tables file (".kvt") that held every list template in one file,
// read once for its conversion into single template files. Version 1 begins
// with its course-list block, versions 2 to 5 with the text "Version n";
// versions 4 and 5 add a block of overall-list templates. A block is a
// 16-bit count and that many table records, each followed by its columns.
namespace AlteTabellendatei
{
enum class Ergebnis {
    Gelesen,
    // A header "Version…" other than "Version 2" to "Version 5".
    NeuereVersion,
    // Counts or lengths beyond the bytes the file holds.
    Beschaedigt,
};

struct Vorlagen
{
    QList<EinfacheTabellePtr> Kurslisten;
    QList<EinfacheTabellePtr> Gesamtlisten;
};

// The largest old file that is read.
constexpr qint64 MaxBytes = 64 * 1024 * 1024;

// Reads the templates in file order, with the names the file gives them;
// none is the standard one and none is marked changed yet. Fields a version
// lacks keep the defaults of a new template; versions 1 and 2 raise widths
// below 10 to 10 and turn their numeric content codes into placeholder texts.
// On any result but Gelesen, vorlagen is empty.
Ergebnis Lesen(const QByteArray& bytes, Vorlagen& vorlagen);
} // namespace AlteTabellendatei

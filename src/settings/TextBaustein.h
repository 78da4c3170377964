#pragma once

#include "core/Feldgrenzen.h"

#include <QString>
#include <QtGlobal>

#include <memory>

class Datenstrom;

// One text module of the document: a named text that forms, list templates
// and exports insert by its name. For an individual module the text is each
// student's default; a student's own text replaces it. The identifier numbers
// the module within its collection while the document is open; it is not
// stored, reading numbers the modules by their stored positions.
class TextBaustein
{
public:
    TextBaustein(qint64 id, const QString& bezeichnung, const QString& textValue);
    // Reads one module of a document of the given format version (the text a
    // short text up to version 5, with a 16-bit length after).
    TextBaustein(qint64 id, Datenstrom& strom, qint64 version);
    // Reads one module in the current form, as form files carry their copies.
    TextBaustein(qint64 id, Datenstrom& strom);

    std::shared_ptr<TextBaustein> Clone() const;
    // Writes the name and the text, each cut at a character boundary to its
    // limit when longer.
    bool Speichern(Datenstrom& strom) const;

    // The byte limits of the stored name and text (UTF-8).
    static constexpr qint64 MaxBytesBezeichnung() { return Feldgrenzen::KurzerText; }
    static constexpr qint64 MaxBytesText() { return Feldgrenzen::LangerText; }

    QString Bezeichnung;
    QString TextValue;
    qint64 ID = 0;
};

using TextBausteinPtr = std::shared_ptr<TextBaustein>;

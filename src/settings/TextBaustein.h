#pragma once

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
    // Reads one module of a document of the given format version.
    TextBaustein(qint64 id, Datenstrom& strom, qint64 version);
    virtual ~TextBaustein() = default;

    virtual std::shared_ptr<TextBaustein> Clone() const;
    // Writes the name (at most 255 bytes) and the text (at most 32767 bytes),
    // each cut at a character boundary when longer.
    virtual bool Speichern(Datenstrom& strom) const;

    QString Bezeichnung;
    QString TextValue;
    qint64 ID = 0;
};

using TextBausteinPtr = std::shared_ptr<TextBaustein>;

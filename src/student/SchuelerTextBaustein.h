#pragma once

#include "core/Feldgrenzen.h"

#include <QString>

#include <memory>

class Datenstrom;

// A student's text for one text module of the document. While Vorhanden is
// clear the module's own text applies to the student; the student's text is
// kept all the same, so switching the flag back restores it.
class SchuelerTextBaustein
{
public:
    SchuelerTextBaustein(qint64 id, bool vorhanden, const QString& text);
    // Reads one stored block of the document format version; the identifier
    // is not stored but given. Under a version outside 1 to 31 only the flag
    // is read. A damaged block fails the stream.
    SchuelerTextBaustein(qint64 id, Datenstrom& strom, qint64 version);
    virtual ~SchuelerTextBaustein() = default;

    // Writes the current form: the flag, then the text with a 16-bit length.
    virtual void Speichern(Datenstrom& strom) const;
    virtual std::shared_ptr<SchuelerTextBaustein> Clone() const;

    // Fewest bytes of a stored block of the version.
    static qint64 MindestBytes(qint64 version);
    // The most UTF-8 bytes the document file keeps of the text; the writer
    // cuts whatever is longer.
    static constexpr qint64 kTextBytes = Feldgrenzen::LangerText;

    bool Vorhanden = false;
    QString derText;
    qint64 ID = 0; // the identifier of the document's text module
};

using SchuelerTextBausteinPtr = std::shared_ptr<SchuelerTextBaustein>;

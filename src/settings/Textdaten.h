#pragma once

#include "settings/TextBaustein.h"

#include <QList>

// A collection of text modules, positions from 0. The students' text records
// follow the document's individual modules by position and identifier.
class Textdaten
{
public:
    Textdaten() = default;
    // Reads a signed 16-bit count and that many modules; the k-th stored module
    // gets the identifier k, and modules with an empty name are dropped.
    Textdaten(Datenstrom& strom, qint64 version);
    virtual ~Textdaten() = default;

    // Writes the count and the modules.
    virtual bool Speichern(Datenstrom& strom) const;

    // The last position; -1 when the collection holds no module.
    virtual qint64 MaxBausteine() const { return zBausteine.size() - 1; }
    // The module at that position, or nullptr outside the list.
    virtual TextBausteinPtr ZeigeBaustein(qint64 i) const;
    // The name of the module at that position; empty outside the list.
    virtual QString Bezeichnung(qint64 i) const;
    // Appends the module and keeps neueID above its identifier.
    virtual void Anfuegen(const TextBausteinPtr& baustein);
    // The module at the lowest position with that identifier; nullptr when none.
    virtual TextBausteinPtr ZeigeBausteinZurID(qint64 id) const;

    // The identifier the next module created for this collection receives.
    qint64 neueID = 1;

protected:
    QList<TextBausteinPtr> zBausteine;
};

using TextdatenPtr = std::shared_ptr<Textdaten>;

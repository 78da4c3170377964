#pragma once

#include "settings/TextBaustein.h"

#include <QList>

// A collection of text modules, positions from 0. The students' text records
// follow the document's individual modules by position and identifier.
class Textdaten
{
public:
    Textdaten() = default;
    virtual ~Textdaten() = default;

    // The last position; -1 when the collection holds no module.
    virtual qint64 MaxBausteine() const { return zBausteine.size() - 1; }
    // The module at that position, or nullptr outside the list.
    virtual TextBausteinPtr ZeigeBaustein(qint64 i) const;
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

#pragma once

#include "settings/NummerierteSammlung.h"
#include "settings/TextBaustein.h"

// A collection of text modules, positions from 0: the document's individual
// modules (each student keeps a text of their own per module, in module
// order), its global modules, a form's copies, an editor's working copy.
class Textdaten : public NummerierteSammlung<Textdaten, TextBaustein>
{
public:
    Textdaten() = default;
    // Reads a signed 16-bit count and that many modules; the k-th stored module
    // gets the identifier k, and modules with an empty name are dropped.
    Textdaten(Datenstrom& strom, qint64 version);

    qint64 MaxBausteine() const { return Letzte(); }
    TextBausteinPtr ZeigeBaustein(qint64 index) const { return Zeige(index); }
    TextBausteinPtr ZeigeBausteinZurBezeichnung(const QString& name) const { return ZeigeZurBezeichnung(name); }
    qint64 ZeigeIndexZurBezeichnung(const QString& name) const { return IndexZurBezeichnung(name); }
    // Appends the module and keeps neueID above its identifier.
    void Anfuegen(const TextBausteinPtr& baustein);
    // The module at the lowest position with that identifier; nullptr when none.
    TextBausteinPtr ZeigeBausteinZurID(qint64 id) const;
    // A deep copy that issues the same next identifier as this collection.
    std::shared_ptr<Textdaten> Clone() const;

    // The identifier the next module created for this collection receives;
    // removing a module never lowers it.
    qint64 neueID = 1;
};

using TextdatenPtr = std::shared_ptr<Textdaten>;

#pragma once

#include "settings/NummerierteSammlung.h"
#include "settings/WennDannBaustein.h"

// The document's if-then modules, positions from 0; forms keep a collection
// of the modules they use.
class WennDannDaten : public NummerierteSammlung<WennDannDaten, WennDannBaustein>
{
public:
    WennDannDaten() = default;
    // Reads a signed 16-bit count and that many modules; modules with an
    // empty name are read in full and dropped.
    WennDannDaten(Datenstrom& strom, qint64 version);

    qint64 MaxBausteine() const { return Letzte(); }
    // nullptr outside 0 to MaxBausteine.
    WennDannBausteinPtr ZeigeBaustein(qint64 index) const { return Zeige(index); }
    WennDannBausteinPtr ZeigeBausteinZurBezeichnung(const QString& name) const { return ZeigeZurBezeichnung(name); }
    qint64 ZeigeIndexZurBezeichnung(const QString& name) const { return IndexZurBezeichnung(name); }
    std::shared_ptr<WennDannDaten> Clone() const { return KopieDerElemente(); }

    // Inserts the module in front of all others.
    void Einfuegen(const WennDannBausteinPtr& baustein);
    // Puts the module in place of the one at index; false outside the list.
    bool Aendern(qint64 index, const WennDannBausteinPtr& baustein);
    // Adds a module from outside unless the module of its name has the same
    // content (false, nothing changed); when that name is taken by a module
    // of other content it is appended under the name followed by the
    // smallest free number, the name cut so that both keep within the stored
    // name's bytes.
    bool Importieren(const WennDannBausteinPtr& baustein);
};

using WennDannDatenPtr = std::shared_ptr<WennDannDaten>;

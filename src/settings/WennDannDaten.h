#pragma once

#include "settings/WennDannBaustein.h"

#include <QList>

// The document's if-then modules, positions from 0.
class WennDannDaten
{
public:
    WennDannDaten() = default;
    // Reads a signed 16-bit count and that many modules; modules with an
    // empty name are read in full and dropped.
    WennDannDaten(Datenstrom& strom, qint64 version);

    bool Speichern(Datenstrom& strom) const;

    qint64 MaxBausteine() const { return zWDBausteine.size() - 1; }
    void Anfuegen(const WennDannBausteinPtr& baustein);
    // nullptr outside 0 to MaxBausteine.
    WennDannBausteinPtr ZeigeBaustein(qint64 index) const;
    QString Bezeichnung(qint64 index) const;

private:
    QList<WennDannBausteinPtr> zWDBausteine;
};

using WennDannDatenPtr = std::shared_ptr<WennDannDaten>;

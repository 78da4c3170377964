#pragma once

#include <QtGlobal>

#include <memory>

// The document-wide program settings: the current half-year, the deficit
// limits and whether grades are shown as points.
class ProgrammEinstellungen
{
public:
    ProgrammEinstellungen() = default;

    qint64 AktuellesHalbjahr = 1;
    qint64 ErsterDialog = 1;
    bool KursDefizitAnzeigen = true;
    // Highest grade value that counts as a deficit in half-years 1 and 2,
    // and in the qualification phase (half-years 3 to 7).
    qint64 KursDefizitGrenzeEPH = 3;
    qint64 KursDefizitGrenzeQ = 4;
    // Show grades as their points text in half-years 1 and 2, and from 3 on.
    bool PunkteEZeigen = true;
    bool PunkteQZeigen = true;
};

using ProgrammEinstellungenPtr = std::shared_ptr<ProgrammEinstellungen>;

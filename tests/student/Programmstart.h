#pragma once

#include "core/Nachrichtenzentrum.h"
#include "document/BasisEinstellungen.h"
#include "document/KUVRADaten.h"
#include "rules/Pruefungen.h"

#include <QString>

// The program's modules afresh, as its start sets them up: the data module
// reset, the settings, the messages and the checks made anew, then the data
// module itself.
inline void ModuleNeu()
{
    KUVRADaten::Zuruecksetzen();
    BasisEinstellungen::Init();
    Nachrichtenzentrum::Init();
    Pruefungen::Init();
    KUVRADaten::Init();
}

#ifdef KUVRA_APO_AUSGABE
// The shipped rule file of the sample year group (identifier 127) loaded
// into the document; false when it could not be loaded.
inline bool RegeldateiLaden()
{
    KUVRADaten::SetzeAPOOrdner(QStringLiteral(KUVRA_APO_AUSGABE));
    BasisEinstellungen::AktuelleAPOKennung = 127;
    return KUVRADaten::APOLaden();
}
#endif

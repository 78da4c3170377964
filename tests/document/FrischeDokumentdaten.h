#pragma once

// Fresh document globals for a test: the program's defaults with no document
// password, and an empty folder "APO" inside the test's own folder as the
// place of the rule files.

#include "document/BasisEinstellungen.h"
#include "document/KUVRADaten.h"
#include "document/Security.h"

#include <QDir>
#include <QTemporaryDir>

inline void FrischeDokumentdaten(const QTemporaryDir& ordner)
{
    KUVRADaten::Zuruecksetzen();
    BasisEinstellungen::Init();
    Security::Instanz().PasswortMerken(QString());
    KUVRADaten::Init();
    QDir(ordner.path()).mkpath(QStringLiteral("APO"));
    KUVRADaten::SetzeAPOOrdner(ordner.filePath(QStringLiteral("APO")));
}

#pragma once

// Fills the open document's student list up to a number of students, for the
// tests of the document's limit (Schuelerliste::kHoechstzahl).

#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "student/Basisdaten.h"
#include "student/Schueler.h"

#include <QString>

#include <memory>

inline void SchuelerlisteFuellen(qint64 anzahl)
{
    Schuelerliste& liste = *KUVRADaten::alleSchueler;
    // Names in the list's order: each goes in at the end.
    for (qint64 n = liste.AnzahlSchueler() + 1; n <= anzahl; ++n) {
        auto s = std::make_shared<Schueler>();
        s->Basis->Name = QStringLiteral("Voll%1").arg(n, 6, 10, QLatin1Char('0'));
        s->internID = liste.LIefereNeueInterneID();
        liste.Ersetzen(0, s);
    }
}

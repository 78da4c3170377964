#pragma once

#include "core/NummerierterFehler.h"

#include <QString>

// A learning section of the school web platform's reply that cannot be taken
// over: not an object, a missing key, a value of the wrong kind, a date
// without its three parts or a text longer than the document stores. It reaches the exchange, which reports the German
// message with the number and does not confirm the synchronisation.
class LernabschnittFehler : public NummerierterFehler
{
public:
    enum Art : qint64 {
        KeinObjekt = 1,
        SchluesselFehlt = 2,
        KeineZahl = 3,
        KeinText = 4,
        UngueltigesDatum = 5,
        ZuLang = 6,
    };

    LernabschnittFehler(Art art, const QString& meldung)
        : NummerierterFehler(art, meldung)
    {
    }
};

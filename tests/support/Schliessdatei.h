#pragma once

#include "document/Datei.h"

// An open document that closes as the real one does, without a file behind
// it: unchanged, or after "Nein" at "Datei sichern?", it is closed;
// "Abbrechen" keeps it open and changed. ("Ja" would write it, so tests
// answer the question with "Nein" or "Abbrechen".)
class Schliessdatei : public Datei
{
public:
    bool Geoeffnet() const override { return zOffen; }
    void Schliessen() override
    {
        Datei::Schliessen();
        zOffen = Geaendert;
    }

private:
    bool zOffen = true;
};

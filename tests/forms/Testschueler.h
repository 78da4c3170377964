#pragma once

// Students for the print runs of the form model's tests: the list answers
// every number with its own student, which counts the figures computed for it.

#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "student/Schueler.h"

#include <map>
#include <memory>

class Testschueler : public Schueler
{
public:
    void BerechneAbiturStatistik() override { ++Abiturstatistik; }
    void BerechneKursStatistik() override { ++Kursstatistik; }
    void BerechneAbiturPrognose() override { ++Abiturprognose; }

    int Abiturstatistik = 0;
    int Kursstatistik = 0;
    int Abiturprognose = 0;
};

class Testschuelerliste : public Schuelerliste
{
public:
    std::shared_ptr<Schueler> ZeigenbyID(qint64 id) const override
    {
        auto& s = zNachNummer[id];
        if (!s)
            s = std::make_shared<Testschueler>();
        return s;
    }
    Testschueler& Zu(qint64 id) const { return static_cast<Testschueler&>(*ZeigenbyID(id)); }

private:
    mutable std::map<qint64, std::shared_ptr<Schueler>> zNachNummer;
};

// Puts a test list in place of the document's students for one test.
class TestschuelerEinsetzen
{
public:
    TestschuelerEinsetzen()
        : zAlt(KUVRADaten::alleSchueler)
        , Liste(std::make_shared<Testschuelerliste>())
    {
        KUVRADaten::alleSchueler = Liste;
    }
    ~TestschuelerEinsetzen() { KUVRADaten::alleSchueler = zAlt; }
    TestschuelerEinsetzen(const TestschuelerEinsetzen&) = delete;
    TestschuelerEinsetzen& operator=(const TestschuelerEinsetzen&) = delete;

private:
    SchuelerlistePtr zAlt;

public:
    std::shared_ptr<Testschuelerliste> Liste;
};

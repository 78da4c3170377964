#pragma once

#include "document/Datei.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/APOTestdaten.h"
#include "support/DialogRecorder.h"
#include "support/Nachrichtenprotokoll.h"
#include "ui/core/Einzelfenster.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include <memory>

// Closes the open settings or defaults window without its questions and
// deletes it at once.
template <class Fenster>
void FensterOhneFrageSchliessen()
{
    if (Fenster* f = Einzelfenster<Fenster>::Vorhanden()) {
        f->zGeaendert = false;
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// An open document without a file behind it.
class OffeneVorgabendatei : public Datei
{
public:
    bool Geoeffnet() const override { return true; }
};

// A small rule file with the given upper-stage half-years: subjects D, M, E
// (advanced course possible) and F (none); E and F are lower-stage languages.
inline APOTestdaten::Json Regelquelle(qint64 halbjahre)
{
    using APOTestdaten::JHalbjahr;
    APOTestdaten::Json q = APOTestdaten::Quelle();
    static const char* const kuerzel[] = {"EF.1", "EF.2", "Q1.1", "Q1.2", "Q2.1", "Q2.2"};
    APOTestdaten::Json liste = APOTestdaten::Json::array({JHalbjahr(0, "SI", {"E", "F"}, 1)});
    for (qint64 k = 1; k <= halbjahre; ++k)
        liste.push_back(JHalbjahr(k, kuerzel[k - 1],
                                  k == 2 ? APOTestdaten::Json {"D", "M", "F"} : APOTestdaten::Json {"D", "M", "E"}, 2));
    liste.push_back(JHalbjahr(halbjahre + 1, "Abi", APOTestdaten::Json::array(), 2));
    q["Halbjahre"] = liste;
    return q;
}

class Vorgabendokument : public ::testing::Test
{
protected:
    void SetUp() override { Aufbauen(2); }
    void TearDown() override
    {
        zFenster.reset();
        KUVRADaten::Zuruecksetzen();
    }

    void Aufbauen(qint64 halbjahre)
    {
        KUVRADaten::Zuruecksetzen();
        KUVRADaten::Init();
        KUVRADaten::aktuelleDatei = std::make_shared<OffeneVorgabendatei>();
        KUVRADaten::APODaten = APOTestdaten::Lesen(Regelquelle(halbjahre));
        ASSERT_TRUE(KUVRADaten::APODaten);
        zFenster = std::make_unique<Protokollfenster>(QStringLiteral("P"), protokoll);
    }

    // The messages the windows heard, in order.
    QStringList Nachrichten() const
    {
        QStringList n;
        for (const QString& e : protokoll.Eintraege) {
            if (e.startsWith(QStringLiteral("P:")))
                n << e.mid(2);
        }
        return n;
    }

    DialogRecorderGuard rec;
    Protokoll protokoll;
    std::unique_ptr<Protokollfenster> zFenster;
};

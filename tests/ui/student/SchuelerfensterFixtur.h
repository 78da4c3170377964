#pragma once

#include "student/Umgebung.h"
#include "support/DialogRecorder.h"

#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "student/Basisdaten.h"
#include "student/Schueler.h"
#include "ui/core/Nachrichtenfenster.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QPair>

#include <gtest/gtest.h>

// A document with a rule file of six half-years and one regulation version
// (number 1), students built in code and a recording dialog seam.
class SchuelerfensterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Nachrichtenzentrum::Init();
        auto version = std::make_shared<APOGost>();
        version->APOVersion = 1;
        KUVRADaten::APODaten->APO.push_back(version);
    }
    void TearDown() override
    {
        Nachrichtenfenster::SetzeAnwendungWirdBeendet(false);
        Nachrichtenzentrum::AlleFensterSchliessen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Nachrichtenzentrum::Init();
    }

    // Adds a student at its sorted place, unchanged; returns its position.
    static qint64 Dazu(const QString& name, qint64 id, const QString& kennung = QString(), qint64 version = 1)
    {
        auto s = std::make_shared<::Schueler>();
        s->Basis->Name = name;
        s->Basis->Vornamen = QStringLiteral("Vorname");
        s->Basis->Rufname = QStringLiteral("Vorname");
        s->Basis->APOVersion = version;
        s->APOaendern(version);
        s->internID = id;
        s->SchildKennung = kennung;
        s->GeaendertReset();
        return KUVRADaten::alleSchueler->Ersetzen(0, s);
    }

    // Students "Name01" ... "Name<n>" with the internal numbers 1 to n.
    static void VieleSchueler(qint64 n)
    {
        for (qint64 i = 1; i <= n; ++i)
            Dazu(QStringLiteral("Name%1").arg(i, 2, 10, QLatin1Char('0')), i, QStringLiteral("K%1").arg(i));
    }

    static QString NameAn(qint64 position) { return KUVRADaten::alleSchueler->Zeigen(position)->Basis->Name; }

    Dokumentumgebung dokument;
    DialogRecorderGuard rec;
};

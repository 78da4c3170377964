#pragma once

#include "student/Programmstart.h"
#include "student/Regelschueler.h"
#include "student/Umgebung.h"
#include "support/DialogRecorder.h"
#include "support/OffeneFenster.h"

#include "core/Nachrichtenzentrum.h"
#include "document/BasisEinstellungen.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "rules/Pruefungen.h"
#include "student/FachDaten.h"
#include "student/LaufbahnDaten.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <gtest/gtest.h>

// The shipped rule file loaded into the document, with the year group's
// typical students (Regelschueler) at hand; a dialog recorder for the beeps
// and messages. Every window still open is closed when the test ends.
class RegeldateiFixtur : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ModuleNeu();
        dialoge = DialogRecorder::Installieren();
        ASSERT_TRUE(RegeldateiLaden());
    }
    void TearDown() override
    {
        AlleFensterZu();
        Nachrichtenzentrum::Init();
        KUVRADaten::Zuruecksetzen();
    }

    // A typical student entered into the student list; its position.
    static qint64 Eintragen(qint64 i, const QString& name)
    {
        SchuelerPtr s = Regelschueler::Neu(i);
        // The course path marks the four Abitur subjects, as the window reads them.
        for (qint64 k = 1; k <= 4; ++k)
            if (const auto fach = s->Laufbahn->FindeFachdaten(s->Abitur->LiefereAbiturfach(k)->Kuerzel))
                fach->Fachmarkierung->Einfuegen(k);
        s->Basis->Name = name;
        s->Basis->Rufname = QStringLiteral("Lea");
        s->GeaendertReset();
        return KUVRADaten::alleSchueler->Ersetzen(0, s);
    }

    std::shared_ptr<DialogRecorder> dialoge;
};

#pragma once

// The sample school's Q1, written once per test into a folder of its own and
// opened as the program opens a document, with the student and exchange
// commands bound: the ground of the exchange windows' tests on real data.

#include "Beispielschule.h"

#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "support/DialogRecorder.h"
#include "support/OffeneFenster.h"
#include "support/Wiederoeffnen.h"
#include "ui/core/Menuebefehle.h"
#include "ui/exchange/Austauschbefehle.h"
#include "ui/student/Schuelerfensterbefehle.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

class BeispielschuleFixtur : public ::testing::Test
{
protected:
    // vorlagen: the sample's forms, lists and export schema are written into
    // the test's folder too.
    explicit BeispielschuleFixtur(bool vorlagen = false) : zVorlagen(vorlagen) {}

    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        pfad = ordner.filePath(Beispielschule::DateiQ1);
        ASSERT_EQ(Beispielschule::Schreiben(pfad, QStringLiteral(KUVRA_APO_AUSGABE), true,
                                            zVorlagen ? ordner.path() : QString()),
                  QString());
        // The sample's writer leaves the headless seam behind: the recorder
        // comes after it.
        rec.emplace();
        ASSERT_TRUE(Oeffnen()) << (*rec)->Meldungen.join('\n').toStdString();
    }
    void TearDown() override
    {
        AlleFensterZu();
        Menuebefehle::AnwendungsbindungenLoeschen();
        DokumentSchliessen();
    }

    // The file opened (again), the commands bound.
    ::testing::AssertionResult Oeffnen()
    {
        const ::testing::AssertionResult offen = DokumentOeffnen(pfad, QStringLiteral(KUVRA_APO_AUSGABE));
        Menuebefehle::AnwendungsbindungenLoeschen();
        Schuelerfensterbefehle::Binden();
        Austauschbefehle::Binden();
        return offen;
    }

    // Saves the document under the name in the test's folder and opens it
    // again, as a user finds it next time.
    ::testing::AssertionResult SichernUndOeffnen(const QString& name)
    {
        return SichernUndWiederOeffnen(ordner.filePath(name), AlleFensterZu);
    }

    static Schuelerliste& Liste() { return *KUVRADaten::alleSchueler; }

    QTemporaryDir ordner;
    QString pfad;
    std::optional<DialogRecorderGuard> rec;

private:
    bool zVorlagen = false;
};

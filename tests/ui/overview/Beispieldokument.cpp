// Writes a sample document for looking at the overall list by hand:
//   KUVRA_GESAMTLISTE_DOKUMENT=/tmp/Beispiel.kvd build/tests/test_ui_overview --gtest_filter=Beispieldokument.*
// then build/kuvra /tmp/Beispiel.kvd (the Q1 of the sample school;
// KUVRA_GESAMTLISTE_EF set: its EF). Without the variable only the sample
// school is read back. The build writes the same documents into build/Beispiele/.

#include "Beispielschule.h"

#include "blocking/Blockungen.h"
#include "exams/Klausurplanungen.h"

#include "core/Dialoge.h"
#include "document/BasisEinstellungen.h"
#include "document/Datei.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "support/DialogRecorder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(Beispieldokument, Schreiben)
{
    const QString pfad = qEnvironmentVariable("KUVRA_GESAMTLISTE_DOKUMENT");
    if (pfad.isEmpty())
        GTEST_SKIP() << "KUVRA_GESAMTLISTE_DOKUMENT names the file to write";
    const QString fehler = Beispielschule::Schreiben(pfad, QStringLiteral(KUVRA_APO_AUSGABE),
                                                     !qEnvironmentVariableIsSet("KUVRA_GESAMTLISTE_EF"));
    EXPECT_TRUE(fehler.isEmpty()) << fehler.toStdString();
}

// The sample school opens as any document: its students, its blocking and
// its exam plan are there.
TEST(Beispieldokument, DieBeispielschuleOeffnetSich)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pfad = ordner.filePath(Beispielschule::DateiQ1);
    ASSERT_EQ(Beispielschule::Schreiben(pfad, QStringLiteral(KUVRA_APO_AUSGABE), true), QString());
    DialogRecorderGuard rec;
    KUVRADaten::SetzeAPOOrdner(QStringLiteral(KUVRA_APO_AUSGABE));
    KUVRADaten::Init();
    KUVRADaten::aktuelleDatei->OeffneDatei(pfad);
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geoeffnet()) << rec->Meldungen.join('\n').toStdString();
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 32);
    EXPECT_TRUE(KUVRADaten::alleBlockungen->AktuellVorhanden(3));
    EXPECT_EQ(KUVRADaten::alleKlausurplanungen->Anzahl(), 1);
    KUVRADaten::SetzeAPOOrdner(QString());
    KUVRADaten::Zuruecksetzen();
    KUVRADaten::Init();
    BasisEinstellungen::Init();
}

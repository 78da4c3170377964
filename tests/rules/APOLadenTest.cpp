/*
 * Checks how KUVRADaten finds a rule file in its folder by key and release, and how the user picks
 * one by hand. Each test fills a temporary folder, sets the wanted key and calls APOLaden or
 * APOWaehlen. The recorder answers the file dialog and collects the messages, so both can be
 * compared. Folder, key and loaded file are static state, so the fixture resets them before and
 * after every test.
 */
#include "APOTestdaten.h"

#include "document/BasisEinstellungen.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "support/DialogRecorder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace APOTestdaten;

namespace
{
class APOLaden : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KUVRADaten::Zuruecksetzen();
        BasisEinstellungen::Init();
        KUVRADaten::SetzeAPOOrdner(zOrdner.path());
    }
    void TearDown() override
    {
        // Clears the folder setting while zOrdner still exists, since the temporary folder is
        // deleted with the fixture right after this.
        KUVRADaten::SetzeAPOOrdner(QString());
        KUVRADaten::Zuruecksetzen();
        BasisEinstellungen::Init();
    }

    // A rule file in the folder, told apart by its Land.
    void Datei(const char* name, qint64 kennung, qint64 release, const char* land, qint64 format = 10)
    {
        Json q = Quelle(kennung, release);
        q["Land"] = land;
        // Replaces the format number of the source, so that a well-formed file of a foreign format
        // can be made.
        q["Format"] = format;
        Schreiben(zOrdner.filePath(QLatin1String(name)), Bytes(q));
    }

    QTemporaryDir zOrdner;
    DialogRecorderGuard rec;
};
} // namespace

// For key 126 the candidates are a with release 2 and b and c with 5; b comes first and c does not
// replace it. The three files with release 9 would win if key, format or file type were ignored: d
// has key 125, e has format 9, f is no .apo. Passing over them gives no message.
TEST_F(APOLaden, HoechstesReleaseDerKennungGewinntUndBeiGleichstandDasErste)
{
    Datei("a.apo", 126, 2, "126/2");
    Datei("b.apo", 126, 5, "126/5 erste");
    Datei("c.apo", 126, 5, "126/5 zweite");
    Datei("d.apo", 125, 9, "125/9");
    Datei("e.apo", 126, 9, "Format 9", 9);
    Datei("f.txt", 126, 9, "kein APO-Typ");
    BasisEinstellungen::AktuelleAPOKennung = 126;
    ASSERT_TRUE(KUVRADaten::APOLaden());
    ASSERT_NE(KUVRADaten::APODaten, nullptr);
    EXPECT_EQ(KUVRADaten::APODaten->APOLand, "126/5 erste");
    EXPECT_EQ(KUVRADaten::APODaten->APODateiRelease, 5);
    EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join("\n").toStdString();
}

// The only file has the right key, but release 0 does not count as a find. The message gives the
// key as a year: 126 stands for 2026.
TEST_F(APOLaden, ReleaseNullWirdNieGewaehlt)
{
    Datei("a.apo", 126, 0, "126/0");
    BasisEinstellungen::AktuelleAPOKennung = 126;
    EXPECT_FALSE(KUVRADaten::APOLaden());
    EXPECT_EQ(KUVRADaten::APODaten, nullptr);
    ASSERT_EQ(rec->Meldungen.size(), 1);
    EXPECT_TRUE(rec->Meldungen[0].contains("Abiturjahrgang 2026.")) << rec->Meldungen[0].toStdString();
}

TEST_F(APOLaden, FehlenderOrdnerWirdGemeldet)
{
    KUVRADaten::SetzeAPOOrdner(zOrdner.filePath("gibtsnicht"));
    EXPECT_FALSE(KUVRADaten::APOLaden());
    EXPECT_EQ(rec->Meldungen, QStringList{"Der APO-Ordner konnte nicht gefunden werden."});
}

TEST_F(APOLaden, BeschaedigteDateiWirdUebergangenUndGemeldet)
{
    Json q = Quelle(126, 7);
    // The damaged file carries the higher release 7, so it would win if it could be read. Loading
    // still succeeds with release 3, which means that success does not rule out a message.
    Schreiben(zOrdner.filePath("a.apo"), Bytes(q).left(60));
    Datei("b.apo", 126, 3, "126/3");
    BasisEinstellungen::AktuelleAPOKennung = 126;
    ASSERT_TRUE(KUVRADaten::APOLaden());
    EXPECT_EQ(KUVRADaten::APODaten->APOLand, "126/3");
    ASSERT_EQ(rec->Meldungen.size(), 1);
    EXPECT_TRUE(rec->Meldungen[0].contains("»a.apo«")) << rec->Meldungen[0].toStdString();
}

TEST_F(APOLaden, OhneGuteDateiBleibtDieGeladeneDatei)
{
    auto geladen = Lesen(Quelle(126, 1));
    KUVRADaten::APODaten = geladen;
    Schreiben(zOrdner.filePath("a.apo"), Bytes(Quelle(126, 7)).left(60));
    BasisEinstellungen::AktuelleAPOKennung = 126;
    EXPECT_FALSE(KUVRADaten::APOLaden());
    // A failed load keeps the very object that was installed before. The messages arrive in order:
    // first the damaged file, then that no suitable one was found.
    EXPECT_EQ(KUVRADaten::APODaten, geladen);
    ASSERT_EQ(rec->Meldungen.size(), 2);
    EXPECT_TRUE(rec->Meldungen[0].contains("»a.apo«"));
    EXPECT_TRUE(rec->Meldungen[1].contains("keine geeignete APO-Datei"));
}

// The values that Init() sets, which SetUp has just called.
TEST_F(APOLaden, StartwerteVorDemErstenDokument)
{
    EXPECT_EQ(BasisEinstellungen::AktuelleAPOKennung, 1);
    EXPECT_EQ(BasisEinstellungen::AktuelleAPODateiVersion, 2);
    EXPECT_EQ(BasisEinstellungen::AktuelleAPODateiRelease, 0);
    EXPECT_EQ(BasisEinstellungen::maxKlausurenProWoche, 3);
}

TEST_F(APOLaden, WaehlenNimmtJedeKennungUndJedesRelease)
{
    // Key 25 is not the current key, which is 1 after Init(), and release 0 would be passed over
    // by APOLaden. A choice made by hand ignores both rules.
    Datei("alt.apo", 25, 0, "alt");
    // The answer has to be queued before APOWaehlen opens the file dialog.
    rec->DateiAntworten.push_back(zOrdner.filePath("alt.apo"));
    auto gewaehlt = KUVRADaten::APOWaehlen();
    ASSERT_NE(gewaehlt, nullptr);
    EXPECT_EQ(gewaehlt->APOKennung, 25);
    EXPECT_EQ(KUVRADaten::APODaten, nullptr);   // the caller installs it
    ASSERT_EQ(rec->DateiAnfragen.size(), 1);
    EXPECT_EQ(rec->DateiAnfragen[0].Titel, "APO-Datei wählen");
    EXPECT_EQ(rec->DateiAnfragen[0].Nachricht, "Bitte wählen Sie eine APO-Datei aus.");
    EXPECT_EQ(rec->DateiAnfragen[0].Verzeichnis, zOrdner.path());
    EXPECT_TRUE(rec->Meldungen.isEmpty());
}

// Every case returns null, but the messages differ: no answer and a missing file stay silent, a
// foreign format gets its own text, and a damaged file is named.
TEST_F(APOLaden, WaehlenOhneGueltigeWahlGibtNichts)
{
    Datei("neun.apo", 126, 1, "neun", 9);
    Schreiben(zOrdner.filePath("kaputt.apo"), Bytes(Quelle()).left(30));
    struct Fall { QString antwort; QString meldung; };
    const Fall faelle[] = {
        {QString(), QString()},
        {zOrdner.filePath("fehlt.apo"), QString()},
        {zOrdner.filePath("neun.apo"), "Die gewählte APO-Datei hat die falsche Dateistruktur. Sie kann von diesem "
                                       "KUVRA-Programm nicht  geöffnet werden."},
        {zOrdner.filePath("kaputt.apo"), "»kaputt.apo«"},
    };
    for (const Fall& f : faelle) {
        // The recorder is shared by all cases, so messages from the previous one have to go first.
        rec->Meldungen.clear();
        // A null text stands for a dialog without an answer, so nothing is queued for it.
        if (!f.antwort.isNull())
            rec->DateiAntworten.push_back(f.antwort);
        EXPECT_EQ(KUVRADaten::APOWaehlen(), nullptr) << f.antwort.toStdString();
        if (f.meldung.isEmpty()) {
            EXPECT_TRUE(rec->Meldungen.isEmpty()) << f.antwort.toStdString();
        } else {
            ASSERT_EQ(rec->Meldungen.size(), 1) << f.antwort.toStdString();
            EXPECT_TRUE(rec->Meldungen[0].contains(f.meldung)) << rec->Meldungen[0].toStdString();
        }
    }
}

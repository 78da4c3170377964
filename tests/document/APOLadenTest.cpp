#include "rules/APOTestdaten.h"

#include "core/Programmordner.h"
#include "document/BasisEinstellungen.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "support/DialogRecorder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <tuple>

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
        KUVRADaten::SetzeAPOOrdner(QString());
        KUVRADaten::Zuruecksetzen();
        BasisEinstellungen::Init();
    }

    // A rule file in the folder, told apart by its Land.
    void Datei(const char* name, qint64 kennung, qint64 release, const char* land, qint64 format = 10)
    {
        Json q = Quelle(kennung, release);
        q["Land"] = land;
        q["Format"] = format;
        Schreiben(zOrdner.filePath(QLatin1String(name)), Bytes(q));
    }

    QTemporaryDir zOrdner;
    DialogRecorderGuard rec;
};
} // namespace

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

// The formats 10 to 12 share one layout but for the search goal, which came
// with 11; 12 lets the rule texts ask for the language assessment exam. All
// three are read, a newer format is passed over.
TEST_F(APOLaden, FormateZehnBisZwoelfWerdenGelesen)
{
    Datei("a.apo", 126, 1, "Format 10", 10);
    Datei("b.apo", 126, 2, "Format 11", 11);
    Datei("c.apo", 126, 3, "Format 12", 12);
    Datei("d.apo", 126, 9, "Format 13", 13);
    BasisEinstellungen::AktuelleAPOKennung = 126;
    // The file chosen leaves the folder, so that the next older one wins.
    const std::tuple<const char*, const char*, qint64> folge[] = {
        {"c.apo", "Format 12", 12}, {"b.apo", "Format 11", 11}, {"a.apo", "Format 10", 10}};
    for (const auto& [datei, land, format] : folge) {
        ASSERT_TRUE(KUVRADaten::APOLaden()) << land;
        ASSERT_NE(KUVRADaten::APODaten, nullptr);
        EXPECT_EQ(KUVRADaten::APODaten->APOLand, QString::fromUtf8(land));
        EXPECT_EQ(KUVRADaten::APODaten->APODateiVersion, format);
        ASSERT_TRUE(QFile::remove(zOrdner.filePath(QString::fromUtf8(datei))));
    }
    EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join("\n").toStdString();
}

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
    EXPECT_EQ(rec->Meldungen, QStringList {"Der APO-Ordner konnte nicht gefunden werden."});
}

TEST_F(APOLaden, BeschaedigteDateiWirdUebergangenUndGemeldet)
{
    Json q = Quelle(126, 7);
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
    EXPECT_EQ(KUVRADaten::APODaten, geladen);
    ASSERT_EQ(rec->Meldungen.size(), 2);
    EXPECT_TRUE(rec->Meldungen[0].contains("»a.apo«"));
    EXPECT_TRUE(rec->Meldungen[1].contains("keine geeignete APO-Datei"));
}

TEST_F(APOLaden, StartwerteVorDemErstenDokument)
{
    EXPECT_EQ(BasisEinstellungen::AktuelleAPOKennung, 1);
    EXPECT_EQ(BasisEinstellungen::AktuelleAPODateiVersion, 2);
    EXPECT_EQ(BasisEinstellungen::AktuelleAPODateiRelease, 0);
    EXPECT_EQ(BasisEinstellungen::maxKlausurenProWoche, 3);
    EXPECT_NE(BasisEinstellungen::sicherheit, nullptr);
}

TEST_F(APOLaden, DokumentMitNeuerKennungSuchtImOrdner)
{
    Datei("a.apo", 126, 4, "126/4");
    BasisEinstellungen::AktuelleAPOKennung = 126;
    BasisEinstellungen::AktuelleAPODateiVersion = 10;
    BasisEinstellungen::AktuelleAPODateiRelease = 3;
    bool gewaehlt = true;
    ASSERT_TRUE(KUVRADaten::APOFuerDokumentFinden(gewaehlt));
    EXPECT_FALSE(gewaehlt);
    EXPECT_TRUE(rec->Anfragen.isEmpty());
    // Saved with release 3, now release 4: the stored check results are stale.
    EXPECT_TRUE(KUVRADaten::APOAndersAlsDokument());
    BasisEinstellungen::AktuelleAPODateiRelease = 4;
    EXPECT_FALSE(KUVRADaten::APOAndersAlsDokument());
    BasisEinstellungen::AktuelleAPODateiVersion = 2;
    EXPECT_TRUE(KUVRADaten::APOAndersAlsDokument());
}

TEST_F(APOLaden, DokumentDerAltenNumerierungFragtNachNeuerAPODatei)
{
    Datei("neu.apo", 126, 2, "neu");
    BasisEinstellungen::AktuelleAPOKennung = 25;

    rec->Antworten.push_back(DialogKnopf::Alternativ); // "Nein"
    bool gewaehlt = true;
    EXPECT_FALSE(KUVRADaten::APOFuerDokumentFinden(gewaehlt));
    EXPECT_FALSE(gewaehlt);
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen[0].Titel, "Neue APO-Datei wählen");
    EXPECT_EQ(rec->Anfragen[0].Nachricht,
              "Soll für diese Jahrgangsstufe eine neue geeignete APO-Datei gewählt werden?");
    EXPECT_TRUE(rec->Anfragen[0].Erklaerung.endsWith("korrigieren können.\n\n"));
    EXPECT_TRUE(rec->DateiAnfragen.isEmpty());
    EXPECT_EQ(KUVRADaten::APODaten, nullptr);

    rec->DateiAntworten.push_back(zOrdner.filePath("neu.apo")); // "Ja", then the file
    ASSERT_TRUE(KUVRADaten::APOFuerDokumentFinden(gewaehlt));
    EXPECT_TRUE(gewaehlt);
    ASSERT_NE(KUVRADaten::APODaten, nullptr);
    EXPECT_EQ(KUVRADaten::APODaten->APOLand, "neu");
    EXPECT_EQ(BasisEinstellungen::AktuelleAPOKennung, 126);
    EXPECT_EQ(BasisEinstellungen::AktuelleAPODateiRelease, 2);
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);
}

TEST_F(APOLaden, WaehlenNimmtJedeKennungUndJedesRelease)
{
    Datei("alt.apo", 25, 0, "alt");
    rec->DateiAntworten.push_back(zOrdner.filePath("alt.apo"));
    auto gewaehlt = KUVRADaten::APOWaehlen();
    ASSERT_NE(gewaehlt, nullptr);
    EXPECT_EQ(gewaehlt->APOKennung, 25);
    EXPECT_EQ(KUVRADaten::APODaten, nullptr); // the caller installs it
    ASSERT_EQ(rec->DateiAnfragen.size(), 1);
    EXPECT_EQ(rec->DateiAnfragen[0].Titel, "APO-Datei wählen");
    // An identifier of the older numbering names no year.
    EXPECT_EQ(rec->DateiAnfragen[0].Nachricht, "Bitte wählen Sie eine APO-Datei aus.");
    EXPECT_EQ(rec->DateiAnfragen[0].Verzeichnis, zOrdner.path());
    EXPECT_TRUE(rec->Meldungen.isEmpty());
}

TEST_F(APOLaden, DieWahlNenntDieAbiturjahrgaengeDesOrdners)
{
    const auto frage = [this] {
        EXPECT_EQ(KUVRADaten::APOWaehlen(), nullptr); // nothing chosen
        return rec->DateiAnfragen.isEmpty() ? QString() : rec->DateiAnfragen.last().Nachricht;
    };
    EXPECT_EQ(frage(), "Bitte wählen Sie eine APO-Datei aus.") << "an empty folder";
    Datei("b.apo", 128, 1, "b");
    Datei("a.apo", 127, 1, "a");
    Datei("a2.apo", 127, 2, "a");
    Datei("neun.apo", 130, 1, "neun", 9); // a format this program cannot read
    Datei("c.apo", 129, 1, "c");
    Datei("alt.apo", 27, 1, "alt"); // an identifier of the older numbering names no year
    EXPECT_EQ(frage(),
              "Bitte wählen Sie die APO-Datei für den Abiturjahrgang aus (vorhanden für Abitur 2027, 2028 und 2029).");
}

TEST_F(APOLaden, WaehlenOhneGueltigeWahlGibtNichts)
{
    Datei("neun.apo", 126, 1, "neun", 9);
    Schreiben(zOrdner.filePath("kaputt.apo"), Bytes(Quelle()).left(30));
    struct Fall
    {
        QString antwort;
        QString meldung;
    };
    const Fall faelle[] = {
        {QString(), QString()},
        {zOrdner.filePath("fehlt.apo"), QString()},
        {zOrdner.filePath("neun.apo"),
         "Die gewählte APO-Datei hat die falsche Dateistruktur. Sie kann von diesem "
         "KUVRA-Programm nicht  geöffnet werden."},
        {zOrdner.filePath("kaputt.apo"), "»kaputt.apo«"},
    };
    for (const Fall& f : faelle) {
        rec->Meldungen.clear();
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

// Without a folder set, the rule files of every folder of the lookup take
// part: the highest release of the identifier wins wherever it lies, and the
// user's folder wins a tie.
TEST_F(APOLaden, UeberAlleOrdnerGewinntDasHoechsteReleaseUndBeiGleichstandDerBenutzer)
{
    KUVRADaten::SetzeAPOOrdner(QString());
    const QDir basis(zOrdner.path());
    for (const char* o : {"benutzer/APO", "programm/APO", "share/APO"})
        ASSERT_TRUE(basis.mkpath(QLatin1String(o)));
    const auto datei = [&](const char* pfad, qint64 release, const char* land) {
        Json q = Quelle(126, release);
        q["Land"] = land;
        Schreiben(basis.filePath(QLatin1String(pfad)), Bytes(q));
    };
    datei("benutzer/APO/z.apo", 4, "Benutzer 4");
    datei("programm/APO/a.apo", 4, "Programm 4");
    datei("share/APO/a.apo", 3, "Share 3");
    Programmordner::SetzeOrte({basis.filePath("benutzer"), basis.filePath("programm"), {basis.filePath("share")}});
    BasisEinstellungen::AktuelleAPOKennung = 126;
    ASSERT_TRUE(KUVRADaten::APOLaden()) << rec->Meldungen.join('\n').toStdString();
    EXPECT_EQ(KUVRADaten::APODaten->APOLand, "Benutzer 4");
    datei("share/APO/b.apo", 7, "Share 7");
    ASSERT_TRUE(KUVRADaten::APOLaden());
    EXPECT_EQ(KUVRADaten::APODaten->APOLand, "Share 7");
    EXPECT_EQ(KUVRADaten::APOOrdner(), basis.filePath("benutzer/APO"));
    Programmordner::OrteZuruecksetzen();
}

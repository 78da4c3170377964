// A save that fails names its cause and leaves the file and the changed
// document as they were: tried on a small file system of its own that fills
// up and then becomes read-only. Mounting needs the right to mount; without
// it the test is skipped.

#include "DokumentTestbasis.h"
#include "support/KleinerDatentraeger.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

TEST_F(DokumentTest, SpeichernAufVollenUndSchreibgeschuetztenDatentraegerNenntDieUrsache)
{
    KleinerDatentraeger datentraeger(Pfad("klein"));
    if (!datentraeger.Gemountet())
        GTEST_SKIP() << "tmpfs lässt sich nicht einhängen: " << datentraeger.Fehler().toStdString();

    const QByteArray vorher = Bytes();
    ASSERT_TRUE(Oeffne(vorher, QStringLiteral("klein/Abitur 2029.kvd"))) << rec->Meldungen.join("\n").toStdString();
    ASSERT_TRUE(KleinerDatentraeger::Fuellen(Pfad("klein/fueller")));
    KUVRADaten::alleLehrer->Einfuegen(std::make_shared<Lehrer>(QStringLiteral("NEU"), QString(200, u'n')));
    KUVRADaten::DateiGeaendert();

    rec->Meldungen.clear();
    KUVRADaten::DateiSpeichern();
    ASSERT_EQ(rec->Meldungen.size(), 1);
    EXPECT_EQ(rec->Meldungen.first(),
              "Die Datei konnte nicht gespeichert werden.\n\n"
              "(Auf dem Datenträger ist nicht genügend Platz frei.)");
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);
    EXPECT_EQ(Lies(Pfad("klein/Abitur 2029.kvd")), vorher);
    EXPECT_EQ(QDir(Pfad("klein")).entryList(QDir::Files | QDir::Hidden).size(), 2) << "kein Rest der Sicherung";

    // Where the folder cannot be written into, the save names the cause and
    // offers "Sichern unter" instead of OK alone; "Abbrechen" keeps the
    // changed document as it was.
    ASSERT_TRUE(QFile::remove(Pfad("klein/fueller")));
    ASSERT_TRUE(datentraeger.NurLesen());
    rec->Meldungen.clear();
    rec->Antworten = {DialogKnopf::Abbrechen};
    KUVRADaten::DateiSpeichern();
    EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join("\n").toStdString();
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen.first().Nachricht,
              "Die Datei konnte nicht gespeichert werden. (Der Datenträger ist schreibgeschützt.)");
    EXPECT_EQ(rec->Anfragen.first().StandardKnopf, "Sichern unter …");
    EXPECT_EQ(rec->Anfragen.first().AbbrechenKnopf, "Abbrechen");
    EXPECT_TRUE(rec->SpeicherAnfragen.isEmpty());
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);
    EXPECT_EQ(Lies(Pfad("klein/Abitur 2029.kvd")), vorher);

    // The quit question's "Ja" leads there too: the save dialog starts in
    // the user's documents folder (or home), not in the read-only one, and the
    // document saved elsewhere closes.
    rec->Anfragen.clear();
    rec->Antworten = {DialogKnopf::Standard, DialogKnopf::Standard};
    ASSERT_TRUE(QDir().mkpath(Pfad("anderswo")));
    rec->SpeicherAntworten = {Pfad("anderswo/Kopie")};
    KUVRADaten::aktuelleDatei->Schliessen();
    ASSERT_EQ(rec->Anfragen.size(), 2);
    EXPECT_EQ(rec->Anfragen.at(1).StandardKnopf, "Sichern unter …");
    ASSERT_EQ(rec->SpeicherAnfragen.size(), 1);
    const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(rec->SpeicherAnfragen.first().Verzeichnis, QFileInfo(dokumente).isDir() ? dokumente : QDir::homePath());
    EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join("\n").toStdString();
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geaendert);
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geoeffnet());
    EXPECT_EQ(KUVRADaten::aktuelleDatei->DateiName, "Kopie.kvd");
    EXPECT_FALSE(Lies(Pfad("anderswo/Kopie.kvd")).isEmpty());
    EXPECT_EQ(Lies(Pfad("klein/Abitur 2029.kvd")), vorher);
}

// A save killed after its temporary was complete leaves that copy beside the
// document; the next save of the same document removes it, and nothing else.
TEST_F(DokumentTest, SpeichernEntferntResteEinesAbgebrochenenSpeicherns)
{
    ASSERT_TRUE(Oeffne(Bytes()));
    const QString ordner = QFileInfo(KUVRADaten::aktuelleDatei->DateiFolderItem).absolutePath();
    const QString name = KUVRADaten::aktuelleDatei->DateiName;
    const QStringList reste {QLatin1Char('.') + name + QStringLiteral(".kuvra-a1B2c3")};
    const QStringList fremde {QLatin1Char('.') + name + QStringLiteral(".kuvra-zu-lang"), name + QStringLiteral(".backup"),
                              QStringLiteral(".Anderes.kvd.kuvra-a1B2c3")};
    for (const QString& datei : reste + fremde) {
        QFile f(ordner + QLatin1Char('/') + datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Rest");
    }
    KUVRADaten::DateiGeaendert();
    rec->Meldungen.clear();
    KUVRADaten::DateiSpeichern();
    EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join("\n").toStdString();
    for (const QString& datei : reste)
        EXPECT_FALSE(QFile::exists(ordner + QLatin1Char('/') + datei)) << datei.toStdString();
    for (const QString& datei : fremde)
        EXPECT_TRUE(QFile::exists(ordner + QLatin1Char('/') + datei)) << datei.toStdString();
    // The saved file keeps the permissions of the one it replaced.
    ASSERT_TRUE(QFile::setPermissions(KUVRADaten::aktuelleDatei->DateiFolderItem, QFile::ReadOwner | QFile::WriteOwner));
    KUVRADaten::DateiGeaendert();
    KUVRADaten::DateiSpeichern();
    // Owner, group and others; the "User" flags only repeat the owner's for us.
    const QFileDevice::Permissions ohneBenutzer = QFileDevice::Permissions::fromInt(0x7077);
    EXPECT_EQ(QFile::permissions(KUVRADaten::aktuelleDatei->DateiFolderItem) & ohneBenutzer,
              QFile::ReadOwner | QFile::WriteOwner);
}

// Opening a document also removes the temporaries a killed save of it left,
// when they are older than the program; a younger one may be the save of
// another instance still running and stays, as do the files of other names.
TEST_F(DokumentTest, OeffnenEntferntAlteResteEinesAbgebrochenenSpeicherns)
{
    const QByteArray bytes = Bytes();
    const QString alt = Pfad(".Abitur 2029.kvd.kuvra-a1B2c3");
    const QString jung = Pfad(".Abitur 2029.kvd.kuvra-Z9y8X7");
    const QStringList fremde {Pfad(".Abitur 2029.kvd.kuvra-zu-lang"), Pfad(".Anderes.kvd.kuvra-a1B2c3")};
    for (const QString& datei : QStringList {alt, jung} + fremde) {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Rest");
        f.close();
        if (datei != jung) {
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        }
    }
    ASSERT_TRUE(Oeffne(bytes)) << rec->Meldungen.join("\n").toStdString();
    EXPECT_FALSE(QFile::exists(alt));
    EXPECT_TRUE(QFile::exists(jung));
    for (const QString& datei : fremde)
        EXPECT_TRUE(QFile::exists(datei)) << datei.toStdString();
}

/*
 * Provides a fixture and a byte writer for tests that save, open and compare whole documents.
 * SetUp fills the globals and puts a matching rule file on disk; Bytes turns the globals into file
 * contents, and Oeffne writes such contents to the temporary folder and sends them through
 * KUVRADaten::DateiOeffnen. TearDown resets the global state, which would otherwise reach the next
 * test. AltesDokument writes its fields one after another with nothing marking a section, so their
 * order and the version conditions are the format itself: one field too many shifts everything
 * behind it.
 */
#pragma once

// Shared setup of the document-file tests: fresh document globals, a small
// rule file in a temporary "APO" folder, and writers of documents of older
// format versions as those program versions stored them.

#include "core/Datenstrom.h"
#include "document/FrischeDokumentdaten.h"
#include "document/BasisEinstellungen.h"
#include "document/KUVRADaten.h"
#include "document/Security.h"
#include "rules/APODatei.h"
#include "rules/APOTestdaten.h"
#include "rules/Fach.h"
#include "rules/Halbjahr.h"
#include "rules/MarkDarstellung.h"
#include "support/DialogRecorder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class DokumentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Has to come first: the rule file goes into "APO" below zOrdner, and QFile creates no
        // folders.
        FrischeDokumentdaten(zOrdner);
        SchreibeRegeldatei(QStringLiteral("abi.apo"), 126, 3);
        // Built from the same source as the file abi.apo, so the rules in memory and those on disk
        // agree. The numbers set below belong to them and also appear in AltesDokument.
        KUVRADaten::APODaten = APOTestdaten::Lesen(APOTestdaten::Quelle(126, 3));
        BasisEinstellungen::AktuelleAPOKennung = 126;
        BasisEinstellungen::AktuelleAPODateiRelease = 3;
        BasisEinstellungen::AktuelleAPODateiVersion = 10;
    }

    void TearDown() override
    {
        // The temporary folder vanishes with the fixture, so the global path must not go on
        // pointing into it.
        KUVRADaten::SetzeAPOOrdner(QString());
        KUVRADaten::Zuruecksetzen();
        BasisEinstellungen::Init();
        // The password hash lives in a singleton and would outlast the test.
        Security::Instanz().PasswortMerken(QString());
    }

    // A small rule file of the identifier and release in the folder "APO".
    void SchreibeRegeldatei(const QString& name, qint64 kennung, qint64 release)
    {
        Schreibe(zOrdner.filePath(QStringLiteral("APO/") + name),
                 APOTestdaten::Bytes(APOTestdaten::Quelle(kennung, release)));
    }

    // WriteOnly truncates, so an existing file is replaced completely. Comparing the written size
    // catches a short write, and the file is closed when the function returns.
    static void Schreibe(const QString& pfad, const QByteArray& bytes)
    {
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        ASSERT_EQ(datei.write(bytes), bytes.size());
    }

    // An unreadable file and an empty one both give an empty array.
    static QByteArray Lies(const QString& pfad)
    {
        QFile datei(pfad);
        if (!datei.open(QIODevice::ReadOnly))
            return QByteArray();
        return datei.readAll();
    }

    // The document globals as the file holds them.
    static QByteArray Bytes(bool anonym = false)
    {
        // DokumentBytes signals failure by an empty result and puts the reason into fehler. The
        // expectation is not fatal, so the caller then receives the empty array.
        QString fehler;
        const QByteArray bytes = KUVRADaten::aktuelleDatei->DokumentBytes(anonym, fehler);
        EXPECT_FALSE(bytes.isEmpty()) << fehler.toStdString();
        return bytes;
    }

    QString Pfad(const QString& name) const { return zOrdner.filePath(name); }

    // Writes the bytes as a document file and opens it with fresh globals;
    // the document open before is dropped without the closing question.
    bool Oeffne(const QByteArray& bytes, const QString& name = QStringLiteral("Abitur 2029.kvd"))
    {
        KUVRADaten::aktuelleDatei->Geaendert = false;
        Schreibe(Pfad(name), bytes);
        KUVRADaten::DateiOeffnen(Pfad(name));
        // Asked of the global after the call, so it describes the document that opening left
        // there.
        return KUVRADaten::aktuelleDatei->Geoeffnet();
    }

    // Removed from disk together with the fixture, after TearDown has run.
    QTemporaryDir zOrdner;
    // Tests queue answers for dialogs here and read back the messages and questions that came up.
    DialogRecorderGuard rec;
};

// A document of an older format version, laid out as that version stored it:
// settings, one half-year entry, one basic text module "Brief", one teacher
// MUE (from version 10), empty lists otherwise.
inline QByteArray AltesDokument(qint64 v, const QString& hash = QString())
{
    QByteArray bytes;
    Datenstrom s(&bytes);
    // Stored in the first two bytes, which the test for unknown versions overwrites.
    s.SchreibeInt16(v);
    if (v >= 19)
        s.SchreibePString(hash);
    // Program settings.
    s.SchreibeInt16(2); // current half-year
    s.SchreibeInt16(1);
    // Up to version 8 one number follows; 9 to 16 add a number and a flag, 17 to 19 insert another
    // number. From 20 the leading 7 is gone and two more flags are appended.
    if (v <= 8) {
        s.SchreibeInt16(7);
    } else if (v <= 16) {
        s.SchreibeInt16(7);
        s.SchreibeInt16(5);
        s.SchreibeBool(false);
    } else if (v <= 19) {
        s.SchreibeInt16(7);
        s.SchreibeInt16(2);
        s.SchreibeInt16(5);
        s.SchreibeBool(false);
    } else {
        s.SchreibeInt16(2);
        s.SchreibeInt16(5);
        s.SchreibeBool(false);
        s.SchreibeBool(false);
        s.SchreibeBool(true);
        if (v >= 23) {
            s.SchreibeBool(false);
            s.SchreibeInt16(1);
            s.SchreibeInt16(9);
            // Writes 13 pairs with the minute padded to two digits: i = 3 gives "07:03" and
            // "08:03".
            for (int i = 0; i <= 12; ++i) {
                s.SchreibePString(QStringLiteral("07:%1").arg(i, 2, 10, QLatin1Char('0')));
                s.SchreibePString(QStringLiteral("08:%1").arg(i, 2, 10, QLatin1Char('0')));
            }
        }
    }
    // Six entries from version 25 on; for older versions the loop writes nothing. Version 26 adds
    // two strings, 27 puts "id" before them, and 28 appends a number and two dates. That number
    // alternates: 1 for odd n, 2 for even n.
    for (int n = 1; n <= 6; ++n) {
        if (v == 25) {
            s.SchreibeInt16(2024);
            s.SchreibePString(QStringLiteral("LA"));
        } else if (v == 26) {
            s.SchreibeInt16(2024);
            s.SchreibePString(QStringLiteral("LA"));
            s.SchreibePString(QStringLiteral("K"));
            s.SchreibePString(QStringLiteral("S"));
        } else if (v == 27) {
            s.SchreibeInt16(2024);
            s.SchreibePString(QStringLiteral("id"));
            s.SchreibePString(QStringLiteral("LA"));
            s.SchreibePString(QStringLiteral("K"));
            s.SchreibePString(QStringLiteral("S"));
        } else if (v >= 28) {
            s.SchreibeInt16(2024);
            s.SchreibePString(QStringLiteral("id"));
            s.SchreibePString(QStringLiteral("LA"));
            s.SchreibePString(QStringLiteral("K"));
            s.SchreibePString(QStringLiteral("S"));
            s.SchreibeInt16(n % 2 ? 1 : 2);
            s.SchreibePString(QStringLiteral("01.08.2024"));
            s.SchreibePString(QStringLiteral("31.01.2025"));
        }
    }
    // Web-platform settings.
    if (v >= 27) {
        // Versions 25 and 26 use the same layout as this branch with a different first string.
        // Version 24 has just three strings and no leading flag, and before that there is no such
        // section.
        s.SchreibeBool(true);
        s.SchreibePString(QStringLiteral("server.example"));
        s.SchreibePString(QStringLiteral("token"));
        s.SchreibePString(QStringLiteral("01.01.2030"));
        s.SchreibePString(QStringLiteral("S1"));
        s.SchreibePString(QStringLiteral("Schule"));
    } else if (v >= 25) {
        s.SchreibeBool(true);
        s.SchreibePString(QStringLiteral("alt"));
        s.SchreibePString(QStringLiteral("token"));
        s.SchreibePString(QStringLiteral("01.01.2030"));
        s.SchreibePString(QStringLiteral("S1"));
        s.SchreibePString(QStringLiteral("Schule"));
    } else if (v == 24) {
        s.SchreibePString(QStringLiteral("alt"));
        s.SchreibePString(QStringLiteral("token"));
        s.SchreibePString(QStringLiteral("01.01.2030"));
    }
    // Identifier, version and release of the rule file, equal to what SetUp installs, so the
    // document fits it. The version in the middle exists from format 8 on.
    s.SchreibeInt16(126);
    if (v >= 8)
        s.SchreibeInt16(10);
    s.SchreibeInt16(3);
    for (int i = 0; i < 6; ++i)
        s.SchreibePString(QStringLiteral("Z%1").arg(i));
    // Subjects: one known, one unknown to the rule file.
    if (v >= 16) {
        // This number is the highest index, so 1 announces two subjects. The half-years below
        // follow the same rule with 0 for one entry, and -1 for the marking displays means none.
        s.SchreibeInt16(1);
        Fach(QStringLiteral("Deutsch neu"), QStringLiteral("D"), 6, 4).Speichern(s);
        Fach(QStringLiteral("Latein"), QStringLiteral("L"), 5, 3).Speichern(s);
    }
    // Half-years: entry 0 only.
    s.SchreibeInt16(0);
    // Version 1 stores a set as a length byte and the raw characters, here 3 and ",D,"; later
    // versions use the form Menge writes itself.
    if (v == 1) {
        s.SchreibeUInt8(3);
        s.SchreibeBytes(",D,");
    } else {
        Menge(QStringLiteral(",D,")).Speichern(s);
    }
    if (v >= 5) {
        s.SchreibePString(QStringLiteral("Sek"));
        s.SchreibePString(QStringLiteral("Sekundarstufe I"));
    }
    // Marking displays: none.
    s.SchreibeInt16(-1);
    // Texts.
    if (v >= 14)
        s.SchreibeInt16(0);
    // A real count this time: 1 is one module. The 0 written before it from version 14 on is the
    // empty list of global texts.
    s.SchreibeInt16(1);
    s.SchreibePString(QStringLiteral("Brief"));
    // Up to version 5 the text has the same string form as the name; from 6 on it uses the Text16
    // form.
    if (v <= 5)
        s.SchreibePString(QStringLiteral("Lieber"));
    else
        s.SchreibeText16(QStringLiteral("Lieber"));
    // Converters.
    if (v >= 15) {
        s.SchreibeInt16(1);
        s.SchreibePString(QStringLiteral("Noten"));
        s.SchreibeInt16(1);
        s.SchreibeInt16(0);
        s.SchreibePString(QStringLiteral("Eingabe*Ergebnis"));
    }
    // The export converters, a second list that exists from version 19 and is empty here.
    if (v >= 19)
        s.SchreibeInt16(0);
    // If-then modules: one in the form of the version.
    if (v >= 19) {
        s.SchreibeInt16(1);
        s.SchreibePString(QStringLiteral("Anrede"));
        // From version 28 an extra number stands between the module's name and its condition.
        if (v >= 28)
            s.SchreibeInt16(0);
        s.SchreibePString(QStringLiteral("<Geschlecht>"));
        s.SchreibePString(QStringLiteral("ist weiblich"));
        s.SchreibePString(QString());
        s.SchreibePString(QStringLiteral("Liebe"));
        s.SchreibeBool(true);
        s.SchreibePString(QStringLiteral("Lieber"));
        s.SchreibePString(QStringLiteral("PERSON"));
    }
    // Empty list of additional grades. Older files lack even this count, which is why their reader
    // comes up with one grade of its own.
    if (v >= 26)
        s.SchreibeInt16(0);
    s.SchreibeInt16(0); // students
    s.SchreibeInt16(0); // blockings
    // Overall-list settings.
    if (v == 1) {
        // The same length-and-characters form of version 1 as for the half-years.
        s.SchreibeUInt8(3);
        s.SchreibeBytes(",2,");
    } else {
        Menge(QStringLiteral(",2,")).Speichern(s);
    }
    for (int i = 0; i < 6; ++i)
        s.SchreibeBool(false);
    if (v >= 13)
        s.SchreibePString(QStringLiteral("Helvetica"));
    s.SchreibeInt16(0);
    s.SchreibeBool(true);
    if (v >= 14) {
        s.SchreibeBool(true);
        s.SchreibeBool(false);
    }
    if (v >= 10) {
        // A count again: one teacher, a short name followed by the full name.
        s.SchreibeInt16(1);
        s.SchreibePString(QStringLiteral("MUE"));
        s.SchreibePString(QStringLiteral("Müller"));
    }
    if (v >= 11) {
        // Exam plans, present from version 11; from 18 a count and one date are added.
        s.SchreibeInt16(-1);
        s.SchreibeInt16(0);
        if (v >= 18) {
            s.SchreibeInt16(1);
            s.SchreibePString(QStringLiteral("24.12.2025"));
        }
    }
    // Checked once after the last field. It cannot be a fatal assertion, because those need a
    // function returning void.
    EXPECT_TRUE(s.Ok()) << s.Fehlermeldung().toStdString();
    return bytes;
}

// LibreOffice, run headless, as a reader and writer of RTF independent of
// ours. Skipped where soffice is not installed (scripts/setup installs it).

#include "forms/Rtf.h"
#include "forms/TextMitStil.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace
{
// A conversion may take long on a loaded machine; it never takes forever.
constexpr int Zeitgrenze = 240000;

// Gives the tests a temporary folder and a way to run soffice on files inside it. A test writes
// its input with Schreibe, converts it with Konvertiere and fetches the result from the subfolder
// "aus" with Lies. The helpers use ASSERT, which leaves just the helper, so a test has to ask
// HasFatalFailure before it relies on the output.
class Fremdleser : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The result is empty when the program is not on the search path. Skipping inside SetUp
        // also keeps the test body from running.
        zSoffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (zSoffice.isEmpty())
            GTEST_SKIP() << "soffice (LibreOffice) is not installed: the RTF is not read back by it. "
                            "scripts/setup installs libreoffice-writer-nogui.";
        ASSERT_TRUE(zOrdner.isValid());
    }

    QString Pfad(const QString& name) const { return zOrdner.filePath(name); }

    void Schreibe(const QString& name, const QByteArray& bytes) const
    {
        QFile datei(Pfad(name));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        ASSERT_EQ(datei.write(bytes), bytes.size());
    }

    QByteArray Lies(const QString& name) const
    {
        QFile datei(Pfad(name));
        // A file that cannot be opened gives the same empty array as an empty file; the callers
        // notice it by comparing or checking the content.
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    }

    // Converts the files with soffice into the folder "aus", with a profile
    // of its own so that no running LibreOffice and no user profile interferes.
    void Konvertiere(const QStringList& dateien, const QString& ziel, const QStringList& weitere = {}) const
    {
        QStringList argumente {
            QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(Pfad(QStringLiteral("profil"))).toString(),
            QStringLiteral("--headless"),
            QStringLiteral("--norestore"),
            QStringLiteral("--nolockcheck"),
        };
        // The additional options, such as the input filter, come before the conversion they apply
        // to, and the file names come last.
        argumente << weitere << QStringLiteral("--convert-to") << ziel << QStringLiteral("--outdir")
                  << Pfad(QStringLiteral("aus"));
        for (const QString& datei : dateien)
            argumente << Pfad(datei);
        QProcess prozess;
        // Error output is merged into standard output, so the message on a bad exit code shows
        // both.
        prozess.setProcessChannelMode(QProcess::MergedChannels);
        prozess.start(zSoffice, argumente);
        ASSERT_TRUE(prozess.waitForStarted(30000)) << "soffice does not start";
        if (!prozess.waitForFinished(Zeitgrenze)) {
            // After the kill the test waits again, so that the process has ended before its
            // QProcess object and the folder it works in are destroyed.
            prozess.kill();
            prozess.waitForFinished(10000);
            FAIL() << "soffice did not finish within " << Zeitgrenze / 1000 << " s";
        }
        ASSERT_EQ(prozess.exitCode(), 0) << prozess.readAll().constData();
    }

    QString zSoffice;
    // The folder is deleted together with the fixture object. GoogleTest builds a new one for
    // every test, so equal file names in two tests cannot meet.
    QTemporaryDir zOrdner;
};

Stilrun R(const char* text, const char* schrift, qint64 groesse, bool fett, bool kursiv, bool unter, QColor farbe)
{
    // The literals are UTF-8, so umlauts and the euro sign need the explicit conversion.
    return Stilrun {QString::fromUtf8(text), QString::fromUtf8(schrift), groesse, fett, kursiv, unter, farbe};
}
} // namespace

TEST_F(Fremdleser, UnserRtfErgibtDenselbenText)
{
    const std::vector<std::vector<Stilrun>> texte = {
        {R("Grüße aus Köln, Maß 5 €", "Arial", 12, false, false, false, Qt::black)},
        {R("Zeugnis\n", "Liberation Sans", 16, true, false, false, Qt::black),
         R("für Jürgen Weiß\n", "Liberation Serif", 10, false, true, true, QColor(0, 0, 200)),
         R("Gesamtnote: {1,7} \\ Ende ÄÖÜ", "Arial", 9, false, false, false, QColor(200, 0, 0))},
        {R("Links\nMitte\nRechts", "Arial", 11, true, true, false, Qt::black)},
    };
    QStringList dateien;
    for (size_t i = 0; i < texte.size(); ++i) {
        TextMitStil text;
        for (const Stilrun& r : texte[i])
            text.TextAnfuegen(r.Text, r.Schrift, r.Groesse, r.Fett, r.Kursiv, r.Unterstrichen, r.Farbe);
        // The first text has a single paragraph, so these two indices lie past its end. The
        // alignments make the RTF richer, but the comparison below looks at the text alone.
        text.SetzeAusrichtung(1, Absatzausrichtung::Zentriert);
        text.SetzeAusrichtung(2, Absatzausrichtung::Rechts);
        const QString name = QStringLiteral("text%1.rtf").arg(i);
        Schreibe(name, text.ZeigeRTFString());
        dateien << name;
    }
    // All files go through one start of soffice, which is much slower to start than to convert a
    // short text.
    Konvertiere(dateien, QStringLiteral("txt:Text (encoded):UTF8"));
    if (HasFatalFailure())
        return;
    for (size_t i = 0; i < texte.size(); ++i) {
        QString erwartet;
        for (const Stilrun& r : texte[i])
            erwartet += r.Text;
        QString gelesen = QString::fromUtf8(Lies(QStringLiteral("aus/text%1.txt").arg(i)));
        // A byte order mark, Windows line ends and closing line breaks belong to the text file
        // format and are removed before comparing. None of the expected texts ends in a line
        // break, so the chopping hides no difference in them.
        gelesen.remove(QChar(0xFEFF));
        gelesen.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        while (gelesen.endsWith(QLatin1Char('\n')))
            gelesen.chop(1);
        EXPECT_EQ(gelesen, erwartet) << i;
    }
}

TEST_F(Fremdleser, RtfAusLibreOfficeErgibtDieselbenRuns)
{
    Schreibe(QStringLiteral("quelle.html"),
             QByteArrayLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>"
                               "<p>Normal <b>Fett</b> <i>Kursiv</i> <font color=\"#ff0000\">Rot</font></p>"
                               "<p align=\"center\">Mitte Grüße €</p></body></html>"));
    // The opposite direction: LibreOffice builds the RTF from HTML, so our reader meets control
    // words that our writer did not choose.
    Konvertiere({QStringLiteral("quelle.html")}, QStringLiteral("rtf:Rich Text Format"),
                {QStringLiteral("--infilter=HTML (StarWriter)")});
    if (HasFatalFailure())
        return;
    const QByteArray rtf = Lies(QStringLiteral("aus/quelle.rtf"));
    ASSERT_FALSE(rtf.isEmpty());
    const TextMitStil text = Rtf::Lies(rtf);
    EXPECT_EQ(text.ZeigeText().trimmed(), QStringLiteral("Normal Fett Kursiv Rot\nMitte Grüße €"));
    // Finds a run by its trimmed text, since the blanks between words may belong to either
    // neighbour. MaxRun is the last index, not the count. A missing word is reported without
    // ending the test, and the empty run returned lets the other checks go on.
    const auto run = [&](const QString& wort) {
        for (qint64 i = 0; i <= text.MaxRun(); ++i)
            if (text.ZeigeRun(i).Text.trimmed() == wort)
                return text.ZeigeRun(i);
        ADD_FAILURE() << "no run of its own for " << wort.toStdString() << " in\n" << rtf.constData();
        return Stilrun {};
    };
    const Stilrun normal = run(QStringLiteral("Normal"));
    EXPECT_FALSE(normal.Fett || normal.Kursiv || normal.Unterstrichen);
    EXPECT_EQ(normal.Farbe, QColor(Qt::black));
    const Stilrun fett = run(QStringLiteral("Fett"));
    EXPECT_TRUE(fett.Fett);
    EXPECT_FALSE(fett.Kursiv);
    const Stilrun kursiv = run(QStringLiteral("Kursiv"));
    EXPECT_TRUE(kursiv.Kursiv);
    EXPECT_FALSE(kursiv.Fett);
    EXPECT_EQ(run(QStringLiteral("Rot")).Farbe, QColor(255, 0, 0));
    EXPECT_EQ(normal.Schrift, fett.Schrift);
    EXPECT_GT(normal.Groesse, 0);
    // A paragraph without an alignment of its own may come back as left or as standard; both are
    // accepted, centred is not.
    EXPECT_NE(text.ZeigeAusrichtung(0), Absatzausrichtung::Zentriert);
    EXPECT_EQ(text.ZeigeAusrichtung(1), Absatzausrichtung::Zentriert);
}

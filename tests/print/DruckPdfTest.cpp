#include "DruckFixtur.h"

#include "support/DialogRecorder.h"
#include "support/KleinerDatentraeger.h"
#include "support/PdfLeser.h"

#include "core/HilfsmittelDatum.h"
#include "print/DruckListe.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableWidgetItem>
#include <QTemporaryDir>

// Printing to PDF, read back with poppler's pdfinfo, pdftotext and pdftoppm.
namespace
{
using PdfLeser::Ausgabe;
using PdfLeser::SeitenText;
using PdfLeser::Seitenzahl;

// Each text occurs in the text, one after the other.
::testing::AssertionResult InReihenfolge(const QString& text, const QStringList& teile)
{
    qsizetype ab = 0;
    for (const QString& teil : teile) {
        const qsizetype stelle = text.indexOf(teil, ab);
        if (stelle < 0)
            return ::testing::AssertionFailure() << "\"" << teil.toStdString() << "\" fehlt ab Stelle " << ab;
        ab = stelle + teil.size();
    }
    return ::testing::AssertionSuccess();
}

class DruckPdfTest : public DruckFixtur
{
protected:
    void SetUp() override
    {
        DruckFixtur::SetUp();
        ASSERT_TRUE(ordner.isValid());
        pdf = ordner.filePath(QStringLiteral("Druck.pdf"));
        Dialoge->Malen = true;
        // A4 with Qt's default margins, printed at 300 dpi.
        Dialoge->Einrichten = [](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setResolution(300);
            p.setPageSize(QPageSize(QPageSize::A4));
        };
        Dialoge->Auswaehlen = [this](QPrinter& p) { p.setOutputFileName(pdf); };
    }

    DruckListenVorlage Vorlage() const
    {
        DruckListenVorlage vorlage;
        vorlage.Spalten = {{140, 1, QStringLiteral("Name")},
                           {120, 1, QStringLiteral("Vorname")},
                           {60, 2, QStringLiteral("Kurs")},
                           {40, 3, QStringLiteral("Punkte")}};
        vorlage.Schriftart = QStringLiteral("Arial");
        vorlage.Schriftgroesse = 10;
        vorlage.ReihenHoehe = 14;
        return vorlage;
    }
    void Fuellen(DruckListe& liste, const DruckListenVorlage& vorlage, int zeilen)
    {
        liste.VorlageEinrichten(vorlage);
        liste.MarkierungsfarbeInit(0, liste.columnCount() - 2);
        liste.setRowCount(zeilen);
        for (int r = 0; r < zeilen; ++r) {
            const QStringList zellen {QString::number(r), QStringLiteral("Schüler%1").arg(r + 1, 3, 10, QChar(u'0')),
                                      QStringLiteral("Vorname%1").arg(r + 1), QStringLiteral("M-LK1"),
                                      QString::number(r % 16)};
            for (int c = 0; c < zellen.size(); ++c)
                liste.setItem(r, c, new QTableWidgetItem(zellen[c]));
            for (int c = 0; c < 4; ++c)
                liste.MarkierungsfarbeSetzen(r, c, r % 10 == 0 ? QColor(0xFFEE99) : QColor(Qt::white));
        }
    }
    // How many rows the list puts on a page of this printer: a page ends
    // after the row below which the next one would reach the usable height.
    static qint64 ZeilenJeBlatt(const Drucker& drucker)
    {
        const qint64 f = drucker.VerResPoint(10);
        const qint64 s = drucker.VerResPoint(14);
        const qint64 boden = static_cast<qint64>(1.5 * f) + s + drucker.HorResPoint(5);
        qint64 zeilen = 1;
        while (drucker.DruckHoehe() > boden + (zeilen + 1) * s)
            ++zeilen;
        return zeilen;
    }

    QTemporaryDir ordner;
    QString pdf;
};

TEST_F(DruckPdfTest, ListeVonHundertzwanzigZeilen)
{
    Drucker drucker;
    Starten(drucker);
    DruckListe liste;
    const DruckListenVorlage vorlage = Vorlage();
    Fuellen(liste, vorlage, 120);
    liste.DruckeDich(drucker, vorlage, QStringLiteral("Kursliste M-LK1"), true);
    const qint64 jeBlatt = ZeilenJeBlatt(drucker);
    drucker.Drucken();

    const int seiten = static_cast<int>((120 + jeBlatt - 1) / jeBlatt);
    ASSERT_GT(seiten, 1);
    EXPECT_EQ(Seitenzahl(pdf), seiten);
    const QString datum = Hilfsmittel::ErzeugeStringAusDateTime(QDateTime::currentDateTime());
    const QString ersteSeite = SeitenText(pdf, 1);
    EXPECT_TRUE(
        InReihenfolge(ersteSeite,
                      {QStringLiteral("Kursliste M-LK1 - ") + datum, QStringLiteral("Name"), QStringLiteral("Vorname"),
                       QStringLiteral("Kurs"), QStringLiteral("Schüler001"), QStringLiteral("Vorname1")}));
    EXPECT_FALSE(ersteSeite.contains(QStringLiteral("Seite")));
    for (int seite = 2; seite <= seiten; ++seite) {
        const QString text = SeitenText(pdf, seite);
        const int ersteZeile = static_cast<int>((seite - 1) * jeBlatt) + 1;
        EXPECT_TRUE(
            InReihenfolge(text,
                          {QStringLiteral("Kursliste M-LK1"), QStringLiteral("Seite%1").arg(seite),
                           QStringLiteral("Name"), QStringLiteral("Schüler%1").arg(ersteZeile, 3, 10, QChar(u'0'))}))
            << "Seite " << seite;
    }
    EXPECT_TRUE(SeitenText(pdf, seiten).contains(QStringLiteral("Schüler120")));

    // Page 1 as a picture, for a look by hand: KUVRA_DRUCK_ANSICHT names where
    // the picture (and the PDF beside it, with ".pdf" added) are kept.
    const QString bild = ordner.filePath(QStringLiteral("Seite1"));
    Ausgabe(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-singlefile"),
             QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf, bild});
    EXPECT_GT(QFileInfo(bild + QStringLiteral(".png")).size(), 1000);
    if (const QString ansicht = qEnvironmentVariable("KUVRA_DRUCK_ANSICHT"); !ansicht.isEmpty()) {
        QFile::remove(ansicht);
        QFile::copy(bild + QStringLiteral(".png"), ansicht);
        QFile::remove(ansicht + QStringLiteral(".pdf"));
        QFile::copy(pdf, ansicht + QStringLiteral(".pdf"));
    }
}

TEST_F(DruckPdfTest, SeitenbereichUndZweiterAuftragMitDerselbenEinrichtung)
{
    Drucker drucker;
    DruckListe liste;
    const DruckListenVorlage vorlage = Vorlage();
    Fuellen(liste, vorlage, 120);
    Dialoge->Auswaehlen = [this](QPrinter& p) {
        p.setOutputFileName(pdf);
        p.setPrintRange(QPrinter::PageRange);
        p.setFromTo(2, 2);
    };
    Starten(drucker);
    liste.DruckeDich(drucker, vorlage, QStringLiteral("Jahrgang"), false);
    const qint64 jeBlatt = ZeilenJeBlatt(drucker);
    drucker.Drucken();
    EXPECT_EQ(Seitenzahl(pdf), 1);
    const QString text = SeitenText(pdf, 1);
    EXPECT_TRUE(
        InReihenfolge(text,
                      {QStringLiteral("Jahrgang"), QStringLiteral("Schüler%1").arg(jeBlatt + 1, 3, 10, QChar(u'0')),
                       QStringLiteral("Schüler%1").arg(2 * jeBlatt, 3, 10, QChar(u'0'))}));
    EXPECT_FALSE(text.contains(QStringLiteral("Seite")));

    // The next job of the same page printer offers the setup of the first:
    // the page setup is only confirmed, the print dialog keeps its file.
    Dialoge->Einrichten = nullptr;
    Dialoge->Auswaehlen = [](QPrinter& p) { p.setPrintRange(QPrinter::AllPages); };
    Starten(drucker);
    EXPECT_EQ(drucker.VerResPoint(20), 83);
    liste.DruckeDich(drucker, vorlage, QStringLiteral("Jahrgang"), false);
    drucker.Drucken();
    EXPECT_EQ(Seitenzahl(pdf), static_cast<int>((120 + jeBlatt - 1) / jeBlatt));
}

TEST_F(DruckPdfTest, FliesstextUeberMehrereSeiten_ZuBreiterTextEndetMitAuslassung)
{
    Drucker drucker;
    Starten(drucker);
    drucker.TextSchreibenMitBreite(QStringLiteral("Ein viel zu langer Text für die schmale Spalte"), 0, 100, 300,
                                   Qt::black, QStringLiteral("Arial"), drucker.VerResPoint(10), false, false, false, 1);
    drucker.DruckTextStarten();
    drucker.Zeilenvorschub(20);
    QStringList absaetze;
    for (int i = 1; i <= 60; ++i) {
        absaetze << QStringLiteral("Absatz%1").arg(i);
        drucker.DruckTextAnfuegen(QStringLiteral("Absatz%1 prüft den Umbruch von Zeilen und Seiten, mit Wörtern, die "
                                                 "über die Breite der Seite hinaus reichen.")
                                      .arg(i),
                                  QStringLiteral("Arial"), 12, i % 2 == 0, false, false, Qt::black, 1);
        drucker.Zeilenvorschub(12);
    }
    drucker.Drucken();

    EXPECT_GE(Seitenzahl(pdf), 2);
    const QString text = Ausgabe(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(InReihenfolge(text, absaetze));
    EXPECT_TRUE(text.contains(QStringLiteral("…"))) << text.left(200).toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("schmale Spalte")));
}

TEST_F(DruckPdfTest, NichtSchreibbareDateiMeldetUndDruecktNicht)
{
    DialogRecorderGuard meldungen;
    const QString alt = ordner.filePath(QStringLiteral("alt.pdf"));
    Dialoge->Auswaehlen = [&](QPrinter& p) { p.setOutputFileName(ordner.filePath(QStringLiteral("fehlt/neu.pdf"))); };
    Drucker drucker;
    EXPECT_TRUE(drucker.DruckerEingestellt());
    EXPECT_FALSE(drucker.DruckGraphikErmittelt());
    EXPECT_EQ(drucker.ZeigeDruckGrafik(), nullptr);
    ASSERT_EQ(meldungen->Meldungen.size(), 1);
    EXPECT_TRUE(meldungen->Meldungen[0].startsWith(QStringLiteral("Die Datei „")));
    EXPECT_TRUE(meldungen->Meldungen[0].endsWith(QStringLiteral("neu.pdf“ konnte nicht geschrieben werden.")));

    // A file printed over is replaced as a whole, and no temporary file stays.
    Dialoge->Auswaehlen = [&](QPrinter& p) { p.setOutputFileName(alt); };
    for (const QString& titel : {QStringLiteral("Erster Druck"), QStringLiteral("Zweiter Druck")}) {
        Starten(drucker);
        drucker.TextSchreiben(titel, 100, 100, Qt::black, QStringLiteral("Arial"), 50, false, false, false);
        drucker.Drucken();
    }
    const QString text = Ausgabe(QStringLiteral("pdftotext"), {alt, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Zweiter Druck")));
    EXPECT_FALSE(text.contains(QStringLiteral("Erster Druck")));
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// A PDF the user write-protected (the folder writable) is refused before
// anything is drawn; it keeps its bytes and its mode.
TEST_F(DruckPdfTest, SchreibgeschuetztePdfBleibtWieSieIst)
{
    DialogRecorderGuard meldungen;
    {
        QFile alt(pdf);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("%PDF-1.4 alt");
    }
    constexpr QFileDevice::Permissions nurLesen = QFileDevice::ReadOwner | QFileDevice::ReadGroup |
        QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(pdf, nurLesen));
    Drucker drucker;
    EXPECT_TRUE(drucker.DruckerEingestellt());
    EXPECT_FALSE(drucker.DruckGraphikErmittelt());
    EXPECT_EQ(meldungen->Meldungen, QStringList {QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden.\n\n"
                                                                "(Die Datei ist schreibgeschützt.)")
                                                     .arg(pdf)});
    QFile alt(pdf);
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    EXPECT_EQ(alt.readAll(), "%PDF-1.4 alt");
    EXPECT_EQ(QFile::permissions(pdf) & 0xF0FF, nurLesen);
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList {QStringLiteral("Druck.pdf")});
}

// A print into a PDF on a full disk: Qt's PDF engine does not notice that its
// writes fail, so the job's bytes are saved as a whole after it ended.
TEST_F(DruckPdfTest, VollerDatentraegerBehaeltDieAlteDateiUndNenntDieUrsache)
{
    KleinerDatentraeger datentraeger(ordner.filePath(QStringLiteral("klein")), "256k");
    if (!datentraeger.Gemountet())
        GTEST_SKIP() << "tmpfs lässt sich nicht einhängen: " << datentraeger.Fehler().toStdString();
    const QString alt = ordner.filePath(QStringLiteral("klein/Kursliste.pdf"));
    Dialoge->Auswaehlen = [&](QPrinter& p) { p.setOutputFileName(alt); };
    Drucker drucker;
    Starten(drucker);
    drucker.TextSchreiben(QStringLiteral("Erster Druck"), 100, 100, Qt::black, QStringLiteral("Arial"), 50, false,
                          false, false);
    drucker.Drucken();
    QFile datei(alt);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray vorher = datei.readAll();
    datei.close();
    ASSERT_EQ(Seitenzahl(alt), 1);
    ASSERT_TRUE(KleinerDatentraeger::Fuellen(ordner.filePath(QStringLiteral("klein/fueller"))));

    DialogRecorderGuard meldungen;
    Starten(drucker);
    for (int seite = 0; seite < 3; ++seite) {
        drucker.TextSchreiben(QStringLiteral("Zweiter Druck"), 100, 100, Qt::black, QStringLiteral("Arial"), 50, false,
                              false, false);
        drucker.NaechsteSeite();
    }
    drucker.Drucken();
    ASSERT_EQ(meldungen->Meldungen.size(), 1);
    EXPECT_EQ(meldungen->Meldungen[0], QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden.\n\n"
                                                      "(Auf dem Datenträger ist nicht genügend Platz frei.)")
                                           .arg(alt));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), vorher);
    EXPECT_EQ(Seitenzahl(alt), 1);
    EXPECT_TRUE(Ausgabe(QStringLiteral("pdftotext"), {alt, QStringLiteral("-")}).contains(QStringLiteral("Erster")));
    QStringList reste = QDir(ordner.filePath(QStringLiteral("klein"))).entryList(QDir::Files | QDir::Hidden);
    reste.sort();
    EXPECT_EQ(reste, QStringList({QStringLiteral("Kursliste.pdf"), QStringLiteral("fueller")}));
}

// A print into Druck.pdf removes no file of the user's beside it: hidden
// files of the shape ".Druck.<six letters or digits>.pdf" stay, old or young.
// What a killed print of this program left (its temporary
// ".Druck.pdf.kuvra-" and six characters) goes with the next print.
TEST_F(DruckPdfTest, DruckLaesstVersteckteDateienDesBenutzersStehen)
{
    const QDateTime gestern = QDateTime::currentDateTime().addDays(-1);
    const struct
    {
        QString Name;
        bool Alt;
        bool Bleibt;
    } faelle[] = {
        {QStringLiteral(".Druck.backup.pdf"), true, true},       {QStringLiteral(".Druck.Kopie1.pdf"), true, true},
        {QStringLiteral(".Druck.abc123.pdf"), true, true},       {QStringLiteral(".Druck.q7W8e9.pdf"), false, true},
        {QStringLiteral(".Druck.pdf.kuvra-a1B2c3"), true, false},
    };
    for (const auto& fall : faelle) {
        QFile datei(ordner.filePath(fall.Name));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write("%PDF-1.4 des Benutzers");
        ASSERT_TRUE(datei.flush());
        if (fall.Alt) {
            ASSERT_TRUE(datei.setFileTime(gestern, QFileDevice::FileModificationTime));
        }
    }
    DialogRecorderGuard meldungen;
    Drucker drucker;
    Starten(drucker);
    drucker.TextSchreiben(QStringLiteral("Neuer Druck"), 100, 100, Qt::black, QStringLiteral("Arial"), 50, false,
                          false, false);
    drucker.Drucken();
    EXPECT_TRUE(SeitenText(pdf, 1).contains(QStringLiteral("Neuer Druck")));
    EXPECT_EQ(meldungen->Meldungen, QStringList());
    for (const auto& fall : faelle)
        EXPECT_EQ(QFileInfo::exists(ordner.filePath(fall.Name)), fall.Bleibt) << fall.Name.toStdString();
}

// A PDF chosen through a symbolic link replaces the file the link points to,
// in that file's folder; the link stays a link.
TEST_F(DruckPdfTest, DruckDurchEineVerknuepfungErsetztIhrZiel)
{
    ASSERT_TRUE(QDir(ordner.path()).mkpath(QStringLiteral("Links")));
    ASSERT_TRUE(QDir(ordner.path()).mkpath(QStringLiteral("Ablage")));
    const QString ziel = ordner.filePath(QStringLiteral("Ablage/Plan.pdf"));
    const QString link = ordner.filePath(QStringLiteral("Links/Plan.pdf"));
    ASSERT_TRUE(QFile::link(QStringLiteral("../Ablage/Plan.pdf"), link));
    Dialoge->Auswaehlen = [&](QPrinter& p) { p.setOutputFileName(link); };
    DialogRecorderGuard meldungen;
    Drucker drucker;
    for (const QString& titel : {QStringLiteral("Erster Plan"), QStringLiteral("Zweiter Plan")}) {
        Starten(drucker);
        drucker.TextSchreiben(titel, 100, 100, Qt::black, QStringLiteral("Arial"), 50, false, false, false);
        drucker.Drucken();
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_EQ(QFile::symLinkTarget(link), QFileInfo(ziel).absoluteFilePath());
        EXPECT_TRUE(SeitenText(ziel, 1).contains(titel)) << titel.toStdString();
    }
    EXPECT_EQ(meldungen->Meldungen, QStringList());
    EXPECT_EQ(QDir(ordner.filePath(QStringLiteral("Links"))).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList({QStringLiteral("Plan.pdf")}));
    EXPECT_EQ(QDir(ordner.filePath(QStringLiteral("Ablage"))).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("Plan.pdf")}));
}
} // namespace

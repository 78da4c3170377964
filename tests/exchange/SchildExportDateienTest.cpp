#include "SchildExportFixtur.h"

#include "exchange/SchildExport.h"
#include "support/KleinerDatentraeger.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace
{
// The field counts of every line of the file, as python3's csv module reads it.
QList<int> CsvFelder(const QString& pfad, const char* trenner, const char* kodierung)
{
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv,sys\n"
                                 "q = csv.QUOTE_NONE if sys.argv[2] == '|' else csv.QUOTE_MINIMAL\n"
                                 "with open(sys.argv[1], newline='', encoding=sys.argv[3]) as f:\n"
                                 "    print(' '.join(str(len(r)) for r in csv.reader(f, delimiter=sys.argv[2], "
                                 "quoting=q)))\n"),
                  pfad, QLatin1String(trenner), QLatin1String(kodierung)});
    EXPECT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    QList<int> felder;
    for (const QString& n :
         QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        felder << n.trimmed().toInt();
    return felder;
}
} // namespace

TEST_F(SchildExportTest, DieKursdatei)
{
    const QStringList ohne = SchildExport::Kurse(*blockung, false).Zeilen;
    EXPECT_EQ(
        ohne,
        (QStringList {"KursBez|Klasse|Jahr|Abschnitt|Jahrgang|Fach|Kursart|Wochenstd.|Wochenstd. KL|Kursleiter",
                      "D_GK_1||2025|1|11|D|GK|3||MEI", "D_GK_2||2025|1|11|D|GK|3||", "F_GK_1||2025|1|11|F6|GK|3||SCH",
                      "M_LK_1||2025|1|11|M|LK|5||SCH", "M-V_GK_1||2025|1|11|VX_M|GK|2||MEI"}));
    const QStringList mit = SchildExport::Kurse(*blockung, true).Zeilen;
    EXPECT_EQ(mit.mid(1, 2), (QStringList {"D_GK_1(2,5)||2025|1|11|D|GK|3||MEI", "D_GK_2()||2025|1|11|D|GK|3||"}));
    // A learning period without a school year gives 0.
    KUVRADaten::EinstellungProgramm->Lernabschnitte[1]->Schuljahr = 0;
    EXPECT_EQ(SchildExport::Kurse(*blockung, false).Zeilen.at(1), QStringLiteral("D_GK_1||0|1|11|D|GK|3||MEI"));
    EXPECT_EQ(SchildExport::BlockString(QStringLiteral(",")), QString());
    EXPECT_EQ(SchildExport::BlockString(QStringLiteral(",2,5,")), QStringLiteral("2,5"));
}

TEST_F(SchildExportTest, DieLeistungsdaten)
{
    const SchildExport::Datei datei = SchildExport::Leistungsdaten(*blockung, false);
    EXPECT_EQ(datei.Zeilen,
              (QStringList {"Nachname|Vorname|Geburtsdatum|Jahr|Abschnitt|Fach|Fachlehrer|Kursart|Kurs|Note|Abiturfach|"
                            "Wochenstd.|Externe Schulnr|Zusatzkraft|Wochenstd. ZK|Jahrgang|Jahrgänge|Fehlstd.|"
                            "unentsch.Fehlstd.",
                            "Adler|Anna Maria|01.02.2005|2025|1|D|MEI|GKM|D_GK_1|10||3||||||4|1",
                            "Adler|Anna Maria|01.02.2005|2025|1|M|SCH|LK1|M_LK_1|13|1|5||||||0|0",
                            "Adler|Anna Maria|01.02.2005|2025|1|VX_M|MEI|VTF|M-V_GK_1|9||2||||||0|0",
                            "Berg|Björn|2.3.2005|2025|1|F6|SCH|GKS|F_GK_1|11||3||||||0|0"}));
    QStringList ohne;
    for (int i = 4; i <= 12; ++i)
        ohne << QStringLiteral("Zeh%1, Zoe").arg(i, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(datei.OhneSprachen, ohne) << "the students without languages, named in list order";
    EXPECT_TRUE(SchildExport::Leistungsdaten(*blockung, true)
                    .Zeilen.at(1)
                    .endsWith(QStringLiteral("|D_GK_1(2,5)|10||3||||||4|1")));
    // Every student with languages: no warning of missing ones.
    KUVRADaten::alleSchueler->LoescheSchuelerMenge(Menge(QStringLiteral(",2,3,4,5,6,7,8,9,10,11,")));
    EXPECT_TRUE(SchildExport::Leistungsdaten(*blockung, false).OhneSprachen.isEmpty());
}

TEST_F(SchildExportTest, DieAbiturdatei)
{
    const QStringList zeilen = SchildExport::Abitur().Zeilen;
    ASSERT_EQ(zeilen.size(), 13);
    EXPECT_EQ(zeilen.at(0),
              QStringLiteral("Nachname|Vorname|Geburtsdatum|Zugelassen|Bestanden|Gesamtnote|Jahr|Abschnitt"));
    EXPECT_EQ(zeilen.at(1), QStringLiteral("Adler|Anna Maria|01.02.2005|J|J|2.3|2025|1"));
    EXPECT_EQ(zeilen.at(2), QStringLiteral("Berg|Björn|2.3.2005|J|N|0.0|2025|1"));
    EXPECT_EQ(zeilen.at(3), QStringLiteral("Cramer|Clara|04.03.2005|J|J|2.4|2025|1"));
    EXPECT_EQ(zeilen.at(4), QStringLiteral("Zeh04|Zoe||J|N|0.0|2025|1"));
    EXPECT_EQ(zeilen.at(12), QStringLiteral("Zeh12|Zoe||N|N|0.0|2025|1"));
    // The admission list was run on every student.
    EXPECT_EQ(Adler->Geprueft, 1);
    EXPECT_EQ(Cramer->Geprueft, 1);
}

TEST_F(SchildExportTest, DieASDPCDateien)
{
    const QStringList uvd = SchildExport::UVD(*blockung, QStringLiteral("6.15")).Zeilen;
    EXPECT_EQ(uvd,
              (QStringList {"\"Klasse\";\"TKM\";\"Jahrg\";\"Kursart\";\"WoStd\";\"Fach\";\"Lehrer\";\"SchGes\";"
                            "\"SchWeibl\";\"Usprache\";\"Fremde\";\"Bildungsgang\";\"Produktname\";\"Produktversion\"",
                            "\"EF\";;;\"71\";\"3,00\";\"D\";\"MEI\";12;5;;;;\"KUVRA\";\"6.15\"",
                            "\"EF\";;;\"71\";\"3,00\";\"D\";\"\";0;0;;;;\"KUVRA\";\"6.15\"",
                            "\"EF\";;;\"71\";\"3,00\";\"F6\";\"SCH\";1;0;;;;\"KUVRA\";\"6.15\"",
                            "\"EF\";;;\"72\";\"5,00\";\"M\";\"SCH\";1;1;;;;\"KUVRA\";\"6.15\"",
                            "\"EF\";;;\"77\";\"2,00\";\"VX_M\";\"MEI\";1;1;;;;\"KUVRA\";\"6.15\""}));
    const QStringList abi = SchildExport::ABI(QString()).Zeilen;
    ASSERT_EQ(abi.size(), 13);
    EXPECT_EQ(abi.at(0),
              QStringLiteral("\"ldNR\";\"Bildungsgang\";\"Gliederung\";\"Fachklasse\";\"Zeugnis\";"
                             "\"Geburtsdatum\";\"Geschlecht\";\"LK1\";\"LK2\";\"GKS\";\"GKM\";"
                             "\"Abiturnote\";\"Staatsang\";\"Pruefstatus\""));
    EXPECT_EQ(abi.at(1), QStringLiteral("1;;\"\";;;\"01.02.2005\";\"4\";\"\";\"\";\"\";\"\";\"2.3\";\"000\";\"1\""));
    EXPECT_EQ(abi.at(2), QStringLiteral("2;;\"\";;;\"2.3.2005\";\"3\";\"\";\"\";\"\";\"\";\"0.0\";\"000\";\"2\""));
    EXPECT_EQ(abi.at(3),
              QStringLiteral("3;;\"\";;;\"04.03.2005\";\"4\";\"D\";\"M\";\"BI\";\"GE\";\"2.4\";\"000\";\"1\""));
    EXPECT_EQ(abi.at(4), QStringLiteral("4;;\"\";;;\"\";\"4\";\"\";\"\";\"\";\"\";\"0.0\";\"000\";\"2\""));
}

TEST_F(SchildExportTest, DieDateienLesenSichMitPythonsCsvZurueck)
{
    // A surname with the separator, a first name with a line break, a
    // structure code with a quotation mark and a semicolon.
    Adler->Basis->Name = QStringLiteral("A|B");
    Cramer->Basis->Geburtstag = QStringLiteral("04.03.\n2005");
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    struct Fall
    {
        SchildExport::Datei datei;
        const char* trenner;
        int felder;
    };
    const Fall faelle[] = {
        {SchildExport::Kurse(*blockung, true), "|", 10},
        {SchildExport::Leistungsdaten(*blockung, true), "|", 19},
        {SchildExport::Abitur(), "|", 8},
        {SchildExport::UVD(*blockung, QStringLiteral("6.15")), ";", 14},
        {SchildExport::ABI(QStringLiteral("A\";1")), ";", 14},
    };
    for (const auto& [kodierung, python] :
         {std::pair {TextEncoding::UTF8, "utf-8"}, {TextEncoding::WindowsANSI, "cp1252"}}) {
        for (const Fall& f : faelle) {
            const QString pfad = ordner.filePath(f.datei.Name);
            QString meldung;
            ASSERT_TRUE(SchildExport::Schreiben(pfad, f.datei.Zeilen, kodierung, meldung)) << meldung.toStdString();
            EXPECT_EQ(CsvFelder(pfad, f.trenner, python), QList<int>(f.datei.Zeilen.size(), f.felder))
                << f.datei.Name.toStdString() << " " << python;
            QFile datei(pfad);
            ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
            const QByteArray bytes = datei.readAll();
            EXPECT_EQ(bytes,
                      TextKodierung::KonvertiereEncoding(
                          f.datei.Zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), kodierung));
        }
    }
    EXPECT_EQ(faelle[1].datei.Zeilen.at(1).section(QLatin1Char('|'), 0, 0), QStringLiteral("A B"));
    EXPECT_TRUE(faelle[4].datei.Zeilen.at(1).contains(QStringLiteral(";\"A' 1\";")));
    EXPECT_TRUE(faelle[4].datei.Zeilen.at(3).contains(QStringLiteral("\"04.03. 2005\"")));

    QList<SchildExport::Datei> dateien;
    for (const Fall& f : faelle)
        dateien << f.datei;
    SchildExport::ErsetzungenMelden(dateien);
    ASSERT_EQ(rec->ListenWarnungen.size(), 1);
    const QList<QStringList>& zeilen = rec->ListenWarnungen[0].Zeilen;
    EXPECT_TRUE(zeilen.contains(QStringList {"SchuelerLeistungsdaten.dat", "A|B, Anna Maria", "Nachname"}));
    EXPECT_TRUE(zeilen.contains(QStringList {"SchuelerAbitur.dat", "A|B, Anna Maria", "Nachname"}));
    EXPECT_TRUE(zeilen.contains(QStringList {"abi.txt", "Cramer, Clara", "Geburtsdatum"}));
    EXPECT_TRUE(zeilen.contains(QStringList {"abi.txt", "alle Datensätze", "Gliederung"}));
    EXPECT_EQ(rec->ListenWarnungen[0].Ueberschriften, QStringLiteral("Datei\tDatensatz\tFeld"));

    // Nothing replaced, no warning.
    rec->ListenWarnungen.clear();
    SchildExport::ErsetzungenMelden({SchildExport::Kurse(*blockung, false)});
    EXPECT_TRUE(rec->ListenWarnungen.isEmpty());
}

TEST_F(SchildExportTest, EineNichtSchreibbareDateiBehaeltDieAlte)
{
    QTemporaryDir ordner;
    QFile alt(ordner.filePath(QStringLiteral("uvd.txt")));
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("alt");
    alt.close();
    QString meldung;
    // A path below a file, which no folder can hold.
    EXPECT_FALSE(SchildExport::Schreiben(ordner.filePath(QStringLiteral("uvd.txt/abi.txt")), {QStringLiteral("x")},
                                         TextEncoding::UTF8, meldung));
    EXPECT_TRUE(meldung.startsWith(QStringLiteral("Die Datei „abi.txt“ konnte nicht geschrieben werden.")))
        << meldung.toStdString();
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    EXPECT_EQ(alt.readAll(), QByteArray("alt"));
}

// On a full disk the export says so and keeps the file there before byte for
// byte: a small file must not vanish into a buffer that is never written.
TEST_F(SchildExportTest, AufVollemDatentraegerBleibtDieAlteDatei)
{
    QTemporaryDir ordner;
    KleinerDatentraeger datentraeger(ordner.filePath(QStringLiteral("klein")));
    if (!datentraeger.Gemountet())
        GTEST_SKIP() << "tmpfs lässt sich nicht einhängen: " << datentraeger.Fehler().toStdString();
    const QString pfad = ordner.filePath(QStringLiteral("klein/uvd.txt"));
    const QByteArray vorher(2743, 'a');
    ASSERT_TRUE(datentraeger.VollMit(QStringLiteral("uvd.txt"), vorher));
    QFile alt(pfad);

    QString meldung;
    EXPECT_FALSE(SchildExport::Schreiben(pfad, QStringList(40, QString(60, u'z')), TextEncoding::UTF8, meldung));
    EXPECT_EQ(meldung,
              QStringLiteral("Die Datei „uvd.txt“ konnte nicht geschrieben werden. Auf dem Datenträger ist "
                             "nicht genügend Platz frei."));
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    EXPECT_EQ(alt.readAll(), vorher);
    EXPECT_EQ(QDir(ordner.filePath(QStringLiteral("klein"))).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

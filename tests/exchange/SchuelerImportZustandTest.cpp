#include "core/Datensatztrenner.h"
#include "core/TextKodierung.h"
#include "exchange/ImportDatei.h"
#include "exchange/SchuelerImportZustand.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
std::string T(const QStringList& liste)
{
    return liste.join(QLatin1Char('|')).toStdString();
}

QStringList Zeilen(const ImportDatei& d, TextEncoding k = TextEncoding::UTF8)
{
    QStringList z;
    for (qint64 i = 0; i < d.Anzahl(); ++i)
        z << d.Text(i, k);
    return z;
}

// A state with a file of UTF-8 lines opened.
SchuelerImportZustand Geoeffnet(const QByteArray& inhalt)
{
    SchuelerImportZustand z;
    z.DateiUebernehmen(ImportDatei(inhalt));
    return z;
}
} // namespace

TEST(ImportDateiTest, EveryLineIsARecordWhateverItsBreak)
{
    const struct
    {
        QByteArray inhalt;
        QStringList zeilen;
    } faelle[] = {
        {"a\r\nb\n\nc\rd", {"a", "b", "", "c", "d"}},
        {"a;b\r\n", {"a;b"}},
        {"\n\n", {"", ""}},
        {"\r\n\r\nx", {"", "", "x"}},
        {"", {}},
    };
    for (const auto& f : faelle) {
        const ImportDatei d(f.inhalt);
        EXPECT_EQ(T(Zeilen(d)), T(f.zeilen)) << f.inhalt.toStdString();
        EXPECT_EQ(d.LetzterIndex(), f.zeilen.size() - 1);
    }
}

// The same names from a Windows file and a UTF-16LE file with its mark, each
// read in its own encoding; the 16-bit file is split at its 16-bit breaks.
TEST(ImportDateiTest, WindowsAndUtf16FilesGiveTheSameNames)
{
    const QString text = QStringLiteral("Müller;Jörg\r\nÖzdemir;Aylin\r\n");
    const ImportDatei windows(TextKodierung::KonvertiereEncoding(text, TextEncoding::WindowsLatin1));
    const ImportDatei utf16(QByteArray("\xFF\xFE", 2) + TextKodierung::KonvertiereEncoding(text, TextEncoding::UTF16LE));
    const QStringList namen {"Müller;Jörg", "Özdemir;Aylin"};
    EXPECT_EQ(T(Zeilen(windows, TextEncoding::WindowsLatin1)), T(namen));
    EXPECT_EQ(T(Zeilen(utf16, TextEncoding::UTF16LE)), T(namen));
    EXPECT_TRUE(utf16.ErsteZeileGueltig(TextEncoding::UTF16LE));
}

// A line break inside a quoted field belongs to the field: the record goes
// on in the next line. Which quotes open a field depends on the separator,
// so another separator splits the file anew; a quote that is never closed
// opens nothing.
TEST(ImportDateiTest, ALineBreakInsideQuotesContinuesTheRecord)
{
    const QByteArray inhalt("Name;Merkmal\r\nMeier;\"erste\r\nzweite; Zeile\"\r\nSchulz;\"x\"\r\n\"offen;y\nz");
    ImportDatei d(inhalt);
    EXPECT_EQ(T(Zeilen(d)), T({"Name;Merkmal", "Meier;\"erste\r\nzweite; Zeile\"", "Schulz;\"x\"", "\"offen;y", "z"}));
    // Each record knows the line of the file it begins on.
    EXPECT_EQ((QList<qint64> {d.Zeilennummer(0), d.Zeilennummer(1), d.Zeilennummer(2), d.Zeilennummer(3),
                              d.Zeilennummer(4), d.Zeilennummer(5)}),
              (QList<qint64> {1, 2, 4, 5, 6, 0}));
    d.TrennerSetzen(QStringLiteral(","));
    EXPECT_EQ(d.Anzahl(), 6) << "no field begins with a quote after a comma";
    EXPECT_EQ(d.Zeilennummer(5), 6);
    d.TrennerSetzen(QStringLiteral(";"));
    EXPECT_EQ(d.Anzahl(), 5);

    SchuelerImportZustand z = Geoeffnet(inhalt);
    ASSERT_TRUE(z.Schritt(true, false));
    EXPECT_EQ(T(z.zAktuelleZeileArray), T({"Meier", "erste\r\nzweite; Zeile"}));
    // A 16-bit file is split at its 16-bit quotes and breaks alike.
    const ImportDatei utf16(QByteArray("\xFF\xFE", 2) +
                            TextKodierung::KonvertiereEncoding(QStringLiteral("\"a\nb\";c\nd"), TextEncoding::UTF16LE));
    EXPECT_EQ(T(Zeilen(utf16, TextEncoding::UTF16LE)), T({"\"a\nb\";c", "d"}));
}

TEST(ImportDateiTest, AFileThatCannotBeReadIsNamed)
{
    QTemporaryDir ordner;
    QString fehler;
    const QString fehlt = ordner.filePath(QStringLiteral("fehlt.csv"));
    EXPECT_FALSE(ImportDatei::Lesen(fehlt, fehler));
    EXPECT_TRUE(fehler.contains(fehlt)) << fehler.toStdString();
    // A folder opens but gives no bytes to read.
    fehler.clear();
    EXPECT_FALSE(ImportDatei::Lesen(ordner.path(), fehler));
    EXPECT_TRUE(fehler.contains(ordner.path())) << fehler.toStdString();

    const QString da = ordner.filePath(QStringLiteral("da.csv"));
    QFile datei(da);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("a;b\nc;d");
    datei.close();
    const std::optional<ImportDatei> gelesen = ImportDatei::Lesen(da, fehler);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->Anzahl(), 2);
}

// A file beyond the import limit is refused with its name before it is read.
TEST(ImportDateiTest, AFileAbove32MBIsRefused)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("gross.csv"));
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("a;b\n");
    ASSERT_TRUE(datei.resize(Datensatztrenner::kHoechstBytes + 1));
    datei.close();
    QString fehler;
    EXPECT_FALSE(ImportDatei::Lesen(pfad, fehler));
    EXPECT_EQ(fehler, QStringLiteral("Die Datei \"%1\" ist zu groß für einen Import (höchstens 32 MB).").arg(pfad));
    ASSERT_TRUE(datei.resize(Datensatztrenner::kHoechstBytes));
    EXPECT_TRUE(ImportDatei::Lesen(pfad, fehler));
}

// Quoted fields as RFC 4180 writes them lose their quotes; a doubled quote
// inside stands for one, and a separator or line break inside splits
// nothing. Every other field stays as it stands.
TEST(SchuelerImportZustandTest, FieldsArePiecesBetweenSeparatorsWithQuoting)
{
    const struct
    {
        QByteArray zeile;
        qint64 trenner;
        QStringList felder;
    } faelle[] = {
        {"a;;", 0, {"a", "", ""}},
        {"\"a;b\";c", 0, {"a;b", "c"}},
        {"\"Müller\";\"01.02.2008\"", 0, {"Müller", "01.02.2008"}},
        {"\"Sag \"\"Hallo\"\"\";\"\"", 0, {"Sag \"Hallo\"", ""}},
        {"Peter \"Pit\";x", 0, {"Peter \"Pit\"", "x"}},
        {"\"a\"b;c", 0, {"\"a\"b", "c"}},
        {"\"offen;c", 0, {"\"offen", "c"}},
        {"\"a,b\",c", 1, {"a,b", "c"}},
        {"\"a,b\";c", 1, {"\"a", "b\";c"}},
        {"a;b\tc", 2, {"a;b", "c"}},
        {" a , b ", 1, {" a ", " b "}},
        {"x|y", 3, {"x", "y"}},
        {"ohne", 0, {"ohne"}},
    };
    for (const auto& f : faelle) {
        SchuelerImportZustand z = Geoeffnet(f.zeile);
        z.TrennerSetzen(f.trenner);
        EXPECT_EQ(T(z.zErsteZeileArray), T(f.felder)) << f.zeile.toStdString();
        EXPECT_EQ(T(z.zAktuelleZeileArray), T(f.felder)) << f.zeile.toStdString();
    }
    // Another index leaves the separator as it was.
    SchuelerImportZustand z = Geoeffnet("a;b");
    z.TrennerSetzen(4);
    EXPECT_EQ(z.Trennzeichen, QStringLiteral(";"));
    EXPECT_EQ(z.zErsteZeileArray.size(), 2);
}

TEST(SchuelerImportZustandTest, RecordCounts)
{
    const struct
    {
        QByteArray inhalt;
        QString ohne;
        QString mitErstem;
    } faelle[] = {
        {"Name;Vorname", "1 Datensätze", "0 Datensätze"},
        {"", "0 Datensätze", "0 Datensätze"},
        {"a\n\nb", "3 Datensätze", "2 Datensätze"},
    };
    for (const auto& f : faelle) {
        const SchuelerImportZustand z = Geoeffnet(f.inhalt);
        EXPECT_EQ(z.Datensatzzahl(false), f.ohne) << f.inhalt.toStdString();
        EXPECT_EQ(z.Datensatzzahl(true), f.mitErstem) << f.inhalt.toStdString();
    }
    EXPECT_EQ(SchuelerImportZustand().Datensatzzahl(false), QStringLiteral("0 Datensätze"));
}

TEST(SchuelerImportZustandTest, TheFirstLineIsTestedInTheChosenEncoding)
{
    SchuelerImportZustand z;
    EXPECT_TRUE(z.ErsteZeileGueltig()) << "without a file every encoding fits";
    z.EncodingSetzen(TextEncoding::ASCII);
    z.DateiUebernehmen(ImportDatei(QStringLiteral("Müller;Jörg\nA;B").toUtf8()));
    EXPECT_FALSE(z.ErsteZeileGueltig());
    // The file is loaded all the same, its first line read as it is.
    EXPECT_EQ(z.zAktDatensatz, 0);
    EXPECT_EQ(z.zErsteZeileArray.size(), 2);
    z.EncodingSetzen(TextEncoding::UTF8);
    EXPECT_TRUE(z.ErsteZeileGueltig());
    // The first line keeps its reading; the current record takes the new one.
    EXPECT_NE(z.zErsteZeile, QStringLiteral("Müller;Jörg"));
    ASSERT_TRUE(z.DatensatzLesen());
    EXPECT_EQ(z.zAktuelleZeile, QStringLiteral("Müller;Jörg"));
}

// The record cursor of a file of three lines, with and without the heading
// shown: where a step is possible and where the steps lead.
TEST(SchuelerImportZustandTest, TheCursorStaysWithinTheRecords)
{
    SchuelerImportZustand z = Geoeffnet("k1;k2\nA;1\nB;2");
    EXPECT_FALSE(z.VorigerMoeglich(false));
    EXPECT_TRUE(z.NaechsterMoeglich());
    EXPECT_FALSE(z.Schritt(false, false));
    EXPECT_TRUE(z.Schritt(true, false));
    EXPECT_TRUE(z.Schritt(true, false));
    EXPECT_EQ(z.zAktDatensatz, 2);
    EXPECT_EQ(T(z.zAktuelleZeileArray), "B|2");
    EXPECT_FALSE(z.NaechsterMoeglich());
    EXPECT_FALSE(z.Schritt(true, false));
    EXPECT_EQ(z.zAktDatensatz, 2);

    // With the heading shown the first line is no record to step onto.
    SchuelerImportZustand h = Geoeffnet("k1;k2\nA;1\nB;2");
    EXPECT_TRUE(h.HeaderEinschalten());
    EXPECT_EQ(h.zAktDatensatz, 1);
    EXPECT_EQ(T(h.zAktuelleZeileArray), "A|1");
    EXPECT_FALSE(h.VorigerMoeglich(true));
    EXPECT_FALSE(h.Schritt(false, true));
    EXPECT_EQ(h.zAktDatensatz, 1);
    EXPECT_FALSE(h.HeaderEinschalten()) << "only from the first line";

    SchuelerImportZustand eine = Geoeffnet("nur;eine");
    EXPECT_FALSE(eine.HeaderEinschalten());
    EXPECT_EQ(eine.zAktDatensatz, 0);
    EXPECT_FALSE(eine.VorigerMoeglich(false));
    EXPECT_FALSE(eine.NaechsterMoeglich());

    SchuelerImportZustand leer = Geoeffnet("");
    EXPECT_EQ(leer.zAktDatensatz, -1);
    EXPECT_FALSE(leer.DatensatzLesen());
    EXPECT_FALSE(leer.VorigerMoeglich(false));
    EXPECT_FALSE(leer.NaechsterMoeglich());
    EXPECT_TRUE(leer.zErsteZeileArray.isEmpty());
}

TEST(SchuelerImportZustandTest, AMappedTargetReadsItsColumnOfTheCurrentRecord)
{
    SchuelerImportZustand z = Geoeffnet("Name;Vorname;Ort\nMeier;Anna");
    EXPECT_EQ(z.zZuordnung.size(), SchuelerImportZustand::kFesteZiele);
    EXPECT_EQ(SchuelerImportZustand(3).zZuordnung.size(), SchuelerImportZustand::kFesteZiele + 3);
    z.zZuordnung[0] = 1;
    z.zZuordnung[3] = 2;
    z.zZuordnung[5] = 5;
    ASSERT_TRUE(z.Schritt(true, false));
    EXPECT_EQ(z.ErmittleInhalt(0), QStringLiteral("Anna"));
    EXPECT_EQ(z.ErmittleInhalt(3), QString()) << "the record is shorter";
    EXPECT_EQ(z.ErmittleInhalt(5), QString()) << "column 5 of three";
    EXPECT_EQ(z.ErmittleInhalt(1), QString()) << "unmapped";
    EXPECT_EQ(z.ErmittleInhalt(99), QString()) << "no such target";
}

TEST(SchuelerImportZustandTest, ADragPayloadNamesARowOfTheDataBoxOrNothing)
{
    const SchuelerImportZustand z = Geoeffnet("a;b;c;d;e");
    const struct
    {
        QString nutzlast;
        std::optional<qint64> marke;
        std::optional<qint64> spalte;
    } faelle[] = {
        {"<4>", 4, 4},
        {"<0>", 0, 0},
        {"<>", 0, 0},
        {"x<2>y<3>", 2, 2},
        {"<3", 3, 3},
        {"<2a>", 2, 2},
        {"<9>", 9, std::nullopt},
        {"<5>", 5, std::nullopt},
        {"<-1>", -1, std::nullopt},
        {"<99999999999999999999999>", 999999999999999999, std::nullopt},
        {"4", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(SchuelerImportZustand::Spaltenmarke(f.nutzlast), f.marke) << f.nutzlast.toStdString();
        EXPECT_EQ(z.Quellspalte(f.nutzlast), f.spalte) << f.nutzlast.toStdString();
    }
}

// The colours of the four key fields under each key, unmapped and with the
// name field mapped; and whether the key lets an import start.
TEST(SchuelerImportZustandTest, KeyFieldsAndTheirColours)
{
    const QColor rot(255, 0, 0), gelb(255, 255, 0), weiss(255, 255, 255);
    using Z = SchuelerImportZustand;
    const qint64 felder[] = {Z::kZielName, Z::kZielVorname, Z::kZielGeburtsdatum, Z::kZielKennung};
    const struct
    {
        qint64 schluessel;
        QColor farben[4];
        bool vollstaendig;
    } faelle[] = {
        {Z::SchluesselKomplett, {rot, rot, rot, weiss}, false},
        {Z::SchluesselName, {rot, rot, weiss, weiss}, false},
        {Z::SchluesselKennung, {weiss, weiss, weiss, rot}, false},
        {Z::SchluesselOhne, {weiss, weiss, weiss, weiss}, true},
    };
    Z z;
    for (const auto& f : faelle) {
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(z.Schluesselfarbe(felder[i], f.schluessel), f.farben[i]) << f.schluessel << " field " << i;
        EXPECT_EQ(z.SchluesselVollstaendig(f.schluessel), f.vollstaendig) << f.schluessel;
    }
    z.zZuordnung[Z::kZielName] = 0;
    for (const auto& f : faelle)
        EXPECT_EQ(z.Schluesselfarbe(Z::kZielName, f.schluessel), gelb) << f.schluessel;
    EXPECT_FALSE(z.SchluesselVollstaendig(Z::SchluesselName));
    z.zZuordnung[Z::kZielVorname] = 1;
    EXPECT_TRUE(z.SchluesselVollstaendig(Z::SchluesselName));
    EXPECT_FALSE(z.SchluesselVollstaendig(Z::SchluesselKomplett));
}

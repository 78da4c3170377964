#include "SchildFixtur.h"

#include "core/Datensatztrenner.h"
#include "exchange/SchildText.h"
#include "exchange/SchuelerBasisdaten.h"
#include "exchange/SchuelerZusatzdaten.h"

#include <QFile>

using SchildFixtur::Basiszeile;
using SchildFixtur::Zusatzzeile;

namespace
{
QStringList Namen(const Schilddaten& d)
{
    QStringList namen;
    for (qint64 i = 0; i <= d.Anzahl(); ++i)
        namen << d.LiefereSchuelerBasis(i)->Name.Roh();
    return namen;
}

Schilddaten Gelesen()
{
    Schilddaten d;
    d.DatenImportieren();
    return d;
}
} // namespace

TEST_F(SchildTest, DieGrundDateiWirdZeileFuerZeileGelesen)
{
    struct Fall
    {
        const char* wie;
        QString dateiname;
        QByteArray inhalt;
        QStringList namen;
        QString stufen;
    };
    const QString q1 =
        Basiszeile(QStringLiteral("Adam"), QStringLiteral("Eva"), QString(), QString(), QStringLiteral("Q1"));
    const QString ef = Basiszeile(QStringLiteral("Berg"), QString(), QString(), QString(), QStringLiteral(" EF "));
    const QString zwanzig = QStringList(20, QStringLiteral("Kurz")).join(QLatin1Char('|'));
    const Fall faelle[] = {
        {"Name in anderer Schreibung",
         QStringLiteral("schuelerbasisdaten.DAT"),
         SchildFixtur::Datei({q1, ef}),
         {"Adam", "Berg"},
         ",Q1,EF,"},
        {"nur die Kopfzeile", Schilddaten::Basisdatei, QByteArray("Adam|Eva\n"), {}, ","},
        {"leere Datei", Schilddaten::Basisdatei, QByteArray(), {}, ","},
        {"die Kopfzeile ohne Zeilenende", Schilddaten::Basisdatei, QByteArray("Adam|Eva"), {}, ","},
        {"leere Zeile dazwischen",
         Schilddaten::Basisdatei,
         SchildFixtur::Datei({q1, QString(), ef}),
         {"Adam", "", "Berg"},
         ",Q1,,EF,"},
        {"Zeile mit 20 Feldern", Schilddaten::Basisdatei, SchildFixtur::Datei({zwanzig}), {"Kurz"}, ",,"},
        {"letzte Zeile ohne Zeilenende, CR und LF allein",
         Schilddaten::Basisdatei,
         "Kopf\r" + q1.toUtf8() + "\n" + ef.toUtf8() + "\r" + q1.toUtf8(),
         {"Adam", "Berg", "Adam"},
         ",Q1,EF,"},
        {"andere Dateien werden übergangen",
         QStringLiteral("SchuelerBasisdaten.dat.bak"),
         SchildFixtur::Datei({q1}),
         {},
         ","},
    };
    for (const Fall& fall : faelle) {
        QDir(Ordner()).removeRecursively();
        QDir().mkpath(Ordner());
        Schreibe(fall.dateiname, fall.inhalt);
        const Schilddaten d = Gelesen();
        EXPECT_EQ(Namen(d), fall.namen) << fall.wie;
        EXPECT_EQ(d.Anzahl(), fall.namen.size() - 1) << fall.wie;
        EXPECT_EQ(d.gefundeneStufen.Ausgeben(), fall.stufen) << fall.wie;
        EXPECT_TRUE(rec->Meldungen.isEmpty()) << fall.wie;
    }
}

TEST_F(SchildTest, DieSpaltenKommenAnIhreFelder)
{
    QStringList weitere {QStringLiteral("3.9"),     QStringLiteral("40210"), QStringLiteral("Düsseldorf"),
                         QStringLiteral(" Weg 1 "), QStringLiteral("nein"),  QStringLiteral("deutsch"),
                         QStringLiteral("ev")};
    for (int i = 12; i <= 20; ++i)
        weitere << QStringLiteral("x%1").arg(i);
    const QString basis = Basiszeile(QStringLiteral("Adam"), QStringLiteral("Eva"), QStringLiteral("1.2.2005"),
                                     QStringLiteral("w"), QStringLiteral("Q1"), weitere) +
        QStringLiteral("|Spalte 22");
    const SchuelerBasisdaten b(basis.toUtf8());
    const QStringList gelesen {b.Name.Roh(),      b.Rufname.Roh(),    b.Geburtsdatum.Roh(), b.Geschlecht.Roh(),
                               b.PLZ.Roh(),       b.Ort.Roh(),        b.Strasse.Roh(),      b.Aussiedler.Roh(),
                               b.Staatsang.Roh(), b.Konfession.Roh(), b.Jahrgang.Roh()};
    EXPECT_EQ(gelesen,
              (QStringList {"Adam", "Eva", "1.2.2005", "w", "40210", "Düsseldorf", " Weg 1 ", "nein", "deutsch", "ev",
                            "Q1"}));
    EXPECT_EQ(b.Status, 3);

    const SchuelerZusatzdaten z(QByteArray("Adam|Eva|1.2.2005|Eva Maria|5|Köln|7|0211|x@y.de|10"));
    EXPECT_EQ((QStringList {z.Nachname.Roh(), z.Rufname.Roh(), z.Geburtsdatum.Roh(), z.Vornamen.Roh(),
                            z.Geburtsort.Roh(), z.Telefonnummer.Roh(), z.EMail.Roh()}),
              (QStringList {"Adam", "Eva", "1.2.2005", "Eva Maria", "Köln", "0211", "x@y.de"}));

    // A "|" inside a field shifts the columns after it.
    const SchuelerBasisdaten verschoben(QByteArray("Adam|Eva|Anna|1.2.2005"));
    EXPECT_EQ(verschoben.Geburtsdatum.Roh(), QStringLiteral("Anna"));
    EXPECT_EQ(verschoben.Geschlecht.Roh(), QStringLiteral("1.2.2005"));
}

TEST(SchildStatus, DieZahlWirdZurNullHinAbgeschnitten)
{
    const std::pair<const char*, qint64> faelle[] = {
        {"3", 3},     {"3.9", 3},
        {"-2.5", -2}, {" 12abc", 12},
        {"abc", 0},   {"", 0},
        {"+7", 7},    {".5", 0},
        {"-", 0},     {"99999999999999999999", std::numeric_limits<qint64>::max()},
        {"1e3", 1},   {"0x10", 0},
    };
    for (const auto& [text, zahl] : faelle)
        EXPECT_EQ(SchuelerBasisdaten::Zahl(QString::fromLatin1(text)), zahl) << text;
}

TEST_F(SchildTest, DieZusatzdatenWerdenUeberNameRufnameUndGeburtsdatumGefunden)
{
    Basis({});
    Zusatz({Zusatzzeile(QStringLiteral("Müller"), QStringLiteral("Jan"), QStringLiteral("1.2.2005"),
                        QStringLiteral("Jan Erster")),
            Zusatzzeile(QStringLiteral("MÜLLER"), QStringLiteral("JAN"), QStringLiteral("1.2.2005"),
                        QStringLiteral("Jan Zweiter")),
            Zusatzzeile(QStringLiteral("Berg "), QStringLiteral("Ina"), QStringLiteral("3.4.2006"),
                        QStringLiteral("Ina Maria"))});
    const Schilddaten d = Gelesen();
    ASSERT_EQ(d.AnzahlZusatz(), 2);
    struct Fall
    {
        const char* name;
        const char* rufname;
        const char* geburt;
        const char* vornamen; // nullptr: no record
    };
    const Fall faelle[] = {
        {"Müller", "Jan", "1.2.2005", "Jan Erster"}, {"müller", "jan", "1.2.2005", "Jan Erster"},
        {"MÜLLER", "JAN", "1.2.2005", "Jan Erster"}, {"Müller", "Jan", "01.02.2005", nullptr},
        {"Müller", "Jan ", "1.2.2005", nullptr},     {"Berg", "Ina", "3.4.2006", nullptr},
        {"berg ", "ina", "3.4.2006", "Ina Maria"},   {"", "", "", nullptr},
    };
    for (const Fall& f : faelle) {
        const SchuelerZusatzdaten* z =
            d.LiefereZusatzdaten(SchildText(QByteArray(f.name), 0), SchildText(QByteArray(f.rufname), 0),
                                 SchildText(QByteArray(f.geburt), 0));
        if (f.vornamen == nullptr) {
            EXPECT_EQ(z, nullptr) << f.name << "|" << f.rufname << "|" << f.geburt;
        } else {
            ASSERT_NE(z, nullptr) << f.name << "|" << f.rufname << "|" << f.geburt;
            EXPECT_EQ(z->Vornamen.Roh(), QString::fromUtf8(f.vornamen)) << f.name;
        }
    }
}

// The lookup goes through an index by surname and finds what a walk over
// the records in file order finds: records of files in other encodings and
// widths, the same name in UTF-8 and Latin-1, and thousands of others.
TEST_F(SchildTest, DieZusatzdatenFindetDerIndexWieDerGangUeberAlle)
{
    using namespace SchildFixtur;
    Schilddaten d;
    QStringList viele;
    for (int i = 0; i < 3000; ++i)
        viele << Zusatzzeile(QStringLiteral("Name%1").arg(i % 700), QStringLiteral("Ruf%1").arg(i),
                             QStringLiteral("1.1.2005"), QStringLiteral("Nr %1").arg(i));
    const QStringList weiss {Zusatzzeile(QStringLiteral("WEISS"), QStringLiteral("Ida"), QStringLiteral("3.4.2006"),
                                         QStringLiteral("ascii")),
                             Zusatzzeile(QStringLiteral("Weiß"), QStringLiteral("Ida"), QStringLiteral("3.4.2006"),
                                         QStringLiteral("erste"))};
    d.ZusatzdatenLesen(SchildFixtur::Datei(viele));
    d.ZusatzdatenLesen(SchildFixtur::Datei(weiss, TextEncoding::UTF8));
    d.ZusatzdatenLesen(SchildFixtur::Datei(weiss, TextEncoding::WindowsLatin1));
    d.ZusatzdatenLesen(QByteArray("\xFF\xFE", 2) + SchildFixtur::Datei(weiss, TextEncoding::UTF16LE));
    ASSERT_EQ(d.AnzahlZusatz(), 3000 + 6 - 1);
    struct Fall
    {
        QString name;
        TextEncoding kodierung;
        int breite;
        const char* vornamen; // nullptr: no record
    };
    const Fall faelle[] = {
        {QStringLiteral("weiß"), TextEncoding::UTF8, 0, "erste"},
        {QStringLiteral("WEIß"), TextEncoding::WindowsLatin1, 0, "erste"},
        {QStringLiteral("Weiß"), TextEncoding::UTF16LE, 1, "erste"},
        {QStringLiteral("weiss"), TextEncoding::UTF8, 0, "ascii"},
        {QStringLiteral("Weiss"), TextEncoding::UTF16BE, 2, "ascii"},
        {QStringLiteral("Weis"), TextEncoding::UTF8, 0, nullptr},
    };
    for (const Fall& f : faelle) {
        const SchildText name(TextKodierung::KonvertiereEncoding(f.name, f.kodierung), f.breite);
        const SchildText ruf(TextKodierung::KonvertiereEncoding(QStringLiteral("ida"), f.kodierung), f.breite);
        const SchildText geburt(TextKodierung::KonvertiereEncoding(QStringLiteral("3.4.2006"), f.kodierung), f.breite);
        const SchuelerZusatzdaten* z = d.LiefereZusatzdaten(name, ruf, geburt);
        if (!f.vornamen) {
            EXPECT_EQ(z, nullptr) << f.name.toStdString();
            continue;
        }
        ASSERT_NE(z, nullptr) << f.name.toStdString();
        EXPECT_EQ(z->Vornamen.Roh(), QString::fromUtf8(f.vornamen)) << f.name.toStdString();
    }
    const SchuelerZusatzdaten* z =
        d.LiefereZusatzdaten(SchildText("name13", 0), SchildText("RUF713", 0), SchildText("1.1.2005", 0));
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->Vornamen.Roh(), QStringLiteral("Nr 713"));
}

TEST_F(SchildTest, DieTexteWerdenErstBeimGebrauchInIhrerKodierungGelesen)
{
    const QStringList basis {Basiszeile(QStringLiteral("Müller"), QStringLiteral("Jürgen"), QStringLiteral("1.2.2005"),
                                        QStringLiteral("m"), QStringLiteral("Q1"),
                                        {QString(), QString(), QStringLiteral("Köln")}),
                             Basiszeile(QStringLiteral("Weiß"), QStringLiteral("Ida"), QStringLiteral("3.4.2006"),
                                        QStringLiteral("w"), QStringLiteral("EF"))};
    const QStringList zusatz {Zusatzzeile(QStringLiteral("MÜLLER"), QStringLiteral("jürgen"),
                                          QStringLiteral("1.2.2005"), QStringLiteral("Jürgen Öttö"))};
    // Each fixture as windows-1252, then as UTF-16LE with a byte-order mark,
    // read in the encoding it was written in, gives the same records.
    struct Fall
    {
        const char* wie;
        TextEncoding schreiben;
        QByteArray marke;
        TextEncoding lesen;
    };
    const Fall faelle[] = {
        {"windows-1252", TextEncoding::WindowsANSI, QByteArray(), TextEncoding::WindowsANSI},
        {"UTF-16LE mit Marke", TextEncoding::UTF16LE, QByteArray("\xFF\xFE", 2), TextEncoding::UTF16LE},
        {"UTF-16LE mit Marke, als UTF16", TextEncoding::UTF16LE, QByteArray("\xFF\xFE", 2), TextEncoding::UTF16},
        {"UTF-16BE ohne Marke", TextEncoding::UTF16BE, QByteArray(), TextEncoding::UTF16BE},
        {"UTF-8", TextEncoding::UTF8, QByteArray(), TextEncoding::UTF8},
    };
    for (const Fall& f : faelle) {
        Schreibe(Schilddaten::Basisdatei, f.marke + SchildFixtur::Datei(basis, f.schreiben));
        Schreibe(Schilddaten::Zusatzdatei, f.marke + SchildFixtur::Datei(zusatz, f.schreiben));
        const Schilddaten d = Gelesen();
        ASSERT_EQ(d.Anzahl(), 1) << f.wie;
        const SchuelerBasisdaten& b = *d.LiefereSchuelerBasis(0);
        EXPECT_EQ(b.Name.Lesen(f.lesen), QStringLiteral("Müller")) << f.wie;
        EXPECT_EQ(b.Rufname.Lesen(f.lesen), QStringLiteral("Jürgen")) << f.wie;
        EXPECT_EQ(b.Ort.Lesen(f.lesen), QStringLiteral("Köln")) << f.wie;
        EXPECT_EQ(d.LiefereSchuelerBasis(1)->Name.Lesen(f.lesen), QStringLiteral("Weiß")) << f.wie;
        EXPECT_EQ(d.gefundeneStufen.Ausgeben(), QStringLiteral(",Q1,EF,")) << f.wie;
        const SchuelerZusatzdaten* z = d.LiefereZusatzdaten(b.Name, b.Rufname, b.Geburtsdatum);
        ASSERT_NE(z, nullptr) << f.wie;
        EXPECT_EQ(z->Vornamen.Lesen(f.lesen), QStringLiteral("Jürgen Öttö")) << f.wie;
    }
    // Read in another encoding, the same bytes give other letters.
    Schreibe(Schilddaten::Basisdatei, SchildFixtur::Datei(basis, TextEncoding::WindowsANSI));
    EXPECT_NE(Gelesen().LiefereSchuelerBasis(0)->Name.Lesen(TextEncoding::UTF8), QStringLiteral("Müller"));
}

// A file beyond the import limit is named before it is read, and nothing
// is read at all.
TEST_F(SchildTest, EineDateiUeberDerGrenzeWirdNichtGelesen)
{
    Basis({Basiszeile(QStringLiteral("Adam"), QString(), QString(), QString(), QStringLiteral("Q1"))});
    QFile gross(QDir(Ordner()).filePath(Schilddaten::Zusatzdatei));
    ASSERT_TRUE(gross.open(QIODevice::WriteOnly));
    ASSERT_TRUE(gross.resize(Datensatztrenner::kHoechstBytes + 1));
    gross.close();
    const Schilddaten d = Gelesen();
    EXPECT_EQ(d.Anzahl(), -1);
    EXPECT_EQ(d.AnzahlZusatz(), -1);
    EXPECT_EQ(rec->Meldungen,
              QStringList {"Die Datei „SchuelerZusatzdaten.dat“ im Schild-Ordner ist zu groß für einen "
                           "Import (höchstens 32 MB)."});
}

TEST_F(SchildTest, FehlendeOrdnerUndDateienUndUnlesbareDateien)
{
    // Without the additional file the basic records are read, silently.
    Basis({Basiszeile(QStringLiteral("Adam"), QString(), QString(), QString(), QStringLiteral("Q1"))});
    EXPECT_EQ(Gelesen().Anzahl(), 0);
    EXPECT_TRUE(rec->Meldungen.isEmpty());

    // A file that cannot be read is named, and nothing is read at all.
    ASSERT_TRUE(QFile::link(QDir(Ordner()).filePath(QStringLiteral("fehlt")),
                            QDir(Ordner()).filePath(QStringLiteral("schuelerzusatzdaten.dat"))));
    Schilddaten unlesbar = Gelesen();
    EXPECT_EQ(unlesbar.Anzahl(), -1);
    EXPECT_EQ(unlesbar.AnzahlZusatz(), -1);
    EXPECT_EQ(unlesbar.gefundeneStufen.Anzahl(), 0);
    EXPECT_EQ(rec->Meldungen,
              QStringList {"Die Datei „schuelerzusatzdaten.dat“ im Schild-Ordner konnte nicht gelesen werden."});

    rec->Meldungen.clear();
    Schilddaten::SetzeOrdner(zTemp.filePath(QStringLiteral("Anderswo")));
    const Schilddaten ohne = Gelesen();
    EXPECT_EQ(ohne.Anzahl(), -1);
    EXPECT_EQ(ohne.gefundeneStufen.Ausgeben(), QStringLiteral(","));
    EXPECT_EQ(rec->Meldungen, QStringList {"Der Schild-Ordner konnte nicht gefunden werden."});

    // A link in place of the folder is followed.
    rec->Meldungen.clear();
    ASSERT_TRUE(QFile::link(Ordner(), zTemp.filePath(QStringLiteral("Verweis"))));
    QFile::remove(QDir(Ordner()).filePath(QStringLiteral("schuelerzusatzdaten.dat")));
    Schilddaten::SetzeOrdner(zTemp.filePath(QStringLiteral("Verweis")));
    EXPECT_EQ(Gelesen().Anzahl(), 0);
    EXPECT_TRUE(rec->Meldungen.isEmpty());
}

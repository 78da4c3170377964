/*
 * Checks general helpers: small text conversions, name order, alignment codes, identifiers, the
 * opening of help pages, and the reading of typed numbers. Most tests run a table of cases through
 * one function, but the identifier and help tests work on state shared by the whole process: the
 * random generator, the help base address, the address opener, the program folders and the dialog
 * receiver. Help tests therefore set these first, call ZeigeHilfe, look at what was opened or
 * reported, and put the settings back at the end. The help path is followed twice, once with a
 * recording function in place of the browser and once with a real shell script started as the
 * opener program.
 */
#include "core/Dialoge.h"
#include "core/Hilfsmittel.h"
#include "core/Programmordner.h"
#include "core/Zufall.h"
#include "support/DialogRecorder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <limits>
#include <string_view>
#include <vector>

using namespace Hilfsmittel;

namespace
{
// Shows texts readably in failure messages (QString has no printer of its own).
std::string S(const QString& t)
{
    return '"' + t.toStdString() + '"';
}

// Builds the text from UTF-8, so umlauts arrive as one QChar and a character beyond 16 bits, such
// as U+1F600, as two. The cases for omit and strPos depend on that difference.
QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}
} // namespace

TEST(Hilfsmittel, NurNullIstFalsch)
{
    // The comparison is exact: only the single character "0" is false. Empty text, "00", " 0" and
    // "false" are all true, so a missing value reads as true.
    struct Fall
    {
        QString text;
        bool erwartet;
    };
    const std::vector<Fall> faelle = {
        {U("0"), false}, {U("1"), true},  {U(""), true},      {U("nein"), true},
        {U(" 0"), true}, {U("00"), true}, {U("false"), true},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(StrToBool(f.text), f.erwartet) << S(f.text);
    EXPECT_EQ(BoolToStr(true), U("1"));
    EXPECT_EQ(BoolToStr(false), U("0"));
    EXPECT_FALSE(StrToBool(BoolToStr(false)));
    EXPECT_TRUE(StrToBool(BoolToStr(true)));
}

TEST(Hilfsmittel, KommaListenWerdenGetrimmtUndEingerahmt)
{
    // White space at both ends goes first, including line ends and the no-break space; then a
    // comma is added on each side that lacks one. For an empty text one comma serves as both
    // sides, so the result is "," and not ",,". Inner spaces stay, and a given ",," is not
    // shortened.
    struct Fall
    {
        QString text;
        QString erwartet;
    };
    const std::vector<Fall> faelle = {
        {U(""), U(",")},
        {U(","), U(",")},
        {U("   "), U(",")},
        {U("a,b"), U(",a,b,")},
        {U(",a,"), U(",a,")},
        {U("  7,12 "), U(",7,12,")},
        {U("\t7,12\r\n"), U(",7,12,")},
        {U(" ,12,7, "), U(",12,7,")},
        {U("a , b"), U(",a , b,")},
        {U(",,"), U(",,")},
        {U("7,"), U(",7,")},
        {U(",7"), U(",7,")},
        {U("\u00A07\u00A0"), U(",7,")},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(KommaVorneKommaHinten(f.text), f.erwartet)
            << S(f.text) << " gab " << S(KommaVorneKommaHinten(f.text));
}

TEST(Hilfsmittel, NoSpaceEntferntNurLeerzeichen)
{
    EXPECT_EQ(NoSpace(U(" a b  c ")), U("abc"));
    // Tabs and line breaks stay; the function does not remove white space in general.
    EXPECT_EQ(NoSpace(U("a\tb\nc")), U("a\tb\nc"));
    EXPECT_EQ(NoSpace(U("")), U(""));
}

TEST(Hilfsmittel, HochkommaSetztAnfuehrungszeichenOhneMaskierung)
{
    EXPECT_EQ(Hochkomma(U("Meier")), U("\"Meier\""));
    EXPECT_EQ(Hochkomma(U("")), U("\"\""));
    // An inner quotation mark is passed on as it stands, so the result here holds three of them.
    EXPECT_EQ(Hochkomma(U("a\"b")), U("\"a\"b\""));
}

TEST(Hilfsmittel, VerboteneZeichenWerdenLeerzeichenUndDieLaengeBleibt)
{
    // Each forbidden character turns into exactly one space and none are merged: in "Q1/Q2: Kurse"
    // the colon becomes a space beside the one already there, and the text keeps its 12
    // characters.
    struct Fall
    {
        QString text;
        QString erwartet;
    };
    const std::vector<Fall> faelle = {
        {U("Q1/Q2: Kurse"), U("Q1 Q2  Kurse")},
        {U("a\\b"), U("a b")},
        {U("::"), U("  ")},
        {U("Liste EF"), U("Liste EF")},
    };
    for (const Fall& f : faelle) {
        const QString ergebnis = VerboteneZeichenLoeschen(f.text);
        EXPECT_EQ(ergebnis, f.erwartet) << S(f.text) << " gab " << S(ergebnis);
        EXPECT_EQ(ergebnis.size(), f.text.size());
    }
}

TEST(Hilfsmittel, OmitEntferntZeichenAbEinerPosition)
{
    // Here p is the first character to remove, counted from 0, and n is how many go. A start
    // beyond the end or a count of 0 or less changes nothing.
    struct Fall
    {
        QString s;
        qint64 p;
        qint64 n;
        QString erwartet;
    };
    // A negative start counts as 0 and still removes the full n, so -1 with 1 takes the "a". The
    // count with the largest qint64 guards against computing p + n, which would overflow; the rest
    // of the text must simply go.
    const std::vector<Fall> faelle = {
        {U("abcdef"), 1, 2, U("adef")},
        {U("abc"), 2, 5, U("ab")},
        {U("abc"), 0, 1, U("bc")},
        {U("abc"), 0, 3, U("")},
        {U("abc"), 3, 1, U("abc")},
        {U("abc"), 10, 1, U("abc")},
        {U("abc"), 1, 0, U("abc")},
        {U("abc"), 1, -2, U("abc")},
        {U("abc"), -1, 1, U("bc")},
        {U("abc"), 1, std::numeric_limits<qint64>::max(), U("a")},
        {U(""), 0, 1, U("")},
        {U("äöü"), 1, 1, U("äü")},
        // A character beyond the 16-bit range is one character, not two.
        {U("a\U0001F600b"), 1, 1, U("ab")},
        {U("a\U0001F600b"), 2, 1, U("a\U0001F600")},
    };
    for (const Fall& f : faelle) {
        const QString ergebnis = omit(f.s, f.p, f.n);
        EXPECT_EQ(ergebnis, f.erwartet) << "omit(" << S(f.s) << ", " << f.p << ", " << f.n << ") gab " << S(ergebnis);
    }
}

TEST(Hilfsmittel, StrPosLiefertEinZeichenOderNichts)
{
    // A position outside the text gives an empty string, not an error. Positions count whole
    // characters: in "a\U0001F600b" position 1 yields both halves of the surrogate pair and
    // position 2 the "b", although the "b" is the fourth QChar.
    struct Fall
    {
        QString s;
        qint64 p;
        QString erwartet;
    };
    const std::vector<Fall> faelle = {
        {U("abc"), 0, U("a")},          {U("abc"), 2, U("c")},
        {U("abc"), 3, U("")},           {U("abc"), 100, U("")},
        {U("abc"), -1, U("")},          {U(""), 0, U("")},
        {U("Übung"), 0, U("Ü")},        {U("a\U0001F600b"), 1, U("\U0001F600")},
        {U("a\U0001F600b"), 2, U("b")},
    };
    for (const Fall& f : faelle) {
        const QString ergebnis = strPos(f.s, f.p);
        EXPECT_EQ(ergebnis, f.erwartet) << "strPos(" << S(f.s) << ", " << f.p << ") gab " << S(ergebnis);
    }
}

TEST(Hilfsmittel, NamenWerdenNachNachnameDannVornameOhneGrossKleinschreibungVerglichen)
{
    // Named explicitly so that the order does not depend on the language settings of the machine
    // running the test.
    const QLocale de(QStringLiteral("de-DE"));
    struct Fall
    {
        QString n1, v1, n2, v2;
        bool erwartet;
    };
    // The first name decides only if the surnames are equal without regard to case: "meier, Bernd"
    // is not before "Meier, Anna". Equal names give true, so the result means "not after". A
    // strict order, as std::sort requires, would need false there.
    const std::vector<Fall> faelle = {
        {U("Meier"), U("Anna"), U("Meier"), U("Anna"), true},   {U("meier"), U("Bernd"), U("Meier"), U("Anna"), false},
        {U("Meier"), U("Anna"), U("MEIER"), U("bernd"), true},  {U("meier"), U("anna"), U("Meier"), U("Anna"), true},
        {U("Meier"), U("Zoe"), U("Meyer"), U("Anna"), true},    {U("Meyer"), U("Anna"), U("Meier"), U("Zoe"), false},
        {U("Müller"), U("Anna"), U("Muster"), U("Anna"), true}, {U("Ärger"), U("Anna"), U("Zahn"), U("Anna"), true},
        {U("Zahn"), U("Anna"), U("ärger"), U("Anna"), false},   {U("Becker"), U(""), U("Becker"), U("Anna"), true},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(NameIstKleiner(f.n1, f.v1, f.n2, f.v2, de), f.erwartet)
            << S(f.n1) << " " << S(f.v1) << " vor " << S(f.n2) << " " << S(f.v2);
    }
}

TEST(Hilfsmittel, NamensvergleichFolgtDemGebietsschema)
{
    // Swedish puts "Ö" after "Z", German beside "O".
    EXPECT_TRUE(NameIstKleiner(U("Öberg"), U("A"), U("Zander"), U("A"), QLocale(QStringLiteral("de-DE"))));
    // The same pair as above with the opposite result, so the locale passed in must really reach
    // the comparison.
    EXPECT_FALSE(NameIstKleiner(U("Öberg"), U("A"), U("Zander"), U("A"), QLocale(QStringLiteral("sv-SE"))));
}

TEST(Hilfsmittel, AusrichtungenUndIhreCodes)
{
    struct Fall
    {
        qint64 code;
        QString wort;
        Textausrichtung ausrichtung;
    };
    // Codes 0 and 1 both mean left. Codes outside 0 to 3 give an empty word and the standard
    // alignment instead of an error.
    const std::vector<Fall> faelle = {
        {0, U("links"), Textausrichtung::Links},         {1, U("links"), Textausrichtung::Links},
        {2, U("zentriert"), Textausrichtung::Zentriert}, {3, U("rechts"), Textausrichtung::Rechts},
        {4, U(""), Textausrichtung::Standard},           {-1, U(""), Textausrichtung::Standard},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Richtungstext(f.code), f.wort) << "Code " << f.code;
        EXPECT_EQ(RichtungsENum(f.code), f.ausrichtung) << "Code " << f.code;
    }

    struct Wort
    {
        QString wort;
        qint64 code;
    };
    // Case is ignored, surrounding spaces are not: "Rechts" is 3, " links" is 0. An unknown word
    // gives 0, which Richtungstext turns into "links".
    const std::vector<Wort> woerter = {
        {U("links"), 1},  {U("zentriert"), 2}, {U("rechts"), 3}, {U("Rechts"), 3},
        {U("mittig"), 0}, {U(""), 0},          {U(" links"), 0},
    };
    for (const Wort& w : woerter)
        EXPECT_EQ(RichtungsCode(w.wort), w.code) << S(w.wort);

    // The overload for the enum names the standard alignment "links", while the one for codes
    // gives an empty word for a code that maps to Standard. Code 0 is left out of the round trip
    // below because it would come back as 1.
    EXPECT_EQ(Richtungstext(Textausrichtung::Standard), U("links"));
    EXPECT_EQ(Richtungstext(Textausrichtung::Links), U("links"));
    EXPECT_EQ(Richtungstext(Textausrichtung::Zentriert), U("zentriert"));
    EXPECT_EQ(Richtungstext(Textausrichtung::Rechts), U("rechts"));
    // The word shown in a chooser turns back into the stored code.
    for (qint64 code = 1; code <= 3; ++code)
        EXPECT_EQ(RichtungsCode(Richtungstext(code)), code);
}

TEST(Hilfsmittel, NeueIDHatSiebzehnBuchstabenOderZiffern)
{
    const QString a = NeueID();
    const QString b = NeueID();
    for (const QString& id : {a, b}) {
        EXPECT_EQ(id.size(), 17) << S(id);
        for (const QChar c : id)
            EXPECT_TRUE((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')) << S(id);
    }
    // With 62 characters in 17 places there are about 3 * 10^30 identifiers, so two equal ones in
    // a row point to a generator that stands still, not to chance.
    EXPECT_NE(a, b);
}

// A choice file without an identifier gives its student the identifier of
// its bytes, and a later version of the program must find him by the same
// bytes again: the values are fixed, here as Python's hashlib gives them.
TEST(Hilfsmittel, IDAusInhaltIstFestUndHaengtNurVomInhaltAb)
{
    // Stored data depends on these values. If a change makes them differ, the change is wrong and
    // not the table.
    const std::pair<QByteArray, const char*> faelle[] = {
        {QByteArray(), "p0KEcEcUeD6Odx9kn"},
        {QByteArray("Kuvra"), "E7xsDhKmFLDfir9tX"},
        {QByteArray("Kuvrb"), "vy3QaO0wniOrCGL4B"},
    };
    // The same seed is set before and after. The identifier drawn after the calls to IDAusInhalt
    // can match the first one after a fresh Seed(7) only if none of those calls took a number from
    // the generator.
    MyRandom().Seed(7);
    for (const auto& [inhalt, id] : faelle)
        EXPECT_EQ(IDAusInhalt(inhalt), QString::fromLatin1(id)) << inhalt.toStdString();
    // The shared random generator is not touched.
    const QString naechste = NeueID();
    MyRandom().Seed(7);
    EXPECT_EQ(NeueID(), naechste);
}

TEST(Hilfsmittel, NeueIDZiehtAusDemGemeinsamenZufallsgenerator)
{
    // Seeding again must repeat the identifier, which shows that NeueID draws from the generator
    // behind MyRandom() and from no other source of chance.
    MyRandom().Seed(42);
    const QString erste = NeueID();
    MyRandom().Seed(42);
    EXPECT_EQ(NeueID(), erste);

    // Over many identifiers every one of the 62 characters turns up.
    QSet<QChar> gesehen;
    // 400 identifiers of 17 characters make 6800 draws, about 110 for each of the 62 characters,
    // so a missing one means it can never be drawn. The draws go on from the fixed seed above, so
    // the outcome is the same on every run.
    for (int i = 0; i < 400; ++i) {
        for (const QChar c : NeueID())
            gesehen.insert(c);
    }
    EXPECT_EQ(gesehen.size(), 62);
}

namespace
{
// Installs a recording address opener and a help base address for one test and
// restores the empty setting and the desktop's browser afterwards.
class HilfeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The function keeps a pointer to this fixture, so it must not stay installed after the
        // test. Returning true reports the page as opened, and no browser starts.
        SetzeAdressOeffner([this](const QUrl& url) {
            // Fully encoded, because the readable form of a URL could show some escapes decoded
            // and hide what the topic tests look for.
            geoeffnet.append(url.toString(QUrl::FullyEncoded));
            return true;
        });
        // If this fails, GoogleTest skips the test body but still runs TearDown.
        ASSERT_TRUE(SetzeHilfeBasisadresse(QStringLiteral("https://hilfe.example.org/kuvra/")));
    }
    void TearDown() override
    {
        SetzeHilfeBasisadresse(QString());
        // Drops the recording function before the fixture it points to is destroyed; a later
        // ZeigeHilfe would otherwise write into freed memory.
        SetzeAdressOeffner({});
    }
    // Addresses in the order they were opened. GoogleTest builds a new fixture for each test, so
    // the list starts empty.
    QStringList geoeffnet;
};
} // namespace

TEST_F(HilfeTest, LeeresThemaOeffnetDieIndexseite)
{
    ZeigeHilfe(QString());
    EXPECT_EQ(geoeffnet, QStringList {QStringLiteral("https://hilfe.example.org/kuvra/index.html")});
}

TEST_F(HilfeTest, ThemaWirdZurSeiteUnterDerBasisadresse)
{
    ZeigeHilfe(QStringLiteral("import-csv"));
    EXPECT_EQ(geoeffnet, QStringList {QStringLiteral("https://hilfe.example.org/kuvra/import-csv.html")});
}

TEST_F(HilfeTest, ThemaBleibtEinPfadabschnitt)
{
    struct Fall
    {
        QString thema;
        QString erwartet;
    };
    // The topic is encoded before it joins the base address. An unencoded "/" could lead out of
    // the help folder, and "?" or "#" would start a query or fragment and cut the page name short.
    // The topic ".." needs no escape, since the added ".html" makes it the ordinary name
    // "...html".
    const std::vector<Fall> faelle = {
        {U("../geheim"), U("https://hilfe.example.org/kuvra/..%2Fgeheim.html")},
        {U("//andere.example.com/x"), U("https://hilfe.example.org/kuvra/%2F%2Fandere.example.com%2Fx.html")},
        {U("a?b#c"), U("https://hilfe.example.org/kuvra/a%3Fb%23c.html")},
        {U(".."), U("https://hilfe.example.org/kuvra/...html")},
        {U("ü"), U("https://hilfe.example.org/kuvra/%C3%BC.html")},
    };
    for (const Fall& f : faelle) {
        const QUrl url = HilfeAdresse(f.thema);
        EXPECT_EQ(url.toString(QUrl::FullyEncoded), f.erwartet) << S(f.thema);
        // Guards the case with two leading slashes: resolved as a relative reference, it would
        // replace the host.
        EXPECT_EQ(url.host(), U("hilfe.example.org")) << S(f.thema);
    }
}

TEST_F(HilfeTest, BasisadresseOhneSchraegstrichBekommtEinen)
{
    // Without the final slash, resolving a page name against the address would replace "hilfe"
    // instead of adding to it. The slash is added when the address is set, so HilfeBasisadresse
    // already shows it.
    ASSERT_TRUE(SetzeHilfeBasisadresse(QStringLiteral("http://localhost:8080/hilfe")));
    EXPECT_EQ(HilfeBasisadresse().toString(), U("http://localhost:8080/hilfe/"));
    ZeigeHilfe(QStringLiteral("kurswahl"));
    EXPECT_EQ(geoeffnet, QStringList {QStringLiteral("http://localhost:8080/hilfe/kurswahl.html")});

    // An address without any path gets its slash too, so the page does not run into the host name.
    ASSERT_TRUE(SetzeHilfeBasisadresse(QStringLiteral("https://hilfe.example.org")));
    EXPECT_EQ(HilfeAdresse(QString()).toString(), U("https://hilfe.example.org/index.html"));
}

TEST_F(HilfeTest, NurWebadressenWerdenAlsBasisadresseAngenommen)
{
    // Accepted are http and https with a host and without query or fragment. A page name is
    // appended to the address, and after "?seite=" or "#anker" it would no longer belong to the
    // path.
    const QStringList abgelehnt = {
        U("file:///etc/"),
        U("javascript:alert(1)"),
        U("ftp://hilfe.example.org/"),
        U("/usr/share/doc/"),
        U("hilfe.example.org/"),
        U("https:///ohne-host/"),
        U("https://hilfe.example.org/?seite="),
        U("https://hilfe.example.org/#anker"),
        U("mailto:hilfe@example.org"),
        U("http://[kaputt/"),
    };
    // A refused address must leave the earlier one in force, so each round expects the address
    // from SetUp and not an empty setting.
    for (const QString& adresse : abgelehnt) {
        EXPECT_FALSE(SetzeHilfeBasisadresse(adresse)) << S(adresse);
        EXPECT_EQ(HilfeBasisadresse().toString(), U("https://hilfe.example.org/kuvra/")) << S(adresse);
    }
    // Scheme and host are compared without case and come out in lower case; the path keeps its
    // capital K, since a web server may tell the two apart.
    EXPECT_TRUE(SetzeHilfeBasisadresse(U("HTTPS://Hilfe.Example.org/Kuvra/")));
    EXPECT_EQ(HilfeAdresse(QString()).toString(), U("https://hilfe.example.org/Kuvra/index.html"));
}

TEST_F(HilfeTest, OhneBasisadresseWirdNichtsGeoeffnet)
{
    // An empty text is a valid setting, not a refused address: the call returns true and removes
    // the address set in SetUp.
    ASSERT_TRUE(SetzeHilfeBasisadresse(QString()));
    EXPECT_TRUE(HilfeBasisadresse().isEmpty());
    // Without a base address there is no address for a topic either; an empty URL tells the caller
    // so.
    EXPECT_TRUE(HilfeAdresse(QStringLiteral("import-csv")).isEmpty());
    ZeigeHilfe(QStringLiteral("import-csv"));
    ZeigeHilfe(QString());
    EXPECT_TRUE(geoeffnet.isEmpty()) << geoeffnet.join(u' ').toStdString();
}

TEST_F(HilfeTest, OhneAdresseOeffnetDieMitgelieferteHilfe)
{
    // As installed (bin/ beside share/doc/kuvra) and in the build folder
    // (Hilfe/ beside the program); an address refused by the settings still
    // says so instead.
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QDir basis(ordner.path());
    // Creates the folders above the page as well and reports success only if bytes were written.
    // The file is closed when f goes out of scope, before ZeigeHilfe looks for it.
    const auto anlegen = [](const QString& pfad) {
        QDir().mkpath(QFileInfo(pfad).path());
        QFile f(pfad);
        return f.open(QIODevice::WriteOnly) && f.write("<html></html>") > 0;
    };
    ASSERT_TRUE(basis.mkpath(U("usr/bin")));
    ASSERT_TRUE(anlegen(basis.filePath(U("usr/share/doc/kuvra/kuvra.html"))));
    ASSERT_TRUE(anlegen(basis.filePath(U("quellen/build/Hilfe/kuvra.html"))));
    ASSERT_TRUE(SetzeHilfeBasisadresse(QString()));
    // Takes the messages in place of real dialogs, so the test can count them and none waits for a
    // click.
    auto rec = std::make_shared<DialogRecorder>();
    Dialoge::Setzen(rec);
    // The second value is the folder of the program, from which the page is searched: from usr/bin
    // it lies at ../share/doc/kuvra/kuvra.html, from the build folder at Hilfe/kuvra.html.
    Programmordner::SetzeOrte({QString(), basis.filePath(U("usr/bin")), {}});
    // The shipped help is one page, so the topic does not show in the opened address, unlike with
    // a web address.
    ZeigeHilfe(U("import-csv"));
    Programmordner::SetzeOrte({QString(), basis.filePath(U("quellen/build")), {}});
    ZeigeHilfe(QString());
    EXPECT_EQ(geoeffnet,
              (QStringList {QUrl::fromLocalFile(basis.filePath(U("usr/share/doc/kuvra/kuvra.html"))).toString(),
                            QUrl::fromLocalFile(basis.filePath(U("quellen/build/Hilfe/kuvra.html"))).toString()}));
    EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join(u'\n').toStdString();

    // Nothing shipped: the message says where to set an address.
    geoeffnet.clear();
    // This folder was never created, and neither place beside it holds a page. The list was
    // emptied just before so that it shows this call alone.
    Programmordner::SetzeOrte({QString(), basis.filePath(U("anderswo")), {}});
    ZeigeHilfe(QString());
    EXPECT_TRUE(geoeffnet.isEmpty());
    ASSERT_EQ(rec->Meldungen.size(), 1);
    // Just the beginning is compared; the advice that follows it can be reworded without breaking
    // the test.
    EXPECT_TRUE(rec->Meldungen.constFirst().startsWith(U("Für die Hilfe ist keine Adresse eingestellt.")));
    // TearDown of the fixture restores the address and the opener but not the program folders or
    // the dialog receiver, so both are put back here.
    Programmordner::OrteZuruecksetzen();
    Dialoge::Setzen(nullptr);
}

// The opener program reports success as soon as it runs; whether the page
// opened it says only by its end. A fake opener with xdg-open's statuses:
// ending at once with 3 (no program for the page) or 4 (failed) is said, for
// the shipped page and for a web page; 0 is the page opened; an end after
// the grace period is the browser's own and says nothing. The program does
// not wait for the opener in any case.
TEST(Hilfsmittel, HilfeDieNichtAufgehtWirdGemeldet)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QDir basis(ordner.path());
    ASSERT_TRUE(basis.mkpath(U("build/Hilfe")));
    QFile seite(basis.filePath(U("build/Hilfe/kuvra.html")));
    ASSERT_TRUE(seite.open(QIODevice::WriteOnly));
    seite.write("<html></html>");
    seite.close();
    // Absolute, because this very path is expected both in the message and as the argument of the
    // opener.
    const QString hilfe = QFileInfo(seite).absoluteFilePath();
    const QString oeffner = basis.filePath(U("oeffner"));
    const QString argumente = basis.filePath(U("argumente"));
    const QString fertig = basis.filePath(U("fertig"));
    auto rec = std::make_shared<DialogRecorder>();
    Dialoge::Setzen(rec);
    // An installed opener function would take the address itself; it has to be empty for the
    // opener program to be started.
    SetzeAdressOeffner({});
    // The second value is the grace period in milliseconds. The script named here is written anew
    // for each case in the loop.
    SetzeSeitenoeffner(oeffner, 1000);

    // The case "Browser läuft" ends with status 3 like the first one, but after 2 seconds and so
    // past the period of 1000 ms; the time alone makes the difference between a message and
    // silence.
    const struct
    {
        const char* Fall;
        bool Web;
        int Status;
        const char* Warten; // seconds the opener runs before it ends
        QString Meldung;    // empty: nothing is said
    } faelle[] = {
        {"kein Programm", false, 3, "0",
         U("Die Hilfe »%1« konnte nicht geöffnet werden: Für HTML-Seiten ist auf diesem Rechner kein Programm "
           "eingerichtet.")
             .arg(hilfe)},
        {"fehlgeschlagen", false, 4, "0",
         U("Die Hilfe »%1« konnte nicht geöffnet werden: Das Programm für HTML-Seiten meldet einen Fehler.").arg(hilfe)},
        {"geöffnet", false, 0, "0", QString()},
        {"Browser läuft", false, 3, "2", QString()},
        {"Web, kein Programm", true, 3, "0",
         U("Die Hilfeseite »https://hilfe.example.org/kuvra/kurswahl.html« konnte nicht geöffnet werden: Für "
           "Web-Seiten ist auf diesem Rechner kein Programm eingerichtet.")},
        {"Web, fehlgeschlagen", true, 4, "0",
         U("Die Hilfeseite »https://hilfe.example.org/kuvra/kurswahl.html« konnte nicht geöffnet werden: Das "
           "Programm für Web-Seiten meldet einen Fehler.")},
        {"Web, geöffnet", true, 0, "0", QString()},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Fall);
        // Left over from the previous case, "fertig" would end the wait below at once, and
        // "argumente" could pass off an old address as the new one.
        QFile::remove(argumente);
        QFile::remove(fertig);
        QFile skript(oeffner);
        ASSERT_TRUE(skript.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The order in the script matters: the arguments are written first and "fertig" is created
        // last, so once "fertig" exists the arguments are complete. The first arg call fills %1 to
        // %3 in one go and the second fills %4 with the status; the %s of printf is no place
        // marker for Qt and stays.
        skript.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$*\" > '%1'\nsleep %2\ntouch '%3'\nexit %4\n")
                         .arg(argumente, QString::fromLatin1(fall.Warten), fertig)
                         .arg(fall.Status)
                         .toUtf8());
        // Closing writes out the buffered text, and Linux refuses to run a file that is still open
        // for writing.
        skript.close();
        // A newly created file is not executable, so starting it as a program would fail without
        // this.
        ASSERT_TRUE(QFile::setPermissions(oeffner, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                       QFileDevice::ExeOwner));
        rec->Meldungen.clear();
        // The web cases need a base address. The others need an empty one, left over from no
        // earlier case, so that ZeigeHilfe turns to the page shipped in the build folder.
        if (fall.Web) {
            ASSERT_TRUE(SetzeHilfeBasisadresse(U("https://hilfe.example.org/kuvra/")));
        } else {
            ASSERT_TRUE(SetzeHilfeBasisadresse(QString()));
            Programmordner::SetzeOrte({QString(), basis.filePath(U("build")), {}});
        }
        ZeigeHilfe(U("kurswahl"));
        // An opener that runs on is not waited for (one that ends at once may
        // have ended; its failure is said only later, from the event loop).
        if (std::string_view(fall.Warten) != "0") {
            EXPECT_FALSE(QFile::exists(fertig)) << "auf den Öffner gewartet";
        }
        // The end of the opener is noticed through the event loop, which has not run since
        // ZeigeHilfe, so even a failing opener has caused no message yet.
        EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join(u'\n').toStdString();

        // qWaitFor handles events while it waits. The longest case sleeps 2 seconds, so 10 seconds
        // leave room for a slow machine.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(fertig); }, 10000));
        if (fall.Meldung.isEmpty()) {
            // The end of the opener is taken in before nothing counts as said.
            QTest::qWait(300);
            EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join(u'\n').toStdString();
        } else {
            // "fertig" appears shortly before the script exits, so the message may still be on its
            // way and is waited for separately.
            ASSERT_TRUE(QTest::qWaitFor([&] { return !rec->Meldungen.isEmpty(); }, 5000));
            // The whole list is compared: the failure must be reported once and not repeated.
            EXPECT_EQ(rec->Meldungen, QStringList {fall.Meldung});
        }
        QFile gegeben(argumente);
        ASSERT_TRUE(gegeben.open(QIODevice::ReadOnly));
        // The script joins its arguments with spaces, so equality also shows that the opener got
        // nothing besides the page. A shipped page is passed as a plain path, not as a file URL,
        // and the topic appears in the web address only.
        EXPECT_EQ(QString::fromUtf8(gegeben.readAll()),
                  fall.Web ? U("https://hilfe.example.org/kuvra/kurswahl.html") : hilfe);
    }
    // These settings belong to the process and not to this test; the opener must not go on
    // pointing to a script whose folder is deleted when the test ends.
    SetzeSeitenoeffner(QString());
    SetzeHilfeBasisadresse(QString());
    Programmordner::OrteZuruecksetzen();
    Dialoge::Setzen(nullptr);
}

TEST(Hilfsmittel, ZahleingabeNimmtDieFuehrendeZahlGegenNullGeschnitten)
{
    struct Fall
    {
        const char* text;
        qint64 hoechstens;
        qint64 wert;
    };
    // The largest qint64 as limit means that no upper bound applies beyond the type itself.
    constexpr qint64 ohne = std::numeric_limits<qint64>::max();
    // Reading stops at the first character that does not continue the number, and the fraction is
    // cut toward zero, so -0.5 gives 0. A value above the limit gives 0 and is not lowered to the
    // limit: 32768 with 32767 becomes 0, as do the twenty nines, which do not fit into 64 bits.
    // Exponents, "nan", "inf" and digits of other scripts are not read as numbers, so "1e3" is 1.
    const Fall faelle[] = {
        {"12", ohne, 12},          {"12,5", ohne, 12},       {"12.9", ohne, 12},        {"  7 Tage", ohne, 7},
        {"+5", ohne, 5},           {"-3", ohne, -3},         {"-0.5", ohne, 0},         {"0.5", ohne, 0},
        {".5", ohne, 0},           {"abc", ohne, 0},         {"", ohne, 0},             {"-", ohne, 0},
        {"32767", 32767, 32767},   {"32768", 32767, 0},      {"-32767", 32767, -32767}, {"99999999999999999999", ohne, 0},
        {"7", 5, 0},               {"5", 5, 5},              {"0012", 12, 12},          {"5.", ohne, 5},
        {"1e3", ohne, 1},          {"nan", ohne, 0},         {"inf", ohne, 0},          {"\u0663", ohne, 0},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Hilfsmittel::Zahleingabe(QString::fromUtf8(f.text), f.hoechstens), f.wert) << f.text;

    // The value before the cut, for entries that take any positive number.
    const std::pair<const char*, double> werte[] = {{"0.5", 0.5}, {"-2.25x", -2.25}, {"12,5", 12}, {".75", 0.75},
                                                    {"x1", 0},    {"+.", 0},         {" 3 ", 3}};
    // The fraction survives here, but just after a point: "12,5" is 12 because the comma ends the
    // number. Text that does not start with a number gives 0, even if digits follow, as in "x1".
    for (const auto& [text, wert] : werte)
        EXPECT_DOUBLE_EQ(Hilfsmittel::Zahlwert(QString::fromUtf8(text)), wert) << text;
}

// A name lengthened by the program keeps within its field: the name gives
// way at a character boundary, the addition stays whole.
TEST(Hilfsmittel, MitZusatzBleibtImFeld)
{
    // The limit counts UTF-8 bytes of name and addition together. 250 "a" and the 6 bytes of "
    // Kopie" make 256, so one "a" goes. 127 "ä" are 254 bytes; beside the 4 bytes of " - 1" there
    // is room for 251, which holds 125 whole "ä" in 250 bytes, and one byte stays unused. With a
    // limit of 1 the addition takes all the room and the name vanishes.
    const struct
    {
        QString name;
        const char* zusatz;
        qint64 bytes;
        QString ergebnis;
    } faelle[] = {
        {QStringLiteral("Abitur"), " Kopie", 255, QStringLiteral("Abitur Kopie")},
        {QString(249, u'a'), " Kopie", 255, QString(249, u'a') + QStringLiteral(" Kopie")},
        {QString(250, u'a'), " Kopie", 255, QString(249, u'a') + QStringLiteral(" Kopie")},
        {QString(127, u'ä'), " - 1", 255, QString(125, u'ä') + QStringLiteral(" - 1")},
        {QStringLiteral("ab"), "2", 1, QStringLiteral("2")},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(Hilfsmittel::MitZusatz(fall.name, QString::fromUtf8(fall.zusatz), fall.bytes), fall.ergebnis)
            << fall.name.size() << fall.zusatz;
}

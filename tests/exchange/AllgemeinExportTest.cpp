/*
 * Checks the general text export by comparing its output with exact expected bytes. Most cases
 * build a schema with Schema, turn a column into a sub-table with Untertabelle where needed, send
 * a set of students through Lauf and compare the result, split by Zeilen if single lines matter.
 * Other cases ask a box directly for its text, write a result to disk, or check the placeholder
 * codes and check-list rows offered for a schema. Settings, converters and text modules are
 * reached through the shared KUVRADaten, so they have to be in place before the run starts.
 */
#include "ExportFixtur.h"

#include "exchange/ExportInhalte.h"
#include "rules/APOGost.h"
#include "rules/Pruefliste.h"
#include "exchange/ExportLauf.h"
#include "settings/TextBaustein.h"
#include "settings/Textdaten.h"
#include "settings/Transfertabelle.h"
#include "settings/Transfertabellen.h"

#include <QDir>
#include <QFileInfo>

namespace
{
const QString kPlan = QStringLiteral("plantabelle");

// The bytes of a whole run over the set.
QByteArray Lauf(const Exportschema& schema, const Menge& schueler)
{
    ExportLauf lauf(schema, schueler);
    // A run that ends in another way marks the test as failed but still returns its bytes, so the
    // comparison that follows shows how far it got.
    EXPECT_EQ(lauf.BisZumEnde(), Auftrag::Ende::Fertig);
    return lauf.Ergebnisbytes();
}

// A schema whose first columns hold the texts, heading and rows 1 onwards.
Exportschema Schema(const QList<QStringList>& spalten, qint64 trennLinie = 1)
{
    Exportschema schema;
    // trennLinie is the number of content rows below the heading row 0. The argument lists columns
    // while cells are addressed by row first: {"Name", "<Name>"} fills (0, c) and (1, c). An empty
    // list leaves its column blank, ready for Untertabelle.
    schema.AlleTrennLinienSetzen(trennLinie);
    for (qint64 c = 0; c < spalten.size(); ++c)
        for (qint64 r = 0; r < spalten.at(c).size(); ++r)
            schema.Basis().SetzeZelle(r, c, spalten.at(c).at(r));
    return schema;
}

// Turns base column c into a sub-table column of that kind (its box is the
// one of the column's number).
void Untertabelle(Exportschema& schema, qint64 c, const QString& art, const QString& text)
{
    ExportBox& basis = schema.Basis();
    // The tag joins the kind and the column's own number with "*". That number ties the column to
    // its box, so it is read from the schema instead of being taken from c.
    basis.SetzeTag(c, art + QLatin1Char('*') + QString::number(basis.Nummer(c)));
    // The limit is inclusive: the heading row and each content row carry the text.
    for (qint64 r = 0; r <= schema.TrennLinie(); ++r)
        basis.SetzeZelle(r, c, text);
}

QStringList Zeilen(const QByteArray& bytes)
{
    // Splitting leaves one empty piece behind the final line end, which is checked and dropped. An
    // empty export therefore gives no lines. Line breaks inside quoted fields split here too, so
    // such output has to be read with CSVLesen.
    QStringList zeilen = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    EXPECT_TRUE(zeilen.last().isEmpty()) << "the last line ends with a line end";
    zeilen.removeLast();
    return zeilen;
}
} // namespace

class AllgemeinExportTest : public ExportFixtur
{ };

TEST_F(AllgemeinExportTest, WaagerechtEineUndDreiZeilen)
{
    const Exportschema eine = Schema({{"Name", "<Name>"}, {"Vorname", "<Vorname>"}});
    EXPECT_EQ(Lauf(eine, Alle()), QByteArray("Name;Vorname\nAdler;Anna\nBerg;Bj\xC3\xB6rn\nCramer;Clara\n"));

    // Three lines per record: nine data lines, the empty middle ones too;
    // the running number counts the students of the run.
    const Exportschema drei = Schema({{"", "<Name>", "", "<lfd. Nr>"}, {"", "<Vorname>"}}, 3);
    // The order of the set decides, not the name: student 3 comes first and gets number 1. The
    // second row of each record has no text but keeps its separator.
    EXPECT_EQ(Lauf(drei, Menge(QStringLiteral(",3,1,"))), QByteArray("Cramer;Clara\n;\n1;\nAdler;Anna\n;\n2;\n"));
    EXPECT_EQ(Zeilen(Lauf(drei, Alle())).size(), 9);

    // No heading text anywhere: no heading line; an empty set writes nothing.
    EXPECT_EQ(Lauf(Schema({{"", "<Name>"}}), Menge(QStringLiteral(",2,"))), QByteArray("Berg\n"));
    EXPECT_TRUE(Lauf(eine, Menge()).isEmpty());
}

TEST_F(AllgemeinExportTest, Stundenplan)
{
    // zeilen counts the data lines for the one student, planfelder the fields the timetable puts
    // into a line: the lesson number plus five or six days. A null kopf skips the check of the
    // heading.
    struct Fall
    {
        qint64 trennLinie;
        bool bisFreitag;
        qint64 erste, letzte;
        qint64 zeilen, planfelder;
        const char* kopf;
    };
    // With one content row the student gets thirteen lines, whether the last lesson is 12 or 15.
    // Seventeen content rows raise that to seventeen lines.
    const Fall faelle[] = {
        {1, true, 1, 12, 13, 6, "Name;Std;Montag;Dienstag;Mittwoch;Donnerstag;Freitag;Ende"},
        {17, true, 1, 12, 17, 6, nullptr},
        {1, false, 1, 12, 13, 7, "Name;Std;Montag;Dienstag;Mittwoch;Donnerstag;Freitag;Samstag;Ende"},
        {1, true, 1, 15, 13, 6, nullptr},
    };
    for (const Fall& f : faelle) {
        // The label joins both numbers, for instance 1712 for 17 content rows and last lesson 12.
        // The first and third case share 112 and differ in bisFreitag.
        SCOPED_TRACE(f.trennLinie * 100 + f.letzte);
        KUVRADaten::EinstellungProgramm->PlanBisFreitag = f.bisFreitag;
        KUVRADaten::EinstellungProgramm->PlanErsteStunde = f.erste;
        KUVRADaten::EinstellungProgramm->PlanLetzteStunde = f.letzte;
        Exportschema schema = Schema({{"Name", "<Name>"}, {}, {"Ende", "x"}}, f.trennLinie);
        Untertabelle(schema, 1, kPlan, QStringLiteral("Stundenplan"));
        ASSERT_TRUE(schema.MitPlan());
        const QStringList zeilen = Zeilen(Lauf(schema, Menge(QStringLiteral(",1,"))));
        // One line more than the data lines, for the heading.
        ASSERT_EQ(zeilen.size(), f.zeilen + 1);
        if (f.kopf) {
            EXPECT_EQ(zeilen.at(0), QString::fromUtf8(f.kopf));
        }
        for (qint64 i = 1; i <= f.zeilen; ++i) {
            const QStringList felder = zeilen.at(i).split(QLatin1Char(';'));
            // Name, the timetable's fields, the last column: in every line,
            // beyond the school day too.
            ASSERT_EQ(felder.size(), f.planfelder + 2) << zeilen.at(i).toStdString();
            const qint64 stunde = i + f.erste - 1;
            // The lesson number stops at the last lesson or at 13, whichever is smaller. With last
            // lesson 12 the thirteenth line has an empty number field; with 15 it still shows 13.
            EXPECT_EQ(felder.at(1), stunde <= std::min<qint64>(f.letzte, 13) ? QString::number(stunde) : QString());
        }
        // The course lies on Monday, the first field after the lesson number. Four empty days
        // follow up to Friday, five up to Saturday, and then the last column.
        EXPECT_EQ(zeilen.at(1),
                  f.bisFreitag ? QStringLiteral("Adler;1;D GK 1 (R1);;;;;x")
                               : QStringLiteral("Adler;1;D GK 1 (R1);;;;;;x"));
    }
}

TEST_F(AllgemeinExportTest, SenkrechtMitUndOhneUntertabelle)
{
    // Two content rows, a subject sub-table: per subject both rows, in the
    // order (subject 1, row 1), (subject 1, row 2), (subject 2, row 1) ...
    Exportschema schema = Schema({{"Name", "<Name>", "<Vorname>"}}, 2);
    schema.zWaagerecht = false;
    Untertabelle(schema, 1, QStringLiteral("fachtabelle"), QStringLiteral("Fächer/Kurse"));
    // A reference into the schema's own box: the cells set here take effect in the next run
    // without being handed back.
    ExportFachBox& fach = *schema.FachBox(1);
    fach.SetzeZelle(0, 0, QStringLiteral("Fach"));
    fach.SetzeZelle(1, 0, QStringLiteral("<Fach(kurz)>"));
    fach.SetzeZelle(2, 0, QStringLiteral("<Fach>"));
    // Cramer has no subject and therefore writes no line at all, while Berg writes one pair of
    // rows for the single subject. The heading appears once.
    EXPECT_EQ(Lauf(schema, Alle()),
              QByteArray("Name;Fach\n"
                         "Adler;D\nAnna;Deutsch\n"
                         "Adler;M\nAnna;Mathematik\n"
                         "Adler;E\nAnna;Englisch\n"
                         "Berg;M\nBj\xC3\xB6rn;Mathematik\n"));

    // Without a sub-table one pass over the content rows.
    Exportschema ohne = Schema({{"", "<Name>", "<Vorname>"}}, 2);
    ohne.zWaagerecht = false;
    EXPECT_EQ(Lauf(ohne, Menge(QStringLiteral(",1,"))), QByteArray("Adler\nAnna\n"));
}

TEST_F(AllgemeinExportTest, KopfDerUntertabellen)
{
    Exportschema schema = Schema({{"Name", "<Name>"}});
    Untertabelle(schema, 1, QStringLiteral("fachtabelle"), QStringLiteral("Fächer/Kurse"));
    ExportFachBox& fach = *schema.FachBox(1);
    // The sub-table's own separator differs from the ";" of the outer table, so the expected text
    // shows which fields come from the box.
    fach.Trennzeichen = QStringLiteral(",");
    fach.SetzeZelle(0, 0, QStringLiteral("Fach"));
    fach.SetzeZelle(1, 0, QStringLiteral("<Fach(kurz)>"));
    fach.SetzeZelle(0, 1, QStringLiteral("Note"));
    fach.SetzeZelle(1, 1, QStringLiteral("<Note(kurz)-0>"));
    // Set by hand because ErmittleKopf is called here without a run. Two column headings repeated
    // three times give six inner fields.
    fach.zMaxAnzahlFach = 3;
    EXPECT_EQ(fach.ErmittleKopf(), QStringLiteral("Fach,Note,Fach,Note,Fach,Note"));
    // Adler has three subjects of EF.1, Berg one: the same number of fields.
    EXPECT_EQ(Lauf(schema, Menge(QStringLiteral(",1,2,"))),
              QByteArray("Name;Fach,Note,Fach,Note,Fach,Note\n"
                         "Adler;D,10,M,10,E,10\n"
                         "Berg;M,10,,,,\n"));
    // Nobody with a subject: an empty field in the heading.
    fach.Halbjahre = Menge(QStringLiteral(",6,"));
    // The run counts the subjects anew: the 3 set above no longer shows, and the sub-table shrinks
    // to one empty field in each line.
    EXPECT_EQ(Lauf(schema, Alle()), QByteArray("Name;\nAdler;\nBerg;\nCramer;\n"));

    // A converter's input columns give no heading and no field.
    auto konverter = std::make_shared<Transfertabelle>();
    konverter->Bezeichnung = QStringLiteral("Geschlecht");
    konverter->SetzeUeberschrift(QStringLiteral("Eingabe*Ergebnis"));
    // A converter row holds the input, "*" and the result. Berg has no row here, so the converted
    // field is empty for that student.
    konverter->ZeileAnhaengen(QStringLiteral("Adler*A"));
    // Has to be in the document's collection as well: the run looks the converter up there, as the
    // last check of this test shows by replacing the collection.
    KUVRADaten::KonverterExport->Eintragen(konverter);
    Exportschema mitKonverter = Schema({{"Name", "<Name>"}, {"Kurz"}, {"Ende", "x"}});
    mitKonverter.Basis().FilterEinfuegen(*konverter, 1);
    // The input column stands directly behind the converter's column 1, and "Ende" has moved one
    // further to column 3.
    mitKonverter.Basis().SetzeZelle(1, 2, QStringLiteral("<Name>"));
    // Inserting a converter puts its name into the heading, as "Paar" in the next test shows, so
    // the wanted heading is set afterwards.
    mitKonverter.Basis().SetzeZelle(0, 1, QStringLiteral("Kurz"));
    EXPECT_EQ(Lauf(mitKonverter, Menge(QStringLiteral(",1,2,"))), QByteArray("Name;Kurz;Ende\nAdler;A;x\nBerg;;x\n"));
    // The converter gone from the document: an empty field.
    KUVRADaten::KonverterExport = std::make_shared<Transfertabellen>();
    EXPECT_EQ(Lauf(mitKonverter, Menge(QStringLiteral(",1,"))), QByteArray("Name;Kurz;Ende\nAdler;;x\n"));
}

TEST_F(AllgemeinExportTest, KonverterMitZweiEingaben)
{
    auto konverter = std::make_shared<Transfertabelle>();
    konverter->Bezeichnung = QStringLiteral("Paar");
    // With two inputs a row has three parts. The input columns follow the converter's column,
    // which is why the cells below are 1 and 2 for a converter at 0.
    konverter->SetzeEingabeSpaltenzahl(2);
    konverter->SetzeUeberschrift(QStringLiteral("Name*Vorname*Ergebnis"));
    konverter->ZeileAnhaengen(QStringLiteral("Berg*Björn*treffer;mit Trenner"));
    KUVRADaten::KonverterExport->Eintragen(konverter);
    Exportschema schema = Schema({{"K"}});
    schema.Basis().FilterEinfuegen(*konverter, 0);
    schema.Basis().SetzeZelle(1, 1, QStringLiteral("<Name>"));
    schema.Basis().SetzeZelle(1, 2, QStringLiteral("<Vorname>"));
    // The key is "Berg*Björn*"; a result holding the separator is quoted.
    EXPECT_EQ(Lauf(schema, Menge(QStringLiteral(",2,1,"))), QByteArray("Paar\n\"treffer;mit Trenner\"\n\n"));
}

TEST_F(AllgemeinExportTest, SprachtabelleWaagerechtUndSenkrecht)
{
    Exportschema schema = Schema({{"", "<Name>"}});
    Untertabelle(schema, 1, QStringLiteral("sprachtabelle"), QStringLiteral("Fremdsprachen"));
    ExportSprachBox& sprache = *schema.SprachBox(1);
    sprache.SetzeZelle(1, 0, QStringLiteral("<Sprache(kurz)>"));
    sprache.SetzeZelle(1, 1, QStringLiteral("ab <von(kurz)>"));
    // Adler's two languages set the width for all: two groups of two fields. Berg's second group
    // and both of Cramer's stay empty, so each line has five fields.
    EXPECT_EQ(Lauf(schema, Alle()), QByteArray("Adler;E;ab 5;F;ab 7\nBerg;E;ab 5;;\nCramer;;;;\n"));
    schema.zWaagerecht = false;
    // Downwards there is one line per language, so nothing is padded and Cramer, without a
    // language, is left out.
    EXPECT_EQ(Lauf(schema, Alle()), QByteArray("Adler;E;ab 5\nAdler;F;ab 7\nBerg;E;ab 5\n"));

    // One column, separator ",", four groups: the two abbreviations and two
    // empty fields.
    ExportSprachBox box;
    box.Trennzeichen = QStringLiteral(",");
    box.SetzeZelle(1, 0, QStringLiteral("<Sprache(kurz)>"));
    // A box of its own has no run to count the languages, so the number of groups is given by
    // hand.
    box.zMaxAnzahlFach = 2;
    EXPECT_EQ(box.ErmittleAusgabe(Adler.get(), 1), QStringLiteral("E,F"));
    box.zMaxAnzahlFach = 4;
    EXPECT_EQ(box.ErmittleAusgabe(Adler.get(), 1), QStringLiteral("E,F,,"));
}

TEST_F(AllgemeinExportTest, Fachauswahl)
{
    struct Fall
    {
        const char* markierung;
        const char* halbjahre;
        const char* faecher;
        const char* erwartet;
    };
    // Adler: D, M (marking 1), E (marking 5) in EF.1; F only in EF.2.
    const Fall faelle[] = {
        {"", ",0,", nullptr, "D,M,E"},     {"[]", ",0,", nullptr, "D,M,E"},      {"[*5]", ",0,", nullptr, "D,M"},
        {"[1][5]", ",0,", nullptr, "M,E"}, {"[1,5][*1]", ",0,", nullptr, "D,E"}, {"5", ",0,", nullptr, ""},
        {"", ",2,", nullptr, "F"},         {"", ",0,2,", nullptr, "D,M,E,F"},    {"", ",", nullptr, ""},
        {"", ",0,", ",M,F,", "M"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.markierung);
        ExportFachBox box;
        box.Trennzeichen = QStringLiteral(",");
        box.SetzeZelle(1, 0, QStringLiteral("<Fach(kurz)>"));
        box.MarkString = QString::fromUtf8(f.markierung);
        box.Halbjahre = Menge(QString::fromUtf8(f.halbjahre));
        // A null faecher leaves the box's own subject setting in place. In the last case F is
        // allowed but not taken in EF.1, so M alone remains.
        if (f.faecher)
            box.Faecher = Menge(QString::fromUtf8(f.faecher));
        EXPECT_EQ(box.ErmittleAusgabe(Adler.get(), 1), QString::fromUtf8(f.erwartet));
        const qint64 anzahl = box.ErmittleFachAnzahl(Adler.get());
        // The expected count comes from the commas: "D,M,E" has two and gives 3. Empty text needs
        // its own case, since it would otherwise count as 1.
        EXPECT_EQ(anzahl, QString::fromUtf8(f.erwartet).isEmpty() ? 0 : QString::fromUtf8(f.erwartet).count(',') + 1);
        // One beyond the last subject gives empty text and no error.
        EXPECT_TRUE(box.ErmittleAusgabe(Adler.get(), 1, anzahl + 1).isEmpty());
    }
}

TEST_F(AllgemeinExportTest, TrennerUndZeilenumbruchWerdenGequotet)
{
    // The name holds the separator, the street both a line break and quotation marks, so each
    // reason for quoting occurs once.
    Berg->Basis->Name = QStringLiteral("A;B");
    Berg->Basis->Strasse = QStringLiteral("Weg 1\nHinterhaus \"links\"");
    Adler->Basis->Strasse = QStringLiteral("Hof 2");
    Exportschema schema =
        Schema({{"Name", "<Name>"}, {"Straße", "<Straße>"}, {"Zitat", "\"<Vorname>\""}, {"Ende", "x"}});
    const QByteArray bytes = Lauf(schema, Menge(QStringLiteral(",1,2,")));
    // A field with a separator or line break is put in quotation marks, and the marks inside it
    // are doubled. The third column brings its own marks in the cell and is written as it stands,
    // not quoted a second time.
    EXPECT_EQ(bytes,
              QByteArray("Name;Stra\xC3\x9F"
                         "e;Zitat;Ende\n"
                         "Adler;Hof 2;\"Anna\";x\n"
                         "\"A;B\";\"Weg 1\nHinterhaus \"\"links\"\"\";\"Bj\xC3\xB6rn\";x\n"));
    // Reading back proves the quoting: the bytes hold four line ends, but one lies inside a field,
    // so three records remain.
    const QList<QStringList> gelesen = CSVLesen(bytes, QStringLiteral(";"), "utf-8");
    ASSERT_EQ(gelesen.size(), 3);
    EXPECT_EQ(gelesen.at(2),
              (QStringList {QStringLiteral("A;B"), QStringLiteral("Weg 1\nHinterhaus \"links\""),
                            QStringLiteral("Björn"), QStringLiteral("x")}));
    EXPECT_EQ(gelesen.at(1).size(), 4);
}

TEST_F(AllgemeinExportTest, KodierungenByteGenau)
{
    struct Fall
    {
        TextEncoding kodierung;
        const char* python;
        QByteArray erwartet;
    };
    // The UTF-16 bytes need an explicit length, because the literal holds zero bytes and would
    // otherwise end after the first character: eight characters make 16 bytes. No byte order mark
    // is expected in front.
    const Fall faelle[] = {
        {TextEncoding::UTF8, "utf-8", QByteArray("Bj\xC3\xB6rn|\xC3\x9F\n")},
        {TextEncoding::UTF16LE, "utf-16-le", QByteArray("B\0j\0\xF6\0r\0n\0|\0\xDF\0\n\0", 16)},
        {TextEncoding::WindowsANSI, "cp1252", QByteArray("Bj\xF6rn|\xDF\n")},
        {TextEncoding::MacRoman, "mac_roman", QByteArray("Bj\x9Arn|\xA7\n")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.python);
        Exportschema schema = Schema({{"", "<Vorname>"}, {"", "ß"}});
        schema.Basis().Trennzeichen = QStringLiteral("|");
        schema.Kodierung = f.kodierung;
        const QByteArray bytes = Lauf(schema, Menge(QStringLiteral(",2,")));
        EXPECT_EQ(bytes, f.erwartet);
        // Decoding with the codec of the same encoding has to give both letters back,
        // independently of the expected bytes above.
        EXPECT_EQ(CSVLesen(bytes, QStringLiteral("|"), f.python),
                  (QList<QStringList> {{QStringLiteral("Björn"), QStringLiteral("ß")}}));
    }
}

TEST_F(AllgemeinExportTest, SelbstbezueglicheBausteineEnden)
{
    // Both modules contain themselves. The first adds one "x" per level; the second multiplies by
    // 50 per level, so a limit on depth alone would still let the text grow enormously.
    KUVRADaten::Basistexte->Anfuegen(
        std::make_shared<TextBaustein>(1, QStringLiteral("Schleife"), QStringLiteral("x<T:Schleife>")));
    KUVRADaten::Basistexte->Anfuegen(
        std::make_shared<TextBaustein>(2, QStringLiteral("Breit"), QString(QStringLiteral("<T:Breit>")).repeated(50)));
    // A student's value that looks like a placeholder has to come out unchanged.
    Adler->Basis->Name = QStringLiteral("<Name>");
    Exportschema schema = Schema({{"", "<Name>"}, {"", "<T:Schleife>"}, {"", "<T:Breit>"}, {"", "a < b > c <d"}});
    const QStringList zeilen = Zeilen(Lauf(schema, Menge(QStringLiteral(",1,"))));
    ASSERT_EQ(zeilen.size(), 1);
    const QStringList felder = zeilen.at(0).split(QLatin1Char(';'));
    ASSERT_EQ(felder.size(), 4);
    EXPECT_EQ(felder.at(0), QStringLiteral("<Name>"));
    // Each replaced level leaves one "x" behind. Once the limit is reached, the innermost
    // placeholder stays in the text unreplaced.
    EXPECT_EQ(felder.at(1),
              QString(QLatin1Char('x')).repeated(Exportersetzung::MaxTiefe + 1) + QStringLiteral("<T:Schleife>"));
    EXPECT_TRUE(felder.at(2).startsWith(QStringLiteral("<T:Breit>")));
    // An unknown placeholder is empty, a lone "<" stays.
    EXPECT_EQ(felder.at(3), QStringLiteral("a  c <d"));
}

TEST_F(AllgemeinExportTest, SchreibenBehaeltAlteDateiBeimFehler)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Neues Schema.csv"));
    QString meldung;
    ASSERT_TRUE(ExportLauf::Schreiben(pfad, QByteArray("alt\n"), meldung));
    // The second write replaces the content as a whole: "neu" stands alone, not behind "alt".
    ASSERT_TRUE(ExportLauf::Schreiben(pfad, QByteArray("neu\n"), meldung));
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), QByteArray("neu\n"));
    datei.close();

    // A folder that does not exist: the message, and nothing written.
    const QString fehlt = ordner.filePath(QStringLiteral("fehlt/Neues Schema.csv"));
    // The false result goes with a message in meldung, which the caller can show.
    EXPECT_FALSE(ExportLauf::Schreiben(fehlt, QByteArray("anders\n"), meldung));
    EXPECT_TRUE(meldung.startsWith(QStringLiteral("Beim Export ist ein Fehler aufgetreten!")));
    EXPECT_FALSE(QFileInfo::exists(fehlt));
}

TEST_F(AllgemeinExportTest, InhaltsbaumCodes)
{
    using namespace ExportInhalte;
    // Rubric 3: the half-year set and four absence entries.
    const QList<Zeile> fehl = Zeilen(3);
    ASSERT_EQ(fehl.size(), 5);
    // Row 0 is the half-year choice itself and not an entry, so Code gives no text for it further
    // down.
    EXPECT_EQ(fehl.at(0).Nummer, 999);
    EXPECT_EQ(fehl.at(1).Name, QStringLiteral("Summe Fehlstd"));

    Wahl wahl;
    struct Schritt
    {
        qint64 zone;
        const char* menge;
    };
    // Each step toggles one half-year: 3 is added to 0, then 0 is removed. Toggling 3 again would
    // empty the set, so 0 takes its place.
    for (const Schritt& s : {Schritt {3, ",0,3,"}, Schritt {0, ",3,"}, Schritt {3, ",0,"}}) {
        wahl.Semester = Inhaltscodes::SemesterUmschalten(wahl.Semester, s.zone);
        EXPECT_EQ(wahl.Semester.Ausgeben(), QString::fromLatin1(s.menge));
    }
    // Entered as 3, 0 on purpose: the code lists the half-years in ascending order.
    wahl.Semester = Menge(QStringLiteral(",3,0,"));
    EXPECT_EQ(Code(3, fehl.at(1), wahl), QStringLiteral("<Summe Fehlstd-0,3>"));
    wahl.Semester = Menge(QStringLiteral(",4,"));
    EXPECT_EQ(Code(3, fehl.at(1), wahl), QStringLiteral("<Summe Fehlstd-4>"));
    EXPECT_TRUE(Code(3, fehl.at(0), wahl).isEmpty());

    wahl.Abifach = 3;
    EXPECT_EQ(Code(9, {QStringLiteral("Abiturfach"), 24}, wahl), QStringLiteral("<Abiturfach-A3>"));
    EXPECT_EQ(Code(9, {QStringLiteral("Lernleistung Note"), 34}, wahl), QStringLiteral("<Lernleistung Note>"));
    // wahl.Semester still holds 4 here, yet the code ends in 0: in this rubric the chosen
    // half-years do not enter the placeholder.
    EXPECT_EQ(Code(20, {QStringLiteral("Note"), 18}, wahl), QStringLiteral("<F:Note-0>"));
    EXPECT_EQ(Code(20, {QStringLiteral("Hinweis"), 105}, wahl), QStringLiteral("<F:Hinweis>"));
    EXPECT_EQ(Code(21, {QStringLiteral("Blocknummer"), 99}, wahl), QStringLiteral("<O:Blocknummer-0>"));
    EXPECT_EQ(Code(22, {QStringLiteral("Sprache"), 54}, wahl), QStringLiteral("<S:Sprache>"));
    EXPECT_EQ(Code(1, {QStringLiteral("Klasse"), 110}, wahl), QStringLiteral("<Klasse>"));
    EXPECT_EQ(Code(6, {QStringLiteral("Zusatz"), 0}, wahl), QStringLiteral("<T:Zusatz>"));
    EXPECT_EQ(Code(7, {QStringLiteral("Zusatz"), 0}, wahl), QStringLiteral("<G:Zusatz>"));

    // The modules' rubrics list the document's modules, ten rows at most.
    for (qint64 i = 0; i < 12; ++i)
        KUVRADaten::Basistexte->Anfuegen(
            std::make_shared<TextBaustein>(i + 1, QStringLiteral("Modul %1").arg(i), QString()));
    // All twelve modules are rows of the rubric; the limit of ten applies to the visible rows
    // only.
    EXPECT_EQ(Zeilen(6).size(), 12);
    EXPECT_EQ(SichtbareZeilen(6, 12), 10);
    EXPECT_TRUE(Zeilen(7).isEmpty());
}

TEST_F(AllgemeinExportTest, PrueflistenbaumMitOrdnern)
{
    APOGost version;
    // Covers the rules of the tree: a shared folder, a folder name in another case, a second
    // level, a hidden list and a list without a folder.
    for (const auto& [name, id, zeigen] :
         {std::tuple {"Gruppe/A", 4, true}, std::tuple {"Gruppe/B", 7, true}, std::tuple {"gruppe/C/D", 8, true},
          std::tuple {"Versteckt", 2, false}, std::tuple {"Einzeln", 9, true}}) {
        auto liste = std::make_shared<Pruefliste>(QString::fromUtf8(name), id);
        liste->Anzeigen = zeigen;
        version.PrueflistenEintragen(liste);
    }
    const auto zeilen = Inhaltscodes::Prueflistenzeilen(&version);
    ASSERT_EQ(zeilen.size(), 2);
    EXPECT_EQ(zeilen.at(0).Text, QStringLiteral("Gruppe"));
    EXPECT_EQ(zeilen.at(0).Id, 0);
    // "gruppe" joins "Gruppe" because case is ignored, and the first spelling names the folder.
    // The folder row has Id 0 and keeps the lists' numbers in Ids, with the entry of the same
    // position in Namen. Of "gruppe/C/D" the part "C" is shown.
    EXPECT_EQ(zeilen.at(0).Ids, (QList<qint64> {4, 7, 8}));
    EXPECT_EQ(zeilen.at(0).Namen, (QStringList {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_EQ(zeilen.at(1).Text, QStringLiteral("Einzeln"));
    EXPECT_EQ(zeilen.at(1).Id, 9);
}

// The export-schema file: exact bytes of a small schema, save → load → save,
// the converter merge, the older versions and damaged files.

#include "ExportFixtur.h"

#include "exchange/ExportschemaDatei.h"
#include "settings/Transfertabellen.h"

namespace
{
// Builds a text as the file stores it: one length byte, then the bytes. The length counts bytes
// and not characters, so "Fächer/Kurse" with its 12 characters gets 13 in UTF-8. One byte reaches
// up to 255.
QByteArray P(const QByteArray& text)
{
    return QByteArray(1, char(text.size())) + text;
}
// Builds a 16-bit number with the high byte first: 3 becomes 00 03, and -5 becomes FF FB in two's
// complement.
QByteArray I16(int wert)
{
    QByteArray b;
    b.append(char((wert >> 8) & 0xff));
    b.append(char(wert & 0xff));
    return b;
}

// Cells within a row or heading are separated by "*". Without kopf the new table keeps the heading
// it was created with.
TransfertabellePtr Konverter(const QString& name, const QStringList& zeilen, const QString& kopf = {})
{
    auto k = std::make_shared<Transfertabelle>();
    k->Bezeichnung = name;
    if (!kopf.isEmpty())
        k->SetzeUeberschrift(kopf);
    for (const QString& z : zeilen)
        k->ZeileAnhaengen(z);
    return k;
}

// Adds a converter "K" and a collection holding it to the exchange document. The collection is
// handed to Schreiben and Lesen explicitly, so a test can swap in another one to play a different
// document. VolleSchema inserts the converter, so it can only be called after SetUp.
class ExportschemaDateiTest : public ExportFixtur
{
protected:
    // Subject sub-table in column 0, a language sub-table with a closed
    // converter in column 1, a timetable in column 2, a plain column 3.
    Exportschema VolleSchema()
    {
        Exportschema s;
        s.Name = QStringLiteral("Voll");
        s.AlleTrennLinienSetzen(2);
        s.UntertabelleSetzen(0, QStringLiteral("fachtabelle"));
        auto fach = s.FachBox(0);
        fach->SetzeZelle(0, 0, QStringLiteral("Fach"));
        fach->SetzeZelle(1, 0, QStringLiteral("<Fach>"));
        fach->MarkString = QStringLiteral("[1]");
        fach->Trennzeichen = QStringLiteral(",");
        s.UntertabelleSetzen(1, QStringLiteral("sprachtabelle"));
        auto sprache = s.SprachBox(1);
        sprache->SetzeZelle(0, 0, QStringLiteral("Sprache"));
        // Inserting at column 0 pushes the cell "Sprache" to column 1. The next line therefore
        // writes "Kurz" into the converter's own column and overwrites nothing.
        sprache->FilterEinfuegen(*konverter, 0);
        sprache->SetzeZelle(0, 0, QStringLiteral("Kurz"));
        sprache->SetzeZelle(1, 1, QStringLiteral("<Sprache>"));
        // Closed only after all cells are set. The closed state matters to the tests, because
        // loading gives the converter back open.
        sprache->FilterSchliessen(0);
        s.UntertabelleSetzen(2, QStringLiteral("plantabelle"));
        s.Basis().SetzeZelle(0, 3, QStringLiteral("Name"));
        s.Basis().SetzeZelle(1, 3, QStringLiteral("<Name>"));
        s.Basis().SetzeZelle(2, 3, QStringLiteral("<Vorname>"));
        return s;
    }

    void SetUp() override
    {
        ExportFixtur::SetUp();
        konverter = Konverter(QStringLiteral("K"), {QStringLiteral("Englisch*E")}, QStringLiteral("Sprache*Kürzel"));
        dokument.Anfuegen(konverter);
    }

    TransfertabellePtr konverter;
    Transfertabellen dokument;
};

TEST_F(ExportschemaDateiTest, MinimalSchemaHasTheExactBytes)
{
    Exportschema s;
    s.Basis().SetzeZelle(0, 0, QStringLiteral("Name"));
    s.Basis().SetzeZelle(1, 0, QStringLiteral("<Name>"));
    QByteArray bytes;
    // Schreiben returns an error text, and an empty one means success; Qt treats a null and an
    // empty QString as equal.
    ASSERT_EQ(ExportschemaDatei::Schreiben(s, dokument, &bytes), QString());
    // The second number after the separator is 0 for this single column, just as the version-1
    // bytes further down have 2 there for columns 0 to 2. Each column then follows as its tag and
    // its cells, the tag's number being the column.
    const QByteArray erwartet = I16(3) + P("Neues Schema") + QByteArray(1, 1) + P("UTF-8") + P(";") + I16(1) + I16(0) +
        P("export*0") + P("Name") + P("<Name>");
    // Comparing spaced hex makes a failure show which byte differs.
    EXPECT_EQ(bytes.toHex(' '), erwartet.toHex(' '));
}

TEST_F(ExportschemaDateiTest, SaveLoadSaveIsByteIdenticalAndReopensTheConverter)
{
    const Exportschema s = VolleSchema();
    QByteArray erste;
    ASSERT_EQ(ExportschemaDatei::Schreiben(s, dokument, &erste), QString());
    const auto geladen = ExportschemaDatei::Lesen(erste, Exportschema(), dokument);
    ASSERT_TRUE(geladen.Ok) << geladen.Fehler.toStdString();
    // The document already has "K" with the same content, so the stored converter is matched with
    // it and neither added nor renamed.
    EXPECT_FALSE(geladen.KonverterHinzugefuegt);
    EXPECT_FALSE(geladen.KonverterUmbenannt);
    EXPECT_EQ(geladen.Schema.Name, QStringLiteral("Voll"));
    EXPECT_EQ(geladen.Schema.TrennLinie(), 2);
    EXPECT_TRUE(geladen.Schema.MitPlan());
    const auto sprache = geladen.Schema.SprachBox(1);
    EXPECT_EQ(sprache->Art(0), QStringLiteral("filterauf"));
    EXPECT_EQ(sprache->Zelle(0, 0), QStringLiteral("Kurz"));
    EXPECT_EQ(sprache->Zelle(0, 1), QStringLiteral("Sprache"));
    // Saved closed, yet the column behind the converter has the normal width: together with the
    // "filterauf" above this shows that it was opened on loading.
    EXPECT_EQ(sprache->Breite(1), ExportBox::Spaltenbreite);
    EXPECT_EQ(geladen.Schema.FachBox(0)->MarkString, QStringLiteral("[1]"));
    EXPECT_EQ(geladen.Schema.Basis().Zelle(2, 3), QStringLiteral("<Vorname>"));

    // Closed converters come back open; saved open, the bytes match again.
    Exportschema offen = s;
    offen.SprachBox(1)->FilterOeffnen(0);
    QByteArray erwartet, zweite;
    ASSERT_EQ(ExportschemaDatei::Schreiben(offen, dokument, &erwartet), QString());
    // Saved with the collection that loading returned, which must be enough on its own to resolve
    // the schema's converters.
    ASSERT_EQ(ExportschemaDatei::Schreiben(geladen.Schema, *geladen.Konverter, &zweite), QString());
    EXPECT_EQ(zweite.toHex(' '), erwartet.toHex(' '));
    QByteArray dritte;
    // A second round starts from bytes with an open converter, so from here on saving and loading
    // must no longer change anything.
    const auto nochmal = ExportschemaDatei::Lesen(zweite, Exportschema(), dokument);
    ASSERT_TRUE(nochmal.Ok);
    ASSERT_EQ(ExportschemaDatei::Schreiben(nochmal.Schema, dokument, &dritte), QString());
    EXPECT_EQ(dritte, zweite);
}

TEST_F(ExportschemaDateiTest, ConvertersMergeUnderAFreeName)
{
    QByteArray bytes;
    ASSERT_EQ(ExportschemaDatei::Schreiben(VolleSchema(), dokument, &bytes), QString());

    // Another document: "K" and "K1" taken by other content.
    Transfertabellen anderes;
    // Same name as the stored converter but different rows, so it cannot stand in for it. "K" and
    // "K1" are both taken, which leaves "K2" as the first free name.
    anderes.Anfuegen(Konverter(QStringLiteral("K"), {QStringLiteral("x*y")}));
    anderes.Anfuegen(Konverter(QStringLiteral("K1"), {QStringLiteral("u*v")}));
    const auto geladen = ExportschemaDatei::Lesen(bytes, Exportschema(), anderes);
    ASSERT_TRUE(geladen.Ok);
    EXPECT_TRUE(geladen.KonverterHinzugefuegt);
    EXPECT_TRUE(geladen.KonverterUmbenannt);
    // MaxTabellen gives the highest index, not the count: 1 means two tables here, and 2 means
    // three in the returned collection.
    EXPECT_EQ(anderes.MaxTabellen(), 1) << "the document's own collection is not touched";
    ASSERT_EQ(geladen.Konverter->MaxTabellen(), 2);
    EXPECT_EQ(geladen.Konverter->ZeigeTabelle(2)->Bezeichnung, QStringLiteral("K2"));
    // The column has to follow the renaming; under the old name it would use the other document's
    // "K" with the row x*y.
    EXPECT_EQ(geladen.Schema.SprachBox(1)->KonverterName(0), QStringLiteral("K2"));

    // Loaded over a schema with a timetable elsewhere: only the stored one.
    Exportschema mitPlan;
    // Column 5 lies beyond the stored columns 0 to 3, so loading has to clear it although the file
    // says nothing about it.
    mitPlan.UntertabelleSetzen(5, QStringLiteral("plantabelle"));
    const auto ueber = ExportschemaDatei::Lesen(bytes, mitPlan, dokument);
    ASSERT_TRUE(ueber.Ok);
    EXPECT_EQ(ueber.Schema.Basis().Art(5), QStringLiteral("export"));
    EXPECT_EQ(ueber.Schema.Basis().Art(2), QStringLiteral("plantabelle"));

    // An empty document takes it under its own name.
    const auto leer = ExportschemaDatei::Lesen(bytes, Exportschema(), Transfertabellen());
    ASSERT_TRUE(leer.Ok);
    EXPECT_TRUE(leer.KonverterHinzugefuegt);
    EXPECT_FALSE(leer.KonverterUmbenannt);
}

TEST_F(ExportschemaDateiTest, SaveRefusesWhatTheFileCannotHold)
{
    Exportschema s = VolleSchema();
    // Recognisable old content shows below that a refused save leaves the output buffer as it was.
    QByteArray bytes = "alt";
    const QString fehlt = ExportschemaDatei::Schreiben(s, Transfertabellen(), &bytes);
    EXPECT_TRUE(fehlt.contains(QStringLiteral("„K“"))) << fehlt.toStdString();
    // Messages count columns from 1: column 0 of the language sub-table in schema column 1 is
    // reported as column 1 in column 2.
    EXPECT_TRUE(fehlt.contains(QStringLiteral("Spalte 1 der Sprachtabelle in Spalte 2"))) << fehlt.toStdString();
    EXPECT_EQ(bytes, QByteArray("alt"));

    // 300 characters do not fit a length held in one byte. The matching document is passed this
    // time, so the missing converter cannot be the reason for the refusal. Cell (1, 3) is named as
    // column 4, row 1, because row 0 is the heading.
    s.Basis().SetzeZelle(1, 3, QString(300, QLatin1Char('x')));
    const QString lang = ExportschemaDatei::Schreiben(s, dokument, &bytes);
    EXPECT_TRUE(lang.contains(QStringLiteral("Spalte 4, Zeile 1"))) << lang.toStdString();
    EXPECT_EQ(bytes, QByteArray("alt"));
}

TEST_F(ExportschemaDateiTest, OlderVersions)
{
    // Version 1: N = 2, column 0 plain, column 1 a subject sub-table, column
    // 2 a language sub-table, each with its version-1 section.
    const QByteArray kopf = P("Alt") + QByteArray(1, 1) + P("UTF-8") + P(";") + I16(2) + I16(2);
    // The sets ",D," and ",0," have a two-byte length in front, 3 for each, while the other texts
    // have one byte. The bytes contain no column tags; those checked below are produced by the
    // reading.
    const QByteArray v1 = I16(1) + kopf + P("<Name>") + P("") + P("x") + P("Fächer/Kurse") + I16(3) + ",D," +
        I16(3) + ",0," + P("") + P(",") + I16(2) + I16(0) + P("<Fach>") + P("") + P("") + P("Fremdsprachen") +
        P(";") + I16(1) + I16(0) + P("<Sprache>");
    const auto eins = ExportschemaDatei::Lesen(v1, Exportschema(), dokument);
    ASSERT_TRUE(eins.Ok) << eins.Fehler.toStdString();
    const ExportBox& b = eins.Schema.Basis();
    EXPECT_EQ(b.Tag(0), QStringLiteral("export*0"));
    EXPECT_EQ(b.Zelle(0, 0), QString());
    EXPECT_EQ(b.Zelle(1, 0), QStringLiteral("<Name>"));
    EXPECT_EQ(b.Tag(1), QStringLiteral("fachtabelle*1"));
    EXPECT_EQ(b.Zelle(0, 1), QStringLiteral("Fächer/Kurse"));
    EXPECT_EQ(eins.Schema.FachBox(1)->Zelle(1, 0), QStringLiteral("<Fach>"));
    EXPECT_EQ(eins.Schema.FachBox(1)->Trennzeichen, QStringLiteral(","));
    EXPECT_EQ(b.Tag(2), QStringLiteral("sprachtabelle*2"));
    EXPECT_EQ(eins.Schema.SprachBox(2)->Zelle(1, 0), QStringLiteral("<Sprache>"));

    // Version 2 reads like version 3.
    QByteArray v3;
    ASSERT_EQ(ExportschemaDatei::Schreiben(VolleSchema(), dokument, &v3), QString());
    QByteArray v2 = v3;
    // Byte 1 is the low byte of the leading version number, so 00 03 becomes 00 02 and everything
    // behind it stays the same.
    v2[1] = 2;
    const auto zwei = ExportschemaDatei::Lesen(v2, Exportschema(), dokument);
    ASSERT_TRUE(zwei.Ok);
    QByteArray wieder;
    ASSERT_EQ(ExportschemaDatei::Schreiben(zwei.Schema, dokument, &wieder), QString());
    // Version 3 makes the same round trip, because v3 was saved with a closed converter that
    // loading opens; its original bytes would not match.
    const auto drei = ExportschemaDatei::Lesen(v3, Exportschema(), dokument);
    ASSERT_TRUE(drei.Ok);
    QByteArray wiederDrei;
    ASSERT_EQ(ExportschemaDatei::Schreiben(drei.Schema, dokument, &wiederDrei), QString());
    EXPECT_EQ(wieder, wiederDrei);

    // Version 0: the header only.
    const auto null = ExportschemaDatei::Lesen(I16(0) + kopf + P("ignoriert"), VolleSchema(), dokument);
    ASSERT_TRUE(null.Ok);
    EXPECT_EQ(null.Schema.Name, QStringLiteral("Alt"));
    EXPECT_EQ(null.Schema.TrennLinie(), 2);
    EXPECT_EQ(null.Schema.Basis().Zelle(1, 3), QString());
    EXPECT_EQ(null.Schema.Basis().Tag(0), QStringLiteral("export*0"));

    // Version 4 is refused.
    EXPECT_FALSE(ExportschemaDatei::Lesen(I16(4) + kopf, Exportschema(), dokument).Ok);
    // The version can be read even where Lesen refuses the file, but it needs both bytes: a single
    // one gives nullopt.
    EXPECT_EQ(ExportschemaDatei::LeseVersion(I16(4)), 4);
    EXPECT_EQ(ExportschemaDatei::LeseVersion(QByteArray(1, 0)), std::nullopt);
}

TEST_F(ExportschemaDateiTest, EveryCutAndDamagedCountIsRefused)
{
    QByteArray bytes;
    ASSERT_EQ(ExportschemaDatei::Schreiben(VolleSchema(), dokument, &bytes), QString());
    // Runs over every proper prefix, from no bytes up to all but the last. The document is empty,
    // so the complete file would add its converter; a cut one must not report that, even if the
    // cut comes after the converter's data.
    for (qsizetype n = 0; n < bytes.size(); ++n) {
        const auto geladen = ExportschemaDatei::Lesen(bytes.left(n), Exportschema(), Transfertabellen());
        EXPECT_FALSE(geladen.Ok) << "cut at " << n;
        EXPECT_FALSE(geladen.KonverterHinzugefuegt) << "cut at " << n;
        EXPECT_FALSE(geladen.Fehler.isEmpty()) << "cut at " << n;
    }
    const QByteArray kopf = I16(3) + P("S") + QByteArray(1, 1) + P("UTF-8") + P(";");
    // Each entry breaks one thing in an otherwise valid header: the first number with 0 and 18,
    // the second with -5 and with 30000 although only one text follows, and last a tag whose
    // number 999 is not that of its column.
    for (const QByteArray& kaputt : {kopf + I16(0) + I16(0), kopf + I16(18) + I16(0), kopf + I16(1) + I16(-5),
                                     kopf + I16(1) + I16(30000) + P("export"),
                                     kopf + I16(1) + I16(0) + P("fachtabelle*999") + P("") + P("")}) {
        EXPECT_FALSE(ExportschemaDatei::Lesen(kaputt, Exportschema(), dokument).Ok) << kaputt.toHex().toStdString();
    }
}
} // namespace

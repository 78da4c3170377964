// The template files of the lists folder: the bytes of version 2, reading
// versions 1 and 2, the folder scan, and saves that write only changed
// templates, each under a name of its own, by way of a temporary file.

#include "Listenfixtur.h"
#include "support/KleinerDatentraeger.h"

#include "lists/Listenvorlagendatei.h"

#include <QDataStream>
#include <QFileInfo>

namespace
{
// A text is one length byte followed by its bytes, so "Kopf" becomes 04 and four bytes. The length
// counts bytes, not characters, and a text over 255 bytes would not fit.
QByteArray P(const char* text)
{
    const QByteArray t(text);
    return QByteArray(1, static_cast<char>(t.size())) + t;
}

// High byte first, independent of the machine: 120 becomes 00 78. Negative numbers keep their
// two's complement form.
QByteArray I16(qint16 wert)
{
    QByteArray b(2, '\0');
    b[0] = static_cast<char>((wert >> 8) & 0xff);
    b[1] = static_cast<char>(wert & 0xff);
    return b;
}

// A version 1 or 2 file with one column "<Name>" of width 120.
QByteArray Datei(const char* version, const char* name, bool standard, qint64 vertikal, qint64 horizontal)
{
    // The versions differ in the two line fields: 16-bit numbers in version 1, single bytes in
    // version 2. The rest of the record is built the same for both.
    const bool v1 = QByteArray(version) == "Version 1";
    const auto linie = [&](qint64 wert) { return v1 ? I16(static_cast<qint16>(wert)) : QByteArray(1, char(wert)); };
    // The column count is fixed at 1, followed by the standard flag and the lines. The four column
    // flags stand for bold, underlined, italic and marked, so this column is bold and italic. The
    // reading tests rely on these values.
    return P(version) + P(name) + I16(1) + QByteArray(1, char(standard)) + linie(vertikal) + linie(horizontal) +
        I16(18) + P("Courier") + I16(10) + P("Kopf") + I16(120) + P("<Name>") + I16(3) +
        QByteArray("\x01\x00\x01\x00", 4) + P("Name");
}

// The file read independently of the program's stream: Qt's data stream is
// big-endian, its eight-bit reads are the flags and the lengths.
struct Unabhaengig
{
    explicit Unabhaengig(const QByteArray& bytes)
        : s(bytes)
    {
    }
    // Reads the length byte and then exactly that many raw bytes. Qt's own string operators are no
    // use here, because they expect a different length field.
    QString Text()
    {
        quint8 n = 0;
        s >> n;
        QByteArray b(n, '\0');
        s.readRawData(b.data(), n);
        return QString::fromUtf8(b);
    }
    qint16 Zahl()
    {
        qint16 z = 0;
        s >> z;
        return z;
    }
    quint8 Flag()
    {
        quint8 f = 0;
        s >> f;
        return f;
    }
    // Open to the test so that it can check at the end that no byte is left over and no read
    // failed.
    QDataStream s;
};

} // namespace

using VorlagendateiTest = Listenfixtur;

TEST_F(VorlagendateiTest, KopfOhneSpaltenByteFuerByte)
{
    Tabellendaten d;
    // No columns, so the file ends after the heading. The colon cannot stay in the file name and
    // becomes a blank there, while the name inside the file keeps it.
    auto t = std::make_shared<EinfacheTabelle>(QStringLiteral("A:B"), 0);
    t->Aktuell = true;
    // Without the change mark the save would skip this template and write no file.
    t->Geaendert();
    d.KLEinfuegen(t);
    ASSERT_TRUE(d.Speichern());
    EXPECT_EQ(Eintraege(), QStringList({"A B.kkl"}));
    EXPECT_EQ(t->FileName, QStringLiteral("A B.kkl"));
    EXPECT_FALSE(t->IstGeaendert());
    // After the column count come the standard flag and both line flags, then the defaults of a
    // new template: height 16, Arial 12 and an empty heading, which is a single zero byte.
    const QByteArray erwartet =
        P("Version 2") + P("A:B") + I16(0) + QByteArray("\x01\x00\x00", 3) + I16(16) + P("Arial") + I16(12) + P("");
    // Hex text makes the differing byte visible when the comparison fails.
    EXPECT_EQ(Inhalt(QStringLiteral("A B.kkl")).toHex(' '), erwartet.toHex(' '));

    // A second store reads the folder again, so these values come from the file and not from the
    // object that was saved.
    const Tabellendaten wieder;
    ASSERT_EQ(wieder.KLMaxTabellen(), 0);
    const EinfacheTabellePtr w = wieder.ZeigeKursliste(0);
    EXPECT_EQ(w->Name, QStringLiteral("A:B"));
    EXPECT_EQ(w->SpaltenAnzahl(), 0);
    EXPECT_TRUE(w->Aktuell);
    EXPECT_FALSE(w->LinienVertikal);
    EXPECT_FALSE(w->LinienHorizontal);
    EXPECT_EQ(w->ReihenHoehe, 16);
    EXPECT_EQ(w->Schriftart, QStringLiteral("Arial"));
    EXPECT_EQ(w->Schriftgroesse, 12);
    EXPECT_EQ(w->FileName, QStringLiteral("A B.kkl"));
    EXPECT_FALSE(w->IstGeaendert());
}

TEST_F(VorlagendateiTest, SpaltenGelesenVonUnabhaengigemLeser)
{
    Tabellendaten d;
    auto t = std::make_shared<EinfacheTabelle>(QStringLiteral("Jahrgang Ä"), 2);
    t->LinienVertikal = true;
    // A negative height and a font size above 255 show that both fields are signed 16-bit numbers;
    // a single byte could hold neither.
    t->ReihenHoehe = -3;
    t->Schriftgroesse = 300;
    t->TabellenUeberschrift = QStringLiteral("Übersicht");
    t->Spalte(0)->Breite = 260;
    t->Spalte(0)->KursInfo = QStringLiteral("<Name, Vorname>");
    t->Spalte(0)->Ueberschrift = QStringLiteral("Schüler");
    t->Spalte(0)->Unterstrichen = true;
    // The second column leaves width, content and heading at their defaults, so the reader below
    // expects 100 and two empty texts for it.
    t->Spalte(1)->Ausrichtung = 4;
    t->Spalte(1)->Markierung = true;
    t->Aktuell = true;
    t->Geaendert();
    d.GLEinfuegen(t);
    ASSERT_TRUE(d.Speichern());

    Unabhaengig u(Inhalt(QStringLiteral("Jahrgang Ä.kgl")));
    EXPECT_EQ(u.Text(), QStringLiteral("Version 2"));
    EXPECT_EQ(u.Text(), QStringLiteral("Jahrgang Ä"));
    EXPECT_EQ(u.Zahl(), 2);
    // The writer keeps the standard flag; the reader drops it for overall lists.
    EXPECT_EQ(u.Flag(), 1);
    EXPECT_EQ(u.Flag(), 1);
    EXPECT_EQ(u.Flag(), 0);
    EXPECT_EQ(u.Zahl(), -3);
    EXPECT_EQ(u.Text(), QStringLiteral("Arial"));
    EXPECT_EQ(u.Zahl(), 300);
    EXPECT_EQ(u.Text(), QStringLiteral("Übersicht"));
    EXPECT_EQ(u.Zahl(), 260);
    EXPECT_EQ(u.Text(), QStringLiteral("<Name, Vorname>"));
    EXPECT_EQ(u.Zahl(), 1);
    // Bold, underlined, italic, marked.
    EXPECT_EQ(QList<int>({u.Flag(), u.Flag(), u.Flag(), u.Flag()}), QList<int>({0, 1, 0, 0}));
    EXPECT_EQ(u.Text(), QStringLiteral("Schüler"));
    EXPECT_EQ(u.Zahl(), 100);
    EXPECT_EQ(u.Text(), QString());
    EXPECT_EQ(u.Zahl(), 4);
    // Calls inside a braced list run from left to right, so the flags are read in file order. As
    // arguments of an ordinary call their order would be open.
    EXPECT_EQ(QList<int>({u.Flag(), u.Flag(), u.Flag(), u.Flag()}), QList<int>({0, 0, 0, 1}));
    EXPECT_EQ(u.Text(), QString());
    // The end has been reached exactly: the writer put nothing after the last column heading.
    EXPECT_TRUE(u.s.atEnd());
    EXPECT_EQ(u.s.status(), QDataStream::Ok);

    const Tabellendaten wieder;
    ASSERT_EQ(wieder.GLMaxTabellen(), 0);
    const EinfacheTabellePtr w = wieder.ZeigeGesamtliste(0);
    EXPECT_FALSE(w->Aktuell);
    EXPECT_EQ(w->ReihenHoehe, -3);
    EXPECT_EQ(w->BreitenString(), QStringLiteral("260,100"));
    EXPECT_TRUE(w->Spalte(0)->Unterstrichen);
    EXPECT_FALSE(w->Spalte(0)->Kursiv);
    // Number 4 in the file is decimal alignment.
    EXPECT_EQ(w->Spalte(1)->Alignment(), Spaltenausrichtung::Dezimal);
}

TEST_F(VorlagendateiTest, BeideVersionenUndDieStandardmarke)
{
    // The line fields are coded differently per version. In version 2 a 1 means lines. In version
    // 1 a 1 means none, while 0 and 2 both give lines: c.kkl holds 1 and 0 and loads as no
    // vertical but horizontal lines. The standard flag survives for course lists alone, so b.kgl
    // loses it.
    const struct
    {
        const char* datei;
        const char* version;
        bool standard;
        qint64 vertikal, horizontal;
        bool erwartetStandard, erwartetVertikal, erwartetHorizontal;
    } faelle[] = {
        {"a.kkl", "Version 2", true, 1, 0, true, true, false},
        {"b.kgl", "Version 2", true, 0, 1, false, false, true},
        {"c.kkl", "Version 1", true, 1, 0, true, false, true},
        {"d.kgl", "Version 1", false, 2, 1, false, true, false},
    };
    // Each template is named after its file without the extension.
    for (const auto& f : faelle)
        Ablegen(QString::fromUtf8(f.datei),
                Datei(f.version, QByteArray(f.datei).left(1).constData(), f.standard, f.vertikal, f.horizontal));
    Tabellendaten d;
    // None of the four files may be reported as damaged; if one is, the message text appears in
    // the test output.
    EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join(u'\n').toStdString();
    ASSERT_EQ(d.KLMaxTabellen(), 1);
    ASSERT_EQ(d.GLMaxTabellen(), 1);
    for (const auto& f : faelle) {
        // The extension decides which set a file belongs to; nothing in its content says so.
        const bool kurs = QByteArray(f.datei).endsWith("kkl");
        const QString name = QString::fromUtf8(f.datei).left(1);
        const EinfacheTabellePtr t =
            kurs ? d.ZeigeKursliste(d.KLPosition(name)) : d.ZeigeGesamtliste(d.GLPosition(name));
        // Stops here on a wrong name, because an unknown name would yield position 0 and the
        // checks below would run on another template.
        ASSERT_EQ(t->Name, name);
        EXPECT_EQ(t->Aktuell, f.erwartetStandard) << f.datei;
        EXPECT_EQ(t->LinienVertikal, f.erwartetVertikal) << f.datei;
        EXPECT_EQ(t->LinienHorizontal, f.erwartetHorizontal) << f.datei;
        EXPECT_EQ(t->ReihenHoehe, 18);
        EXPECT_EQ(t->Schriftart, QStringLiteral("Courier"));
        EXPECT_EQ(t->TabellenUeberschrift, QStringLiteral("Kopf"));
        ASSERT_EQ(t->SpaltenAnzahl(), 1);
        EXPECT_EQ(t->Spalte(0)->Breite, 120);
        EXPECT_EQ(t->Spalte(0)->KursInfo, QStringLiteral("<Name>"));
        EXPECT_EQ(t->Spalte(0)->Ausrichtung, 3);
        EXPECT_TRUE(t->Spalte(0)->Fett);
        EXPECT_TRUE(t->Spalte(0)->Kursiv);
        EXPECT_FALSE(t->Spalte(0)->Unterstrichen);
        EXPECT_EQ(t->Spalte(0)->Ueberschrift, QStringLiteral("Name"));
        EXPECT_EQ(t->FileName, QString::fromUtf8(f.datei));
        EXPECT_FALSE(t->IstGeaendert());
    }
    // A version 1 template saved after a change is written as version 2.
    d.ZeigeKursliste(d.KLPosition(QStringLiteral("c")))->SpalteAnfuegen();
    ASSERT_TRUE(d.Speichern());
    // The header now shows two columns, and the lines are single bytes, 0 and 1, translated from
    // the 1 and 0 of version 1.
    EXPECT_TRUE(
        Inhalt(QStringLiteral("c.kkl")).startsWith(P("Version 2") + P("c") + I16(2) + QByteArray("\x01\x00\x01", 3)));
    // The unchanged neighbour keeps its version 1 bytes: loading does not convert a file, and a
    // save leaves it alone.
    EXPECT_EQ(Inhalt(QStringLiteral("d.kgl")), Datei("Version 1", "d", false, 2, 1));
}

TEST_F(VorlagendateiTest, OrdnerscanUebergehtFremdesUndMeldetBeschaedigtes)
{
    Ablegen(QStringLiteral("gut.kkl"), Datei("Version 2", "Gut", false, 0, 0));
    Ablegen(QStringLiteral("später.kkl"), Datei("Version 3", "Später", false, 0, 0));
    // Read as a template, the first character "<" is a length of 60, with only five bytes behind
    // it. Together with the empty file this covers content that fails at the very start.
    Ablegen(QStringLiteral("fremd.kgl"), "<html>");
    Ablegen(QStringLiteral("leer.kgl"), QByteArray());
    // A valid template under another extension is passed over without a message.
    Ablegen(QStringLiteral("notiz.txt"), Datei("Version 2", "Notiz", false, 0, 0));
    // Cut in its column record, and a count the bytes cannot hold.
    Ablegen(QStringLiteral("kurz.kkl"), Datei("Version 2", "Kurz", false, 0, 0).chopped(3));
    QByteArray zuViele = Datei("Version 2", "Viele", false, 0, 0);
    // The column count follows the two texts, at byte 10 + 6 = 16. It now promises 30000 columns
    // while the file holds one, so the reader has to notice that the data cannot suffice.
    zuViele.replace(P("Version 2").size() + P("Viele").size(), 2, I16(30000));
    Ablegen(QStringLiteral("viele.kkl"), zuViele);
    // Subfolders are not searched, and a folder whose name ends in .kkl is not taken for a
    // template.
    ASSERT_TRUE(QDir(ordner).mkdir(QStringLiteral("Unterordner")));
    Ablegen(QStringLiteral("Unterordner/tief.kkl"), Datei("Version 2", "Tief", false, 0, 0));
    ASSERT_TRUE(QDir(ordner).mkdir(QStringLiteral("ordner.kkl")));

    const Tabellendaten d;
    EXPECT_EQ(d.KLMaxTabellen(), 0);
    // Of everything placed in the folder just one template loads.
    EXPECT_EQ(d.KLBezeichnung(0), QStringLiteral("Gut"));
    EXPECT_EQ(d.GLMaxTabellen(), -1);
    // Foreign versions go without a word, damaged files are named.
    EXPECT_EQ(rec->Meldungen,
              QStringList({"Die Listenvorlagen „fremd.kgl“, „kurz.kkl“, „leer.kgl“, „viele.kkl“ "
                           "sind beschädigt und wurden nicht geladen."}));
    EXPECT_TRUE(rec->Anfragen.isEmpty());
}

// A template too large to be one is not called damaged: the message says
// why it was not loaded.
TEST_F(VorlagendateiTest, ZuGrosseVorlageWirdMitGrundGemeldet)
{
    Ablegen(QStringLiteral("gut.kkl"), Datei("Version 2", "Gut", false, 0, 0));
    QFile gross(QDir(ordner).filePath(QStringLiteral("gross.kgl")));
    ASSERT_TRUE(gross.open(QIODevice::WriteOnly));
    // One byte above the limit is the smallest size that must be refused. Resizing gives the file
    // its length without building the content in memory.
    ASSERT_TRUE(gross.resize(Listenvorlagendatei::MaxBytes + 1));
    // Closed before the scan, so the store meets a finished file.
    gross.close();
    const Tabellendaten d;
    EXPECT_EQ(d.KLMaxTabellen(), 0);
    EXPECT_EQ(d.GLMaxTabellen(), -1);
    EXPECT_EQ(rec->Meldungen,
              QStringList({"Diese Listenvorlagen wurden nicht geladen:\n„gross.kgl“: Sie ist größer als 24 MB."}));
}

TEST_F(VorlagendateiTest, GleicheNamenLadenBeideUndBekommenEigeneDateien)
{
    // The two names differ in case alone, which counts as equal for the name order but must not
    // make one template replace the other.
    Ablegen(QStringLiteral("1.kkl"), Datei("Version 2", "Liste", false, 0, 0));
    Ablegen(QStringLiteral("2.kkl"), Datei("Version 2", "liste", false, 0, 0));
    Tabellendaten d;
    ASSERT_EQ(d.KLMaxTabellen(), 1);
    // The one read later stands first.
    EXPECT_EQ(d.ZeigeKursliste(0)->FileName, QStringLiteral("2.kkl"));
    EXPECT_EQ(d.ZeigeKursliste(1)->FileName, QStringLiteral("1.kkl"));

    // Names that map to one file name: each gets a file of its own, and the
    // file of a template passed over by the scan is never overwritten.
    Ablegen(QStringLiteral("A B.kkl"), Datei("Version 9", "A B", false, 0, 0));
    // Colon, slash and backslash each turn into a blank, so all three ask for "A B.kkl". That file
    // exists already, so they move on to the numbers 1, 2 and 3.
    for (const char* name : {"A:B", "A/B", "A\\B"}) {
        auto t = std::make_shared<EinfacheTabelle>(QString::fromUtf8(name), 1);
        t->Geaendert();
        d.KLEinfuegen(t);
    }
    // The search ignores case and returns the first match, which is "liste" from 2.kkl. So that
    // template is the one that changes, and 1.kkl must keep its bytes.
    d.ZeigeKursliste(d.KLPosition(QStringLiteral("Liste")))->SpalteAnfuegen();
    ASSERT_TRUE(d.Speichern());
    // The changed "liste" moves to the file its name calls for.
    EXPECT_EQ(Eintraege(), QStringList({"1.kkl", "A B.kkl", "A B1.kkl", "A B2.kkl", "A B3.kkl", "liste.kkl"}));
    EXPECT_EQ(Inhalt(QStringLiteral("A B.kkl")), Datei("Version 9", "A B", false, 0, 0));
    EXPECT_EQ(Inhalt(QStringLiteral("1.kkl")), Datei("Version 2", "Liste", false, 0, 0));
    // The added empty column takes ten bytes: two for the width, one for the empty content, two
    // for the alignment, four flags and one for the empty heading.
    EXPECT_EQ(Inhalt(QStringLiteral("liste.kkl")).size(), Datei("Version 2", "liste", false, 0, 0).size() + 10);

    // Each keeps its own name, read back from a file of its own.
    const Tabellendaten wieder;
    QStringList namen;
    QStringList dateien;
    for (qint64 i = 0; i <= wieder.KLMaxTabellen(); ++i) {
        namen << wieder.KLBezeichnung(i);
        dateien << wieder.ZeigeKursliste(i)->FileName;
    }
    // Sorted because the test is about which names and files exist, not about the order among
    // equal names.
    namen.sort();
    dateien.sort();
    EXPECT_EQ(namen, QStringList({"A/B", "A:B", "A\\B", "Liste", "liste"}));
    // 2.kkl is gone after the move, and "A B.kkl" is absent because the scan passes over its
    // version.
    EXPECT_EQ(dateien, QStringList({"1.kkl", "A B1.kkl", "A B2.kkl", "A B3.kkl", "liste.kkl"}));
}

TEST_F(VorlagendateiTest, NurGeaenderteWerdenGeschriebenUmbenannteZiehenUm)
{
    Ablegen(QStringLiteral("Alt.kkl"), Datei("Version 2", "Alt", true, 0, 0));
    Ablegen(QStringLiteral("Bleibt.kgl"), Datei("Version 1", "Bleibt", false, 0, 0));
    // The time stamp is taken as well as the bytes, since rewriting the same content would leave
    // the bytes equal.
    const QDateTime vorher = QFileInfo(Pfad(QStringLiteral("Bleibt.kgl"))).lastModified();
    Tabellendaten d;
    ASSERT_TRUE(d.Speichern());
    EXPECT_EQ(Inhalt(QStringLiteral("Bleibt.kgl")), Datei("Version 1", "Bleibt", false, 0, 0));
    EXPECT_EQ(QFileInfo(Pfad(QStringLiteral("Bleibt.kgl"))).lastModified(), vorher);

    const EinfacheTabellePtr t = d.ZeigeKursliste(0);
    // The colon becomes a blank and the blank after it stays, hence the two blanks in the new file
    // name. The old file disappears once the new one has been written.
    t->Name = QStringLiteral("Neu: Jahrgang");
    t->Geaendert();
    ASSERT_TRUE(d.Speichern());
    EXPECT_EQ(Eintraege(), QStringList({"Bleibt.kgl", "Neu  Jahrgang.kkl"}));
    EXPECT_EQ(t->FileName, QStringLiteral("Neu  Jahrgang.kkl"));
    const Tabellendaten wieder;
    EXPECT_EQ(wieder.KLBezeichnung(0), QStringLiteral("Neu: Jahrgang"));
    // The move keeps the standard mark, which was read from the old file.
    EXPECT_TRUE(wieder.ZeigeKursliste(0)->Aktuell);

    // Saved again under the same name: in place, no temporary left over.
    t->SpalteAnfuegen();
    // Name and file name already agree, so the listing must stay exactly as it was.
    ASSERT_TRUE(d.Speichern());
    EXPECT_EQ(Eintraege(), QStringList({"Bleibt.kgl", "Neu  Jahrgang.kkl"}));
}

TEST_F(VorlagendateiTest, ZahlOhneFeldWirdNichtGeschrieben)
{
    Tabellendaten d;
    auto t = std::make_shared<EinfacheTabelle>(QStringLiteral("Gross"), 1);
    // The font size is stored as a signed 16-bit number, which ends at 32767. 40000 has to be
    // refused instead of being written as some other number.
    t->Schriftgroesse = 40000;
    t->Geaendert();
    d.KLEinfuegen(t);
    EXPECT_FALSE(d.Speichern());
    // A failed save leaves the template marked as changed and without a file name, so the next
    // save tries it again. That is why the corrected size further down needs no new mark.
    EXPECT_TRUE(t->IstGeaendert());
    EXPECT_TRUE(t->FileName.isEmpty());
    EXPECT_TRUE(Eintraege().isEmpty());
    ASSERT_EQ(rec->Meldungen.size(), 1);
    // The comparison stops at the file name; the cause behind it is left open.
    EXPECT_TRUE(rec->Meldungen[0].startsWith(
        QStringLiteral("Beim Speichern der Listenvorlagen ist ein Fehler aufgetreten!\n\n(„Gross.kkl“: ")));
    t->Schriftgroesse = 11;
    EXPECT_TRUE(d.Speichern());
    EXPECT_EQ(Eintraege(), QStringList({"Gross.kkl"}));
}

TEST_F(VorlagendateiTest, SchreibgeschuetzterOrdnerLaesstAllesStehen)
{
    // A read-only file system: root writes into any folder whatever its mode.
    KleinerDatentraeger datentraeger(ordner, "256k");
    // Mounting can fail, for example without the necessary rights. The test is then skipped, since
    // an ordinary folder would not show the behaviour.
    if (!datentraeger.Gemountet())
        GTEST_SKIP() << "tmpfs lässt sich nicht einhängen: " << datentraeger.Fehler().toStdString();
    const QByteArray alt = Datei("Version 2", "Alt", false, 0, 0);
    Ablegen(QStringLiteral("Alt.kkl"), alt);
    // A template in the older collection file, which the store converts on loading. Both files
    // have to be in place before the volume becomes read-only.
    AlteTabelle kurs;
    kurs.Name = QStringLiteral("Konvertiert");
    const QByteArray tabellen = AlteDatei(5, {kurs});
    Ablegen(QStringLiteral("Tabellen.kvt"), tabellen);
    ASSERT_TRUE(datentraeger.NurLesen());

    Tabellendaten d;
    // The converted template is available in memory although its own file could not be written.
    ASSERT_EQ(d.KLMaxTabellen(), 1);
    EXPECT_EQ(Eintraege(), QStringList({"Alt.kkl", "Tabellen.kvt"}));
    // The old collection stays byte for byte, because for now it is the only stored copy of that
    // template.
    EXPECT_EQ(Inhalt(QStringLiteral("Tabellen.kvt")), tabellen);
    ASSERT_EQ(rec->Meldungen.size(), 2);
    EXPECT_TRUE(rec->Meldungen[0].startsWith(
        QStringLiteral("Beim Speichern der Listenvorlagen ist ein Fehler aufgetreten!\n\n(„Konvertiert.kkl“: ")));
    EXPECT_EQ(rec->Meldungen[1],
              QStringLiteral("Die alte Vorlagendatei „Tabellen.kvt“ bleibt im Ordner „Listen“, "
                             "weil nicht alle ihre Vorlagen gesichert werden konnten."));
    // The change mark stays, so a later save can still write the template.
    EXPECT_TRUE(d.ZeigeKursliste(d.KLPosition(QStringLiteral("Konvertiert")))->IstGeaendert());

    // A renamed template keeps its old file when the new one cannot be written.
    const EinfacheTabellePtr t = d.ZeigeKursliste(d.KLPosition(QStringLiteral("Alt")));
    t->Name = QStringLiteral("Umbenannt");
    t->Geaendert();
    EXPECT_FALSE(d.Speichern());
    // The file name changes only after a successful write. If it moved earlier, the template would
    // point to a file that does not exist.
    EXPECT_EQ(t->FileName, QStringLiteral("Alt.kkl"));
    EXPECT_TRUE(t->IstGeaendert());
    EXPECT_EQ(Inhalt(QStringLiteral("Alt.kkl")), alt);
    EXPECT_EQ(Eintraege(), QStringList({"Alt.kkl", "Tabellen.kvt"}));
}

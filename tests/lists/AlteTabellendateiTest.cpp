// The one-time conversion of the old tables file: every version's fields, the
// question before it, free names, and the old file that goes only once every
// converted template has a file of its own.

#include "Listenfixtur.h"

#include "lists/AlteTabellendatei.h"
#include "lists/Listenvorlagendatei.h"

namespace
{
// The second argument decides the columns: {{}, {}} gives two with default values, and leaving it
// out gives a table with none.
AlteTabelle Tabelle(const char* name, QList<AlteSpalte> spalten = {})
{
    AlteTabelle t;
    t.Name = QString::fromUtf8(name);
    t.Spalten = std::move(spalten);
    return t;
}

// The length of the header "Version n" as stored: the block count follows.
constexpr qsizetype KopfLaenge = 10;

// Compared character by character, so the two spaces after the first sentence count as well.
const QString Erklaerung = QStringLiteral("Im Ordner „Listen“ befindet sich eine alte Vorlagendatei „Tabellen.kvt“.  "
                                          "Wenn die alten Vorlagen in die neue Version konvertiert werden, wird die "
                                          "alte Vorlagendatei anschließend gelöscht.");
} // namespace

using AlteTabellendateiTest = Listenfixtur;

// Follows one version 5 file through the whole conversion. The values of the first table differ
// from the defaults of the record, so a field that is skipped or read out of order shows up. No
// answer is queued for the question, and the conversion then goes ahead.
TEST_F(AlteTabellendateiTest, Version5WirdZuEinzeldateien)
{
    AlteTabelle a = Tabelle("Kurs A", {{}, {}});
    a.Standard = true;
    a.Vertikal = 0;
    a.Horizontal = 2;
    a.Hoehe = 22;
    a.Schrift = QStringLiteral("Times");
    a.Groesse = 9;
    a.Ueberschrift = QStringLiteral("Kursliste");
    a.Spalten[0].Breite = 5;
    a.Spalten[0].Inhalt = QStringLiteral("<Name, Vorname>");
    a.Spalten[0].Ausrichtung = 3;
    a.Spalten[0].Unterstrichen = true;
    a.Spalten[1].Markiert = true;
    a.Spalten[1].Ueberschrift = QStringLiteral("Note");
    AlteTabelle g = Tabelle("Jahrgang", {{}});
    g.Horizontal = 0;
    Ablegen(QStringLiteral("Tabellen.kvt"), AlteDatei(5, {a, Tabelle("Kurs B")}, {g}));

    // Creating the store does all the work: it finds the old file, asks, converts and writes the
    // new files. The expectations below look at what is left afterwards.
    const Tabellendaten d;
    // Asserted rather than expected, because the next lines index the first question.
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen[0].Titel, QStringLiteral("Alte Vorlagen importieren"));
    EXPECT_EQ(rec->Anfragen[0].Nachricht,
              QStringLiteral("Sollen die alten Vorlagen in die neue Version konvertiert werden?"));
    EXPECT_EQ(rec->Anfragen[0].Erklaerung, Erklaerung);
    EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join(u'\n').toStdString();
    // KLMaxTabellen and GLMaxTabellen give the highest index, not the count: 1 for two course
    // lists, 0 for one overall list, -1 for none.
    ASSERT_EQ(d.KLMaxTabellen(), 1);
    ASSERT_EQ(d.GLMaxTabellen(), 0);
    // Course lists end in .kkl and overall lists in .kgl. Tabellen.kvt is missing from the folder,
    // so it was deleted after the conversion.
    EXPECT_EQ(Eintraege(), QStringList({"Jahrgang.kgl", "Kurs A.kkl", "Kurs B.kkl"}));

    const EinfacheTabellePtr k = d.ZeigeKursliste(0);
    EXPECT_EQ(k->Name, QStringLiteral("Kurs A"));
    // The old file marked this table as standard, but the mark is not carried over.
    EXPECT_FALSE(k->Aktuell);
    // The old line fields are no plain yes or no. Vertikal 0 and Horizontal 2 both give lines
    // here, while the overall list further down has Vertikal 1 without a line and Horizontal 0
    // with one.
    EXPECT_TRUE(k->LinienVertikal);
    EXPECT_TRUE(k->LinienHorizontal);
    EXPECT_EQ(k->ReihenHoehe, 22);
    EXPECT_EQ(k->Schriftart, QStringLiteral("Times"));
    EXPECT_EQ(k->Schriftgroesse, 9);
    EXPECT_EQ(k->TabellenUeberschrift, QStringLiteral("Kursliste"));
    // From version 3 on a width is taken as it is.
    EXPECT_EQ(k->BreitenString(), QStringLiteral("5,100"));
    EXPECT_EQ(k->Spalte(0)->KursInfo, QStringLiteral("<Name, Vorname>"));
    EXPECT_EQ(k->Spalte(0)->Ausrichtung, 3);
    EXPECT_TRUE(k->Spalte(0)->Unterstrichen);
    EXPECT_FALSE(k->Spalte(0)->Kursiv);
    EXPECT_TRUE(k->Spalte(1)->Markierung);
    EXPECT_EQ(k->Spalte(1)->Ueberschrift, QStringLiteral("Note"));
    EXPECT_EQ(k->FileName, QStringLiteral("Kurs A.kkl"));
    // The converted templates already have their files, so nothing is waiting to be saved.
    EXPECT_FALSE(d.IstGeaendert());
    EXPECT_FALSE(d.ZeigeGesamtliste(0)->LinienVertikal);
    EXPECT_TRUE(d.ZeigeGesamtliste(0)->LinienHorizontal);

    // The files read back as the templates, and no question comes again.
    rec->Anfragen.clear();
    // A second store on the same folder sees the new files only, which shows that the values were
    // written and not just held in memory.
    const Tabellendaten wieder;
    EXPECT_TRUE(rec->Anfragen.isEmpty());
    EXPECT_EQ(wieder.KLBezeichnung(1), QStringLiteral("Kurs B"));
    EXPECT_EQ(wieder.ZeigeKursliste(0)->ReihenHoehe, 22);
    EXPECT_EQ(wieder.ZeigeKursliste(0)->Spalte(1)->Ueberschrift, QStringLiteral("Note"));
    EXPECT_EQ(wieder.GLBezeichnung(0), QStringLiteral("Jahrgang"));
}

// Feeds the same records through each version and checks what the reader makes of them. The writer
// drops what a version lacks, so the expected values show either the stored field or the default
// that replaces it: the height of 30 comes back in version 5 only, and as 16 before that.
TEST_F(AlteTabellendateiTest, FelderJeVersion)
{
    AlteSpalte schmal;
    // Below the minimum of 10 that applies to versions 1 and 2, which raise it to 10. From version
    // 3 on the 5 stays.
    schmal.Breite = 5;
    // Code and Inhalt differ on purpose: code 3 becomes "<Name, Vorname>" in versions 1 and 2,
    // while later versions deliver the "<Kurs>" set below.
    schmal.Code = 3;
    schmal.Inhalt = QStringLiteral("<Kurs>");
    schmal.Ueberschrift = QStringLiteral("Wer");
    AlteSpalte grenze;
    // Exactly at the minimum, so the width stays 10 in all five versions.
    grenze.Breite = 10;
    grenze.Code = 12;
    AlteTabelle t = Tabelle("T", {schmal, grenze});
    t.Hoehe = 30;
    t.Ueberschrift = QStringLiteral("Kopf");
    const struct
    {
        qint64 version;
        const char* breiten;
        const char* inhalt;
        const char* ueberschrift;
        const char* kopf;
        qint64 gesamtlisten;
        qint64 hoehe;
    } faelle[] = {
        {1, "10,10", "<Name, Vorname>", "", "", 0, 16}, {2, "10,10", "<Name, Vorname>", "Wer", "Kopf", 0, 16},
        {3, "5,10", "<Kurs>", "Wer", "Kopf", 0, 16},    {4, "5,10", "<Kurs>", "Wer", "Kopf", 1, 16},
        {5, "5,10", "<Kurs>", "Wer", "Kopf", 1, 30},
    };
    for (const auto& f : faelle) {
        AlteTabellendatei::Vorlagen v;
        // The overall list is passed each time, but reaches the bytes from version 4 on only; that
        // is why the expected count changes from 0 to 1.
        ASSERT_EQ(AlteTabellendatei::Lesen(AlteDatei(f.version, {t}, {Tabelle("G")}), v),
                  AlteTabellendatei::Ergebnis::Gelesen)
            << f.version;
        ASSERT_EQ(v.Kurslisten.size(), 1);
        EXPECT_EQ(v.Gesamtlisten.size(), f.gesamtlisten) << f.version;
        const EinfacheTabellePtr k = v.Kurslisten[0];
        EXPECT_EQ(k->BreitenString(), QString::fromUtf8(f.breiten)) << f.version;
        EXPECT_EQ(k->Spalte(0)->KursInfo, QString::fromUtf8(f.inhalt)) << f.version;
        EXPECT_EQ(k->Spalte(0)->Ueberschrift, QString::fromUtf8(f.ueberschrift)) << f.version;
        // Code 12 names nothing; from version 3 on the content is empty.
        EXPECT_TRUE(k->Spalte(1)->KursInfo.isEmpty()) << f.version;
        EXPECT_EQ(k->TabellenUeberschrift, QString::fromUtf8(f.kopf)) << f.version;
        EXPECT_EQ(k->ReihenHoehe, f.hoehe) << f.version;
        // Filling a template from an old file must not leave it marked as changed.
        EXPECT_FALSE(k->IstGeaendert());
    }
}

// A version 3 file ends after the course lists, and the reader must not ask for a second block.
// "Eins" has no columns at all and is still converted into a file.
TEST_F(AlteTabellendateiTest, Version3NurKurslistenUndLeereBloecke)
{
    Ablegen(QStringLiteral("Tabellen.kvt"), AlteDatei(3, {Tabelle("Eins"), Tabelle("Zwei", {{}})}));
    const Tabellendaten d;
    EXPECT_EQ(d.KLMaxTabellen(), 1);
    EXPECT_EQ(d.GLMaxTabellen(), -1);
    EXPECT_EQ(Eintraege(), QStringList({"Eins.kkl", "Zwei.kkl"}));
    // Nothing is standard after a conversion.
    EXPECT_EQ(d.ZeigeAktuelleTabelle(), nullptr);

    // Two empty blocks: nothing converted, the old file goes all the same.
    Ablegen(QStringLiteral("Leer.kvt"), AlteDatei(4, {}, {}));
    // The folder still holds the two files from the first part, so the highest index stays 1.
    // Leer.kvt also shows that the old file need not be called Tabellen.kvt to be found.
    const Tabellendaten leer;
    EXPECT_EQ(leer.KLMaxTabellen(), 1);
    EXPECT_EQ(Eintraege(), QStringList({"Eins.kkl", "Zwei.kkl"}));
}

// Template names and file names are made free separately. A.kvt is converted first, so its tables
// become "Liste" and "Liste1"; then Liste.kkl is read and keeps its own "Liste". M.kvt comes last,
// and its "liste" collides with both regardless of case, so it becomes "liste2".
TEST_F(AlteTabellendateiTest, NameSchonVergebenBekommtEineZahl)
{
    EinfacheTabelle vorhanden(QStringLiteral("Liste"), 1);
    QByteArray bytes;
    QString fehler;
    // The encoded bytes are kept, so that the file can later be compared with what was put there.
    ASSERT_TRUE(Listenvorlagendatei::Kodieren(vorhanden, bytes, fehler));
    // The scan meets A.kvt, Liste.kkl, M.kvt in this order: the names of each
    // conversion are made free against what the store holds at that moment.
    Ablegen(QStringLiteral("Liste.kkl"), bytes);
    Ablegen(QStringLiteral("A.kvt"), AlteDatei(5, {Tabelle("Liste"), Tabelle("Liste")}, {Tabelle("Liste")}));
    Ablegen(QStringLiteral("M.kvt"), AlteDatei(5, {Tabelle("liste")}));
    const Tabellendaten d;
    // One question for each .kvt file, not one for the whole scan.
    EXPECT_EQ(rec->Anfragen.size(), 2);
    QStringList namen;
    // The bound is the highest index, so it is included.
    for (qint64 i = 0; i <= d.KLMaxTabellen(); ++i)
        namen << d.KLBezeichnung(i);
    EXPECT_EQ(namen, QStringList({"Liste", "Liste", "Liste1", "liste2"}));
    EXPECT_EQ(d.ZeigeKursliste(0)->FileName, QStringLiteral("Liste.kkl"));
    // An overall list of a course list's name keeps it.
    EXPECT_EQ(d.GLBezeichnung(0), QStringLiteral("Liste"));
    // The converted "Liste" does not overwrite the file of the one read.
    EXPECT_EQ(Inhalt(QStringLiteral("Liste.kkl")), bytes);
    // With Liste.kkl taken, the converted "Liste" goes to Liste1.kkl. That in turn takes the file
    // name of "Liste1", which moves on to Liste11.kkl.
    EXPECT_EQ(Eintraege(), QStringList({"Liste.kgl", "Liste.kkl", "Liste1.kkl", "Liste11.kkl", "liste2.kkl"}));
    EXPECT_FALSE(d.IstGeaendert());
}

TEST_F(AlteTabellendateiTest, NeinLaesstDieDateiFuerDieNaechsteFrage)
{
    const QByteArray alt = AlteDatei(2, {Tabelle("Alt")});
    Ablegen(QStringLiteral("Tabellen.kvt"), alt);
    // Alternativ is the "no" of this question. Only one answer is queued: the first store uses it
    // up, and the second one converts.
    rec->Antworten.push_back(DialogKnopf::Alternativ);
    const Tabellendaten nein;
    EXPECT_EQ(nein.KLMaxTabellen(), -1);
    EXPECT_EQ(Eintraege(), QStringList({"Tabellen.kvt"}));
    const Tabellendaten ja;
    EXPECT_EQ(rec->Anfragen.size(), 2);
    EXPECT_EQ(ja.KLBezeichnung(0), QStringLiteral("Alt"));
    EXPECT_EQ(Eintraege(), QStringList({"Alt.kkl"}));
}

// A file that cannot be converted must stay in the folder byte for byte, give exactly one message
// and leave no template behind, not even those that could be read before the fault.
TEST_F(AlteTabellendateiTest, NeuereOderBeschaedigteDateiBleibt)
{
    QByteArray kurz = AlteDatei(5, {Tabelle("A", {{}, {}})});
    // The file ends with the two-byte count of the empty second block, so cutting four bytes also
    // takes the end of the last column.
    kurz.chop(4);
    QByteArray zuViele = AlteDatei(3, {Tabelle("A")});
    // Overwrites the count of course lists right behind the header. Read high byte first it
    // announces 32767 tables, while the data holds one.
    zuViele.replace(KopfLaenge, 2, QByteArray("\x7f\xff", 2));
    // Swapping the digit keeps the header's length, so these files differ from a valid one in the
    // version alone. The empty file counts as damaged, not as a file without templates.
    const struct
    {
        QByteArray bytes;
        const char* meldung;
    } faelle[] = {
        {AlteDatei(5, {Tabelle("A")}).replace("Version 5", "Version 6"),
         "Die Tabellen sind von einer neueren Version, die dieses KUVRA-Programm nicht bearbeiten kann!"},
        // A version-1 file has no header, so a header naming it is a later one.
        {AlteDatei(5, {Tabelle("A")}).replace("Version 5", "Version 1"),
         "Die Tabellen sind von einer neueren Version, die dieses KUVRA-Programm nicht bearbeiten kann!"},
        {kurz,
         "Die alte Vorlagendatei „Tabellen.kvt“ ist beschädigt. Es wurde keine Vorlage konvertiert; die Datei "
         "bleibt im Ordner „Listen“."},
        {zuViele,
         "Die alte Vorlagendatei „Tabellen.kvt“ ist beschädigt. Es wurde keine Vorlage konvertiert; die "
         "Datei bleibt im Ordner „Listen“."},
        {QByteArray(),
         "Die alte Vorlagendatei „Tabellen.kvt“ ist beschädigt. Es wurde keine Vorlage konvertiert; die "
         "Datei bleibt im Ordner „Listen“."},
    };
    for (const auto& f : faelle) {
        Ablegen(QStringLiteral("Tabellen.kvt"), f.bytes);
        // The recorder collects messages across the passes, so it is emptied before each store is
        // created.
        rec->Meldungen.clear();
        const Tabellendaten d;
        EXPECT_EQ(d.KLMaxTabellen(), -1);
        EXPECT_EQ(rec->Meldungen, QStringList({QString::fromUtf8(f.meldung)}));
        EXPECT_EQ(Eintraege(), QStringList({"Tabellen.kvt"}));
        EXPECT_EQ(Inhalt(QStringLiteral("Tabellen.kvt")), f.bytes);
    }
}

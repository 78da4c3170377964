// The teachers' result files: written here in their old and new layouts
// from the format's description, imported into the document's students and
// read back after the rewrite by the test's own reader.

#include "NotenFixtur.h"
#include "KveFixtur.h"

#include "exchange/KursEintraege.h"
#include "exchange/NotenDatei.h"
#include "exchange/NotenErgebnis.h"
#include "exchange/NotenImport.h"
#include "exchange/NotenSchuelerliste.h"
#include "exchange/SchuelerKursliste.h"

#include <QFileInfo>

#include <sys/mount.h>

using namespace Kvefixtur;

namespace
{
// A rewritten file, read as version 11.
struct Neu11
{
    // These starting values are the reverse of what the first test expects of a rewritten file
    // (result, no Abitur, imported, no warning), so a value left unread could not pass for a right
    // one.
    bool Ergebnis = false, Abitur = true, Importiert = false, Warnung = true;
    qint64 Version = 0, Halbjahr = 0, Nummer = 0;
    QString Fach, Name, Art, Lehrer, Kursschueler;
    QStringList Schueler;  // "ID|Kennung|Name"
    QStringList Eintraege; // "Fach|ID: ID/Bezeichnung/Wert ..."
    // True only if the reader stands exactly at the end after the last field. Tests check it
    // first, because the other fields mean little when bytes are missing or left over.
    bool Vollstaendig = false;
};

// Takes the fields strictly in the order of the layout. Nothing in the bytes names a field, so one
// read too many or too few shifts everything after it, which then shows in Vollstaendig or in
// wrong texts.
Neu11 Lesen11(const QByteArray& bytes)
{
    Leser l(bytes);
    Neu11 n;
    n.Ergebnis = l.Bool();
    n.Version = l.I16();
    n.Abitur = l.Bool();
    n.Importiert = l.Bool();
    n.Halbjahr = l.I16();
    // The two half-year texts are read past and not kept; without these reads the subject would be
    // taken from the wrong place.
    l.P();
    l.P();
    n.Fach = l.V();
    n.Name = l.V();
    n.Art = l.V();
    n.Nummer = l.I16();
    n.Lehrer = l.V();
    n.Kursschueler = l.M();
    n.Warnung = l.Bool();
    // The list of warned students is present only when the flag is set. It has to be consumed even
    // though it is not kept, otherwise its bytes would be taken for the student count.
    if (n.Warnung)
        l.M();
    // The count is read once, in the loop's initialiser. Zero or a negative count runs no round,
    // and the check on Kaputt ends the loop early when a wrong count runs past the data.
    for (qint64 k = l.I16(); k > 0 && !l.Kaputt; --k) {
        // Number and identifier go into locals first because C++ leaves the evaluation order of
        // function arguments open. Only one read is left for the line that builds the text, so the
        // order of the reads is fixed.
        const qint64 id = l.I32();
        const QString kennung = l.P();
        n.Schueler << QStringLiteral("%1|%2|%3").arg(id).arg(kennung, l.V());
    }
    for (qint64 k = l.I16(); k > 0 && !l.Kaputt; --k) {
        const QString fach = l.P();
        QString zeile = QStringLiteral("%1|%2:").arg(fach).arg(l.I32());
        for (qint64 e = l.I16(); e > 0 && !l.Kaputt; --e) {
            // Declarators in one declaration are evaluated from left to right, so these two reads
            // keep their order; the third follows in the next statement.
            const QString id = l.P(), b = l.P();
            zeile += QStringLiteral(" %1/%2/%3").arg(id, b, l.P());
        }
        n.Eintraege << zeile;
    }
    n.Vollstaendig = l.AmEnde();
    return n;
}

} // namespace

// Gives each test an import folder of its own below the base fixture's path. A test writes a file
// there, runs the import by the bare file name, then checks the students, the messages collected
// in rec and the file itself.
class NotenImportTest : public NotenTest
{
protected:
    // The folder is created before the import is pointed to it; the test for the missing folder
    // later replaces this setting itself.
    void SetUp() override
    {
        NotenTest::SetUp();
        QDir().mkpath(Pfad("KUVRANoten Import"));
        NotenImport::SetzeOrdner(Pfad("KUVRANoten Import"));
    }
    // The folder is set on the class, not on the import object, and would therefore outlast this
    // test. It is reset before the base fixture is taken down.
    void TearDown() override
    {
        NotenImport::SetzeOrdner(QString());
        NotenTest::TearDown();
    }
    QString Datei(const QString& name) const { return Pfad(QStringLiteral("KUVRANoten Import/") + name); }
    // A failed ASSERT in a helper leaves only the helper, not the calling test, which goes on with
    // the failure recorded. Several tests call this again under the same name to replace the file
    // an import has rewritten.
    void Ablegen(const QString& name, const Kve& kve) { ASSERT_TRUE(Schreibe(Datei(name), kve.Bytes())); }
    // Hands out the document's own course of half-year 1, not a copy: tests change it through this
    // pointer before an import and see the import's values through it afterwards.
    static KursPtr D(const Schueler& s) { return s.LiefereKurs(QStringLiteral("D"), 1); }

    NotenImport import;
};

// Runs the same record through seven file versions. Whatever version goes in, the same grade and
// hours must reach the course, and the file must come back under its name as version 11 with the
// imported flag set.
TEST_F(NotenImportTest, JedeVersionTraegtNoteUndFehlstundenEinUndWirdAlsElfGeschrieben)
{
    for (const qint64 version : {2, 3, 4, 7, 9, 10, 11}) {
        SCOPED_TRACE(version);
        // Grade and hours are reset in each round. Otherwise the \"11\" and the 4 left by one
        // version would hide that the next one entered nothing.
        D(*Adler)->Note.clear();
        D(*Adler)->Fehl = 0;
        Kve kve;
        kve.Version = version;
        kve.Kursschueler = QStringLiteral(",1,");
        // Files of version 11 identify a student by GUID, the older ones here by the SchILD
        // identifier, so the record has to carry the one that fits its version.
        kve.Saetze = {Standardsatz(1, version == 11 ? Adler->GUID : Adler->SchildKennung, Adler->Name())};
        Ablegen(QStringLiteral("d.kve"), kve);

        EXPECT_TRUE(import.NotenEinlesen(QStringLiteral("d.kve")));
        EXPECT_EQ(D(*Adler)->Note, "11");
        EXPECT_EQ(D(*Adler)->Fehl, 4);
        const Neu11 neu = Lesen11(Lies(Datei(QStringLiteral("d.kve"))));
        ASSERT_TRUE(neu.Vollstaendig);
        EXPECT_TRUE(neu.Ergebnis);
        EXPECT_EQ(neu.Version, 11);
        EXPECT_TRUE(neu.Importiert);
        EXPECT_FALSE(neu.Abitur);
        EXPECT_FALSE(neu.Warnung);
        EXPECT_EQ(neu.Fach, "D");
        EXPECT_EQ(neu.Name, "Deutsch");
        EXPECT_EQ(neu.Art, "GK");
        EXPECT_EQ(neu.Lehrer, "Meier");
        EXPECT_EQ(neu.Kursschueler, ",1,");
        // The match stored the GUID in place of the SchILD identifier.
        EXPECT_EQ(neu.Schueler, QStringList({"1|GUIDADLER00000001|Adler, Anna"}));
        // Only the start is compared, because the layouts yield different numbers of entries: a
        // version 3 record becomes three, a version 7 record five, as the test of the old course
        // records shows.
        EXPECT_TRUE(neu.Eintraege.first().startsWith(QStringLiteral("D|1: /Note/11 /Fehlstunden/4")));
    }
    // The messages are not cleared between the rounds, so one check after the loop covers all
    // seven versions.
    EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join("\n").toStdString();
}

// Compares the rewritten file's first bytes directly, so the header is checked without relying on
// Lesen11; the reader is used only for the entries behind it.
TEST_F(NotenImportTest, VersionZweiWirdMitVerwuerfeltenTextenOhneOptionsflaggenGeschrieben)
{
    Kve kve;
    kve.Version = 2;
    kve.Kursschueler = QStringLiteral(",1,");
    kve.Saetze = {Standardsatz(1, Adler->SchildKennung, Adler->Name())};
    kve.Saetze[0].Note = QStringLiteral("10");
    Ablegen(QStringLiteral("alt.kve"), kve);
    ASSERT_TRUE(import.NotenEinlesen(QStringLiteral("alt.kve")));
    const QByteArray bytes = Lies(Datei(QStringLiteral("alt.kve")));
    // Marker, version 11, Abitur flag clear, imported flag set, half-year 1,
    // the two plain half-year texts, then the scrambled subject at once.
    const QByteArray kopf = Roh()
                                .Bool(true)
                                .I16(11)
                                .Bool(false)
                                .Bool(true)
                                .I16(1)
                                .P(QStringLiteral("EF.1"))
                                .P(QStringLiteral("Halbjahr EF.1"))
                                .V(QStringLiteral("D"))
                                .b;
    EXPECT_TRUE(bytes.startsWith(kopf));
    const Neu11 neu = Lesen11(bytes);
    ASSERT_TRUE(neu.Vollstaendig);
    // The list is compared whole here. Version 2 ends up with exactly three entries, the last
    // being unexcused hours of 0.
    EXPECT_EQ(neu.Eintraege, QStringList({"D|1: /Note/10 /Fehlstunden/4 /unentschuldigte Fehlstunden/0"}));
}

TEST_F(NotenImportTest, ZusatznotenHinweisUndUnbekannteEintraege)
{
    // A grade is stored beforehand so that the refused \"99\" can be told from a grade that was
    // merely never set: \"05\" has to survive the import.
    D(*Adler)->Note = QStringLiteral("05");
    Kve kve;
    kve.Kursschueler = QStringLiteral(",1,");
    Satz s = Standardsatz(1, Adler->GUID, Adler->Name());
    // One record mixes entries that are taken (the first K1 grade and the hint) with ones that are
    // refused: an unknown identifier, an unknown label, a grade outside the system, words instead
    // of a grade or a number, and unexcused hours without hours to cover them.
    s.Eintraege = {{QStringLiteral("K1"), QStringLiteral("Mündlich"), QStringLiteral("11")},
                   {QStringLiteral("XYZ"), QStringLiteral("Fremd"), QStringLiteral("9")},
                   {QString(), QStringLiteral("Hinweis"), QStringLiteral("fleißig")},
                   {QString(), QStringLiteral("unentschuldigte Fehlstunden"), QStringLiteral("2")},
                   {QString(), QStringLiteral("Sonstiges"), QStringLiteral("x")},
                   {QString(), QStringLiteral("Note"), QStringLiteral("99")},
                   {QStringLiteral("K1"), QStringLiteral("Mündlich"), QStringLiteral("sehr gut")},
                   {QString(), QStringLiteral("Fehlstunden"), QStringLiteral("vier")}};
    kve.Saetze = {s};
    Ablegen(QStringLiteral("d.kve"), kve);
    const KursPtr kurs = D(*Adler);
    // MaxZusatzNoten() is 0 before the import and still 0 after it, although the grade at index 0
    // is filled by then, so 0 must not be read as \"no additional grade\".
    ASSERT_EQ(kurs->ZusatzNoten->MaxZusatzNoten(), 0);

    EXPECT_TRUE(import.Einlesen({QStringLiteral("d.kve")}));
    EXPECT_EQ(kurs->ZusatzNoten->ZeigeZusatzNote(0)->Note, "11") << "an additional grade the system does not know "
                                                                    "is not entered";
    EXPECT_EQ(kurs->ZusatzNoten->MaxZusatzNoten(), 0) << "an unknown kind adds nothing, and is named";
    EXPECT_EQ(kurs->ZusatzInfo, "fleißig");
    // The hours arrive as \"vier\" and are refused, so the course keeps 0 hours. The 2 unexcused
    // hours would exceed that and are refused in turn.
    EXPECT_EQ(kurs->UnentFehl, 0) << "no unexcused hours above the hours";
    EXPECT_EQ(kurs->Note, "05") << "a grade the grade system does not know is not entered";
    EXPECT_EQ(kurs->Fehl, 0);
    ASSERT_EQ(rec->ListenWarnungen.size(), 1);
    EXPECT_EQ(rec->ListenWarnungen[0].Ueberschriften, "Schüler\tKurs\tEintrag");
    // The rows follow the order of the entries in the file with one exception: the unexcused hours
    // stand fourth in the file but last here, because they can be judged only once the hours are
    // settled.
    EXPECT_EQ(
        rec->ListenWarnungen[0].Zeilen,
        QList<QStringList>({{"Adler, Anna", "D GK1", "Fremd „9“ (keine Zusatznote des Kurses)"},
                            {"Adler, Anna", "D GK1", "Sonstiges „x“ (kein Eintrag, den ein Kurs hält)"},
                            {"Adler, Anna", "D GK1", "Note „99“"},
                            {"Adler, Anna", "D GK1", "Mündlich „sehr gut“"},
                            {"Adler, Anna", "D GK1", "Fehlstunden „vier“"},
                            {"Adler, Anna", "D GK1", "unentschuldigte Fehlstunden „2“ (mehr als die Fehlstunden)"}}));
}

// The entries of a list's student whom the document does not have, who does
// not take the course in the half-year, or whose subject is no written Abitur
// subject, are listed as not taken, each student in one row.
TEST_F(NotenImportTest, EintraegeOhneSchuelerOderKursWerdenGenannt)
{
    // Three students stand in one list for M LK: Adler takes the course in half-year 1, Berg does
    // not, and number 9 is a student the document lacks. One successful entry is enough for
    // Einlesen to return true.
    Kve kve;
    kve.Fach = QStringLiteral("M");
    kve.KursArt = QStringLiteral("LK");
    kve.Kursschueler = QStringLiteral(",1,2,9,");
    kve.Saetze = {Standardsatz(1, Adler->GUID, Adler->Name()), Standardsatz(2, Berg->GUID, Berg->Name()),
                  Standardsatz(9, QStringLiteral("GUIDZORN"), QStringLiteral("Zorn, Zoe"))};
    Ablegen(QStringLiteral("m.kve"), kve);
    EXPECT_TRUE(import.Einlesen({QStringLiteral("m.kve")}));
    EXPECT_EQ(Adler->LiefereKurs(QStringLiteral("M"), 1)->Note, "11");
    ASSERT_EQ(rec->ListenWarnungen.size(), 1);
    // Grade and hours of a student are joined in one row with a single reason behind them. For the
    // student missing from the document the name can come only from the file.
    EXPECT_EQ(rec->ListenWarnungen[0].Zeilen,
              QList<QStringList>(
                  {{"Berg, Björn", "M LK1", "Note „11“, Fehlstunden „4“ (Kurs in diesem Halbjahr nicht belegt)"},
                   {"Zorn, Zoe", "M LK1", "Note „11“, Fehlstunden „4“ (im Dokument nicht gefunden)"}}));

    // Berg's M is his fourth Abitur subject, examined orally.
    kve.Abitur = true;
    // With the Abitur flag and half-year 6 the same label \"Note\" means the written examination
    // grade, and the warning names it so.
    kve.Halbjahr = 6;
    kve.Kursschueler = QStringLiteral(",2,");
    Satz berg = Standardsatz(2, Berg->GUID, Berg->Name());
    berg.Eintraege = {{QString(), QStringLiteral("Note"), QStringLiteral("15")}};
    kve.Saetze = {berg};
    Ablegen(QStringLiteral("m.kve"), kve);
    // Warnings pile up in rec across imports; without clearing, the size check below would also
    // count the first run's list.
    rec->ListenWarnungen.clear();
    // False this time, since the file's only student has nothing entered.
    EXPECT_FALSE(import.Einlesen({QStringLiteral("m.kve")}));
    ASSERT_EQ(rec->ListenWarnungen.size(), 1);
    EXPECT_EQ(rec->ListenWarnungen[0].Zeilen,
              QList<QStringList>({{"Berg, Björn", "M LK1", "schriftliche Note „15“ (kein schriftliches Abiturfach)"}}));
}

// The unexcused hours stay within the hours, whichever of the two the list
// gives and in whichever order: an entry that would break that is named,
// and the course keeps its stored value there.
TEST_F(NotenImportTest, UnentschuldigteFehlstundenBleibenInnerhalbDerFehlstunden)
{
    // A case gives the stored hours before the import, the entries in file order, the stored hours
    // afterwards and the texts of the refused entries in the order they are named.
    struct Fall
    {
        const char* name;
        qint64 fehlVorher, unentVorher;
        QList<std::pair<QString, QString>> eintraege;
        qint64 fehl, unent;
        QStringList genannt;
    };
    const QString f = QStringLiteral("Fehlstunden");
    const QString u = QStringLiteral("unentschuldigte Fehlstunden");
    // In the first case the 2 unexcused hours come while the course still has 0 hours; they are
    // accepted because the list's 4 hours count before the comparison. In the last case 6 and 5
    // are stored: 1 hour is below 5 and 9 unexcused hours are above 6, so both entries fall and
    // both stored values stay. The unexcused entry is named first there although it comes second
    // in the file.
    const Fall faelle[] = {
        {"both, unexcused first", 0, 0, {{u, "2"}, {f, "4"}}, 4, 2, {}},
        {"unexcused above the list's hours",
         0,
         0,
         {{f, "5"}, {u, "9"}},
         5,
         0,
         {"unentschuldigte Fehlstunden „9“ (mehr als die Fehlstunden)"}},
        {"unexcused above the stored hours",
         3,
         0,
         {{u, "4"}},
         3,
         0,
         {"unentschuldigte Fehlstunden „4“ (mehr als die Fehlstunden)"}},
        {"hours below the stored unexcused ones",
         6,
         2,
         {{f, "1"}},
         6,
         2,
         {"Fehlstunden „1“ (weniger als die unentschuldigten Fehlstunden)"}},
        {"hours below the list's unexcused ones, both refused",
         6,
         5,
         {{f, "1"}, {u, "9"}},
         6,
         5,
         {"unentschuldigte Fehlstunden „9“ (mehr als die Fehlstunden)",
          "Fehlstunden „1“ (weniger als die unentschuldigten Fehlstunden)"}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        rec->ListenWarnungen.clear();
        const KursPtr kurs = D(*Adler);
        // The stored values are set directly on the course, so each case starts from its own state
        // and not from what the case before it left.
        kurs->Fehl = fall.fehlVorher;
        kurs->UnentFehl = fall.unentVorher;
        Kve kve;
        kve.Kursschueler = QStringLiteral(",1,");
        Satz s = Standardsatz(1, Adler->GUID, Adler->Name());
        // Standardsatz brings entries of its own; they have to go, or its hours would mix with
        // those of the case.
        s.Eintraege.clear();
        for (const auto& [bezeichnung, wert] : fall.eintraege)
            s.Eintraege.push_back({QString(), bezeichnung, wert});
        kve.Saetze = {s};
        Ablegen(QStringLiteral("d.kve"), kve);
        // True in every case, even where all entries are refused: a refused value is reported in
        // the warning and does not make the import itself fail.
        EXPECT_TRUE(import.Einlesen({QStringLiteral("d.kve")}));
        EXPECT_EQ(std::pair(kurs->Fehl, kurs->UnentFehl), std::pair(fall.fehl, fall.unent));
        QStringList genannt;
        // Collects the third column of all rows. value(2) yields an empty text for a row that is
        // too short, so a wrong row shows up as a failed comparison instead of an access out of
        // range.
        for (const auto& w : rec->ListenWarnungen)
            for (const QStringList& zeile : w.Zeilen)
                genannt << zeile.value(2);
        EXPECT_EQ(genannt, fall.genannt);
    }
}

// Marking 11 is driven by the file's warning flag and its list of numbers. With the flag set,
// listed students of the course get the marking and the others lose it; their other markings stay.
TEST_F(NotenImportTest, WarnflaggeSetztUndEntferntMarkierungElf)
{
    Kve kve;
    kve.Kursschueler = QStringLiteral(",1,2,");
    kve.Saetze = {Standardsatz(1, Adler->GUID, Adler->Name()), Standardsatz(2, Berg->GUID, Berg->Name())};
    kve.Saetze[0].Eintraege.clear(); // no entries: still entered, still marked
    kve.Warnung = true;
    // Only Berg is listed. Adler holds marking 11 at the start and Berg does not, so this one run
    // has to change both, in opposite directions.
    kve.Warnschueler = QStringLiteral(",2,");
    Ablegen(QStringLiteral("d.kve"), kve);
    EXPECT_TRUE(import.NotenEinlesen(QStringLiteral("d.kve")));
    EXPECT_FALSE(D(*Adler)->IstMarkiert(11));
    EXPECT_TRUE(D(*Adler)->IstMarkiert(3));
    EXPECT_TRUE(D(*Berg)->IstMarkiert(11));
    EXPECT_TRUE(D(*Berg)->IstMarkiert(4) && D(*Berg)->IstMarkiert(5));

    // Without the flag no marking changes; a course not present gets nothing.
    kve.Warnung = false;
    // The list is now empty and the flag is clear. Taken as a warning list it would name nobody,
    // yet Berg's marking from the first run has to remain.
    kve.Warnschueler = QStringLiteral(",");
    const KursPtr berg = D(*Berg);
    // The first import gave Berg a grade, so it is cleared along with the presence flag; an empty
    // grade afterwards then shows that this second run entered none.
    berg->vorhanden = false;
    berg->Note.clear();
    Ablegen(QStringLiteral("d.kve"), kve);
    EXPECT_TRUE(import.NotenEinlesen(QStringLiteral("d.kve")));
    EXPECT_TRUE(berg->IstMarkiert(11));
    EXPECT_TRUE(berg->Note.isEmpty());
}

// In an Abitur file a grade goes to the student's written Abitur subject instead of the half-year
// course. The test runs a student whose subject is examined orally first alone, then together with
// one whose subject is written.
TEST_F(NotenImportTest, AbiturdateiSchreibtSchriftlicheNoteNurDerErstenDreiFaecher)
{
    Kve kve;
    kve.Abitur = true;
    kve.Halbjahr = 6;
    kve.Fach = QStringLiteral("M");
    kve.KursArt = QStringLiteral("LK");
    kve.Kursschueler = QStringLiteral(",2,");
    Satz berg = Standardsatz(2, Berg->GUID, Berg->Name());
    berg.Eintraege = {{QString(), QStringLiteral("Note"), QStringLiteral("15")}};
    kve.Saetze = {berg};
    Ablegen(QStringLiteral("m.kve"), kve);
    // Berg's M is his fourth Abitur subject: nothing, but still rewritten.
    EXPECT_FALSE(import.NotenEinlesen(QStringLiteral("m.kve")));
    EXPECT_TRUE(Berg->Abitur->LiefereAbiturfach(4)->NoteSchriftlich.isEmpty());
    EXPECT_EQ(Berg->Muendlich, 0);
    // The file is marked as imported although nothing was entered: the return value tells whether
    // grades arrived, not whether the file was handled.
    const Neu11 neu = Lesen11(Lies(Datei(QStringLiteral("m.kve"))));
    EXPECT_TRUE(neu.Vollstaendig && neu.Importiert && neu.Abitur);

    // The copy keeps Berg's single entry, the grade \"15\", and changes only who the record
    // belongs to. Both students thus bring the same grade, and only their Abitur subjects differ.
    Satz adler = berg;
    adler.ID = 1;
    adler.Kennung = Adler->GUID;
    adler.Name = Adler->Name();
    kve.Kursschueler = QStringLiteral(",1,2,");
    // Berg stands first, so a student without an entry must not end the run before Adler is
    // reached.
    kve.Saetze = {berg, adler};
    Ablegen(QStringLiteral("m.kve"), kve);
    EXPECT_TRUE(import.NotenEinlesen(QStringLiteral("m.kve")));
    EXPECT_EQ(Adler->Abitur->LiefereAbiturfach(1)->NoteSchriftlich, "15");
    EXPECT_EQ(Adler->Muendlich, 1);
    EXPECT_TRUE(D(*Adler)->Note.isEmpty()) << "an Abitur file enters no half-year grade";
}

// Calls the matching of one listed student directly, without an import. A match also has a side
// effect that is checked: the identifier in the list is replaced by the student's GUID.
TEST_F(NotenImportTest, ZuordnungDerSchueler)
{
    // Passes the records through the bytes of the given version and the real reader, so the
    // matching works on a list as a file would deliver it.
    auto liste = [](std::initializer_list<Satz> saetze, qint64 version) {
        Kve kve;
        kve.Version = version;
        kve.Saetze = saetze;
        NotenErgebnis e;
        QString fehler;
        EXPECT_TRUE(e.Lesen(kve.Bytes(), fehler)) << fehler.toStdString();
        return e.Schueler;
    };
    struct Fall
    {
        const char* Was;
        qint64 Version;
        Satz S;
        // Null stands for no match; the identifier in the list then has to stay as the file gave
        // it.
        std::shared_ptr<Schueler> Erwartet;
        QString KennungDanach;
    };
    const QString adler = Adler->Name();
    const auto P = [](qint64 id, const QString& kennung, const QString& name) {
        Satz s;
        s.ID = id;
        s.Kennung = kennung;
        s.Name = name;
        return s;
    };
    // In version 11 a GUID decides alone: it matches even under the name \"anders\", and a foreign
    // one is not rescued by a fitting number and name. Without an identifier, number and name have
    // to fit together. In older versions the SchILD identifier \"s1\" and the name are compared
    // without regard to case, a different identifier rules the match out, and number 9 fails
    // although identifier and name are Adler's.
    const std::vector<Fall> faelle {
        {"GUID", 11, P(1, Adler->GUID, QStringLiteral("anders")), Adler, Adler->GUID},
        {"fremde GUID, Nummer und Name passen", 11, P(1, QStringLiteral("FREMD"), adler), nullptr, "FREMD"},
        {"leere Kennung, Name passt", 11, P(1, QString(), adler), Adler, Adler->GUID},
        {"leere Kennung, anderer Name", 11, P(1, QString(), QStringLiteral("Adler, Ina")), nullptr, ""},
        {"SchILD und Name", 10, P(1, QStringLiteral("s1"), QStringLiteral("ADLER, anna")), Adler, Adler->GUID},
        {"andere SchILD-Kennung", 10, P(1, QStringLiteral("S9"), adler), nullptr, "S9"},
        {"leere SchILD-Kennung", 3, P(3, QString(), Cramer->Name()), Cramer, Cramer->GUID},
        {"unbekannte Nummer", 7, P(9, QStringLiteral("S1"), adler), nullptr, "S1"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Was);
        import.alleNotenSchueler = liste({f.S}, f.Version);
        // Only number and version are passed; the name and identifier come from alleNotenSchueler,
        // which therefore has to be set before. The check of the identifier below relies on this
        // call having run.
        EXPECT_EQ(import.KorrekterSchueler(f.S.ID, f.Version), f.Erwartet);
        EXPECT_EQ(import.alleNotenSchueler->ZeigenbyID(f.S.ID)->Kennung, f.KennungDanach);
    }
}

TEST_F(NotenImportTest, ListeZeigtNurPassendeErgebnisdateien)
{
    // The trailing underscore keeps the type apart from the fixture's Datei(), which this test
    // calls further down and which a local type of the same name would hide.
    struct Datei_
    {
        const char* Name;
        qint64 Version;
        bool Ergebnis;
        bool Abitur;
        qint64 Halbjahr;
        bool Importiert;
    };
    // Each file differs from a listed one in some point the listing must judge: half-year, Abitur
    // flag, result flag or version. v2.kve lies in half-year 6 without an Abitur flag, so it
    // belongs in neither of the two listings below.
    for (const Datei_& d :
         {Datei_ {"v2.kve", 2, true, false, 6, false}, Datei_ {"v3.kve", 3, true, false, 1, true},
          Datei_ {"abi.kve", 11, true, true, 6, false}, Datei_ {"abi5.kve", 11, true, true, 5, false},
          Datei_ {"lehrer.kve", 11, false, false, 1, false}, Datei_ {"v12.kve", 12, true, false, 1, false},
          Datei_ {"eins.kve", 1, true, false, 1, false}}) {
        Kve kve;
        kve.Version = d.Version;
        kve.Ergebnis = d.Ergebnis;
        kve.Abitur = d.Abitur;
        kve.Halbjahr = d.Halbjahr;
        kve.Importiert = d.Importiert;
        Ablegen(QString::fromLatin1(d.Name), kve);
    }
    Ablegen(QStringLiteral("v12.kvx"), [] {
        Kve kve;
        kve.Version = 12;
        return kve;
    }());
    // Half-year 2 matches neither listing below, so this file can show that the renaming does not
    // depend on being listed.
    Ablegen(QStringLiteral("erste.kvx"), [] {
        Kve kve;
        kve.Version = 1;
        kve.Halbjahr = 2;
        return kve;
    }());
    // A grade file for the teachers put into the folder under the result
    // files' extension.
    QByteArray kvn;
    QString fehler;
    ASSERT_TRUE(NotenDatei::Bytes(NotenDatei::Wahl(), false, kvn, fehler));
    ASSERT_TRUE(Schreibe(Datei(QStringLiteral("noten.kve")), kvn));
    auto namen = [](const QList<QStringList>& zeilen) {
        QStringList n;
        for (const QStringList& z : zeilen)
            n << z[NotenImport::SpalteDateiname];
        return n;
    };
    import.zAbitur = false;
    import.zHalbjahr = 1;
    const QList<QStringList> halbjahr = import.DateienAuflisten();
    // Of the files for half-year 1, the one without the result flag and the one of version 12 drop
    // out, as does the teachers' grade file. The remaining names come in alphabetical order, not
    // in the order of writing.
    EXPECT_EQ(namen(halbjahr), QStringList({"eins.kve", "v3.kve"}));
    // Has to be fatal, because the next line takes the row at index 1.
    ASSERT_EQ(halbjahr.size(), 2);
    const QStringList& v3 = halbjahr[1];
    EXPECT_EQ(v3.size(), NotenImport::Spaltenzahl);
    EXPECT_EQ(v3[NotenImport::SpalteKuerzel], "D");
    EXPECT_EQ(v3[NotenImport::SpalteFach], "Deutsch");
    EXPECT_EQ(v3[NotenImport::SpalteKurs], "GK1");
    EXPECT_EQ(v3[NotenImport::SpalteLehrer], "Meier");
    EXPECT_EQ(v3[NotenImport::SpalteHalbjahr], "EF.1");
    // Flags and times are held as text like all columns: \"1\" for an imported file, and the time
    // of change as seconds that have to be converted before comparing.
    EXPECT_EQ(v3[NotenImport::SpalteImportiert], "1");
    EXPECT_EQ(v3[NotenImport::SpalteAenderungSekunden].toLongLong(),
              QFileInfo(Datei(QStringLiteral("v3.kve"))).lastModified().toSecsSinceEpoch());

    import.zAbitur = true;
    import.zHalbjahr = 6;
    // The Abitur listing needs both the flag and half-year 6: abi5.kve has the flag but half-year
    // 5, v2.kve has the half-year but no flag.
    const QList<QStringList> abitur = import.DateienAuflisten();
    EXPECT_EQ(namen(abitur), QStringList({"abi.kve"})) << "versions 1 to 3 carry no Abitur flag";
    EXPECT_EQ(abitur[0][NotenImport::SpalteHalbjahr], "Abitur");

    // A file of version 1 takes the extension ".kve" when it is met, also
    // when it is not listed; one of version 12 keeps its name.
    EXPECT_FALSE(import.NotenDatenEintragen(QFileInfo(Datei(QStringLiteral("v12.kvx")))));
    EXPECT_TRUE(QFileInfo::exists(Datei(QStringLiteral("v12.kvx"))));
    EXPECT_FALSE(import.NotenDatenEintragen(QFileInfo(Datei(QStringLiteral("erste.kvx")))));
    EXPECT_TRUE(QFileInfo::exists(Datei(QStringLiteral("erste.kve"))));
    EXPECT_FALSE(QFileInfo::exists(Datei(QStringLiteral("erste.kvx"))));
}

// Cuts a valid file at every length from 0 up to one byte short of the whole. Each piece has to be
// refused before anything is entered, so reading must be finished before the first change to a
// student.
TEST_F(NotenImportTest, JederAbgeschnitteneStandWirdAbgelehntUndAendertNichts)
{
    Kve kve;
    kve.Warnung = true;
    // Berg is listed and Adler is not, while the document starts the other way round. Even a run
    // that got no further than the markings would therefore be noticed.
    kve.Warnschueler = QStringLiteral(",2,");
    kve.Saetze = {Standardsatz(1, Adler->GUID, Adler->Name()), Standardsatz(2, Berg->GUID, Berg->Name())};
    const QByteArray ganz = kve.Bytes();
    for (qsizetype n = 0; n < ganz.size(); ++n) {
        const QByteArray teil = ganz.left(n);
        ASSERT_TRUE(Schreibe(Datei(QStringLiteral("d.kve")), teil));
        rec->Meldungen.clear();
        EXPECT_FALSE(import.NotenEinlesen(QStringLiteral("d.kve"))) << n;
        ASSERT_EQ(rec->Meldungen.size(), 1) << n;
        EXPECT_TRUE(rec->Meldungen[0].startsWith(QStringLiteral("Die Datei „d.kve“ ist beschädigt"))) << n;
        // The file on disk must still hold the same bytes: rewriting a damaged file would replace
        // the teacher's data with the part that could be read.
        EXPECT_EQ(Lies(Datei(QStringLiteral("d.kve"))), teil) << n;
        EXPECT_TRUE(D(*Adler)->Note.isEmpty() && D(*Berg)->Note.isEmpty()) << n;
        EXPECT_TRUE(D(*Adler)->IstMarkiert(11) && !D(*Berg)->IstMarkiert(11)) << n;
    }
    // The counter-check: the uncut bytes are accepted and turn both markings round, so the
    // refusals above come from the cut and not from the test data.
    ASSERT_TRUE(Schreibe(Datei(QStringLiteral("d.kve")), ganz));
    EXPECT_TRUE(import.NotenEinlesen(QStringLiteral("d.kve")));
    EXPECT_TRUE(!D(*Adler)->IstMarkiert(11) && D(*Berg)->IstMarkiert(11));
}

// A result file too large to be one is named with the reason, not passed
// over without a word, and stays as it is.
TEST_F(NotenImportTest, ZuGrosseDateiWirdMitGrundGemeldet)
{
    QFile gross(Datei(QStringLiteral("d.kve")));
    ASSERT_TRUE(gross.open(QIODevice::WriteOnly));
    // Sets the length to one byte over the limit without writing any content. The message must
    // give the size as the reason, not damage, although the content is no result file either.
    ASSERT_TRUE(gross.resize(NotenImport::MaxBytes + 1));
    gross.close();
    EXPECT_FALSE(import.NotenEinlesen(QStringLiteral("d.kve")));
    EXPECT_EQ(rec->Meldungen, QStringList {QStringLiteral("Die Datei „d.kve“ wurde nicht eingelesen. Sie ist größer "
                                                          "als 32 MB.")});
    EXPECT_EQ(QFileInfo(Datei(QStringLiteral("d.kve"))).size(), NotenImport::MaxBytes + 1);
}

TEST_F(NotenImportTest, OrdnerFehltUndUnbekannterName)
{
    // A name that does not exist in the folder gives false without a message; a missing folder, by
    // contrast, is reported.
    EXPECT_FALSE(import.NotenEinlesen(QStringLiteral("nichts.kve")));
    EXPECT_TRUE(rec->Meldungen.isEmpty());
    NotenImport::SetzeOrdner(Pfad("fehlt"));
    EXPECT_FALSE(import.NotenEinlesen(QStringLiteral("d.kve")));
    EXPECT_EQ(rec->Meldungen, QStringList({"Der KUVRANoten Import-Ordner konnte nicht gefunden werden."}));
}

TEST_F(NotenImportTest, SchreibgeschuetzterOrdnerBehaeltDieDatei)
{
    // Kept in a named variable because the mount calls and the later unmount all take a pointer
    // into it.
    const QByteArray ziel = Pfad("KUVRANoten Import").toLocal8Bit();
    Kve kve;
    kve.Kursschueler = QStringLiteral(",1,");
    kve.Saetze = {Standardsatz(1, Adler->GUID, Adler->Name())};
    Ablegen(QStringLiteral("d.kve"), kve);
    // A read-only bind mount of the folder over itself; without the right
    // to mount the test is skipped.
    if (::mount(ziel.constData(), ziel.constData(), nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "kein Recht zum Einhängen";
    // Two calls are needed: Linux ignores the read-only flag when a bind mount is first made, and
    // applies it only on a remount. If this second step fails, the first mount is undone before
    // skipping, or it would stay on the folder.
    if (::mount(nullptr, ziel.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        ::umount2(ziel.constData(), MNT_DETACH);
        GTEST_SKIP() << "kein Recht zum schreibgeschützten Einhängen";
    }
    // Result and file content are stored first and checked only after the unmount, so that a fatal
    // check cannot leave the test with the folder still mounted read-only.
    const bool ergebnis = import.NotenEinlesen(QStringLiteral("d.kve"));
    const QByteArray danach = Lies(Datei(QStringLiteral("d.kve")));
    ::umount2(ziel.constData(), MNT_DETACH);
    EXPECT_TRUE(ergebnis) << "the grades are entered; only the rewrite failed";
    EXPECT_EQ(D(*Adler)->Note, "11");
    EXPECT_EQ(danach, kve.Bytes());
    ASSERT_EQ(rec->Meldungen.size(), 1);
    EXPECT_TRUE(rec->Meldungen[0].startsWith(QStringLiteral("Ein Fehler beim Speichern ist aufgetreten!")));
}

// The records on their own: what older layouts become and the keyed lookups.
TEST_F(NotenTest, AlteKurssaetzeWerdenZuEintraegen)
{
    struct Fall
    {
        qint64 Version;
        QByteArray Bytes;
        QString Erwartet;
    };
    // Version 3 turns its fixed fields into three entries, and -2 hours pass unchanged. Version 7
    // adds a hint and one grade that goes to K1, kept even when empty. Version 9 brings counted
    // pairs: \"ZZ\" is dropped, while \"k1\" finds the label of K1 and keeps its own spelling.
    // Version 11 takes any three texts as they are.
    const std::vector<Fall> faelle {
        {3, Roh().P("D").I32(1).P("11").I16(-2).I16(0).b, "/Note/11 /Fehlstunden/-2 /unentschuldigte Fehlstunden/0"},
        {7, Roh().P("D").I32(1).P("11").I16(4).I16(1).P("gut").P("").b,
         "/Note/11 /Fehlstunden/4 /unentschuldigte Fehlstunden/1 /Hinweis/gut K1/Mündlich/"},
        {9, Roh().P("D").I32(1).P("").I16(0).I16(0).P("").I16(2).P("ZZ").P("3").P("k1").P("2").b,
         "/Note/ /Fehlstunden/0 /unentschuldigte Fehlstunden/0 /Hinweis/ k1/Mündlich/2"},
        {11, Roh().P("D").I32(-5).I16(1).P("A").P("B").P("C").b, "A/B/C"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Version);
        Datenstrom strom(f.Bytes);
        const SchuelerKurs satz(strom, f.Version);
        // The record has to use up its bytes exactly. In a file the next record follows directly,
        // so a byte too many or too few would spoil all later ones.
        ASSERT_TRUE(strom.Ok() && strom.AmEnde());
        QStringList teile;
        for (qint64 p = 0; p < satz.Eintraege->Anzahl(); ++p) {
            const KursEintrag& e = *satz.Eintraege->ZeigeKursEintrag(p);
            teile << e.ID + QLatin1Char('/') + e.Bezeichnung + QLatin1Char('/') + e.datum;
        }
        EXPECT_EQ(teile.join(QLatin1Char(' ')), f.Erwartet);
        // Saving is compared only for the version 11 record, whose layout is the one written:
        // bytes in and bytes out have to be equal, including the negative number.
        if (f.Version == 11) {
            EXPECT_EQ(satz.ID, -5);
            QByteArray wieder;
            Datenstrom aus(&wieder);
            ASSERT_TRUE(satz.Speichern(aus));
            EXPECT_EQ(wieder, f.Bytes);
        }
    }
}

TEST_F(NotenTest, EintraegeNachSchluesselUndAnzahlenGegenDieDaten)
{
    KursEintraege liste;
    // Two entries share the key of empty identifier and \"Note\"; the lookup has to settle on the
    // first of them.
    liste.Anfuegen(std::make_shared<KursEintrag>(QString(), QStringLiteral("Note"), QStringLiteral("1")));
    liste.Anfuegen(std::make_shared<KursEintrag>(QString(), QStringLiteral("Note"), QStringLiteral("2")));
    liste.Anfuegen(std::make_shared<KursEintrag>(QStringLiteral("K1"), QStringLiteral("Mündlich"), QString()));
    // Copied before the changes below, so that the copy must still show \"1\" where the original
    // then shows \"9\".
    const std::shared_ptr<KursEintraege> kopie = liste.Clone();
    // With three arguments the key is identifier and label, with two the identifier alone. A key
    // that is not found changes nothing and appends nothing, so \"XX\" leaves the count at 3.
    liste.Eintragen(QString(), QStringLiteral("Note"), QStringLiteral("9"));
    liste.Eintragen(QStringLiteral("K1"), QStringLiteral("7"));
    liste.Eintragen(QStringLiteral("XX"), QStringLiteral("Note"), QStringLiteral("0"));
    EXPECT_EQ(liste.Zeigen(QString(), QStringLiteral("Note")), "9");
    EXPECT_EQ(liste.ZeigeKursEintrag(1)->datum, "2");
    EXPECT_EQ(liste.Zeigen(QStringLiteral("K1"), QStringLiteral("Mündlich")), "7");
    EXPECT_EQ(liste.Anzahl(), 3);
    EXPECT_EQ(kopie->Zeigen(QString(), QStringLiteral("Note")), "1") << "the copy is independent";

    // A count the bytes cannot hold fails the stream without reading on; a
    // negative one reads nothing.
    for (const QByteArray& bytes : {Roh().I16(30000).P("a").b, Roh().I16(-3).b}) {
        // Each list gets a stream of its own over the same bytes, since reading moves the stream
        // on and a failure stays with it.
        Datenstrom strom(bytes);
        const NotenSchuelerliste schueler(strom, 11);
        EXPECT_EQ(schueler.ZeigenbyID(0), nullptr);
        Datenstrom strom2(bytes);
        const SchuelerKursliste kurse(strom2, 11);
        EXPECT_EQ(kurse.Zeigen(QStringLiteral("D"), 0), nullptr);
        // The second sample is only the two bytes of its count, so the size tells the samples
        // apart: 30000 announced records with almost no data must fail, -3 must not.
        EXPECT_EQ(strom.Fehler(), bytes.size() > 2);
    }
}

// The students a run changed are those it wrote a value into or whose
// warning marking it set or took away: only they derive their languages
// again, and a run that changed none leaves the document unchanged.
TEST_F(NotenImportTest, GeaendertSindNurDieSchuelerMitEingetragenemWert)
{
    // Expected changes are written as numbers between commas, so \",1,\" is Adler alone and \",\"
    // is nobody.
    const struct
    {
        const char* fall;
        QString adler, berg;
        bool warnung;
        QString warnschueler;
        QString geaendert;
    } faelle[] = {
        {"a grade for Adler", QStringLiteral("11"), QString(), false, QStringLiteral(","), QStringLiteral(",1,")},
        {"empty entries only", QString(), QString(), false, QStringLiteral(","), QStringLiteral(",")},
        {"the warning Adler holds already", QString(), QString(), true, QStringLiteral(",1,"), QStringLiteral(",")},
        {"the warning given to Berg too", QString(), QString(), true, QStringLiteral(",1,2,"), QStringLiteral(",2,")},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        // Every case starts with Adler marked and without a grade, and Berg unmarked. Berg's grade
        // needs no reset, because no case gives him one.
        D(*Adler)->Note.clear();
        D(*Adler)->Markierung->Einfuegen(11);
        D(*Berg)->Markierung->Entnehmen(11);
        Kve kve;
        kve.Kursschueler = QStringLiteral(",1,2,");
        kve.Saetze = {Standardsatz(1, Adler->GUID, Adler->Name()), Standardsatz(2, Berg->GUID, Berg->Name())};
        // Replaces the standard entries by a single grade. An empty value is read but enters
        // nothing, so it must not count as a change.
        kve.Saetze[0].Eintraege = {{QString(), QStringLiteral("Note"), fall.adler}};
        kve.Saetze[1].Eintraege = {{QString(), QStringLiteral("Note"), fall.berg}};
        kve.Warnung = fall.warnung;
        kve.Warnschueler = fall.warnschueler;
        Ablegen(QStringLiteral("d.kve"), kve);
        import.GeaenderteSchueler.Leeren();
        EXPECT_TRUE(import.NotenEinlesen(QStringLiteral("d.kve"))) << "both lists are read";
        // In the last case both students are warned, but Adler held the marking already; only Berg
        // changes, which gives \",2,\".
        EXPECT_EQ(import.GeaenderteSchueler.Ausgeben(), fall.geaendert);
    }
}

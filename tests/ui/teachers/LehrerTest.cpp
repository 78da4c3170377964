/*
 * Checks the teacher list rules, the splitting of imported records, the import run and the
 * teachers window. The early tests call the list and import functions directly and read the result
 * from the global document in KUVRADaten; the window tests go through controls, drops and toolbar
 * actions and then compare window and document. Dialogs, messages and beeps end up in the recorder
 * rec, whose answers have to be queued before the step that asks for them. The last group puts the
 * window on a stored document, saves it and opens it again, so that texts near the limit of 255
 * bytes are compared after a round trip. Windows have to be closed and destroyed before the
 * document under them is reset or replaced.
 */
#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Kursgruppenliste.h"
#include "blocking/Teilblockung.h"
#include "core/Dateitypen.h"
#include "core/Datensatztrenner.h"
#include "core/Hilfsmittel.h"
#include "core/Nachrichtenzentrum.h"
#include "core/TextKodierung.h"
#include "document/KUVRADaten.h"
#include "document/Lehrerliste.h"
#include "support/DialogRecorder.h"
#include "support/Feldgrenze.h"
#include "ui/controls/TextCodierer.h"
#include "ui/core/ToolbarVorlage.h"
#include "ui/teachers/Lehrerfenster.h"
#include "ui/teachers/Lehrerimport.h"
#include "ui/teachers/Lehrerverwaltung.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <QComboBox>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

// GoogleTest finds the function by argument-dependent lookup, so it has to stay in the global
// namespace, where QString lives, and not move into the anonymous one below. Failed comparisons
// then show readable text in quotes.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace
{
// A window that counts the teacher messages it hears.
class Hoerer : public Nachrichtenempfaenger
{
public:
    // Listening starts with construction and ends with destruction, so a test decides by the place
    // of the declaration which messages count: a Hoerer made after a rename hears nothing of that
    // rename.
    Hoerer() { Nachrichtenzentrum::Anmelden(this); }
    ~Hoerer() override { Nachrichtenzentrum::Abmelden(this); }
    QString FensterTitel() const override { return QStringLiteral("Hörer"); }
    void FensterNachVorne() override { }
    bool FensterSchliessen(bool) override { return true; }
    void MKurslehrerGeaendert() override { ++Kurslehrer; }
    // Keeps both codes in one string, such as "ab>" for a deletion, where the new code is empty.
    void MLehrergeaendert(const QString& alt, const QString& neu) override { Lehrer << alt + QLatin1Char('>') + neu; }

    int Kurslehrer = 0;
    QStringList Lehrer;
};

// A document with teachers and an active blocking of the current half-year
// whose courses carry abbreviations.
class Lehrerdokument : public ::testing::Test
{
protected:
    // The reset comes before Init, so a test starts from a new document whatever ran before it in
    // the same process.
    void SetUp() override
    {
        KUVRADaten::Zuruecksetzen();
        KUVRADaten::Init();
    }
    void TearDown() override { KUVRADaten::Zuruecksetzen(); }

    static void Lehrer(const QString& kurz, const QString& name)
    {
        // The leading :: is needed: inside the fixture the plain name Lehrer means this helper and
        // hides the class. The same holds for ::Blockung below.
        KUVRADaten::alleLehrer->Einfuegen(std::make_shared<::Lehrer>(kurz, name));
    }
    // A blocking of the current half-year with one part-blocking and one
    // group per subject, each with courses of the given abbreviations.
    static BlockungPtr Blockung(const QString& name, bool aktuell, const QList<QPair<QString, QStringList>>& gruppen)
    {
        auto b = std::make_shared<::Blockung>(name, KUVRADaten::AktuellesHalbjahr());
        b->Aktuell = aktuell;
        b->TeilBlockungAnfuegen(std::make_shared<Teilblockung>(QStringLiteral("Schiene 1"), 1, 2));
        for (const auto& [fach, kuerzel] : gruppen) {
            auto g = std::make_shared<Kursgruppe>(fach, QString());
            g->KursArt = QStringLiteral("GK");
            for (const QString& k : kuerzel) {
                // One course per abbreviation, in the order given, so {"AB", "ab"} makes AB the
                // first course and ab the second.
                auto kurs = std::make_shared<KursDaten>();
                kurs->SetzeLehrerKuerzel(k);
                g->KursAnfuegen(kurs);
            }
            b->TeilBlockungZeigen(0)->Kursgruppenliste->Anfuegen(g);
        }
        // Lehrerverwaltung is handed no blocking by the tests, so the new one has to be in the
        // document's list to be reached. The returned pointer lets a test read afterwards what was
        // changed in it.
        KUVRADaten::alleBlockungen->Anfuegen(b);
        return b;
    }
    // Groups count from 0 but courses from 1: Kurs(b, 0, 2) is the second course of the first
    // group.
    static QString Kurs(const BlockungPtr& b, qint64 gruppe, qint64 kurs)
    {
        return b->TeilBlockungZeigen(0)->KursgruppeZeigen(gruppe)->ZeigeKurs(kurs)->LiefereLehrerKuerzel();
    }
    static QStringList Kuerzel()
    {
        QStringList k;
        // The teacher list counts from 1 up to and including AnzahlLehrer. The codes come out in
        // the list's own sorted order, which the tests compare as well.
        for (qint64 i = 1; i <= KUVRADaten::alleLehrer->AnzahlLehrer(); ++i)
            k << KUVRADaten::alleLehrer->Zeigen(i)->Kurz;
        return k;
    }
    static bool Geaendert() { return KUVRADaten::aktuelleDatei->Geaendert; }

    // A member of the fixture, so it is in place before SetUp and a new one is made for each test.
    // Tests that compare messages exactly clear Meldungen first where earlier steps may have added
    // some.
    DialogRecorderGuard rec;
};

// --- The list operations ---

using LehrerverwaltungTest = Lehrerdokument;

// Codes are compared exactly, with case and blanks, so "ab" and " AB " do not collide with "AB"; a
// code of blanks alone counts as empty. A change may keep the teacher's own code: "AB" is refused
// for a new teacher but not for teacher 1, while "CD" is refused for both, with different wording.
TEST_F(LehrerverwaltungTest, RefusalsOfNewAndChangedAbbreviations)
{
    Lehrer(QStringLiteral("AB"), QStringLiteral("Meier"));
    Lehrer(QStringLiteral("CD"), QStringLiteral("Schulz"));
    const Lehrerliste& l = *KUVRADaten::alleLehrer;
    const QString leer = QStringLiteral("Das Kürzel darf nicht leer sein.");
    struct Fall
    {
        QString kurz;
        QString neu;     // refusal of a new teacher
        QString aendern; // refusal of a change of teacher 1 (AB)
    } faelle[] = {
        {QString(), leer, leer},
        {QStringLiteral("   "), leer, leer},
        {QStringLiteral("AB"), QStringLiteral("Ein Lehrer mit diesem Kürzel existiert bereits!"), QString()},
        {QStringLiteral("CD"), QStringLiteral("Ein Lehrer mit diesem Kürzel existiert bereits!"),
         QStringLiteral("Das Kürzel existiert bereits.")},
        {QStringLiteral(" AB "), QString(), QString()},
        {QStringLiteral("ab"), QString(), QString()},
        {QStringLiteral("cd"), QString(), QString()},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Lehrerverwaltung::PruefeNeu(l, f.kurz), f.neu) << f.kurz.toStdString();
        EXPECT_EQ(Lehrerverwaltung::PruefeAenderung(l, 1, f.kurz), f.aendern) << f.kurz.toStdString();
    }
    // The name may be empty, the code may not. The code is stored with its blanks, and since a
    // blank sorts before letters, " AB " lands ahead of "AB".
    EXPECT_TRUE(Lehrerverwaltung::Einfuegen(QStringLiteral(" AB "), QString()));
    EXPECT_EQ(Kuerzel(), (QStringList {QStringLiteral(" AB "), QStringLiteral("AB"), QStringLiteral("CD")}));
    // Refusal shows twice: as the return value and as exactly one recorded message. The accepted
    // insertion before it left no message.
    EXPECT_FALSE(Lehrerverwaltung::Einfuegen(QStringLiteral("  "), QStringLiteral("x")));
    EXPECT_EQ(rec->Meldungen, QStringList {leer});
}

// Both blockings contain AB, but only the first is the active one, so the test shows that a change
// reaches inactive blockings too. The course with "ab" and the course with "CD" have to stay as
// they are.
TEST_F(LehrerverwaltungTest, ChangeAndDeleteRewriteCoursesOfEveryBlockingExactly)
{
    Lehrer(QStringLiteral("ab"), QStringLiteral("Klein"));
    Lehrer(QStringLiteral("AB"), QStringLiteral("Meier"));
    const BlockungPtr b1 = Blockung(QStringLiteral("Plan"), true, {{QStringLiteral("D"), {"AB", "ab"}}});
    const BlockungPtr b2 = Blockung(QStringLiteral("Alt"), false, {{QStringLiteral("M"), {"AB", "CD"}}});

    // AB sorts before ab: teacher 1 is AB.
    ASSERT_EQ(KUVRADaten::alleLehrer->Zeigen(1)->Kurz, QStringLiteral("AB"));
    EXPECT_TRUE(Lehrerverwaltung::Aendern(1, QStringLiteral("XY"), QStringLiteral("Meier")));
    EXPECT_TRUE(Geaendert());
    EXPECT_EQ(Kurs(b1, 0, 1), QStringLiteral("XY"));
    EXPECT_EQ(Kurs(b1, 0, 2), QStringLiteral("ab"));
    EXPECT_EQ(Kurs(b2, 0, 1), QStringLiteral("XY"));
    EXPECT_EQ(Kurs(b2, 0, 2), QStringLiteral("CD"));
    // Capitals sort before small letters, so XY keeps position 1 and ab stays at 2. The deletion
    // below relies on that position.
    EXPECT_EQ(Kuerzel(), (QStringList {QStringLiteral("XY"), QStringLiteral("ab")}));

    // Deleting ab empties only the courses of ab.
    Hoerer hoerer;
    Lehrerverwaltung::Loeschen({2});
    // Exactly one message, with nothing after the '>', since a deleted teacher has no new code.
    EXPECT_EQ(hoerer.Lehrer, QStringList {QStringLiteral("ab>")});
    EXPECT_EQ(Kurs(b1, 0, 2), QString());
    EXPECT_EQ(Kurs(b1, 0, 1), QStringLiteral("XY"));
    EXPECT_EQ(Kuerzel(), QStringList {QStringLiteral("XY")});
}

// --- The import ---

TEST(LehrerimportTest, LinesAndFields)
{
    // CR LF, a lone CR and a lone LF each end one line, and CR LF does not count twice. The two LF
    // in a row leave an empty record between them, which keeps later line numbers right.
    EXPECT_EQ(Datensatztrenner::ZeilenTrennen("a\r\nb\rc\n\nd"), (QList<QByteArray> {"a", "b", "c", "", "d"}));
    // Empty input gives no record at all, not one empty record.
    EXPECT_EQ(Datensatztrenner::ZeilenTrennen(""), QList<QByteArray> {});
    // Quotation marks have no special meaning: the separator inside them splits too, and the marks
    // stay in the fields.
    EXPECT_EQ(Datensatztrenner::Felder(QStringLiteral("\"A;B\";C"), QStringLiteral(";")),
              (QStringList {QStringLiteral("\"A"), QStringLiteral("B\""), QStringLiteral("C")}));
    // Blanks are kept at this stage; trimming is left to the import. Two separators make three
    // fields, the last two empty.
    EXPECT_EQ(Datensatztrenner::Felder(QStringLiteral(" A ;;"), QStringLiteral(";")),
              (QStringList {QStringLiteral(" A "), QString(), QString()}));
    EXPECT_TRUE(Datensatztrenner::Felder(QString(), QStringLiteral(";")).isEmpty());
    // A field number past the end gives an empty text instead of failing, so short records need no
    // check by the caller.
    EXPECT_EQ(Datensatztrenner::Feld(QStringLiteral("A;B"), QStringLiteral(";"), 5), QString());
    // Only the form with angle brackets, which dragged preview rows carry, yields a number; a bare
    // "2" gives -1.
    EXPECT_EQ(Datensatztrenner::Feldnummer(QStringLiteral("<2>")), 2);
    EXPECT_EQ(Datensatztrenner::Feldnummer(QStringLiteral("2")), -1);
}

// "Müller" in each separator and encoding survives splitting and decoding.
TEST(LehrerimportTest, SeparatorsAndEncodings)
{
    const QString name = QStringLiteral("Müller");
    for (const QString& trenner :
         {QStringLiteral(";"), QStringLiteral(","), QStringLiteral("\t"), QStringLiteral("|")}) {
        for (TextEncoding k : {TextEncoding::UTF8, TextEncoding::UTF16LE, TextEncoding::UTF16BE,
                               TextEncoding::WindowsLatin1, TextEncoding::MacRoman}) {
            // Mixes CR LF after the first record with a lone LF after the second, and puts umlauts
            // on both sides of the separator.
            const QString text =
                QStringLiteral("MÜ") + trenner + name + QStringLiteral("\r\nAB") + trenner + QStringLiteral("Schulz\n");
            const QByteArray bytes = TextKodierung::KonvertiereEncoding(text, k);
            // The splitter gets bytes and no encoding, yet has to cope with UTF-16, where a line
            // break takes two bytes for each character. A cut in the middle of such a pair would
            // shift the second record, which is decoded on its own below.
            const QList<QByteArray> zeilen = Datensatztrenner::ZeilenTrennen(bytes);
            // The closing line break starts no third record.
            ASSERT_EQ(zeilen.size(), 2) << int(k) << trenner.toStdString();
            const QString satz = TextKodierung::Dekodiere(zeilen[0], k);
            EXPECT_EQ(Datensatztrenner::Feld(satz, trenner, 1), name) << int(k);
            EXPECT_EQ(Datensatztrenner::Feld(satz, trenner, 0), QStringLiteral("MÜ")) << int(k);
            EXPECT_EQ(Datensatztrenner::Feld(TextKodierung::Dekodiere(zeilen[1], k), trenner, 1), QStringLiteral("Schulz"));
        }
    }
}

using LehrerimportLaufTest = Lehrerdokument;

// Four records give two teachers: the second AB overwrites the name Meier with Schulz, the empty
// record is skipped, and "ab" is a teacher of its own because case counts.
TEST_F(LehrerimportLaufTest, OneTeacherPerAbbreviationLastNameWins)
{
    const QStringList saetze = {QStringLiteral("AB;Meier"), QStringLiteral("AB;Schulz"), QString(),
                                QStringLiteral("ab;Klein")};
    Lehrerimport::Lauf lauf;
    // Field numbers count from 0, so with "AB;Meier" the code is field 0 and the name field 1.
    lauf.KuerzelFeld = 0;
    lauf.NameFeld = 1;
    EXPECT_TRUE(Lehrerimport::Ausfuehren(*KUVRADaten::alleLehrer, saetze, lauf).Geaendert);
    EXPECT_EQ(Kuerzel(), (QStringList {QStringLiteral("AB"), QStringLiteral("ab")}));
    EXPECT_EQ(KUVRADaten::alleLehrer->Zeigen(1)->Name, QStringLiteral("Schulz"));
    // A run that finds every teacher as it is changes nothing.
    EXPECT_FALSE(Lehrerimport::Ausfuehren(*KUVRADaten::alleLehrer, {QStringLiteral("AB;Schulz")}, lauf).Geaendert);
}

// Covers the runs that must not create or rename, then the default name. CD is the one teacher at
// the start.
TEST_F(LehrerimportLaufTest, NewTeachersSwitchedOffOnlyRename)
{
    Lehrer(QStringLiteral("CD"), QStringLiteral("Alt"));
    Lehrerimport::Lauf lauf;
    lauf.KuerzelFeld = 0;
    lauf.NameFeld = 1;
    // AB is unknown and occurs twice: the first record must not create it, and the second must not
    // find one left by the first.
    lauf.NeueNichtImportieren = true;
    EXPECT_FALSE(Lehrerimport::Ausfuehren(*KUVRADaten::alleLehrer,
                                          {QStringLiteral("AB;Meier"), QStringLiteral("AB;Schulz")}, lauf)
                     .Geaendert);
    EXPECT_EQ(Kuerzel(), QStringList {QStringLiteral("CD")});
    // An empty name cell renames nobody.
    for (const QString& satz : {QStringLiteral("CD"), QStringLiteral("CD;"), QStringLiteral("CD; ")})
        EXPECT_FALSE(Lehrerimport::Ausfuehren(*KUVRADaten::alleLehrer, {satz}, lauf).Geaendert) << satz.toStdString();
    // The name field was missing in "CD", empty in "CD;" and blank in "CD; "; the old name
    // outlives all three.
    EXPECT_EQ(KUVRADaten::alleLehrer->Zeigen(1)->Name, QStringLiteral("Alt"));
    EXPECT_TRUE(Lehrerimport::Ausfuehren(*KUVRADaten::alleLehrer, {QStringLiteral("CD;Klein")}, lauf).Geaendert);
    EXPECT_EQ(KUVRADaten::alleLehrer->Zeigen(1)->Name, QStringLiteral("Klein"));
    // Without a name field new teachers take the given name, old ones keep theirs.
    lauf = {};
    // The assignment above put the run back to its defaults, which also ends the ban on new
    // teachers: EF can be made below. NameFeld is left unset, so the x and y in the records are
    // not read as names.
    lauf.KuerzelFeld = 0;
    lauf.Vorgabename = QStringLiteral("Neu");
    EXPECT_TRUE(
        Lehrerimport::Ausfuehren(*KUVRADaten::alleLehrer, {QStringLiteral("CD;x"), QStringLiteral("EF;y")}, lauf)
            .Geaendert);
    EXPECT_EQ(KUVRADaten::alleLehrer->Zeigen(1)->Name, QStringLiteral("Klein"));
    EXPECT_EQ(KUVRADaten::alleLehrer->Zeigen(2)->Name, QStringLiteral("Neu"));
}

// A padded code in the file finds the teacher stored without the blanks, and
// a code stored with blanks (as the list page keeps " XY ") is found by the
// code without them rather than made again; a code stored exactly comes
// before a padded one.
TEST_F(LehrerimportLaufTest, CodesAreComparedWithoutTheirBlanks)
{
    // Two teachers are stored with blanks and AB exists both padded and bare, so the run has to
    // choose between two candidates for AB.
    Lehrer(QStringLiteral("CD"), QStringLiteral("Alt"));
    Lehrer(QStringLiteral(" XY "), QStringLiteral("Alt"));
    Lehrer(QStringLiteral("AB "), QStringLiteral("Gepolstert"));
    Lehrer(QStringLiteral("AB"), QStringLiteral("Genau"));
    Lehrerimport::Lauf lauf;
    lauf.KuerzelFeld = 0;
    lauf.NameFeld = 1;
    // Traced: "CD " finds CD; "XY" finds " XY " and sets the trimmed name Neu; " AB" becomes AB
    // and takes the exact entry, not "AB "; the last record has a blank code and creates nothing.
    const Lehrerimport::Bericht bericht =
        Lehrerimport::Ausfuehren(*KUVRADaten::alleLehrer,
                                 {QStringLiteral("CD ;Klein"), QStringLiteral("XY;  Neu "), QStringLiteral(" AB;Meier"),
                                  QStringLiteral(" ;Niemand")},
                                 lauf);
    EXPECT_TRUE(bericht.Geaendert);
    // Records are numbered from 1, and the reported text has lost its leading blank: " ;Niemand"
    // appears as ";Niemand".
    EXPECT_EQ(bericht.OhneKuerzel, QStringList {QStringLiteral("Zeile 4: ;Niemand")});
    QStringList lehrer;
    for (qint64 i = 1; i <= KUVRADaten::alleLehrer->AnzahlLehrer(); ++i)
        lehrer << KUVRADaten::alleLehrer->Zeigen(i)->Kurz + u'=' + KUVRADaten::alleLehrer->Zeigen(i)->Name;
    // The run changes names but not stored codes, so " XY " and "AB " keep their blanks. The
    // shorter "AB" sorts before "AB ".
    EXPECT_EQ(lehrer,
              (QStringList {QStringLiteral(" XY =Neu"), QStringLiteral("AB=Meier"), QStringLiteral("AB =Gepolstert"),
                            QStringLiteral("CD=Klein")}));
}

// --- The window ---

class LehrerfensterTest : public Lehrerdokument
{
protected:
    // Stores two teachers but opens no window; tests call Oeffnen themselves, which lets them add
    // a blocking first.
    void SetUp() override
    {
        Lehrerdokument::SetUp();
        Lehrer(QStringLiteral("AB"), QStringLiteral("Meier"));
        Lehrer(QStringLiteral("CD"), QStringLiteral("Schulz"));
    }
    // The window is created without an owner and is expected to delete itself when closed;
    // TearDown checks that.
    void Oeffnen()
    {
        f = new Lehrerfenster();
        // Simulated keys and clicks need a window that is really shown, so the test waits for it.
        // A failed ASSERT here leaves only this helper, not the calling test.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    }
    void TearDown() override
    {
        // Turns null by itself once the window is destroyed, which makes it the proof that closing
        // also deletes. In a test that opened no window it is null from the start.
        QPointer<Lehrerfenster> weg(f);
        if (f)
            f->close();
        // No event loop runs here, so the deletion that closing puts off has to be delivered by
        // hand. It must happen before the base class resets the document that the window shows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(weg.isNull());
        Lehrerdokument::TearDown();
    }
    // The caller passes get() of the returned pointer straight to the drop, so the data lives
    // until that call has ended; the drop must not keep the pointer.
    static std::unique_ptr<QMimeData> Ziehdaten(const QString& typ, const QString& text)
    {
        auto d = std::make_unique<QMimeData>();
        d->setData(typ, text.toUtf8());
        return d;
    }
    // Reads the codes from the rows as displayed, so comparing with Kuerzel() shows whether window
    // and document agree.
    QStringList Listenkuerzel() const
    {
        QStringList k;
        for (int i = 0; i < f->ListBoxLehrer->topLevelItemCount(); ++i)
            k << f->ListBoxLehrer->topLevelItem(i)->text(0);
        return k;
    }
    QPointer<Lehrerfenster> f;
};

TEST_F(LehrerfensterTest, ToolbarAfterOpening)
{
    Oeffnen();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Lehrerdaten"));
    EXPECT_EQ(f->Panel->tabText(0), QStringLiteral("Lehrer"));
    EXPECT_EQ(f->Panel->tabText(1), QStringLiteral("Kurse"));
    const ToolbarVorlage* t = f->ToolbarWerkzeuge;
    // The count includes the three entries without an object name. ASSERT stops here on a
    // mismatch, before the loop asks for buttons by index.
    ASSERT_EQ(t->Count(), 8);
    const QStringList namen = {"ToolItemOeffnen",   "", "ToolItemImport", "", "ToolItemVoriger",
                               "ToolItemNaechster", "", "ToolItemHilfe"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(t->ButtonAt(i)->objectName(), namen[i]) << i;
    // Before a file is loaded there is nothing to import and no record to step through, so opening
    // a file and help are the tools left enabled.
    EXPECT_TRUE(f->zToolOeffnen->isEnabled());
    EXPECT_FALSE(f->zToolImport->isEnabled());
    EXPECT_FALSE(f->zToolZurueck->isEnabled());
    EXPECT_FALSE(f->zToolVor->isEnabled());
    EXPECT_TRUE(t->ToolItemHilfe->isEnabled());
    EXPECT_TRUE(f->MOrganisationsfensterGeoeffnet());
    EXPECT_EQ(f->LabelLehrerzahl->text(), QStringLiteral("0 Datensätze"));
    EXPECT_EQ(Listenkuerzel(), (QStringList {QStringLiteral("AB"), QStringLiteral("CD")}));
}

// Add, rename and delete through the page's own controls.
TEST_F(LehrerfensterTest, AddRenameDelete)
{
    const BlockungPtr b = Blockung(QStringLiteral("Plan"), true, {{QStringLiteral("D"), {"AB", "CD"}}});
    Oeffnen();
    // The field drops '<' and '>' while typing; these characters mark a field number in dragged
    // text such as "<0>".
    QTest::keyClicks(f->EditKuerzel, QStringLiteral("E<F>"));
    EXPECT_EQ(f->EditKuerzel->text(), QStringLiteral("EF"));
    QTest::keyClicks(f->EditName, QStringLiteral("Neu"));
    QTest::mouseClick(f->PushEinfuegen, Qt::LeftButton);
    EXPECT_EQ(Listenkuerzel(), (QStringList {QStringLiteral("AB"), QStringLiteral("CD"), QStringLiteral("EF")}));
    EXPECT_TRUE(Geaendert());

    // "Ändern" without a row beeps.
    QTest::mouseClick(f->PushAendern, Qt::LeftButton);
    // After the insertion no row is selected, so the change has no target: one beep and no message
    // box.
    EXPECT_EQ(rec->Signaltoene, 1);

    f->ListBoxLehrer->topLevelItem(0)->setSelected(true);
    // Selecting a row loads its teacher into the fields, which the change then writes back.
    EXPECT_EQ(f->EditKuerzel->text(), QStringLiteral("AB"));
    f->EditKuerzel->setText(QStringLiteral("ZZ"));
    QTest::mouseClick(f->PushAendern, Qt::LeftButton);
    // The new code moves the teacher from the first row to the last, and the course that carried
    // AB follows along.
    EXPECT_EQ(Listenkuerzel(), (QStringList {QStringLiteral("CD"), QStringLiteral("EF"), QStringLiteral("ZZ")}));
    EXPECT_EQ(Kurs(b, 0, 1), QStringLiteral("ZZ"));

    // Deleting asks; "Ja" deletes and empties the course.
    f->ListBoxLehrer->topLevelItem(0)->setSelected(true);
    // Row 0 is CD by now, since AB became ZZ and moved down. The answer has to be queued before
    // the click, because the question is asked while the click is handled; Alternativ is the "Ja"
    // button here.
    rec->Antworten.push_back(DialogKnopf::Alternativ);
    QTest::mouseClick(f->PushLoeschen, Qt::LeftButton);
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen[0].Titel, QStringLiteral("Lehrer löschen?"));
    EXPECT_EQ(Kuerzel(), (QStringList {QStringLiteral("EF"), QStringLiteral("ZZ")}));
    // The list on the page and the list in the document are compared directly after the deletion.
    EXPECT_EQ(Listenkuerzel(), Kuerzel());
    EXPECT_EQ(Kurs(b, 0, 2), QString());
}

// The document keeps 255 bytes of a teacher's abbreviation and name: both
// fields refuse more and say why, and the teacher added keeps them whole.
TEST_F(LehrerfensterTest, AbbreviationAndNameTakeAtMost255Bytes)
{
    Oeffnen();
    // The checks leave both fields filled to the limit, and the click on the insert button below
    // then stores exactly these texts.
    EXPECT_TRUE(NimmtHoechstens(*f->EditKuerzel, 255));
    EXPECT_TRUE(NimmtHoechstens(*f->EditName, 255));
    QTest::mouseClick(f->PushEinfuegen, Qt::LeftButton);
    // AB and CD are already there, so three means one was added. The loop below relies on this
    // count for its upper bound.
    ASSERT_EQ(KUVRADaten::alleLehrer->AnzahlLehrer(), 3);
    // The new teacher is searched by code, so the test does not depend on where the long text
    // sorts.
    bool gefunden = false;
    for (qint64 i = 1; i <= 3; ++i) {
        const LehrerPtr l = KUVRADaten::alleLehrer->Zeigen(i);
        if (l->Kurz == Gefuellt(255)) {
            EXPECT_EQ(l->Name, Gefuellt(255));
            gefunden = true;
        }
    }
    EXPECT_TRUE(gefunden);
}

TEST_F(LehrerfensterTest, ImportByDraggedFields)
{
    Oeffnen();
    rec->Meldungen.clear();
    // Hands three records over directly, without the open command; the flag for an opened file is
    // therefore set by hand in the next step.
    f->DatenImport("AB;Meier\nAB;Schulz\nGH;Neu");
    f->zDateiGeoeffnet = true;
    EXPECT_EQ(f->LabelLehrerzahl->text(), QStringLiteral("3 Datensätze"));
    // The preview has one row per field of the current record, with the content in column 1; row 1
    // is the name.
    ASSERT_EQ(f->Datenbox->topLevelItemCount(), 2);
    EXPECT_EQ(f->Datenbox->topLevelItem(1)->text(1), QStringLiteral("Meier"));

    // Without an abbreviation field the run is refused.
    f->ImportAusfuehren();
    EXPECT_EQ(rec->Meldungen, QStringList {QStringLiteral("Das Kürzel muss zugeordnet werden")});

    // The first argument names the input field, 0 for the code and 1 for the name; the dragged
    // "<n>" names the field of the record.
    f->FeldAblegen(0, Ziehdaten(QStringLiteral("kuvra.lehrerimport"), QStringLiteral("<0>")).get());
    f->FeldAblegen(1, Ziehdaten(QStringLiteral("kuvra.lehrerimport"), QStringLiteral("<1>")).get());
    // Indexed by input field and holding the record's field number, so {0, 1} maps code to field 0
    // and name to field 1; -1 means unassigned.
    EXPECT_EQ(f->zZuordnung, (QList<qint64> {0, 1}));
    EXPECT_EQ(f->EditName->text(), QStringLiteral("Meier"));
    // An assigned input field is shown with a yellow background.
    EXPECT_EQ(f->EditKuerzel->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0x00));

    f->Schritt(true);
    // Stepping to the second record refreshes the assigned fields by themselves, and with a record
    // behind it the back button becomes usable.
    EXPECT_EQ(f->EditName->text(), QStringLiteral("Schulz"));
    EXPECT_TRUE(f->zToolZurueck->isEnabled());

    f->ImportAusfuehren();
    // The run covers the three records whatever record is displayed: AB is renamed to Schulz by
    // the second, GH is new, and CD is not in the file and stays.
    EXPECT_EQ(Kuerzel(), (QStringList {QStringLiteral("AB"), QStringLiteral("CD"), QStringLiteral("GH")}));
    EXPECT_EQ(KUVRADaten::alleLehrer->Zeigen(1)->Name, QStringLiteral("Schulz"));
    EXPECT_TRUE(Geaendert());
    EXPECT_TRUE(f->zToolImport->isEnabled());
    EXPECT_FALSE(f->Datenbox->isEnabled());

    // A run that changes nothing leaves the document unchanged.
    KUVRADaten::aktuelleDatei->Geaendert = false;
    f->CheckErsterDatensatz->setChecked(true);
    // The check box leaves out the first record as a head line, so 3 becomes 2. The remaining
    // "AB;Schulz" and "GH;Neu" match what the first run stored, hence no change below.
    EXPECT_EQ(f->LabelLehrerzahl->text(), QStringLiteral("2 Datensätze"));
    f->ImportAusfuehren();
    EXPECT_FALSE(Geaendert());

    // Typing into an assigned field clears its assignment.
    QTest::keyClicks(f->EditName, QStringLiteral("x"));
    // The typed letter replaces the imported text instead of being added to it, and the assignment
    // of the code stays.
    EXPECT_EQ(f->EditName->text(), QStringLiteral("x"));
    EXPECT_EQ(f->zZuordnung, (QList<qint64> {0, -1}));
}

TEST_F(LehrerfensterTest, CoursePageAndDrops)
{
    const BlockungPtr b = Blockung(QStringLiteral("Plan"), true, {{QStringLiteral("D"), {"AB", "XX"}}});
    Oeffnen();
    f->Panel->setCurrentIndex(1);
    EXPECT_EQ(f->Panel->currentIndex(), 1);
    EXPECT_EQ(f->StaticBlockInfoLehrer->text(), QStringLiteral("Aktuelle Blockung: Plan"));
    // One top row per course group with its courses as children; a child's text is the group's
    // text plus the course number, counted from 1.
    ASSERT_EQ(f->ListBoxLehrerKurse->topLevelItemCount(), 1);
    QTreeWidgetItem* gruppe = f->ListBoxLehrerKurse->topLevelItem(0);
    ASSERT_EQ(gruppe->childCount(), 2);
    EXPECT_EQ(gruppe->text(0), QStringLiteral("D GK"));
    EXPECT_EQ(gruppe->child(0)->text(0), QStringLiteral("D GK 1"));
    EXPECT_EQ(gruppe->child(0)->text(2), QStringLiteral("Meier"));
    // XX belongs to no teacher: an empty cell.
    EXPECT_EQ(gruppe->child(1)->text(2), QString());
    // These four tools belong to the import and are switched off while the course page is in
    // front.
    for (QAction* a : {f->zToolOeffnen, f->zToolImport, f->zToolZurueck, f->zToolVor})
        EXPECT_FALSE(a->isEnabled());

    // Flag and listener start afresh here, so what they show later comes from the drops alone.
    KUVRADaten::aktuelleDatei->Geaendert = false;
    Hoerer hoerer;
    // On a group row nothing happens.
    f->KursAblegen(Ziehdaten(QStringLiteral("kuvra.kurslehrer"), QStringLiteral("2")).get(), gruppe);
    EXPECT_FALSE(Geaendert());
    // The dragged "2" is the teacher's position in the list counted from 1, so CD goes to the
    // second course in place of XX.
    f->KursAblegen(Ziehdaten(QStringLiteral("kuvra.kurslehrer"), QStringLiteral("2")).get(), gruppe->child(1));
    EXPECT_EQ(Kurs(b, 0, 2), QStringLiteral("CD"));
    EXPECT_EQ(Kurs(b, 0, 1), QStringLiteral("AB"));
    // The same row object is read again after the drop, so the page has to update the row in
    // place; rebuilding the tree would leave gruppe dangling for the rest of the test.
    EXPECT_EQ(gruppe->child(1)->text(2), QStringLiteral("Schulz"));
    EXPECT_TRUE(Geaendert());
    EXPECT_EQ(hoerer.Kurslehrer, 1);
    // The teacher the course has already: unchanged.
    KUVRADaten::aktuelleDatei->Geaendert = false;
    // Position 1 is AB, which the first course has already: no change flag and no second message
    // to the listeners.
    f->KursAblegen(Ziehdaten(QStringLiteral("kuvra.kurslehrer"), QStringLiteral("1")).get(), gruppe->child(0));
    EXPECT_FALSE(Geaendert());
    EXPECT_EQ(hoerer.Kurslehrer, 1);
    EXPECT_TRUE(rec->Meldungen.isEmpty());

    // Both courses in one block and one teacher for both: the assignment
    // stays, the window names teacher, block and courses.
    const TeilblockungPtr teil = b->TeilBlockungZeigen(0);
    // Makes sure block 1 exists before the courses are put into it; a larger number of blocks is
    // left as it is.
    teil->Blockzahl = std::max<qint64>(teil->Blockzahl, 1);
    for (qint64 k = 1; k <= 2; ++k)
        teil->KursgruppeZeigen(0)->ZeigeKurs(k)->Bloecke->Einfuegen(qint64(1));
    // The second course has CD at this point. Giving it AB puts Meier into block 1 twice, which
    // brings a message but does not undo the assignment.
    f->KursAblegen(Ziehdaten(QStringLiteral("kuvra.kurslehrer"), QStringLiteral("1")).get(), gruppe->child(1));
    EXPECT_EQ(Kurs(b, 0, 2), QStringLiteral("AB"));
    ASSERT_EQ(rec->Meldungen.size(), 1);
    // The names of part-blocking and block are taken from the objects, so the check covers the
    // wording around them and not how they are formed.
    EXPECT_TRUE(rec->Meldungen[0].contains(QStringLiteral("Meier in Block ") + teil->Bezeichnung + QLatin1Char(' ') +
                                           teil->BlockBezeichnung(1) + QStringLiteral(": D GK 1 und D GK 2")))
        << rec->Meldungen[0].toStdString();
}

// The switch to the course page is undone while it is being handled: setCurrentIndex(1) returns
// with page 0 in front and the reason recorded.
TEST_F(LehrerfensterTest, NoActiveBlockingReturnsToTeacherPage)
{
    Oeffnen();
    f->Panel->setCurrentIndex(1);
    EXPECT_EQ(f->Panel->currentIndex(), 0);
    EXPECT_EQ(rec->Meldungen,
              QStringList {QStringLiteral(
                  "Für dieses Halbjahr existiert keine Blockung! Deshalb sind keine Kurse eingerichtet.")});
}
// The open command: a file through the typed dialog, and a file that cannot be read.
TEST_F(LehrerfensterTest, OpenThroughTheDialog)
{
    Oeffnen();
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("lehrer.csv"));
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(TextKodierung::KonvertiereEncoding(QStringLiteral("MÜ;Müller\r\nAB;Meier"), TextEncoding::UTF8));
    // Closing writes out what is still buffered; the window reads the file under its path
    // afterwards.
    datei.close();
    TextTypen::_Initialize();
    // Queued before the trigger, since the file dialog is asked for inside the command.
    rec->DateiAntworten.push_back(pfad);
    f->zToolOeffnen->trigger();
    ASSERT_EQ(rec->DateiAnfragen.size(), 1);
    EXPECT_TRUE(rec->DateiAnfragen[0].Filter.contains(QStringLiteral("*.csv")));
    EXPECT_TRUE(rec->DateiAnfragen[0].Filter.contains(QStringLiteral("*.dat")));
    EXPECT_EQ(f->LabelLehrerzahl->text(), QStringLiteral("2 Datensätze"));
    ASSERT_EQ(f->Datenbox->topLevelItemCount(), 2);
    // The umlaut arrives intact although the test tells the window nothing about the encoding.
    EXPECT_EQ(f->Datenbox->topLevelItem(1)->text(1), QStringLiteral("Müller"));
    // A loaded file with a second record enables import, stepping forward and the preview.
    EXPECT_TRUE(f->zToolImport->isEnabled());
    EXPECT_TRUE(f->zToolVor->isEnabled());
    EXPECT_TRUE(f->Datenbox->isEnabled());

    rec->Meldungen.clear();
    const QString fehlt = ordner.filePath(QStringLiteral("fehlt.csv"));
    // The path lies in the temporary folder but no such file was written, so reading has to fail;
    // the message must name the path.
    rec->DateiAntworten.push_back(fehlt);
    f->zToolOeffnen->trigger();
    ASSERT_EQ(rec->Meldungen.size(), 1);
    EXPECT_TRUE(rec->Meldungen[0].contains(fehlt));
    // The loaded file stays.
    EXPECT_EQ(f->LabelLehrerzahl->text(), QStringLiteral("2 Datensätze"));
}

} // namespace

// --- Texts longer than the document keeps ---

#include "document/DokumentTestbasis.h"
#include "ui/teachers/LehrerImportDialog.h"

#include <QDropEvent>

namespace
{
// The teachers window on a document behind a real file, with the teacher AB
// Meier: what the window shows must come back from the file once the
// document is saved and opened again.
class LehrerDateiTest : public DokumentTest
{
protected:
    // The teacher is added first and the document then goes through its stored form, so AB is read
    // back like a saved teacher. The window opens last, on the document that results.
    void SetUp() override
    {
        DokumentTest::SetUp();
        KUVRADaten::alleLehrer->Einfuegen(std::make_shared<Lehrer>(QStringLiteral("AB"), QStringLiteral("Meier")));
        ASSERT_TRUE(Oeffne(Bytes()));
        TextTypen::_Initialize();
        Oeffnen();
    }
    void TearDown() override
    {
        Schliessen();
        DokumentTest::TearDown();
    }
    void Oeffnen()
    {
        f = new Lehrerfenster();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    }
    // Also called in the middle of a test. A second call with no window left does nothing harmful:
    // f is a QPointer and already null, as TearDown may find it.
    void Schliessen()
    {
        if (f)
            f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(f.isNull());
    }
    // The file in UTF-8, through the open command and its dialog.
    void Laden(const QStringList& zeilen)
    {
        const QString pfad = Pfad(QStringLiteral("lehrer.csv"));
        // The lines are joined without a closing line break, so the number of records equals the
        // number of lines, head line and blank lines included; the count below checks just that.
        Schreibe(pfad, zeilen.join(QLatin1Char('\n')).toUtf8());
        rec->DateiAntworten.push_back(pfad);
        f->zToolOeffnen->trigger();
        ASSERT_EQ(f->LabelLehrerzahl->text(), QStringLiteral("%1 Datensätze").arg(zeilen.size()));
    }
    // Row zeile of the preview dropped onto the field, as a drag from the
    // preview ends: the field is entered (which makes it the drag's target),
    // then the row dropped.
    static void Ablegen(LehrerEingabefeld* feld, qint64 zeile)
    {
        // Lives on the stack and is shared by both events. That works because sendEvent returns
        // only after the event has been handled.
        QMimeData daten;
        daten.setData(QStringLiteral("kuvra.lehrerimport"), QStringLiteral("<%1>").arg(zeile).toUtf8());
        QDragEnterEvent eintritt(QPoint(5, 5), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(feld, &eintritt);
        ASSERT_TRUE(eintritt.isAccepted());
        QDropEvent ablage(QPointF(5, 5), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(feld, &ablage);
        ASSERT_TRUE(ablage.isAccepted());
    }
    // The teachers as the page's list shows them.
    QList<QStringList> Liste() const
    {
        // Code and name of each row in displayed order, which tests compare before and after
        // saving.
        QList<QStringList> zeilen;
        for (int i = 0; i < f->ListBoxLehrer->topLevelItemCount(); ++i)
            zeilen << QStringList {f->ListBoxLehrer->topLevelItem(i)->text(0),
                                   f->ListBoxLehrer->topLevelItem(i)->text(1)};
        return zeilen;
    }
    // The same rows in the order of their texts.
    static QList<QStringList> Sortiert(QList<QStringList> zeilen)
    {
        // Works on a copy, as the parameter is taken by value. It serves comparisons where the
        // order in the list is not the point.
        std::sort(zeilen.begin(), zeilen.end());
        return zeilen;
    }
    // Gives null both when no row has the code and when several do, so the caller has to check
    // before using it.
    QTreeWidgetItem* Zeile(const QString& kurz) const
    {
        const QList<QTreeWidgetItem*> gefunden = f->ListBoxLehrer->findItems(kurz, Qt::MatchExactly, 0);
        return gefunden.size() == 1 ? gefunden.first() : nullptr;
    }
    // Saves the document, opens the file again and the window with it.
    void SpeichernUndOeffnen()
    {
        // The window goes first, because Oeffne replaces the document it shows. Empty bytes mean
        // that saving failed, with the reason in fehler.
        Schliessen();
        QString fehler;
        const QByteArray bytes = KUVRADaten::aktuelleDatei->DokumentBytes(false, fehler);
        ASSERT_FALSE(bytes.isEmpty()) << fehler.toStdString();
        ASSERT_TRUE(Oeffne(bytes)) << rec->Meldungen.join(u'\n').toStdString();
        Oeffnen();
    }

    QPointer<Lehrerfenster> f;
};

// With the plain letters used here, n characters are also n bytes in the document; tests add one
// umlaut or ß where a character should count two.
QString Zeichen(qint64 n, char c)
{
    return QString(n, QLatin1Char(c));
}

// Both refusals are compared word for word, so a new wording in the window has to be repeated
// here.
const QString kKuerzelZuLang =
    QStringLiteral("Das Kürzel ist zu lang: Das Dokument speichert höchstens 255 Bytes (Umlaute und ß zählen zwei).");
const QString kNameZuLang =
    QStringLiteral("Der Name ist zu lang: Das Dokument speichert höchstens 255 Bytes (Umlaute und ß zählen zwei).");
} // namespace

// The fields take what the preview gives, past the limit the typing keeps:
// "Einfügen" and "Ändern" refuse a text the document would cut, and what
// they take comes back whole from the saved file.
TEST_F(LehrerDateiTest, FieldsFilledFromThePreviewStoreOnlyWhatTheDocumentKeeps)
{
    // An empty meldung means the text is accepted. With ß and ü counting two bytes, 254 letters
    // plus one make 256 and are refused, while 253 plus one make 255 and just fit.
    const struct
    {
        const char* fall;
        QString kurz, name, meldung;
    } faelle[] = {
        {"a code of 256 bytes", Zeichen(256, 'k'), QStringLiteral("Lang"), kKuerzelZuLang},
        {"a code of 256 bytes by its umlaut", Zeichen(254, 'k') + QStringLiteral("ü"), QStringLiteral("Umlaut"),
         kKuerzelZuLang},
        {"a name of 256 bytes", QStringLiteral("NM"), Zeichen(254, 'n') + QStringLiteral("ß"), kNameZuLang},
        {"both of 255 bytes", Gefuellt(255), Zeichen(253, 'n') + QStringLiteral("ß"), QString()},
    };
    // The head line is the record shown first after loading, so the first step forward in the loop
    // reaches the first case.
    QStringList zeilen {QStringLiteral("Kürzel;Name")};
    for (const auto& fall : faelle)
        zeilen << fall.kurz + u';' + fall.name;
    Laden(zeilen);
    Ablegen(f->EditKuerzel, 0);
    Ablegen(f->EditName, 1);
    ASSERT_EQ(f->zZuordnung, (QList<qint64> {0, 1}));

    // Starts with AB alone and grows by the accepted case; after a refusal the list has to look as
    // before.
    QList<QStringList> erwartet = Liste();
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        f->zToolVor->trigger();
        // The field holds the full 256 bytes here: its typing limit does not apply to texts filled
        // in from the preview, so the button has to check again.
        EXPECT_EQ(f->EditKuerzel->text(), fall.kurz);
        EXPECT_EQ(f->EditName->text(), fall.name);
        rec->Meldungen.clear();
        QTest::mouseClick(f->PushEinfuegen, Qt::LeftButton);
        EXPECT_EQ(rec->Meldungen, fall.meldung.isEmpty() ? QStringList() : QStringList {fall.meldung});
        if (fall.meldung.isEmpty())
            erwartet << QStringList {fall.kurz, fall.name};
        EXPECT_EQ(Sortiert(Liste()), Sortiert(erwartet));
    }

    // "Ändern" of AB with the long name of the third record dropped onto
    // the name: refused, AB keeps his name.
    f->zToolZurueck->trigger();
    QTreeWidgetItem* ab = Zeile(QStringLiteral("AB"));
    ASSERT_NE(ab, nullptr);
    ab->setSelected(true);
    ASSERT_EQ(f->EditName->text(), QStringLiteral("Meier"));
    // Selecting the row had put Meier into the field, so the name has to be dropped again. The
    // step back led from the fourth case to the third, whose name has 256 bytes.
    Ablegen(f->EditName, 1);
    ASSERT_EQ(f->EditName->text(), faelle[2].name);
    rec->Meldungen.clear();
    QTest::mouseClick(f->PushAendern, Qt::LeftButton);
    EXPECT_EQ(rec->Meldungen, QStringList {kNameZuLang});
    // Kept in displayed order, because after reopening the sequence of the rows is compared too.
    const QList<QStringList> gezeigt = Liste();
    EXPECT_EQ(Sortiert(gezeigt), Sortiert(erwartet));

    SpeichernUndOeffnen();
    EXPECT_EQ(Liste(), gezeigt);
    // Saving and reopening raised no warning with further details either.
    EXPECT_TRUE(rec->ZusatzWarnungen.isEmpty());
}

// The import cuts a name the document cannot keep whole and names its line;
// a code that does not fit is not imported at all (cut, it could name
// another teacher) and named too. The lines count the file's head line.
TEST_F(LehrerDateiTest, ImportCutsLongNamesRefusesLongCodesAndNamesTheirLines)
{
    Laden({QStringLiteral("Kürzel;Name"), QStringLiteral("AB;") + Zeichen(300, 'n'),
           Zeichen(256, 'k') + QStringLiteral(";Lang"), QStringLiteral("EF;Schulz"),
           QStringLiteral("GH;") + Zeichen(254, 'g') + QStringLiteral("ü"), QStringLiteral("IJ;") + Zeichen(255, 'i')});
    Ablegen(f->EditKuerzel, 0);
    Ablegen(f->EditName, 1);
    QTest::mouseClick(f->CheckErsterDatensatz, Qt::LeftButton);
    ASSERT_TRUE(f->CheckErsterDatensatz->isChecked());
    f->zToolImport->trigger();

    // One warning per kind of problem, not per record: refused codes come first, shortened names
    // second.
    ASSERT_EQ(rec->ZusatzWarnungen.size(), 2);
    EXPECT_EQ(rec->ZusatzWarnungen[0].Warnung,
              QStringLiteral("Ein Datensatz hatte ein Kürzel, das länger ist, als das Dokument speichern kann "
                             "(höchstens 255 Bytes). Er wurde nicht importiert:"));
    // The long code is itself shown shortened, to 24 characters and an ellipsis.
    EXPECT_EQ(rec->ZusatzWarnungen[0].Zusatz, QStringLiteral("Zeile 3: ") + Zeichen(24, 'k') + QStringLiteral("…"));
    EXPECT_EQ(rec->ZusatzWarnungen[1].Warnung,
              QStringLiteral("2 Datensätze hatten Namen, die länger sind, als das Dokument speichern kann "
                             "(höchstens 255 Bytes). Sie wurden gekürzt:"));
    EXPECT_EQ(rec->ZusatzWarnungen[1].Zusatz, QStringLiteral("Zeile 2 (AB): Name\nZeile 5 (GH): Name"));
    const QList<QStringList> gezeigt = Liste();
    // The cut does not split a character: for GH the 255th byte would be the first half of ü, so
    // the whole ü goes and 254 letters remain. AB gets 255 letters, and the record with the long
    // code left no teacher.
    EXPECT_EQ(Sortiert(gezeigt),
              (QList<QStringList> {{QStringLiteral("AB"), Zeichen(255, 'n')},
                                   {QStringLiteral("EF"), QStringLiteral("Schulz")},
                                   {QStringLiteral("GH"), Zeichen(254, 'g')},
                                   {QStringLiteral("IJ"), Zeichen(255, 'i')}}));
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);

    SpeichernUndOeffnen();
    EXPECT_EQ(Liste(), gezeigt);
}

// The import reads the abbreviation and the name without the blanks around
// them: "AB " renames the stored AB, a padded name is stored without its
// blanks, a blank abbreviation makes no teacher and its line is named after
// the run; a line of blanks and separators alone gives nothing and is not
// named. What the list shows comes back from the saved file.
TEST_F(LehrerDateiTest, ImportReadsCodesAndNamesWithoutTheirBlanksAndNamesLinesWithoutCode)
{
    Laden({QStringLiteral("AB ;Klein"), QStringLiteral(" ;Niemand"), QStringLiteral("EF;  Schulz  "),
           QStringLiteral(" ; "), QStringLiteral("\tGH ;Neu")});
    Ablegen(f->EditKuerzel, 0);
    Ablegen(f->EditName, 1);
    f->zToolImport->trigger();

    ASSERT_EQ(rec->ZusatzWarnungen.size(), 1);
    EXPECT_EQ(rec->ZusatzWarnungen[0].Warnung,
              QStringLiteral("Ein Datensatz hatte kein Kürzel. Er wurde nicht importiert:"));
    EXPECT_EQ(rec->ZusatzWarnungen[0].Zusatz, QStringLiteral("Zeile 2: ;Niemand"));
    const QList<QStringList> gezeigt = Liste();
    EXPECT_EQ(Sortiert(gezeigt),
              (QList<QStringList> {{QStringLiteral("AB"), QStringLiteral("Klein")},
                                   {QStringLiteral("EF"), QStringLiteral("Schulz")},
                                   {QStringLiteral("GH"), QStringLiteral("Neu")}}));
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);

    SpeichernUndOeffnen();
    EXPECT_EQ(Liste(), gezeigt);

    // The same file again finds every teacher as stored: nothing changes,
    // and the line without a code is named again.
    rec->ZusatzWarnungen.clear();
    KUVRADaten::aktuelleDatei->Geaendert = false;
    Laden({QStringLiteral("AB ;Klein"), QStringLiteral(" ;Niemand"), QStringLiteral("EF;  Schulz  "),
           QStringLiteral(" ; "), QStringLiteral("\tGH ;Neu")});
    // The window was opened anew after saving, so its assignments are gone and both rows have to
    // be dropped again.
    Ablegen(f->EditKuerzel, 0);
    Ablegen(f->EditName, 1);
    f->zToolImport->trigger();
    EXPECT_EQ(Liste(), gezeigt);
    // Comparing the trimmed values with the stored ones finds no difference, so the padded texts
    // in the file do not mark the document as changed.
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geaendert);
    ASSERT_EQ(rec->ZusatzWarnungen.size(), 1);
    EXPECT_EQ(rec->ZusatzWarnungen[0].Zusatz, QStringLiteral("Zeile 2: ;Niemand"));
}

/*
 * Tests how the module copies inside a form are assigned to the modules of a document, separately
 * for families such as Texte, Globaltexte and WennDann. Fuellen matches copies to modules by name;
 * Zuweisen, Zuruecknehmen, Einreihen and AlleUebernehmen then move copies between the Dokument
 * rows and the waiting Formular list; Anwenden carries the outcome into the form and the module
 * lists. The first tests work on the rows alone, filled from name lists. The later ones fill from
 * a Testformular and compare its text, its table column and the module lists after Anwenden.
 */
#include "student/SchuelerFixtur.h"
#include "support/DialogRecorder.h"
#include "support/Nachrichtenprotokoll.h"

#include "core/Datenstrom.h"
#include "forms/Bausteinzuordnung.h"
#include "forms/Formular.h"
#include "forms/Tabelle.h"
#include "forms/Textrechteck.h"
#include "settings/Textdaten.h"
#include "settings/WennDannDaten.h"

#include <gtest/gtest.h>

namespace
{
using Z = Bausteinzuordnung;
using D = Bausteinzuordnung::DokumentZeile;
using F = Bausteinzuordnung::FormularZeile;

// A form whose data area holds one text rectangle (red "vor ", the given text
// in bold, black " nach") and a table whose second column shows "<W:Erfolg>".
struct Testformular
{
    // The version decides what Anwenden takes from the form: with the default 13 new modules
    // receive the copies' contents, with the 10 of the old-form test they do not. The given text
    // becomes run 1, between two runs of other style, so a test can see whether a rewrite kept the
    // runs apart.
    explicit Testformular(const QString& text, qint64 version = 13)
        : form(std::make_unique<Formular>(595, 842, nullptr))
    {
        form->AktVersion = version;
        auto t = std::make_unique<Textrechteck>(20, 200, 300, 40, nullptr);
        t->ZeigeStilText().TextAnfuegen(QStringLiteral("vor "), QStringLiteral("Arial"), 12, false, false, false,
                                        Qt::red);
        t->ZeigeStilText().TextAnfuegen(text, QStringLiteral("Arial"), 14, true, false, false, Qt::black);
        t->ZeigeStilText().TextAnfuegen(QStringLiteral(" nach"), QStringLiteral("Arial"), 12, false, false, false,
                                        Qt::black);
        // The raw pointer has to be taken before the move, because t is empty afterwards.
        rechteck = t.get();
        form->Seiten[0]->Daten().ObjektNeu(std::move(t));
        auto tab = std::make_unique<Tabelle>(20, 260, 120, 40, nullptr);
        tab->Spalten[1].Kursinfo = QStringLiteral("<W:Erfolg>");
        tabelle = tab.get();
        form->Seiten[0]->Daten().ObjektNeu(std::move(tab));
    }
    QString Text() const { return rechteck->ZeigeStilText().ZeigeText(); }
    void Kopie(const QString& name, const QString& text = {})
    {
        // The number grows with the list, so copies added one after another do not share it.
        form->TextbausteineZeigen()->Anfuegen(
            std::make_shared<TextBaustein>(form->TextbausteineZeigen()->Groesse() + 1, name, text));
    }
    void WDKopie(const QString& name)
    {
        // The else branch is filled so that a test can tell this copy from a freshly made module,
        // whose else branch is off and empty.
        auto b = std::make_shared<WennDannBaustein>();
        b->Bezeichnung = name;
        b->bSonst = true;
        b->SonstString = QStringLiteral("sonst");
        form->WennDannBausteineZeigen()->Anfuegen(b);
    }

    std::unique_ptr<Formular> form;
    // Neither pointer owns its object; both lead into the data area of the form's first page and
    // must not be used after the form is gone.
    Textrechteck* rechteck = nullptr;
    Tabelle* tabelle = nullptr;
};

// Each text carries its module's name, so a test can see after Anwenden that a module of the
// document kept its own text instead of taking the copy's.
Textdaten Module(const QStringList& namen)
{
    Textdaten d;
    for (const QString& n : namen)
        d.Anfuegen(std::make_shared<TextBaustein>(d.neueID, n, QStringLiteral("Text von ") + n));
    return d;
}

std::vector<QString> V(const QStringList& l)
{
    return {l.begin(), l.end()};
}
} // namespace

TEST(Bausteinzuordnung, FillingMatchesByNameIgnoringCaseFirstCopyWins)
{
    struct Fall
    {
        const char* was;
        QStringList module;
        QStringList kopien;
        // A document row holds the module's name, the index of its copy (-1 for none) and the
        // copy's name as shown. An empty module name marks a row that will become a new module. A
        // form row holds the name and index of a waiting copy.
        std::vector<D> dokument;
        std::vector<F> formular;
    };
    // Rows refer to copies by index, not by place: modules A, B against copies B, A give A the
    // copy 1 and B the copy 0. With copies X, a, A both 1 and 2 fit module A. Index 1 wins
    // although 2 has the exact spelling, and copy 2 then appears on neither side.
    const Fall faelle[] = {
        {"all copies named like modules", {"A", "B"}, {"B", "A"}, {{"A", 1, "A"}, {"B", 0, "B"}}, {}},
        {"other case shows the module's spelling", {"ABC"}, {"abc"}, {{"ABC", 0, "ABC"}}, {}},
        {"a module without copy", {"A", "B"}, {"A"}, {{"A", 0, "A"}, {"B", -1, ""}}, {}},
        {"two copies of one name: the lower index, the other nowhere",
         {"A"},
         {"X", "a", "A"},
         {{"A", 1, "A"}},
         {{"X", 0}}},
        {"two modules differing in case share the copy",
         {"Abc", "ABC"},
         {"abc"},
         {{"Abc", 0, "Abc"}, {"ABC", 0, "ABC"}},
         {}},
        {"an empty document: every copy waits in index order", {}, {"Q", "P"}, {}, {{"Q", 0}, {"P", 1}}},
    };
    for (const Fall& f : faelle) {
        Z z;
        z.Fuellen(Z::Globaltexte, V(f.module), V(f.kopien));
        EXPECT_EQ(z.Zeigen(Z::Globaltexte).Dokument, f.dokument) << f.was;
        EXPECT_EQ(z.Zeigen(Z::Globaltexte).Formular, f.formular) << f.was;
        EXPECT_EQ(z.Wartende(), !f.formular.empty()) << f.was;
        EXPECT_TRUE(z.Zeigen(Z::Texte).Dokument.empty()) << "each family by itself: " << f.was;
    }
}

TEST(Bausteinzuordnung, DropsMoveCopiesWithoutLosingOne)
{
    Z z;
    // No copy is named like A or B, so all four start out waiting and each drop shows on both
    // sides.
    z.Fuellen(Z::Texte, V({"A", "B"}), V({"k0", "k1", "k2", "k3"}));
    // On an unassigned row.
    z.Zuweisen(Z::Texte, 1, 0, QStringLiteral("k1"));
    EXPECT_EQ(z.Zeigen(Z::Texte).Dokument[0], (D {"A", 1, "k1"}));
    EXPECT_EQ(z.Zeigen(Z::Texte).Formular, (std::vector<F> {{"k0", 0}, {"k2", 2}, {"k3", 3}}));
    // On an assigned row: the former copy returns at its ordered place.
    z.Zuweisen(Z::Texte, 3, 0, QStringLiteral("k3"));
    EXPECT_EQ(z.Zeigen(Z::Texte).Dokument[0], (D {"A", 3, "k3"}));
    EXPECT_EQ(z.Zeigen(Z::Texte).Formular, (std::vector<F> {{"k0", 0}, {"k1", 1}, {"k2", 2}}));
    // Below the last row: a new-module row.
    z.Zuweisen(Z::Texte, 2, 5, QStringLiteral("k2"));
    // On that new-module row: it stays one, carries the dropped copy, and
    // its former copy waits again.
    z.Zuweisen(Z::Texte, 0, 2, QStringLiteral("k0"));
    // Just below the last row: another new-module row.
    z.Zuweisen(Z::Texte, 1, 3, QStringLiteral("k1"));
    // The drop on row 5 of a two-row side was appended as row 2, without a gap. That is why k0
    // could next be dropped on row 2, sending k2 back, and k1 on row 3, which was then just below
    // the end.
    EXPECT_EQ(z.Zeigen(Z::Texte).Dokument,
              (std::vector<D> {{"A", 3, "k3"}, {"B", -1, ""}, {"", 0, "k0"}, {"", 1, "k1"}}));
    EXPECT_EQ(z.Zeigen(Z::Texte).Formular, (std::vector<F> {{"k2", 2}}));
    // Taking back a new-module row removes it; the later rows move up.
    z.Zuruecknehmen(Z::Texte, 2, 0, QStringLiteral("k0"));
    EXPECT_EQ(z.Zeigen(Z::Texte).Dokument, (std::vector<D> {{"A", 3, "k3"}, {"B", -1, ""}, {"", 1, "k1"}}));
    // Taking back an assigned row leaves it unassigned.
    z.Zuruecknehmen(Z::Texte, 0, 3, QStringLiteral("k3"));
    EXPECT_EQ(z.Zeigen(Z::Texte).Dokument[0], (D {"A", -1, ""}));
    // Copy k1 is missing here because it still sits on the remaining new-module row.
    EXPECT_EQ(z.Zeigen(Z::Texte).Formular, (std::vector<F> {{"k0", 0}, {"k2", 2}, {"k3", 3}}));
    // A row outside the side changes nothing.
    z.Zuruecknehmen(Z::Texte, 9, 1, QStringLiteral("k1"));
    // The side has three rows by now, so row 9 names none of them, and k1 is not queued although
    // its index and name were passed.
    EXPECT_EQ(z.Zeigen(Z::Texte).Formular.size(), 3u);
}

TEST(Bausteinzuordnung, ReturningCopiesKeepIndexOrder)
{
    struct Fall
    {
        qint64 kopie;
        std::vector<F> danach;
    };
    // Copies 2 and 5 are waiting, so 0 belongs before both, 3 between them and 9 behind them: both
    // ends and the middle are covered.
    const Fall faelle[] = {
        {0, {{"n", 0}, {"k2", 2}, {"k5", 5}}},
        {3, {{"k2", 2}, {"n", 3}, {"k5", 5}}},
        {9, {{"k2", 2}, {"k5", 5}, {"n", 9}}},
    };
    for (const Fall& f : faelle) {
        Z z;
        z.Fuellen(Z::WennDann, {}, V({"x0", "x1", "k2", "x3", "x4", "k5"}));
        // There are no modules, and row 99 lies below the end each time, so these four copies each
        // get a new row and leave the waiting list.
        for (qint64 k : {0, 1, 3, 4})
            z.Zuweisen(Z::WennDann, k, 99, QStringLiteral("x"));
        ASSERT_EQ(z.Zeigen(Z::WennDann).Formular, (std::vector<F> {{"k2", 2}, {"k5", 5}}));
        // Einreihen runs on a copied assignment, so the case also needs copying to carry the
        // waiting list along.
        Z kopie = z;
        kopie.Einreihen(Z::WennDann, f.kopie, QStringLiteral("n"));
        EXPECT_EQ(kopie.Zeigen(Z::WennDann).Formular, f.danach) << f.kopie;
    }
}

TEST(Bausteinzuordnung, TakingOverAllWaitingCopiesGivesNewRowsHighestIndexFirst)
{
    Z z;
    z.Fuellen(Z::Texte, V({"A"}), V({"k0", "k1", "k2"}));
    // Module A stays unassigned: waiting copies do not fill free module rows but are appended
    // below them, here in the order 2, 1, 0.
    z.AlleUebernehmen();
    EXPECT_EQ(z.Zeigen(Z::Texte).Dokument,
              (std::vector<D> {{"A", -1, ""}, {"", 2, "k2"}, {"", 1, "k1"}, {"", 0, "k0"}}));
    EXPECT_FALSE(z.Wartende());
    const Z vorher = z;
    z.AlleUebernehmen();
    EXPECT_EQ(z.Zeigen(Z::Texte).Dokument, vorher.Zeigen(Z::Texte).Dokument) << "nothing waiting: no change";
}

TEST(Bausteinzuordnung, ApplyingRenamesAssignedCopiesKeepingTheStyle)
{
    Schuelerumgebung umgebung;
    // The first two tags name the copy Alt in other spellings, of the tag letter as well as of the
    // name; both must be found and rewritten.
    Testformular t(QStringLiteral("<t:alt> und <T:ALT> und <T:Gleich>"));
    t.Kopie(QStringLiteral("Alt"));
    t.Kopie(QStringLiteral("gleich"));
    Textdaten basis = Module({"Ziel", "GLEICH"});
    Textdaten global;
    WennDannDaten wd;
    Z z;
    z.Fuellen(*t.form, basis, global, wd);
    z.Zuweisen(Z::Texte, 0, 0, QStringLiteral("Alt"));
    // Cleared here so that the flag checked below can only come from Anwenden.
    t.form->Geaendert = false;
    z.Anwenden(*t.form, basis, global, wd);
    EXPECT_EQ(t.Text(), QStringLiteral("vor <T:Ziel> und <T:Ziel> und <T:Gleich> nach"))
        << "the copy differing only in case is not rewritten";
    EXPECT_TRUE(t.form->Geaendert);
    // MaxRun is the highest index, so 2 means that the three runs are still separate. Run 1 keeps
    // bold and size 14 although its text was replaced.
    EXPECT_EQ(t.rechteck->ZeigeStilText().MaxRun(), 2);
    EXPECT_EQ(t.rechteck->ZeigeStilText().ZeigeRun(0).Farbe, QColor(Qt::red));
    EXPECT_TRUE(t.rechteck->ZeigeStilText().ZeigeRun(1).Fett);
    EXPECT_EQ(t.rechteck->ZeigeStilText().ZeigeRun(1).Groesse, 14);
    // The document keeps its modules and their texts.
    ASSERT_EQ(basis.MaxBausteine(), 1);
    EXPECT_EQ(basis.ZeigeBaustein(0)->TextValue, QStringLiteral("Text von Ziel"));
}

TEST(Bausteinzuordnung, ApplyingSameNamesOnlyTouchesNothing)
{
    Schuelerumgebung umgebung;
    Testformular t(QStringLiteral("<T:a>"));
    t.Kopie(QStringLiteral("A"));
    Textdaten basis = Module({"a"});
    Textdaten global;
    WennDannDaten wd;
    Z z;
    z.Fuellen(*t.form, basis, global, wd);
    // Copy A is assigned to module a by Fuellen, but the names differ only in case. Such an
    // assignment needs no rewriting, so neither the text nor the change flag is touched.
    z.Anwenden(*t.form, basis, global, wd);
    EXPECT_FALSE(t.form->Geaendert);
    EXPECT_EQ(t.Text(), QStringLiteral("vor <T:a> nach"));
    EXPECT_EQ(basis.MaxBausteine(), 0);
}

TEST(Bausteinzuordnung, NewModuleUnderTheFirstFreeNumberedName)
{
    Schuelerumgebung umgebung;
    Testformular t(QStringLiteral("<T:Hinweis><T:frei>"));
    t.Kopie(QStringLiteral("Hinweis"), QStringLiteral("aus dem Formular"));
    t.Kopie(QStringLiteral("frei"), QStringLiteral("frei text"));
    // These two names block both Hinweis and Hinweis1, since case does not count, and leave
    // Hinweis2 as the first free one.
    Textdaten basis = Module({"HINWEIS", "hinweis1"});
    // Read before Anwenden, this is the identifier the first new module has to get.
    const qint64 id = basis.neueID;
    Textdaten global;
    WennDannDaten wd;
    Z z;
    z.Fuellen(*t.form, basis, global, wd);
    // Drag the matched copy back, then give it and the free one new rows.
    z.Zuruecknehmen(Z::Texte, 0, 0, QStringLiteral("Hinweis"));
    z.Zuweisen(Z::Texte, 0, 9, QStringLiteral("Hinweis"));
    // Row 9 is beyond the end for both drops, so they become rows 2 and 3, and the new modules
    // come out at the same indices.
    z.Zuweisen(Z::Texte, 1, 9, QStringLiteral("frei"));
    z.Anwenden(*t.form, basis, global, wd);
    ASSERT_EQ(basis.MaxBausteine(), 3);
    EXPECT_EQ(basis.Bezeichnung(2), QStringLiteral("Hinweis2"));
    EXPECT_EQ(basis.Bezeichnung(3), QStringLiteral("frei"));
    // A form of version 11 or later gives its copies, with the next identifiers.
    EXPECT_EQ(basis.ZeigeBaustein(2)->TextValue, QStringLiteral("aus dem Formular"));
    EXPECT_EQ(basis.ZeigeBaustein(2)->ID, id);
    EXPECT_EQ(basis.ZeigeBaustein(3)->ID, id + 1);
    EXPECT_EQ(basis.neueID, id + 2);
    // The form has to follow the name actually given, or its tag would point to the document's own
    // HINWEIS. The name frei was not taken, so that tag stays as it is.
    EXPECT_EQ(t.Text(), QStringLiteral("vor <T:Hinweis2><T:frei> nach"));
}

TEST(Bausteinzuordnung, OldFormsGiveFreshModules)
{
    Schuelerumgebung umgebung;
    // Version 10 lies below the 11 from which a form hands over its copies. Anwenden then takes
    // just the names; neither the copy's text nor its else branch may arrive in the document.
    Testformular t(QStringLiteral("<T:a><W:w>"), 10);
    t.Kopie(QStringLiteral("a"), QStringLiteral("Kopietext"));
    t.WDKopie(QStringLiteral("w"));
    Textdaten basis;
    Textdaten global;
    WennDannDaten wd;
    Z z;
    z.Fuellen(*t.form, basis, global, wd);
    z.AlleUebernehmen();
    z.Anwenden(*t.form, basis, global, wd);
    ASSERT_EQ(basis.MaxBausteine(), 0);
    EXPECT_EQ(basis.Bezeichnung(0), QStringLiteral("a"));
    EXPECT_TRUE(basis.ZeigeBaustein(0)->TextValue.isEmpty());
    ASSERT_EQ(wd.MaxBausteine(), 0);
    EXPECT_EQ(wd.Bezeichnung(0), QStringLiteral("w"));
    EXPECT_FALSE(wd.ZeigeBaustein(0)->bSonst);
    EXPECT_TRUE(wd.ZeigeBaustein(0)->SonstString.isEmpty());
    // The pointers must differ: one shared object would let a change to the document's module
    // alter the form's copy as well.
    EXPECT_NE(wd.ZeigeBaustein(0), t.form->WennDannBausteineZeigen()->ZeigeBaustein(0));
}

TEST(Bausteinzuordnung, WaitingCopiesVanishFromTextsAndTableColumns)
{
    Schuelerumgebung umgebung;
    // Text, table column and copy spell the name in three ways, ERFOLG, Erfolg and erfolg, and all
    // count as the same. The tag <T:bleibt> has no copy in the form and therefore survives.
    Testformular t(QStringLiteral("<W:ERFOLG>!<T:bleibt>"));
    t.WDKopie(QStringLiteral("erfolg"));
    Textdaten basis;
    Textdaten global;
    WennDannDaten wd;
    Z z;
    z.Fuellen(*t.form, basis, global, wd);
    // The document has no modules, so the copy is still waiting when Anwenden runs. That makes it
    // a removal; after AlleUebernehmen it would have become a new module.
    ASSERT_TRUE(z.Wartende());
    z.Anwenden(*t.form, basis, global, wd);
    EXPECT_EQ(t.Text(), QStringLiteral("vor !<T:bleibt> nach"));
    EXPECT_TRUE(t.tabelle->Spalten[1].Kursinfo.isEmpty());
    EXPECT_EQ(wd.MaxBausteine(), -1);
}

// Renamings and removals of one family never reach each other's results.
TEST(Bausteinzuordnung, SwappedAndDeletedNamesDoNotChain)
{
    Schuelerumgebung umgebung;
    Testformular t(QStringLiteral("<T:A>-<T:B>-<T:C>"));
    t.Kopie(QStringLiteral("A"));
    t.Kopie(QStringLiteral("B"));
    t.Kopie(QStringLiteral("C"));
    Textdaten basis = Module({"B", "A", "X"});
    Textdaten global;
    WennDannDaten wd;
    Z z;
    // Fuellen starts with copy 1 (B) on row 0 and copy 0 (A) on row 1, while X is unassigned and C
    // waits.
    z.Fuellen(*t.form, basis, global, wd);
    // B's row gets copy A, A's row copy B, X's row copy C; copy A also waits
    // again (it was matched to A's row), so the name A is removed as well.
    z.Zuweisen(Z::Texte, 0, 0, QStringLiteral("A"));
    z.Zuweisen(Z::Texte, 1, 1, QStringLiteral("B"));
    z.Zuweisen(Z::Texte, 2, 2, QStringLiteral("C"));
    ASSERT_EQ(z.Zeigen(Z::Texte).Formular, (std::vector<F> {{"A", 0}}));
    z.Anwenden(*t.form, basis, global, wd);
    // Replacing in turn would go wrong: A to B followed by B to A would turn the first tag back
    // into A, and removing A would then clear it. Each tag is judged by its original name instead,
    // giving A to B, B to A and C to X. For A, its assignment counts more than its place among the
    // waiting copies.
    EXPECT_EQ(t.Text(), QStringLiteral("vor <T:B>-<T:A>-<T:X> nach"));

    Testformular u(QStringLiteral("<T:P>-<T:Q>"));
    u.Kopie(QStringLiteral("P"));
    u.Kopie(QStringLiteral("Q"));
    Textdaten b2 = Module({"Q"});
    Z y;
    y.Fuellen(*u.form, b2, global, wd);
    // Copy Q goes back to waiting (it is removed), P takes the module Q.
    y.Zuruecknehmen(Z::Texte, 0, 1, QStringLiteral("Q"));
    y.Zuweisen(Z::Texte, 0, 0, QStringLiteral("P"));
    y.Anwenden(*u.form, b2, global, wd);
    // P becomes Q while the old Q is removed. A removal that ran over the renamed text would
    // delete the new <T:Q> as well, leaving just the hyphen.
    EXPECT_EQ(u.Text(), QStringLiteral("vor <T:Q>- nach"));
}

TEST(Bausteinzuordnung, OneCopyOnTwoNewRowsGivesTwoModules)
{
    Schuelerumgebung umgebung;
    Testformular t(QStringLiteral("<T:k>"));
    t.Kopie(QStringLiteral("k"), QStringLiteral("Inhalt"));
    Textdaten basis;
    Textdaten global;
    WennDannDaten wd;
    Z z;
    z.Fuellen(*t.form, basis, global, wd);
    z.Zuweisen(Z::Texte, 0, 5, QStringLiteral("k"));
    // Puts the copy back among the waiting ones while row 0 still carries it, so the next drop
    // gives it a second row.
    z.Einreihen(Z::Texte, 0, QStringLiteral("k"));
    z.Zuweisen(Z::Texte, 0, 5, QStringLiteral("k"));
    z.Anwenden(*t.form, basis, global, wd);
    ASSERT_EQ(basis.MaxBausteine(), 1);
    EXPECT_EQ(basis.Bezeichnung(0), QStringLiteral("k"));
    // The first new module has already taken the name k, so the second one gets the number 1.
    EXPECT_EQ(basis.Bezeichnung(1), QStringLiteral("k1"));
    EXPECT_NE(basis.ZeigeBaustein(0), basis.ZeigeBaustein(1));
    EXPECT_EQ(basis.ZeigeBaustein(1)->TextValue, QStringLiteral("Inhalt"));
}

TEST(Bausteinzuordnung, EachFamilyAnnouncesItsGainBeforeTheNext)
{
    Schuelerumgebung umgebung;
    Protokoll protokoll;
    Protokollfenster fenster(QStringLiteral("A"), protokoll);
    Testformular t(QStringLiteral("<T:t><W:w>"));
    t.Kopie(QStringLiteral("t"));
    t.WDKopie(QStringLiteral("w"));
    Textdaten basis;
    Textdaten global;
    WennDannDaten wd;
    Z z;
    z.Fuellen(*t.form, basis, global, wd);
    z.AlleUebernehmen();
    z.Anwenden(*t.form, basis, global, wd);
    // The filter drops other recorded messages and keeps their order: the base texts announce
    // themselves before the if-then modules. The global texts gained nothing and stay silent.
    EXPECT_EQ(protokoll.Eintraege.filter(QStringLiteral("Geaendert")),
              (QStringList {QStringLiteral("A:MBasisTexteGeaendert()"), QStringLiteral("A:MWDBausteineGeaendert()")}));
}

// A table column names an if-then module in "<W:" name ">" within 255
// bytes: a numbered new module's name leaves room for the brackets, and an
// assignment to a module whose name the column cannot hold empties the
// column and says so. Either way the form saves and reads back what it
// shows.
TEST(Bausteinzuordnung, ATableColumnKeepsOnlyAReferenceItCanStore)
{
    Schuelerumgebung umgebung;
    DialogRecorderGuard rec;
    // The brackets "<W:" and ">" take 4 of the 255 bytes, leaving 251 for the name. A name of 251
    // letters just fits; one of 252 makes 256 bytes, the number in the expected message.
    const QString lang(251, u'n');
    const QString zuLang(252, u'z');
    const struct
    {
        const char* was;
        QString kopie;
        bool neu; // the copy a new module rather than the document's of its name
        QString modul;
        QString spalte;
        QStringList meldungen;
    } faelle[] = {
        {"numbered",
         lang,
         true,
         lang.left(250) + u'1',
         QStringLiteral("<W:") + lang.left(250) + QStringLiteral("1>"),
         {}},
        {"assigned",
         QStringLiteral("Erfolg"),
         false,
         zuLang,
         QString(),
         {QStringLiteral("Eine Tabellenspalte kann den bedingten Baustein »zzzzzzzzzzzzzzzzzzzz…« nicht nennen "
                         "(256 Bytes, höchstens 255): sie bleibt leer.")}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        rec->Meldungen.clear();
        Testformular t(QStringLiteral("<W:") + fall.kopie + u'>');
        // The fixture fills the column with <W:Erfolg>, which would not refer to the long copy of
        // the first case.
        t.tabelle->Spalten[1].Kursinfo = QStringLiteral("<W:") + fall.kopie + u'>';
        t.WDKopie(fall.kopie);
        Textdaten basis;
        Textdaten global;
        WennDannDaten wd;
        auto modul = std::make_shared<WennDannBaustein>();
        // With the copy's own name the module is matched by Fuellen; under the overlong name it is
        // not, and the copy waits.
        modul->Bezeichnung = fall.neu ? fall.kopie : zuLang;
        wd.Anfuegen(modul);
        Z z;
        z.Fuellen(*t.form, basis, global, wd);
        if (fall.neu) {
            // Taking the copy back lets AlleUebernehmen give it a new row, while the document's
            // module stays and keeps the name occupied, which forces a numbered one.
            z.Zuruecknehmen(Z::WennDann, 0, 0, fall.kopie);
            z.AlleUebernehmen();
        } else {
            z.Zuweisen(Z::WennDann, 0, 0, fall.kopie);
        }
        z.Anwenden(*t.form, basis, global, wd);
        ASSERT_EQ(wd.MaxBausteine(), fall.neu ? 1 : 0);
        // Appending 1 to the occupied name of 251 letters would give 252, one too many for a
        // column, so the last letter makes way: 250 letters and the digit.
        EXPECT_EQ(wd.Bezeichnung(wd.MaxBausteine()), fall.modul);
        // The limit concerns the column alone: the text names even the module with 252 letters.
        EXPECT_EQ(t.Text(), QStringLiteral("vor <W:") + fall.modul + QStringLiteral("> nach"));
        EXPECT_EQ(t.tabelle->Spalten[1].Kursinfo, fall.spalte);
        EXPECT_EQ(rec->Meldungen, fall.meldungen);

        QByteArray bytes;
        Datenstrom s(&bytes);
        ASSERT_TRUE(t.form->Speichern(s)) << s.Fehlermeldung().toStdString();
        // The reader is handed the preview the designer writes before the body.
        const QByteArray vorschau("\0\0\0\3jpg", 7);
        QString meldung;
        const std::unique_ptr<Formular> gelesen =
            Formular::Lesen(Formular::Version, vorschau + bytes, QStringLiteral("Test.kvf"), nullptr, meldung);
        ASSERT_TRUE(gelesen) << meldung.toStdString();
        const FormularBereich& daten = gelesen->Seiten[0]->Daten();
        const Tabelle* tabelle = nullptr;
        for (qint64 i = 0; i < daten.AnzahlObjekte(); ++i)
            if (const auto* o = dynamic_cast<const Tabelle*>(daten.Objekt(i)))
                tabelle = o;
        // ASSERT leaves the test here if no table came back, before the null pointer would be
        // used.
        ASSERT_NE(tabelle, nullptr);
        EXPECT_EQ(tabelle->Spalten[1].Kursinfo, fall.spalte);
    }
}

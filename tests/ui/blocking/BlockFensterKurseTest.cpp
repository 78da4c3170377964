// The courses page of the blocking window on the shipped rule file: the
// course-group list, the definition of new groups, deleting, and the block
// grid with its locks.

#include "ui/blocking/BlockFenster.h"

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Kursgruppenliste.h"
#include "blocking/Teilblockung.h"
#include "document/BasisEinstellungen.h"
#include "document/KUVRADaten.h"
#include "exams/Klausurplanungen.h"
#include "rules/APODatei.h"
#include "support/DialogRecorder.h"
#include "support/Modalschleife.h"
#include "ui/blocking/BlockSteuerung.h"
#include "ui/blocking/KursgruppenlistenModell.h"
#include "ui/blocking/SourceList.h"
#include "ui/controls/AuswahlListbox.h"
#include "ui/controls/MarkMenueEintraege.h"
#include "ui/controls/MarkierungenListbox.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Seitenpanel.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
// The menu choice of the tests: the item of this caption, else the first.
QString& Gewuenscht()
{
    // Waehlen is a free function and cannot see the fixture, so the wanted caption reaches it
    // through this function-local static. SetUp empties it, so a caption set by one test does not
    // carry over into the next.
    static QString text;
    return text;
}
// The captions of the last menu shown, separators as "-".
QStringList& Angeboten()
{
    // Refilled by Waehlen on each menu, so after a menu has run it describes that menu alone and
    // can be compared as a whole.
    static QStringList texte;
    return texte;
}
// Handed to BlockFenster::SetzeMenuewahl in SetUp, it answers for the user: it records what the
// menu offers, then returns the action to take. Separators are passed over, so with no wish set
// the first real entry is chosen.
QAction* Waehlen(QMenu& menue)
{
    const QList<QAction*> eintraege = menue.actions();
    Angeboten().clear();
    for (QAction* a : eintraege)
        Angeboten() << (a->isSeparator() ? QStringLiteral("-") : a->text());
    for (QAction* a : eintraege) {
        if (!a->isSeparator() && (Gewuenscht().isEmpty() || a->text() == Gewuenscht()))
            return a;
    }
    // A wanted caption that the menu does not offer gives null instead of falling back to the
    // first entry, so a misspelt wish chooses nothing.
    return nullptr;
}

// The tests work on the static data of KUVRADaten, so the fixture resets them before and after
// each test. The usual order is Dokument, then Oeffnen, then edits through the window, with
// results read back through Liste(), Teil() and f->Steuerung().
class BlockFensterKurseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The order counts: the reset comes first because it would undo what follows, and the rule
        // folder and the rule identifier are set before Init and APOLaden make use of them.
        KUVRADaten::Zuruecksetzen();
        KUVRADaten::SetzeAPOOrdner(QStringLiteral(KUVRA_APO_AUSGABE));
        BasisEinstellungen::AktuelleAPOKennung = 129;
        KUVRADaten::Init();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // loaded rules; the recorded messages go into the failure text to tell why.
        ASSERT_TRUE(KUVRADaten::APOLaden()) << rec->Meldungen.join('\n').toStdString();
        // Several tests compare the whole message list, so anything reported while loading must be
        // gone before they start.
        rec->Meldungen.clear();
        // Matches the half-year that Dokument gives its blocking and part-blocking.
        KUVRADaten::EinstellungProgramm->AktuellesHalbjahr = 3;
        BlockFenster::SetzeMenuewahl(&Waehlen);
        Gewuenscht().clear();
    }
    void TearDown() override
    {
        // The window is null here if a test never opened one or if it has been deleted already.
        // Otherwise it has to go before the data it works on are reset below.
        if (!f.isNull()) {
            f->close();
            // Runs pending deferred deletions at once; without it a window deleted through
            // deleteLater could outlive the reset of the data.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        BlockFenster::SetzeMenuewahl(nullptr);
        KUVRADaten::SetzeAPOOrdner(QString());
        KUVRADaten::Zuruecksetzen();
    }

    // A current blocking of half-year 3 with one part-blocking of the given
    // blocks and a group "M GK" of the given courses.
    BlockungPtr Dokument(qint64 bloecke, qint64 kurse, bool aktuell = true)
    {
        // Call this before Oeffnen. The group ends up at index 0 of part-blocking 0; the returned
        // pointer serves to add courses, groups or exam plans beforehand, while the state after an
        // edit is read from the window.
        auto b = std::make_shared<Blockung>(QStringLiteral("B"), 3);
        b->Aktuell = aktuell;
        auto t = std::make_shared<Teilblockung>(QStringLiteral("Schiene"), 3, bloecke);
        auto g = std::make_shared<Kursgruppe>(QStringLiteral("M"), QString());
        g->KursArt = QStringLiteral("GK");
        for (qint64 k = 0; k < kurse; ++k)
            g->KursAnfuegen(std::make_shared<KursDaten>());
        t->Kursgruppenliste->Anfuegen(g);
        b->TeilBlockungAnfuegen(t);
        KUVRADaten::alleBlockungen->Anfuegen(b);
        return b;
    }
    // An ASSERT that fails in here leaves this helper but not the calling test, which then goes
    // on; a test that depends on the window must check f itself.
    void Oeffnen()
    {
        f = new BlockFenster();
        f->show();
        // Eingeben finds the cell editor through the keyboard focus, so the window has to be on
        // screen before the first edit.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        // Index 1 is the courses page; the walk further down changes to index 2, the blocking
        // page.
        f->Panel()->SetzeSelectedPanelIndex(1);
    }
    KursgruppenlistenModell& Liste() const { return *f->Kursgruppenliste(); }
    // Looks up the current part-blocking on each call and dereferences it, so it needs an open
    // window. After a change of part-blocking the same call gives the other one, so a reference
    // should not be kept across the change.
    Teilblockung& Teil() const { return *f->Steuerung().zTeilblockung; }
    // Commits a text into a cell of the course-group list through its editor.
    void Eingeben(qint64 zeile, qint64 spalte, const char* text)
    {
        ASSERT_TRUE(f->ListBoxKurse()->ZelleBearbeiten(zeile, spalte));
        // Lets the opened editor receive the focus, because the next line takes the focus widget
        // and not a widget named by the list.
        QCoreApplication::processEvents();
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        // Selecting the old content makes the typed text replace it; without this, "4" typed into
        // a cell holding "1" would be added to the old digit.
        editor->selectAll();
        // An empty text sends no keys at all, which would leave the selected content standing;
        // Backspace deletes it, so "" really commits an empty cell.
        if (*text == 0)
            QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, QString::fromLatin1(text));
        QTest::keyClick(editor, Qt::Key_Return);
        Abwarten();
    }

    // Becomes null by itself when the window is destroyed, which lets TearDown and the tests
    // notice that it has gone.
    QPointer<BlockFenster> f;
    // Takes the place of the user in dialogs: it collects messages, questions and beeps, and gives
    // the answers that a test has put into Antworten.
    DialogRecorderGuard rec;
};

TEST_F(BlockFensterKurseTest, DieSeiteZeigtDieGruppenUndDieVersionen)
{
    Dokument(12, 2);
    Oeffnen();
    EXPECT_EQ(f->StaticBlockInfoKurse()->text(),
              "B (" + BlockSteuerung::HalbjahrKuerzel(3) + ") - Schiene - 12 Blöcke");
    // A closed group takes one row whatever its number of courses; column 3 of that row holds the
    // count, here 2.
    ASSERT_EQ(Liste().Zeilenzahl(), 1);
    EXPECT_EQ(Liste().Zelle(0, 0), "M GK");
    EXPECT_EQ(Liste().Zelle(0, 3), "2");
    EXPECT_TRUE(Liste().Aufklappbar(0));
    ASSERT_GT(f->APOListe()->Zeilenzahl(), 0);
    EXPECT_TRUE(f->APOListe()->Angekreuzt(0, 0));
    EXPECT_EQ(f->EditBlockzahl()->text(), "1");
    // Opening the group shows its courses; they take a maximum, the group
    // row a course count.
    Liste().Aufklappen(0);
    // One group row plus its two courses make three rows, so row 2 is course 2, with its number in
    // column 4.
    ASSERT_EQ(Liste().Zeilenzahl(), 3);
    EXPECT_EQ(Liste().Zelle(2, 0), "M GK 2");
    EXPECT_EQ(Liste().Zelle(2, 4), "2");
    // Columns 3 and 7 exclude each other: the course count is edited in the group row, the maximum
    // in the course rows.
    EXPECT_TRUE(Liste().Bearbeitbar(0, 3));
    EXPECT_FALSE(Liste().Bearbeitbar(0, 7));
    EXPECT_TRUE(Liste().Bearbeitbar(1, 7));
    EXPECT_FALSE(Liste().Bearbeitbar(1, 3));
}

TEST_F(BlockFensterKurseTest, KurszahlNullPiepstZeigtEinsUndAendertNichts)
{
    Dokument(4, 1);
    Oeffnen();
    Eingeben(0, 3, "0");
    // Zero is refused with a beep and replaced by 1. As the group already has one course, nothing
    // differs from before, so the blocking must not count as changed.
    EXPECT_EQ(rec->Signaltoene, 1);
    EXPECT_EQ(Liste().Zelle(0, 3), "1");
    EXPECT_EQ(Teil().KursgruppeZeigen(0)->Kurszahl(), 1);
    EXPECT_FALSE(f->Steuerung().zGeaendertAllgemein);
    // Letters never reach the cell.
    Eingeben(0, 3, "x");
    EXPECT_EQ(Teil().KursgruppeZeigen(0)->Kurszahl(), 1);
}

TEST_F(BlockFensterKurseTest, WenigerKurseVerlassenBloeckeUndKlausurplaene)
{
    // Three courses, each entered in block 1 and each with an entry in the same exam block, so
    // that a removed course has something to leave behind in the plan.
    const BlockungPtr b = Dokument(4, 3);
    for (qint64 k = 1; k <= 3; ++k)
        b->TeilBlockungZeigen(0)->KursgruppeZeigen(0)->ZeigeKurs(k)->Bloecke->Setzen(QStringLiteral(",1,"));
    auto plan = std::make_shared<Klausurplanung>();
    plan->Semester = 3;
    auto block = std::make_shared<Klausurblock>();
    // The fourth argument runs over the course numbers, which start at 1, while the group index in
    // the third argument starts at 0.
    for (qint64 k = 1; k <= 3; ++k)
        block->Einfuegen(std::make_shared<Klausurkurs>(3, 0, 0, k, b));
    plan->Einfuegen(block);
    KUVRADaten::alleKlausurplanungen->Einfuegen(plan);
    Oeffnen();
    Liste().Aufklappen(0);
    // Going from 3 to 1 drops courses 2 and 3, and their two exam entries must go with them,
    // leaving one of three.
    Eingeben(0, 3, "1");
    EXPECT_EQ(Teil().KursgruppeZeigen(0)->Kurszahl(), 1);
    EXPECT_TRUE(f->Steuerung().zGeaendertAllgemein);
    EXPECT_EQ(f->Steuerung().zAlleKlausurplanungen->Zeigen(0)->ZeigeKlausurBlock(0)->Anzahl(), 1);
    // The open group shows its one course.
    EXPECT_EQ(Liste().Zeilenzahl(), 2);
    // Raising the count adds courses without touching the plans.
    Eingeben(0, 3, "4");
    EXPECT_EQ(Teil().KursgruppeZeigen(0)->Kurszahl(), 4);
    // Four courses below the group row: the open group is listed again without being closed and
    // opened.
    EXPECT_EQ(Liste().Zeilenzahl(), 5);
    EXPECT_EQ(f->Steuerung().zAlleKlausurplanungen->Zeigen(0)->ZeigeKlausurBlock(0)->Anzahl(), 1);
}

TEST_F(BlockFensterKurseTest, WenigerKurseFragenEinmalNachDemEditorUndDasFensterBleibt)
{
    // Course 2 of three has a student, the group is open: the question
    // comes as a real dialog would, taking the focus from the editor and
    // running its own event loop; "Ja" drops the courses, "Nein" keeps them.
    struct Fall
    {
        // What is typed into the count cell, the answer given to the question, and the course
        // count expected afterwards.
        const char* text;
        DialogKnopf antwort;
        qint64 danach;
    };
    // The last case types "0", which counts as 1 after a beep. It therefore still goes down from 3
    // to 1 and still has to ask.
    const Fall faelle[] = {
        {"1", DialogKnopf::Alternativ, 1},
        {"1", DialogKnopf::Standard, 3},
        {"0", DialogKnopf::Alternativ, 1},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.text) + (fall.antwort == DialogKnopf::Standard ? " Nein" : " Ja"));
        // MaxBlockung is the highest index and falls below 0 once the list is empty. Each round
        // needs a blocking of its own, since the one before it was edited.
        while (KUVRADaten::alleBlockungen->MaxBlockung() >= 0)
            KUVRADaten::alleBlockungen->Loeschen(0);
        // Course numbers start at 1, so this is the middle course; both smaller counts, 1 and the
        // corrected 0, would remove it along with its student.
        Dokument(4, 3)->TeilBlockungZeigen(0)->KursgruppeZeigen(0)->ZeigeKurs(2)->Schueler->Einfuegen(qint64(7));
        Oeffnen();
        Liste().Aufklappen(0);
        // SetUp runs once for the whole test, so questions and beeps of the previous round have to
        // be cleared here or the counts below would add up.
        rec->Anfragen.clear();
        rec->Signaltoene = 0;
        rec->Antworten = {fall.antwort};
        rec->WaehrendDesDialogs = &Modalschleife;
        Eingeben(0, 3, fall.text);
        // Taken away again so that the later edit to 4 runs without a nested event loop.
        rec->WaehrendDesDialogs = nullptr;
        // Events processed while the question was open could have destroyed the window; the test
        // stops here instead of reading through a null pointer.
        ASSERT_FALSE(f.isNull());
        EXPECT_EQ(rec->Anfragen.size(), 1) << "asked once";
        ASSERT_FALSE(rec->Anfragen.isEmpty());
        EXPECT_EQ(rec->Anfragen[0].Titel, QStringLiteral("Kurse löschen?"));
        EXPECT_EQ(rec->Signaltoene, *fall.text == '0' ? 1 : 0);
        EXPECT_EQ(Teil().KursgruppeZeigen(0)->Kurszahl(), fall.danach);
        EXPECT_EQ(Liste().Zelle(0, 3), QString::number(fall.danach));
        // With "Nein" this gives 1 + 3 = 4 rows, with "Ja" 1 + 1 = 2.
        EXPECT_EQ(Liste().Zeilenzahl(), 1 + fall.danach) << "the open group lists its courses anew";
        EXPECT_FALSE(f->ListBoxKurse()->indexWidget(f->ListBoxKurse()->currentIndex())) << "no editor left open";
        // The window still answers: the next edit raises the count.
        Eingeben(0, 3, "4");
        EXPECT_EQ(Teil().KursgruppeZeigen(0)->Kurszahl(), 4);
        f->Steuerung().GeaendertReset();
        f->close();
        // The old window must be gone before the next round, because Oeffnen overwrites f and
        // nothing would then lead to the old one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(BlockFensterKurseTest, HoechstzahlGeleertHeisstKeineHoechstzahl)
{
    Dokument(4, 1);
    Oeffnen();
    Liste().Aufklappen(0);
    Eingeben(1, 7, "25");
    const KursDatenPtr kurs = Teil().KursgruppeZeigen(0)->ZeigeKurs(1);
    EXPECT_EQ(kurs->MaxSchueler, 25);
    // With the mark cleared, typing the same 25 once more shows whether an unchanged value is
    // mistaken for a change.
    f->Steuerung().GeaendertReset();
    Eingeben(1, 7, "25");
    EXPECT_FALSE(f->Steuerung().zGeaendertAllgemein);
    Eingeben(1, 7, "");
    // No maximum is stored as -1, while the cell has to show an empty text and not the number.
    EXPECT_EQ(kurs->MaxSchueler, -1);
    // Closing and opening the group builds its rows again, so the empty cell below comes from the
    // stored -1 and not from what was typed.
    Liste().Zuklappen(0);
    Liste().Aufklappen(0);
    EXPECT_EQ(Liste().Zelle(1, 7), "");
}

TEST_F(BlockFensterKurseTest, MerkmaleFuellenDieZeilenUndDieBedingung)
{
    Dokument(4, 1);
    Oeffnen();
    MarkierungenListbox* m = f->ListBoxMarkierung();
    // An empty condition still has one row, which is the place to choose the first marking.
    ASSERT_EQ(m->Modell()->rowCount(), 1);
    m->ZeileAuswaehlen(0);
    // No caption is wished for, so Waehlen takes the first entry. The test therefore checks the
    // form of the condition and not a particular number.
    f->ListBoxMarkierung_MenueOeffnen();
    ASSERT_EQ(m->Modell()->rowCount(), 4);
    const QString erste = m->MarkString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\[\\d+\\]$")).match(erste).hasMatch()) << erste.toStdString();
    EXPECT_EQ(m->Modell()->data(m->Modell()->index(1, 0)).toString(), "und");
    EXPECT_EQ(m->Modell()->data(m->Modell()->index(2, 0)).toString(), "oder");
    // A second marking into the "und" slot of that alternative.
    m->ZeileAuswaehlen(1);
    f->ListBoxMarkierung_MenueOeffnen();
    EXPECT_EQ(m->Modell()->rowCount(), 5);
    const QString zweite = m->MarkString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\[\\d+,\\d+\\]$")).match(zweite).hasMatch())
        << zweite.toStdString();
    // The second marking joins the same bracket: the closing bracket of the first text is cut off
    // and a comma added, so "[1]" must continue as "[1,".
    EXPECT_TRUE(zweite.startsWith(erste.left(erste.size() - 1) + ','));
    // Putting a condition together prepares a new group but does not touch the blocking yet.
    EXPECT_FALSE(f->Steuerung().zGeaendertAllgemein);
}

TEST_F(BlockFensterKurseTest, NeueGruppenBrauchenBedingungUndVersion)
{
    Dokument(4, 1);
    Oeffnen();
    // KursgruppenMax is the highest index and not the number of groups: with the one group of
    // Dokument it is 0.
    const qint64 vorher = Teil().KursgruppenMax();
    // No condition, and no version either.
    for (qint64 z = 0; z < f->APOListe()->Zeilenzahl(); ++z)
        f->APOListe()->SetzeAngekreuzt(z, 0, false);
    // A subject is chosen, so the two messages can only concern the condition and the version.
    f->ListBoxFaecher()->AuswahlMenge()->Einfuegen(QStringLiteral("D"));
    QTest::mouseClick(f->ButtonKurseNeu(), Qt::LeftButton);
    // One click reports both omissions, in this order; the check does not stop at the first.
    EXPECT_EQ(rec->Meldungen,
              (QStringList {"Mindestens eine Eigenschaft muss ausgewählt sein!",
                            "Mindestens eine APO muss ausgewählt sein!"}));
    EXPECT_EQ(Teil().KursgruppenMax(), vorher);
    EXPECT_FALSE(f->Steuerung().zGeaendertAllgemein);
    // A refused definition keeps its input, so the user can add what is missing without choosing
    // the subjects again.
    EXPECT_TRUE(f->ListBoxFaecher()->AuswahlMenge()->Enthalten(QStringLiteral("D")));
}

TEST_F(BlockFensterKurseTest, ZweimalNeuGibtZweiGruppenDieNeuereVorn)
{
    Dokument(4, 1);
    Oeffnen();
    MarkierungenListbox* m = f->ListBoxMarkierung();
    // Has to be repeated for each new group, because a successful definition empties the
    // condition.
    const auto bedingungWaehlen = [&] {
        m->ZeileAuswaehlen(0);
        f->ListBoxMarkierung_MenueOeffnen();
    };
    bedingungWaehlen();
    Menge versionen;
    for (qint64 z = 0; z < f->APOListe()->Zeilenzahl(); ++z)
        versionen.Einfuegen(f->APOListe()->Zelle(z, 2));
    // Asks the rule data which subjects fit the chosen marking, so the test does not depend on a
    // fixed subject; Element counts from 1.
    const MengePtr moeglich = KUVRADaten::APODaten->MoeglicheFaecher(m->MarkString(), versionen);
    ASSERT_FALSE(moeglich->Leer());
    const QString fach = moeglich->Element(1);

    for (int i = 0; i < 2; ++i) {
        if (i == 1)
            bedingungWaehlen();
        f->ListBoxFaecher()->AuswahlMenge()->Einfuegen(fach);
        // The two rounds differ only in this short name, K0 and then K1. It ends up in KursArt and
        // so reveals the order of the groups.
        f->EditKuerzel()->setText(QStringLiteral("K%1").arg(i));
        QTest::mouseClick(f->ButtonKurseNeu(), Qt::LeftButton);
    }
    EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join('\n').toStdString();
    QStringList gruppen;
    for (qint64 g = 0; g <= Teil().KursgruppenMax(); ++g) {
        const KursgruppePtr k = Teil().KursgruppeZeigen(g);
        if (k->Fach == fach)
            gruppen << k->KursArt;
    }
    // The group defined last stands first, so new groups shift the indexes of the existing ones.
    EXPECT_EQ(gruppen, (QStringList {"K1", "K0"}));
    EXPECT_TRUE(f->Steuerung().zGeaendertAllgemein);
    // The definition starts afresh; the versions stay ticked.
    EXPECT_TRUE(f->EditKuerzel()->text().isEmpty());
    EXPECT_EQ(f->EditBlockzahl()->text(), "1");
    EXPECT_EQ(m->Modell()->rowCount(), 1);
    EXPECT_TRUE(f->ListBoxFaecher()->AuswahlMenge()->Leer());
    EXPECT_TRUE(f->APOListe()->Angekreuzt(0, 0));
    EXPECT_EQ(Liste().Zeilenzahl(), Teil().KursgruppenMax() + 1);

    // A subject that cannot carry the condition gets no group, and the
    // message says so.
    const MengePtr alle = KUVRADaten::APODaten->ErlaubteFaecherImHalbjahr(3);
    // Stays empty if each subject allowed in half-year 3 can carry the condition; the check of the
    // refusal is then left out.
    QString unmoeglich;
    bedingungWaehlen();
    const MengePtr jetzt = KUVRADaten::APODaten->MoeglicheFaecher(m->MarkString(), versionen);
    for (qint64 i = 1; i <= alle->Anzahl() && unmoeglich.isEmpty(); ++i) {
        if (!jetzt->Enthalten(alle->Element(i)))
            unmoeglich = alle->Element(i);
    }
    if (!unmoeglich.isEmpty()) {
        const qint64 zahl = Teil().KursgruppenMax();
        f->ListBoxFaecher()->AuswahlMenge()->Einfuegen(unmoeglich);
        QTest::mouseClick(f->ButtonKurseNeu(), Qt::LeftButton);
        EXPECT_EQ(Teil().KursgruppenMax(), zahl);
        EXPECT_EQ(rec->Meldungen,
                  QStringList {QStringLiteral("Mit den gewählten Merkmalen ist für keines der "
                                              "ausgewählten Fächer eine Kursgruppe möglich. Es wurde "
                                              "keine Kursgruppe angelegt.")});
    }
}

TEST_F(BlockFensterKurseTest, DasMerkmalmenueBietetLeistungskurseUndAbiturfaecher)
{
    Dokument(4, 1);
    Oeffnen();
    MarkierungenListbox* m = f->ListBoxMarkierung();
    m->ZeileAuswaehlen(0);
    Gewuenscht() = QStringLiteral("1. Abiturfach (Leistungskurs)");
    f->ListBoxMarkierung_MenueOeffnen();
    // Compares the whole menu, separators included, so an entry that is missing, added or moved
    // shows up here.
    EXPECT_EQ(Angeboten(),
              (QStringList {"Grundkurs", "-", "1. Abiturfach (Leistungskurs)", "2. Abiturfach (Leistungskurs)",
                            "3. Abiturfach (schriftlich)", "4. Abiturfach (mündlich)", "-", "-", "schriftlich"}))
        << Angeboten().join('|').toStdString();
    EXPECT_EQ(m->MarkString(), "[1]");
    // An advanced-course group of biology and of a subject without advanced
    // courses: one group, and the other subject named.
    for (qint64 z = 0; z < f->APOListe()->Zeilenzahl(); ++z)
        f->APOListe()->SetzeAngekreuzt(z, 0, true);
    const qint64 vorher = Teil().KursgruppenMax();
    f->ListBoxFaecher()->AuswahlMenge()->Einfuegen(QStringLiteral("BI"));
    f->ListBoxFaecher()->AuswahlMenge()->Einfuegen(QStringLiteral("LI"));
    f->EditKuerzel()->setText(QStringLiteral("LK"));
    QTest::mouseClick(f->ButtonKurseNeu(), Qt::LeftButton);
    // Two subjects were chosen but the index rises by one: LI is refused by name without holding
    // up BI.
    ASSERT_EQ(Teil().KursgruppenMax(), vorher + 1);
    EXPECT_EQ(rec->Meldungen,
              QStringList {QStringLiteral("Mit den gewählten Merkmalen ist für folgende Fächer keine "
                                          "Kursgruppe möglich; für sie wurde keine angelegt: LI")});
    KursgruppePtr lk;
    // The new group is looked up by its subject, because new groups are not put at the end.
    for (qint64 g = 0; g <= Teil().KursgruppenMax(); ++g)
        if (Teil().KursgruppeZeigen(g)->Fach == QStringLiteral("BI"))
            lk = Teil().KursgruppeZeigen(g);
    ASSERT_TRUE(lk);
    EXPECT_TRUE(lk->IstLK());
    EXPECT_EQ(lk->KursArt, "LK");
    // With Ctrl the menu offers the negations.
    const QList<MenueEintrag> nicht = MarkMenueEintraege::BlockMarkAnpassen(3, true);
    QStringList negiert;
    for (const MenueEintrag& e : nicht)
        negiert << e.Text;
    EXPECT_TRUE(negiert.contains(QStringLiteral("nicht 1. Abiturfach (Leistungskurs)")))
        << negiert.join('|').toStdString();
    // The introductory phase has no advanced courses: none are offered.
    QStringList ef;
    for (const MenueEintrag& e : MarkMenueEintraege::BlockMarkAnpassen(1, false))
        ef << e.Text;
    EXPECT_FALSE(ef.contains(QStringLiteral("1. Abiturfach (Leistungskurs)")));
}

TEST_F(BlockFensterKurseTest, GruppeLoeschenNimmtIhreKlausurenMit)
{
    const BlockungPtr b = Dokument(4, 2);
    auto zweite = std::make_shared<Kursgruppe>(QStringLiteral("D"), QString());
    zweite->KursArt = QStringLiteral("GK");
    zweite->KursAnfuegen(std::make_shared<KursDaten>());
    b->TeilBlockungZeigen(0)->Kursgruppenliste->Anfuegen(zweite);
    auto plan = std::make_shared<Klausurplanung>();
    plan->Semester = 3;
    auto block = std::make_shared<Klausurblock>();
    // One exam entry for group 0 and one for group 1, so the test can tell removing the right
    // entry from renumbering the other.
    block->Einfuegen(std::make_shared<Klausurkurs>(3, 0, 0, 1, b));
    block->Einfuegen(std::make_shared<Klausurkurs>(3, 0, 1, 1, b));
    plan->Einfuegen(block);
    KUVRADaten::alleKlausurplanungen->Einfuegen(plan);
    Oeffnen();
    f->ListBoxKurse()->ZeileAuswaehlen(0);
    EXPECT_TRUE(f->ButtonKurseLoeschen()->isEnabled());
    // Selecting a group row copies its short name into the definition field; after the deletion
    // the field must be empty again.
    EXPECT_EQ(f->EditKuerzel()->text(), "GK");
    rec->Antworten = {DialogKnopf::Alternativ}; // "Ja"
    QTest::mouseClick(f->ButtonKurseLoeschen(), Qt::LeftButton);
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen[0].Titel, "Kursgruppen löschen");
    EXPECT_EQ(rec->Anfragen[0].Erklaerung,
              "In dem Fall müssen auch Kurse aus den vorhandenen Klausurplanungen für  " +
                  BlockSteuerung::HalbjahrKuerzel(3) + " gelöscht werden.");
    ASSERT_EQ(Teil().KursgruppenMax(), 0);
    EXPECT_EQ(Teil().KursgruppeZeigen(0)->Fach, "D");
    const auto& rest = f->Steuerung().zAlleKlausurplanungen->Zeigen(0)->ZeigeKlausurBlock(0);
    ASSERT_EQ(rest->Anzahl(), 1);
    // The remaining entry belonged to group 1. With group 0 gone, D moves up to index 0 and the
    // exam plan has to follow, or it would point to a group that no longer exists.
    EXPECT_EQ(rest->Zeigen(0)->KursgruppeNr, 0);
    EXPECT_EQ(Liste().Zeilenzahl(), 1);
    // Column 1 carries the group index as the key of the row, so it is renumbered as well.
    EXPECT_EQ(Liste().Zelle(0, 1), "0");
    EXPECT_TRUE(f->EditKuerzel()->text().isEmpty());
}

TEST_F(BlockFensterKurseTest, EinzelnerKursGeloeschtLaesstDieGruppeOhneKurs)
{
    // This blocking is not the current one and no exam plan exists, so the question comes without
    // the explanation about exams.
    Dokument(4, 1, false);
    Oeffnen();
    Liste().Aufklappen(0);
    f->ListBoxKurse()->ZeileAuswaehlen(1);
    rec->Antworten = {DialogKnopf::Alternativ}; // "Ja"
    QTest::mouseClick(f->ButtonKurseLoeschen(), Qt::LeftButton);
    EXPECT_TRUE(rec->Anfragen[0].Erklaerung.isEmpty());
    // Deleting may leave a group with no course, although typing 0 into the count cell is refused.
    EXPECT_EQ(Teil().KursgruppeZeigen(0)->Kurszahl(), 0);
    EXPECT_EQ(Liste().Zelle(0, 3), "0");
}

TEST_F(BlockFensterKurseTest, BlockzahlFeldFragtNachMischblockung)
{
    Dokument(10, 1);
    Oeffnen();
    QLineEdit* feld = f->EditBlockzahl();
    // The field checks itself on each change of its text, so setText alone sets off the beep and
    // the return to 1.
    feld->setText(QStringLiteral("0"));
    EXPECT_EQ(rec->Signaltoene, 1);
    EXPECT_EQ(feld->text(), "1");
    // Makes room for two digits; QLineEdit would otherwise cut "12" to its maximum length.
    feld->setMaxLength(2);
    rec->Antworten = {DialogKnopf::Alternativ};
    // The part-blocking has 10 blocks. The question is answered with "Ja", but 12 exceeds the 10,
    // so a message follows and the field goes back to 1.
    feld->setText(QStringLiteral("12"));
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen[0].Titel, "Mischblockung?");
    EXPECT_EQ(rec->Meldungen, QStringList {"Die Blockzahl darf nicht größer sein als die maximal mögliche!"});
    EXPECT_EQ(feld->text(), "1");
    rec->Antworten = {DialogKnopf::Alternativ};
    feld->setText(QStringLiteral("3"));
    EXPECT_EQ(feld->text(), "3");
}

TEST_F(BlockFensterKurseTest, BlockrasterNachBlockzahl)
{
    struct Fall
    {
        qint64 bloecke;
        int breite;
        int hoehe;
        bool sichtbar;
    } faelle[] = {{12, 240, 20, true}, {16, 320, 20, true}, {20, 320, 40, true}, {0, 0, 0, false}, {1, 20, 20, true}};
    // Cells are 20 pixels square, at most 16 to a row: 12 blocks give 12 * 20 = 240 in one row,
    // while 20 blocks fill 16 columns and put four in a second row, 320 by 40.
    for (const Fall& fall : faelle) {
        KUVRADaten::alleBlockungen = std::make_shared<Blockungen>();
        Dokument(fall.bloecke, 1);
        if (!f.isNull()) {
            f->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        Oeffnen();
        Listenfeld* raster = f->ListBoxBloecke();
        EXPECT_EQ(raster->isVisibleTo(f), fall.sichtbar) << fall.bloecke;
        if (!fall.sichtbar)
            continue;
        // The width and height of the widget include the frame on both sides, which is taken off
        // to leave the cells alone.
        const int rand = 2 * raster->frameWidth();
        EXPECT_EQ(raster->width() - rand, fall.breite) << fall.bloecke;
        EXPECT_EQ(raster->height() - rand, fall.hoehe) << fall.bloecke;
        if (fall.bloecke == 20) {
            // The second row starts at block 17, so column 3 is 16 + 4 = 20 and the cell after it
            // stays empty.
            EXPECT_EQ(f->Blockraster()->Zelle(1, 3), "20");
            EXPECT_EQ(f->Blockraster()->Zelle(1, 4), "");
        }
    }
}

TEST_F(BlockFensterKurseTest, SperrenEinesBelegtenBlocksFragtUndNimmtDenKursHeraus)
{
    const BlockungPtr b = Dokument(4, 2);
    Teilblockung& t = *b->TeilBlockungZeigen(0);
    const KursDatenPtr kurs = t.KursgruppeZeigen(0)->ZeigeKurs(1);
    kurs->Bloecke->Setzen(QStringLiteral(",2,"));
    Oeffnen();
    // Fetched again through the window after opening, since the locks and blocks checked below are
    // those the window works on.
    const KursDatenPtr kopie = Teil().KursgruppeZeigen(0)->ZeigeKurs(1);
    Liste().Aufklappen(0);
    f->ListBoxKurse()->ZeileAuswaehlen(1);
    // Block 1 is free: one click locks it, a second one frees it again.
    f->ListBoxBloecke_CellPressed(0, 0);
    // The arguments of the click are row and column from 0, while blocks count from 1: column 0 is
    // block 1.
    EXPECT_TRUE(kopie->IstBlockGesperrt(1));
    EXPECT_TRUE(f->Steuerung().zGeaendertAllgemein);
    f->ListBoxBloecke_CellPressed(0, 0);
    EXPECT_FALSE(kopie->IstBlockGesperrt(1));
    EXPECT_TRUE(rec->Anfragen.isEmpty());
    // Block 2 holds the course: "Nein" (the default) keeps it, "Ja" takes it
    // out.
    f->ListBoxBloecke_CellPressed(0, 1);
    // No answer has been set up to here, so the recorder gives its default, "Nein", and the course
    // stays in block 2.
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen[0].Titel, "Sperrung nicht möglich");
    EXPECT_EQ(rec->Anfragen[0].Erklaerung, "Der Kurs befindet sich bereits im Block 2!");
    EXPECT_TRUE(kopie->Bloecke->Enthalten(2));
    rec->Antworten = {DialogKnopf::Alternativ};
    f->ListBoxBloecke_CellPressed(0, 1);
    // After "Ja" one click does both: it takes the course out of the block and locks the block for
    // it.
    EXPECT_FALSE(kopie->Bloecke->Enthalten(2));
    EXPECT_TRUE(kopie->IstBlockGesperrt(2));

    // The grid paints the lock red, free blocks green.
    const QImage bild = f->ListBoxBloecke()->viewport()->grab().toImage();
    const QRect zwei = f->ListBoxBloecke()->ZellRechteck(0, 1);
    const QRect eins = f->ListBoxBloecke()->ZellRechteck(0, 0);
    // Two pixels in from the corner lies the fill of the cell, clear of its edge.
    EXPECT_EQ(bild.pixelColor(zwei.topLeft() + QPoint(2, 2)), QColor(255, 0, 0));
    EXPECT_EQ(bild.pixelColor(eins.topLeft() + QPoint(2, 2)), QColor(0, 200, 0));
    // A group row: locking a block where no course lies locks every course.
    f->ListBoxKurse()->AuswahlAufheben();
    f->ListBoxKurse()->ZeileAuswaehlen(0);
    f->ListBoxBloecke_CellPressed(0, 2);
    EXPECT_TRUE(Teil().KursgruppeZeigen(0)->IstBlockGesperrt(3));
    // Nothing selected: clicks change nothing.
    f->ListBoxKurse()->AuswahlAufheben();
    f->ListBoxBloecke_CellPressed(0, 3);
    EXPECT_FALSE(kopie->IstBlockGesperrt(4));
}

TEST_F(BlockFensterKurseTest, DasMenueDerInfozeileWechseltDieTeilblockung)
{
    const BlockungPtr b = Dokument(4, 1);
    auto zweite = std::make_shared<Teilblockung>(QStringLiteral("Zweite"), 3, 6);
    b->TeilBlockungAnfuegen(zweite);
    Oeffnen();
    QMenu menue;
    f->BlockInfoMenueFuellen(menue);
    ASSERT_EQ(menue.actions().size(), 2);
    EXPECT_TRUE(menue.actions()[0]->isChecked());
    EXPECT_FALSE(menue.actions()[1]->isChecked());
    // Written in lower case on purpose: the name is matched without regard to case and still finds
    // "Zweite".
    f->BlockInfoGewaehlt(QStringLiteral("zweite"));
    EXPECT_EQ(f->Steuerung().zAktTeilblockung, 1);
    EXPECT_EQ(f->StaticBlockInfoKurse()->text(), "B (" + BlockSteuerung::HalbjahrKuerzel(3) + ") - Zweite - 6 Blöcke");
    EXPECT_EQ(Liste().Zeilenzahl(), 0);
    // Six blocks of 20 pixels: the grid follows the part-blocking just chosen.
    EXPECT_EQ(f->ListBoxBloecke()->width() - 2 * f->ListBoxBloecke()->frameWidth(), 120);
    // Looking at another part-blocking is not an edit.
    EXPECT_FALSE(f->Steuerung().zGeaendertAllgemein);
}
} // namespace

namespace
{
// The walk of the courses and blocking pages: two groups defined, a
// block locked, a course into a block (as the result grid enters it) and
// dropped back onto the course list.
TEST_F(BlockFensterKurseTest, RundgangZweiGruppenSperreUndEinKursHinUndZurueck)
{
    // Built by hand instead of with Dokument, because the walk starts from a part-blocking without
    // groups.
    auto b = std::make_shared<Blockung>(QStringLiteral("Rundgang"), 3);
    b->TeilBlockungAnfuegen(std::make_shared<Teilblockung>(QStringLiteral("Schiene"), 3, 5));
    KUVRADaten::alleBlockungen->Anfuegen(b);
    Oeffnen();
    MarkierungenListbox* m = f->ListBoxMarkierung();
    Menge versionen;
    for (qint64 z = 0; z < f->APOListe()->Zeilenzahl(); ++z)
        versionen.Einfuegen(f->APOListe()->Zelle(z, 2));
    m->ZeileAuswaehlen(0);
    f->ListBoxMarkierung_MenueOeffnen();
    const MengePtr moeglich = KUVRADaten::APODaten->MoeglicheFaecher(m->MarkString(), versionen);
    ASSERT_GE(moeglich->Anzahl(), 2);
    f->ListBoxFaecher()->AuswahlMenge()->Einfuegen(moeglich->Element(1));
    f->ListBoxFaecher()->AuswahlMenge()->Einfuegen(moeglich->Element(2));
    f->EditKuerzel()->setText(QStringLiteral("GK"));
    QTest::mouseClick(f->ButtonKurseNeu(), Qt::LeftButton);
    // One click with two subjects chosen creates a group for each, so the highest index is 1.
    ASSERT_EQ(Teil().KursgruppenMax(), 1);
    ASSERT_EQ(Liste().Zeilenzahl(), 2);

    // Block 5 locked for the first group.
    f->ListBoxKurse()->ZeileAuswaehlen(0);
    f->ListBoxBloecke_CellPressed(0, 4);
    EXPECT_TRUE(Teil().KursgruppeZeigen(0)->IstBlockGesperrt(5));

    // The blocking page lists both groups' courses.
    f->Panel()->SetzeSelectedPanelIndex(2);
    SourceList& quelle = *f->ListBoxBlockenKurse();
    ASSERT_EQ(quelle.Anzahl(), 4);
    const KursDatenPtr kurs = Teil().KursgruppeZeigen(1)->ZeigeKurs(1);
    // Entered straight into the data, in the course and in the part-blocking, so the window does
    // not know of it yet. PanelWechseln below makes the list read them again.
    kurs->Bloecke->Einfuegen(2);
    Teil().KursInBlockEintragen(*kurs, 2);
    f->PanelWechseln(2);
    EXPECT_EQ(quelle.Anzahl(), 3);
    QMimeData zurueck;
    // Names the course and block entered above: group index 1, course 1, block 2.
    zurueck.setData(BlockFenster::KursAusBlockungFormat, "1*1*2");
    EXPECT_TRUE(f->ListBoxBlockenKurse_DropObject(&zurueck));
    // The drop reverses the entry: the list has its fourth line back and the course is in no
    // block.
    EXPECT_EQ(quelle.Anzahl(), 4);
    EXPECT_TRUE(kurs->Bloecke->Leer());
    EXPECT_TRUE(f->ToolSichern()->isEnabled());
}
} // namespace

namespace
{
TEST_F(BlockFensterKurseTest, TabSpringtZurNaechstenKurszahlUndUeberOffeneKurseHinweg)
{
    const BlockungPtr b = Dokument(4, 2);
    auto d = std::make_shared<Kursgruppe>(QStringLiteral("D"), QString());
    d->KursArt = QStringLiteral("GK");
    d->KursAnfuegen(std::make_shared<KursDaten>());
    b->TeilBlockungZeigen(0)->Kursgruppenliste->Anfuegen(d);
    Oeffnen();
    Liste().Aufklappen(0);
    // Rows 0 to 3 are M, its two courses, and D, which is the order that the Tab steps below rely
    // on.
    ASSERT_EQ(Liste().Zeilenzahl(), 4);
    const auto tab = [&](qint64 zeile, qint64 spalte) {
        // The cell a Tab has opened before is open already.
        f->ListBoxKurse()->ZelleBearbeiten(zeile, spalte);
        QCoreApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        // The current row after the key is where Tab has moved the editing to.
        return qint64(f->ListBoxKurse()->currentIndex().row());
    };
    // The open group's course rows are skipped; the last group wraps to row 0.
    EXPECT_EQ(tab(0, 3), 3);
    EXPECT_EQ(tab(3, 3), 0);
    // In the maximum column the next course row, wrapping.
    EXPECT_EQ(tab(1, 7), 2);
    EXPECT_EQ(tab(2, 7), 1);
}

TEST_F(BlockFensterKurseTest, DieErsteSpalteSortiertNachDerFaecherfolgeDerRegeldatei)
{
    const BlockungPtr b = Dokument(4, 1);
    // Added after M in this order, so the rows have a starting order that does not depend on the
    // sorting.
    for (const char* fach : {"D", "SP"}) {
        auto g = std::make_shared<Kursgruppe>(QString::fromLatin1(fach), QString());
        g->KursAnfuegen(std::make_shared<KursDaten>());
        b->TeilBlockungZeigen(0)->Kursgruppenliste->Anfuegen(g);
    }
    Oeffnen();
    f->ListBoxKurse_ColumnSorted(0);
    QList<qint64> folge;
    // Column 1 gives the group index for the row as now sorted. It leads to the subject and its
    // number in the rule file, and these numbers must not fall from one row to the next.
    for (qint64 z = 0; z < Liste().Zeilenzahl(); ++z)
        folge << KUVRADaten::APODaten->FachNummerVonKuerzel(Teil().KursgruppeZeigen(Liste().Zahl(z, 1))->Fach);
    EXPECT_TRUE(std::is_sorted(folge.begin(), folge.end()));
    // The keys stay with their groups.
    EXPECT_EQ(Teil().KursgruppeZeigen(Liste().Zahl(0, 1))->Fach + " ",
              Liste().Zelle(0, 0).left(Teil().KursgruppeZeigen(Liste().Zahl(0, 1))->Fach.size() + 1));
}
} // namespace

/*
 * Checks the Abitur page on its own, without a student window around it. Each test prepares a
 * student copy in s, lets Zeigen() fill the page from it, then types, clicks or sets widgets and
 * reads the result back from both the copy and the widgets. Values changed directly in the copy
 * appear only after another Zeigen(), and sums drawn from the statistics need
 * ErmittleMuendlichePruefung() before that. Subjects are numbered from 1 and the page's rows from
 * 0, so Fach(1) belongs to row at(0).
 */
#include "RegeldateiFixtur.h"

#include "rules/APODatei.h"
#include "rules/Halbjahr.h"
#include "rules/Notensystem.h"
#include "student/AbiturFach.h"
#include "ui/controls/Prueftextfeld.h"
#include "ui/student/AbiturSeite.h"
#include "ui/student/Seitenmenue.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

namespace
{
// Asks the palette for the text colour, so a test can tell a deficit (255, 0, 0) from an ordinary
// grade (0, 0, 0).
QColor Textfarbe(const QLineEdit* feld)
{
    return feld->palette().color(QPalette::Text);
}
} // namespace

// The Abitur page as a component over a copy: shown, then edited.
class AbiturSeiteTest : public RegeldateiFixtur
{
protected:
    // The base class comes first, because the page and the sample student are built on the rule
    // file it provides.
    void SetUp() override
    {
        RegeldateiFixtur::SetUp();
        seite = std::make_unique<AbiturSeite>(init);
        // The lambda reads the member at each call, so a test switches the tool by a plain
        // assignment after the page has been built.
        seite->WerkzeugQuelle = [this] { return werkzeug; };
        s = Regelschueler::Neu(0);
        s->ErmittleMuendlichePruefung();
        // Comes last in the preparation, so that a mark found later by s->Geaendert() stems from
        // the test's own edit.
        s->GeaendertReset();
    }
    // The page goes before the globals of the base class. The menu hook is global too and may hold
    // references to locals of the finished test, so it is removed here for the next one.
    void TearDown() override
    {
        seite.reset();
        Seitenmenue::Setzen(nullptr);
        RegeldateiFixtur::TearDown();
    }
    // Dereferences without a check: call it only for a subject the copy has, and not after s was
    // replaced by a student without Abitur subjects.
    AbiturFach& Fach(qint64 k) { return *s->Abitur->LiefereAbiturfach(k); }
    void Zeigen()
    {
        // Line edits report setText() just like typing. The flag is up only during the fill, so
        // that showing a grade is not taken for an edit and the copy stays unmarked.
        init = true;
        seite->Zeigen(*s);
        init = false;
    }
    // A deficit and a sound grade of the Abitur grade system.
    static QString Note(qint64 wert) { return AbiturFach::AbiturNotensystem()->WertToKuerzel(wert); }

    // Declared before seite, which is constructed with it: members are destroyed in reverse order,
    // so the flag outlives the page.
    bool init = false;
    // The tool the page asks for on a click: 1 offers the grades, 2 leaves them alone, 3 empties
    // the field.
    qint64 werkzeug = 0;
    std::unique_ptr<AbiturSeite> seite;
    // Declared after seite and therefore destroyed before it; TearDown() resets the page
    // explicitly, so the page does not outlive the student it shows.
    SchuelerPtr s;
};

// A student without Abitur subjects must give empty, locked rows, not the previous contents or an
// access to a missing subject.
TEST_F(AbiturSeiteTest, OhneAbiturfaecherSindAlleZeilenLeerUndGesperrt)
{
    s = std::make_shared<Schueler>(1);
    s->ErmittleMuendlichePruefung();
    // Set after the calculation, which could otherwise replace these values before the page shows
    // them.
    s->AbiturStatistik->EndSumme = 0;
    s->AbiturStatistik->Notenbereich.clear();
    // The label's text before the first fill. It differs from the "()" expected below, so that
    // check proves the page has really written the empty range.
    EXPECT_EQ(seite->Notenbereich->text(), QStringLiteral("(398-414)"));
    Zeigen();
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(seite->AbiFach.at(i)->text().isEmpty());
        EXPECT_TRUE(seite->AbiFachSumme.at(i)->text().isEmpty());
        EXPECT_TRUE(seite->AbiFachZwSumme.at(i)->text().isEmpty());
        EXPECT_FALSE(seite->AbiNoteMuendlich.at(i)->isEnabled());
        EXPECT_TRUE(seite->AbiNoteMuendlich.at(i)->text().isEmpty());
        // Only the first three rows have a written grade and the two boxes. The fourth has just
        // the oral field, so index 3 must not be used on these lists.
        if (i < 3) {
            EXPECT_FALSE(seite->AbiNoteSchriftlich.at(i)->isEnabled());
            EXPECT_FALSE(seite->AbiMuendlichAngesetzt.at(i)->isEnabled());
            EXPECT_FALSE(seite->AbiMuendlichAngesetzt.at(i)->isChecked());
            EXPECT_FALSE(seite->AbiMuendlichFreiwillig.at(i)->isEnabled());
        }
    }
    EXPECT_EQ(seite->GesamtSumme->text(), QStringLiteral("0"));
    // The brackets come from the page, the range between them from the statistics; an empty range
    // leaves the brackets alone.
    EXPECT_EQ(seite->Notenbereich->text(), QStringLiteral("()"));
    EXPECT_EQ(seite->EndSumme->text(), seite->AbiSumme->text());
    EXPECT_FALSE(seite->LLNote->isEnabled());
    EXPECT_TRUE(seite->LLPunkte->text().isEmpty());
}

// Puts a different special case into each row and shows them together, so that a rule applied to
// the wrong row is noticed.
TEST_F(AbiturSeiteTest, JedeZeileZeigtIhrFachNachDenRegeln)
{
    // Row 1 an abbreviation the rule file lacks, with a deficit grade; row 2
    // without written grade; row 3 a grade the Abitur system lacks, no oral
    // examination; row 4 neither scheduled nor volunteered.
    Fach(1).Kuerzel = QStringLiteral("XY");
    Fach(1).NoteDurchschnitt = QStringLiteral("9,50");
    Fach(1).NoteSchriftlich = Note(2);
    Fach(2).NoteSchriftlich.clear();
    Fach(3).NoteSchriftlich = QStringLiteral("ZZ");
    Fach(3).angesetzt = false;
    Fach(3).freiwillig = false;
    Fach(4).angesetzt = false;
    Fach(4).freiwillig = false;
    Fach(2).angesetzt = true;
    Fach(2).SetzeMuendlicheNote(QString());
    Zeigen();

    // The name is looked up in the rule file, so the unknown "XY" leaves it empty; average, sum
    // and grade of the row are shown all the same.
    EXPECT_TRUE(seite->AbiFach.at(0)->text().isEmpty());
    EXPECT_EQ(seite->AbiSchnitt.at(0)->text(), QStringLiteral("9,50"));
    EXPECT_FALSE(seite->AbiFachSumme.at(0)->text().isEmpty());
    EXPECT_TRUE(seite->AbiNoteSchriftlich.at(0)->isEnabled());
    // Points have two digits: the grade of value 2 appears as "02".
    EXPECT_EQ(seite->AbiPunkteSchriftlich.at(0)->text(), QStringLiteral("02"));
    EXPECT_EQ(Textfarbe(seite->AbiNoteSchriftlich.at(0)), QColor(255, 0, 0));

    EXPECT_EQ(seite->AbiFach.at(1)->text(), KUVRADaten::APODaten->FachNameVonKuerzel(Fach(2).Kuerzel));
    EXPECT_TRUE(seite->AbiNoteSchriftlich.at(1)->isEnabled());
    EXPECT_TRUE(seite->AbiNoteSchriftlich.at(1)->text().isEmpty());
    // "--" means that a grade is expected but absent. An empty points field means that there is
    // nothing to evaluate, as for the unknown grade in the next row.
    EXPECT_EQ(seite->AbiPunkteSchriftlich.at(1)->text(), QStringLiteral("--"));
    // An oral examination without its grade: an open field, "--" points.
    EXPECT_TRUE(seite->AbiNoteMuendlich.at(1)->isEnabled());
    EXPECT_EQ(seite->AbiPunkteMuendlich.at(1)->text(), QStringLiteral("--"));

    // A grade the system does not know stays visible as stored, but gets no points and no deficit
    // colour.
    EXPECT_EQ(seite->AbiNoteSchriftlich.at(2)->text(), QStringLiteral("ZZ"));
    EXPECT_TRUE(seite->AbiPunkteSchriftlich.at(2)->text().isEmpty());
    EXPECT_EQ(Textfarbe(seite->AbiNoteSchriftlich.at(2)), QColor(0, 0, 0));
    EXPECT_TRUE(seite->AbiMuendlichAngesetzt.at(2)->isEnabled());
    EXPECT_FALSE(seite->AbiMuendlichAngesetzt.at(2)->isChecked());
    EXPECT_TRUE(seite->AbiMuendlichFreiwillig.at(2)->isEnabled());
    EXPECT_FALSE(seite->AbiNoteMuendlich.at(2)->isEnabled());
    EXPECT_TRUE(seite->AbiPunkteMuendlich.at(2)->text().isEmpty());

    // Unlike row 3, the fourth row keeps its oral field open with both flags off; its points stay
    // empty instead of "--".
    EXPECT_TRUE(seite->AbiNoteMuendlich.at(3)->isEnabled());
    EXPECT_TRUE(seite->AbiNoteMuendlich.at(3)->text().isEmpty());
    EXPECT_TRUE(seite->AbiPunkteMuendlich.at(3)->text().isEmpty());

    // The deficit display switched off: every grade black.
    KUVRADaten::EinstellungProgramm->KursDefizitAnzeigen = false;
    // The setting is evaluated when the page is filled, so the grade of value 2, red before, is
    // checked after a new fill.
    Zeigen();
    EXPECT_EQ(Textfarbe(seite->AbiNoteSchriftlich.at(0)), QColor(0, 0, 0));
}

// The grade field follows the stored grade, while its lock and the sums follow the registration.
// Value 3 is still a deficit and shown in red.
TEST_F(AbiturSeiteTest, DieLernleistungZeigtIhreNoteAuchOhneAnmeldung)
{
    s->Abitur->NoteLernleistung = Note(3);
    Zeigen();
    EXPECT_FALSE(seite->LLCheck->isChecked());
    EXPECT_FALSE(seite->LLNote->isEnabled());
    EXPECT_EQ(seite->LLNote->text(), Note(3));
    EXPECT_EQ(Textfarbe(seite->LLNote), QColor(255, 0, 0));
    EXPECT_TRUE(seite->LLSumme1->text().isEmpty());

    s->Abitur->LernleistungAnmelden(true);
    s->Abitur->NoteLernleistung.clear();
    // The copy was changed directly and not through the page, so the statistics are recalculated
    // here before AbiLL is shown and compared.
    s->ErmittleMuendlichePruefung();
    Zeigen();
    EXPECT_TRUE(seite->LLNote->text().isEmpty());
    EXPECT_EQ(seite->LLPunkte->text(), QStringLiteral("--"));
    EXPECT_EQ(seite->LLSumme1->text(), QString::number(s->AbiturStatistik->AbiLL));
    EXPECT_EQ(seite->LLSumme2->text(), seite->LLSumme1->text());
}

TEST_F(AbiturSeiteTest, EinGeleertesFeldSpeichertDieLeereNote)
{
    Zeigen();
    // Created after the fill, so it counts only what the edit emits.
    QSignalSpy geaendert(seite.get(), &SchuelerSeite::Geaendert);
    // Puts an entry into the set of check results; without it the set would be empty anyway and
    // the check below would prove nothing.
    s->Basis->GeprueftMenge->Einfuegen(1);
    seite->AbiNoteSchriftlich.at(0)->clear();
    EXPECT_TRUE(Fach(1).NoteSchriftlich.isEmpty());
    EXPECT_EQ(geaendert.size(), 1);
    EXPECT_TRUE(s->Geaendert());
    // The copy's Abitur data changed: its check results are gone.
    EXPECT_TRUE(s->Basis->GeprueftMenge->Leer());
    EXPECT_EQ(seite->AbiPunkteSchriftlich.at(0)->text(), QStringLiteral("--"));
}

TEST_F(AbiturSeiteTest, EineVerworfeneEingabeLaesstDieKopieWieSieWar)
{
    Zeigen();
    const QString vorher = Fach(1).NoteSchriftlich;
    // The counterpart to the cleared field above: this entry must survive, because a refused key
    // changes nothing in the copy.
    s->Basis->GeprueftMenge->Einfuegen(1);
    QSignalSpy geaendert(seite.get(), &SchuelerSeite::Geaendert);
    QLineEdit* feld = seite->AbiNoteSchriftlich.at(0);
    feld->setFocus();
    // Moves the cursor to the end without selecting, so the key is appended and the refused text
    // is the old grade plus "x", as the tooltip quotes it.
    feld->end(false);
    QTest::keyClick(feld, Qt::Key_X);
    EXPECT_EQ(feld->text(), vorher);
    EXPECT_EQ(feld->selectionStart(), 0);
    // After a refusal the old grade is selected from its start, up to two characters, so the next
    // key replaces it.
    EXPECT_EQ(feld->selectedText(), vorher.left(2));
    EXPECT_EQ(dialoge->Signaltoene, 1);
    EXPECT_EQ(Fach(1).NoteSchriftlich, vorher);
    EXPECT_EQ(geaendert.size(), 0);
    EXPECT_FALSE(s->Geaendert());
    EXPECT_TRUE(s->Basis->GeprueftMenge->Enthalten(1));
    // The field says why, as the grid does.
    EXPECT_TRUE(feld->toolTip().startsWith(QStringLiteral("„") + vorher + QStringLiteral("x“ ist keine Note des Abiturs (")))
        << feld->toolTip().toStdString();

    // Points typed where grades go: "12" is refused with its reason, not
    // taken as the "1" before it without a word.
    feld->clear();
    // The "1" is accepted and the "2" refused, so the field falls back to "1". The tone count runs
    // on from the first refusal and reaches 2.
    QTest::keyClicks(feld, QStringLiteral("12"));
    EXPECT_EQ(feld->text(), QStringLiteral("1"));
    EXPECT_EQ(dialoge->Signaltoene, 2);
    EXPECT_TRUE(feld->toolTip().startsWith(QStringLiteral("„12“ ist keine Note des Abiturs ("))) << feld->toolTip().toStdString();
    // A grade taken clears the reason.
    feld->setText(vorher);
    // Setting the old grade by code takes the same path as typing: it is stored and removes the
    // tooltip.
    EXPECT_EQ(Fach(1).NoteSchriftlich, vorher);
    EXPECT_TRUE(feld->toolTip().isEmpty());
}

TEST_F(AbiturSeiteTest, EinKuerzelInAndererSchreibungWirdWieGetipptGespeichert)
{
    // An Abitur grade system with letters.
    const APODatei& apo = *KUVRADaten::APODaten;
    // The Abitur entry follows the last half-year: with HalbjahrMax() of 6 it is index 7. The
    // system has to be exchanged before the page is filled.
    apo.zHalbjahre.at(static_cast<size_t>(apo.HalbjahrMax() + 1))->dasNotensystem =
        Dokumentumgebung::Notensystem_(3, {{"A", "15", 15}, {"B", "10", 10}, {"NG", "00", 0}});
    // The sample student's grade belongs to the replaced system, so the row starts with one that
    // exists in the new system.
    Fach(1).NoteSchriftlich = QStringLiteral("B");
    s->ErmittleMuendlichePruefung();
    Zeigen();
    QLineEdit* feld = seite->AbiNoteSchriftlich.at(0);
    feld->setText(QStringLiteral("ng"));
    // "ng" is recognised as "NG" and gives its points "00", yet the copy keeps the spelling typed.
    EXPECT_EQ(Fach(1).NoteSchriftlich, QStringLiteral("ng"));
    EXPECT_EQ(seite->AbiPunkteSchriftlich.at(0)->text(), QStringLiteral("00"));
    EXPECT_EQ(dialoge->Signaltoene, 0);
}

TEST_F(AbiturSeiteTest, DieWerkzeugeWirkenAufKlicksInDieNotenfelder)
{
    Zeigen();
    seite->show();
    QLineEdit* feld = seite->AbiNoteSchriftlich.at(0);
    const QString vorher = Fach(1).NoteSchriftlich;
    QStringList angeboten;
    // Takes the place of the real menu, which would wait for a user: it notes the ticked entries
    // and answers with the grade of value 12.
    Seitenmenue::Setzen([&](QMenu& menue, const QPoint&) -> std::optional<QString> {
        for (QAction* a : menue.actions())
            if (a->isChecked())
                angeboten << a->text();
        return Note(12);
    });

    werkzeug = 2; // "Markieren": nothing
    QTest::mouseClick(feld, Qt::LeftButton);
    EXPECT_EQ(Fach(1).NoteSchriftlich, vorher);
    EXPECT_FALSE(s->Geaendert());

    werkzeug = 1; // "Noten": the pick menu, the current grade ticked
    QTest::mouseClick(feld, Qt::LeftButton);
    // The list is only ever appended to, so a single entry also proves that no menu opened for
    // tool 2.
    EXPECT_EQ(angeboten, QStringList {vorher});
    EXPECT_EQ(Fach(1).NoteSchriftlich, Note(12));

    werkzeug = 3; // "Löschen"
    QTest::mouseClick(feld, Qt::LeftButton);
    EXPECT_TRUE(Fach(1).NoteSchriftlich.isEmpty());

    // The "ang." boxes never change by a click.
    QCheckBox* ang = seite->AbiMuendlichAngesetzt.at(0);
    const bool gesetzt = ang->isChecked();
    // Single and double clicks are both tried, since a box could react to either; the state is
    // compared with the one the sample student started with.
    QTest::mouseClick(ang, Qt::LeftButton);
    QTest::mouseDClick(ang, Qt::LeftButton);
    EXPECT_EQ(ang->isChecked(), gesetzt);
}

TEST_F(AbiturSeiteTest, OhneLernleistungNimmtDasNotenfeldNichtsAn)
{
    Zeigen();
    seite->show();
    werkzeug = 3;
    // Written straight into the copy as a trace: if the delete tool reached the locked field, the
    // "x" would be gone.
    s->Abitur->NoteLernleistung = QStringLiteral("x");
    Zeigen();
    QTest::mouseClick(seite->LLNote, Qt::LeftButton);
    EXPECT_EQ(s->Abitur->NoteLernleistung, QStringLiteral("x"));
    seite->LLCheck->setChecked(true);
    EXPECT_TRUE(s->Abitur->mitLernleistung);
    EXPECT_TRUE(seite->LLNote->isEnabled());
    seite->LLNote->setText(Note(12));
    EXPECT_EQ(s->Abitur->NoteLernleistung, Note(12));
    // Withdrawing the registration also discards the grade, so a later registration starts without
    // it.
    seite->LLCheck->setChecked(false);
    EXPECT_TRUE(s->Abitur->NoteLernleistung.isEmpty());
}

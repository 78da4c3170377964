/*
 * Drives a student list window through header clicks, keys, menu commands and broadcast messages,
 * then checks the table, the global student list, the clipboard, the dialogs and the printed PDF.
 * A test sets up a column template with Vorlage and adds students, both before Zeigen opens the
 * window that displays them. The template's columns start at table column 1, so the column numbers
 * passed to Spalte and Kopfklick are one-based. Rows count from 0, while positions in the student
 * list count from 1. Students, messages and menu hooks are global state, so tests that install a
 * hook or set a global flag take it back themselves.
 */
#include "Jahrgangsfixtur.h"

#include "print/Aufzeichnung.h"
#include "support/Meldungsfenster.h"
#include "support/PdfLeser.h"

#include "core/Menge.h"
#include "core/Nachrichtenempfaenger.h"

#include <QAction>
#include <QClipboard>
#include <QDate>
#include <QHeaderView>
#include <QPrinter>
#include <QScrollBar>

namespace
{
// A registered receiver that keeps the deleted sets.
class Loeschprotokoll : public Nachrichtenempfaenger
{
public:
    // Registration lasts exactly as long as the object, so the message centre holds no pointer to
    // a local that has gone out of scope.
    Loeschprotokoll() { Nachrichtenzentrum::Anmelden(this); }
    ~Loeschprotokoll() override { Nachrichtenzentrum::Abmelden(this); }
    QString FensterTitel() const override { return QStringLiteral("Protokoll"); }
    void FensterNachVorne() override { }
    bool FensterSchliessen(bool) override { return true; }
    // Keeps the set as text, in the set's own order; a test can therefore check the sequence of
    // the ids and not just which ones were deleted.
    void MSchuelerLoeschen(const Menge& schueler) override { Geloescht.append(schueler.Ausgeben()); }
    QStringList Geloescht;
};

// Five students; in list order Abel, Berg, Claus, Dahl, Ernst (ids 10 to 14
// in the order they were added), with first names and birth dates that sort
// otherwise.
class Jahrgangsbefehle_ : public Jahrgangsfixtur
{
protected:
    // The ids follow the order of adding: Ernst 10, Berg 11, Dahl 12, Abel 13, Claus 14. Tests
    // that address a student by id or build an id set rely on this mapping.
    void FuenfSchueler()
    {
        // The values tell sorting rules apart. Lower-case "bea" and "dora" would follow "Ella" in
        // a case-sensitive sort. As plain text "01.02.2006" precedes "15.06.2005", although it is
        // the later date.
        const struct
        {
            const char* name;
            const char* rufname;
            const char* geburtstag;
        } schueler[] = {
            {"Ernst", "bea", "01.02.2006"}, {"Berg", "Anna", "31.01.2006"},  {"Dahl", "Carl", " "},
            {"Abel", "Ella", "15.06.2005"}, {"Claus", "dora", "02.02.2006"},
        };
        qint64 id = 10;
        for (const auto& s : schueler) {
            auto neu = Neu(QString::fromUtf8(s.name), id++, QString::fromUtf8(s.rufname));
            // Trimming turns Dahl's " " into an empty birth date, the blank value in the date
            // sorts.
            neu->Basis->Geburtstag = QString::fromUtf8(s.geburtstag).trimmed();
        }
    }

    // Clicks like a user, so the header's own click handling does the sorting. The section
    // position is relative to the header's viewport, which is why the click goes there; the point
    // lies 4 pixels inside the section at half height.
    void Kopfklick(Jahrgangsfenster& f, int spalte)
    {
        QHeaderView* kopf = f.Tabelle()->horizontalHeader();
        QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {},
                          QPoint(kopf->sectionViewportPosition(spalte) + 4, kopf->height() / 2));
    }

    // Runs a menu command by name for this window. An empty result compares unequal to true, so a
    // check against true also fails when the optional holds nothing.
    static std::optional<bool> Befehl(Jahrgangsfenster& f, const char* name)
    {
        return Menuebefehle::Ausfuehren(QLatin1String(name), &f);
    }
};

TEST_F(Jahrgangsbefehle_, KopfklickSortiertUndNummeriertNeu)
{
    // With four template columns, Name is table column 2, Rufname 3 and Geburtsdatum 4.
    Vorlage(
        {QStringLiteral("lfd. Nr"), QStringLiteral("Name"), QStringLiteral("Rufname"), QStringLiteral("Geburtsdatum")});
    FuenfSchueler();
    Jahrgangsfenster* f = Zeigen();
    ASSERT_NE(f, nullptr);
    DruckListe& t = *f->Tabelle();
    const QStringList listenfolge {"Abel", "Berg", "Claus", "Dahl", "Ernst"};
    const QStringList nummern {"1", "2", "3", "4", "5"};
    ASSERT_EQ(Spalte(t, 2), listenfolge);

    Kopfklick(*f, 4);
    // After the blank come 15.06.2005, 31.01.2006, 01.02.2006 and 02.02.2006: the order of the
    // dates, not of their text.
    EXPECT_EQ(Spalte(t, 2), (QStringList {"Dahl", "Abel", "Berg", "Ernst", "Claus"})) << "blank date first";
    // The numbers belong to the positions, not to the students, and so read 1 to 5 after each
    // sort.
    EXPECT_EQ(Spalte(t, 1), nummern);
    // The student id has to move with its row. If only the texts were sorted, a command on a row
    // would reach a different student than the one displayed.
    for (int r = 0; r < t.rowCount(); ++r)
        EXPECT_EQ(KUVRADaten::alleSchueler->LiefereSchuelerbyID(Jahrgangstabelle::SchuelerID(t, r))->Basis->Name,
                  t.item(r, 2)->text());
    EXPECT_EQ(t.item(0, 1)->foreground().color(), QColor(Qt::black));

    // The running number sorts nothing.
    Kopfklick(*f, 1);
    EXPECT_EQ(Spalte(t, 2), (QStringList {"Dahl", "Abel", "Berg", "Ernst", "Claus"}));
    Kopfklick(*f, 3);
    // Upper and lower case are treated alike: "bea" stands between "Anna" and "Carl".
    EXPECT_EQ(Spalte(t, 3), (QStringList {"Anna", "bea", "Carl", "dora", "Ella"}));
    Kopfklick(*f, 2);
    EXPECT_EQ(Spalte(t, 2), listenfolge);
    // The first click on a new column sorts ascending; a second click on the same column reverses
    // it.
    Kopfklick(*f, 2);
    EXPECT_EQ(Spalte(t, 2), (QStringList {"Ernst", "Dahl", "Claus", "Berg", "Abel"}));
    EXPECT_EQ(Spalte(t, 1), nummern);
    EXPECT_EQ(t.horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);

    // KUVRA_JAHRGANG_WARTEN=ms keeps the sorted window on screen to look at.
    if (const int warten = qEnvironmentVariableIntValue("KUVRA_JAHRGANG_WARTEN"))
        QTest::qWait(warten);

    // A rebuild brings back the order of the student list.
    Menge halbjahre;
    // The set has to contain the current half-year, because a message about other half-years
    // leaves the table as it is.
    halbjahre.Einfuegen(KUVRADaten::AktuellesHalbjahr());
    Nachrichtenzentrum::MessageErlaubteFaecherGeaendert(halbjahre);
    EXPECT_EQ(Spalte(t, 2), listenfolge);
    EXPECT_FALSE(t.horizontalHeader()->isSortIndicatorShown());
}

// Grades sort by what they are worth, and a deficit is red only in its own cell. Dahl has the
// Lernleistung flag but an empty grade, Ernst is given neither; both count as blank and stay in
// list order at the end.
TEST_F(Jahrgangsbefehle_, NotenSortierenNachWertUndDefiziteSindRot)
{
    Vorlage({QStringLiteral("lfd. Nr"), QStringLiteral("Name"), QStringLiteral("Lernleistung Note(kurz)")});
    FuenfSchueler();
    // Switched on before the window is built, since the colours are checked on the freshly filled
    // table.
    KUVRADaten::EinstellungProgramm->KursDefizitAnzeigen = true;
    const std::pair<const char*, const char*> noten[] = {{"Abel", "5"}, {"Berg", "2-"}, {"Claus", "1"}, {"Dahl", ""}};
    for (const auto& [name, note] : noten) {
        // List positions run from 1 up to and including the count.
        for (qint64 p = 1; p <= KUVRADaten::alleSchueler->AnzahlSchueler(); ++p) {
            const auto s = KUVRADaten::alleSchueler->Zeigen(p);
            if (s->Basis->Name == QLatin1String(name)) {
                s->Abitur->mitLernleistung = true;
                s->Abitur->NoteLernleistung = QLatin1String(note);
            }
        }
    }
    Jahrgangsfenster* f = Zeigen();
    ASSERT_NE(f, nullptr);
    DruckListe& t = *f->Tabelle();
    Kopfklick(*f, 3);
    // A text sort would put the empty grades before "1". Here they go last, unlike blank birth
    // dates, which come first.
    EXPECT_EQ(Spalte(t, 2), (QStringList {"Claus", "Berg", "Abel", "Dahl", "Ernst"}))
        << "highest grade first, blanks last";
    EXPECT_EQ(Spalte(t, 1), (QStringList {"1", "2", "3", "4", "5"}));
    // Row 2 is Abel with a "5"; row 0 below is Claus with a "1".
    EXPECT_EQ(t.item(2, 3)->foreground().color(), QColor(Qt::red)) << "a deficit";
    EXPECT_NE(t.item(0, 3)->foreground().color(), QColor(Qt::red));
    EXPECT_EQ(t.item(2, 1)->foreground().color(), QColor(Qt::black)) << "running numbers stay black";
}

TEST_F(Jahrgangsbefehle_, KopierenLiefertDieAusgewaehltenZeilenInIhrerFolge)
{
    Vorlage({QStringLiteral("Name"), QStringLiteral("Rufname"), QStringLiteral("Geburtsdatum")});
    FuenfSchueler();
    // A tab or a line break inside a cell would shift the columns.
    KUVRADaten::alleSchueler->Zeigen(2)->Basis->Rufname = QStringLiteral("An\tna\r\nMaria\nX");
    Jahrgangsfenster* f = Zeigen();
    ASSERT_NE(f, nullptr);
    DruckListe& t = *f->Tabelle();
    // A known text on the clipboard makes it visible that the command without a selection writes
    // nothing, even though it reports true.
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    EXPECT_EQ(Befehl(*f, "EditCopySpezial"), true);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("vorher")) << "nothing selected";

    Kopfklick(*f, 3); // by birth date: Dahl, Abel, Berg, Ernst, Claus
    // Row 3 is selected before row 1, so the copied text shows that the table's order counts and
    // not the order of selecting.
    t.selectRow(3);
    t.selectionModel()->select(t.model()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(Befehl(*f, "EditCopySpezial"), true);
    // Cells are separated by tabs and each row, the last one included, ends in a line break. Table
    // column 0 is not part of the text.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Abel\tElla\t15.06.2005\nErnst\tbea\t01.02.2006\n"));
    t.clearSelection();
    t.selectRow(2);
    Befehl(*f, "EditCopySpezial");
    // A tab, a CR LF pair and a single LF each become one space, so "An\tna\r\nMaria\nX" is copied
    // as "An na Maria X".
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Berg\tAn na Maria X\t31.01.2006\n"));
    EXPECT_EQ(Befehl(*f, "EditSelectAllSpezial"), true);
    EXPECT_EQ(f->Eingabe()->AusgewaehlteZeilen().size(), 5);
}

// Deletes by selected row in a sorted table, where row numbers and list positions differ: row 0 is
// Dahl, who is fourth in the list. Declining must leave everything untouched; agreeing must update
// the list, the changed flag, both windows and other receivers.
TEST_F(Jahrgangsbefehle_, LoeschenNimmtGenauDieGezeigtenSchueler)
{
    Vorlage({QStringLiteral("Name"), QStringLiteral("Geburtsdatum")});
    FuenfSchueler();
    Jahrgangsfenster* f = Zeigen();
    Jahrgangsfenster* zweites = Zeigen();
    ASSERT_TRUE(f && zweites);
    Loeschprotokoll protokoll;
    DruckListe& t = *f->Tabelle();
    Kopfklick(*f, 2); // Dahl, Abel, Berg, Ernst, Claus
    t.selectRow(0);   // Dahl and Ernst
    // Select without a clear flag adds row 3 to the selection and keeps row 0.
    t.selectionModel()->select(t.model()->index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Cleared here so that the later checks see only what the delete command does to the flag.
    KUVRADaten::aktuelleDatei->Geaendert = false;

    Befehl(*f, "EditClearSpezial"); // "Nein", the default
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen.back().Titel, QStringLiteral("Schülerinnen oder Schüler löschen?"));
    EXPECT_EQ(rec->Anfragen.back().StandardKnopf, QStringLiteral("Nein"));
    EXPECT_EQ(t.rowCount(), 5);
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 5);
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geaendert);

    // The answer has to be queued before the command runs, because the question is answered during
    // the call.
    rec->Antworten.push_back(DialogKnopf::Alternativ); // "Ja"
    Befehl(*f, "EditClearSpezial");
    EXPECT_EQ(Spalte(t, 1), (QStringList {"Abel", "Berg", "Claus"}));
    QStringList namen;
    // The list is checked apart from the table, as removing rows alone would leave the students in
    // the file.
    for (qint64 p = 1; p <= KUVRADaten::alleSchueler->AnzahlSchueler(); ++p)
        namen.append(KUVRADaten::alleSchueler->Zeigen(p)->Basis->Name);
    EXPECT_EQ(namen, (QStringList {"Abel", "Berg", "Claus"}));
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);
    // Ascending ids would read 10, 12; the set keeps the order of the rows instead.
    EXPECT_EQ(protokoll.Geloescht, QStringList {QStringLiteral(",12,10,")}) << "Dahl and Ernst, top to bottom";
    // The other window removes the same two rows.
    EXPECT_EQ(Spalte(*zweites->Tabelle(), 1), (QStringList {"Abel", "Berg", "Claus"}));
}

// Return on the real question deletes no one: "Nein" is its default.
TEST_F(Jahrgangsbefehle_, ReturnBeimLoeschenBehaeltDieSchueler)
{
    Vorlage({QStringLiteral("Name")});
    FuenfSchueler();
    Jahrgangsfenster* f = Zeigen();
    ASSERT_NE(f, nullptr);
    f->Tabelle()->selectRow(0);
    KUVRADaten::aktuelleDatei->Geaendert = false;
    const QString frage =
        QStringLiteral("Sollen die ausgewählten Schülerinnen oder Schüler aus der Datei gelöscht werden?");
    Meldungsfenster boxen;
    // The key press is arranged first, since the command does not return until the box is
    // answered.
    boxen.TasteSpaeter(frage, Qt::Key_Return);
    Befehl(*f, "EditClearSpezial");
    EXPECT_EQ(boxen.Texte, QStringList {frage});
    EXPECT_EQ(f->Tabelle()->rowCount(), 5);
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 5);
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geaendert);
}

// Checks which menu entries follow the selection and that the Edit menu switches between table and
// text field as the focus moves. The two hooks stand in for the real menu.
TEST_F(Jahrgangsbefehle_, KopierenUndLoeschenNurMitAuswahl)
{
    Vorlage({QStringLiteral("Name")});
    FuenfSchueler();
    Jahrgangsfenster* f = Zeigen();
    ASSERT_NE(f, nullptr);
    QList<bool> umgeschaltet;
    Menuebefehle::SetzeEditUmschalter([&](bool spezial) { umgeschaltet.append(spezial); });
    QAction kopieren, loeschen, alle, drucken;
    // Maps a command name to its local action; other names give a null pointer.
    Menuebefehle::SetzeEintragssuche([&](const QString& name) -> QAction* {
        if (name == QLatin1String("EditCopySpezial"))
            return &kopieren;
        if (name == QLatin1String("EditClearSpezial"))
            return &loeschen;
        if (name == QLatin1String("EditSelectAllSpezial"))
            return &alle;
        return name == QLatin1String("AblageDrucken") ? &drucken : nullptr;
    });
    f->activateWindow();
    // Keyboard focus takes effect only in an active window, so the test stops here if activation
    // fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    f->Tabelle()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(umgeschaltet, QList<bool> {true});
    // These two start disabled and must be switched on by the event. Copy and delete start
    // enabled, as a new QAction is, and must be switched off, so all four checks need a real
    // change.
    drucken.setEnabled(false);
    alle.setEnabled(false);
    Menuebefehle::FensterMenueEreignis(f);
    EXPECT_TRUE(drucken.isEnabled());
    EXPECT_TRUE(alle.isEnabled());
    EXPECT_FALSE(kopieren.isEnabled());
    EXPECT_FALSE(loeschen.isEnabled());
    f->Tabelle()->selectRow(1);
    Menuebefehle::FensterMenueEreignis(f);
    EXPECT_TRUE(kopieren.isEnabled());
    EXPECT_TRUE(loeschen.isEnabled());
    // Moving to the heading field hands the Edit menu back to ordinary text editing, reported as
    // false.
    f->UeberschriftFeld()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(umgeschaltet.last(), false);
    // Both hooks capture locals of this test by reference and would dangle if they stayed
    // installed after it ends.
    Menuebefehle::SetzeEditUmschalter(nullptr);
    Menuebefehle::SetzeEintragssuche(nullptr);
}

TEST_F(Jahrgangsbefehle_, DoppelklickReturnUndBuchstabe)
{
    Vorlage({QStringLiteral("Name")});
    // Two-digit padding makes text order equal number order: Name00 to Name59 fill rows 0 to 59,
    // and Zorn is row 60.
    for (int i = 0; i < 60; ++i)
        Neu(QStringLiteral("Name%1").arg(i, 2, 10, QLatin1Char('0')), 100 + i);
    Neu(QStringLiteral("Zorn"), 99);
    Jahrgangsfenster* f = Zeigen();
    ASSERT_NE(f, nullptr);
    DruckListe& t = *f->Tabelle();
    // The students of this document have no rule version: the student
    // window, opened for a student of the list, refuses with its message.
    const auto geoeffnet = [this] {
        // The count is cumulative: 1 after the double click, still 1 after the ignored Return, 2
        // after the last one.
        return rec->Meldungen.filter(QStringLiteral("Die APO-Datei enthält nicht die APO-Version")).size();
    };
    // A letter after every name scrolls to the last student.
    t.setFocus();
    QTest::keyClick(&t, Qt::Key_Z);
    EXPECT_EQ(t.verticalScrollBar()->value(), t.verticalScrollBar()->maximum());
    // If all rows fitted into the window, the maximum would be 0 and the comparison above would
    // prove nothing.
    EXPECT_GT(t.verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(t.selectionModel()->selectedIndexes().isEmpty()) << "the selection stays";

    // Mouse events go to viewport coordinates, so the clicks below hit row 60 only if it has been
    // scrolled into view.
    ASSERT_TRUE(t.viewport()->rect().contains(t.visualRect(t.model()->index(60, 1)).center()))
        << t.visualRect(t.model()->index(60, 1)).y() << " " << t.viewport()->height();
    Klicken(t, 60, 1);
    EXPECT_EQ(f->Eingabe()->activeRow, 60) << "click";
    QTest::mouseDClick(t.viewport(), Qt::LeftButton, {}, t.visualRect(t.model()->index(60, 1)).center());
    QApplication::processEvents();
    EXPECT_EQ(geoeffnet(), 1);
    EXPECT_EQ(f->Eingabe()->activeRow, 60);

    // Return with two rows selected does nothing.
    t.selectRow(0);
    t.selectionModel()->select(t.model()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    t.setFocus();
    QTest::keyClick(&t, Qt::Key_Return);
    EXPECT_EQ(geoeffnet(), 1);
    // Selection and active row both name row 0 before Return is pressed.
    t.selectRow(0);
    f->Eingabe()->activeRow = 0;
    QTest::keyClick(&t, Qt::Key_Return);
    EXPECT_EQ(geoeffnet(), 2);
}

// One window is sorted by birth date, the other stays in list order, so each message must find its
// rows by student and not by row number. Rows are refilled, added or removed where they stand,
// without a new sort.
TEST_F(Jahrgangsbefehle_, NachrichtenErneuernZeilenAnIhremPlatz)
{
    Vorlage({QStringLiteral("Name"), QStringLiteral("Rufname"), QStringLiteral("Geburtsdatum")});
    FuenfSchueler();
    Jahrgangsfenster* f = Zeigen();
    Jahrgangsfenster* zweites = Zeigen();
    ASSERT_TRUE(f && zweites);
    DruckListe& t = *f->Tabelle();
    Kopfklick(*f, 3); // Dahl, Abel, Berg, Ernst, Claus
    const QStringList sortiert {"Dahl", "Abel", "Berg", "Ernst", "Claus"};
    ASSERT_EQ(Spalte(t, 1), sortiert);
    auto& liste = *KUVRADaten::alleSchueler;
    // Changes the data without any message; a table shows the new name only once something refills
    // the row.
    const auto rufname = [&](qint64 id, const char* text) {
        liste.LiefereSchuelerbyID(id)->Basis->Rufname = QLatin1String(text);
    };

    // The rule check of three students refills exactly their rows.
    rufname(10, "E1"); // Ernst
    rufname(12, "D1"); // Dahl
    rufname(14, "C1"); // Claus
    rufname(13, "A1"); // Abel, not checked
    // The "x" between the ids names no student, and the ids around it still take effect.
    Menge geprueft(QStringLiteral(",14,10,x,12,"));
    Nachrichtenzentrum::MessageGeprueft(geprueft);
    EXPECT_EQ(Spalte(t, 1), sortiert);
    // Abel still shows "Ella" though the data says "A1", which proves that rows outside the set
    // were not refilled.
    EXPECT_EQ(Spalte(t, 2), (QStringList {"D1", "Ella", "Anna", "E1", "C1"}));

    // Allowed subjects of other half-years change nothing.
    const qint64 h = KUVRADaten::AktuellesHalbjahr();
    Menge andere;
    andere.Einfuegen(h + 1);
    andere.Einfuegen(h + 2);
    Nachrichtenzentrum::MessageErlaubteFaecherGeaendert(andere);
    Nachrichtenzentrum::MessageNotenWurdenImportiert(h + 1, Menge());
    EXPECT_EQ(Spalte(t, 1), sortiert);
    // The data has held "A1" since the step above, so any refill here would show up as a changed
    // cell.
    EXPECT_EQ(t.item(1, 2)->text(), QStringLiteral("Ella"));

    // An edit in one window: the other refills the row; the editing window
    // only clears its skip flag, so a later message reaches it.
    f->Eingabe()->AktiviereEditZelle(2, 3); // Berg
    QLineEdit* editor = f->Eingabe()->Editor();
    ASSERT_NE(editor, nullptr);
    // The short form is completed when Return commits it: 5.5.2005 is stored as 05.05.2005.
    QTest::keyClicks(editor, QStringLiteral("5.5.2005"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(liste.LiefereSchuelerbyID(11)->Basis->Geburtstag, QStringLiteral("05.05.2005"));
    EXPECT_EQ(zweites->Tabelle()->item(1, 3)->text(), QStringLiteral("05.05.2005")) << "Berg, row 1 in list order";
    rufname(11, "Bert");
    Nachrichtenzentrum::MessageListeBasisDatenGeaendert(11, QStringLiteral("Rufname"), QStringLiteral("Bert"));
    // Berg is still in row 2, although 05.05.2005 now lies before Abel's 15.06.2005: an edit does
    // not sort the table again.
    EXPECT_EQ(t.item(2, 2)->text(), QStringLiteral("Bert"));

    // A new student at position 2 gets a row at index 1; a deletion elsewhere
    // removes exactly the two rows.
    Neu(QStringLiteral("Bach"), 20);
    ASSERT_EQ(liste.SchuelerID(2), 20);
    // The second argument is the one-based list position. The sorted window also inserts at index
    // 1, so Bach lands between Dahl and Abel.
    Nachrichtenzentrum::MessageSchuelerGeaendert(0, 2);
    EXPECT_EQ(Spalte(t, 1), (QStringList {"Dahl", "Bach", "Abel", "Berg", "Ernst", "Claus"}));
    EXPECT_EQ(Spalte(*zweites->Tabelle(), 1), (QStringList {"Abel", "Bach", "Berg", "Claus", "Dahl", "Ernst"}));
    // The list deletes by zero-based index, while the message names the same students by id:
    // indices 0 and 4 are ids 13 and 12.
    Menge weg;
    weg.Einfuegen(qint64 {0}); // Abel, index 0
    weg.Einfuegen(qint64 {4}); // Dahl, index 4
    Menge ids(QStringLiteral(",13,12,"));
    liste.LoescheSchuelerMenge(weg);
    Nachrichtenzentrum::MessageSchuelerLoeschen(ids);
    EXPECT_EQ(Spalte(t, 1), (QStringList {"Bach", "Berg", "Ernst", "Claus"}));
    EXPECT_EQ(Spalte(*zweites->Tabelle(), 1), (QStringList {"Bach", "Berg", "Claus", "Ernst"}));
}

TEST_F(Jahrgangsbefehle_, TextbausteinZellenUndLehrerspalten)
{
    Vorlage({QStringLiteral("Name"), QStringLiteral("T:Lob"), QStringLiteral("T:Tadel")});
    FuenfSchueler();
    Jahrgangsfenster* f = Zeigen();
    ASSERT_NE(f, nullptr);
    DruckListe& t = *f->Tabelle();
    const QString tadel = t.item(0, 3)->text();
    // The message names the text "lob" while the column is "T:Lob", so case does not matter. Id 13
    // is Abel in row 0, and the trailing space must survive.
    Nachrichtenzentrum::MessageListeSchuelerTextGeaendert(QStringLiteral("lob"), 13, QStringLiteral("Sehr gut "));
    EXPECT_EQ(t.item(0, 2)->text(), QStringLiteral("Sehr gut ")) << "Abel, exactly as sent";
    EXPECT_EQ(t.item(0, 3)->text(), tadel);
    // The other rows still agree with each other, so the text went to one student only.
    EXPECT_EQ(t.item(1, 2)->text(), t.item(2, 2)->text());
}

// Runs twice on the same students, first without and then with a teacher column. Teacher messages
// may refresh the table only in the second pass.
TEST_F(Jahrgangsbefehle_, LehrerNachrichtenErneuernNurMitLehrerspalte)
{
    FuenfSchueler();
    for (const bool mitLehrer : {false, true}) {
        SCOPED_TRACE(mitLehrer);
        QStringList codes {QStringLiteral("Name"), QStringLiteral("Geburtsdatum")};
        if (mitLehrer)
            codes.append(QStringLiteral("Lehrerkürzel-A1"));
        Vorlage(codes);
        Jahrgangsfenster* f = Zeigen();
        ASSERT_NE(f, nullptr);
        DruckListe& t = *f->Tabelle();
        Kopfklick(*f, 2); // Dahl, Abel, Berg, Ernst, Claus
        // Changed silently as a probe: the new date appears only if a message refills the row. It
        // still sorts Abel right behind the blank Dahl, so both passes expect the same order.
        KUVRADaten::alleSchueler->LiefereSchuelerbyID(13)->Basis->Geburtstag = QStringLiteral("01.01.2001");
        Nachrichtenzentrum::MessageKurslehrerGeaendert();
        Nachrichtenzentrum::MessageLehrerGeaendert(QStringLiteral("AB"), QStringLiteral("CD"));
        EXPECT_EQ(Spalte(t, 1), (QStringList {"Dahl", "Abel", "Berg", "Ernst", "Claus"}));
        EXPECT_EQ(t.item(1, 2)->text(), mitLehrer ? QStringLiteral("01.01.2001") : QStringLiteral("15.06.2005"));
        // Restores the date, because the next pass starts from the same students.
        KUVRADaten::alleSchueler->LiefereSchuelerbyID(13)->Basis->Geburtstag = QStringLiteral("15.06.2005");
        f->close();
        Offen<Jahrgangslistenauswahl>().front()->close();
        // Deferred deletions normally wait for the event loop; sending them now removes closed
        // windows before the next pass opens its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// An invalid date in the open editor blocks both closing and the check for saved windows, with one
// signal tone per refusal. While the application is quitting, the same value no longer holds the
// window open.
TEST_F(Jahrgangsbefehle_, SchliessenMitAbgelehntemWertBleibtOffen)
{
    Vorlage({QStringLiteral("Name"), QStringLiteral("Geburtsdatum")});
    FuenfSchueler();
    Jahrgangsfenster* f = Zeigen();
    ASSERT_NE(f, nullptr);
    f->Eingabe()->AktiviereEditZelle(0, 2);
    // 30 February does not exist, so the editor's value cannot be written.
    QTest::keyClicks(f->Eingabe()->Editor(), QStringLiteral("30.2.2005"));
    EXPECT_FALSE(f->close());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(rec->Signaltoene, 1);
    QTest::keyClicks(f->Eingabe()->Editor(), QStringLiteral("x"));
    EXPECT_FALSE(Nachrichtenzentrum::MessageFensterGesichert());
    EXPECT_EQ(rec->Signaltoene, 2);
    f->Eingabe()->Editor()->setText(QStringLiteral("3.2.2005"));
    // In Qt, setText does not count as editing by the user, whereas a typed key does. The trailing
    // space does not make the date invalid.
    QTest::keyClicks(f->Eingabe()->Editor(), QStringLiteral(" "));
    EXPECT_TRUE(Nachrichtenzentrum::MessageFensterGesichert());
    EXPECT_TRUE(f->close());

    // Quitting: the window was asked whether it is saved before and does
    // not write the cell again.
    Jahrgangsfenster* zweites = Zeigen();
    ASSERT_NE(zweites, nullptr);
    zweites->Eingabe()->AktiviereEditZelle(0, 2);
    QTest::keyClicks(zweites->Eingabe()->Editor(), QStringLiteral("30.2.2005"));
    Nachrichtenfenster::SetzeAnwendungWirdBeendet(true);
    EXPECT_TRUE(zweites->close());
    // The flag is static and would change how windows close in later tests.
    Nachrichtenfenster::SetzeAnwendungWirdBeendet(false);
    // The count is unchanged, so the invalid date was not checked a second time.
    EXPECT_EQ(rec->Signaltoene, 2);
}

// Prints through a substituted dialog into a PDF and reads the pages back. The paper must match
// the screen: the clicked order and the heading as just typed.
TEST_F(Jahrgangsbefehle_, DruckenSortiertMitUeberschriftAufJederSeite)
{
    Vorlage({QStringLiteral("lfd. Nr"), QStringLiteral("Name")}, QStringLiteral("alt"));
    for (int i = 0; i < 60; ++i)
        Neu(QStringLiteral("Name%1").arg(i, 2, 10, QLatin1Char('0')), 100 + i);
    Jahrgangsfenster* f = Zeigen();
    ASSERT_NE(f, nullptr);
    // Selecting everything first lets the typed text replace "alt" instead of being added to it.
    f->UeberschriftFeld()->selectAll();
    QTest::keyClicks(f->UeberschriftFeld(), QStringLiteral("Stufe Q2 neu"));
    Kopfklick(*f, 2);
    Kopfklick(*f, 2); // Name59 first
    const QString pdf = tmp.filePath(QStringLiteral("Jahrgang.pdf"));
    auto dialoge = TestDruckDialoge::Installieren();
    dialoge->Malen = true;
    // Sends the output to a file in the temporary folder, which PdfLeser can then open. The
    // callback holds references to locals, so the substitute is removed right after the command.
    dialoge->Auswaehlen = [&](QPrinter& p) { p.setOutputFileName(pdf); };
    Befehl(*f, "AblageDrucken");
    TestDruckDialoge::Entfernen();
    const int seiten = PdfLeser::Seitenzahl(pdf);
    // Sixty rows need a second page; with only one, the loop could not show that the heading
    // repeats.
    ASSERT_EQ(seiten, 2);
    const QString kopf =
        QStringLiteral("Gesamtliste-Klasse - ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    for (int s = 1; s <= seiten; ++s) {
        const QString text = PdfLeser::SeitenText(pdf, s);
        EXPECT_TRUE(text.contains(kopf)) << s;
        EXPECT_TRUE(text.contains(QStringLiteral("Stufe Q2 neu"))) << s << text.toStdString();
    }
    const QString erste = PdfLeser::SeitenText(pdf, 1);
    EXPECT_LT(erste.indexOf(QStringLiteral("Name59")), erste.indexOf(QStringLiteral("Name58")));
    // In descending order Name00 is the last row, so finding it on the final page shows that the
    // list was printed to its end.
    EXPECT_TRUE(PdfLeser::SeitenText(pdf, seiten).contains(QStringLiteral("Name00")));
}
} // namespace

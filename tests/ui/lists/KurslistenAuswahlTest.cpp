/*
 * Opens the course-list selection window by menu command or from a given template, changes it
 * through clicks, keys and selections, and compares its labels, tree rows, recorded messages and
 * emitted orders with exact expectations. Tests that use a menu command write their templates
 * first, because the commands refuse to open without a standard template. Several tests then send
 * messages through Nachrichtenzentrum and check whether an open window ignores them, rewrites its
 * labels, rebuilds its tree or closes. Modifier keys are simulated by the fixture's tasten member,
 * which the commands read through a callback.
 */
#include "Kurslistenfixtur.h"

#include "ui/controls/MarkierungenListbox.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Seitenpanel.h"

#include <QAbstractItemModelTester>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace
{
// Both ways of opening a window, by menu command and from a given template, must refuse with this
// same text.
const QString kKeineAktuelle =
    QStringLiteral("Es können keine Kurse ausgewählt werden, weil keine aktuelle Blockung existiert.");

// Rows of a freshly built tree as Baum prints them, two spaces per level. Courses are absent
// because their groups start closed; opening D GK adds its two courses, which gives seven rows.
const QStringList kBaum {
    "Schiene", "  D GK", "  M GK", "LK", "  E LK",
};
} // namespace

using KurslistenAuswahlTest = Kurslistenfixtur;

TEST_F(KurslistenAuswahlTest, BefehleOeffnenNichtsOhneVorlageStandardOderBlockung)
{
    // One state in which both commands must refuse with exactly one message and no window.
    struct Fall
    {
        const char* was;
        QStringList vorlagen;
        QString standard;
        bool blockung;
        QString meldung;
    };
    // The first two cases have a current blocking and the last has a standard template, so the
    // messages cannot be confused. In the first case template and standard are both missing, and
    // the message about the missing templates wins.
    const QList<Fall> faelle {
        {"no course-list template", {}, {}, true,
         QStringLiteral("Im Ordner „Listen“ sind keine Vorlagen für Kurslisten vorhanden.")},
        {"no standard template", {"A", "B"}, {}, true,
         QStringLiteral("Im Listengenerator ist keine Standard-Kursliste festgelegt worden!")},
        {"no current blocking", {"A"}, "A", false, kKeineAktuelle},
    };
    for (const Fall& f : faelle) {
        for (const char* befehl : {"OrgaKursListen", "DruckenKursliste"}) {
            // SetUp creates the folder once per test, so each round empties and recreates it;
            // templates written in the previous round could otherwise still be found.
            QDir(Tabellendaten::ListenOrdner()).removeRecursively();
            QDir().mkpath(Tabellendaten::ListenOrdner());
            Vorlagen(f.vorlagen, f.standard);
            KUVRADaten::alleBlockungen->Zeigen(0)->Aktuell = f.blockung;
            // The recorder collects across rounds, and the comparison below is with a list of
            // exactly one message.
            rec->Meldungen.clear();
            EXPECT_EQ(Befehl(befehl), nullptr) << f.was << " " << befehl;
            EXPECT_EQ(rec->Meldungen, QStringList {f.meldung}) << f.was << " " << befehl;
            EXPECT_TRUE(Fenster().isEmpty()) << f.was;
            EXPECT_EQ(Nachrichtenzentrum::AnzahlFenster(), 0) << "a refused window leaves the message centre";
        }
    }
}

TEST_F(KurslistenAuswahlTest, ZeigenUndDruckenMitIhrenTextenUndDemBaum)
{
    Vorlagen({"Anwesenheit", "Noten"}, "Noten");
    KurslistenAuswahl* f = Befehl("OrgaKursListen");
    ASSERT_NE(f, nullptr);
    // Stays attached to the tree model until the test ends, so the expanding and collapsing below
    // is checked for consistency too. Warning mode logs a violation instead of failing the test.
    QAbstractItemModelTester pruefer(f->Kursbaum(), QAbstractItemModelTester::FailureReportingMode::Warning);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Kurslistenauswahl"));
    EXPECT_EQ(f->butOK()->text(), QStringLiteral("Zeigen"));
    EXPECT_EQ(f->Vorlagenname()->text(), QStringLiteral("Noten"));
    EXPECT_EQ(f->STcounter()->text(), QStringLiteral("0"));
    EXPECT_EQ(Baum(*f), kBaum) << "groups shown, closed";
    EXPECT_EQ(f->TabPanel1()->SelectedPanelIndex(), 0);
    EXPECT_GE(f->centralWidget()->width(), 327);
    EXPECT_GE(f->centralWidget()->height(), 450);

    KurslistenAuswahl* d = Befehl("DruckenKursliste");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->butOK()->text(), QStringLiteral("Drucken"));
    EXPECT_EQ(Fenster().size(), 2) << "each command a window of its own";

    // A double click opens a group; another closes it.
    const QModelIndex dgk = Zeile(*f, QStringLiteral("D GK"));
    f->LBKurse()->setExpanded(dgk, true);
    // Row 0 is "Schiene", so rows 1 to 3 are the group and its two courses. Only course 1 has a
    // teacher, hence the single pair of parentheses.
    EXPECT_EQ(Baum(*f).mid(1, 3), (QStringList {"  D GK", "    D GK 1 (Müller)", "    D GK 2"}));
    // Lays the rows out now instead of waiting for the event loop, so that the rectangle read next
    // belongs to the expanded tree.
    f->LBKurse()->doItemsLayout();
    const QRect r = f->LBKurse()->visualRect(Zeile(*f, QStringLiteral("D GK")));
    ASSERT_TRUE(r.isValid());
    // The rectangle can be reused for both double clicks: toggling D GK moves the rows below it,
    // never the group's own row.
    const auto doppelklick = [&] {
        QTest::mouseClick(f->LBKurse()->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(f->LBKurse()->viewport(), Qt::LeftButton, {}, r.center());
    };
    // The group is already open through setExpanded, so the first double click closes it and the
    // second opens it again.
    doppelklick();
    EXPECT_EQ(Baum(*f), kBaum);
    doppelklick();
    EXPECT_EQ(Baum(*f).size(), kBaum.size() + 2);
}

TEST_F(KurslistenAuswahlTest, NurAltUndControlZeigenDieKurskennungen)
{
    Vorlagen({"A"}, "A");
    struct Fall
    {
        // The keys count only for the showing command: with both held, the printing command still
        // gives the plain label. The suffix "-D1" is the course name that Blockung_ composes from
        // subject and number.
        const char* befehl;
        Qt::KeyboardModifiers tasten;
        QString kurs;
    };
    const QList<Fall> faelle {
        {"OrgaKursListen", {}, "D GK 1 (Müller)"},
        {"OrgaKursListen", Qt::AltModifier, "D GK 1 (Müller)"},
        {"OrgaKursListen", Qt::ControlModifier, "D GK 1 (Müller)"},
        {"OrgaKursListen", Qt::AltModifier | Qt::ControlModifier, "D GK 1 (Müller)-D1"},
        {"DruckenKursliste", Qt::AltModifier | Qt::ControlModifier, "D GK 1 (Müller)"},
    };
    for (const Fall& fall : faelle) {
        tasten = fall.tasten;
        KurslistenAuswahl* f = Befehl(fall.befehl);
        ASSERT_NE(f, nullptr);
        // The keys are released before the group is opened, so the label has to follow from the
        // keys held while the command ran.
        tasten = {};
        f->LBKurse()->expand(Zeile(*f, QStringLiteral("D GK")));
        // Zeile compares whole labels, so an unexpected "-D1" fails just as a missing one does.
        EXPECT_TRUE(Zeile(*f, fall.kurs).isValid()) << fall.befehl << " " << Baum(*f).join('|').toStdString();
        f->close();
        Aufraeumen();
    }
}

TEST_F(KurslistenAuswahlTest, ZaehlerUndOKMitReturn)
{
    Vorlagen({"A"}, "A");
    KurslistenAuswahl* f = Befehl("OrgaKursListen");
    ASSERT_NE(f, nullptr);
    f->LBKurse()->expand(Zeile(*f, QStringLiteral("D GK")));
    EXPECT_EQ(f->STcounter()->text(), QStringLiteral("0")) << "until the selection first changes";
    // The counter takes rows of every level: one part-blocking, one group and one course make 3.
    Waehlen(*f, {"Schiene", "D GK", "D GK 2"});
    EXPECT_EQ(f->STcounter()->text(), QStringLiteral("3"));
    // Waehlen only adds to the selection. Without clearing, D GK 2 would still be counted once and
    // E LK would come on top, giving 4 instead of 2.
    f->LBKurse()->clearSelection();
    Waehlen(*f, {"D GK 2", "E LK"});
    EXPECT_EQ(f->STcounter()->text(), QStringLiteral("2"));

    // Without the course list window OK says so, and stays open.
    f->activateWindow();
    f->LBKurse()->setFocus();
    // The key goes to the tree, not to the button, so Return has to trigger OK while the list has
    // the focus. SetUp has left the opener empty, which leads to the message.
    QTest::keyClick(f->LBKurse(), Qt::Key_Return);
    EXPECT_EQ(rec->Meldungen, QStringList {"Diese Funktion ist noch nicht verfügbar."});
    EXPECT_TRUE(f->isVisible());

    std::vector<KurslistenAuftrag> auftraege;
    // The opener holds a reference to the local vector; TearDown replaces it with an empty one
    // before another test runs.
    KurslistenAuswahl::SetzeKurslistenOeffner([&](const KurslistenAuftrag& a) { auftraege.push_back(a); });
    f->ListBoxMarkierung()->MarkEintragen(QStringLiteral("[3]"));
    f->butOK()->click();
    f->butOK()->click();
    ASSERT_EQ(auftraege.size(), 2u) << "each press a run of its own";
    EXPECT_EQ(auftraege[0].Vorlage, f->Vorlage());
    EXPECT_EQ(auftraege[0].MarkString, QStringLiteral("[3]"));
    // Part-blocking and group are counted from 0, courses from 1. D GK 2 becomes {0, 0, 2}; the
    // selected group E LK is resolved to its only course, {1, 0, 1}.
    EXPECT_EQ(auftraege[0].Kurse, (std::vector<Kursadresse> {{0, 0, 2}, {1, 0, 1}}));
    EXPECT_FALSE(auftraege[0].Drucken);
}

TEST_F(KurslistenAuswahlTest, VorlagenseiteWaehltPerKlickUndMarkiertDenStandard)
{
    Vorlagen({"Anwesenheit", "Noten", "Punkte"}, "Noten");
    KurslistenAuswahl* f = Befehl("OrgaKursListen");
    ASSERT_NE(f, nullptr);
    f->TabPanel1()->SetzeSelectedPanelIndex(1);
    Listenfeld* liste = f->LBVorlagen();
    ASSERT_EQ(liste->Modell()->Zeilenzahl(), 3);
    // The standard template is in use from the start, yet no row is selected for it.
    EXPECT_EQ(liste->AusgewaehlteZeile(), -1);
    // Rows count from 0 in the order written, so row 2 is "Punkte".
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->ZellRechteck(2, 0).center());
    EXPECT_EQ(f->Vorlagenname()->text(), QStringLiteral("Punkte"));
    EXPECT_EQ(f->Vorlage()->Name, QStringLiteral("Punkte"));
    // The keyboard moves the selection, not the template.
    QTest::keyClick(liste, Qt::Key_Up);
    EXPECT_EQ(f->Vorlagenname()->text(), QStringLiteral("Punkte"));

    // The red dot stands in the standard template's row only.
    QImage bild(liste->viewport()->size(), QImage::Format_RGB32);
    liste->viewport()->render(&bild);
    for (qint64 z = 0; z < 3; ++z) {
        const QRect zelle = liste->ZellRechteck(z, 0);
        const QColor punkt = bild.pixelColor(zelle.left() + 6, zelle.top() + 8);
        // Compares two truth values: row 1, "Noten", must be exactly red at the sampled pixel, and
        // rows 0 and 2 must not be.
        EXPECT_EQ(punkt == QColor(0xFF, 0, 0), z == 1) << z;
    }
}

TEST_F(KurslistenAuswahlTest, EineVorlageSperrtDieVorlagenseite)
{
    // Lives in memory only and is never written to the lists folder, so the window's template list
    // has no rows.
    auto vorlage = std::make_shared<EinfacheTabelle>(QStringLiteral("Noten"), 3);
    KurslistenBefehle::VorlageZeigen(*vorlage);
    Aufraeumen();
    ASSERT_EQ(Fenster().size(), 1);
    KurslistenAuswahl* f = Fenster().first();
    EXPECT_EQ(f->Vorlagenname()->text(), QStringLiteral("Noten Kopie"));
    EXPECT_EQ(f->butOK()->text(), QStringLiteral("Zeigen"));
    EXPECT_EQ(f->LBVorlagen()->Modell()->Zeilenzahl(), 0);
    f->TabPanel1()->SetzeSelectedPanelIndex(1);
    // The switch to page 1 is refused and page 0 stays; page 2 remains reachable, so only the
    // template page is locked.
    EXPECT_EQ(f->TabPanel1()->SelectedPanelIndex(), 0);
    f->TabPanel1()->SetzeSelectedPanelIndex(2);
    EXPECT_EQ(f->TabPanel1()->SelectedPanelIndex(), 2);
    vorlage->Name = QStringLiteral("Geändert");
    EXPECT_EQ(f->Vorlage()->Name, QStringLiteral("Noten Kopie")) << "a copy of its own";

    KUVRADaten::alleBlockungen->Zeigen(0)->Aktuell = false;
    KurslistenBefehle::VorlageZeigen(*vorlage);
    Aufraeumen();
    EXPECT_EQ(rec->Meldungen, QStringList {kKeineAktuelle});
    // The window opened before the refusal is still there; no second one has joined it.
    EXPECT_EQ(Fenster().size(), 1);
}

TEST_F(KurslistenAuswahlTest, Markierungsliste)
{
    Vorlagen({"A"}, "A");
    KurslistenAuswahl* f = Befehl("OrgaKursListen");
    ASSERT_NE(f, nullptr);
    f->TabPanel1()->SetzeSelectedPanelIndex(2);
    MarkierungenListbox* liste = f->ListBoxMarkierung();
    // Clicks the marking cell of a row; the menu answers with the entry of
    // that text, or is dismissed for an empty text. The entries offered are kept.
    QStringList angeboten;
    const auto waehle = [&](qint64 zeile, const QString& eintrag, Qt::KeyboardModifiers tasten = {}) {
        angeboten.clear();
        // Armed before the click, because the callback has to run while the menu is open. It
        // refers to the parameters of waehle, so it must also have run before waehle returns.
        QTimer::singleShot(0, [&] {
            auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menue, nullptr);
            for (QAction* a : menue->actions()) {
                // Separators are left out so that the later check of every offered text sees real
                // entries only.
                if (!a->isSeparator())
                    angeboten << a->text();
                if (!eintrag.isEmpty() && a->text() == eintrag)
                    a->trigger();
            }
            // Triggering an action from code does not close the popup, so it is closed here
            // whether or not an entry was chosen.
            menue->close();
        });
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, tasten, liste->ZellRechteck(zeile, 1).center());
    };
    const auto zeilen = [&] {
        QStringList z;
        for (const MarkZeile& m : liste->Zeilen())
            z << m.Verknuepfung + "|" + m.Markierung;
        return z;
    };

    waehle(0, {});
    EXPECT_EQ(zeilen(), QStringList {"|"}) << "a dismissed menu changes nothing";
    waehle(0, QStringLiteral("Abi3"));
    // Filling the last blank row adds three: one to continue with "und", one with "oder", and a
    // new blank one.
    EXPECT_EQ(zeilen(), (QStringList {"|Abi3", "und|", "oder|", "|"}));
    waehle(1, QStringLiteral("LK1"));
    // Filling the "und" row adds a fresh "und" row beneath it, so the blank row moves from index 3
    // to 4.
    EXPECT_EQ(zeilen(), (QStringList {"|Abi3", "und|LK1", "und|", "oder|", "|"}));
    EXPECT_EQ(liste->MarkString(), QStringLiteral("[3,1]"));

    waehle(4, QStringLiteral("nicht Abi3"), Qt::ControlModifier);
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(angeboten.isEmpty());
    for (const QString& a : angeboten)
        EXPECT_TRUE(a.startsWith(QStringLiteral("nicht "))) << a.toStdString();
    // Row 4 was the blank row without a linking word, so its entry starts a second bracket, while
    // "und" had joined 3 and 1 within the first. The asterisk stands for "nicht".
    EXPECT_EQ(liste->MarkString(), QStringLiteral("[3,1][*3]"));
}

TEST_F(KurslistenAuswahlTest, BlockungsnachrichtenBauenNeuOderSchliessen)
{
    Vorlagen({"A"}, "A");
    KurslistenAuswahl* f = Befehl("OrgaKursListen");
    ASSERT_NE(f, nullptr);
    f->LBKurse()->expand(Zeile(*f, QStringLiteral("D GK")));
    Waehlen(*f, {"D GK 1 (Müller)"});
    ASSERT_EQ(f->STcounter()->text(), QStringLiteral("1"));
    const QStringList offen = Baum(*f);

    // Another half-year's blockings: nothing happens.
    Nachrichtenzentrum::MessageBlockungGeaendert(Menge(QStringLiteral("2,3")));
    Nachrichtenzentrum::MessageErlaubteFaecherGeaendert(Menge(QStringLiteral("2")));
    EXPECT_EQ(Baum(*f), offen);
    EXPECT_EQ(f->AuswahlAuswerten(), 1);

    // A saved timetable puts a new object in place: tree and selection stay.
    const BlockungPtr neu = Blockung_(1, true);
    Nachrichtenzentrum::MessageStundenplanGeaendert(neu);
    EXPECT_EQ(f->AktuelleBlockung(), neu);
    EXPECT_EQ(Baum(*f), offen);
    EXPECT_EQ(f->STcounter()->text(), QStringLiteral("1"));

    // The current half-year's blockings: rebuilt, expansion and selection gone.
    Nachrichtenzentrum::MessageBlockungGeaendert(Menge(QStringLiteral("1")));
    EXPECT_EQ(Baum(*f), kBaum);
    EXPECT_EQ(f->AuswahlAuswerten(), 0);
    EXPECT_EQ(f->STcounter()->text(), QStringLiteral("0"));

    // A row whose place is gone from the blocking is passed over.
    Waehlen(*f, {"E LK"});
    ASSERT_EQ(f->AuswahlAuswerten(), 1);
    // Removes "LK", the part-blocking at index 1. No message is sent, so the tree still shows E LK
    // while its place no longer exists.
    f->AktuelleBlockung()->TeilBlockungLoeschen(1);
    EXPECT_EQ(f->AuswahlAuswerten(), 0);

    // No current blocking left: the window closes silently.
    rec->Meldungen.clear();
    KUVRADaten::alleBlockungen->Zeigen(0)->Aktuell = false;
    Nachrichtenzentrum::MessageBlockungGeaendert(Menge(QStringLiteral("1")));
    Aufraeumen();
    EXPECT_TRUE(Fenster().isEmpty());
    EXPECT_TRUE(rec->Meldungen.isEmpty());
}

TEST_F(KurslistenAuswahlTest, NeueVorlagenSchliessenJedeAuswahl)
{
    Vorlagen({"A"}, "A");
    ASSERT_NE(Befehl("OrgaKursListen"), nullptr);
    ASSERT_NE(Befehl("DruckenKursliste"), nullptr);
    // No template has changed; the message alone must close both the showing and the printing
    // window.
    Nachrichtenzentrum::MessageListenGeaendert();
    Aufraeumen();
    EXPECT_TRUE(Fenster().isEmpty());
}

TEST_F(KurslistenAuswahlTest, LehrerwechselSchreibtDieKurseNeuUndLaesstDieAuswahl)
{
    Vorlagen({"A"}, "A");
    // Set before the command runs, so the labels below carry the course name.
    tasten = Qt::AltModifier | Qt::ControlModifier;
    KurslistenAuswahl* f = Befehl("OrgaKursListen");
    ASSERT_NE(f, nullptr);
    f->LBKurse()->expand(Zeile(*f, QStringLiteral("D GK")));
    Waehlen(*f, {"D GK 1 (Müller)-D1", "M GK"});
    ASSERT_EQ(f->STcounter()->text(), QStringLiteral("2"));

    KUVRADaten::alleLehrer->Zeigen(1)->Name = QStringLiteral("Meier");
    // Old and new abbreviation are equal, which means that other data of the teacher changed, here
    // the name.
    Nachrichtenzentrum::MessageLehrerGeaendert(QStringLiteral("MUE"), QStringLiteral("MUE"));
    EXPECT_TRUE(Zeile(*f, QStringLiteral("D GK 1 (Meier)-D1")).isValid()) << Baum(*f).join('|').toStdString();

    // A deleted teacher: the course loses its abbreviation and its parentheses.
    Nachrichtenzentrum::MessageLehrerGeaendert(QStringLiteral("MUE"), QString());
    const QModelIndex kurs = Zeile(*f, QStringLiteral("D GK 1-D1"));
    ASSERT_TRUE(kurs.isValid()) << Baum(*f).join('|').toStdString();
    EXPECT_TRUE(f->LBKurse()->selectionModel()->isSelected(kurs));
    EXPECT_EQ(f->STcounter()->text(), QStringLiteral("2"));
    EXPECT_EQ(Baum(*f).first(), QStringLiteral("Schiene")) << "part-blocking and group labels stay";
}

TEST_F(KurslistenAuswahlTest, KopierenGesperrtWaehrendEineListeDenFokusHat)
{
    Vorlagen({"A"}, "A");
    QAction kopieren(QStringLiteral("Kopieren"));
    // Answers for "EditCopy" only and gives out a pointer to the local action.
    Menuebefehle::SetzeEintragssuche(
        [&kopieren](const QString& name) { return name == QStringLiteral("EditCopy") ? &kopieren : nullptr; });
    KurslistenAuswahl* f = Befehl("OrgaKursListen");
    ASSERT_NE(f, nullptr);
    f->activateWindow();
    // Keyboard focus takes effect only in an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    const QList<std::pair<QWidget*, bool>> faelle {
        {f->butOK(), true}, {f->LBKurse(), false}, {f->LBVorlagen(), false}};
    for (const auto& [fokus, frei] : faelle) {
        // Enabled afresh each round, so a disabled entry can only result from the menu event of
        // that round.
        kopieren.setEnabled(true);
        // A widget on a hidden page cannot take the focus, so the template list needs page 1 in
        // front.
        f->TabPanel1()->SetzeSelectedPanelIndex(fokus == f->LBVorlagen() ? 1 : 0);
        fokus->setFocus();
        Menuebefehle::FensterMenueEreignis(f);
        EXPECT_EQ(kopieren.isEnabled(), frei) << fokus->objectName().toStdString();
    }
    // The lookup refers to the local action and is removed before that goes out of scope.
    Menuebefehle::SetzeEintragssuche({});
}

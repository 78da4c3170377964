/*
 * Drives the checking page and the single check window with mouse clicks and direct calls, and
 * compares what they show, store and print. The tests start from a fresh page over one student and
 * five check lists whose conditions are constants, 1=0 failing and 1=1 passing, so the results are
 * known beforehand. The student's Basis carries the outcome: GeprueftMenge holds the lists
 * checked, Fehlermenge the codes of what failed. The rule data is global, so it is in place before
 * the page is built and is reset after the page is gone.
 */
#include "print/Aufzeichnung.h"
#include "student/Programmstart.h"
#include "student/PrueflingFixtur.h"
#include "support/DialogRecorder.h"

#include "core/Menge.h"
#include "core/Nachrichtenzentrum.h"
#include "document/BasisEinstellungen.h"
#include "document/KUVRADaten.h"
#include "print/Drucker.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/Pruefliste.h"
#include "rules/Pruefungen.h"
#include "student/Basisdaten.h"
#include "student/Schueler.h"
#include "ui/controls/Prueftextfeld.h"
#include "ui/student/PruefFensterEinzel.h"
#include "ui/student/PruefenSeite.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTreeWidget>

#include <gtest/gtest.h>

// The checking page as a component over a copy, on a rule version built in
// code: "Zulassung" (10, one error), the group "Laufbahn" with "Sprachen"
// (20, an error and a hint) and "Klausuren" (30, no failure), a list not
// offered (40) and "Abitur" (50, no failure).
class PruefenSeiteTest : public ::testing::Test
{
protected:
    // The rule version is filled first, then published through KUVRADaten::APODaten, and the page
    // is created last, so that its tree finds the lists. An entry pairs a condition with a
    // message. The message's first letter makes it an error (F) or a hint (W) and is not
    // displayed: "F Zulassung fehlt." appears as "Zulassung fehlt.".
    void SetUp() override
    {
        ModuleNeu();
        dialoge = DialogRecorder::Installieren();
        auto datei = PrueflingFixtur::Regeldatei();
        apo = PrueflingFixtur::Version(*datei);
        apo->AllePruefungen = std::make_shared<Menge>();
        using PrueflingFixtur::Liste;
        const auto eintragen = [&](qint64 id, const char* name, bool anzeigen,
                                   const std::vector<std::pair<QString, QString>>& eintraege) {
            auto liste = Liste(id, anzeigen, eintraege);
            liste->Bezeichnung = QString::fromUtf8(name);
            apo->PrueflistenEintragen(liste);
        };
        eintragen(10, "Zulassung", true, {{"1=0", QStringLiteral("F Zulassung fehlt.")}});
        // The slash separates group and list: "Laufbahn/Sprachen" and "Laufbahn/Klausuren" become
        // two rows below one group row "Laufbahn", while the results text and the printout use the
        // full name.
        eintragen(20, "Laufbahn/Sprachen", true,
                  {{"1=0", QStringLiteral("F Zweite Sprache fehlt.")}, {"1=0", QStringLiteral("W Latinum möglich.")}});
        // A condition that holds yields no message, so this list contributes its name to the
        // results but not "Nie.".
        eintragen(30, "Laufbahn/Klausuren", true, {{"1=1", QStringLiteral("F Nie.")}});
        eintragen(40, "Intern", false, {{"1=0", QStringLiteral("F Intern.")}});
        eintragen(50, "Abitur", true, {{"1=1", QStringLiteral("F Nie.")}});
        KUVRADaten::APODaten = datei;
        s = std::make_shared<Schueler>(1);
        s->Basis->Name = QStringLiteral("Arslan");
        s->Basis->Rufname = QStringLiteral("Lea");
        seite = std::make_unique<PruefenSeite>(init);
        seite->Zeigen(*s);
        seite->show();
    }
    void TearDown() override
    {
        // The page goes first, while the global rule data it was built on still exists.
        seite.reset();
        KUVRADaten::Zuruecksetzen();
    }

    // Searches the first column at all levels, so a list is found by its short name inside its
    // group. Without a match the result is null, which is also the case for the lists of a folded
    // group, since folding takes the child rows out of the tree.
    QTreeWidgetItem* Zeile(const QString& name) const
    {
        const auto treffer = seite->PruefungsAuswahl()->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        return treffer.value(0);
    }
    // The event goes to the viewport because that is the widget of an item view that receives the
    // mouse, and visualItemRect() is given in its coordinates.
    void Klicken(QTreeWidgetItem* zeile, Qt::KeyboardModifiers tasten = {})
    {
        QTreeWidget* baum = seite->PruefungsAuswahl();
        QTest::mouseClick(baum->viewport(), Qt::LeftButton, tasten, baum->visualItemRect(zeile).center());
    }
    // Sends the single click that precedes a double click for a real user too, so the row is
    // selected before the double click arrives. Both use the same point.
    void Doppelklicken(QTreeWidgetItem* zeile)
    {
        QTreeWidget* baum = seite->PruefungsAuswahl();
        const QPoint mitte = baum->visualItemRect(zeile).center();
        QTest::mouseClick(baum->viewport(), Qt::LeftButton, {}, mitte);
        QTest::mouseDClick(baum->viewport(), Qt::LeftButton, {}, mitte);
    }
    QString Text() const { return seite->Pruefergebnisse()->toPlainText(); }
    // The colour of the line that begins with the text.
    QColor FarbeVon(const QString& anfang) const
    {
        // The colour is read from the first fragment of the line, which is enough because a
        // message has one colour throughout.
        for (QTextBlock b = seite->Pruefergebnisse()->document()->firstBlock(); b.isValid(); b = b.next())
            if (b.text().startsWith(anfang))
                return b.begin().fragment().charFormat().foreground().color();
        // An invalid colour differs from the expected ones, so a missing line fails the
        // comparison.
        return {};
    }

    bool init = false;
    std::shared_ptr<APOGost> apo;
    std::shared_ptr<DialogRecorder> dialoge;
    SchuelerPtr s;
    std::unique_ptr<PruefenSeite> seite;
};

TEST_F(PruefenSeiteTest, DerBaumZeigtDieAngebotenenListenInGruppen)
{
    QTreeWidget* baum = seite->PruefungsAuswahl();
    // Three rows from five lists: "Zulassung", the group for 20 and 30, and "Abitur". List 40 is
    // not offered. The assertion also guards the item accesses below.
    ASSERT_EQ(baum->topLevelItemCount(), 3);
    EXPECT_EQ(baum->topLevelItem(0)->text(0), QStringLiteral("Zulassung"));
    QTreeWidgetItem* gruppe = baum->topLevelItem(1);
    EXPECT_EQ(gruppe->text(0), QStringLiteral("Laufbahn"));
    // The hidden columns describe the group's members. The names end with a comma, the ids do not.
    EXPECT_EQ(gruppe->text(1), QStringLiteral("Sprachen,Klausuren,"));
    EXPECT_EQ(gruppe->text(2), QStringLiteral("20,30"));
    EXPECT_TRUE(gruppe->isExpanded());
    ASSERT_EQ(gruppe->childCount(), 2);
    EXPECT_EQ(gruppe->child(1)->text(2), QStringLiteral("30"));
    EXPECT_EQ(baum->topLevelItem(2)->text(0), QStringLiteral("Abitur"));
    EXPECT_TRUE(baum->isColumnHidden(1));
    EXPECT_TRUE(baum->isColumnHidden(2));
    EXPECT_TRUE(baum->selectedItems().isEmpty());

    // A click leaves a group row unselected; a double click folds it, checking nothing.
    Klicken(gruppe);
    EXPECT_FALSE(gruppe->isSelected());
    Doppelklicken(gruppe);
    EXPECT_FALSE(gruppe->isExpanded());
    // Folding removes the child rows instead of hiding them, and the next double click has to
    // build them again. Pointers to child rows should not be kept across a fold.
    EXPECT_EQ(gruppe->childCount(), 0);
    EXPECT_TRUE(s->Basis->GeprueftMenge->Leer());
    Doppelklicken(gruppe);
    EXPECT_EQ(gruppe->childCount(), 2);
    // Nothing selected: "Prüfen" is disabled and does nothing.
    EXPECT_FALSE(seite->ButPruefungStart()->isEnabled());
    QSignalSpy gelaufen(seite.get(), &PruefenSeite::PruefungGelaufen);
    QTest::mouseClick(seite->ButPruefungStart(), Qt::LeftButton);
    EXPECT_EQ(gelaufen.size(), 0);
}

TEST_F(PruefenSeiteTest, DieErgebnisseFolgenDerRegeldateiUndSammelnSich)
{
    QSignalSpy gelaufen(seite.get(), &PruefenSeite::PruefungGelaufen);
    // Clears the change mark first, so that the check is the one thing that could set it again
    // before it is read below.
    s->GeaendertReset();
    // Clicked in the order 30, 10, while the expected text has 10 before 30: the output follows
    // the rule file, not the selection.
    Klicken(Zeile(QStringLiteral("Klausuren")));
    Klicken(Zeile(QStringLiteral("Zulassung")), Qt::ControlModifier);
    QTest::mouseClick(seite->ButPruefungStart(), Qt::LeftButton);
    EXPECT_EQ(gelaufen.size(), 1);
    // New results are no edit of the user's: the copy has nothing to save.
    EXPECT_FALSE(s->Geaendert());
    EXPECT_EQ(Text(), QStringLiteral("Zulassung\n \nZulassung fehlt.\n \n \n \n \nLaufbahn/Klausuren\n \n \n \n \n"));
    // The failed check as list × 100 + entry, after the list's start code.
    EXPECT_TRUE(s->Basis->Fehlermenge->Enthalten(1000));
    // List 10 gives 10 × 100 = 1000 as its start code, and its first entry, which failed, gives
    // 1001.
    EXPECT_TRUE(s->Basis->Fehlermenge->Enthalten(1001));
    // The colour marks a list as checked, not as failed: "Klausuren" has no failure and is
    // coloured all the same. The group row stays without a brush.
    EXPECT_EQ(Zeile(QStringLiteral("Klausuren"))->background(0).color(), PruefenSeite::GeprueftFarbe);
    EXPECT_EQ(Zeile(QStringLiteral("Laufbahn"))->background(0).style(), Qt::NoBrush);

    // A double click checks exactly its list; the text keeps the others.
    Doppelklicken(Zeile(QStringLiteral("Sprachen")));
    EXPECT_EQ(gelaufen.size(), 2);
    // The set keeps the order of checking: 10 and 30 from the first run, then 20 from the double
    // click. The positions compared below show that the text still puts 20 between them.
    EXPECT_EQ(s->Basis->GeprueftMenge->Ausgeben(), QStringLiteral(",10,30,20,"));
    const QString text = Text();
    EXPECT_LT(text.indexOf(QStringLiteral("Zulassung fehlt.")), text.indexOf(QStringLiteral("Laufbahn/Sprachen")));
    EXPECT_LT(text.indexOf(QStringLiteral("Laufbahn/Sprachen")), text.indexOf(QStringLiteral("Laufbahn/Klausuren")));
    EXPECT_EQ(FarbeVon(QStringLiteral("Zweite Sprache")), QColor(190, 0, 0));
    EXPECT_EQ(FarbeVon(QStringLiteral("Latinum")), QColor(0, 127, 0));
    EXPECT_FALSE(text.contains(QStringLiteral("Intern")));

    // Without hints the "W" message goes, the error stays; no new check.
    seite->CheckBoxMitWarnung()->setChecked(false);
    EXPECT_FALSE(Text().contains(QStringLiteral("Latinum")));
    EXPECT_TRUE(Text().contains(QStringLiteral("Zweite Sprache fehlt.")));
    seite->CheckBoxMitWarnung()->setChecked(true);
    EXPECT_TRUE(Text().contains(QStringLiteral("Latinum möglich.")));
    // Still two runs, so both switches of the box were answered from the stored results.
    EXPECT_EQ(gelaufen.size(), 2);

    // Shown again, the page selects the lists checked before.
    seite->Zeigen(*s);
    QStringList gewaehlt;
    for (QTreeWidgetItem* z : seite->PruefungsAuswahl()->selectedItems())
        gewaehlt << z->text(0);
    EXPECT_EQ(gewaehlt, QStringList({"Zulassung", "Sprachen", "Klausuren"}));

    // A change of the copy clears the results, not the choice: "Prüfen"
    // checks the same lists again. Another student comes up with his own.
    const auto gewaehlteZeilen = [this] {
        QStringList namen;
        for (QTreeWidgetItem* z : seite->PruefungsAuswahl()->selectedItems())
            namen << z->text(0);
        return namen;
    };
    s->PruefergebnisseLoeschen();
    seite->Zeigen(*s);
    EXPECT_EQ(gewaehlteZeilen(), QStringList({"Zulassung", "Sprachen", "Klausuren"}));
    EXPECT_TRUE(seite->ButPruefungStart()->isEnabled());
    const SchuelerPtr anderer = s->Clone();
    // Both copies are shown with cleared results, but the other id makes this one a different
    // student, so the choice kept a moment ago for the same student must not carry over.
    anderer->internID = s->internID + 1;
    anderer->PruefergebnisseLoeschen();
    seite->Zeigen(*anderer);
    EXPECT_TRUE(gewaehlteZeilen().isEmpty());
    EXPECT_FALSE(seite->ButPruefungStart()->isEnabled());
}

TEST_F(PruefenSeiteTest, DerDruckZeigtDieGespeichertenErgebnisse)
{
    // This local name hides the fixture's DialogRecorder for the rest of the test; here it is the
    // recorder of the print calls.
    const auto dialoge = TestDruckDialoge::Installieren();
    // Prints once and returns the texts of that run alone, since the earlier calls are cleared
    // first. The printer has to be set up and its graphics obtained before the page draws. EXPECT
    // is used because ASSERT cannot stand in a lambda that returns a value.
    const auto drucken = [&] {
        dialoge->Aufgezeichnet->Aufrufe.clear();
        Drucker drucker;
        EXPECT_TRUE(drucker.DruckerEingestellt());
        EXPECT_TRUE(drucker.DruckGraphikErmittelt());
        seite->Drucken(drucker, *s);
        return dialoge->Aufgezeichnet->Texte();
    };
    // The heading uses the copy's name, unsaved edits included.
    s->Basis->Name = QStringLiteral("Neu");
    QList<Aufruf> texte = drucken();
    // Nothing has been checked yet, so the heading is all that is printed.
    ASSERT_EQ(texte.size(), 1);
    EXPECT_EQ(texte.at(0).text.trimmed(), QStringLiteral("Prüfergebnisse von Neu, Lea"));
    EXPECT_EQ(texte.at(0).schrift, QStringLiteral("Arial"));

    Menge listen;
    // Entered as 50, 20, 30 but expected on paper as 20, 30, 50, the order of the rule file.
    for (qint64 id : {50, 20, 30})
        listen.Einfuegen(id);
    seite->Pruefen(listen);
    // The box governs the printout as well: "Latinum möglich." is absent from the expected texts.
    seite->CheckBoxMitWarnung()->setChecked(false);
    texte = drucken();
    QStringList gedruckt;
    for (const Aufruf& a : texte)
        gedruckt << a.text.trimmed();
    EXPECT_EQ(gedruckt,
              QStringList({"Prüfergebnisse von Neu, Lea", "Laufbahn/Sprachen", "Zweite Sprache fehlt.",
                           "Laufbahn/Klausuren", "Abitur"}));
    EXPECT_TRUE(texte.at(1).fett);
    EXPECT_EQ(texte.at(2).farbe, QColor(190, 0, 0));
    // A list without failures: its name and 13 points of space.
    Drucker masse;
    ASSERT_TRUE(masse.DruckerEingestellt());
    ASSERT_TRUE(masse.DruckGraphikErmittelt());
    const double zeile = dialoge->Aufgezeichnet->Hoehe;
    // Texts 3 and 4 are "Laufbahn/Klausuren" and "Abitur". With no message between them, their
    // distance is one line height plus 13 points converted to device units, and the tolerance of 2
    // absorbs rounding.
    EXPECT_NEAR(texte.at(4).y - texte.at(3).y, zeile + double(masse.VerResPoint(13)), 2.0);
    TestDruckDialoge::Entfernen();
}

// A student whose check, the first time, hears of a change and asks the
// check window to check again meanwhile.
class UnruhigerSchueler : public Schueler
{
public:
    using Schueler::Schueler;
    // Called once for each list, so with a single list Laeufe counts the passes of the window.
    // Offen is the number of calls running now and Tiefe its highest value: a nested check would
    // raise Offen to 2 and leave Tiefe at 2.
    void Pruefen(const Pruefliste& liste, bool neu) override
    {
        ++Laeufe;
        Tiefe = std::max(Tiefe, ++Offen);
        if (Laeufe == 1 && Fenster)
            Fenster->Pruefen();
        Schueler::Pruefen(liste, neu);
        --Offen;
    }
    // Not owned. While it is null the student behaves like an ordinary one, which lets the window
    // be constructed undisturbed.
    PruefFensterEinzel* Fenster = nullptr;
    int Laeufe = 0;
    int Offen = 0;
    int Tiefe = 0;
};

TEST_F(PruefenSeiteTest, DasPrueffensterZeigtDieGeprueftenListenUndFolgtDerKopie)
{
    Menge listen;
    listen.Einfuegen(20);
    listen.Einfuegen(30);
    seite->Pruefen(listen);
    // Takes its lists, 20 and 30, from the student's GeprueftMenge. The window deletes itself
    // after close(), so the test holds a plain pointer and does not delete it.
    auto* p = new PruefFensterEinzel(s, 100, 50, 421, 443, true);
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Prüfergebnisse: Arslan, Lea"));
    EXPECT_EQ(p->geometry(), QRect(100, 50, 421, 443));
    EXPECT_EQ(p->CheckBoxMitWarnung()->geometry(), QRect(13, 417, 139, 20));
    const QString mit = p->TextFeld()->toPlainText();
    EXPECT_EQ(mit,
              QStringLiteral("Laufbahn/Sprachen\n \nZweite Sprache fehlt.\n \nLatinum möglich.\n \n"
                             "Laufbahn/Klausuren\n \n"));
    // Without hints the "W" message goes, without a new check.
    const QString fehler = s->Basis->Fehlermenge->Ausgeben();
    p->CheckBoxMitWarnung()->setChecked(false);
    EXPECT_FALSE(p->TextFeld()->toPlainText().contains(QStringLiteral("Latinum")));
    p->CheckBoxMitWarnung()->setChecked(true);
    EXPECT_EQ(p->TextFeld()->toPlainText(), mit);
    EXPECT_EQ(s->Basis->Fehlermenge->Ausgeben(), fehler);

    // Another copy: the same lists, the new name; the check follows the owner's call.
    auto andere = std::make_shared<Schueler>(1);
    andere->Basis->Name = QStringLiteral("Becker");
    andere->Basis->Rufname = QStringLiteral("Tom");
    // Takes over title and copy but does not check yet. The lists 20 and 30 are remembered by the
    // window, because the new copy's own set is empty.
    p->NeuerSchueler(andere);
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Prüfergebnisse: Becker, Tom"));
    EXPECT_TRUE(andere->Basis->GeprueftMenge->Leer());
    p->Pruefen();
    EXPECT_EQ(andere->Basis->GeprueftMenge->Ausgeben(), QStringLiteral(",20,30,"));
    // A copy its owner gave up is never checked.
    andere->PruefergebnisseLoeschen();
    // Drops the owner's reference. The window must not keep the copy alive: if it did, the next
    // call would show the list names instead of an empty text.
    andere.reset();
    p->Pruefen();
    EXPECT_TRUE(p->TextFeld()->toPlainText().isEmpty());

    QSignalSpy zu(p, &QObject::destroyed);
    p->close();
    EXPECT_TRUE(p->Geschlossen());
    // close() leaves the deletion to a posted event. No event loop runs here, so the event is
    // delivered by hand; p is dangling afterwards.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(zu.size(), 1);
}

TEST_F(PruefenSeiteTest, EinePruefungWaehrendDerPruefungWirdDanachNachgeholt)
{
    auto unruhig = std::make_shared<UnruhigerSchueler>(1);
    // Entered before the window is built, because the window takes its lists from this set.
    unruhig->Basis->GeprueftMenge->Einfuegen(20);
    auto* p = new PruefFensterEinzel(unruhig, 0, 0, 421, 443, true);
    // Construction may already have counted a run. The counters restart at zero because the
    // request during a check is tied to Laeufe being exactly 1.
    unruhig->Laeufe = 0;
    unruhig->Tiefe = 0;
    unruhig->PruefergebnisseLoeschen();
    unruhig->Fenster = p;
    p->Pruefen();
    // Run 1 asks for another check while Offen is 1. The window puts the request off until that
    // run has ended, so run 2 starts with Offen at 0 again and Tiefe stays 1.
    EXPECT_EQ(unruhig->Laeufe, 2);
    EXPECT_EQ(unruhig->Tiefe, 1);
    p->close();
}

TEST_F(PruefenSeiteTest, BeschaedigteRegeldatenBeendenDiePruefungMitIhremGrund)
{
    // A condition nested deeper than the evaluator follows.
    const QString tief = QString(250, QLatin1Char('(')) + QLatin1Char('1') + QString(250, QLatin1Char(')'));
    auto liste = PrueflingFixtur::Liste(60, true, {{tief + QStringLiteral("=1"), QStringLiteral("F Tief.")}});
    liste->Bezeichnung = QStringLiteral("Tief");
    apo->PrueflistenEintragen(liste);
    // A new page is needed because the list was entered after the first one had been built.
    seite = std::make_unique<PruefenSeite>(init);
    seite->Zeigen(*s);
    seite->show();
    Doppelklicken(Zeile(QStringLiteral("Tief")));
    // One message and no more, and the size is asserted before first() is used. Just the opening
    // words are compared; the reason follows them.
    ASSERT_EQ(dialoge->Meldungen.size(), 1);
    EXPECT_TRUE(dialoge->Meldungen.first().startsWith(QStringLiteral("Die Prüfung konnte nicht durchgeführt werden: ")))
        << dialoge->Meldungen.first().toStdString();
}

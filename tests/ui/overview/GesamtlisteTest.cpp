/*
 * Opens overall-list windows on students and blockings built in code and drives them with clicks,
 * keys, the wheel, menu commands and document messages. Changing the document does not by itself
 * tell a window anything, so the tests change it first and then send the matching message. Rows
 * count from 0 but student positions from 1: row 5 is student 6. Dialog answers are queued before
 * the action that asks, and requests to open a student end up in Geoeffnet. Windows made with new
 * are left to the fixture, which closes them and runs their deferred deletion after the test.
 */
#include "GesamtlisteFixtur.h"
#include "document/Schuelerliste.h"

#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "core/FensterMenue.h"
#include "ui/core/Menuebefehle.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QMenu>
#include <QWheelEvent>

namespace
{
// Clicks the first cell of the row, with the modifiers.
void Klick(Listenfeld* liste, qint64 zeile, Qt::KeyboardModifiers tasten = {})
{
    // The rectangle is in viewport coordinates, so the click must go to the viewport and not to
    // the list widget itself.
    const QRect r = liste->ZellRechteck(zeile, 0);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, tasten, r.center());
}

qint64 ObersteZeile(Listenfeld* liste)
{
    // The 0 is a height in the viewport, not a row number: the result is the row under the upper
    // edge and so tells how far the list has scrolled.
    return liste->rowAt(0);
}
} // namespace

TEST_F(GesamtlisteTest, DreiSchuelerMitZweiHalbjahrenGebenDreiZeilenUndDieZeileNullIstSchueler1)
{
    Dazu("Albers", "Anna", 11, {Fach("D", {1, 2}), Fach("M", {2})});
    Dazu("Meier", "Max", 12, {Fach("E", {3})});
    Dazu("Nowak", "Nina", 13, {Fach("D", {1})});
    auto* f = new Gesamtliste(Einstellung({1, 2}));
    EXPECT_EQ(f->Inhalt().Zeilenzahl(), 3);
    EXPECT_EQ(f->Liste()->Modell()->Zeilenzahl(), 3);
    EXPECT_EQ(f->Inhalt().SchuelerName(0), QStringLiteral("Albers, Anna"));
    // FachdatenMax is the highest index, not the count: two subjects give 1 and an empty row gives
    // -1.
    EXPECT_EQ(f->Inhalt().DatenArray[0]->FachdatenMax(), 1);
    // A student without a course in the chosen half-years has a row with only the name.
    EXPECT_EQ(f->Inhalt().DatenArray[1]->FachdatenMax(), -1);
    // Columns: the widest row's subjects; the header reads "Name" and "Kurse".
    EXPECT_EQ(f->Inhalt().Datenspalten, 2);
    EXPECT_EQ(f->Ueberschrift2()->Modell()->Text(0, 0), QStringLiteral("Name"));
    EXPECT_EQ(f->Ueberschrift2()->Modell()->Text(0, 1), QStringLiteral("Kurse"));
    EXPECT_FALSE(f->Ueberschrift1()->isVisible());
    // Focus can be expected only in an active window; where the platform does not activate it, the
    // second half lets the check pass.
    EXPECT_TRUE(f->Liste()->hasFocus() || !f->isActiveWindow());
}

TEST_F(GesamtlisteTest, DerTitelNenntDokumentUndHalbjahreAufsteigend)
{
    auto* leer = new Gesamtliste(Einstellung({}));
    // Without half-years the title ends after the blank that follows "Gesamtliste". The file
    // extension is dropped from the document name.
    EXPECT_EQ(leer->windowTitle(), QStringLiteral("Abitur 2029 - Gesamtliste "));
    // Given as 4, 2 to show that the title follows the order of the set and not that of the input.
    auto* zwei = new Gesamtliste(Einstellung({4, 2}));
    EXPECT_EQ(zwei->windowTitle(), QStringLiteral("Abitur 2029 - Gesamtliste - H2, H4"));
    // Each window registered, with its own title in the Window menu.
    EXPECT_EQ(Nachrichtenzentrum::AnzahlFenster(), 2);
    EXPECT_EQ(Nachrichtenzentrum::Fenster(1)->FensterTitel(), zwei->windowTitle());
}

TEST_F(GesamtlisteTest, EinstellenNimmtEineKopieDerEinstellungen)
{
    VieleSchueler(2);
    auto* f = new Gesamtliste(Einstellung({1}));
    GesamtlisteEinstellungen neu = Einstellung({1, 2});
    neu.MitLeistung = true;
    f->Einstellen(neu);
    // The half-years hang on a pointer, so a copy that shared it would now hold three. The window
    // must stay at two, which with the subject line makes the row 3 lines high.
    neu.Halbjahre->Einfuegen(3);
    neu.MitLeistung = false;
    EXPECT_EQ(f->Einstellung().Halbjahre->Anzahl(), 2);
    EXPECT_TRUE(f->Einstellung().MitLeistung);
    EXPECT_EQ(f->Inhalt().Reihenhoehe, 3 * f->Inhalt().zZeilenHoehe);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Abitur 2029 - Gesamtliste - H1, H2"));
}

TEST_F(GesamtlisteTest, ReturnOeffnetDenAngeklicktenUndAltMitDoppelklickDiePrognose)
{
    VieleSchueler(8);
    auto* f = new Gesamtliste(Einstellung({1}));
    Klick(f->Liste(), 5);
    EXPECT_EQ(f->activeRow, 5);
    QTest::keyClick(f->Liste(), Qt::Key_Return);
    // Alt changes nothing for the Return key: both key presses open the student window. Only a
    // double-click with Alt leads to the forecast.
    QTest::keyClick(f->Liste(), Qt::Key_Return, Qt::AltModifier);
    ASSERT_EQ(Geoeffnet.size(), 2);
    EXPECT_EQ(Geoeffnet[0], qMakePair(Gesamtliste::Ziel::Schuelerfenster, qint64(6)));
    EXPECT_EQ(Geoeffnet[1], qMakePair(Gesamtliste::Ziel::Schuelerfenster, qint64(6)));

    // Emptied so that the entries of the double-clicks start at index 0 again.
    Geoeffnet.clear();
    const QPoint mitte = f->Liste()->ZellRechteck(2, 1).center();
    // A plain click comes first, as with a real mouse, and makes row 2 the active one before the
    // double-clicks. Row 2 is position 3.
    QTest::mouseClick(f->Liste()->viewport(), Qt::LeftButton, {}, mitte);
    QTest::mouseDClick(f->Liste()->viewport(), Qt::LeftButton, Qt::AltModifier, mitte);
    QTest::mouseDClick(f->Liste()->viewport(), Qt::LeftButton, {}, mitte);
    ASSERT_EQ(Geoeffnet.size(), 2);
    EXPECT_EQ(Geoeffnet[0], qMakePair(Gesamtliste::Ziel::Prognosefenster, qint64(3)));
    EXPECT_EQ(Geoeffnet[1], qMakePair(Gesamtliste::Ziel::Schuelerfenster, qint64(3)));
}

// Desktops take Alt with the mouse for themselves: the row's context menu
// opens both windows too, on the row under the pointer.
TEST_F(GesamtlisteTest, DasKontextmenueDerZeileOeffnetSchuelerfensterUndPrognose)
{
    VieleSchueler(8);
    auto* f = new Gesamtliste(Einstellung({1}));
    // Selects a row other than those used below, so that the menu has to move the selection to the
    // row under the pointer.
    Klick(f->Liste(), 5);
    // Opens the context menu on a row, clicks the entry with the given text and returns the texts
    // of the entries offered. An empty text matches no entry.
    const auto waehlen = [f](qint64 zeile, const QString& eintrag) {
        QStringList angeboten;
        // The signal sent below does not return while the menu is open. The timer is therefore
        // started first and fires inside the menu's own event loop; it can fill the local list by
        // reference because the function is still waiting there.
        QTimer::singleShot(0, [&angeboten, eintrag] {
            auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menue, nullptr);
            for (QAction* a : menue->actions()) {
                angeboten << a->text();
                if (a->text() == eintrag)
                    QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(a).center());
            }
            // If no entry was clicked the menu is still open, and without closing it the call
            // would wait forever.
            if (menue->isVisible())
                menue->close();
        });
        // Sends the request directly instead of a right click, with the position in viewport
        // coordinates.
        emit f->Liste()->customContextMenuRequested(f->Liste()->ZellRechteck(zeile, 1).center());
        return angeboten;
    };
    EXPECT_EQ(waehlen(2, QStringLiteral("Prognose öffnen")), QStringList({"Öffnen", "Prognose öffnen"}));
    EXPECT_EQ(f->Liste()->AusgewaehlteZeilen(), QList<qint64>({2}));
    waehlen(4, QStringLiteral("Öffnen"));
    // Nothing chosen, nothing opened.
    waehlen(1, QString());
    // Three menus were opened but only two entries chosen.
    ASSERT_EQ(Geoeffnet.size(), 2);
    EXPECT_EQ(Geoeffnet[0], qMakePair(Gesamtliste::Ziel::Prognosefenster, qint64(3)));
    EXPECT_EQ(Geoeffnet[1], qMakePair(Gesamtliste::Ziel::Schuelerfenster, qint64(5)));
}

TEST_F(GesamtlisteTest, PfeiltastenGehenVonActiveRowUndNichtUeberDieEnden)
{
    VieleSchueler(10);
    auto* f = new Gesamtliste(Einstellung({1}));
    Klick(f->Liste(), 0);
    // There is no row above row 0: neither the active row nor the selection moves.
    QTest::keyClick(f->Liste(), Qt::Key_Up);
    EXPECT_EQ(f->activeRow, 0);
    EXPECT_EQ(f->Liste()->AusgewaehlteZeilen(), QList<qint64>({0}));
    // Row 9 is the last of ten.
    Klick(f->Liste(), 9);
    QTest::keyClick(f->Liste(), Qt::Key_Down);
    EXPECT_EQ(f->Liste()->AusgewaehlteZeilen(), QList<qint64>({9}));
    // A click on row 3 and two Control-clicks on row 7: row 3 selected,
    // activeRow 7; the down arrow then selects row 8 beside row 3.
    Klick(f->Liste(), 3);
    Klick(f->Liste(), 7, Qt::ControlModifier);
    Klick(f->Liste(), 7, Qt::ControlModifier);
    // The second Control-click takes row 7 out of the selection again, yet activeRow follows the
    // last click. Exactly one row is selected, so the arrow key still acts, but it starts from 7
    // and not from the selected row 3.
    EXPECT_EQ(f->activeRow, 7);
    QTest::keyClick(f->Liste(), Qt::Key_Down);
    EXPECT_EQ(f->Liste()->AusgewaehlteZeilen(), QList<qint64>({3, 8}));
    // Two rows selected: Return and arrows do nothing.
    QTest::keyClick(f->Liste(), Qt::Key_Return);
    EXPECT_TRUE(Geoeffnet.isEmpty());
}

TEST_F(GesamtlisteTest, LoeschenEntferntDieAusgewaehltenUndMeldetIhreInternenNummern)
{
    VieleSchueler(6);
    auto* f = new Gesamtliste(Einstellung({1}));
    // Lives on the stack, so it signs off at the end of the test, before the fixture closes the
    // registered windows.
    Loeschprotokoll protokoll;
    Klick(f->Liste(), 2);
    Klick(f->Liste(), 4, Qt::ControlModifier);
    // The alternative button is the one that deletes; the default button is "Nein".
    rec->Antworten = {DialogKnopf::Alternativ};
    // The command returns an optional result; an empty one counts as a failure here.
    ASSERT_TRUE(Menuebefehle::Ausfuehren(QStringLiteral("EditClearSpezial"), f).value_or(false));
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen[0].Titel, QStringLiteral("Schüler löschen?"));
    EXPECT_EQ(rec->Anfragen[0].Nachricht, QStringLiteral("Sollen 2 Schülerinnen und Schüler aus der Datei gelöscht werden?"));
    EXPECT_EQ(rec->Anfragen[0].StandardKnopf, QStringLiteral("Nein"));
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 4);
    // Rows 2 and 4 hold the internal numbers 3 and 5. Looking up a number that is gone gives 0,
    // which cannot be a position, since those start at 1.
    EXPECT_EQ(KUVRADaten::alleSchueler->LiefereNummerbyID(3), 0);
    EXPECT_EQ(KUVRADaten::alleSchueler->LiefereNummerbyID(5), 0);
    // One message for both students; a set is written with a comma at each end.
    EXPECT_EQ(protokoll.Geloescht, QStringList({",3,5,"}));
    EXPECT_EQ(f->Liste()->Modell()->Zeilenzahl(), 4);
    EXPECT_EQ(f->Inhalt().Zeilenzahl(), 4);
    EXPECT_TRUE(f->Liste()->AusgewaehlteZeilen().isEmpty());
    // The flag must be down again after the run, or it would affect how later deletions are
    // handled.
    EXPECT_FALSE(f->bSchuelerLoeschen);

    // "Nein", the default, changes nothing; one student is named.
    Klick(f->Liste(), 0);
    rec->Antworten = {DialogKnopf::Standard};
    Menuebefehle::Ausfuehren(QStringLiteral("EditClearSpezial"), f);
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 4);
    EXPECT_EQ(rec->Anfragen.back().Nachricht,
              QStringLiteral("Soll %1 aus der Datei gelöscht werden?")
                  .arg(KUVRADaten::alleSchueler->LIefereNamebyID(KUVRADaten::alleSchueler->SchuelerID(1))));
}

TEST_F(GesamtlisteTest, NachDemLoeschenTutReturnAufEinerVeraltetenZeileNichts)
{
    VieleSchueler(6);
    auto* f = new Gesamtliste(Einstellung({1}));
    Klick(f->Liste(), 5);
    rec->Antworten = {DialogKnopf::Alternativ};
    f->LoescheMarkierteSchueler();
    // Five rows are left, 0 to 4, so the remembered row 5 now points past the end.
    EXPECT_EQ(f->activeRow, 5);
    Klick(f->Liste(), 1);
    f->activeRow = 5; // as left by the deletion, one selected row elsewhere
    QTest::keyClick(f->Liste(), Qt::Key_Return);
    // One step up from 5 would be row 4, which exists. Still nothing may happen, because the
    // starting row itself is invalid.
    QTest::keyClick(f->Liste(), Qt::Key_Up);
    QTest::keyClick(f->Liste(), Qt::Key_Down);
    EXPECT_TRUE(Geoeffnet.isEmpty());
    EXPECT_EQ(f->Liste()->AusgewaehlteZeilen(), QList<qint64>({1}));
}

TEST_F(GesamtlisteTest, BuchstabenRollenZumErstenPassendenNamen)
{
    Dazu("Albers", "Anna", 1);
    Dazu("Meier", "Max", 2);
    Dazu("Nowak", "Nina", 3);
    GesamtlisteEinstellungen e = Einstellung({1});
    e.Schriftgroesse = 40; // rows high enough to scroll in a small window
    auto* f = new Gesamtliste(e);
    f->resize(300, 120);
    // Lets the new size take effect before the scroll position is tested.
    QCoreApplication::processEvents();
    QTest::keyClicks(f->Liste(), QStringLiteral("m"));
    EXPECT_EQ(ObersteZeile(f->Liste()), 1);
    // Typing a letter only scrolls; it selects nothing.
    EXPECT_TRUE(f->Liste()->AusgewaehlteZeilen().isEmpty());
    // No name starts with z, so the list goes to its last row. The viewport height is printed on
    // failure because it decides whether that row can reach the upper edge.
    QTest::keyClicks(f->Liste(), QStringLiteral("z"));
    EXPECT_EQ(ObersteZeile(f->Liste()), 2) << f->Liste()->viewport()->height();
}

TEST_F(GesamtlisteTest, SichernOhneNamensaenderungZeichnetNurDieseZeileNeu)
{
    VieleSchueler(8);
    auto* f = new Gesamtliste(Einstellung({1}));
    Klick(f->Liste(), 3);
    // Attached after the click, so that only the effects of the message are counted.
    QSignalSpy geaendert(f->Liste()->Modell(), &QAbstractItemModel::dataChanged);
    QSignalSpy neu(f->Liste()->Modell(), &QAbstractItemModel::modelReset);
    // Old and new position are equal, so the row keeps its place. Position 7 is row 6, and the
    // changed range starts and ends there; a model reset would lose the selection of row 3.
    Nachrichtenzentrum::MessageSchuelerGeaendert(7, 7);
    ASSERT_EQ(geaendert.size(), 1);
    EXPECT_EQ(geaendert[0][0].toModelIndex().row(), 6);
    EXPECT_EQ(geaendert[0][1].toModelIndex().row(), 6);
    EXPECT_EQ(neu.size(), 0);
    EXPECT_EQ(f->Liste()->AusgewaehlteZeilen(), QList<qint64>({3}));
}

TEST_F(GesamtlisteTest, EinNeuerSchuelerObenFuegtEineZeileHinzuUndHebtDieAuswahlAuf)
{
    VieleSchueler(3);
    auto* f = new Gesamtliste(Einstellung({1}));
    Klick(f->Liste(), 1);
    // "Aaron" sorts before "Name01" and moves the others down by one.
    const qint64 p = Dazu("Aaron", "Adam", 99, {Fach("PH", {1})});
    ASSERT_EQ(p, 1);
    // An old position of 0 marks a student who was not in the list before.
    Nachrichtenzentrum::MessageSchuelerGeaendert(0, p);
    EXPECT_EQ(f->Liste()->Modell()->Zeilenzahl(), 4);
    EXPECT_EQ(f->Inhalt().SchuelerName(0), QStringLiteral("Aaron, Adam"));
    EXPECT_EQ(f->Inhalt().DatenArray[0]->FachdatenZeigen(0)->Fachkuerzel, QStringLiteral("PH"));
    // The selected row 1 would now hold a different student, so the selection is dropped.
    EXPECT_TRUE(f->Liste()->AusgewaehlteZeilen().isEmpty());
}

TEST_F(GesamtlisteTest, EineGeloeschteBlockungSchaltetDieBlockansichtMitMeldungAb)
{
    VieleSchueler(2);
    BlockungPtr b = Blockung1({2});
    GesamtlisteEinstellungen e = Einstellung({1});
    e.NachBloecken = true;
    auto* f = new Gesamtliste(e);
    EXPECT_TRUE(f->Ueberschrift1()->isVisible());
    // The blocking stays in the document but is no longer the current one, and that is what the
    // block view depends on.
    b->Aktuell = false;
    // Drops anything reported while the window was opened, so that the comparison sees only the
    // answer to the message.
    rec->Meldungen.clear();
    // The set stays empty, and the window must check its own half-year even so.
    Menge halbjahre;
    Nachrichtenzentrum::MessageBlockungGeaendert(halbjahre);
    EXPECT_EQ(rec->Meldungen,
              QStringList({"Da für das gewählte Halbjahr keine aktuelle Blockung existiert, können in der "
                           "Gesamtliste keine Organisationsdaten angezeigt werden."}));
    EXPECT_FALSE(f->Einstellung().NachBloecken);
    EXPECT_FALSE(f->Ueberschrift1()->isVisible());
    EXPECT_EQ(f->Ueberschrift2()->Modell()->Text(0, 1), QStringLiteral("Kurse"));
    EXPECT_EQ(f->Inhalt().zBlockung, nullptr);
}

TEST_F(GesamtlisteTest, FremdeLoeschungBautNeuAufDieEigeneSchlucktNurDasEcho)
{
    VieleSchueler(4);
    auto* a = new Gesamtliste(Einstellung({1}));
    auto* b = new Gesamtliste(Einstellung({1}));
    Klick(a->Liste(), 0);
    rec->Antworten = {DialogKnopf::Alternativ};
    // b learns of the deletion only through the message. a has already taken out its row, and
    // acting on the echo as if it were another deletion would leave 2 rows instead of 3.
    a->LoescheMarkierteSchueler();
    EXPECT_EQ(a->Inhalt().Zeilenzahl(), 3);
    EXPECT_EQ(b->Inhalt().Zeilenzahl(), 3);
    EXPECT_EQ(b->Liste()->Modell()->Zeilenzahl(), 3);
}

TEST_F(GesamtlisteTest, KopierenLegtDieAusgewaehltenZeilenInListenordnungAb)
{
    VieleSchueler(3);
    auto* f = new Gesamtliste(Einstellung({1}));
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    // With no row selected the clipboard must keep its old text.
    f->KopierenSpezial();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
    // Row 2 is clicked before row 0, but the copy follows the list. The leading numbers are
    // positions in the list, so the second line starts with 3 and not 2.
    Klick(f->Liste(), 2);
    Klick(f->Liste(), 0, Qt::ControlModifier);
    EXPECT_TRUE(Menuebefehle::Ausfuehren(QStringLiteral("EditCopySpezial"), f).value_or(false));
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("1\tName01, Vorname\tD\tM\n3\tName03, Vorname\tD\tM\n"));
}

TEST_F(GesamtlisteTest, KopfzeilenKlickHebtDieAuswahlAuf)
{
    VieleSchueler(3);
    auto* f = new Gesamtliste(Einstellung({1}));
    f->AlleAuswaehlen();
    EXPECT_EQ(f->Liste()->AusgewaehlteZeilen().size(), 3);
    QTest::mouseClick(f->Ueberschrift2()->viewport(), Qt::LeftButton, {},
                      f->Ueberschrift2()->ZellRechteck(0, 0).center());
    EXPECT_TRUE(f->Liste()->AusgewaehlteZeilen().isEmpty());
}

TEST_F(GesamtlisteTest, DieGroesseFolgtDerListeUndDerRollbalkenSchiebtAlleDrei)
{
    for (qint64 i = 1; i <= 3; ++i) {
        QList<FachDatenPtr> faecher;
        // Thirty subjects make the list wider than the window sizes set below; otherwise there
        // would be nothing to scroll.
        for (int k = 0; k < 30; ++k)
            faecher.append(Fach(QStringLiteral("F%1").arg(k), {1}));
        Dazu(QStringLiteral("Name%1").arg(i), "Vor", i, faecher);
    }
    auto* f = new Gesamtliste(Einstellung({1}));
    // The window cannot be drawn wider than its content.
    EXPECT_EQ(f->maximumWidth(), f->Inhalt().zBreitederListe);
    EXPECT_LE(f->width(), f->maximumWidth());
    f->resize(600, 300);
    QCoreApplication::processEvents();
    // The range is the part of the list that does not fit: with a list of 1000 pixels and a window
    // of 600 it would be 400.
    EXPECT_EQ(f->ScrollBarX()->maximum(), f->Inhalt().zBreitederListe - f->width());
    f->ScrollBarX()->setValue(40);
    EXPECT_EQ(f->Liste()->horizontalScrollBar()->value(), 40);
    EXPECT_EQ(f->Ueberschrift2()->horizontalScrollBar()->value(), 40);
    // Any change of width starts again at the left edge, for the scroll bar and the list together.
    f->resize(620, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(f->ScrollBarX()->value(), 0);
    EXPECT_EQ(f->Liste()->horizontalScrollBar()->value(), 0);
}

TEST_F(GesamtlisteTest, BlockansichtKoepfeNennenTeilblockungenBloeckeUndNichtGeblockt)
{
    BlockungPtr b = Blockung1({3, 2});
    // Part-blockings count from 0 but blocks from 1: this names the second block of "Schiene 2".
    // Blocks without a name show their number, which starts again at 1 in each part-blocking.
    b->TeilBlockungZeigen(1)->BlockBezeichnungSetzen(2, QStringLiteral("Mi"));
    Dazu("Albers", "Anna", 1, {Fach("D", {1}), Fach("M", {1})});
    Gruppe(b, 0, "D", "1", {{"1", "1"}});
    // M has a group but Anna is in none of its courses, which creates the one column under "nicht
    // geblockt".
    Gruppe(b, 0, "M", "1", {{"2", ""}});
    GesamtlisteEinstellungen e = Einstellung({1});
    e.NachBloecken = true;
    auto* f = new Gesamtliste(e);
    const ListenModell* oben = f->Ueberschrift1()->Modell();
    const ListenModell* unten = f->Ueberschrift2()->Modell();
    EXPECT_TRUE(f->Ueberschrift1()->isVisible());
    EXPECT_EQ(oben->Text(0, 0), QString());
    EXPECT_EQ(oben->Text(0, 1), QStringLiteral("Schiene 1"));
    EXPECT_EQ(oben->Text(0, 2), QStringLiteral("Schiene 2"));
    EXPECT_EQ(oben->Text(0, 3), QStringLiteral("nicht geblockt"));
    QStringList namen;
    // Column 0 is the name and 1 to 5 are the blocks; the unplaced column after them is left out
    // here.
    for (qint64 c = 0; c <= 5; ++c)
        namen << unten->Text(0, c);
    EXPECT_EQ(namen, QStringList({"Name", "1", "2", "3", "1", "Mi"}));
    // The part-blockings' headings are as wide as their blocks.
    EXPECT_EQ(f->Ueberschrift1()->columnWidth(1), 3 * f->Inhalt().zSpaltenbreite);
    EXPECT_EQ(f->Ueberschrift1()->columnWidth(2), 2 * f->Inhalt().zSpaltenbreite);
    // Name column, 3 + 2 blocks and one unplaced subject: 7.
    EXPECT_EQ(f->Liste()->Modell()->Spaltenzahl(), 1 + 5 + 1);
}

TEST_F(GesamtlisteTest, DasMausradRolltZeilenUndSeitwaerts)
{
    VieleSchueler(40);
    auto* f = new Gesamtliste(Einstellung({1}));
    f->resize(200, 300);
    QCoreApplication::processEvents();
    const auto rad = [f](QPoint winkel) {
        // The pixel distance is left empty, so only the angle can decide how far to scroll.
        QWheelEvent ereignis(QPointF(10, 10), QPointF(10, 10), QPoint(), winkel, Qt::NoButton, Qt::NoModifier,
                             Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(f->Liste()->viewport(), &ereignis);
    };
    // An angle of 120 is one notch of a usual wheel; negative means down, and one notch moves
    // three rows.
    rad(QPoint(0, -120));
    EXPECT_EQ(ObersteZeile(f->Liste()), 3);
    // Ten notches up from row 3 would pass the start, so the list stops at row 0.
    rad(QPoint(0, 1200));
    EXPECT_EQ(ObersteZeile(f->Liste()), 0);
    rad(QPoint(-40, 0));
    // A sideways angle of 40 moves 10 pixels, a quarter of it, or less if the scroll range ends
    // before that.
    EXPECT_EQ(f->ScrollBarX()->value(), std::min(10, f->ScrollBarX()->maximum()));
    EXPECT_EQ(f->Liste()->horizontalScrollBar()->value(), f->ScrollBarX()->value());
}

TEST_F(GesamtlisteTest, EinVerschobenerSchuelerZiehtSeinenEintragMit)
{
    VieleSchueler(5);
    auto* f = new Gesamtliste(Einstellung({1}));
    // Student 5 renamed to the front of the list.
    auto s = KUVRADaten::alleSchueler->Zeigen(5);
    s->Basis->Name = QStringLiteral("Aaa");
    s->Laufbahn->FachdatenAnfuegen(Fach("PH", {1}));
    // Takes the student out of position 5 and sorts him in again under the new name; the result is
    // the new position.
    const qint64 neu = KUVRADaten::alleSchueler->Ersetzen(5, s);
    ASSERT_EQ(neu, 1);
    QSignalSpy neuaufbau(f->Liste()->Modell(), &QAbstractItemModel::modelReset);
    // Old and new position differ, so the row data has to move along: row 0 now has D, M and PH
    // with highest index 2, and row 4 holds the former student 4 with D and M.
    Nachrichtenzentrum::MessageSchuelerGeaendert(5, 1);
    EXPECT_EQ(f->Liste()->Modell()->Zeilenzahl(), 5);
    EXPECT_EQ(f->Inhalt().DatenArray[0]->FachdatenMax(), 2);
    EXPECT_EQ(f->Inhalt().DatenArray[4]->FachdatenMax(), 1);
    EXPECT_EQ(f->Inhalt().Datenspalten, 3);
}

TEST_F(GesamtlisteTest, NachrichtenAusserhalbDerGezeigtenHalbjahreAendernNichts)
{
    VieleSchueler(3);
    GesamtlisteEinstellungen e = Einstellung({1, 2});
    e.MitLeistung = true;
    auto* f = new Gesamtliste(e);
    QSignalSpy neuaufbau(f->Liste()->Modell(), &QAbstractItemModel::modelReset);
    QSignalSpy geaendert(f->Liste()->Modell(), &QAbstractItemModel::dataChanged);
    Klick(f->Liste(), 1);
    // Half-year 3 is not among the shown 1 and 2, and neither are those in the next two messages.
    Nachrichtenzentrum::MessageNotenWurdenImportiert(3, Menge());
    Menge fuenfSechs(QStringLiteral("5,6"));
    Nachrichtenzentrum::MessageErlaubteFaecherGeaendert(fuenfSechs);
    Nachrichtenzentrum::MessageStundenplanGeaendert(std::make_shared<Blockung>(QStringLiteral("Q1"), 3));
    EXPECT_EQ(neuaufbau.size(), 0);
    EXPECT_EQ(geaendert.size(), 0);
    // Allowed subjects of a shown half-year: new row data and layout, every
    // row repainted, the rows and their selection kept.
    Menge zwei(QStringLiteral("2"));
    Nachrichtenzentrum::MessageErlaubteFaecherGeaendert(zwei);
    EXPECT_EQ(neuaufbau.size(), 0);
    EXPECT_EQ(geaendert.size(), 1);
    EXPECT_EQ(f->Liste()->AusgewaehlteZeilen(), QList<qint64>({1}));
    // Grades of a shown half-year rebuild the rows.
    Nachrichtenzentrum::MessageNotenWurdenImportiert(2, Menge());
    EXPECT_EQ(neuaufbau.size(), 1);
    // A rebuild resets the model and so loses the selection, unlike the repaint before it.
    EXPECT_TRUE(f->Liste()->AusgewaehlteZeilen().isEmpty());
}

TEST_F(GesamtlisteTest, EinNeuerDateinameGibtFensterUndFenstermenueDenNeuenTitel)
{
    auto* f = new Gesamtliste(Einstellung({1}));
    // The name is a plain field; the titles follow only with the message sent next.
    KUVRADaten::aktuelleDatei->DateiName = QStringLiteral("Jahrgang 2030.kvd");
    Nachrichtenzentrum::MessageNeuerDateiName();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Jahrgang 2030 - Gesamtliste - H1"));
    // The entry is found through the window's own index, so menu and window must agree on it.
    EXPECT_EQ(Nachrichtenzentrum::Menue().Eintrag(f->FensterIndex).Beschriftung, f->windowTitle());
}

// After each message that tells of a changed student, the window shows what
// an overall list opened afresh shows: in the block view too, whose unplaced
// subjects are copies taken from the rows, and with the columns a new
// subject needs.
TEST_F(GesamtlisteTest, JedeSchuelernachrichtBautDieZeileAusDemSchuelerNeu)
{
    BlockungPtr b = Blockung1({2});
    Dazu("Albers", "Anna", 1, {Fach("D", {1}), Fach("M", {1})});
    Dazu("Berg", "Ben", 2, {Fach("D", {1})});
    Gruppe(b, 0, "D", "1,2", {{"1", "1,2"}});
    Gruppe(b, 0, "M", "1", {{"2", ""}});
    // Looks the student up at each use, so that a case changes the student now in the document.
    const auto albers = [] { return KUVRADaten::alleSchueler->LiefereSchuelerbyID(1); };
    // One case: whether the block view is on, the change to the student and the message that
    // reports it. Change and message are kept apart so that the window is open before both.
    struct Fall
    {
        const char* name;
        bool bloecke;
        std::function<void()> aendern;
        std::function<void()> melden;
    };
    const QList<Fall> faelle = {
        {"a grade from a list", true,
         [&] { albers()->LiefereKurs(QStringLiteral("M"), 1)->Note = QStringLiteral("5"); },
         [] { Nachrichtenzentrum::MessageListeFachNoteGeaendert(1, QStringLiteral("M"), 1, QStringLiteral("5")); }},
        {"a check run", true,
         [&] { albers()->LiefereKurs(QStringLiteral("M"), 1)->Markierung->Setzen(QStringLiteral("1")); },
         [] {
             Menge geprueft;
             geprueft.Einfuegen(qint64 {1});
             Nachrichtenzentrum::MessageGeprueft(geprueft);
         }},
        {"a saved student with a new subject", false,
         [&] { albers()->Laufbahn->FachdatenAnfuegen(Fach("PH", {1}, "3")); },
         [] { Nachrichtenzentrum::MessageSchuelerGeaendert(1, 1); }},
    };
    // Without a display for marking 1 the check run would leave no trace in the copied text, and
    // that case would prove nothing.
    MarkierungZeigen(1, "*", true);
    // The cases share the document, so their changes add up: the third starts with the grade 5 and
    // the marking in place. That does no harm, since the comparison is with a new window and not
    // with a fixed text.
    for (const Fall& fall : faelle) {
        GesamtlisteEinstellungen e = Einstellung({1});
        e.NachBloecken = fall.bloecke;
        e.MitLeistung = true;
        e.MitMarkierungen = true;
        e.MitNoten = true;
        auto* f = new Gesamtliste(e);
        fall.aendern();
        fall.melden();
        // Opened only after the change, so it reads the student as he is now and serves as the
        // expected result.
        const Gesamtliste frisch(e);
        EXPECT_EQ(f->Inhalt().Kopieren({0, 1}), frisch.Inhalt().Kopieren({0, 1})) << fall.name;
        EXPECT_EQ(f->Liste()->Modell()->Spaltenzahl(), frisch.Liste()->Modell()->Spaltenzahl()) << fall.name;
        f->close();
    }
}

// The number column takes the largest row number: "101." and "1001." whole,
// since a number is painted ending where the sample ends.
TEST_F(GesamtlisteTest, DieNummernspalteFasstDieGroessteNummer)
{
    for (const qint64 n : {9, 101, 1001}) {
        // A new list for each size; otherwise the students of the previous pass would be counted
        // too.
        KUVRADaten::alleSchueler = std::make_shared<Schuelerliste>();
        VieleSchueler(std::min<qint64>(n, 99));
        // Adds students without subjects from number 100 on: none for 9, two for 101. Only their
        // number matters here.
        for (qint64 i = 100; i <= n; ++i)
            Dazu(QStringLiteral("Z%1").arg(i), QStringLiteral("V"), i);
        auto* f = new Gesamtliste(Einstellung({1}));
        const QFontMetricsF masse(f->Inhalt().Schrift());
        // Measured with the blank after the dot. The sample has one digit more than the largest
        // number needs from 101 on, "9999." for "101. ", and that digit leaves room for the blank.
        const QString nummer = QString::number(n) + QStringLiteral(". ");
        EXPECT_LE(masse.horizontalAdvance(nummer), masse.horizontalAdvance(f->Inhalt().Nummernmuster())) << n;
        EXPECT_EQ(f->Inhalt().Nummernmuster(),
                  n < 100        ? QStringLiteral("999.")
                      : n < 1000 ? QStringLiteral("9999.")
                                 : QStringLiteral("99999."));
        f->close();
    }
}

/*
 * Checks a list of collapsible sections on two levels: AufklappZeilen as plain rows without a
 * window, then the widgets Aufklappliste and AufklapplisteEinzel driven by mouse and wheel events.
 * Opening a section puts placeholder rows under its heading and closing removes them, so the
 * headings below change their row numbers. Both steps yield events, emitted as signals by the
 * widgets, that tell whoever fills a section its row and key. A row number in a test therefore
 * holds only for the state the calls before it have reached.
 */
#include "ui/controls/Aufklappliste.h"
#include "ui/controls/AufklapplisteEinzel.h"

#include "ui/core/Bildressourcen.h"
#include "ui/core/ListenModell.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

// Googletest finds this through the namespace of AufklappEreignis, so it has to stay outside the
// unnamed namespace below; otherwise failed comparisons would no longer print readable events.
void PrintTo(const AufklappEreignis& e, std::ostream* os)
{
    *os << (e.art == AufklappEreignis::Art::Eintragen ? "Eintragen(" : "Loeschen(") << e.Zeile << "," << e.Oben << ","
        << e.Schluessel.toStdString() << ")";
}

namespace
{
using Art = AufklappEreignis::Art;

AufklappEreignis Ein(qint64 zeile, const char* schluessel)
{
    // Oben is where the first row under the heading starts: one pixel of frame plus the rows of 20
    // pixels up to and including the heading. Row 2 gives 3 * 20 + 1 = 61.
    return {Art::Eintragen, zeile, (zeile + 1) * 20 + 1, QString::fromUtf8(schluessel)};
}

AufklappEreignis Aus(qint64 zeile, const char* schluessel)
{
    return {Art::Loeschen, zeile, 0, QString::fromUtf8(schluessel)};
}

// The rows written compactly: "+key" open, "-key" closed, "." a placeholder.
QString Bild(const AufklappZeilen& z)
{
    QString bild;
    for (qint64 i = 0; i < z.Anzahl(); ++i) {
        const AufklappZeile zeile = z.Zeile(i);
        bild += !zeile.IstUeberschrift()
            ? QStringLiteral(".")
            : (zeile.IstOffen() ? QStringLiteral("+") : QStringLiteral("-")) + zeile.Schluessel;
    }
    return bild;
}

// Sections a (2 rows), b (0 rows), c (3 rows), all closed.
AufklappZeilen Drei(bool einzel)
{
    // Closed, a, b and c stand at rows 0, 1 and 2. With a open, b moves to row 3 and c to row 4,
    // which the row numbers in the tests rely on.
    AufklappZeilen z(einzel);
    z.NeueZeile(QStringLiteral("A"), 2, QStringLiteral("a"), false);
    z.NeueZeile(QStringLiteral("B"), 0, QStringLiteral("b"), false);
    z.NeueZeile(QStringLiteral("C"), 3, QStringLiteral("c"), false);
    return z;
}
} // namespace

TEST(AufklappZeilen, MehrereOffenJedeAenderungMeldetAlleOffenenNeu)
{
    AufklappZeilen z = Drei(false);
    EXPECT_EQ(Bild(z), QStringLiteral("-a-b-c"));
    EXPECT_EQ(z.Aufklappen(2), QList<AufklappEreignis>({Ein(2, "c")}));
    EXPECT_EQ(Bild(z), QStringLiteral("-a-b+c..."));
    // c was opened at row 2 and now stands at row 4, below the two rows of a. It is announced
    // again although it stays open, since its position changed from 61 to 101.
    EXPECT_EQ(z.Aufklappen(0), QList<AufklappEreignis>({Ein(0, "a"), Ein(4, "c")}));
    EXPECT_EQ(Bild(z), QStringLiteral("+a..-b+c..."));
    EXPECT_EQ(z.Klick(0), QList<AufklappEreignis>({Aus(0, "a"), Ein(2, "c")}));
    EXPECT_EQ(Bild(z), QStringLiteral("-a-b+c..."));
    // A new open heading announces every open section again.
    EXPECT_EQ(z.NeueZeile(QStringLiteral("D"), 1, QStringLiteral("d"), true),
              QList<AufklappEreignis>({Ein(2, "c"), Ein(6, "d")}));
    EXPECT_EQ(Bild(z), QStringLiteral("-a-b+c...+d."));
}

TEST(AufklappZeilen, EinzelnSchliesstDenAnderenUndVerschiebtDieZeile)
{
    AufklappZeilen z = Drei(true);
    EXPECT_EQ(z.Aufklappen(0), QList<AufklappEreignis>({Ein(0, "a")}));
    EXPECT_EQ(Bild(z), QStringLiteral("+a..-b-c"));
    // c was clicked at row 4; closing a moves it up by a's 2 rows.
    EXPECT_EQ(z.Klick(4), QList<AufklappEreignis>({Aus(0, "a"), Ein(2, "c")}));
    EXPECT_EQ(Bild(z), QStringLiteral("-a-b+c..."));
    // The open section below is closed when one above opens.
    EXPECT_EQ(z.Klick(0), QList<AufklappEreignis>({Aus(2, "c"), Ein(0, "a")}));
    EXPECT_EQ(Bild(z), QStringLiteral("+a..-b-c"));
    EXPECT_EQ(z.Zuklappen(0), QList<AufklappEreignis>({Aus(0, "a")}));
    EXPECT_EQ(z.NeueZeile(QStringLiteral("D"), 1, QStringLiteral("d"), true), QList<AufklappEreignis>({Ein(3, "d")}));
    // An added open heading also obeys the rule of one open section: d closes and loses its
    // placeholder, so E ends at row 4 and not at row 5.
    EXPECT_EQ(z.NeueZeile(QStringLiteral("E"), 0, QStringLiteral("e"), true),
              QList<AufklappEreignis>({Aus(3, "d"), Ein(4, "e")}));
    EXPECT_EQ(Bild(z), QStringLiteral("-a-b-c-d+e"));
}

TEST(AufklappZeilen, AbschnittOhneZeilenOeffnetUndSchliesstMitSeinenEreignissen)
{
    for (bool einzel : {false, true}) {
        AufklappZeilen z = Drei(einzel);
        // With no rows to insert the event is still raised, and its position lies directly under
        // the heading: 2 * 20 + 1 = 41.
        EXPECT_EQ(z.Klick(1), QList<AufklappEreignis>({Ein(1, "b")}));
        EXPECT_EQ(Bild(z), QStringLiteral("-a+b-c"));
        EXPECT_EQ(z.Klick(1), QList<AufklappEreignis>({Aus(1, "b")}));
        EXPECT_EQ(Bild(z), QStringLiteral("-a-b-c"));
    }
}

TEST(AufklappZeilen, PlatzhalterUndFremdeZeilenAendernNichts)
{
    for (bool einzel : {false, true}) {
        AufklappZeilen z = Drei(einzel);
        z.Aufklappen(0);
        for (qint64 r : {1, 2, -1, 99})
            EXPECT_TRUE(z.Klick(r).isEmpty()) << r;
        // Asking for the state a heading already has yields no events: a is open, and row 3 is the
        // closed b.
        EXPECT_TRUE(z.Aufklappen(0).isEmpty());
        EXPECT_TRUE(z.Zuklappen(3).isEmpty());
        EXPECT_EQ(Bild(z), QStringLiteral("+a..-b-c"));
    }
}

TEST(AufklappZeilen, KorrigiereZeile)
{
    AufklappZeilen z = Drei(false);
    z.Aufklappen(0);
    z.KorrigiereZeile(QStringLiteral("a"), 4);
    EXPECT_EQ(Bild(z), QStringLiteral("+a....-b-c"));
    z.KorrigiereZeile(QStringLiteral("a"), 1);
    EXPECT_EQ(Bild(z), QStringLiteral("+a.-b-c"));
    // A closed section changes only its count, which shows at the next opening.
    z.KorrigiereZeile(QStringLiteral("c"), 1);
    EXPECT_EQ(Bild(z), QStringLiteral("+a.-b-c"));
    // With one row left under a, c stands at row 3. It opens with the corrected count of 1 in
    // place of 3.
    z.Aufklappen(3);
    EXPECT_EQ(Bild(z), QStringLiteral("+a.-b+c."));
    // An unknown key, and the empty key of the placeholders, change nothing.
    z.KorrigiereZeile(QStringLiteral("x"), 5);
    z.KorrigiereZeile(QString(), 5);
    EXPECT_EQ(Bild(z), QStringLiteral("+a.-b+c."));
    AufklappZeilen leer(true);
    leer.KorrigiereZeile(QStringLiteral("a"), 3);
    EXPECT_EQ(leer.Anzahl(), 0);
}

TEST(AufklappZeilen, HoeheUndReset)
{
    AufklappZeilen alle(false);
    AufklappZeilen einzel(true);
    // An empty list measures 0 when several sections may be open, but keeps 2 pixels in single
    // mode.
    EXPECT_EQ(alle.Hoehe(), 0);
    EXPECT_EQ(einzel.Hoehe(), 2);
    AufklappZeilen z = Drei(false);
    z.Aufklappen(2);
    EXPECT_EQ(z.Hoehe(), 6 * 20 + 2);
    z.Reset();
    EXPECT_EQ(z.Anzahl(), 0);
    EXPECT_EQ(z.Hoehe(), 0);
}

class AufklapplisteTest : public ::testing::Test
{
protected:
    // Shows a list with three closed sections. UpdateHoehe has to come after the rows, since it
    // replaces the 300 pixels of resize by the height they need. Waiting for exposure lets the
    // mouse events that follow meet a laid-out window.
    void Aufbauen(Aufklappliste& liste)
    {
        liste.resize(250, 300);
        liste.SetzeZeilenhoehe(20);
        liste.Reset();
        liste.NeueZeile(QStringLiteral("Allgemein"), 2, QStringLiteral("abt01"), false);
        liste.NeueZeile(QStringLiteral("Leer"), 0, QStringLiteral("abt02"), false);
        liste.NeueZeile(QStringLiteral("Spalten"), 3, QStringLiteral("abt03"), false);
        liste.UpdateHoehe();
        liste.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&liste));
    }

    // Column 1 holds the visible label. The point comes from the current layout, so it has to be
    // asked for again after each opening or closing.
    static QPoint Zeile(const Aufklappliste& liste, int r)
    {
        return liste.visualRect(liste.model()->index(r, 1)).center();
    }
};

TEST_F(AufklapplisteTest, KlickOeffnetUndSchliesstMitDenSignalen)
{
    Aufklappliste liste;
    // Attached before the rows are entered, so that the tester also watches the reset and the
    // filling; Fatal aborts the run when the model breaks Qt's rules.
    QAbstractItemModelTester pruefer(liste.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    Aufbauen(liste);
    EXPECT_EQ(liste.height(), 3 * 20 + 2);
    // The state lies in the hidden columns, as roles of each cell.
    EXPECT_EQ(liste.model()->columnCount(), 2);
    EXPECT_EQ(liste.model()->index(0, 1).data().toString(), QStringLiteral("Allgemein"));
    EXPECT_EQ(liste.model()->index(0, 0).data(ListenModell::SpaltenRolle(4)).toString(), QStringLiteral("zu"));
    EXPECT_EQ(liste.model()->index(0, 0).data(ListenModell::SpaltenRolle(3)).toString(), QStringLiteral("abt01"));
    QSignalSpy ein(&liste, &Aufklappliste::InhalteEintragen);
    QSignalSpy aus(&liste, &Aufklappliste::InhalteLoeschen);
    // Plays an owner that resizes the list in its handler. Were the rows inserted only after the
    // signal, the height checked below would stay at 62 instead of reaching 102.
    QObject::connect(&liste, &Aufklappliste::InhalteEintragen, &liste, [&liste] { liste.UpdateHoehe(); });
    QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, Zeile(liste, 0));
    ASSERT_EQ(ein.count(), 1);
    EXPECT_EQ(ein.at(0), QVariantList({qint64(0), qint64(21), QStringLiteral("abt01")}));
    // The owner's handler already sees the new rows.
    EXPECT_EQ(liste.model()->rowCount(), 5);
    EXPECT_EQ(liste.height(), 5 * 20 + 2);
    // The first placeholder row lies where the event says.
    EXPECT_EQ(liste.visualRect(liste.model()->index(1, 1)).top() + liste.frameWidth(), 21);
    // A placeholder row does nothing and selects nothing.
    QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, Zeile(liste, 1));
    EXPECT_EQ(ein.count(), 1);
    EXPECT_EQ(aus.count(), 0);
    EXPECT_FALSE(liste.selectionModel()->hasSelection());
    // The empty section opens and closes too.
    QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, Zeile(liste, 3));
    // The first click gave one signal. Opening abt02 at row 3 announces the still open abt01 again
    // and then abt02 itself, which makes three.
    EXPECT_EQ(ein.count(), 3);
    EXPECT_TRUE(liste.Zeilen().Zeile(3).IstOffen());
    QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, Zeile(liste, 3));
    ASSERT_EQ(aus.count(), 1);
    EXPECT_EQ(aus.at(0), QVariantList({qint64(3), QStringLiteral("abt02")}));
}

TEST_F(AufklapplisteTest, EinzelHaeltHoechstensEinenAbschnittOffen)
{
    AufklapplisteEinzel liste;
    Aufbauen(liste);
    QSignalSpy ein(&liste, &Aufklappliste::InhalteEintragen);
    QSignalSpy aus(&liste, &Aufklappliste::InhalteLoeschen);
    QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, Zeile(liste, 0));
    // Row 4 is abt03 only while the two rows of abt01 are open. The click closes abt01, so abt03
    // is reported at row 2 with the position 3 * 20 + 1 = 61.
    QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, Zeile(liste, 4));
    EXPECT_EQ(aus.count(), 1);
    ASSERT_EQ(ein.count(), 2);
    EXPECT_EQ(ein.at(1), QVariantList({qint64(2), qint64(61), QStringLiteral("abt03")}));
    EXPECT_EQ(liste.model()->rowCount(), 6);
    liste.Reset();
    liste.UpdateHoehe();
    EXPECT_EQ(liste.height(), 2);
}

TEST_F(AufklapplisteTest, DasRadRolltNieUndDieBilderSindGezeichnet)
{
    Aufklappliste liste;
    Aufbauen(liste);
    liste.Aufklappen(0);
    liste.Aufklappen(4);
    ASSERT_EQ(liste.model()->rowCount(), 8);
    // One wheel notch downwards. Accepting the event without scrolling also keeps Qt from passing
    // it on to a parent widget.
    QWheelEvent rad(QPointF(20, 20), liste.mapToGlobal(QPointF(20, 20)), {}, QPoint(0, -120), Qt::NoButton, {},
                    Qt::NoScrollPhase, false);
    QApplication::sendEvent(liste.viewport(), &rad);
    EXPECT_TRUE(rad.isAccepted());
    EXPECT_EQ(liste.verticalScrollBar()->value(), 0);
    for (const char* name : {"LEISTE1.JPG", "LEISTEAUF.JPG", "LEISTEZU.JPG"}) {
        const QPixmap bild = Bildressourcen::Bild(QLatin1String(name));
        EXPECT_FALSE(bild.isNull()) << name;
        EXPECT_EQ(bild.height(), 24) << name;
    }
    // The open and the closed mark differ.
    EXPECT_NE(Bildressourcen::Bild(QStringLiteral("LEISTEAUF.JPG")).toImage(),
              Bildressourcen::Bild(QStringLiteral("LEISTEZU.JPG")).toImage());
}

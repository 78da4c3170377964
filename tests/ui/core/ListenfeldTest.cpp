#include "ui/core/ListenDelegate.h"
#include "ui/core/ListenModell.h"
#include "ui/core/ListenZeichner.h"
#include "ui/core/Listenfeld.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// A model over the owner's own rows, as a window over a model list builds it:
// four columns named by an enum, the texts computed from the row.
class Tabelle : public ListenModell
{
public:
    enum Spalte { Name, Kurs, Note, Bemerkung };
    Tabelle()
        : ListenModell({{"Name"}, {"Kurs"}, {"Note"}, {"Bemerkung"}})
    {
    }
    std::vector<QString> zeilen {"a", "b", "c"};

    qint64 Zeilenzahl() const override { return qint64(zeilen.size()); }
    QString Text(qint64 zeile, qint64 spalte) const override
    {
        return zeilen.at(size_t(zeile)) + QString::number(spalte);
    }
};

// The window's side: hooks and handlers that record what reaches them.
class Fenster : public ListenZeichner
{
public:
    qint64 roteSpalte = -1;
    bool druckVerbrauchen = false;
    QList<QPair<qint64, qint64>> gedrueckt;
    QList<QPair<qint64, qint64>> textGemalt;
    int verschluckteTasten = 0;

    bool PaintCellBackground(QPainter& g, qint64, qint64 spalte, const QRect& rechteck, QStyle::State) override
    {
        g.fillRect(rechteck, spalte == roteSpalte ? Qt::red : Qt::white);
        return true;
    }
    bool PaintCellText(QPainter&, qint64 zeile, qint64 spalte, const QRect&, QStyle::State) override
    {
        textGemalt << qMakePair(zeile, spalte);
        return true;
    }
    bool CellPressed(qint64 zeile, qint64 spalte, const QPoint&) override
    {
        gedrueckt << qMakePair(zeile, spalte);
        return druckVerbrauchen;
    }
    bool CellKeyDown(qint64, qint64, const QKeyEvent& taste) override
    {
        if (taste.key() != Qt::Key_X)
            return false;
        ++verschluckteTasten;
        return true;
    }
};

QImage Bild(QWidget& w)
{
    QImage bild(w.size(), QImage::Format_ARGB32);
    bild.fill(Qt::black);
    w.render(&bild);
    return bild;
}

QPoint Mitte(const Listenfeld& liste, qint64 zeile, qint64 spalte)
{
    return liste.ZellRechteck(zeile, spalte).center();
}

// What happened, in order, as one line.
std::string Folge(const QStringList& folge)
{
    return folge.join(QStringLiteral(" | ")).toStdString();
}
} // namespace

TEST(ListenModell, DreiMalVierBestehtDenModellpruefer)
{
    Tabelle modell;
    QAbstractItemModelTester pruefer(&modell, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(modell.rowCount(), 3);
    EXPECT_EQ(modell.columnCount(), 4);
    EXPECT_EQ(modell.index(1, Tabelle::Note).data().toString(), QStringLiteral("b2"));
    EXPECT_EQ(modell.headerData(Tabelle::Kurs, Qt::Horizontal).toString(), QStringLiteral("Kurs"));

    // The owner drives the notifications; the tester watches each of them.
    QSignalSpy eingefuegt(&modell, &QAbstractItemModel::rowsInserted);
    QSignalSpy geaendert(&modell, &QAbstractItemModel::dataChanged);
    modell.ZeilenEinfuegen(1, 2, [&] { modell.zeilen.insert(modell.zeilen.begin() + 1, {"x", "y"}); });
    ASSERT_EQ(eingefuegt.size(), 1);
    EXPECT_EQ(eingefuegt.at(0).at(1).toInt(), 1);
    EXPECT_EQ(eingefuegt.at(0).at(2).toInt(), 2);
    EXPECT_EQ(modell.index(2, Tabelle::Name).data().toString(), QStringLiteral("y0"));
    modell.zeilen[0] = "z";
    modell.ZeileGeaendert(0);
    EXPECT_EQ(geaendert.size(), 1);
    modell.ZeilenEntfernen(0, 1, [&] { modell.zeilen.erase(modell.zeilen.begin()); });
    modell.Neuaufbau([&] { modell.zeilen.clear(); });
    EXPECT_EQ(modell.rowCount(), 0);
    modell.AllesGeaendert(); // nothing to announce in an empty model
    EXPECT_EQ(geaendert.size(), 1);
}

TEST(ListenModell, VersteckteSpaltenSindRollenDerZeile)
{
    // Column 0 carries the student's internal number, column 2 an index: the
    // view shows columns 1 and 3, the window keeps its numbering.
    Listeninhalt modell({{"ID", true}, {"Name"}, {"Index", true}, {"Kurs"}});
    QAbstractItemModelTester pruefer(&modell, QAbstractItemModelTester::FailureReportingMode::Fatal);
    modell.NeueZeile({"4711", "Meier", "7", "M-LK1"});
    modell.NeueZeile({"4712", "Schulz"});
    EXPECT_EQ(modell.columnCount(), 2);
    EXPECT_EQ(modell.Spalte(0), 1);
    EXPECT_EQ(modell.Spalte(1), 3);
    EXPECT_EQ(modell.Spalte(2), -1);
    EXPECT_EQ(modell.Ansichtsspalte(2), -1);
    EXPECT_EQ(modell.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Kurs"));
    const QModelIndex kurs = modell.index(0, 1);
    EXPECT_EQ(kurs.data().toString(), QStringLiteral("M-LK1"));
    EXPECT_EQ(kurs.data(ListenModell::SpaltenRolle(0)).toString(), QStringLiteral("4711"));
    EXPECT_EQ(kurs.data(ListenModell::SpaltenRolle(2)).toString(), QStringLiteral("7"));
    EXPECT_EQ(modell.Zelle(1, 3), QString());

    // A change in a hidden column announces the whole row.
    QSignalSpy geaendert(&modell, &QAbstractItemModel::dataChanged);
    modell.SetzeZelle(1, 0, QStringLiteral("4713"));
    ASSERT_EQ(geaendert.size(), 1);
    EXPECT_EQ(geaendert.at(0).at(0).toModelIndex(), modell.index(1, 0));
    EXPECT_EQ(geaendert.at(0).at(1).toModelIndex(), modell.index(1, 1));
    EXPECT_EQ(modell.index(1, 0).data(ListenModell::SpaltenRolle(0)).toString(), QStringLiteral("4713"));

    // Outside the list: empty texts, ignored writes, no crash.
    modell.SetzeZelle(5, 0, QStringLiteral("x"));
    modell.SetzeZelle(0, 9, QStringLiteral("x"));
    modell.ZeileEntfernen(-1);
    EXPECT_EQ(modell.Zelle(-1, 0), QString());
    EXPECT_EQ(modell.Zelle(0, 4), QString());
    EXPECT_EQ(geaendert.size(), 1);
}

TEST(ListenModell, KinderEinerAufgeklapptenZeileFolgenIhrUndVerschwindenBeimZuklappen)
{
    // A group row carries its members in a hidden column; opening it adds one
    // row per member below it, closing it removes them.
    Listeninhalt modell({{"Name"}, {"Mitglieder", true}});
    QAbstractItemModelTester pruefer(&modell, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QObject::connect(&modell, &ListenModell::ZeileAufgeklappt, [&](qint64 zeile) {
        for (const QString& m : modell.Zelle(zeile, 1).split(',', Qt::SkipEmptyParts))
            modell.NeueZeile({m});
    });
    modell.NeueZeile({"Laufbahn", ",Pflicht,Klausuren,"}, true);
    modell.NeueZeile({"Zulassung"});
    modell.NeueZeile({"Abitur", ",Fächer,"}, true);

    // From the last row to the first, as the windows do, so no row to visit moves.
    for (qint64 z = modell.Zeilenzahl() - 1; z >= 0; --z)
        modell.Aufklappen(z);
    QStringList namen;
    for (qint64 z = 0; z < modell.Zeilenzahl(); ++z)
        namen << modell.Zelle(z, 0) + QString::number(modell.Tiefe(z));
    EXPECT_EQ(namen, QStringList({"Laufbahn0", "Pflicht1", "Klausuren1", "Zulassung0", "Abitur0", "Fächer1"}));
    EXPECT_TRUE(modell.Aufgeklappt(0));
    EXPECT_FALSE(modell.Aufgeklappt(3));

    // Rows appended outside an opening go to the end, on the top level.
    EXPECT_EQ(modell.NeueZeile({"Ende"}), 6);
    EXPECT_EQ(modell.Tiefe(6), 0);

    QSignalSpy zu(&modell, &ListenModell::ZeileZugeklappt);
    modell.Zuklappen(0);
    ASSERT_EQ(zu.size(), 1);
    EXPECT_EQ(zu.at(0).at(0).toLongLong(), 0);
    EXPECT_EQ(modell.Zeilenzahl(), 5);
    EXPECT_EQ(modell.Zelle(1, 0), QStringLiteral("Zulassung"));
    // Opening again rebuilds the members from the cells.
    modell.Umklappen(0);
    EXPECT_EQ(modell.Zeilenzahl(), 7);
    EXPECT_EQ(modell.Zelle(2, 0), QStringLiteral("Klausuren"));
    // Removing an open row takes its children along; a plain row does not open.
    modell.ZeileEntfernen(0);
    EXPECT_EQ(modell.Zelle(0, 0), QStringLiteral("Zulassung"));
    modell.Aufklappen(0);
    EXPECT_FALSE(modell.Aufgeklappt(0));
    EXPECT_EQ(modell.Zeilenzahl(), 4);
}

TEST(Listenfeld, EinHakenDerSpalteZweiRotMaltFaerbtGenauDieseSpalte)
{
    Tabelle modell;
    Fenster fenster;
    fenster.roteSpalte = Tabelle::Note;
    Listenfeld liste;
    liste.SetzeModell(&modell);
    liste.SetzeZeichner(&fenster);
    liste.SetzeUeberschriftZeigen(false);
    liste.setFrameShape(QFrame::NoFrame);
    liste.resize(400, 200);
    liste.SetzeSpaltenbreiten(QStringLiteral("100,100,100,*"));
    liste.show();
    ASSERT_EQ(liste.columnWidth(3), 100);

    const QImage bild = Bild(liste);
    const QPoint versatz = liste.viewport()->mapTo(&liste, QPoint(0, 0));
    const QRect rot = liste.ZellRechteck(0, Tabelle::Note).translated(versatz);
    const int unten = liste.ZellRechteck(2, 0).translated(versatz).bottom();
    for (int y = versatz.y(); y <= unten; ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const bool inSpalte = x >= rot.left() && x <= rot.right();
            ASSERT_EQ(bild.pixelColor(x, y) == QColor(Qt::red), inSpalte) << "x " << x << " y " << y;
        }
    // The text hook ran for every cell with the window's row and column.
    EXPECT_TRUE(fenster.textGemalt.contains(qMakePair(qint64(2), qint64(Tabelle::Bemerkung))));
}

TEST(Listenfeld, DieHakenNennenDieSpalteInDerZaehlungDesFensters)
{
    // Hidden column 0 shifts the view's columns; the window's column 2 is the
    // view's column 1, and the hook paints it by the window's number.
    Listeninhalt modell({{"ID", true}, {"Name"}, {"Kurs"}, {"Note"}});
    modell.NeueZeile({"1", "a", "b", "c"});
    Fenster fenster;
    fenster.roteSpalte = 2;
    Listenfeld liste;
    liste.SetzeModell(&modell);
    liste.SetzeZeichner(&fenster);
    liste.SetzeSpaltenbreiten(QStringLiteral("0,80,80,80"));
    liste.resize(300, 100);
    liste.show();
    EXPECT_EQ(liste.columnWidth(1), 80);
    EXPECT_TRUE(liste.ZellRechteck(0, 0).isNull());
    const QImage bild = Bild(liste);
    const QPoint versatz = liste.viewport()->mapTo(&liste, QPoint(0, 0));
    for (qint64 spalte : {1, 2, 3}) {
        const QPoint p = liste.ZellRechteck(0, spalte).translated(versatz).center();
        EXPECT_EQ(bild.pixelColor(p) == QColor(Qt::red), spalte == 2) << spalte;
    }
    EXPECT_FALSE(fenster.textGemalt.contains(qMakePair(qint64(0), qint64(0))));
}

TEST(Listenfeld, DerTextHakenWaehltDieFarbeUndDieListeSchreibt)
{
    class Rot : public ListenZeichner
    {
    public:
        bool PaintCellText(QPainter& g, qint64, qint64 spalte, const QRect&, QStyle::State) override
        {
            g.setPen(spalte == 1 ? Qt::red : Qt::black);
            return false;
        }
    } rot;
    Listeninhalt modell({{"A"}, {"B"}});
    modell.NeueZeile({"██████", "██████"});
    Listenfeld liste;
    liste.SetzeModell(&modell);
    liste.SetzeZeichner(&rot);
    liste.resize(300, 100);
    liste.SetzeSpaltenbreiten(QStringLiteral("50%,50%"));
    liste.show();
    const QImage bild = Bild(liste);
    const QPoint versatz = liste.viewport()->mapTo(&liste, QPoint(0, 0));
    auto zaehleRot = [&](qint64 spalte) {
        int n = 0;
        const QRect r = liste.ZellRechteck(0, spalte).translated(versatz);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += bild.pixelColor(x, y) == QColor(Qt::red);
        return n;
    };
    EXPECT_EQ(zaehleRot(0), 0);
    EXPECT_GT(zaehleRot(1), 0);
}

TEST(Listenfeld, DoppelklickAufZeileEinsErreichtDasFensterMitZeileEins)
{
    Tabelle modell;
    Listenfeld liste;
    liste.SetzeModell(&modell);
    liste.resize(400, 200);
    liste.show();
    QList<QPair<qint64, qint64>> erreicht;
    QObject::connect(&liste, &Listenfeld::DoppelKlick,
                     [&](qint64 zeile, qint64 spalte) { erreicht << qMakePair(zeile, spalte); });
    QTest::mouseDClick(liste.viewport(), Qt::LeftButton, {}, Mitte(liste, 1, Tabelle::Kurs));
    ASSERT_EQ(erreicht.size(), 1);
    EXPECT_EQ(erreicht.at(0), qMakePair(qint64(1), qint64(Tabelle::Kurs)));
}

TEST(Listenfeld, EinVerbrauchterDruckWaehltNichtsAus)
{
    Tabelle modell;
    Fenster fenster;
    Listenfeld liste;
    liste.SetzeModell(&modell);
    liste.SetzeZeichner(&fenster);
    liste.resize(400, 200);
    liste.show();
    QSignalSpy auswahl(&liste, &Listenfeld::AuswahlGeaendert);

    fenster.druckVerbrauchen = true;
    QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, Mitte(liste, 2, Tabelle::Note));
    EXPECT_EQ(fenster.gedrueckt, (QList<QPair<qint64, qint64>> {{2, Tabelle::Note}}));
    EXPECT_EQ(liste.AusgewaehlteZeile(), -1);
    EXPECT_EQ(auswahl.size(), 0);

    fenster.druckVerbrauchen = false;
    QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, Mitte(liste, 2, Tabelle::Note));
    EXPECT_EQ(liste.AusgewaehlteZeile(), 2);
    EXPECT_EQ(auswahl.size(), 1);

    liste.SetzeAuswahl(Listenfeld::Auswahl::Mehrfach);
    liste.ZeileAuswaehlen(0);
    EXPECT_EQ(liste.AusgewaehlteZeilen(), (QList<qint64> {0, 2}));
    EXPECT_TRUE(liste.ZeileAusgewaehlt(0));
    EXPECT_FALSE(liste.ZeileAusgewaehlt(1));
    liste.AuswahlAufheben();
    EXPECT_EQ(liste.AusgewaehlteZeile(), -1);
}

TEST(Listenfeld, DieKlappmarkeOeffnetUndSchliesstEineZeile)
{
    Listeninhalt modell({{"Name"}});
    Listenfeld liste;
    liste.SetzeModell(&modell);
    liste.SetzeAufklappbar(true);
    liste.resize(300, 200);
    liste.show();
    QSignalSpy auf(&liste, &Listenfeld::ZeileAufgeklappt);
    QSignalSpy zu(&liste, &Listenfeld::ZeileZugeklappt);
    QObject::connect(&liste, &Listenfeld::ZeileAufgeklappt, [&](qint64) { modell.NeueZeile({"Kind"}); });
    modell.NeueZeile({"Gruppe"}, true);
    modell.NeueZeile({"Einzeln"});

    const QRect zelle = liste.ZellRechteck(0, 0);
    const QPoint marke(zelle.left() + ListenDelegate::Einzug / 2, zelle.center().y());
    QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, marke);
    ASSERT_EQ(auf.size(), 1);
    EXPECT_EQ(auf.at(0).at(0).toLongLong(), 0);
    EXPECT_EQ(modell.Zelle(1, 0), QStringLiteral("Kind"));
    EXPECT_EQ(modell.Tiefe(1), 1);
    EXPECT_EQ(liste.AusgewaehlteZeile(), -1); // the mark does not select

    // A click beside the mark selects; a plain row has no mark.
    QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, Mitte(liste, 2, 0));
    EXPECT_EQ(liste.AusgewaehlteZeile(), 2);
    EXPECT_EQ(modell.Zeilenzahl(), 3);

    liste.ZeileUmklappen(0);
    EXPECT_EQ(zu.size(), 1);
    EXPECT_EQ(modell.Zeilenzahl(), 2);
}

TEST(Listenfeld, BearbeitenMeldetTastenAenderungenUndDasEnde)
{
    Listeninhalt modell({{"Fach"}, {"Note"}});
    modell.NeueZeile({"M", "10"});
    modell.NeueZeile({"D", "12"});
    Fenster fenster;
    Listenfeld liste;
    liste.SetzeModell(&modell);
    liste.SetzeZeichner(&fenster);
    liste.resize(300, 200);
    liste.show();
    QSignalSpy geaendert(&liste, &Listenfeld::ZellTextGeaendert);
    QSignalSpy beendet(&liste, &Listenfeld::ZelleBearbeitet);

    EXPECT_FALSE(liste.ZelleBearbeiten(5, 1));
    ASSERT_TRUE(liste.ZelleBearbeiten(1, 1));
    auto* feld = liste.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(feld, nullptr);
    feld->selectAll();
    QTest::keyClicks(feld, QStringLiteral("1x3"));
    EXPECT_EQ(fenster.verschluckteTasten, 1);
    EXPECT_EQ(feld->text(), QStringLiteral("13"));
    EXPECT_EQ(geaendert.size(), 2);
    EXPECT_EQ(geaendert.at(0), (QList<QVariant> {qint64(1), qint64(1)}));
    QTest::keyClick(feld, Qt::Key_Return);
    QCoreApplication::processEvents(); // the editor commits through a queued call
    ASSERT_EQ(beendet.size(), 1);
    EXPECT_EQ(beendet.at(0), (QList<QVariant> {qint64(1), qint64(1)}));
    EXPECT_EQ(modell.Zelle(1, 1), QStringLiteral("13"));
}

TEST(Listenfeld, EinKlickKreuztAnOeffnetDenEditorOderMeldetDieUeberschrift)
{
    using Art = ListenSpalte::Art;
    Listeninhalt modell(
        {{"Baustein"}, {"", false, Qt::AlignCenter, Art::Ankreuzfeld}, {"Text", false, {}, Art::Bearbeitbar}});
    QAbstractItemModelTester pruefer(&modell, QAbstractItemModelTester::FailureReportingMode::Fatal);
    modell.NeueZeile({"Bemerkung", "", "gut"});
    modell.NeueZeile({"Versetzung", "", ""});
    modell.SetzeAngekreuzt(1, 1, true);
    Listenfeld liste;
    liste.SetzeModell(&modell);
    liste.resize(400, 200);
    liste.SetzeSpaltenbreiten(QStringLiteral("150,25,*"));
    liste.show();
    QSignalSpy beendet(&liste, &Listenfeld::ZelleBearbeitet);
    QSignalSpy ueberschrift(&liste, &Listenfeld::UeberschriftGedrueckt);

    EXPECT_EQ(modell.index(1, 1).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_FALSE(modell.index(0, 0).data(Qt::CheckStateRole).isValid());
    QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, Mitte(liste, 0, 1));
    QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, Mitte(liste, 1, 1));
    EXPECT_TRUE(modell.Angekreuzt(0, 1));
    EXPECT_FALSE(modell.Angekreuzt(1, 1));
    ASSERT_EQ(beendet.size(), 2);
    EXPECT_EQ(beendet.at(0), (QList<QVariant> {qint64(0), qint64(1)}));
    EXPECT_EQ(liste.AusgewaehlteZeile(), 1); // the press selects the row as well

    // A text column opens nothing; an editable one its editor.
    QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, Mitte(liste, 0, 0));
    EXPECT_EQ(liste.viewport()->findChild<QLineEdit*>(), nullptr);
    QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, Mitte(liste, 0, 2));
    auto* feld = liste.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(feld, nullptr);
    EXPECT_EQ(feld->text(), QStringLiteral("gut"));

    QHeaderView* kopf = liste.horizontalHeader();
    QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {},
                      QPoint(kopf->sectionViewportPosition(2) + 5, kopf->height() / 2));
    ASSERT_EQ(ueberschrift.size(), 1);
    EXPECT_EQ(ueberschrift.at(0).at(0).toLongLong(), 2);
}

// A finished edit reaches ZelleAbgeschlossen once, from a queued call after
// the press or the editor's close, a tick as a typed text; the report
// follows its row while rows above go, and a row gone reports nothing.
TEST(Listenfeld, ZelleAbgeschlossenKommtNachDemEditorUndFolgtSeinerZeile)
{
    using Art = ListenSpalte::Art;
    Listeninhalt modell(
        {{"Name"}, {"", false, Qt::AlignCenter, Art::Ankreuzfeld}, {"Text", false, {}, Art::Bearbeitbar}});
    for (const char* name : {"a", "b", "c", "d"})
        modell.NeueZeile({name, "", ""});
    Listenfeld liste;
    liste.SetzeModell(&modell);
    liste.resize(400, 200);
    liste.SetzeSpaltenbreiten(QStringLiteral("150,25,*"));
    liste.show();
    QList<QPair<qint64, qint64>> bearbeitet;
    QList<QPair<qint64, qint64>> gemeldet;
    QObject::connect(&liste, &Listenfeld::ZelleBearbeitet,
                     [&](qint64 zeile, qint64 spalte) { bearbeitet << qMakePair(zeile, spalte); });
    QObject::connect(&liste, &Listenfeld::ZelleAbgeschlossen,
                     [&](qint64 zeile, qint64 spalte) { gemeldet << qMakePair(zeile, spalte); });
    // Waits until every report asked for so far has come: the reports and
    // the actions run in the order asked.
    const auto abwarten = [&liste] {
        bool fertig = false;
        liste.Nachher([&fertig] { fertig = true; });
        return QTest::qWaitFor([&fertig] { return fertig; }, 5000);
    };
    using Zellen = QList<QPair<qint64, qint64>>;

    // A tick: reported inside the press as edited, finished afterwards.
    QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, Mitte(liste, 1, 1));
    EXPECT_EQ(bearbeitet, (Zellen {{1, 1}}));
    EXPECT_TRUE(gemeldet.isEmpty()) << "reported inside the press";
    ASSERT_TRUE(abwarten());
    EXPECT_EQ(gemeldet, (Zellen {{1, 1}}));

    // A text: leaving the cell commits and closes the editor; the report
    // comes after that, once.
    gemeldet.clear();
    ASSERT_TRUE(liste.ZelleBearbeiten(2, 2));
    auto* feld = liste.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(feld, nullptr);
    QTest::keyClicks(feld, QStringLiteral("neu"));
    QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, Mitte(liste, 0, 0));
    EXPECT_EQ(modell.Zelle(2, 2), QStringLiteral("neu"));
    EXPECT_EQ(liste.indexWidget(modell.index(2, 2)), nullptr) << "the editor is closed";
    EXPECT_EQ(bearbeitet.last(), qMakePair(qint64(2), qint64(2)));
    EXPECT_TRUE(gemeldet.isEmpty()) << "reported inside the editor's close";
    ASSERT_TRUE(abwarten());
    EXPECT_EQ(gemeldet, (Zellen {{2, 2}}));

    // Row "c" ticked, then the row above it removed: "c", now row 1, is named.
    gemeldet.clear();
    QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, Mitte(liste, 2, 1));
    modell.ZeileEntfernen(0);
    ASSERT_TRUE(abwarten());
    EXPECT_EQ(gemeldet, (Zellen {{1, 1}}));
    ASSERT_EQ(modell.Zelle(1, 0), QStringLiteral("c"));

    // Row "c" ticked again and removed before the report: nothing is reported.
    gemeldet.clear();
    QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, Mitte(liste, 1, 1));
    modell.ZeileEntfernen(1);
    ASSERT_TRUE(abwarten());
    EXPECT_TRUE(gemeldet.isEmpty()) << "row " << gemeldet.value(0).first;
}

// Actions run from a queued call, one after the other in the order asked and
// never inside one another: one asked while another waits for an answer (a
// question's event loop) runs after it. Gone with the list, they are dropped.
TEST(Listenfeld, NachherLaeuftSpaeterDerReiheNachUndNieIneinander)
{
    auto liste = std::make_unique<Listenfeld>();
    QStringList folge;
    liste->Nachher([&] {
        folge << QStringLiteral("a");
        liste->Nachher([&] { folge << QStringLiteral("c"); });
        QEventLoop frage;
        QTimer::singleShot(30, &frage, &QEventLoop::quit);
        frage.exec();
        folge << QStringLiteral("a beantwortet");
    });
    liste->Nachher([&] { folge << QStringLiteral("b"); });
    EXPECT_TRUE(folge.isEmpty()) << "run inside the call that asked";
    ASSERT_TRUE(QTest::qWaitFor([&] { return folge.size() == 4; }, 5000)) << Folge(folge);
    EXPECT_EQ(Folge(folge), "a | a beantwortet | b | c");

    bool gelaufen = false;
    liste->Nachher([&] { gelaufen = true; });
    liste.reset();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(gelaufen);
}

// Saving or closing ends an open edit: when BearbeitungAbschliessen returns,
// the text is in the model, the editor closed, and the waiting actions and
// the cell's report have run, in the order asked. Called from a waiting
// action, it leaves the next action to run after that one.
TEST(Listenfeld, BearbeitungAbschliessenNimmtDenTextUndFuehrtDasWartendeAus)
{
    Listeninhalt modell({{"Fach"}, {"Note"}});
    modell.NeueZeile({"M", "10"});
    modell.NeueZeile({"D", "12"});
    Listenfeld liste;
    liste.SetzeModell(&modell);
    liste.resize(300, 200);
    liste.show();
    QStringList folge;
    QObject::connect(&liste, &Listenfeld::ZelleBearbeitet, [&](qint64 zeile, qint64 spalte) {
        folge << QStringLiteral("bearbeitet %1,%2").arg(zeile).arg(spalte);
    });
    QObject::connect(&liste, &Listenfeld::ZelleAbgeschlossen, [&](qint64 zeile, qint64 spalte) {
        folge << QStringLiteral("abgeschlossen %1,%2").arg(zeile).arg(spalte);
    });

    liste.Nachher([&] { folge << QStringLiteral("gewartet"); });
    ASSERT_TRUE(liste.ZelleBearbeiten(1, 1));
    auto* feld = liste.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(feld, nullptr);
    feld->selectAll();
    QTest::keyClicks(feld, QStringLiteral("13"));
    liste.BearbeitungAbschliessen();
    EXPECT_EQ(modell.Zelle(1, 1), QStringLiteral("13"));
    EXPECT_EQ(liste.indexWidget(modell.index(1, 1)), nullptr) << "the editor is closed";
    EXPECT_EQ(Folge(folge), "bearbeitet 1,1 | gewartet | abgeschlossen 1,1");
    // Nothing of it runs a second time.
    bool fertig = false;
    liste.Nachher([&] { fertig = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return fertig; }, 5000));
    EXPECT_EQ(folge.size(), 3) << Folge(folge);

    folge.clear();
    liste.Nachher([&] {
        folge << QStringLiteral("erste");
        liste.BearbeitungAbschliessen();
        folge << QStringLiteral("erste Ende");
    });
    liste.Nachher([&] { folge << QStringLiteral("zweite"); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return folge.size() == 3; }, 5000)) << Folge(folge);
    EXPECT_EQ(Folge(folge), "erste | erste Ende | zweite");
}

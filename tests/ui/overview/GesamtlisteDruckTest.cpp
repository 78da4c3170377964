#include "support/PdfLeser.h"
#include "GesamtlisteFixtur.h"

#include "print/Aufzeichnung.h"

#include "ui/core/Listenfeld.h"
#include "ui/core/Menuebefehle.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The printed list, to PDF and read back with poppler's pdfinfo and pdftotext.
namespace
{
using PdfLeser::Seitenzahl;
const auto& Seite = PdfLeser::SeitenText;

// The running numbers of the students printed on the page.
QList<int> Nummern(const QString& text)
{
    QList<int> nummern;
    const QRegularExpression muster(QStringLiteral("(\\d+)\\. Name\\d+"));
    for (auto it = muster.globalMatch(text); it.hasNext();)
        nummern.append(it.next().captured(1).toInt());
    return nummern;
}

class GesamtlisteDruckTest : public GesamtlisteTest
{
protected:
    void SetUp() override
    {
        GesamtlisteTest::SetUp();
        ASSERT_TRUE(ordner.isValid());
        pdf = ordner.filePath(QStringLiteral("Gesamtliste.pdf"));
        dialoge = TestDruckDialoge::Installieren();
        dialoge->Malen = true;
        dialoge->Einrichten = [](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setResolution(300);
            p.setPageSize(QPageSize(QPageSize::A4));
        };
        dialoge->Auswaehlen = [this](QPrinter& p) {
            p.setOutputFileName(pdf);
            if (von > 0) {
                p.setPrintRange(QPrinter::PageRange);
                p.setFromTo(von, bis);
            }
        };
    }
    void TearDown() override
    {
        TestDruckDialoge::Entfernen();
        GesamtlisteTest::TearDown();
    }

    QTemporaryDir ordner;
    QString pdf;
    std::shared_ptr<TestDruckDialoge> dialoge;
    int von = 0;
    int bis = 0;
};
} // namespace

TEST_F(GesamtlisteDruckTest, JedeSeiteTraegtDenKopfUndDieSchuelerFolgenDerListe)
{
    VieleSchueler(60);
    auto* f = new Gesamtliste(Einstellung({1}));
    EXPECT_FALSE(Menuebefehle::Ausfuehren(QStringLiteral("AblageDrucken"), f).value_or(true));
    EXPECT_TRUE(rec->Anfragen.isEmpty()) << "no selection, no question";
    const int seiten = Seitenzahl(pdf);
    ASSERT_GE(seiten, 2);
    QList<int> alle;
    for (int s = 1; s <= seiten; ++s) {
        const QString text = Seite(pdf, s);
        EXPECT_TRUE(text.contains(QStringLiteral("Abitur 2029 - Gesamtliste - H1"))) << s;
        EXPECT_TRUE(text.contains(QStringLiteral("Seite %1").arg(s))) << s;
        EXPECT_TRUE(text.contains(QStringLiteral("Name")) && text.contains(QStringLiteral("Kurse"))) << s;
        alle += Nummern(text);
    }
    QList<int> erwartet;
    for (int i = 1; i <= 60; ++i)
        erwartet.append(i);
    EXPECT_EQ(alle, erwartet);
}

TEST_F(GesamtlisteDruckTest, EinSeitenbereichDrucktDieSeitenWieImGanzenDruck)
{
    VieleSchueler(99);
    for (qint64 i = 100; i <= 250; ++i)
        Dazu(QStringLiteral("Name%1").arg(i), QStringLiteral("Vorname"), i, {Fach("D", {1})});
    auto* f = new Gesamtliste(Einstellung({1}));
    f->Drucken();
    const int seiten = Seitenzahl(pdf);
    ASSERT_GE(seiten, 5);
    const QList<int> zweite = Nummern(Seite(pdf, 2));
    const QList<int> dritte = Nummern(Seite(pdf, 3));

    von = 2;
    bis = 3;
    f->Drucken();
    ASSERT_EQ(Seitenzahl(pdf), 2);
    const QString erste = Seite(pdf, 1);
    EXPECT_TRUE(erste.contains(QStringLiteral("Seite 2")));
    EXPECT_EQ(Nummern(erste), zweite);
    EXPECT_EQ(Nummern(Seite(pdf, 2)), dritte);
}

TEST_F(GesamtlisteDruckTest, NurAusgewaehlteBehaltenIhreNummernUndAbbrechenDrucktNichts)
{
    VieleSchueler(8);
    auto* f = new Gesamtliste(Einstellung({1}));
    QTest::mouseClick(f->Liste()->viewport(), Qt::LeftButton, {}, f->Liste()->ZellRechteck(2, 0).center());
    QTest::mouseClick(f->Liste()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      f->Liste()->ZellRechteck(5, 0).center());
    rec->Antworten = {DialogKnopf::Alternativ};
    f->Drucken();
    EXPECT_EQ(dialoge->Seitendialoge, 0) << "\"Abbrechen\" ends the command";
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen[0].Titel, QStringLiteral("Gesamtliste drucken"));

    rec->Antworten = {DialogKnopf::Standard};
    f->Drucken();
    EXPECT_EQ(Nummern(Seite(pdf, 1)), QList<int>({3, 6}));

    rec->Antworten = {DialogKnopf::Abbrechen};
    f->Drucken();
    EXPECT_EQ(Nummern(Seite(pdf, 1)).size(), 8);
}

TEST_F(GesamtlisteDruckTest, DieBlockansichtDrucktBlockkopfUndNichtGeblockt)
{
    BlockungPtr b = Blockung1({2});
    Dazu("Name01", "Anna", 1, {Fach("D", {1}), Fach("M", {1})});
    Gruppe(b, 0, "D", "1", {{"2", "1"}});
    Gruppe(b, 0, "M", "1", {{"1", ""}});
    GesamtlisteEinstellungen e = Einstellung({1});
    e.NachBloecken = true;
    auto* f = new Gesamtliste(e);
    f->Drucken();
    const QString text = Seite(pdf, 1);
    EXPECT_TRUE(text.contains(QStringLiteral("Schiene 1"))) << text.toStdString();
    // "nicht geblockt" over its one column, shortened to the column's width.
    EXPECT_TRUE(text.contains(QStringLiteral("nic"))) << text.toStdString();
    EXPECT_EQ(Nummern(text), QList<int>({1}));
    EXPECT_TRUE(text.contains(QStringLiteral("D"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("M"))) << text.toStdString();
}

// More columns than a portrait page holds are continued on further pages:
// every subject and every block heading is printed, none is cut off.
TEST_F(GesamtlisteDruckTest, HochformatDrucktJedeSpalteAufFortsetzungsseiten)
{
    const QStringList faecher = {"D",  "E",  "F",  "L",  "M",  "PH", "CH", "BI", "IF",
                                 "GE", "EK", "SW", "PL", "KR", "ER", "KU", "MU", "SP"};
    QList<FachDatenPtr> kurse;
    for (const QString& f : faecher)
        kurse.append(Fach(f, {1}));
    Dazu("Name01", "Anna", 1, kurse);
    Dazu("Name02", "Ben", 2, {Fach("D", {1})});
    BlockungPtr b = Blockung1({static_cast<qint64>(faecher.size())});
    for (qint64 j = 1; j <= faecher.size(); ++j) {
        b->TeilBlockungZeigen(0)->BlockBezeichnungSetzen(j, QStringLiteral("B%1").arg(j));
        Gruppe(b, 0, faecher[j - 1], "1", {{QString::number(j), "1"}});
    }
    struct Fall
    {
        bool nachBloecken;
        QStringList koepfe;
    };
    QStringList bloecke;
    for (qint64 j = 1; j <= faecher.size(); ++j)
        bloecke << QStringLiteral("B%1").arg(j);
    for (const Fall& fall : {Fall {false, faecher}, Fall {true, bloecke + faecher}}) {
        SCOPED_TRACE(fall.nachBloecken ? "Blockansicht" : "Halbjahresansicht");
        GesamtlisteEinstellungen e = Einstellung({1});
        e.NachBloecken = fall.nachBloecken;
        auto* f = new Gesamtliste(e);
        f->Drucken();
        const int seiten = Seitenzahl(pdf);
        ASSERT_GE(seiten, 2) << "the columns do not fit one portrait page";
        QString alles;
        for (int s = 1; s <= seiten; ++s) {
            const QString text = Seite(pdf, s);
            // Each page names the students again; a further one says what it continues.
            EXPECT_EQ(Nummern(text), QList<int>({1, 2})) << s;
            EXPECT_TRUE(text.contains(QStringLiteral("Seite %1").arg(s))) << s;
            EXPECT_EQ(text.contains(QStringLiteral("Gesamtliste - H1 (Fortsetzung von Seite 1)")), s > 1) << s;
            alles += text;
        }
        for (const QString& kopf : fall.koepfe)
            EXPECT_TRUE(alles.contains(QRegularExpression(QStringLiteral("(^|\\s)%1(\\s|$)").arg(kopf))))
                << kopf.toStdString();
        f->close();
    }
}

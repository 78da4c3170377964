#include "PlanKlausurFixtur.h"

#include "support/PdfLeser.h"

#include "core/HilfsmittelDatum.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/ListenModell.h"
#include "ui/student/KlausurplanDrucken.h"
#include "ui/student/StundenplanDrucken.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace
{
using D = SchuelerDruckDialog;

QStringList Zeilen(QTreeWidget* baum)
{
    QStringList texte;
    for (QTreeWidgetItemIterator it(baum); *it; ++it)
        texte << QString((*it)->parent() ? (*it)->parent()->parent() ? "    " : "  " : "") + (*it)->text(D::Titel);
    return texte;
}

QTreeWidgetItem* Zeile(QTreeWidget* baum, const QString& titel)
{
    for (QTreeWidgetItemIterator it(baum); *it; ++it)
        if ((*it)->text(D::Titel) == titel)
            return *it;
    ADD_FAILURE() << titel.toStdString();
    return nullptr;
}

// The names of the selected rows of the student list.
QStringList Gewaehlt(const SchuelerDruckDialog& d)
{
    QStringList namen;
    for (const qint64 r : d.SDAListe()->AusgewaehlteZeilen())
        namen << d.SDAListe()->Modell()->Text(r, 1);
    return namen;
}

// The first text of every page.
QStringList Seitenanfaenge(const Druckprotokoll& prot)
{
    QStringList anfaenge;
    for (int n = 1; !prot.AufSeite(n).isEmpty(); ++n)
        anfaenge << prot.AufSeite(n).first().text.trimmed();
    return anfaenge;
}
} // namespace

class DruckDialogTest : public PlanKlausurTest
{
protected:
    void SetUp() override
    {
        PlanKlausurTest::SetUp();
        Dazu(QStringLiteral("Celik"), 3);
        // M LK: two courses; D GK: one course; PH GK: no course, subject students only.
        m = Gruppe(QStringLiteral("M"), QStringLiteral("LK"), {",1,", ""});
        *m->FachSchueler = Menge(QStringLiteral(",1,3,"));
        d = Gruppe(QStringLiteral("D"), QStringLiteral("GK"), {",2,"});
        *d->FachSchueler = Menge(QStringLiteral(",2,3,"));
        ph = Gruppe(QStringLiteral("PH"), QStringLiteral("GK"), {});
        *ph->FachSchueler = Menge(QStringLiteral(",1,2,"));
        auto zweite = std::make_shared<Teilblockung>(QStringLiteral("Q2"), halbjahr, 2);
        blockung->TeilBlockungAnfuegen(zweite);
    }

    KursgruppePtr m, d, ph;
};

TEST_F(DruckDialogTest, EinNeuerDialogWaehltAlleUndZeigtDieBlockung)
{
    StundenplanDrucken dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Stundenpläne drucken"));
    EXPECT_EQ(dialog.centralWidget()->size(), QSize(382, 586));
    EXPECT_EQ(dialog.SDAListe()->geometry(), QRect(16, 26, 169, 497));
    EXPECT_TRUE(dialog.SDAok()->isDefault());
    EXPECT_EQ(Gewaehlt(dialog), QStringList({"Albers, Vorname", "Bergmann, Vorname", "Celik, Vorname"}));
    EXPECT_EQ(dialog.SDAListe()->Modell()->Text(2, 0), QStringLiteral("3"));
    EXPECT_EQ(dialog.STSchuelerzahl()->text(), QStringLiteral("3 Schüler ausgewählt "));
    EXPECT_EQ(Zeilen(dialog.LBKursListe()), QStringList({"Q1", "  M LK", "  D GK", "Q2"}));
    QTreeWidgetItem* q1 = Zeile(dialog.LBKursListe(), "Q1");
    EXPECT_TRUE(q1->font(0).bold());
    EXPECT_TRUE(q1->isExpanded());
    EXPECT_EQ(q1->text(D::Anzahl), QStringLiteral("2"));
    EXPECT_EQ(Zeile(dialog.LBKursListe(), "Q2")->text(D::Anzahl), QStringLiteral("0"));
    EXPECT_EQ(Zeile(dialog.LBKursListe(), "D GK")->childIndicatorPolicy(), QTreeWidgetItem::DontShowIndicator);

    // A group of several courses opens to its courses and closes again.
    QTreeWidgetItem* mlk = Zeile(dialog.LBKursListe(), "M LK");
    EXPECT_FALSE(mlk->isExpanded());
    mlk->setExpanded(true);
    EXPECT_EQ(Zeilen(dialog.LBKursListe()), QStringList({"Q1", "  M LK", "    M 1", "    M 2", "  D GK", "Q2"}));
    mlk->setExpanded(false);
    EXPECT_EQ(mlk->childCount(), 0);
    EXPECT_TRUE(rec->Meldungen.isEmpty());
}

TEST_F(DruckDialogTest, OhneBlockungOderSchuelerBleibtDerBaumLeer)
{
    blockung->Aktuell = false;
    KUVRADaten::alleSchueler = std::make_shared<Schuelerliste>();
    KlausurplanDrucken dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Klausurpläne drucken"));
    EXPECT_EQ(rec->Meldungen,
              QStringList {"Es können keine Kurse ausgewählt werden, weil keine aktuelle Blockung "
                           "existiert."});
    EXPECT_EQ(dialog.LBKursListe()->topLevelItemCount(), 0);
    EXPECT_EQ(dialog.STSchuelerzahl()->text(), QStringLiteral("0 Schüler ausgewählt "));
}

TEST_F(DruckDialogTest, EineBaumzeileErsetztDieAuswahlDurchIhreSchueler)
{
    KlausurplanDrucken dialog;
    QTreeWidget* baum = dialog.LBKursListe();
    struct Fall
    {
        const char* zeile;
        QStringList namen;
    };
    Zeile(baum, "M LK")->setExpanded(true);
    for (const Fall& f :
         {Fall {"D GK", {"Bergmann, Vorname", "Celik, Vorname"}}, Fall {"M 1", {"Albers, Vorname"}}, Fall {"M 2", {}},
          Fall {"Q1", {"Albers, Vorname", "Bergmann, Vorname", "Celik, Vorname"}}, Fall {"Q2", {}}}) {
        baum->setCurrentItem(Zeile(baum, f.zeile));
        EXPECT_EQ(Gewaehlt(dialog), f.namen) << f.zeile;
        EXPECT_EQ(dialog.STSchuelerzahl()->text(), QString::number(f.namen.size()) + " Schüler ausgewählt ") << f.zeile;
        EXPECT_EQ(dialog.MengeSchueler().Anzahl(), f.namen.size());
        EXPECT_EQ(baum->selectedItems().size(), 1) << f.zeile;
    }
    // The part-blocking takes the subject students of the group without courses too.
    *ph->FachSchueler = Menge(QStringLiteral(",1,2,3,"));
    *m->FachSchueler = Menge(QStringLiteral(","));
    *d->FachSchueler = Menge(QStringLiteral(","));
    baum->setCurrentItem(Zeile(baum, "Q1"));
    EXPECT_EQ(dialog.MengeSchueler().Ausgeben(), QStringLiteral(",1,2,3,"));

    // Rows chosen by hand: the tree row goes, the label counts the rows.
    baum->setCurrentItem(Zeile(baum, "M 1"));
    ASSERT_EQ(Gewaehlt(dialog), QStringList {"Albers, Vorname"});
    dialog.show();
    Listenfeld* liste = dialog.SDAListe();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::ControlModifier, liste->ZellRechteck(2, 1).center());
    EXPECT_EQ(Gewaehlt(dialog), QStringList({"Albers, Vorname", "Celik, Vorname"}));
    EXPECT_TRUE(baum->selectedItems().isEmpty());
    EXPECT_EQ(dialog.STSchuelerzahl()->text(), QStringLiteral("2 Schüler ausgewählt "));
    EXPECT_EQ(dialog.MengeSchueler().Ausgeben(), QStringLiteral(",1,3,"));
    // A press that changes nothing still clears a tree choice, and clearing
    // it leaves the students.
    baum->setCurrentItem(Zeile(baum, "M 1"));
    QTest::mousePress(liste->viewport(), Qt::LeftButton, {}, liste->ZellRechteck(0, 1).center());
    QTest::mouseRelease(liste->viewport(), Qt::LeftButton, {}, liste->ZellRechteck(0, 1).center());
    EXPECT_TRUE(baum->selectedItems().isEmpty());
    EXPECT_EQ(Gewaehlt(dialog), QStringList {"Albers, Vorname"});
}

TEST_F(DruckDialogTest, JederSchuelerAufEigenerSeiteInListenfolge)
{
    Eintrag(m->ZeigeKurs(1), 1, 3, 1, 3, QStringLiteral("104"));
    Eintrag(d->ZeigeKurs(1), 2, 3, 2, 3);
    blockung->PlanVersionen = 2;
    blockung->Plan1GeradeWochen = true;
    Einstellungen().PlanErsteStunde = 0;
    Einstellungen().PlanLetzteStunde = 4;
    StundenplanDrucken dialog;
    dialog.SDAok_Pressed();
    const Druckprotokoll& prot = *Dialoge->Aufgezeichnet;
    EXPECT_EQ(prot.Nur(Aufruf::Seite).size(), 2);
    const QStringList anfaenge = Seitenanfaenge(prot);
    ASSERT_EQ(anfaenge.size(), 3);
    EXPECT_TRUE(anfaenge[0].startsWith(QStringLiteral("Stundenplan für Albers, Vorname -  ")));
    EXPECT_TRUE(anfaenge[0].endsWith(QStringLiteral(" -  Versionen 1&2")));
    EXPECT_TRUE(anfaenge[2].startsWith(QStringLiteral("Stundenplan für Celik, Vorname -  ")));
    QStringList seite1;
    for (const Aufruf& a : prot.AufSeite(1))
        seite1 << a.text;
    EXPECT_EQ(seite1.at(1), QStringLiteral("Version 1 (gerade Wochen)"));
    EXPECT_TRUE(seite1.contains(QStringLiteral("Version 2 (ungerade Wochen)")));
    // The batch writes no blank after the room; lessons start at row "0".
    EXPECT_TRUE(seite1.contains(QStringLiteral("M LK 1 (104)")));
    EXPECT_EQ(seite1.indexOf(QStringLiteral("0")), seite1.indexOf(QStringLiteral("Freitag")) + 1);
    int senkrecht = 0;
    for (const Aufruf& a : prot.AufSeite(1))
        senkrecht += a.art == Aufruf::Linie && a.x == a.x2 ? 1 : 0;
    EXPECT_EQ(senkrecht, 2 * 6);
    // Version 2's entry of Bergmann is only in his second grid.
    for (const Aufruf& a : prot.AufSeite(2))
        if (a.text == QStringLiteral("D GK 1")) {
            EXPECT_GT(a.y, P(40 + 20 + 5 * 25 + 40));
        }

    // Students chosen through a course, in list order.
    dialog.LBKursListe()->setCurrentItem(Zeile(dialog.LBKursListe(), "D GK"));
    Dialoge->Aufgezeichnet = std::make_shared<Druckprotokoll>();
    dialog.SDAok_Pressed();
    const QStringList zwei = Seitenanfaenge(*Dialoge->Aufgezeichnet);
    ASSERT_EQ(zwei.size(), 2);
    EXPECT_TRUE(zwei[0].contains(QStringLiteral("Bergmann")));
    EXPECT_TRUE(zwei[1].contains(QStringLiteral("Celik")));
}

TEST_F(DruckDialogTest, AbgebrocheneDialogeDruckenNichtsUndLassenDieAuswahl)
{
    KlausurplanDrucken dialog;
    dialog.LBKursListe()->setCurrentItem(Zeile(dialog.LBKursListe(), "D GK"));
    Dialoge->SeiteBestaetigen = false;
    dialog.SDAok()->click();
    EXPECT_EQ(Dialoge->Seitendialoge, 1);
    EXPECT_EQ(Dialoge->Druckdialoge, 0);
    Dialoge->SeiteBestaetigen = true;
    Dialoge->DruckBestaetigen = false;
    dialog.SDAok()->click();
    EXPECT_EQ(Dialoge->Seitendialoge, 2);
    EXPECT_EQ(Dialoge->Druckdialoge, 1);
    EXPECT_TRUE(Dialoge->Aufgezeichnet->Aufrufe.isEmpty());
    EXPECT_EQ(Gewaehlt(dialog), QStringList({"Bergmann, Vorname", "Celik, Vorname"}));
    EXPECT_EQ(dialog.LBKursListe()->selectedItems().size(), 1);
    // Each press is a job of its own.
    Dialoge->DruckBestaetigen = true;
    dialog.SDAok()->click();
    dialog.SDAok()->click();
    EXPECT_EQ(Dialoge->Seitendialoge, 4);
    int titel = 0;
    for (const Aufruf& a : Dialoge->Aufgezeichnet->Texte())
        titel += a.text.startsWith(QStringLiteral("Klausuren von ")) ? 1 : 0;
    EXPECT_EQ(titel, 4);
}

TEST_F(DruckDialogTest, KlausurseitenLaufenUeberUndDerNaechsteBeginntNeu)
{
    Fach(1, QStringLiteral("M"), true);
    Fach(2, QStringLiteral("D"), true);
    const KlausurplanungPtr plan = Plan(QStringLiteral("Klausuren"));
    Block(*plan, QStringLiteral("B1"), NaechsteWoche(6), 3, 4, {1});
    for (int i = 2; i <= 40; ++i)
        Block(*plan, QStringLiteral("B%1").arg(i), QDateTime(), 0, 0, {0});
    KlausurplanDrucken dialog;
    ASSERT_EQ(dialog.ZukuenftigeKlausurplanungen().MaxPlanung(), 0);
    dialog.SDAok_Pressed();
    const Druckprotokoll& prot = *Dialoge->Aufgezeichnet;
    const QStringList anfaenge = Seitenanfaenge(prot);
    ASSERT_GE(anfaenge.size(), 4);
    EXPECT_EQ(anfaenge[0], QStringLiteral("Klausuren von Albers, Vorname"));
    EXPECT_TRUE(anfaenge[1].startsWith(QStringLiteral("B")));
    QStringList albers;
    for (const Aufruf& a : prot.AufSeite(1))
        albers << a.text.trimmed();
    EXPECT_EQ(albers.mid(1, 3), QStringList({"Klausuren (H1)", "B2 (noch ohne Termin)", "M LK 1"}));
    EXPECT_EQ(anfaenge[anfaenge.size() - 2], QStringLiteral("Klausuren von Bergmann, Vorname"));
    EXPECT_EQ(anfaenge.last(), QStringLiteral("Klausuren von Celik, Vorname"));
    QStringList bergmann;
    for (const Aufruf& a : prot.AufSeite(int(anfaenge.size()) - 1))
        bergmann << a.text.trimmed();
    EXPECT_EQ(bergmann.mid(1),
              QStringList({"Klausuren (H1)",
                           QStringLiteral("B1 am Sonntag, ") + Hilfsmittel::ErzeugeStringAusDateTime(NaechsteWoche(6)) +
                               " 3.–4. Stunde",
                           "D GK 1"}));
}

TEST_F(DruckDialogTest, DreiSchuelerAlsPdfDreiSeiten)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pdf = ordner.filePath(QStringLiteral("Stundenplaene.pdf"));
    Dialoge->Malen = true;
    Dialoge->Auswaehlen = [pdf](QPrinter& p) { p.setOutputFileName(pdf); };
    Eintrag(m->ZeigeKurs(1), 1, 3, 1, 3, QStringLiteral("104"));
    StundenplanDrucken dialog;
    dialog.SDAok_Pressed();
    ASSERT_EQ(PdfLeser::Seitenzahl(pdf), 3);
    EXPECT_TRUE(PdfLeser::SeitenText(pdf, 1).contains(QStringLiteral("Stundenplan für Albers, Vorname")));
    EXPECT_TRUE(PdfLeser::SeitenText(pdf, 1).contains(QStringLiteral("M LK 1 (104)")));
    EXPECT_FALSE(PdfLeser::SeitenText(pdf, 1).contains(QStringLiteral("Versionen")));
    EXPECT_TRUE(PdfLeser::SeitenText(pdf, 2).contains(QStringLiteral("Stundenplan für Bergmann, Vorname")));
    EXPECT_TRUE(PdfLeser::SeitenText(pdf, 3).contains(QStringLiteral("Stundenplan für Celik, Vorname")));
    EXPECT_FALSE(PdfLeser::SeitenText(pdf, 3).contains(QStringLiteral("M LK 1")));
}

TEST_F(DruckDialogTest, EinNeuesHalbjahrOhneBlockungSchliesstDenDialog)
{
    QPointer<StundenplanDrucken> dialog = new StundenplanDrucken;
    dialog->show();
    blockung->Aktuell = false;
    auto neu = std::make_shared<Blockung>(QStringLiteral("Neu"), halbjahr);
    neu->Aktuell = true;
    neu->TeilBlockungAnfuegen(std::make_shared<Teilblockung>(QStringLiteral("N1"), halbjahr, 1));
    KUVRADaten::alleBlockungen->Anfuegen(neu);
    dialog->MNeuesHalbjahr();
    EXPECT_EQ(Zeilen(dialog->LBKursListe()), QStringList {"N1"});
    EXPECT_EQ(dialog->STSchuelerzahl()->text(), QStringLiteral("3 Schüler ausgewählt "));
    neu->Aktuell = false;
    dialog->MNeuesHalbjahr();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
}

TEST_F(DruckDialogTest, EinGesicherterStundenplanWirdNeuGelesen)
{
    QPointer<StundenplanDrucken> dialog = new StundenplanDrucken;
    dialog->show();
    // The timetable window hands the document a fresh copy of the blocking.
    blockung->Aktuell = false;
    auto neu = std::make_shared<Blockung>(QStringLiteral("Neu"), halbjahr);
    neu->Aktuell = true;
    neu->TeilBlockungAnfuegen(std::make_shared<Teilblockung>(QStringLiteral("N1"), halbjahr, 1));
    KUVRADaten::alleBlockungen->Anfuegen(neu);
    dialog->MStundenplanGeaendert(halbjahr);
    EXPECT_EQ(Zeilen(dialog->LBKursListe()), QStringList {"N1"});
    dialog->close();
}

TEST_F(DruckDialogTest, EineGeaenderteKlausurplanungWirdNeuGelesen)
{
    Fach(1, QStringLiteral("M"), true);
    KlausurplanDrucken dialog;
    ASSERT_EQ(dialog.ZukuenftigeKlausurplanungen().MaxPlanung(), -1);
    const KlausurplanungPtr plan = Plan(QStringLiteral("Klausuren"));
    Block(*plan, QStringLiteral("B1"), NaechsteWoche(6), 3, 4, {1});
    dialog.MKlausurplanungGeaendert();
    EXPECT_EQ(dialog.ZukuenftigeKlausurplanungen().MaxPlanung(), 0);
}

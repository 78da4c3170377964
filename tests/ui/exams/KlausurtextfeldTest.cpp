// The exam-planning window's text panel offscreen: the overview and the
// course lists as the tabs, radio buttons and check boxes choose them, and
// their print, to a recording surface and to PDF read back with poppler.

#include "ui/exams/Klausurfixtur.h"

#include "print/Aufzeichnung.h"
#include "support/PdfLeser.h"

#include "ui/controls/StyledTextfeld.h"
#include "ui/core/Einzelfenster.h"
#include "ui/core/Menuebefehle.h"
#include "ui/exams/Klausurbefehle.h"
#include "ui/exams/Klausurfenster.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

namespace
{
const QDate kDienstag(2025, 3, 4);

void Eintrag(const KursDatenPtr& kurs, qint64 tag, qint64 stunde)
{
    ASSERT_TRUE(kurs->Plan->Eintragen(StundenplanDaten(1, 1, tag, stunde, QString(), QString())));
}

void Klicken(QAbstractButton* knopf)
{
    QTest::mouseClick(knopf, Qt::LeftButton, Qt::NoModifier, QPoint(8, knopf->height() / 2));
}
} // namespace

class KlausurtextfeldTest : public Klausurdokument
{
protected:
    void SetUp() override
    {
        Klausurdokument::SetUp();
        dialoge = TestDruckDialoge::Installieren();
    }
    void TearDown() override
    {
        if (Klausurfenster* f = Einzelfenster<Klausurfenster>::Vorhanden()) {
            f->FensterSchliessen(true);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        TestDruckDialoge::Entfernen();
        Klausurdokument::TearDown();
    }

    // D 2 in lesson 3, E 1 in lessons 3 and 4, M 1 in lesson 4 of Tuesday;
    // "Mathe" (M 1, writers 4 and 5) in lessons 3 to 4 of kDienstag is the
    // current block, "Deutsch" (D 2) a week later in lesson 4.
    void Planung()
    {
        Eintrag(KursVon(0, 2), 2, 3);
        Eintrag(KursVon(1, 1), 2, 3);
        Eintrag(KursVon(1, 1), 2, 4);
        Eintrag(KursVon(2, 1), 2, 4);
        mathe = DatierterBlock(QStringLiteral("Mathe"), kDienstag, 3, 4, {{0, 2, 1}});
        DatierterBlock(QStringLiteral("Deutsch"), kDienstag.addDays(7), 4, 4, {{0, 0, 2}});
        plan->Aktuell = 0;
    }

    Klausurfenster* Oeffnen()
    {
        Klausurbefehle::Binden();
        EXPECT_TRUE(Menuebefehle::Ausfuehren(QStringLiteral("OrgaKlausurplanung"), nullptr).value_or(false));
        Klausurfenster* f = Einzelfenster<Klausurfenster>::Vorhanden();
        EXPECT_TRUE(f);
        return f;
    }

    static QString Text(Klausurfenster* f) { return f->TextBox->toPlainText(); }
    // The bold flag and point size at the start of the panel's first line
    // holding the text.
    static std::pair<bool, int> Stil(Klausurfenster* f, const QString& zeile)
    {
        for (QTextBlock b = f->TextBox->document()->begin(); b.isValid(); b = b.next())
            if (b.text().startsWith(zeile)) {
                QTextCursor c(b);
                c.movePosition(QTextCursor::NextCharacter);
                const QTextCharFormat format = c.charFormat();
                EXPECT_EQ(format.fontFamilies().toStringList(), QStringList {QStringLiteral("Arial")});
                return {format.fontWeight() == QFont::Bold, int(format.fontPointSize())};
            }
        ADD_FAILURE() << "keine Zeile " << zeile.toStdString();
        return {false, 0};
    }
    // Fills the panel beyond its height and scrolls it down.
    static void Herunterscrollen(Klausurfenster* f)
    {
        f->TextBox->append(QString(QStringLiteral("x\n")).repeated(200));
        QScrollBar* s = f->TextBox->verticalScrollBar();
        s->setValue(s->maximum());
        ASSERT_GT(s->value(), 0);
    }

    KlausurblockPtr mathe;
    std::shared_ptr<TestDruckDialoge> dialoge;
};

TEST_F(KlausurtextfeldTest, UebersichtUndKurslistenFolgenDenKnoepfen)
{
    Planung();
    Klausurfenster* f = Oeffnen();
    const QString plankopf = QStringLiteral("Abitur (Jahrgangsstufe ) 04.03.2025 - 11.03.2025");
    // At opening: the overview of the current block.
    EXPECT_EQ(f->LabelPlanung->text(), QStringLiteral("Übersicht über den aktuellen Klausurblock"));
    EXPECT_TRUE(Text(f).startsWith(plankopf +
                                   QStringLiteral("\n\nKlausurblock - Mathe am Dienstag, 04.03.2025 3.–4. "
                                                  "Stunde \n(2 schreibende Schüler*innen von 2)\nM GK 1 (2 "
                                                  "von 2)\n")))
        << Text(f).toStdString();
    EXPECT_FALSE(Text(f).contains(QStringLiteral("Deutsch")));
    EXPECT_EQ(Stil(f, plankopf), std::make_pair(true, 14));
    EXPECT_EQ(Stil(f, QStringLiteral("Klausurblock - Mathe")), std::make_pair(true, 13));
    EXPECT_EQ(Stil(f, QStringLiteral("M GK 1")), std::make_pair(false, 12));
    EXPECT_FALSE(f->CheckProblem->isVisibleTo(f));

    Klicken(f->CheckKurse);
    EXPECT_TRUE(Text(f).contains(QStringLiteral("Von der Klausur betroffene Kurse mit dort verbliebenen "
                                                "Schüler*innen\n3. Stunde:\nD GK 2 (1 von 3)\nE GK 1 (1 von "
                                                "2)\n4. Stunde:\nE GK 1 (1 von 2)\nM GK 1 (0 von 2)\n")))
        << Text(f).toStdString();

    // The whole plan shows "Problemschüler"; its value stays when hidden again.
    Klicken(f->RadioKlausurplanung);
    EXPECT_EQ(f->LabelPlanung->text(), QStringLiteral("Übersicht über die gesamte Klausurplanung"));
    EXPECT_TRUE(f->CheckProblem->isVisibleTo(f));
    EXPECT_TRUE(Text(f).contains(QStringLiteral("Klausurblock - Deutsch am Dienstag, 11.03.2025 4. Stunde \n")));
    EXPECT_TRUE(Text(f).contains(QStringLiteral("Klausurblock - Block A (noch ohne Termin)")));
    Klicken(f->CheckProblem);
    Klicken(f->RadioKlausurblock);
    EXPECT_FALSE(f->CheckProblem->isVisibleTo(f));
    EXPECT_TRUE(f->CheckProblem->isChecked());

    // The tab "Kurse": the current block's list, then the plan's.
    Herunterscrollen(f);
    f->TabPanelText->setCurrentIndex(1);
    EXPECT_EQ(f->LabelPlanung->text(), QStringLiteral("Durch den aktuellen Klausurblock betroffene Kurse"));
    EXPECT_EQ(f->TextBox->verticalScrollBar()->value(), 0);
    const QString blockkopf = QStringLiteral("Klausurblock - Mathe am Dienstag, 04.03.2025 3.–4. Stunde ");
    EXPECT_TRUE(Text(f).startsWith(blockkopf +
                                   QStringLiteral("\n\nD GK 2\n3. Stunde  (fehlende Schüler*innen 2 von "
                                                  "3)\n1.  Name4, Vor4\n2.  Name5, Vor5\n")))
        << Text(f).toStdString();
    EXPECT_EQ(Text(f).count(blockkopf), 2);
    EXPECT_EQ(Stil(f, QStringLiteral("D GK 2")), std::make_pair(true, 13));
    EXPECT_EQ(Stil(f, QStringLiteral("3. Stunde  (fehlende")), std::make_pair(true, 11));
    EXPECT_EQ(Stil(f, QStringLiteral("1.  Name4")), std::make_pair(false, 10));
    Klicken(f->RadioPlanungBetroffen);
    EXPECT_EQ(f->LabelPlanung->text(), QStringLiteral("Durch die Klausurplanung betroffene Kurse"));
    EXPECT_EQ(Text(f).count(plankopf), 4);
    EXPECT_TRUE(
        Text(f).contains(QStringLiteral("Klausurblock - Deutsch am Dienstag, 11.03.2025 4. Stunde \n\nM GK 1\n4. "
                                        "Stunde  (fehlende Schüler*innen 2 von 2)\n")));
    // Back to the overview: rebuilt from scratch, scrolled to the top.
    Herunterscrollen(f);
    f->TabPanelText->setCurrentIndex(0);
    EXPECT_EQ(f->LabelPlanung->text(), QStringLiteral("Übersicht über den aktuellen Klausurblock"));
    EXPECT_EQ(f->TextBox->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(Text(f).startsWith(plankopf));
    EXPECT_FALSE(Text(f).contains(QStringLiteral("x\nx")));
}

TEST_F(KlausurtextfeldTest, OhnePlanungLeereListeUndKeinDruck)
{
    KUVRADaten::alleKlausurplanungen->AktuelleKlausurplanungLoeschen();
    Klausurfenster* f = Oeffnen();
    f->TabPanelText->setCurrentIndex(1);
    f->RadioPlanungBetroffen->setChecked(true);
    EXPECT_EQ(f->LabelPlanung->text(), QStringLiteral("Durch die Klausurplanung betroffene Kurse"));
    EXPECT_TRUE(Text(f).isEmpty());
    EXPECT_EQ(f->TextBox->verticalScrollBar()->value(), 0);
    f->TabPanelText->setCurrentIndex(0);
    EXPECT_EQ(f->LabelPlanung->text(), QStringLiteral("Übersicht über den aktuellen Klausurblock"));
    EXPECT_TRUE(Text(f).isEmpty());
    // Printing opens no dialog and sends nothing.
    f->Drucken();
    EXPECT_EQ(dialoge->Seitendialoge, 0);
    EXPECT_TRUE(dialoge->Aufgezeichnet->Aufrufe.isEmpty());
    EXPECT_TRUE(rec->Meldungen.isEmpty());
}

TEST_F(KlausurtextfeldTest, OhneBetroffeneKurseDruckenDieListenNichtsUndAbbrechenBleibtStill)
{
    // Dated blocks, but no timetable: no course loses a student.
    DatierterBlock(QStringLiteral("Mathe"), kDienstag, 3, 4, {{0, 2, 1}});
    Klausurfenster* f = Oeffnen();
    f->TabPanelText->setCurrentIndex(1);
    for (QRadioButton* r : {f->RadioPlanungBetroffen, f->RadioBlockBetroffen}) {
        r->setChecked(true);
        EXPECT_TRUE(Text(f).isEmpty());
        f->zToolDrucken->trigger();
    }
    EXPECT_EQ(dialoge->Druckdialoge, 2);
    EXPECT_TRUE(dialoge->Aufgezeichnet->Texte().isEmpty());
    // A cancelled page setup or print dialog prints nothing and says nothing.
    f->TabPanelText->setCurrentIndex(0);
    dialoge->SeiteBestaetigen = false;
    f->zToolDrucken->trigger();
    dialoge->SeiteBestaetigen = true;
    dialoge->DruckBestaetigen = false;
    f->zToolDrucken->trigger();
    EXPECT_EQ(dialoge->Seitendialoge, 4);
    EXPECT_EQ(dialoge->Druckdialoge, 3);
    EXPECT_TRUE(dialoge->Aufgezeichnet->Texte().isEmpty());
    EXPECT_TRUE(rec->Meldungen.isEmpty());
    // Confirmed, the overview prints.
    dialoge->DruckBestaetigen = true;
    f->zToolDrucken->trigger();
    EXPECT_FALSE(dialoge->Aufgezeichnet->Texte().isEmpty());
}

TEST_F(KlausurtextfeldTest, DieListenDerPlanungDruckenJedenBetroffenenKursAufEineSeite)
{
    Planung();
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pdf = ordner.filePath(QStringLiteral("Kurse.pdf"));
    dialoge->Malen = true;
    dialoge->Einrichten = [](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setResolution(300);
        p.setPageSize(QPageSize(QPageSize::A4));
    };
    dialoge->Auswaehlen = [&](QPrinter& p) { p.setOutputFileName(pdf); };
    Klausurfenster* f = Oeffnen();
    f->TabPanelText->setCurrentIndex(1);
    Klicken(f->RadioPlanungBetroffen);
    f->zToolDrucken->trigger();
    // D 2 and E 1 lose students to "Mathe", E 1 and M 1 to "Deutsch".
    ASSERT_EQ(PdfLeser::Seitenzahl(pdf), 3);
    const QStringList kurse = {QStringLiteral("D GK 2"), QStringLiteral("E GK 1"), QStringLiteral("M GK 1")};
    for (int s = 1; s <= 3; ++s) {
        const QString seite = PdfLeser::SeitenText(pdf, s);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(seite.contains(kurse[k]), k == s - 1) << s << seite.toStdString();
        EXPECT_TRUE(seite.contains(QStringLiteral("Abitur (Jahrgangsstufe ) 04.03.2025 - 11.03.2025")));
        EXPECT_TRUE(seite.contains(QStringLiteral("(fehlende Schüler ")));
        EXPECT_FALSE(seite.contains(QStringLiteral("Schüler*innen")));
    }
    EXPECT_TRUE(PdfLeser::SeitenText(pdf, 2).contains(QStringLiteral("Deutsch am Dienstag, 11.03.2025 4. Stunde")));
    // The current block's list: D 2 and E 1, a page each.
    Klicken(f->RadioBlockBetroffen);
    f->zToolDrucken->trigger();
    ASSERT_EQ(PdfLeser::Seitenzahl(pdf), 2);
    EXPECT_TRUE(PdfLeser::SeitenText(pdf, 1).contains(QStringLiteral("Mathe am Dienstag, 04.03.2025 3.–4. Stunde")));
    EXPECT_TRUE(PdfLeser::SeitenText(pdf, 2).contains(QStringLiteral("E GK 1")));
}

TEST_F(KlausurtextfeldTest, EinGeaenderterStundenplanErneuertDieListen)
{
    Planung();
    Klausurfenster* f = Oeffnen();
    f->TabPanelText->setCurrentIndex(1);
    EXPECT_TRUE(Text(f).contains(QStringLiteral("\nD GK 2\n")));
    ASSERT_TRUE(KursVon(0, 2)->Plan->Loeschen(1, 1, 2, 3));
    Nachrichtenzentrum::MessagePlanAnders();
    EXPECT_FALSE(Text(f).contains(QStringLiteral("\nD GK 2\n")));
    EXPECT_TRUE(Text(f).contains(QStringLiteral("\nE GK 1\n")));
}

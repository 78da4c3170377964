#include "print/Aufzeichnung.h"
#include "print/FormularBeispiel.h"
#include "support/DialogRecorder.h"
#include "support/PdfLeser.h"

#include "core/Datenstrom.h"
#include "core/Menge.h"
#include "forms/AlteFormulare.h"
#include "forms/Rechteck.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "forms/Auswahlliste.h"
#include "forms/FormularDruckdatei.h"
#include "placeholders/FormularBausteine.h"
#include "settings/Lernabschnitt.h"
#include "settings/ProgrammEinstellungen.h"
#include "student/Schueler.h"
#include "ui/core/Einzelfenster.h"
#include "ui/forms/FormularDrucken.h"
#include "ui/forms/Formularbefehle.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

// The form print window: its list, its preview and its print, opened through
// the command of its menu item.
namespace
{
QByteArray Jpeg(int breite, int hoehe)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(QColor(30, 90, 200));
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "JPEG", 100);
    return bytes;
}

class FormularDruckenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(zOrdner.isValid());
        Ordner = zOrdner.filePath(QStringLiteral("Formulare"));
        ASSERT_TRUE(QDir().mkpath(Ordner));
        FormularDrucken::SetzeFormularOrdner(Ordner);
        zAlteSchueler = KUVRADaten::alleSchueler;
        KUVRADaten::alleSchueler = std::make_shared<Schuelerliste>();
        const std::pair<const char*, qint64> namen[] = {{"Cramer", 1}, {"Zorn", 2}, {"Adam", 3}};
        for (const auto& [name, id] : namen) {
            KUVRADaten::alleSchueler->Ersetzen(
                0, std::make_shared<FormularBeispiel::Druckschueler>(id, QString::fromUtf8(name)));
        }
        FormularBausteine::ErzeugeBausteine();
        Dialoge = TestDruckDialoge::Installieren();
        FormularDrucken::SetzeAuswahlquelle([this] {
            ++Auswahlen;
            auto auswahl = std::make_shared<Auswahlliste>();
            auto menge = std::make_shared<Menge>();
            menge->Einfuegen(3);
            menge->Einfuegen(1);
            auswahl->NeueMenge(QString(), menge);
            return auswahl;
        });
    }
    void TearDown() override
    {
        FormularDrucken::SetzeAuswahlquelle({});
        FormularDrucken::SetzeFormularOrdner(QString());
        TestDruckDialoge::Entfernen();
        KUVRADaten::alleSchueler = zAlteSchueler;
    }

    void Ablegen(const QString& name, const QByteArray& bytes) const
    {
        QFile datei(QDir(Ordner).filePath(name));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        ASSERT_EQ(datei.write(bytes), bytes.size());
    }
    void FormularAblegen(const QString& name, const QByteArray& vorschau, qint64 datenUnten = 300) const
    {
        auto formular = FormularBeispiel::Neu(1, 150, datenUnten);
        Ablegen(name, FormularDruckdatei::Schreiben(*formular, vorschau));
    }

    // Prints go to "Zeugnis.pdf" in the folder; the form "Zeugnis.kvf" is in place.
    QString AufPdf(const QTemporaryDir& ziel)
    {
        EXPECT_TRUE(ziel.isValid());
        const QString pdf = ziel.filePath(QStringLiteral("Zeugnis.pdf"));
        Dialoge->FormularAufPdf(pdf);
        FormularAblegen(QStringLiteral("Zeugnis.kvf"), Jpeg(600, 800));
        return pdf;
    }

    // Opens the window through its menu command and runs the steps on it
    // while it is shown modally; the steps end with "Beenden".
    void Bedienen(std::function<void(FormularDrucken&)> schritte)
    {
        bool gelaufen = false;
        QTimer::singleShot(0, [&] {
            FormularDrucken* fenster = Einzelfenster<FormularDrucken>::Vorhanden();
            ASSERT_NE(fenster, nullptr);
            EXPECT_EQ(QApplication::activeModalWidget(), fenster);
            schritte(*fenster);
            gelaufen = true;
            if (const int warten = qEnvironmentVariableIntValue("KUVRA_FORMULAR_WARTEN"))
                QTest::qWait(warten);
            QTest::mouseClick(fenster->BeendenKnopf(), Qt::LeftButton);
        });
        EXPECT_TRUE(Formularbefehle::DruckenFormular());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(gelaufen);
        EXPECT_EQ(Einzelfenster<FormularDrucken>::Vorhanden(), nullptr);
    }

    static void Waehlen(FormularDrucken& f, int zeile) { f.Liste()->setCurrentItem(f.Liste()->topLevelItem(zeile)); }
    // Prints the list's first form for the selection into a PDF file of
    // that name in ziel and gives its path; the print says nothing.
    QString AufPdfDrucken(const QTemporaryDir& ziel, const QString& name)
    {
        const QString pdf = ziel.filePath(name);
        Dialoge->FormularAufPdf(pdf);
        Bedienen([&](FormularDrucken& f) {
            QTest::mouseClick(f.AuswahlKnopf(), Qt::LeftButton);
            Waehlen(f, 0);
            QTest::mouseClick(f.DruckenKnopf(), Qt::LeftButton);
            EXPECT_TRUE(Rec->Meldungen.isEmpty()) << qPrintable(Rec->Meldungen.join(u'\n'));
        });
        return pdf;
    }
    static QStringList Zeilen(const FormularDrucken& f)
    {
        QStringList zeilen;
        for (int i = 0; i < f.Liste()->topLevelItemCount(); ++i)
            zeilen << f.Liste()->topLevelItem(i)->text(0);
        return zeilen;
    }

    QString Ordner;
    DialogRecorderGuard Rec;
    std::shared_ptr<TestDruckDialoge> Dialoge;
    int Auswahlen = 0;

private:
    QTemporaryDir zOrdner;
    SchuelerlistePtr zAlteSchueler;
};

TEST_F(FormularDruckenTest, LeererOrdnerOhneAuswahlMeldetFehlendeSchueler)
{
    Bedienen([&](FormularDrucken& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Formular drucken"));
        EXPECT_EQ(f.size(), QSize(900, 522));
        EXPECT_EQ(f.Liste()->topLevelItemCount(), 0);
        EXPECT_EQ(f.Liste()->headerItem()->text(0), QStringLiteral("Formulare"));
        EXPECT_TRUE(f.DruckenKnopf()->isEnabled());
        EXPECT_TRUE(f.DruckenKnopf()->isDefault());
        EXPECT_EQ(f.Zoomregler()->value(), 100);
        QTest::mouseClick(f.DruckenKnopf(), Qt::LeftButton);
        EXPECT_EQ(Rec->Meldungen,
                  QStringList {QStringLiteral("Es wurden keine Schülerinnen oder Schüler für den Druck ausgewählt!")});
        // With a selection and no form chosen nothing happens.
        QTest::mouseClick(f.AuswahlKnopf(), Qt::LeftButton);
        QTest::mouseClick(f.DruckenKnopf(), Qt::LeftButton);
        EXPECT_EQ(Rec->Meldungen.size(), 1);
        EXPECT_EQ(Dialoge->Seitendialoge, 0);
    });
}

TEST_F(FormularDruckenTest, OhneOrdnerIstDruckenGesperrt)
{
    FormularDrucken::SetzeFormularOrdner(QDir(Ordner).filePath(QStringLiteral("fehlt")));
    Bedienen([&](FormularDrucken& f) {
        EXPECT_EQ(f.Liste()->headerItem()->text(0), QStringLiteral("Kein Formular-Ordner vorhanden"));
        EXPECT_FALSE(f.DruckenKnopf()->isEnabled());
        EXPECT_TRUE(f.AuswahlKnopf()->isEnabled());
    });
}

TEST_F(FormularDruckenTest, NurFormulardateienAufsteigendUndIhreVorschau)
{
    FormularAblegen(QStringLiteral("Zeugnis.kvf"), Jpeg(1100, 300));
    FormularAblegen(QStringLiteral("Anschreiben.kvf"), Jpeg(1200, 1600));
    FormularAblegen(QStringLiteral("Liste.kvf"), Jpeg(298, 900));
    FormularAblegen(QStringLiteral("Ohne Bild.kvf"), QByteArray());
    Ablegen(QStringLiteral("Neu.kvf"), QByteArrayLiteral("\x00\x0e\x00\x00\x00\x00"));
    Ablegen(QStringLiteral("Notiz.txt"), "Text");
    Ablegen(QStringLiteral("Zeugnis.kvf.bak"), "alt");
    ASSERT_TRUE(QDir(Ordner).mkdir(QStringLiteral("Ordner.kvf")));
    Bedienen([&](FormularDrucken& f) {
        ASSERT_EQ(Zeilen(f), (QStringList {"Anschreiben.kvf", "Liste.kvf", "Neu.kvf", "Ohne Bild.kvf", "Zeugnis.kvf"}));
        struct Vorschau
        {
            int zeile;
            qint64 zoom;
            const char* meldung;
        };
        const Vorschau faelle[] = {
            {4, 50, ""},
            {0, 46, ""},
            {1, 100, ""},
            {3, 100, "Keine Vorschau verfügbar."},
            {2, 100, "Das Formular ist von einer neueren Version, die dieses Programm nicht verarbeiten kann!"},
        };
        for (const Vorschau& v : faelle) {
            Waehlen(f, v.zeile);
            SCOPED_TRACE(v.zeile);
            EXPECT_TRUE(f.DruckenKnopf()->isEnabled());
            EXPECT_EQ(f.Zoom(), v.zoom);
            EXPECT_EQ(f.Zoomregler()->value(), v.zoom);
            EXPECT_EQ(f.Fehler(), *v.meldung != '\0');
            if (f.Fehler())
                EXPECT_EQ(f.FehlerText(), QString::fromUtf8(v.meldung));
            else
                EXPECT_FALSE(f.Vorschaubild().isNull());
        }
        // The centred picture moves with the mouse and keeps its offset at
        // another scale; another form centres it again.
        Waehlen(f, 4);
        EXPECT_EQ(f.BildLinks(), (550 - 550) / 2);
        EXPECT_EQ(f.BildOben(), (450 - 150) / 2);
        QWidget* leinwand = f.Leinwand();
        QTest::mousePress(leinwand, Qt::LeftButton, {}, QPoint(100, 100));
        QMouseEvent zug(QEvent::MouseMove, QPointF(120, 105), leinwand->mapToGlobal(QPointF(120, 105)), Qt::NoButton,
                        Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(leinwand, &zug);
        QTest::mouseRelease(leinwand, Qt::LeftButton, {}, QPoint(130, 110));
        EXPECT_EQ(f.VerschiebungX(), 30);
        EXPECT_EQ(f.VerschiebungY(), 10);
        f.Zoomregler()->setValue(100);
        EXPECT_EQ(f.Zoom(), 100);
        EXPECT_EQ(f.BildLinks(), (550 - 1100) / 2);
        EXPECT_EQ(f.VerschiebungX(), 30);
        Waehlen(f, 1);
        EXPECT_EQ(f.VerschiebungX(), 0);
        // A click below the rows chooses none.
        f.Liste()->clearSelection();
        EXPECT_FALSE(f.DruckenKnopf()->isEnabled());
        EXPECT_TRUE(f.Vorschaubild().isNull());
    });
}

TEST_F(FormularDruckenTest, DieZahlDerAusgewaehltenZaehltJedenEinmal)
{
    const std::pair<qint64, const char*> texte[] = {{0, "Keine Schülerinnen und Schüler ausgewählt"},
                                                    {1, "1 Schülerin oder Schüler ausgewählt"},
                                                    {12, "12 Schülerinnen und Schüler ausgewählt"}};
    for (const auto& [anzahl, text] : texte) {
        EXPECT_EQ(FormularDrucken::Anzahltext(anzahl), QString::fromUtf8(text));
        EXPECT_EQ(FormularDrucken::Anzahltext(anzahl, anzahl), QString::fromUtf8(text));
    }
    // More forms than students: a student in two chosen courses gets two.
    EXPECT_EQ(FormularDrucken::Anzahltext(1, 2),
              QStringLiteral("1 Schülerin oder Schüler ausgewählt: 2 Formulare, eines je Kurs"));
    EXPECT_EQ(FormularDrucken::Anzahltext(32, 50),
              QStringLiteral("32 Schülerinnen und Schüler ausgewählt: 50 Formulare, eines je Kurs"));
    // A student in two courses of the selection is one student.
    Auswahlliste auswahl;
    auswahl.NeueMenge(QStringLiteral("D GK 1"), std::make_shared<Menge>(QStringLiteral(",1,2,3,")));
    auswahl.NeueMenge(QStringLiteral("M GK 1"), std::make_shared<Menge>(QStringLiteral(",3,4,")));
    auswahl.NeueMenge(QStringLiteral("leer"), nullptr);
    EXPECT_EQ(auswahl.AnzahlSchueler(), 4);
    EXPECT_EQ(auswahl.AnzahlFormulare(), 5);
    EXPECT_EQ(Auswahlliste().AnzahlSchueler(), 0);
    EXPECT_EQ(Auswahlliste().AnzahlFormulare(), 0);
}

// A selection of two courses that share a student: the line says how many
// forms the print fills, in full on the window, and the print fills as many.
TEST_F(FormularDruckenTest, EineKursauswahlNenntDieZahlDerFormulare)
{
    FormularDrucken::SetzeAuswahlquelle([] {
        auto auswahl = std::make_shared<Auswahlliste>();
        auswahl->NeueMenge(QStringLiteral("D GK 1"), std::make_shared<Menge>(QStringLiteral(",1,3,")));
        auswahl->NeueMenge(QStringLiteral("M GK 1"), std::make_shared<Menge>(QStringLiteral(",3,2,")));
        return auswahl;
    });
    const QTemporaryDir ziel;
    const QString pdf = AufPdf(ziel);
    Bedienen([&](FormularDrucken& f) {
        QTest::mouseClick(f.AuswahlKnopf(), Qt::LeftButton);
        const QLabel* zeile = f.AuswahlZeile();
        EXPECT_EQ(zeile->text(), QStringLiteral("3 Schülerinnen und Schüler ausgewählt: 4 Formulare, eines je Kurs"));
        // Shown whole: the lines the label breaks it into fit its height.
        const QRect noetig = QFontMetrics(zeile->font())
                                 .boundingRect(QRect(0, 0, zeile->width(), 1000), Qt::TextWordWrap, zeile->text());
        EXPECT_LE(noetig.height(), zeile->height());
        EXPECT_LE(zeile->geometry().bottom(), f.AuswahlKnopf()->y());
        EXPECT_LE(f.Liste()->geometry().bottom(), zeile->y());
        Waehlen(f, 0);
        QTest::mouseClick(f.DruckenKnopf(), Qt::LeftButton);
        EXPECT_TRUE(Rec->Meldungen.isEmpty()) << qPrintable(Rec->Meldungen.join(u'\n'));
    });
    QString text;
    for (int seite = 1; seite <= PdfLeser::Seitenzahl(pdf); ++seite)
        text += PdfLeser::SeitenText(pdf, seite);
    EXPECT_EQ(text.count(QStringLiteral("Adam")), 2) << qPrintable(text);
    EXPECT_EQ(text.count(QStringLiteral("Cramer")), 1) << qPrintable(text);
    EXPECT_EQ(text.count(QStringLiteral("Zorn")), 1) << qPrintable(text);
}

TEST_F(FormularDruckenTest, PassendeVergroesserung)
{
    const std::tuple<qint64, qint64, qint64> faelle[] = {{550, 1100, 50}, {550, 1200, 46}, {550, 298, 100},
                                                         {550, 550, 100}, {550, 0, 100},   {550, 551, 100}};
    for (const auto& [leinwand, bild, zoom] : faelle)
        EXPECT_EQ(FormularDrucken::PassendeVergroesserung(leinwand, bild), zoom) << bild;
}

TEST_F(FormularDruckenTest, DruckAufPdfFuerDieGewaehltenSchueler)
{
    const QTemporaryDir ziel;
    const QString pdf = AufPdf(ziel);
    Bedienen([&](FormularDrucken& f) {
        // The line under the list says how many students "Druckauswahl"
        // chose.
        EXPECT_TRUE(f.AuswahlZeile()->isVisible());
        EXPECT_EQ(f.AuswahlZeile()->text(), QStringLiteral("Keine Schülerinnen und Schüler ausgewählt"));
        QTest::mouseClick(f.AuswahlKnopf(), Qt::LeftButton);
        EXPECT_EQ(f.AuswahlZeile()->text(), QStringLiteral("2 Schülerinnen und Schüler ausgewählt"));
        QTest::mouseClick(f.AuswahlKnopf(), Qt::LeftButton);
        EXPECT_EQ(Auswahlen, 2);
        Waehlen(f, 0);
        QTest::mouseClick(f.DruckenKnopf(), Qt::LeftButton);
        EXPECT_TRUE(Rec->Meldungen.isEmpty()) << qPrintable(Rec->Meldungen.join(u'\n'));
        // The selection stays for further prints.
        EXPECT_FALSE(f.Druckauswahl().Leer());
    });
    EXPECT_EQ(Dialoge->Seitendialoge, 1);
    ASSERT_EQ(PdfLeser::Seitenzahl(pdf), 1);
    const QString text = PdfLeser::SeitenText(pdf, 1);
    EXPECT_TRUE(text.contains(QStringLiteral("Block 1 Adam"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Block 2 Cramer"))) << qPrintable(text);
    EXPECT_FALSE(text.contains(QStringLiteral("Zorn"))) << qPrintable(text);
}

// A selection of many students prints sheet by sheet as a job with its
// progress window; "Abbrechen" in it ends the print and hands on no part of it.
TEST_F(FormularDruckenTest, GrosserDruckMitFortschrittUndAbbrechen)
{
    for (qint64 id = 10; id <= 49; ++id) {
        KUVRADaten::alleSchueler->Ersetzen(
            0, std::make_shared<FormularBeispiel::Druckschueler>(id, QStringLiteral("Name%1").arg(id)));
    }
    FormularDrucken::SetzeAuswahlquelle([] {
        auto auswahl = std::make_shared<Auswahlliste>();
        auswahl->NeueMenge(QString(), KUVRADaten::alleSchueler->Schuelermenge());
        return auswahl;
    });
    const QTemporaryDir ziel;
    const QString pdf = AufPdf(ziel);
    Bedienen([&](FormularDrucken& f) {
        QTest::mouseClick(f.AuswahlKnopf(), Qt::LeftButton);
        Waehlen(f, 0);
        // The progress window of the run, seen from inside the run.
        int hoechstwert = -1;
        QString text;
        const auto imLauf = [&](bool abbrechen) {
            QTimer::singleShot(0, &f, [&, abbrechen] {
                auto* fortschritt = f.findChild<QProgressDialog*>(QStringLiteral("Formulardruckfortschritt"));
                ASSERT_NE(fortschritt, nullptr);
                hoechstwert = fortschritt->maximum();
                text = fortschritt->labelText();
                EXPECT_EQ(fortschritt->windowModality(), Qt::WindowModal);
                if (abbrechen) {
                    auto* knopf = fortschritt->findChild<QPushButton*>();
                    ASSERT_NE(knopf, nullptr);
                    EXPECT_EQ(knopf->text(), QStringLiteral("Abbrechen"));
                    knopf->click();
                }
            });
        };
        imLauf(false);
        QTest::mouseClick(f.DruckenKnopf(), Qt::LeftButton);
        EXPECT_TRUE(Rec->Meldungen.isEmpty()) << qPrintable(Rec->Meldungen.join(u'\n'));
        // 43 students, four per sheet.
        EXPECT_EQ(hoechstwert, 11);
        EXPECT_EQ(text, QStringLiteral("Das Formular »Zeugnis.kvf« wird gedruckt …"));
        EXPECT_EQ(PdfLeser::Seitenzahl(pdf), 11);
        EXPECT_EQ(f.findChild<QProgressDialog*>(), nullptr);

        // The cancelled print leaves the earlier file as it was and no
        // temporary file beside it.
        QFile erste(pdf);
        ASSERT_TRUE(erste.open(QIODevice::ReadOnly));
        const QByteArray vorher = erste.readAll();
        erste.close();
        imLauf(true);
        QTest::mouseClick(f.DruckenKnopf(), Qt::LeftButton);
        EXPECT_TRUE(Rec->Meldungen.isEmpty()) << qPrintable(Rec->Meldungen.join(u'\n'));
        ASSERT_TRUE(erste.open(QIODevice::ReadOnly));
        EXPECT_EQ(erste.readAll(), vorher);
        EXPECT_EQ(QDir(ziel.path()).entryList(QDir::Files | QDir::Hidden), QStringList {"Zeugnis.pdf"});
    });
}

TEST_F(FormularDruckenTest, EinFormularOhneGespeichertesSeitenformatDrucktAufA4)
{
    // A body of version 9, which keeps the printer's settings instead of a
    // page format.
    FormularSeite seite(595, 842, 150, 300, 760, nullptr);
    seite.Daten().ObjektNeu(std::make_unique<Rechteck>(40, 170, 300, 30, nullptr));
    AlteFormulare::Koerper k;
    k.version = 9;
    k.seiten = {&seite};
    QByteArray datei;
    {
        Datenstrom kopf(&datei);
        kopf.SchreibeInt16(9);
    }
    Ablegen(QStringLiteral("Alt.kvf"), datei + AlteFormulare::Schreiben(k));
    QTemporaryDir ziel;
    ASSERT_TRUE(ziel.isValid());
    EXPECT_EQ(PdfLeser::Seitenzahl(AufPdfDrucken(ziel, QStringLiteral("Alt.pdf"))), 1);
}

TEST_F(FormularDruckenTest, EinFormularOhneSeitenformatNenntDenGrund)
{
    auto formular = FormularBeispiel::Neu();
    formular->ZeigeFormularSetup() = FormularSetup();
    Ablegen(QStringLiteral("Ohne.kvf"), FormularDruckdatei::Schreiben(*formular, QByteArray()));
    Bedienen([&](FormularDrucken& f) {
        QTest::mouseClick(f.AuswahlKnopf(), Qt::LeftButton);
        Waehlen(f, 0);
        QTest::mouseClick(f.DruckenKnopf(), Qt::LeftButton);
        EXPECT_EQ(Rec->Meldungen,
                  QStringList {QStringLiteral("Das Formular »Ohne.kvf« kann nicht gedruckt werden: es hat kein "
                                              "Seitenformat. Legen Sie das Seitenformat im Formular-Designer fest "
                                              "und sichern Sie das Formular.")});
        EXPECT_EQ(Dialoge->Seitendialoge, 0);
    });
}

TEST_F(FormularDruckenTest, KopfUndFussEinesBlattsProSchuelerZeigenSeineDaten)
{
    // The current half-year's learning period, which head and foot print
    // without a student too.
    const ProgrammEinstellungenPtr alteEinstellungen = KUVRADaten::EinstellungProgramm;
    if (!KUVRADaten::EinstellungProgramm)
        KUVRADaten::EinstellungProgramm = std::make_shared<ProgrammEinstellungen>();
    auto& programm = *KUVRADaten::EinstellungProgramm;
    const auto alterAbschnitt = programm.Lernabschnitte[programm.AktuellesHalbjahr];
    auto abschnitt = std::make_shared<Lernabschnitt>();
    abschnitt->Klasse = QStringLiteral("Q1a");
    abschnitt->Stufe = QStringLiteral("12");
    programm.Lernabschnitte[programm.AktuellesHalbjahr] = abschnitt;

    // One student per sheet (a data area that leaves no room for a second)
    // and four per sheet; the footer's text was typed before text kept its
    // font, so it names none.
    for (const qint64 datenUnten : {600, 300}) {
        SCOPED_TRACE(datenUnten);
        auto formular = FormularBeispiel::Neu(1, 150, datenUnten);
        FormularSeite& seite = *formular->Seiten[0];
        FormularBeispiel::Text(seite.Kopf(), 40, 100, QStringLiteral("Klasse <Klasse-0> Stufe <Stufe-akt> von <Name>"));
        auto fuss = std::make_unique<Textrechteck>(40, 800, 300, 30, nullptr);
        fuss->RahmenZeichnen = false;
        fuss->ZeigeStilText().TextAnfuegen(QStringLiteral("Ende <Klasse-0> <Rufname>"), QString(), 12, false, false,
                                           false, Qt::black);
        seite.Fuss().ObjektNeu(std::move(fuss));
        Ablegen(QStringLiteral("Zeugnis.kvf"), FormularDruckdatei::Schreiben(*formular, QByteArray()));
        QTemporaryDir ziel;
        ASSERT_TRUE(ziel.isValid());
        const QString pdf = AufPdfDrucken(ziel, QStringLiteral("Zeugnis.pdf"));
        const bool einzeln = datenUnten == 600;
        ASSERT_EQ(PdfLeser::Seitenzahl(pdf), einzeln ? 2 : 1);
        const QString erste = PdfLeser::SeitenText(pdf, 1);
        if (einzeln) {
            const QString zweite = PdfLeser::SeitenText(pdf, 2);
            EXPECT_TRUE(erste.contains(QStringLiteral("Klasse Q1a Stufe 12 von Adam"))) << qPrintable(erste);
            EXPECT_TRUE(erste.contains(QStringLiteral("Ende Q1a Kim"))) << qPrintable(erste);
            EXPECT_TRUE(zweite.contains(QStringLiteral("Klasse Q1a Stufe 12 von Cramer"))) << qPrintable(zweite);
        } else {
            // A sheet of several students gives head and foot none of them.
            EXPECT_TRUE(erste.contains(QRegularExpression(QStringLiteral("Klasse Q1a Stufe 12 von *\\n"))))
                << qPrintable(erste);
            EXPECT_TRUE(erste.contains(QStringLiteral("Ende Q1a"))) << qPrintable(erste);
            EXPECT_FALSE(erste.contains(QStringLiteral("Kim"))) << qPrintable(erste);
        }
        // The text without a font name prints in the panel's Arial, which
        // fontconfig gives as Liberation Sans, as every other text.
        const QString schriften = PdfLeser::Schriften(pdf);
        EXPECT_TRUE(schriften.contains(QStringLiteral("LiberationSans"))) << qPrintable(schriften);
        EXPECT_FALSE(schriften.contains(QStringLiteral("DejaVu"))) << qPrintable(schriften);
    }
    programm.Lernabschnitte[programm.AktuellesHalbjahr] = alterAbschnitt;
    KUVRADaten::EinstellungProgramm = alteEinstellungen;
}

// A form a user designed with boxes too small for their texts: the print
// goes out, and one notice after it names each box that cut its text, for
// each student (a header of a sheet of several students once, for none),
// with the page of a form of several pages.
TEST_F(FormularDruckenTest, EinZuKleinesFeldWirdNachDemDruckGenannt)
{
    auto formular = FormularBeispiel::Neu(2, 150, 300);
    const auto kasten = [](FormularBereich& bereich, qint64 y, qint64 breite, const QString& text) {
        auto objekt = std::make_unique<Textrechteck>(360, y, breite, 20, nullptr);
        objekt->ZeigeStilText().TextAnfuegen(text, QStringLiteral("Liberation Sans"), 12, false, false, false,
                                             Qt::black);
        bereich.ObjektNeu(std::move(objekt));
    };
    kasten(formular->Seiten[0]->Kopf(), 100, 80, QStringLiteral("Schuljahr 2024/25"));
    kasten(formular->Seiten[1]->Daten(), 170, 200,
           QStringLiteral("Notiz <Name>: Dieser Text ist viel zu lang für das kleine Feld."));
    // A box that holds its text says nothing.
    kasten(formular->Seiten[1]->Daten(), 230, 200, QStringLiteral("<Name>"));
    Ablegen(QStringLiteral("Zeugnis.kvf"), FormularDruckdatei::Schreiben(*formular, QByteArray()));
    QTemporaryDir ziel;
    ASSERT_TRUE(ziel.isValid());
    const QString pdf = AufPdfDrucken(ziel, QStringLiteral("Zeugnis.pdf"));
    ASSERT_EQ(PdfLeser::Seitenzahl(pdf), 2);
    EXPECT_TRUE(PdfLeser::SeitenText(pdf, 2).contains(QStringLiteral("Notiz Adam:"))) << "the print goes out";

    ASSERT_EQ(Rec->ZusatzWarnungen.size(), 1);
    EXPECT_EQ(Rec->ZusatzWarnungen[0].Warnung,
              QStringLiteral("Nicht ganz gedruckt: Im Formular »Zeugnis.kvf« passten 3 Texte nicht in ihr Feld; "
                             "gedruckt ist nur, was darin Platz hatte. Vergrößern Sie die Felder im "
                             "Formular-Designer oder kürzen Sie die Texte, und drucken Sie diese Formulare noch "
                             "einmal."));
    QStringList genannt = Rec->ZusatzWarnungen[0].Zusatz.split(u'\n');
    genannt.sort();
    EXPECT_EQ(genannt,
              (QStringList {"Adam, Kim: Feld „Notiz <Name>: Dieser Text ist viel zu la…“ auf Seite 2",
                            "Cramer, Kim: Feld „Notiz <Name>: Dieser Text ist viel zu la…“ auf Seite 2",
                            "Kopf- oder Fußbereich: Feld „Schuljahr 2024/25“ auf Seite 1"}));
}

TEST_F(FormularDruckenTest, NeuereFlacheUndAbgebrocheneDruckeDruckenNichts)
{
    Ablegen(QStringLiteral("Neu.kvf"), QByteArrayLiteral("\x00\x0e\x00\x00\x00\x00"));
    FormularAblegen(QStringLiteral("Flach.kvf"), QByteArray(), 152);
    FormularAblegen(QStringLiteral("Zeugnis.kvf"), QByteArray());
    Bedienen([&](FormularDrucken& f) {
        ASSERT_EQ(Zeilen(f), (QStringList {"Flach.kvf", "Neu.kvf", "Zeugnis.kvf"}));
        QTest::mouseClick(f.AuswahlKnopf(), Qt::LeftButton);
        Waehlen(f, 1);
        QTest::mouseClick(f.DruckenKnopf(), Qt::LeftButton);
        Waehlen(f, 0);
        QTest::mouseClick(f.DruckenKnopf(), Qt::LeftButton);
        ASSERT_EQ(Rec->Meldungen.size(), 2);
        EXPECT_EQ(Rec->Meldungen[0],
                  QStringLiteral("Das Formular ist von einer neueren Version, die dieses Programm "
                                 "nicht verarbeiten kann! Verwenden Sie die aktuelle Version von "
                                 "KUVRA."));
        EXPECT_TRUE(Rec->Meldungen[1].startsWith(QStringLiteral("Das Formular »Flach.kvf« kann nicht gedruckt werden")))
            << qPrintable(Rec->Meldungen[1]);
        EXPECT_EQ(Dialoge->Seitendialoge, 0);
        // Cancelled dialogs print nothing and say nothing.
        Waehlen(f, 2);
        Dialoge->SeiteBestaetigen = false;
        QTest::mouseClick(f.DruckenKnopf(), Qt::LeftButton);
        Dialoge->SeiteBestaetigen = true;
        Dialoge->DruckBestaetigen = false;
        QTest::mouseClick(f.DruckenKnopf(), Qt::LeftButton);
        EXPECT_EQ(Dialoge->Seitendialoge, 2);
        EXPECT_EQ(Dialoge->Druckdialoge, 1);
        EXPECT_TRUE(Dialoge->Aufgezeichnet->Aufrufe.isEmpty());
        EXPECT_EQ(Rec->Meldungen.size(), 2);
    });
}
} // namespace

namespace
{
TEST_F(FormularDruckenTest, NeueTextbausteineFragenVorDemDruck)
{
    auto formular = FormularBeispiel::Neu();
    FormularBeispiel::Text(formular->Seiten[0]->Daten(), 40, 200, QStringLiteral("<T:Gruss>"));
    Ablegen(QStringLiteral("Gruss.kvf"), FormularDruckdatei::Schreiben(*formular, QByteArray()));
    Bedienen([&](FormularDrucken& f) {
        QTest::mouseClick(f.AuswahlKnopf(), Qt::LeftButton);
        Waehlen(f, 0);
        Rec->Antworten = {DialogKnopf::Alternativ};
        QTest::mouseClick(f.DruckenKnopf(), Qt::LeftButton);
        ASSERT_EQ(Rec->Anfragen.size(), 1);
        EXPECT_EQ(Rec->Anfragen[0].Titel, QStringLiteral("Neue Textbausteine"));
        EXPECT_EQ(Rec->Anfragen[0].Nachricht, QStringLiteral("Soll das Formular gedruckt werden?"));
        EXPECT_EQ(Dialoge->Seitendialoge, 0);
        // "Ja" prints.
        QTest::mouseClick(f.DruckenKnopf(), Qt::LeftButton);
        EXPECT_EQ(Rec->Anfragen.size(), 2);
        EXPECT_EQ(Dialoge->Seitendialoge, 1);
        EXPECT_EQ(Dialoge->Druckdialoge, 1);
        EXPECT_FALSE(Dialoge->Aufgezeichnet->Nur(Aufruf::Fuellung).isEmpty());
    });
}
} // namespace

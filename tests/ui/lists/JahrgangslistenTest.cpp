#include "Jahrgangsfixtur.h"
#include "student/Umgebung.h"
#include "support/DialogRecorder.h"
#include "support/PdfLeser.h"
#include "print/Aufzeichnung.h"

#include "core/Nachrichtenempfaenger.h"
#include "core/Nachrichtenzentrum.h"
#include "document/Datei.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "lists/EinfacheSpalte.h"
#include "lists/EinfacheTabelle.h"
#include "lists/Tabellendaten.h"
#include "print/DruckListe.h"
#include "student/Basisdaten.h"
#include "student/Schueler.h"
#include "ui/core/Bildschirmplatz.h"
#include "ui/core/Menuebefehle.h"
#include "ui/lists/Jahrgangsbefehle.h"
#include "ui/lists/Jahrgangsfenster.h"
#include "ui/lists/Jahrgangslistenauswahl.h"
#include "ui/lists/Jahrgangstabelle.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace
{
// A registered receiver that keeps the personal-data messages.
class Basisprotokoll : public Nachrichtenempfaenger
{
public:
    Basisprotokoll() { Nachrichtenzentrum::Anmelden(this); }
    ~Basisprotokoll() override { Nachrichtenzentrum::Abmelden(this); }
    QString FensterTitel() const override { return QStringLiteral("Protokoll"); }
    void FensterNachVorne() override { }
    bool FensterSchliessen(bool) override { return true; }
    void MListeBasisdatenGeaendert(qint64 schueler, const QString& feld, const QString& wert) override
    {
        Nachrichten.append(QStringLiteral("%1 %2 %3").arg(schueler).arg(feld, wert));
    }
    QStringList Nachrichten;
};

// The year-group fixture's document, lists folder and commands; this file's
// own template and students, and a show that always runs the menu command.
class JahrgangslistenTest : public Jahrgangsfixtur
{
protected:
    // A year-group template "Klasse" with the columns Name, Vorname and
    // Geburtsdatum, saved in the folder.
    static void VorlageAblegen()
    {
        Tabellendaten vorlagen;
        auto t = std::make_shared<EinfacheTabelle>(QStringLiteral("Klasse"), 3);
        t->TabellenUeberschrift = QStringLiteral("Stufe 12");
        const char* codes[] = {"Name", "Vorname", "Geburtsdatum"};
        for (int i = 0; i < 3; ++i) {
            t->Spalte(i)->KursInfo = QStringLiteral("<%1>").arg(QLatin1String(codes[i]));
            t->Spalte(i)->Ueberschrift = i == 1 ? QString() : QLatin1String(codes[i]);
        }
        t->Geaendert();
        vorlagen.GLEinfuegen(t);
        ASSERT_TRUE(vorlagen.Speichern());
    }
    // A year-group template "Klasse" with one column per code, headed by the
    // code ("Nr." for the running number), of the width breite gives the
    // column's position, saved in the folder.
    static void BreiteVorlage(const QStringList& codes, const std::function<qint64(qsizetype)>& breite)
    {
        Tabellendaten vorlagen;
        auto t = std::make_shared<EinfacheTabelle>(QStringLiteral("Klasse"), codes.size());
        for (qsizetype i = 0; i < codes.size(); ++i) {
            t->Spalte(i)->KursInfo = QLatin1Char('<') + codes[i] + QLatin1Char('>');
            t->Spalte(i)->Ueberschrift = codes[i] == QLatin1String("lfd. Nr") ? QStringLiteral("Nr.") : codes[i];
            t->Spalte(i)->Breite = breite(i);
        }
        t->Geaendert();
        vorlagen.GLEinfuegen(t);
        ASSERT_TRUE(vorlagen.Speichern());
    }
    // The template printed through "Drucken" › "Jahrgangslisten" on an A4
    // page (535 points between the margins) into the PDF file of that name.
    QString AufPdfDrucken(const QString& datei)
    {
        const QString pdf = tmp.filePath(datei);
        auto dialoge = TestDruckDialoge::Installieren();
        dialoge->FormularAufPdf(pdf);
        Menuebefehle::Ausfuehren(QStringLiteral("DruckenJahrgangsliste"));
        const auto auswahl = Offen<Jahrgangslistenauswahl>();
        EXPECT_EQ(auswahl.size(), 1);
        if (auswahl.size() == 1)
            QTest::mouseClick(auswahl.front()->OK(), Qt::LeftButton);
        TestDruckDialoge::Entfernen();
        return pdf;
    }
    // Five students, added out of order; the list sorts them by name.
    static void FuenfSchueler()
    {
        const char* namen[] = {"Ernst", "Berg", "Dahl", "Abel", "Claus"};
        for (int i = 0; i < 5; ++i) {
            auto s = std::make_shared<Schueler>();
            s->Basis->Name = QLatin1String(namen[i]);
            s->Basis->Vornamen = s->Basis->Rufname = QStringLiteral("Kim");
            s->Basis->Geburtstag = QStringLiteral("29.02.2000");
            s->internID = 10 + i;
            KUVRADaten::alleSchueler->Ersetzen(0, s);
        }
    }

    Jahrgangsfenster* Zeigen()
    {
        Menuebefehle::Ausfuehren(QStringLiteral("DatenJahrgangslisten"));
        const auto auswahl = Offen<Jahrgangslistenauswahl>();
        if (auswahl.size() != 1)
            return nullptr;
        QTest::mouseClick(auswahl.front()->OK(), Qt::LeftButton);
        const auto fenster = Offen<Jahrgangsfenster>();
        return fenster.isEmpty() ? nullptr : fenster.back();
    }
};

TEST_F(JahrgangslistenTest, OhneVorlageSagtDerBefehlEsUndOeffnetNichts)
{
    for (const char* befehl : {"DatenJahrgangslisten", "DruckenJahrgangsliste"}) {
        rec->Meldungen.clear();
        Menuebefehle::Ausfuehren(QLatin1String(befehl));
        EXPECT_EQ(rec->Meldungen,
                  QStringList {QStringLiteral("Im Ordner „Listen“ sind keine Vorlagen für Jahrgangslisten gespeichert.")});
        EXPECT_TRUE(Offen<Jahrgangslistenauswahl>().isEmpty());
    }
}

TEST_F(JahrgangslistenTest, ZeigenOeffnetFensterMitEinerZeileJeSchueler)
{
    VorlageAblegen();
    FuenfSchueler();
    Menuebefehle::Ausfuehren(QStringLiteral("DatenJahrgangslisten"));
    const auto auswahl = Offen<Jahrgangslistenauswahl>();
    ASSERT_EQ(auswahl.size(), 1);
    Jahrgangslistenauswahl* a = auswahl.front();
    EXPECT_EQ(a->windowTitle(), QStringLiteral("Jahrgangslistenauswahl"));
    EXPECT_EQ(a->OK()->text(), QStringLiteral("Zeigen"));
    EXPECT_EQ(a->Abbrechen()->text(), QStringLiteral("Beenden"));
    EXPECT_EQ(a->width(), 262);
    ASSERT_EQ(a->Liste()->count(), 1);
    EXPECT_EQ(a->Liste()->item(0)->text(), QStringLiteral("Klasse"));
    EXPECT_TRUE(a->Liste()->item(0)->isSelected());

    // Confirming twice opens two windows at the same place.
    QTest::mouseClick(a->OK(), Qt::LeftButton);
    QTest::keyClick(a->Liste(), Qt::Key_Return);
    const auto fenster = Offen<Jahrgangsfenster>();
    ASSERT_EQ(fenster.size(), 2);
    EXPECT_EQ(fenster[0]->pos(), fenster[1]->pos());
    EXPECT_EQ(fenster[0]->Vorlage(), fenster[1]->Vorlage()) << "one template object";

    Jahrgangsfenster* f = fenster[0];
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Gesamtliste-Klasse"));
    EXPECT_EQ(f->UeberschriftFeld()->text(), QStringLiteral("Stufe 12"));
    DruckListe& t = *f->Tabelle();
    QAbstractItemModelTester pruefer(t.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(t.rowCount(), 5);
    ASSERT_EQ(t.columnCount(), 4);
    EXPECT_TRUE(t.isColumnHidden(0));
    EXPECT_EQ(t.horizontalHeaderItem(2)->text(), QStringLiteral(" "));
    QStringList namen;
    for (int r = 0; r < 5; ++r) {
        namen.append(t.item(r, 1)->text());
        EXPECT_EQ(Jahrgangstabelle::SchuelerID(t, r), KUVRADaten::alleSchueler->SchuelerID(r + 1));
    }
    EXPECT_EQ(namen, (QStringList {"Abel", "Berg", "Claus", "Dahl", "Ernst"}));
    // Only the height follows the user.
    EXPECT_EQ(f->minimumWidth(), f->maximumWidth());
    EXPECT_EQ(f->maximumHeight(), f->height());
    EXPECT_TRUE(t.item(0, 3)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(t.item(0, 1)->flags() & Qt::ItemIsEditable);

    // KUVRA_JAHRGANG_WARTEN=ms keeps the choice and the windows on screen to look at.
    if (const int warten = qEnvironmentVariableIntValue("KUVRA_JAHRGANG_WARTEN")) {
        fenster[1]->move(fenster[1]->x() + 300, fenster[1]->y() + 40);
        QTest::qWait(warten);
    }

    // Saving templates closes the choice, not the windows.
    Nachrichtenzentrum::MessageListenGeaendert();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Offen<Jahrgangslistenauswahl>().isEmpty());
    EXPECT_EQ(Offen<Jahrgangsfenster>().size(), 2);
}

TEST_F(JahrgangslistenTest, BearbeitenSchreibtInDenSchuelerOderPiept)
{
    VorlageAblegen();
    FuenfSchueler();
    Jahrgangsfenster* f = Zeigen();
    ASSERT_NE(f, nullptr);
    Basisprotokoll protokoll;
    DruckListe& t = *f->Tabelle();
    const auto abel = KUVRADaten::alleSchueler->Zeigen(1);
    ASSERT_EQ(abel->Basis->Name, QStringLiteral("Abel"));
    KUVRADaten::aktuelleDatei->Geaendert = false;

    t.setCurrentCell(0, 3);
    t.editItem(t.item(0, 3));
    auto* editor = t.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("1.2.1899"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(rec->Signaltoene, 1);
    EXPECT_EQ(editor->text(), QStringLiteral("29.02.2000")) << "the stored value comes back";
    EXPECT_EQ(t.indexWidget(t.model()->index(0, 3)), editor) << "the editor stays on the cell";
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geaendert);
    EXPECT_TRUE(protokoll.Nachrichten.isEmpty());
    // Asked before the document closes, the open cell is written back first.
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("abc"));
    EXPECT_FALSE(Nachrichtenzentrum::MessageFensterGesichert());
    EXPECT_EQ(rec->Signaltoene, 2);
    EXPECT_EQ(editor->text(), QStringLiteral("29.02.2000"));

    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("1.2.2005"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the editor commits once the key is handled
    EXPECT_EQ(rec->Signaltoene, 2);
    EXPECT_EQ(abel->Basis->Geburtstag, QStringLiteral("01.02.2005"));
    EXPECT_EQ(t.item(0, 3)->text(), QStringLiteral("01.02.2005"));
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);
    EXPECT_EQ(protokoll.Nachrichten, QStringList {QStringLiteral("10 Geburtsdatum 01.02.2005")}
                                         .replaceInStrings(QStringLiteral("10"), QString::number(abel->internID)));
}

TEST_F(JahrgangslistenTest, ZeileOhneSchuelerSchreibtNichtsUndGeht)
{
    VorlageAblegen();
    FuenfSchueler();
    Jahrgangsfenster* f = Zeigen();
    ASSERT_NE(f, nullptr);
    Basisprotokoll protokoll;
    DruckListe& t = *f->Tabelle();
    const qint64 id = Jahrgangstabelle::SchuelerID(t, 0);
    Menge weg;
    weg.Einfuegen(qint64 {0}); // element index of position 1
    KUVRADaten::alleSchueler->LoescheSchuelerMenge(weg);
    ASSERT_EQ(KUVRADaten::alleSchueler->LiefereSchuelerbyID(id), nullptr);
    KUVRADaten::aktuelleDatei->Geaendert = false;

    t.setCurrentCell(0, 3);
    t.editItem(t.item(0, 3));
    auto* editor = t.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("1.2.2005"));
    QTest::keyClick(editor, Qt::Key_Return);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geaendert);
    EXPECT_TRUE(protokoll.Nachrichten.isEmpty());
    EXPECT_EQ(t.rowCount(), 4);
    for (int r = 0; r < t.rowCount(); ++r)
        EXPECT_NE(Jahrgangstabelle::SchuelerID(t, r), id);
}

TEST_F(JahrgangslistenTest, DruckenSchreibtTitelUndDatumAufJedeSeite)
{
    VorlageAblegen();
    for (int i = 0; i < 80; ++i) {
        auto s = std::make_shared<Schueler>();
        s->Basis->Name = QStringLiteral("Name%1").arg(i, 2, 10, QLatin1Char('0'));
        s->internID = 100 + i;
        KUVRADaten::alleSchueler->Ersetzen(0, s);
    }
    const QString pdf = tmp.filePath(QStringLiteral("Liste.pdf"));
    auto dialoge = TestDruckDialoge::Installieren();
    dialoge->Malen = true;
    dialoge->Auswaehlen = [&](QPrinter& p) { p.setOutputFileName(pdf); };

    Menuebefehle::Ausfuehren(QStringLiteral("DruckenJahrgangsliste"));
    const auto auswahl = Offen<Jahrgangslistenauswahl>();
    ASSERT_EQ(auswahl.size(), 1);
    EXPECT_EQ(auswahl.front()->OK()->text(), QStringLiteral("Drucken"));

    // Cancelling the page setup shows no print dialog and prints nothing.
    dialoge->SeiteBestaetigen = false;
    QTest::mouseClick(auswahl.front()->OK(), Qt::LeftButton);
    EXPECT_EQ(dialoge->Druckdialoge, 0);
    EXPECT_FALSE(QFile::exists(pdf));

    dialoge->SeiteBestaetigen = true;
    QTest::mouseClick(auswahl.front()->OK(), Qt::LeftButton);
    TestDruckDialoge::Entfernen();
    EXPECT_TRUE(Offen<Jahrgangsfenster>().isEmpty()) << "printing builds no window";
    EXPECT_EQ(Offen<Jahrgangslistenauswahl>().size(), 1) << "the choice stays open";
    const int seiten = PdfLeser::Seitenzahl(pdf);
    ASSERT_GE(seiten, 2);
    const QString kopf = QStringLiteral("Gesamtliste-Klasse - ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    for (int s = 1; s <= seiten; ++s)
        EXPECT_TRUE(PdfLeser::SeitenText(pdf, s).contains(kopf)) << s << PdfLeser::SeitenText(pdf, s).toStdString();
    EXPECT_TRUE(PdfLeser::SeitenText(pdf, 1).contains(QStringLiteral("Name00")));
}

// A list wider than the page continues its columns on further pages, each
// with its headings and the first column again: no column is lost.
TEST_F(JahrgangslistenTest, BreiteListenSetzenIhreSpaltenAufWeiterenSeitenFort)
{
    const QStringList codes {"Name", "Vorname",      "Rufname",    "Geburtsdatum", "Geburtsort",
                             "Ort",  "Postleitzahl", "Konfession", "Geschlecht",   "Kennung"};
    BreiteVorlage(codes, [](qsizetype) { return 90; });
    for (int i = 1; i <= 151; ++i) {
        auto s = std::make_shared<Schueler>();
        s->Basis->Name = QStringLiteral("Name%1").arg(i, 3, 10, QLatin1Char('0'));
        s->Basis->Vornamen = s->Basis->Rufname = QStringLiteral("Kim");
        s->SchildKennung = QStringLiteral("ID%1").arg(i, 3, 10, QLatin1Char('0'));
        s->internID = 1000 + i;
        KUVRADaten::alleSchueler->Ersetzen(0, s);
    }
    const QString pdf = AufPdfDrucken(QStringLiteral("Breit.pdf"));

    // KUVRA_DRUCK_ANSICHT=/tmp/breit.pdf keeps the print for a look by hand.
    if (const QString ansicht = qEnvironmentVariable("KUVRA_DRUCK_ANSICHT"); !ansicht.isEmpty()) {
        QFile::remove(ansicht);
        QFile::copy(pdf, ansicht);
    }
    const int seiten = PdfLeser::Seitenzahl(pdf);
    ASSERT_GE(seiten, 3);
    QString alles;
    for (int s = 1; s <= seiten; ++s)
        alles += PdfLeser::SeitenText(pdf, s);
    for (const QString& code : codes)
        EXPECT_TRUE(alles.contains(code)) << code.toStdString();
    for (int i = 1; i <= 151; ++i)
        EXPECT_TRUE(alles.contains(QStringLiteral("ID%1").arg(i, 3, 10, QLatin1Char('0')))) << i;
    // The sheet after the first holds the same rows' further columns.
    const QString zweite = PdfLeser::SeitenText(pdf, 2);
    EXPECT_TRUE(zweite.contains(QStringLiteral("(Fortsetzung von Seite 1)"))) << zweite.toStdString();
    EXPECT_TRUE(zweite.contains(QStringLiteral("Name001")));
    EXPECT_FALSE(PdfLeser::SeitenText(pdf, 1).contains(QStringLiteral("Kennung")));
}
// A list whose first column is a running number: the sheets that continue
// its rows repeat the columns through the name columns, so that each row
// there still names its student (the rows have no identifier).
TEST_F(JahrgangslistenTest, FortsetzungsblaetterWiederholenDieNamensspalten)
{
    // 470 points of 535 on the first sheet; on the second the running
    // number and the names again with the last two.
    const QStringList codes {"lfd. Nr", "Name", "Vorname", "Geburtsdatum", "Geburtsort", "Ort", "Postleitzahl"};
    BreiteVorlage(codes, [](qsizetype i) { return i == 0 ? 30 : 110; });
    for (int i = 1; i <= 5; ++i)
        Neu(QStringLiteral("Name%1").arg(i, 3, 10, QLatin1Char('0')), 100 + i,
            QStringLiteral("Vor%1").arg(i, 3, 10, QLatin1Char('0')))
            ->Basis->Geburtsort = QStringLiteral("Ort%1").arg(i, 3, 10, QLatin1Char('0'));
    const QString pdf = AufPdfDrucken(QStringLiteral("Namen.pdf"));

    ASSERT_EQ(PdfLeser::Seitenzahl(pdf), 2);
    EXPECT_FALSE(PdfLeser::SeitenText(pdf, 1).contains(QStringLiteral("Postleitzahl")));
    const QString zweite = PdfLeser::SeitenText(pdf, 2);
    EXPECT_TRUE(zweite.contains(QStringLiteral("(Fortsetzung von Seite 1)"))) << zweite.toStdString();
    for (const char* kopf : {"Nr.", "Name", "Vorname", "Ort", "Postleitzahl"})
        EXPECT_TRUE(zweite.contains(QLatin1String(kopf))) << kopf << zweite.toStdString();
    // Each row of the continuation names its student on its own line.
    for (int i = 1; i <= 5; ++i) {
        const QString name = QStringLiteral("Name%1").arg(i, 3, 10, QLatin1Char('0'));
        const QString vorname = QStringLiteral("Vor%1").arg(i, 3, 10, QLatin1Char('0'));
        bool gefunden = false;
        for (const QString& zeile : zweite.split(QLatin1Char('\n')))
            gefunden = gefunden || (zeile.contains(name) && zeile.contains(vorname));
        EXPECT_TRUE(gefunden) << name.toStdString() << zweite.toStdString();
    }
    EXPECT_FALSE(zweite.contains(QStringLiteral("Ort001"))) << "columns printed before are not repeated";
}

// A template wider than the screen (twelve columns, 1,356 points) opens a
// window as wide as the free space and inside it, with its bottom on the
// screen; it scrolls across to its last column, and the user may narrow it.
TEST_F(JahrgangslistenTest, EinFensterBreiterAlsDerBildschirmScrolltQuer)
{
    // As in the program, every window is fitted when it is shown.
    const Bildschirmplatz::Waechter waechter;
    const QStringList codes {"Name",         "Vorname",    "Rufname",    "Geburtsdatum", "Geburtsort", "Ort",
                             "Postleitzahl", "Konfession", "Geschlecht", "Kennung",      "Notizen",    "Straße"};
    BreiteVorlage(codes, [](qsizetype) { return 113; });
    for (int i = 1; i <= 80; ++i)
        Neu(QStringLiteral("Name%1").arg(i, 2, 10, QLatin1Char('0')), 100 + i);
    Jahrgangsfenster* f = Zeigen();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    DruckListe& t = *f->Tabelle();
    int spalten = 0;
    for (int k = 1; k < t.columnCount(); ++k)
        spalten += t.columnWidth(k);
    const QRect frei = f->screen()->availableGeometry();
    ASSERT_GT(spalten, frei.width()) << "the test needs a screen narrower than the list";

    EXPECT_TRUE(frei.contains(f->frameGeometry())) << f->frameGeometry().x() << "," << f->frameGeometry().y() << " "
                                                   << f->frameGeometry().width() << "x" << f->frameGeometry().height();
    EXPECT_EQ(f->frameGeometry().width(), frei.width());
    EXPECT_LT(f->minimumWidth(), f->width()) << "the window can be narrowed";
    EXPECT_GE(f->maximumWidth(), spalten) << "and widened to its columns";
    QScrollBar* quer = t.horizontalScrollBar();
    EXPECT_TRUE(quer->isVisible());
    EXPECT_TRUE(t.verticalScrollBar()->isVisible()) << "80 rows do not fit";
    quer->setValue(quer->maximum());
    const QRect letzte = t.visualRect(t.model()->index(0, t.columnCount() - 1));
    EXPECT_LE(letzte.right(), t.viewport()->width()) << "the last column is reached";
    EXPECT_GE(letzte.left(), 0);
}

} // namespace

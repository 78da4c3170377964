/*
 * Checks what a finished run leaves behind: the text of the result field, the copy on the
 * clipboard, the printed PDF and the student opened by a click. Most of it starts from a helper
 * that builds the run window and drives its run to the end, so the listing is complete when it is
 * read. The student's id travels with the name line as hidden data, and the tests look for it
 * there while making sure it stays out of the visible text. Printing goes through replaced dialogs
 * that direct the printer to a temporary PDF, whose text is then read back. Hooks that refer to
 * local variables are taken out again before the test ends.
 */
#include "support/PdfLeser.h"
#include "Prueffixtur.h"

#include "print/Aufzeichnung.h"
#include "ui/checks/PruefErgebnis.h"
#include "ui/controls/Prueftextfeld.h"
#include "ui/core/Menuebefehle.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDate>
#include <QMenu>
#include <QPrinter>
#include <QRegularExpression>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

// The listing of a run in the result field, its print, the special copy and
// opening a student from a name line.

using PdfLeser::Ausgabe;

class PruefErgebnisTest : public Prueffixtur
{
protected:
    // A run over the set, waited for to its end.
    PruefFenster* Lauf(const MengePtr& schueler, bool hinweise = true)
    {
        auto* fenster = new PruefFenster(1, schueler, apo, hinweise);
        // The run may be absent, so it is asked for before it is driven. BisZumEnde finishes it
        // here without waiting for the event loop.
        if (fenster->Durchlauf())
            fenster->Durchlauf()->BisZumEnde();
        return fenster;
    }
};

TEST_F(PruefErgebnisTest, JederSchuelerMitNamenzeileMeldungenUndLeerzeileInListenfolge)
{
    // Beta is entered first and also named first in the set, yet Alpha must lead the listing: the
    // order comes from the student list, not from the set or the time of entry. Gamma is not in
    // the set and must not appear.
    const qint64 b = Neu(QStringLiteral("Beta"));
    const qint64 a = Neu(QStringLiteral("Alpha"));
    Neu(QStringLiteral("Gamma"));
    PruefFenster* fenster = Lauf(Satz({b, a}));
    // A line with a single space precedes the first message and follows every message; an empty
    // line then closes the student.
    const QString block = QStringLiteral(" \nEin Fehler der Laufbahn.\n \nEin Hinweis zur Laufbahn.\n \nEin Fehler im "
                                         "Teil.\n \nEin Fehler der Sprachen.\n \n\n");
    EXPECT_EQ(fenster->TextFeld()->toPlainText(),
              QStringLiteral("• Alpha, Vor\n") + block + QStringLiteral("• Beta, Vor\n") + block);
    // Each name line knows its student without showing the number.
    const QTextBlock erste = fenster->TextFeld()->document()->firstBlock();
    EXPECT_EQ(Prueftextfeld::Kennung(erste), QString::number(a));
    EXPECT_TRUE(fenster->TextfeldGefuellt());
}

TEST_F(PruefErgebnisTest, LeereOderFremdeMengeGibtEinLeeresFeld)
{
    Neu(QStringLiteral("Alpha"));
    // Without a student to list there is not even a name line.
    EXPECT_TRUE(Lauf(std::make_shared<Menge>())->TextFeld()->toPlainText().isEmpty());
    EXPECT_TRUE(Lauf(Satz({4711}))->TextFeld()->toPlainText().isEmpty());
}

TEST_F(PruefErgebnisTest, StartcodesUndLeereMeldungenGebenKeineZeile)
{
    const qint64 a = Neu(QStringLiteral("Alpha"));
    // The start code of list 1, a start code of a called list (entry 0), an
    // unknown entry and one error.
    // The codes of a later run of list 8 do not belong to it.
    Von(a)->Basis->Fehlermenge->Setzen(QStringLiteral("100,300,199,101,800,801,102"));
    // With codes read as list number times 100 plus entry, 101 is entry 1 of list 1 and the one
    // code that yields a message. 100 and 300 have entry 0, 199 has no known entry, and 102 comes
    // after 800, so it counts to the later run although its number points to list 1.
    const auto eintraege = PruefErgebnis::Ermitteln(*Satz({a}), 1, {1, 3}, true);
    // An ASSERT, because front() on an empty result would be undefined.
    ASSERT_EQ(eintraege.size(), 1);
    // The entries still carry the leading "F "; the result field shows the same message without
    // it.
    EXPECT_EQ(eintraege.front().meldungen, QStringList {QStringLiteral("F Ein Fehler der Laufbahn.")});
}

TEST_F(PruefErgebnisTest, HinweiseFolgenDemKaestchenOhneNeuePruefung)
{
    const qint64 a = Neu(QStringLiteral("Alpha"));
    // The run is made with hints switched off, but it stores their codes all the same. That is why
    // the box can bring the hint in later.
    PruefFenster* fenster = Lauf(Satz({a}), false);
    EXPECT_FALSE(fenster->TextFeld()->toPlainText().contains(QStringLiteral("Hinweis")));
    EXPECT_TRUE(fenster->TextFeld()->toPlainText().contains(QStringLiteral("Ein Fehler der Laufbahn.")));
    // The results are taken away: a new check would bring them back, the box alone does not.
    const QString gespeichert = Von(a)->Basis->Fehlermenge->Ausgeben();
    fenster->CheckBoxMitWarnung()->setChecked(true);
    EXPECT_TRUE(fenster->TextFeld()->toPlainText().contains(QStringLiteral("Ein Hinweis zur Laufbahn.")));
    EXPECT_EQ(Von(a)->Basis->Fehlermenge->Ausgeben(), gespeichert);
    // A run in progress would be returned here; null shows that ticking the box started none.
    EXPECT_EQ(fenster->Durchlauf(), nullptr);
}

TEST_F(PruefErgebnisTest, KopierenNimmtDieNamenzeilenOhneNummerUndOhneTabulatoren)
{
    const qint64 a = Neu(QStringLiteral("Alpha"));
    const qint64 b = Neu(QStringLiteral("Beta"));
    PruefFenster* fenster = Lauf(Satz({a, b}));
    fenster->TextFeld()->selectAll();
    // Stops the test if nothing was copied, since the clipboard could otherwise still hold an
    // older text.
    ASSERT_TRUE(fenster->EditCopySpezial());
    const QString text = QApplication::clipboard()->text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("• Alpha, Vor\n \nEin Fehler der Laufbahn.\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\n• Beta, Vor\n")));
    EXPECT_FALSE(text.contains(QString::number(a)));
    EXPECT_FALSE(text.contains(QLatin1Char('(')));
    EXPECT_FALSE(text.contains(QLatin1Char('\t')));
    EXPECT_EQ(text.count(QStringLiteral("• ")), 2);
}

TEST_F(PruefErgebnisTest, EinKlickAufDenNamenOeffnetDenSchueler)
{
    Neu(QStringLiteral("Alpha"));
    const qint64 b = Neu(QStringLiteral("Beta"));
    // Built directly and not through the helper, because the run must still be unfinished when the
    // first click is reported.
    auto* fenster = new PruefFenster(1, Satz({b}), apo, true);
    // While the first run is under way there is no listing to click.
    emit fenster->TextFeld()->SchuelerAngeklickt(QString::number(b));
    EXPECT_TRUE(geoeffnet.isEmpty());
    fenster->Durchlauf()->BisZumEnde();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster));

    Prueftextfeld* feld = fenster->TextFeld();
    // The cursor rectangle is a thin bar at the left edge of the line, in viewport coordinates;
    // the 20 pixels added below move the click onto the text.
    const QRect name = feld->cursorRect(QTextCursor(feld->document()->firstBlock()));
    QTest::mouseClick(feld->viewport(), Qt::LeftButton, {}, name.center() + QPoint(20, 0));
    // The signal carries the id, but the opener receives the position in the student list: Beta
    // stands second after Alpha, so 2.
    EXPECT_EQ(geoeffnet, QList<qint64> {2});
    EXPECT_EQ(feld->textCursor().selectedText(), QStringLiteral("• Beta, Vor"));
    // A message line opens nothing.
    const QRect meldung = feld->cursorRect(QTextCursor(feld->document()->findBlockByNumber(2)));
    QTest::mouseClick(feld->viewport(), Qt::LeftButton, {}, meldung.center() + QPoint(20, 0));
    EXPECT_EQ(geoeffnet.size(), 1);
}

TEST_F(PruefErgebnisTest, OhneOeffnerSagtDerKlickDassDasFensterFehlt)
{
    // Without an opener the click has nowhere to go and must end in a message.
    PruefFenster::SetzeSchuelerOeffner(nullptr);
    const qint64 a = Neu(QStringLiteral("Alpha"));
    PruefFenster* fenster = Lauf(Satz({a}));
    emit fenster->TextFeld()->SchuelerAngeklickt(QString::number(a));
    EXPECT_EQ(dialoge->Meldungen, QStringList {QStringLiteral("Diese Funktion ist noch nicht verfügbar.")});
}

TEST_F(PruefErgebnisTest, DerDruckZeigtNamenUndMeldungenOhneNummernUndKennzeichen)
{
    // The folder and the PDF in it are removed when this object goes out of scope, so the PDF is
    // read within the test.
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pdf = ordner.filePath(QStringLiteral("Pruefung.pdf"));
    auto druck = TestDruckDialoge::Installieren();
    druck->Malen = true;
    // Puts the printer on PDF output with a fixed resolution and paper size, so the result does
    // not depend on the machine's printers.
    druck->Einrichten = [](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setResolution(300);
        p.setPageSize(QPageSize(QPageSize::A4));
    };
    druck->Auswaehlen = [&pdf](QPrinter& p) { p.setOutputFileName(pdf); };
    const qint64 a = Neu(QStringLiteral("Alpha"));
    const qint64 b = Neu(QStringLiteral("Beta"));
    PruefFenster* fenster = Lauf(Satz({a, b}), false);
    ASSERT_TRUE(fenster->AblageDrucken());
    TestDruckDialoge::Entfernen();
    // The "-" makes pdftotext write to standard output instead of a file.
    const QString text = Ausgabe(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // indexOf gives -1 for a missing text, so the chain 0 <= alpha < fehler < beta proves presence
    // and order at once.
    const qsizetype alpha = text.indexOf(QStringLiteral("• Alpha, Vor"));
    const qsizetype fehler = text.indexOf(QStringLiteral("Ein Fehler der Laufbahn."));
    const qsizetype beta = text.indexOf(QStringLiteral("• Beta, Vor"));
    EXPECT_GE(alpha, 0);
    EXPECT_GT(fehler, alpha);
    EXPECT_GT(beta, fehler);
    EXPECT_FALSE(text.contains(QStringLiteral("Hinweis")));
    // The mark in front of a message must not reach the paper, just as it does not reach the
    // field.
    EXPECT_FALSE(text.contains(QStringLiteral("F Ein")));
    EXPECT_FALSE(text.contains(QString::number(a) + QLatin1Char(')')));
}

TEST_F(PruefErgebnisTest, JedeSeiteDesDrucksNenntPruefungDateiUndDatumUndIhreNummer)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pdf = ordner.filePath(QStringLiteral("Pruefung.pdf"));
    auto druck = TestDruckDialoge::Installieren();
    druck->Malen = true;
    druck->Einrichten = [](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setResolution(300);
        p.setPageSize(QPageSize(QPageSize::A4));
    };
    druck->Auswaehlen = [&pdf](QPrinter& p) { p.setOutputFileName(pdf); };
    // Set before printing, because the page head names the file.
    KUVRADaten::aktuelleDatei->DateiName = QStringLiteral("Abitur 2029.kvd");
    auto alle = std::make_shared<Menge>();
    // Forty students make the listing longer than one page. The numbers are padded to two digits,
    // "Name01" to "Name40", so sorting by name keeps their numeric order.
    for (int i = 1; i <= 40; ++i)
        alle->Einfuegen(Neu(QStringLiteral("Name%1").arg(i, 2, 10, QLatin1Char('0'))));
    PruefFenster* fenster = Lauf(alle);
    ASSERT_TRUE(fenster->AblageDrucken());
    TestDruckDialoge::Entfernen();
    const int seiten = PdfLeser::Seitenzahl(pdf);
    ASSERT_GE(seiten, 2);
    const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    QString alles;
    for (int s = 1; s <= seiten; ++s) {
        const QString text = PdfLeser::SeitenText(pdf, s);
        EXPECT_TRUE(text.contains(QStringLiteral("Prüfergebnisse: Laufbahn"))) << s;
        EXPECT_TRUE(text.contains(QStringLiteral("Abitur 2029.kvd, gedruckt am ") + heute)) << s;
        // The white space after the number keeps "Seite 1" from matching "Seite 10".
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Seite %1\\s").arg(s)))) << s;
        alles += text;
    }
    // Nothing of the listing is lost under the heads.
    for (int i = 1; i <= 40; ++i)
        EXPECT_TRUE(alles.contains(QStringLiteral("• Name%1, Vor").arg(i, 2, 10, QLatin1Char('0')))) << i;
}

TEST_F(PruefErgebnisTest, AbgebrocheneSeiteneinrichtungDrucktNichts)
{
    auto druck = TestDruckDialoge::Installieren();
    const qint64 a = Neu(QStringLiteral("Alpha"));
    PruefFenster* fenster = Lauf(Satz({a}));
    druck->SeiteBestaetigen = false;
    // Cancelling still returns true: the command counts as carried out, although the print dialog
    // is never reached.
    EXPECT_TRUE(fenster->AblageDrucken());
    EXPECT_EQ(druck->Seitendialoge, 1);
    EXPECT_EQ(druck->Druckdialoge, 0);
    TestDruckDialoge::Entfernen();
}

TEST_F(PruefErgebnisTest, DasErgebnisfeldSchaltetDasBearbeitenMenueUmUndGibtKopierenNachAuswahlFrei)
{
    // Records each switch of the edit menu: true when the result field gains the focus, false when
    // it loses it to another control.
    QList<bool> umgeschaltet;
    Menuebefehle::SetzeEditUmschalter([&](bool spezial) { umgeschaltet.append(spezial); });
    QAction kopieren;
    QAction drucken;
    // Hands out two local actions in place of real menu entries; for other names there is none.
    Menuebefehle::SetzeEintragssuche([&](const QString& name) -> QAction* {
        if (name == QLatin1String("EditCopySpezial"))
            return &kopieren;
        if (name == QLatin1String("AblageDrucken"))
            return &drucken;
        return nullptr;
    });
    const qint64 a = Neu(QStringLiteral("Alpha"));
    PruefFenster* fenster = Lauf(Satz({a}));
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
    fenster->TextFeld()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(umgeschaltet, QList<bool> {true});
    // Switched off first, so that the following event visibly has to switch it on.
    drucken.setEnabled(false);
    Menuebefehle::FensterMenueEreignis(fenster);
    EXPECT_TRUE(drucken.isEnabled());
    EXPECT_FALSE(kopieren.isEnabled());
    fenster->TextFeld()->selectAll();
    Menuebefehle::FensterMenueEreignis(fenster);
    EXPECT_TRUE(kopieren.isEnabled());
    // A menu opened over the field keeps its "Kopieren".
    QMenu menue;
    menue.addAction(QStringLiteral("Eintrag"));
    menue.popup(fenster->TextFeld()->mapToGlobal(QPoint(5, 5)));
    ASSERT_TRUE(QTest::qWaitFor([&menue] { return menue.isVisible(); }));
    // Switched off by hand while the menu is open: the event must enable it again, so the field
    // still counts as the focused one. The unchanged record below shows that the popup caused no
    // switch.
    kopieren.setEnabled(false);
    Menuebefehle::FensterMenueEreignis(fenster);
    EXPECT_TRUE(kopieren.isEnabled());
    EXPECT_EQ(umgeschaltet, QList<bool> {true});
    menue.close();
    QApplication::processEvents();
    fenster->CheckBoxMitWarnung()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(umgeschaltet.last(), false);
    // Both hooks hold references to variables of this test, so they must be gone before those are
    // destroyed.
    Menuebefehle::SetzeEditUmschalter(nullptr);
    Menuebefehle::SetzeEintragssuche(nullptr);
}

TEST_F(PruefErgebnisTest, EinNameMitKlammernBleibtGanzUndOeffnetSeinenSchueler)
{
    // Brackets in a name must not be mistaken for a bracketed id. The id is read from the block's
    // own data, so the name stays whole and the click still finds position 1.
    const qint64 a = Neu(QStringLiteral("Meyer (geb. Schulz)"));
    PruefFenster* fenster = Lauf(Satz({a}));
    EXPECT_TRUE(fenster->TextFeld()->toPlainText().startsWith(QStringLiteral("• Meyer (geb. Schulz), Vor\n")));
    EXPECT_EQ(Prueftextfeld::Kennung(fenster->TextFeld()->document()->firstBlock()), QString::number(a));
    emit fenster->TextFeld()->SchuelerAngeklickt(QString::number(a));
    EXPECT_EQ(geoeffnet, QList<qint64> {1});
}

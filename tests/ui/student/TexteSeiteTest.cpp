#include "student/Umgebung.h"
#include "support/DialogRecorder.h"

#include "document/KUVRADaten.h"
#include "settings/TextBaustein.h"
#include "settings/Textdaten.h"
#include "student/Schueler.h"
#include "student/SchuelerTextBaustein.h"
#include "student/SchuelerTextdaten.h"
#include "ui/student/Seitenplatz.h"
#include "ui/student/TexteSeite.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

#include <gtest/gtest.h>

// The texts tab over a copy, in a document with the modules "Gutachten"
// (standard text "Standard A") and "Praktikum" ("Standard B"); the student
// uses an own, empty text for "Praktikum".
class TexteSeiteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto module = std::make_shared<Textdaten>();
        module->Anfuegen(std::make_shared<TextBaustein>(1, QStringLiteral("Gutachten"), QStringLiteral("Standard A")));
        module->Anfuegen(std::make_shared<TextBaustein>(2, QStringLiteral("Praktikum"), QStringLiteral("Standard B")));
        KUVRADaten::Basistexte = module;
        s = std::make_shared<Schueler>();
        s->TextBausteine->ZeigeBaustein(1)->Vorhanden = true;
        s->GeaendertReset();
        seite.resize(770, 520);
        seite.show();
        seite.Zeigen(*s);
    }
    QTreeWidgetItem* Zeile(int r) const { return seite.ListBoxBausteine->topLevelItem(r); }
    SchuelerTextBaustein& Eintrag(qint64 r) { return *s->TextBausteine->ZeigeBaustein(r); }
    // A drop of the data onto the editor.
    void Abwerfen(QMimeData* daten)
    {
        TextEingabeFeld* feld = seite.TextEingabe;
        const QPoint mitte = feld->viewport()->rect().center();
        QDragEnterEvent rein(mitte, Qt::CopyAction, daten, Qt::LeftButton, {});
        QApplication::sendEvent(feld->viewport(), &rein);
        QDropEvent ab(mitte, Qt::CopyAction, daten, Qt::LeftButton, {});
        QApplication::sendEvent(feld->viewport(), &ab);
    }

    Dokumentumgebung dokument;
    DialogRecorderGuard rec;
    bool init = false;
    TexteSeite seite {init};
    SchuelerPtr s;
};

TEST_F(TexteSeiteTest, DerKastenSchaltetZwischenStandardUndEigenemText)
{
    ASSERT_EQ(seite.ListBoxBausteine->topLevelItemCount(), 2);
    EXPECT_EQ(Zeile(0)->text(0), QStringLiteral("Gutachten"));
    EXPECT_EQ(Zeile(0)->checkState(1), Qt::Checked);
    EXPECT_EQ(Zeile(0)->text(2), QStringLiteral("Standard A"));
    // An own text in use, though empty: the box is clear.
    EXPECT_EQ(Zeile(1)->checkState(1), Qt::Unchecked);
    EXPECT_TRUE(Zeile(1)->text(2).isEmpty());

    QSignalSpy geaendert(&seite, &SchuelerSeite::Geaendert);
    Eintrag(1).derText = QStringLiteral("Betrieb X");
    Zeile(1)->setCheckState(1, Qt::Checked);
    EXPECT_EQ(Zeile(1)->text(2), QStringLiteral("Standard B"));
    EXPECT_FALSE(Eintrag(1).Vorhanden);
    EXPECT_EQ(Eintrag(1).derText, QStringLiteral("Betrieb X"));
    Zeile(1)->setCheckState(1, Qt::Unchecked);
    EXPECT_EQ(Zeile(1)->text(2), QStringLiteral("Betrieb X"));
    EXPECT_TRUE(Eintrag(1).Vorhanden);
    EXPECT_EQ(geaendert.size(), 2);
    EXPECT_TRUE(s->Geaendert());
}

TEST_F(TexteSeiteTest, DerEditorLiegtUeberDerZeileUndSpeichertBeimSchliessen)
{
    QSignalSpy offen(&seite, &TexteSeite::TextGeaendert);
    seite.ManuelleTextEingabeAn(1, 2);
    EXPECT_TRUE(seite.TextEingabe->isVisible());
    // Row 1 of a list at top 60, not scrolled: the editor at 316, 80 of the window.
    EXPECT_EQ(seite.TextEingabe->geometry().translated(Seitenplatz::Seite), QRect(316, 80, 400, 60));
    EXPECT_EQ(seite.TextEingabefeldRahmen->geometry().translated(Seitenplatz::Seite), QRect(314, 78, 404, 64));
    EXPECT_EQ(seite.AktuelleBausteinNr(), 1);

    // Closing unchanged stores nothing.
    seite.ManuelleTextEingabeAus();
    EXPECT_FALSE(seite.TextEingabe->isVisible());
    EXPECT_EQ(seite.AktuelleBausteinNr(), -1);
    EXPECT_FALSE(s->Geaendert());
    EXPECT_TRUE(offen.isEmpty());

    // Pasted angle brackets go; Tab ends the edit and stores it.
    seite.ManuelleTextEingabeAn(1, 2);
    QApplication::clipboard()->setText(QStringLiteral("a<b>c"));
    seite.TextEingabe->paste();
    EXPECT_EQ(seite.TextEingabe->toPlainText(), QStringLiteral("abc"));
    QTest::keyClick(seite.TextEingabe, Qt::Key_Less);
    EXPECT_EQ(seite.TextEingabe->toPlainText(), QStringLiteral("abc"));
    ASSERT_EQ(offen.size(), 1);
    EXPECT_TRUE(offen.at(0).at(0).toBool());
    QTest::keyClick(seite.TextEingabe, Qt::Key_Tab);
    EXPECT_FALSE(seite.TextEingabe->isVisible());
    EXPECT_EQ(Eintrag(1).derText, QStringLiteral("abc"));
    EXPECT_EQ(Zeile(1)->text(2), QStringLiteral("abc"));
    EXPECT_TRUE(s->Geaendert());
    EXPECT_FALSE(offen.last().at(0).toBool());
}

TEST_F(TexteSeiteTest, EinStandardtextNimmtWederTastenNochAbwuerfe)
{
    seite.ManuelleTextEingabeAn(0, 2);
    EXPECT_TRUE(seite.TextEingabe->isReadOnly());
    QTest::keyClicks(seite.TextEingabe, QStringLiteral("xyz"));
    auto* daten = new QMimeData;
    daten->setText(QStringLiteral("fallen"));
    Abwerfen(daten);
    delete daten;
    EXPECT_EQ(seite.TextEingabe->toPlainText(), QStringLiteral("Standard A"));
    seite.ManuelleTextEingabeAus();
    EXPECT_FALSE(s->Geaendert());
    EXPECT_EQ(Zeile(0)->text(2), QStringLiteral("Standard A"));
}

TEST_F(TexteSeiteTest, AbgeworfeneDateienUndTexteWerdenAngehaengt)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const auto schreiben = [&](const QString& name, const QByteArray& inhalt) {
        QFile f(ordner.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return ordner.filePath(name);
    };
    const QString eins = schreiben(QStringLiteral("eins.txt"), "Zeile 1\r\nZeile <2>");
    const QString zwei = schreiben(QStringLiteral("zwei.txt"), "Ende");
    seite.ManuelleTextEingabeAn(1, 2);
    auto* dateien = new QMimeData;
    dateien->setUrls({QUrl::fromLocalFile(eins), QUrl::fromLocalFile(zwei)});
    Abwerfen(dateien);
    delete dateien;
    EXPECT_EQ(seite.TextEingabe->toPlainText(), QStringLiteral("Zeile 1\nZeile 2\nEnde\n"));
    auto* text = new QMimeData;
    text->setText(QStringLiteral("und mehr"));
    Abwerfen(text);
    delete text;
    EXPECT_EQ(seite.TextEingabe->toPlainText(), QStringLiteral("Zeile 1\nZeile 2\nEnde\nund mehr"));

    // A file beyond the limit is named in a message and adds nothing.
    const QString gross =
        schreiben(QStringLiteral("gross.txt"), QByteArray(TextEingabeFeld::HoechsteDateigroesse + 1, 'x'));
    auto* zuGross = new QMimeData;
    zuGross->setUrls({QUrl::fromLocalFile(gross)});
    Abwerfen(zuGross);
    delete zuGross;
    EXPECT_EQ(rec->Meldungen,
              QStringList {QStringLiteral("Die Datei „gross.txt“ ist zu groß, um als Text übernommen zu werden.")});
    EXPECT_TRUE(seite.TextEingabe->toPlainText().endsWith(QStringLiteral("und mehr")));
}

TEST_F(TexteSeiteTest, DerOffeneEditorFolgtDemNaechstenSchueler)
{
    seite.ManuelleTextEingabeAn(1, 2);
    EXPECT_TRUE(seite.Uebernehmen());
    SchuelerPtr naechster = std::make_shared<Schueler>();
    naechster->TextBausteine->ZeigeBaustein(1)->Vorhanden = true;
    naechster->TextBausteine->ZeigeBaustein(1)->derText = QStringLiteral("Firma Y");
    seite.Zeigen(*naechster);
    EXPECT_TRUE(seite.TextEingabe->isVisible());
    EXPECT_EQ(seite.AktuelleBausteinNr(), 1);
    EXPECT_EQ(seite.TextEingabe->toPlainText(), QStringLiteral("Firma Y"));
    // Leaving the tab ends it for good.
    seite.Uebernehmen();
    seite.hide();
    seite.show();
    seite.Zeigen(*naechster);
    EXPECT_FALSE(seite.TextEingabe->isVisible());
}

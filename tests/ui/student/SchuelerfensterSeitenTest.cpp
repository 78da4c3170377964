#include "RegeldateiFixtur.h"

#include "settings/TextBaustein.h"
#include "settings/Textdaten.h"
#include "settings/ZeugnisEinstellungen.h"
#include "student/SchuelerTextBaustein.h"
#include "student/SchuelerTextdaten.h"
#include "ui/student/Schuelerfenster.h"
#include "ui/student/TexteSeite.h"
#include "ui/student/ZeugnisSeite.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

// The report-card and texts tabs inside the student window: the messages of
// other windows and the unsaved edit of the inline text editor.
class SchuelerfensterSeitenTest : public RegeldateiFixtur
{
protected:
    void SetUp() override
    {
        RegeldateiFixtur::SetUp();
        auto module = std::make_shared<Textdaten>();
        module->Anfuegen(std::make_shared<TextBaustein>(1, QStringLiteral("Gutachten"), QStringLiteral("Standard")));
        module->Anfuegen(std::make_shared<TextBaustein>(2, QStringLiteral("Praktikum"), QStringLiteral("Standard")));
        KUVRADaten::Basistexte = module;
        f = Schuelerfenster::Oeffnen(Eintragen(0, QStringLiteral("Arslan")));
        ASSERT_NE(f, nullptr);
    }
    TexteSeite* Texte() const { return qobject_cast<TexteSeite*>(f->Seite(SchuelerfensterSteuerung::Texte)); }

    Schuelerfenster* f = nullptr;
};

TEST_F(SchuelerfensterSeitenTest, EinOffenerTextGiltAlsUngesichertUndGehtBeimSichernMit)
{
    f->Panel()->setCurrentIndex(SchuelerfensterSteuerung::Texte);
    TexteSeite* texte = Texte();
    texte->ListBoxBausteine->topLevelItem(0)->setCheckState(1, Qt::Unchecked);
    f->Steuerung().derSchueler->GeaendertReset();
    f->ToolSichernAnpassen();
    ASSERT_FALSE(f->zToolSichern->isEnabled());
    texte->ManuelleTextEingabeAn(0, 2);
    QTest::keyClicks(texte->TextEingabe, QStringLiteral("Gut"));
    EXPECT_TRUE(f->zToolSichern->isEnabled());
    EXPECT_TRUE(f->Steuerung().zTextGeaendert);
    f->Sichern();
    EXPECT_FALSE(texte->TextEingabe->isVisible());
    EXPECT_FALSE(f->zToolSichern->isEnabled());
    const auto gespeichert = KUVRADaten::alleSchueler->Zeigen(f->Steuerung().zIndex);
    EXPECT_TRUE(gespeichert->TextBausteine->ZeigeBaustein(0)->Vorhanden);
    EXPECT_EQ(gespeichert->TextBausteine->ZeigeBaustein(0)->derText, QStringLiteral("Gut"));
}

TEST_F(SchuelerfensterSeitenTest, EinTextAusDerListeOeffnetSeineZeile)
{
    f->Panel()->setCurrentIndex(SchuelerfensterSteuerung::Texte);
    const qint64 id = f->Steuerung().derSchueler->internID;
    Nachrichtenzentrum::MessageListeSchuelerTextGeaendert(QStringLiteral("praktikum"), id, QStringLiteral("Firma X"));
    TexteSeite* texte = Texte();
    const SchuelerTextBaustein& eintrag = *f->Steuerung().derSchueler->TextBausteine->ZeigeBaustein(1);
    EXPECT_TRUE(eintrag.Vorhanden);
    EXPECT_EQ(eintrag.derText, QStringLiteral("Firma X"));
    EXPECT_EQ(texte->ListBoxBausteine->topLevelItem(1)->checkState(1), Qt::Unchecked);
    EXPECT_EQ(texte->AktuelleBausteinNr(), 1);
    EXPECT_EQ(texte->TextEingabe->toPlainText(), QStringLiteral("Firma X"));
    EXPECT_FALSE(f->zToolSichern->isEnabled()) << "what a list stored is no edit of the window's";
    // A message for another student only ends the edit.
    Nachrichtenzentrum::MessageListeSchuelerTextGeaendert(QStringLiteral("Gutachten"), id + 100, QStringLiteral("Y"));
    EXPECT_EQ(texte->AktuelleBausteinNr(), -1);
    EXPECT_FALSE(f->Steuerung().derSchueler->TextBausteine->ZeigeBaustein(0)->Vorhanden);
}

TEST_F(SchuelerfensterSeitenTest, NeueZeugnisvorgabenErreichenDieKursivenFelder)
{
    f->Panel()->setCurrentIndex(SchuelerfensterSteuerung::Zeugnis);
    auto* zeugnis = qobject_cast<ZeugnisSeite*>(f->Seite(SchuelerfensterSteuerung::Zeugnis));
    EXPECT_EQ(zeugnis->HalbjahrPanel->tabText(0), QStringLiteral("EF.1"));
    EXPECT_EQ(zeugnis->HalbjahrPanel->tabText(5), QStringLiteral("Q2.2"));
    KUVRADaten::EinstellungZeugnis->DefaultEngagement = QStringLiteral("Schülervertretung");
    Nachrichtenzentrum::MessageZeugnisVorgabenGeaendert();
    EXPECT_EQ(zeugnis->KNAusserunterricht.at(4)->toPlainText(), QStringLiteral("Schülervertretung"));
    EXPECT_TRUE(zeugnis->KNAusserunterricht.at(4)->font().italic());
    EXPECT_FALSE(f->zToolSichern->isEnabled());
}

#include "student/Umgebung.h"

#include "document/KUVRADaten.h"
#include "settings/ZeugnisEinstellungen.h"
#include "student/Schueler.h"
#include "student/Zeugnisdaten.h"
#include "ui/student/Seitenmenue.h"
#include "ui/student/TexteSeite.h"
#include "ui/student/ZeugnisSeite.h"

#include <QMenu>
#include <QSignalSpy>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace
{
// The next control of the same page the Tab key reaches.
QWidget* Naechstes(QWidget* w)
{
    for (QWidget* n = w->nextInFocusChain(); n != w; n = n->nextInFocusChain())
        if ((n->focusPolicy() & Qt::TabFocus) && n->parentWidget() == w->parentWidget())
            return n;
    return nullptr;
}
} // namespace

TEST(ZeugnisSeite, JedeHalbjahresseiteTraegtIhreGliederUndIhreTabfolge)
{
    bool init = false;
    ZeugnisSeite seite(init);
    seite.resize(770, 520);
    seite.show();
    ASSERT_EQ(seite.HalbjahrPanel->count(), 6);
    EXPECT_EQ(seite.HalbjahrPanel->tabText(0), QStringLiteral("1"));
    EXPECT_EQ(seite.HalbjahrPanel->currentIndex(), 0);
    for (int n = 1; n <= ZeugnisSeite::Halbjahre; ++n) {
        const size_t i = static_cast<size_t>(n - 1);
        QLineEdit* leistung = seite.KNLeistung.at(i);
        EXPECT_EQ(leistung->property("index").toInt(), n);
        EXPECT_EQ(leistung->parentWidget(), seite.HalbjahrPanel->widget(n - 1));
        EXPECT_TRUE(leistung->isReadOnly());
        EXPECT_TRUE(seite.KNSelbststaendigkeit.at(i)->isReadOnly());
        EXPECT_EQ(seite.KNBemerkungen.at(i)->width(), n == 5 ? 693 : 660);
        // The Tab key ends on the topmost area.
        EXPECT_EQ(Naechstes(seite.KNAusserunterricht.at(i)), seite.KNterrichtsveranstaltungen.at(i));
        EXPECT_EQ(Naechstes(leistung), seite.KNSorgfalt.at(i));
    }
    // The head grades take no typing.
    QLineEdit* sorgfalt = seite.KNSorgfalt.at(0);
    sorgfalt->setFocus();
    QTest::keyClicks(sorgfalt, QStringLiteral("gut"));
    EXPECT_TRUE(sorgfalt->text().isEmpty());
}

TEST(TexteSeite, DieTextlisteFolgtDerSeiteAnAllenRaendern)
{
    bool init = false;
    TexteSeite seite(init);
    seite.resize(770, 520);
    seite.show();
    QTreeWidget* liste = seite.ListBoxBausteine;
    EXPECT_EQ(liste->size(), QSize(732, 483));
    EXPECT_EQ(liste->columnCount(), 3);
    EXPECT_EQ(liste->columnWidth(0), 250);
    EXPECT_EQ(liste->columnWidth(1), 25);
    seite.resize(870, 570);
    EXPECT_EQ(liste->size(), QSize(832, 533));
    EXPECT_EQ(liste->pos(), QPoint(20, 16));
}

// The report card over a copy, in a document whose default for
// "Leistungsbereitschaft" is "2" and for the remarks a text.
class ZeugnisSeiteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KUVRADaten::EinstellungZeugnis->DefaultLeistung = QStringLiteral("2");
        KUVRADaten::EinstellungZeugnis->DefaultSorgfalt = QStringLiteral("3");
        KUVRADaten::EinstellungZeugnis->DefaultBemerkungen = QStringLiteral("Keine.");
        seite.WerkzeugQuelle = [this] { return werkzeug; };
        s = std::make_shared<Schueler>();
        s->GeaendertReset();
        seite.resize(770, 520);
        seite.show();
        seite.Zeigen(*s);
    }
    void TearDown() override { Seitenmenue::Setzen(nullptr); }
    // Answers the next pop-up with the entry (none: dismissed); the entries offered.
    void Antwort(std::optional<QString> eintrag)
    {
        Seitenmenue::Setzen([this, eintrag](QMenu& menue, const QPoint&) {
            angeboten.clear();
            for (QAction* a : menue.actions())
                angeboten << a->text();
            return eintrag;
        });
    }

    Dokumentumgebung dokument;
    bool init = false;
    qint64 werkzeug = 0;
    ZeugnisSeite seite {init};
    SchuelerPtr s;
    QStringList angeboten;
};

TEST_F(ZeugnisSeiteTest, VorgabenStehenKursivUndWerdenNichtGespeichert)
{
    for (size_t i = 0; i < ZeugnisSeite::Halbjahre; ++i) {
        EXPECT_EQ(seite.KNLeistung.at(i)->text(), QStringLiteral("gut"));
        EXPECT_TRUE(seite.KNLeistung.at(i)->font().italic());
        EXPECT_TRUE(seite.KNSelbststaendigkeit.at(i)->text().isEmpty());
        EXPECT_TRUE(seite.KNSelbststaendigkeit.at(i)->font().italic());
        EXPECT_EQ(seite.KNBemerkungen.at(i)->toPlainText(), QStringLiteral("Keine."));
        EXPECT_TRUE(seite.KNBemerkungen.at(i)->font().italic());
    }
    EXPECT_TRUE(s->Zeugnis->LeistungLiefern(1).isEmpty());
    EXPECT_TRUE(s->Zeugnis->BemerkungenLiefern(1).isEmpty());
    EXPECT_FALSE(s->Geaendert());
}

TEST_F(ZeugnisSeiteTest, EineKopfnoteKommtAusDemMenueOderDerRadiererSetztDieVorgabe)
{
    QSignalSpy geaendert(&seite, &SchuelerSeite::Geaendert);
    QLineEdit* feld = seite.KNLeistung.at(2);
    Antwort(std::nullopt);
    QTest::mouseClick(feld, Qt::LeftButton);
    EXPECT_EQ(angeboten, QStringList({"sehr gut", "gut", "befriedigend", "unbefriedigend"}));
    EXPECT_EQ(feld->text(), QStringLiteral("gut"));
    EXPECT_TRUE(feld->font().italic());
    EXPECT_EQ(geaendert.size(), 0);

    Antwort(QStringLiteral("befriedigend"));
    QTest::mouseClick(feld, Qt::LeftButton);
    EXPECT_EQ(feld->text(), QStringLiteral("befriedigend"));
    EXPECT_FALSE(feld->font().italic());
    EXPECT_EQ(s->Zeugnis->LeistungLiefern(3), QStringLiteral("befriedigend"));
    EXPECT_TRUE(s->Zeugnis->LeistungLiefern(2).isEmpty());
    EXPECT_EQ(geaendert.size(), 1);
    EXPECT_TRUE(s->Geaendert());

    // The eraser on "sehr gut" with the default "3".
    QLineEdit* sorgfalt = seite.KNSorgfalt.at(0);
    Antwort(QStringLiteral("sehr gut"));
    QTest::mouseClick(sorgfalt, Qt::LeftButton);
    EXPECT_EQ(s->Zeugnis->SorgfaltLiefern(1), QStringLiteral("sehr gut"));
    werkzeug = 3;
    QTest::mouseClick(sorgfalt, Qt::LeftButton);
    EXPECT_EQ(sorgfalt->text(), QStringLiteral("befriedigend"));
    EXPECT_TRUE(sorgfalt->font().italic());
    EXPECT_TRUE(s->Zeugnis->SorgfaltLiefern(1).isEmpty());

    // The third head grade is the record's social behaviour.
    werkzeug = 0;
    Antwort(QStringLiteral("unbefriedigend"));
    QTest::mouseClick(seite.KNSelbststaendigkeit.at(5), Qt::LeftButton);
    EXPECT_EQ(s->Zeugnis->SozialverhaltenLiefern(6), QStringLiteral("unbefriedigend"));
    EXPECT_TRUE(s->Zeugnis->SelbststaendigkeitLiefern(6).isEmpty());
}

TEST_F(ZeugnisSeiteTest, FreitexteWerdenBeiJederAenderungGespeichert)
{
    QPlainTextEdit* bemerkung = seite.KNBemerkungen.at(0);
    bemerkung->setFocus();
    bemerkung->moveCursor(QTextCursor::End);
    QTest::keyClicks(bemerkung, QStringLiteral(" Gut"));
    EXPECT_FALSE(bemerkung->font().italic());
    EXPECT_EQ(s->Zeugnis->BemerkungenLiefern(1), QStringLiteral("Keine. Gut"));
    EXPECT_TRUE(s->Geaendert());

    // Emptied, the remark is stored empty; leaving it shows the default again.
    bemerkung->clear();
    EXPECT_TRUE(s->Zeugnis->BemerkungenLiefern(1).isEmpty());
    seite.KNAusserunterricht.at(0)->setFocus();
    QFocusEvent verlassen(QEvent::FocusOut);
    QApplication::sendEvent(bemerkung, &verlassen);
    EXPECT_EQ(bemerkung->toPlainText(), QStringLiteral("Keine."));
    EXPECT_TRUE(bemerkung->font().italic());
    EXPECT_TRUE(s->Zeugnis->BemerkungenLiefern(1).isEmpty());

    // A text of several lines comes back with its line breaks.
    seite.KNterrichtsveranstaltungen.at(3)->setPlainText(QStringLiteral("AG Chor\nAG Theater"));
    seite.Zeigen(*s);
    EXPECT_EQ(seite.KNterrichtsveranstaltungen.at(3)->toPlainText(), QStringLiteral("AG Chor\nAG Theater"));
}

#include "ui/student/TexteSeite.h"
#include "ui/student/ZeugnisSeite.h"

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

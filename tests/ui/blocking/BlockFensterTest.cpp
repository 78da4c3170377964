#include "ui/blocking/BlockFenster.h"

#include "ui/blocking/SourceList.h"
#include "ui/controls/AuswahlListbox.h"
#include "ui/controls/MarkierungenListbox.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Seitenpanel.h"
#include "ui/core/ToolbarVorlage.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}
inline void PrintTo(const QSize& s, std::ostream* os)
{
    *os << s.width() << "x" << s.height();
}

namespace
{
// The window with its private accessors and its page switch in view.
class PruefFenster : public BlockFenster
{
public:
    using BlockFenster::LabelSchuelerzahl;
    using BlockFenster::LabelSchuelerzahlText;
    using BlockFenster::RadioButtonUmwahl;
    using BlockFenster::ToolbarWerkzeuge;

    QList<qint64> Seitenwechsel;

protected:
    void PanelWechseln(qint64 seite) override { Seitenwechsel.append(seite); }
};

class BlockFensterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        f = new PruefFenster();
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    }
    void TearDown() override
    {
        QPointer<PruefFenster> weg(f);
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(weg.isNull());
    }
    // Grows the content area by the amounts.
    void Vergroessern(int breiter, int hoeher)
    {
        f->resize(f->size() + QSize(breiter, hoeher));
        QCoreApplication::processEvents();
        ASSERT_EQ(f->Inhalt()->size(), QSize(1000 + breiter, 536 + hoeher));
    }

    PruefFenster* f = nullptr;
};
} // namespace

TEST_F(BlockFensterTest, DasPanelWaechstMitDemFenster)
{
    Vergroessern(100, 50);
    EXPECT_EQ(f->Fensterrechteck(f->Panel()), QRect(20, 0, 885, 566));
    EXPECT_EQ(f->Panel()->Seite(2)->size(), QSize(885, 566 - Seitenpanel::Reiterhoehe));
}

TEST_F(BlockFensterTest, DasFensterWirdNichtKleinerAlsSeinEntwurf)
{
    f->resize(400, 200);
    QCoreApplication::processEvents();
    EXPECT_EQ(f->Inhalt()->size(), QSize(1000, 536));
    EXPECT_EQ(f->Inhalt()->maximumSize(), QSize(32000, 32000));
    EXPECT_EQ(f->windowTitle(), "Blocken");
    EXPECT_FALSE(f->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(BlockFensterTest, EinNeuesFensterZeigtBlockungenUndReichtDieGewaehlteSeiteWeiter)
{
    Seitenpanel* p = f->Panel();
    ASSERT_EQ(p->Seitenzahl(), 5);
    const QStringList reiter = {"Blockungen", "Kurse", "Blocken", "Verteilen", "Schüler"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(p->Reitertext(i), reiter[i]);
    EXPECT_EQ(p->SelectedPanelIndex(), 0);
    EXPECT_EQ(f->Fensterrechteck(p), QRect(20, 0, 785, 516));
    EXPECT_TRUE(p->Seite(0)->isVisible());
    EXPECT_FALSE(p->Seite(3)->isVisible());

    QTest::mouseClick(p->Reiterleiste(), Qt::LeftButton, {}, p->Reiterleiste()->tabRect(3).center());
    EXPECT_EQ(f->Seitenwechsel, QList<qint64> {3});
    EXPECT_TRUE(p->Seite(3)->isVisible());
    EXPECT_FALSE(p->Seite(0)->isVisible());
}

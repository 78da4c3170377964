// Windows open inside the free space of the screen: the rule on rectangles,
// and real windows shown on the offscreen screen while the guard is installed.
#include "ui/core/Bildschirmplatz.h"

#include <QDialog>
#include <QMainWindow>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace
{
const QRect kFrei(0, 30, 1600, 970);

QString Text(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}
} // namespace

TEST(BildschirmplatzTest, EinRahmenWirdInDenFreienPlatzGeschobenUndHoechstensSoGross)
{
    struct Fall
    {
        const char* was;
        QRect rahmen, danach;
    };
    const Fall faelle[] = {
        {"inside stays", {100, 100, 800, 600}, {100, 100, 800, 600}},
        {"exactly the space stays", kFrei, kFrei},
        {"past the right edge", {1000, 100, 800, 600}, {800, 100, 800, 600}},
        {"past the bottom", {100, 600, 800, 600}, {100, 400, 800, 600}},
        {"above the panel", {100, 0, 800, 600}, {100, 30, 800, 600}},
        {"left of the screen", {-50, 100, 800, 600}, {0, 100, 800, 600}},
        {"wider than the screen", {200, 100, 1829, 600}, {0, 100, 1600, 600}},
        {"higher than the screen", {200, 100, 800, 1200}, {200, 30, 800, 970}},
        {"both, far off", {3000, 3000, 2000, 2000}, kFrei},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Text(Bildschirmplatz::Eingepasst(f.rahmen, kFrei)), Text(f.danach)) << f.was;
}

TEST(BildschirmplatzTest, EinFensterDanebenStehtWoDerBildschirmPlatzHat)
{
    struct Fall
    {
        const char* was;
        QRect neben;
        QPoint ecke;
    };
    const QSize groesse(425, 470);
    const Fall faelle[] = {
        {"room on the right", {0, 30, 900, 700}, {900, 30}},
        {"only on the left", {1000, 100, 600, 700}, {575, 100}},
        // The student window of the report: 40 px of the check window were left.
        {"none on either side", {200, 50, 1360, 700}, {1175, 50}},
        {"low on the screen", {0, 800, 900, 200}, {900, 530}},
    };
    for (const Fall& f : faelle) {
        const QPoint ecke = Bildschirmplatz::Daneben(f.neben, groesse, kFrei);
        EXPECT_EQ(ecke, f.ecke) << f.was << " " << ecke.x() << "," << ecke.y();
        EXPECT_TRUE(kFrei.contains(QRect(ecke, groesse))) << f.was;
    }
}

// Shown while the guard lives, each kind of top-level window ends inside the
// free space, also one whose minimum size exceeds it; a window inside keeps
// its place and size.
TEST(BildschirmplatzTest, GezeigteFensterLiegenImFreienPlatz)
{
    const Bildschirmplatz::Waechter waechter;
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_LT(frei.width(), 1829) << "the test needs a screen narrower than the window";

    auto gross = std::make_unique<QMainWindow>();
    gross->move(frei.left() + 300, frei.top() + 200);
    gross->resize(1829, frei.height() + 400);
    auto unten = std::make_unique<QDialog>();
    unten->move(frei.left() + 10, frei.bottom() - 50);
    unten->resize(300, 200);
    // A layout that insists on more than the screen.
    auto fest = std::make_unique<QWidget>(nullptr, Qt::Window);
    auto* inhalt = new QWidget(fest.get());
    inhalt->setMinimumSize(frei.width() + 200, 100);
    (new QVBoxLayout(fest.get()))->addWidget(inhalt);
    fest->move(frei.topLeft());
    auto klein = std::make_unique<QDialog>();
    const QRect kleinVorher(frei.left() + 40, frei.top() + 40, 200, 100);
    klein->setGeometry(kleinVorher);

    for (QWidget* w : {static_cast<QWidget*>(gross.get()), static_cast<QWidget*>(unten.get()), fest.get(),
                       static_cast<QWidget*>(klein.get())}) {
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        EXPECT_TRUE(frei.contains(w->frameGeometry()))
            << w->metaObject()->className() << " " << Text(w->frameGeometry()).toStdString();
    }
    EXPECT_EQ(gross->width(), frei.width() - (gross->frameGeometry().width() - gross->width()));
    EXPECT_EQ(klein->geometry(), kleinVorher) << "a window inside is left as it is";
}

#include "ui/controls/EinfacherKnopf.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
QImage Gezeichnet(EinfacherKnopf& k)
{
    QImage bild(k.size(), QImage::Format_RGB32);
    bild.fill(Qt::white);
    k.render(&bild, QPoint(), QRegion(), QWidget::DrawChildren);
    return bild;
}
} // namespace

TEST(EinfacherKnopf, BildUeberDieGanzeFlaecheUndNurRahmenOhneTyp)
{
    EinfacherKnopf k;
    k.resize(30, 30);
    QImage leer = Gezeichnet(k);
    EXPECT_EQ(leer.pixelColor(0, 15), QColor(Qt::black));
    EXPECT_EQ(leer.pixelColor(15, 15), QColor(Qt::white));
    EXPECT_EQ(leer.pixelColor(8, 15), QColor(Qt::white));
    // The 32-point picture shrunk to 30: the green disc reaches near the
    // edges, the white plus lies in the middle.
    k.SetzeTyp(1);
    const QImage plus = Gezeichnet(k);
    EXPECT_GT(plus.pixelColor(15, 4).green(), 100);
    EXPECT_LT(plus.pixelColor(15, 4).red(), 120);
    EXPECT_EQ(plus.pixelColor(15, 15), QColor(Qt::white));
    for (qint64 typ : {2, 3, 4, 5})
        EXPECT_FALSE(EinfacherKnopf::Bildname(typ).isEmpty());
    EXPECT_TRUE(EinfacherKnopf::Bildname(6).isEmpty());
}

TEST(EinfacherKnopf, GesperrtBlass)
{
    EinfacherKnopf k;
    k.resize(30, 30);
    k.setEnabled(false);
    const QColor rahmen = Gezeichnet(k).pixelColor(0, 15);
    // Black at 30 % over white.
    EXPECT_NEAR(rahmen.red(), 179, 2);
    EXPECT_EQ(rahmen.red(), rahmen.blue());
}

TEST(EinfacherKnopf, AktionBeimLoslassenAuchAusserhalb)
{
    EinfacherKnopf k;
    k.resize(32, 32);
    k.SetzeTyp(4);
    k.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&k));
    QSignalSpy spy(&k, &EinfacherKnopf::Aktion);
    QTest::mousePress(&k, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(spy.count(), 0);
    QTest::mouseMove(&k, QPoint(200, 90));
    QTest::mouseRelease(&k, Qt::LeftButton, {}, QPoint(200, 90));
    EXPECT_EQ(spy.count(), 1);
    // A release without a press before it raises nothing.
    QTest::mouseRelease(&k, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(spy.count(), 1);
    QTest::mouseClick(&k, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(spy.count(), 2);
}

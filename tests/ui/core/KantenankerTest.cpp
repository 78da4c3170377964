/*
 * Tests that a control keeps its distance to the bound edges when its parent is resized: one bound
 * edge moves it, two opposite edges stretch it. The first test applies the anchors by hand, the
 * second lets the resizing of a shown window drive them, including a nested, hidden control.
 */
#include "ui/core/Kantenanker.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace
{
struct Fall
{
    const char* name;
    Kantenanker::Kanten kanten;
    QRect danach; // after the parent grew by 50 x 20
};
} // namespace

TEST(KantenankerTest, GebundeneKantenHaltenIhrenAbstandZumElternteil)
{
    using K = Kantenanker;
    for (const Fall& f : {
             Fall {"links oben", K::Links | K::Oben, {10, 10, 30, 20}},
             Fall {"rechts", K::Rechts, {60, 10, 30, 20}},
             Fall {"links und rechts", K::Links | K::Rechts, {10, 10, 80, 20}},
             Fall {"unten", K::Unten, {10, 30, 30, 20}},
             Fall {"oben und unten", K::Oben | K::Unten, {10, 10, 30, 40}},
             Fall {"alle", K::Links | K::Oben | K::Rechts | K::Unten, {10, 10, 80, 40}},
         }) {
        QWidget eltern;
        eltern.resize(200, 100);
        auto* kind = new QWidget(&eltern);
        kind->setGeometry(10, 10, 30, 20);
        Kantenanker anker;
        anker.Binden(kind, f.kanten);
        eltern.resize(250, 120);
        // The parent is never shown, so Qt holds back its resize event and the call is needed. For
        // "rechts" the gap of 200 - 40 = 160 stays: 250 - 160 - 30 = 60.
        anker.Anwenden();
        EXPECT_EQ(kind->geometry(), f.danach) << f.name;
        EXPECT_EQ(anker.KantenVon(kind), f.kanten) << f.name;
    }
}

TEST(KantenankerTest, EinVomProgrammVerschobenesSteuerelementFolgtVonSeinemNeuenPlatz)
{
    QWidget eltern;
    eltern.resize(200, 100);
    auto* gruppe = new QWidget(&eltern);
    gruppe->setGeometry(0, 0, 200, 100);
    auto* kind = new QWidget(gruppe);
    kind->setGeometry(150, 10, 20, 20);
    kind->hide();
    Kantenanker anker;
    anker.Binden(gruppe, Kantenanker::Links | Kantenanker::Rechts);
    anker.Binden(kind, Kantenanker::Rechts);
    eltern.show();

    // The nested control follows through its group, hidden as it is.
    eltern.resize(240, 100);
    EXPECT_EQ(gruppe->width(), 240);
    EXPECT_EQ(kind->x(), 190);
    kind->move(10, 10);
    eltern.resize(250, 100);
    // The gap is measured anew from the moved place: 10 + 10 = 20. With the old gap of 30 it would
    // be 200.
    EXPECT_EQ(kind->x(), 20);
    // A control without locks is not recorded and keeps its place.
    auto* frei = new QWidget(&eltern);
    frei->setGeometry(5, 5, 10, 10);
    anker.Binden(frei, {});
    eltern.resize(300, 150);
    EXPECT_EQ(frei->geometry(), QRect(5, 5, 10, 10));
}

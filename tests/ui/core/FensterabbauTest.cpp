#include "ui/core/Fensterabbau.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <vector>

namespace
{
// A window whose list has an open cell editor when it is destroyed; its slot
// records whether the window was still whole and what had been typed.
class Abbaufenster : public QWidget
{
public:
    explicit Abbaufenster(std::vector<QString>& protokoll)
        : zProtokoll(protokoll)
    {
        zModell.NeueZeile({QStringLiteral("M"), QStringLiteral("10")});
        zListe = new Listenfeld(this);
        zListe->SetzeModell(&zModell);
        auto* lage = new QVBoxLayout(this);
        lage->addWidget(zListe);
        connect(zListe, &Listenfeld::ZelleBearbeitet, this, [this](qint64 zeile, qint64 spalte) {
            zProtokoll.push_back(zLebt ? zModell.Zelle(zeile, spalte) : QStringLiteral("zerstört"));
        });
    }
    ~Abbaufenster() override
    {
        Fensterabbau::FokusAbgeben(this);
        zLebt = false;
    }

    Listenfeld* zListe = nullptr;

private:
    std::vector<QString>& zProtokoll;
    Listeninhalt zModell {{{"Fach"}, {"Note", false, {}, ListenSpalte::Art::Bearbeitbar}}};
    bool zLebt = true;
};
} // namespace

// Deleting a window while a cell is being edited commits the edit while the
// window is whole, and no slot runs after its members are gone.
TEST(Fensterabbau, OffenerZelleditorWirdVorDemAbbauUebernommen)
{
    std::vector<QString> protokoll;
    auto* fenster = new Abbaufenster(protokoll);
    fenster->resize(300, 200);
    fenster->show();
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
    ASSERT_TRUE(fenster->zListe->ZelleBearbeiten(0, 1));
    auto* feld = fenster->zListe->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(feld, nullptr);
    feld->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), feld);
    feld->selectAll();
    QTest::keyClicks(feld, QStringLiteral("13"));

    delete fenster;
    EXPECT_EQ(protokoll, std::vector<QString> {QStringLiteral("13")});
}

TEST(Fensterabbau, FokusAusserhalbBleibtUnberuehrt)
{
    QLineEdit aussen;
    aussen.show();
    aussen.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&aussen));
    aussen.setFocus();
    QWidget anderes;
    Fensterabbau::FokusAbgeben(&anderes);
    Fensterabbau::FokusAbgeben(nullptr);
    EXPECT_EQ(QApplication::focusWidget(), &aussen);
}

#include "ui/core/QtDialoge.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{
// Presses the button with the given caption in the next message box shown.
void DrueckeSpaeter(const QString& beschriftung)
{
    QTimer::singleShot(0, [beschriftung] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                for (QAbstractButton* b : box->buttons()) {
                    if (b->text() == beschriftung) {
                        b->click();
                        return;
                    }
                }
            }
        }
    });
}
} // namespace

TEST(QtDialoge, GibtDenGedruecktenKnopfZurueck)
{
    QtDialoge dialoge;
    DialogAnfrage anfrage;
    anfrage.Nachricht = QStringLiteral("Frage?");
    anfrage.StandardKnopf = QStringLiteral("Ja");
    anfrage.AlternativKnopf = QStringLiteral("Nein");
    anfrage.AbbrechenKnopf = QStringLiteral("Abbrechen");

    DrueckeSpaeter(QStringLiteral("Nein"));
    EXPECT_EQ(dialoge.Zeige(anfrage), DialogKnopf::Alternativ);
    DrueckeSpaeter(QStringLiteral("Ja"));
    EXPECT_EQ(dialoge.Zeige(anfrage), DialogKnopf::Standard);
    DrueckeSpaeter(QStringLiteral("Abbrechen"));
    EXPECT_EQ(dialoge.Zeige(anfrage), DialogKnopf::Abbrechen);
}

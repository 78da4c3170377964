#include "ui/core/QtDialoge.h"

#include "core/Modales.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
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

namespace
{
// Presses Escape in the next message box. A box that Escape leaves open is
// closed with its default button, so the answer shows the fault instead of
// the test hanging.
void EscapeSpaeter()
{
    QTimer::singleShot(0, [] {
        QMessageBox* box = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible())
                box = b;
        if (box == nullptr) {
            ADD_FAILURE() << "no message box shown";
            return;
        }
        QTest::keyClick(box, Qt::Key_Escape);
        if (box->isVisible()) {
            ADD_FAILURE() << "Escape left the box open: " << box->text().toStdString();
            box->defaultButton()->click();
        }
    });
}
} // namespace

// Escape gives every question its safe answer: "Nein" in the two-button
// questions (whichever button is the default), "Abbrechen" where it is
// offered, also where it is not the cancel button; a message closes.
TEST(QtDialoge, EscapeWaehltDieSichereAntwort)
{
    Dialoge::Setzen(std::make_shared<QtDialoge>());
    EscapeSpaeter();
    EXPECT_FALSE(Modales::JaNein(QStringLiteral("T"), QStringLiteral("Ja oder Nein?"), QString()));
    EscapeSpaeter();
    EXPECT_TRUE(Modales::NeinJa(QStringLiteral("T"), QStringLiteral("Nein oder Ja?"), QString()));
    EscapeSpaeter();
    EXPECT_EQ(Modales::JaNeinAbbrechen(QStringLiteral("T"), QStringLiteral("Sichern?"), QString()),
              DialogKnopf::Abbrechen);
    // A save question where the closing cannot be stopped: "Ja" loses nothing.
    EscapeSpaeter();
    EXPECT_TRUE(Modales::JaNeinEscapeJa(QStringLiteral("T"), QStringLiteral("Sichern?"), QString()));
    // The print scope: "Abbrechen" prints nothing; "alle Schüler*innen" holds the cancel role.
    EscapeSpaeter();
    EXPECT_EQ(Modales::NurAusgewaehlte(), 0);
    DialogAnfrage meldung;
    meldung.Nachricht = QStringLiteral("Nur OK.");
    EscapeSpaeter();
    EXPECT_EQ(Dialoge::Zeige(meldung), DialogKnopf::Standard);
    Dialoge::Setzen(nullptr);
}

/*
 * Walks from the menu command to an opened student with mouse clicks on the real windows, using
 * the rule file that RegeldateiLaden provides. It does not build on the shared fixture, so it
 * prepares the document, the dialog recorder, the students and the opener itself and undoes the
 * global parts at the end. The settings window hands the chosen students and check to a run
 * window, the event loop carries the run to its end, and the finished listing supplies the name
 * line to click.
 */
#include "ui/checks/PruefEinstellungen.h"
#include "ui/checks/PruefFenster.h"
#include "ui/checks/Pruefbefehle.h"

#include "student/Programmstart.h"
#include "core/Nachrichtenzentrum.h"
#include "document/BasisEinstellungen.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "rules/Pruefungen.h"
#include "student/Basisdaten.h"
#include "student/Schueler.h"
#include "support/DialogRecorder.h"
#include "ui/controls/Prueftextfeld.h"
#include "ui/core/Menuebefehle.h"

#include <QApplication>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTreeWidget>

#include <gtest/gtest.h>

// The whole road on the shipped rule file: "Prüfen", all students and
// "Laufbahn", the start, the end of the run and a click on a name.

TEST(PruefRundgang, PruefenAlleSchuelerLaufbahnStartenUndEinenNamenAnklicken)
{
    ModuleNeu();
    const auto dialoge = DialogRecorder::Installieren();
    ASSERT_TRUE(RegeldateiLaden());
    // Entered out of alphabetical order, so the sorted listing and the position at the end show
    // that the list does the sorting.
    for (const char* name : {"Schmidt", "Arslan", "Becker"}) {
        auto s = std::make_shared<Schueler>(1);
        s->Basis->Name = QString::fromLatin1(name);
        s->Basis->Rufname = QStringLiteral("Lea");
        // Position 0 adds the student instead of replacing one; three calls give three students.
        KUVRADaten::alleSchueler->Ersetzen(0, s);
    }
    QList<qint64> geoeffnet;
    PruefFenster::SetzeSchuelerOeffner([&](qint64 position) { geoeffnet.append(position); });

    Menuebefehle::AnwendungsbindungenLoeschen();
    Pruefbefehle::Binden();
    ASSERT_EQ(Menuebefehle::Ausfuehren(QStringLiteral("DatenPruefen")), std::optional<bool>(true));
    PruefEinstellungen* einstellungen = PruefEinstellungen::Offen();
    ASSERT_NE(einstellungen, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(einstellungen));
    QTest::mouseClick(einstellungen->findChild<QPushButton*>(QStringLiteral("PushAlle")), Qt::LeftButton);
    EXPECT_EQ(einstellungen->PruefSchuelerListe()->selectedItems().size(), 3);
    QTreeWidget* baum = einstellungen->PruefungenListe();
    // The search covers top-level rows, and value(0) gives null when nothing is found.
    QTreeWidgetItem* laufbahn = baum->findItems(QStringLiteral("Laufbahn"), Qt::MatchExactly).value(0);
    ASSERT_NE(laufbahn, nullptr);
    QTest::mouseClick(baum->viewport(), Qt::LeftButton, {}, baum->visualItemRect(laufbahn).center());
    EXPECT_EQ(einstellungen->GewaehltePruefung(), 1);
    QTest::mouseClick(einstellungen->PruefungStarten(), Qt::LeftButton);

    PruefFenster* lauf = nullptr;
    // One start was made, so the loop has a single run window to find.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<PruefFenster*>(w))
            lauf = f;
    ASSERT_NE(lauf, nullptr);
    EXPECT_EQ(lauf->windowTitle(), QStringLiteral("Prüfergebnisse: Laufbahn"));
    // The window drops its run when it is finished. The wait keeps the event loop turning, for at
    // most five seconds, which the run needs to advance.
    ASSERT_TRUE(QTest::qWaitFor([&] { return lauf->Durchlauf() == nullptr; }, 5000));
    EXPECT_TRUE(lauf->ProgressBalken()->isHidden());
    const QString text = lauf->TextFeld()->toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("• Arslan, Lea\n"))) << text.toStdString();
    EXPECT_LT(text.indexOf(QStringLiteral("• Becker, Lea")), text.indexOf(QStringLiteral("• Schmidt, Lea")));
    // An empty course path fails the course-path checks.
    EXPECT_GT(text.count(QLatin1Char('\n')), 3 * 4) << text.toStdString();

    ASSERT_TRUE(QTest::qWaitForWindowExposed(lauf));
    Prueftextfeld* feld = lauf->TextFeld();
    QTextBlock schmidt = feld->document()->firstBlock();
    // Ends at the name line or, if there is none, at an invalid block, which the check below
    // catches.
    while (schmidt.isValid() && !schmidt.text().startsWith(QStringLiteral("• Schmidt")))
        schmidt = schmidt.next();
    ASSERT_TRUE(schmidt.isValid());
    feld->ensureCursorVisible();
    // Scroll first, measure afterwards: cursorRect is relative to the visible part, so a rectangle
    // taken before scrolling would miss the line.
    feld->setTextCursor(QTextCursor(schmidt));
    feld->ensureCursorVisible();
    const QRect r = feld->cursorRect(QTextCursor(schmidt));
    QTest::mouseClick(feld->viewport(), Qt::LeftButton, {}, r.center() + QPoint(20, 0));
    // Sorted as Arslan, Becker, Schmidt, the clicked student has position 3, although entered
    // first.
    EXPECT_EQ(geoeffnet, QList<qint64> {3});
    EXPECT_TRUE(dialoge->Meldungen.isEmpty());

    for (QWidget* w : QApplication::topLevelWidgets())
        w->close();
    // Delivers the deletions caused by closing, so the windows can go before the opener and the
    // document data are reset.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    PruefFenster::SetzeSchuelerOeffner(nullptr);
    KUVRADaten::Zuruecksetzen();
}

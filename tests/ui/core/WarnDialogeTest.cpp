/*
 * Drives the two warning windows, the page number dialog and the message boxes behind Modales as
 * real widgets. A modal call returns only after its dialog has closed, so each such test installs
 * QtDialoge through a guard, arms a callback with ImNaechstenDialog and then makes the call. The
 * callback inspects the window and must also close it. Tests of layout and input limits show the
 * shared instance directly instead, and pending deletions are carried out before the next window
 * is opened.
 */
#include "ui/core/FormularSeiteDialog.h"
#include "ui/core/QtDialoge.h"
#include "ui/core/WarnDialogmitListe.h"
#include "ui/core/WarnDialogmitZusatz.h"

#include "core/DialogVertretung.h"
#include "core/Dialoge.h"
#include "core/Modales.h"
#include "ui/core/ModalerDialog.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace
{
// Installs the widget dialogs for one test.
class QtDialogeGuard
{
public:
    QtDialogeGuard()
        : zVertretung(std::make_shared<QtDialoge>())
    {
    }

private:
    // Bound to the guard's lifetime, so the guard has to be a named local declared before the
    // first call that opens a dialog.
    DialogVertretung zVertretung;
};

// Carries out pending deleteLater calls. A test body runs outside the application's event loop,
// where such deletions would stay pending, and the next test could meet the window of the previous
// one.
void Aufraeumen()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

TEST(WarnDialogmitZusatz, ZeigtWarnungUndZusatzUndEndetNurMitOk)
{
    QtDialogeGuard guard;
    // Shows that the callback ran to its end. An ASSERT inside the lambda leaves only the lambda,
    // and without the flag a skipped callback would go unnoticed.
    bool geprueft = false;
    ImNaechstenDialog([&geprueft](QWidget* w) {
        auto* dialog = qobject_cast<WarnDialogmitZusatz*>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Warnung");
        EXPECT_EQ(dialog->size(), QSize(385, 356));
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize()) << "not resizable";
        EXPECT_FALSE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(dialog->Warntext->text(), "Zwei Klausuren am selben Tag:");
        // The angle brackets have to survive: text taken as markup would lose "<Anna>".
        EXPECT_EQ(dialog->Textzusatz->toPlainText(), "Meier, <Anna>\nSchulz, Ben");
        EXPECT_TRUE(dialog->Textzusatz->isReadOnly());
        EXPECT_EQ(dialog->Textzusatz->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QTest::keyClick(dialog, Qt::Key_Escape);
        EXPECT_TRUE(dialog->isVisible()) << "escape does not leave the warning";
        dialog->OkButton->click();
        geprueft = true;
    });
    Modales::WarnungmitText("Zwei Klausuren am selben Tag:", "Meier, <Anna>\nSchulz, Ben");
    EXPECT_TRUE(geprueft);
    Aufraeumen();
}

TEST(WarnDialogmitZusatz, EinLangerZusatzRolltSenkrecht)
{
    // Shown without a modal call, so neither guard nor callback is needed. The QPointer turns null
    // once the window is deleted, which the last check relies on.
    QPointer<WarnDialogmitZusatz> dialog = WarnDialogmitZusatz::Instanz();
    QStringList zeilen;
    for (int i = 1; i <= 80; ++i)
        zeilen.append(QStringLiteral("Schülerin Nummer %1 mit einem ziemlich langen Doppelnamen").arg(i));
    dialog->Textzusatz->setPlainText(zeilen.join('\n'));
    dialog->show();
    QCoreApplication::processEvents();
    // Eighty lines exceed the height and have to scroll, while the long lines wrap, so there is
    // nothing to scroll sideways.
    EXPECT_GT(dialog->Textzusatz->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(dialog->Textzusatz->horizontalScrollBar()->maximum(), 0);
    dialog->OkButton->click();
    Aufraeumen();
    EXPECT_TRUE(dialog.isNull()) << "closing releases the shared window";
}

TEST(WarnDialogmitListe, ZeigtUeberschriftenUndZeilenUndBeimZweitenMalNurDieNeuen)
{
    QtDialogeGuard guard;
    QStringList ersteUeberschriften;
    int ersteZeilen = -1;
    ImNaechstenDialog([&](QWidget* w) {
        auto* dialog = qobject_cast<WarnDialogmitListe*>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Warnung");
        EXPECT_EQ(dialog->Warntext->text(), "2 Schüler*innen sind unbekannt.\nSie werden übergangen.");
        QTreeWidget* liste = dialog->FehlerListbox;
        for (int spalte = 0; spalte < liste->columnCount(); ++spalte)
            ersteUeberschriften.append(liste->headerItem()->text(spalte));
        ersteZeilen = liste->topLevelItemCount();
        EXPECT_EQ(liste->topLevelItem(1)->text(2), "02.03.2008");
        dialog->OkButton->click();
    });
    // The headings come as one string split at tabs, here into three columns; each inner list is
    // one row, so topLevelItem(1) is Schulz and its column 2 the date.
    Dialoge::WarnungMitListe("2 Schüler*innen sind unbekannt.\nSie werden übergangen.", "Name\tVornamen\tGeburtsdatum",
                             {{"Meier", "Anna", "01.02.2007"}, {"Schulz", "Ben", "02.03.2008"}});
    EXPECT_EQ(ersteUeberschriften, (QStringList {"Name", "Vornamen", "Geburtsdatum"}));
    EXPECT_EQ(ersteZeilen, 2);
    Aufraeumen();

    // The second warning has other headings and a single row. A count of 3 instead of 1 would mean
    // that the rows of the first warning were still there.
    int zweiteZeilen = -1;
    ImNaechstenDialog([&](QWidget* w) {
        auto* dialog = qobject_cast<WarnDialogmitListe*>(w);
        ASSERT_NE(dialog, nullptr);
        zweiteZeilen = dialog->FehlerListbox->topLevelItemCount();
        EXPECT_EQ(dialog->FehlerListbox->columnCount(), 3);
        EXPECT_EQ(dialog->FehlerListbox->headerItem()->text(0), "Lehrer");
        dialog->OkButton->click();
    });
    Dialoge::WarnungMitListe("1 Kurs wurde verschoben.", "Lehrer\tFach\tBlock", {{"MUE", "M", "3"}});
    EXPECT_EQ(zweiteZeilen, 1);
    Aufraeumen();
}

TEST(WarnDialogmitListe, JedeSpalteZeigtIhrenInhaltGanz)
{
    QtDialogeGuard guard;
    const QList<QStringList> zeilen = {{"Klausuren Q1.1", "Erster Klausurblock", "Klausur entfernt: BI LK 1 - Meier"},
                                       {"Q1.1", "Zweiter Klausurblock", "Termin aufgehoben"}};
    bool geprueft = false;
    ImNaechstenDialog([&](QWidget* w) {
        auto* dialog = qobject_cast<WarnDialogmitListe*>(w);
        ASSERT_NE(dialog, nullptr);
        QTreeWidget* liste = dialog->FehlerListbox;
        // Column widths and scroll ranges are settled only after the pending layout events, so
        // these are processed before anything is measured.
        QCoreApplication::processEvents();
        const QFontMetrics schrift(liste->font());
        for (int spalte = 0; spalte < 3; ++spalte)
            EXPECT_GT(liste->header()->sectionSize(spalte), schrift.horizontalAdvance(zeilen[0][spalte])) << spalte;
        // The sections together must fit into the visible width. The window makes room for that by
        // growing beyond its 385 pixels.
        EXPECT_LE(liste->header()->length(), liste->viewport()->width()) << "nothing hidden to the right";
        EXPECT_EQ(liste->horizontalScrollBar()->maximum(), 0);
        EXPECT_GT(dialog->width(), 385);
        geprueft = true;
        dialog->OkButton->click();
    });
    Dialoge::WarnungMitListe("Klausuren wurden entfernt:", "Klausurplanung\tKlausurblock\tÄnderung", zeilen);
    EXPECT_TRUE(geprueft);
    Aufraeumen();

    // Wider than the screen: the window stays on it and the table scrolls.
    geprueft = false;
    ImNaechstenDialog([&](QWidget* w) {
        auto* dialog = qobject_cast<WarnDialogmitListe*>(w);
        ASSERT_NE(dialog, nullptr);
        QCoreApplication::processEvents();
        EXPECT_LE(dialog->width(), dialog->screen()->availableGeometry().width());
        EXPECT_GT(dialog->FehlerListbox->horizontalScrollBar()->maximum(), 0);
        geprueft = true;
        dialog->OkButton->click();
    });
    // Two columns of 300 characters each are meant to be wider than the screen, so growing the
    // window alone cannot show them.
    Dialoge::WarnungMitListe("Lang:", "A\tB\tC",
                             {{QString(300, QLatin1Char('x')), QString(300, QLatin1Char('y')), "z"}});
    EXPECT_TRUE(geprueft);
    Aufraeumen();
}

TEST(WarnDialogmitListe, WaechstMitDemFensterUndWirdNichtKleiner)
{
    QPointer<WarnDialogmitListe> dialog = WarnDialogmitListe::Instanz();
    dialog->show();
    // This is 200 wider and 100 higher than the smallest size of 385 x 356. The list takes up the
    // growth and keeps 20 pixels on both sides (585 - 2 * 20 = 545); the button keeps its size and
    // moves from 291, 322 to 491, 422.
    dialog->resize(585, 456);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->FehlerListbox->geometry(), QRect(20, 103, 545, 300));
    EXPECT_EQ(dialog->OkButton->geometry(), QRect(491, 422, 74, 20));
    EXPECT_EQ(dialog->Warntext->width(), 545);

    // Less than the minimum in both directions, so the window stops at 385 x 356 and the button
    // returns to its starting place.
    dialog->resize(200, 200);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->size(), QSize(385, 356));
    EXPECT_EQ(dialog->OkButton->geometry(), QRect(291, 322, 74, 20));
    dialog->OkButton->click();
    Aufraeumen();
    EXPECT_TRUE(dialog.isNull());
}

TEST(FormularSeiteDialog, NimmtNurPositionenDesFormularsAn)
{
    QtDialogeGuard guard;
    ImNaechstenDialog([](QWidget* w) {
        auto* dialog = qobject_cast<FormularSeiteDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Neue Seite");
        EXPECT_EQ(dialog->size(), QSize(239, 135));
        // For a form of 3 pages the field proposes 4, the place behind the last page.
        EXPECT_EQ(dialog->EditSeite->text(), "4");
        EXPECT_NE(KnopfMit(dialog, "Einfügen"), nullptr);
        EXPECT_NE(KnopfMit(dialog, "Abbrechen"), nullptr);
        // With 3 pages the places 1 to 4 are valid: 5 is one too far, 0 one too low, and the empty
        // field holds no number. Each refusal keeps the dialog open and restores the proposal.
        for (const char* falsch : {"5", "0", ""}) {
            dialog->EditSeite->setText(QString::fromLatin1(falsch));
            dialog->EinfuegenKnopf->click();
            EXPECT_TRUE(dialog->isVisible()) << "refused: " << falsch;
            EXPECT_EQ(dialog->EditSeite->text(), "4") << "after " << falsch;
        }
        QTest::keyClick(dialog, Qt::Key_Escape);
        EXPECT_TRUE(dialog->isVisible()) << "escape does not leave the dialog";
        dialog->EditSeite->clear();
        QTest::keyClicks(dialog->EditSeite, "2x");
        EXPECT_EQ(dialog->EditSeite->text(), "2") << "only digits are taken";
        dialog->EinfuegenKnopf->click();
    });
    EXPECT_EQ(Modales::NeueSeiteDialog(3), 2);
    // The result is also left in Modales::SeitenNummer, which has to agree with the return value.
    EXPECT_EQ(Modales::SeitenNummer, 2);
    Aufraeumen();
}

TEST(FormularSeiteDialog, AllePositionenVonEinsBisSeitenzahlPlusEinsGehen)
{
    QtDialogeGuard guard;
    for (const qint64 p : {1, 2, 3, 4}) {
        ImNaechstenDialog([p](QWidget* w) {
            auto* dialog = qobject_cast<FormularSeiteDialog*>(w);
            ASSERT_NE(dialog, nullptr);
            dialog->EditSeite->setText(QString::number(p));
            dialog->EinfuegenKnopf->click();
        });
        EXPECT_EQ(Modales::NeueSeiteDialog(3), p);
        Aufraeumen();
    }
}

TEST(FormularSeiteDialog, HoechstensZweiZiffern)
{
    QPointer<FormularSeiteDialog> dialog = FormularSeiteDialog::Instanz();
    dialog->show();
    dialog->EditSeite->clear();
    // The third digit is dropped while typing; the first two stay.
    QTest::keyClicks(dialog->EditSeite, "123");
    EXPECT_EQ(dialog->EditSeite->text(), "12");
    dialog->AbbrechenKnopf->click();
    Aufraeumen();
    EXPECT_TRUE(dialog.isNull());
}

TEST(FormularSeiteDialog, AbbrechenLiefertMinusEins)
{
    QtDialogeGuard guard;
    ImNaechstenDialog([](QWidget* w) {
        auto* dialog = qobject_cast<FormularSeiteDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        // A valid number is entered first, so that -1 can only come from the cancel button and not
        // from a refused input.
        dialog->EditSeite->setText("2");
        dialog->AbbrechenKnopf->click();
    });
    EXPECT_EQ(Modales::NeueSeiteDialog(3), -1);
    EXPECT_EQ(Modales::SeitenNummer, -1);
    Aufraeumen();
}

namespace
{
// Presses the button with this caption in the next message box.
void Druecke(const QString& beschriftung)
{
    // Only arms the callback, so it has to be called before the question is asked. The caption is
    // captured by value because the callback runs after this function has returned.
    ImNaechstenDialog([beschriftung](QWidget* w) {
        QAbstractButton* knopf = KnopfMit(w, beschriftung);
        ASSERT_NE(knopf, nullptr) << beschriftung.toStdString();
        knopf->click();
    });
}
} // namespace

TEST(ModalesMitQtDialogen, JaNeinUndNeinJaLiefernWahrFuerIhrenStandardknopf)
{
    QtDialogeGuard guard;
    Druecke("Nein");
    EXPECT_FALSE(Modales::JaNein("Frage", "Weiter?", ""));
    Druecke("Ja");
    EXPECT_TRUE(Modales::JaNein("Frage", "Weiter?", "Mit Erklärung."));
    // The result of NeinJa is turned round against JaNein: true stands for "Nein". For a delete
    // question true therefore means that the item is kept, and false that it is deleted.
    Druecke("Nein");
    EXPECT_TRUE(Modales::NeinJa("Lehrer löschen?", "Soll der Lehrer gelöscht werden?", ""));
    Druecke("Ja");
    EXPECT_FALSE(Modales::NeinJa("Lehrer löschen?", "Soll der Lehrer gelöscht werden?", ""));
}

TEST(ModalesMitQtDialogen, NurAusgewaehlteLiefertFuerJedenKnopfSeineZahl)
{
    QtDialogeGuard guard;
    // The three answers map to 1 for the selected ones, 2 for all and 0 for cancelling, so the
    // result cannot be read as a plain yes or no.
    Druecke("nur ausgewählte Schüler*innen");
    EXPECT_EQ(Modales::NurAusgewaehlte(), 1);
    Druecke("alle Schüler*innen");
    EXPECT_EQ(Modales::NurAusgewaehlte(), 2);
    Druecke("Abbrechen");
    EXPECT_EQ(Modales::NurAusgewaehlte(), 0);
}

TEST(ModalesMitQtDialogen, KeineAPODateiZeigtEineMeldungMitOk)
{
    QtDialogeGuard guard;
    QString text;
    ImNaechstenDialog([&text](QWidget* w) {
        // Qt gives the text label of a message box this object name; the text is copied out
        // because the box is gone when it is checked.
        if (auto* label = w->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            text = label->text();
        // The caption may carry the ampersand of a keyboard shortcut, so both spellings are tried.
        QAbstractButton* ok = KnopfMit(w, "OK");
        if (ok == nullptr)
            ok = KnopfMit(w, "&OK");
        ASSERT_NE(ok, nullptr);
        ok->click();
    });
    // The year is counted from 1900: 126 + 1900 gives the 2026 expected in the text.
    Modales::KeineAPODatei(126);
    EXPECT_TRUE(text.contains("Abiturjahrgang 2026.")) << text.toStdString();
}

// A warning longer than the label's designed room is shown whole in both
// warning windows: the label takes the height its text needs, and what lies
// below it moves down instead of covering or cutting it.
TEST(WarnDialogmitZusatz, EineLangeWarnungWirdGanzGezeigt)
{
    const QString lang = QStringLiteral(
        "Nicht ganz gedruckt: Im Formular »Zeugnis Q-Phase.kvf« passten 3 Texte nicht in ihr Feld; gedruckt ist nur, "
        "was darin Platz hatte. Vergrößern Sie die Felder im Formular-Designer oder kürzen Sie die Texte, und drucken "
        "Sie diese Formulare noch einmal.");
    QtDialogeGuard guard;
    // Both windows go through the same checks; only the widget below the label differs, a tree in
    // one and a text field in the other.
    for (const bool liste : {false, true}) {
        SCOPED_TRACE(liste ? "list" : "extra text");
        bool geprueft = false;
        ImNaechstenDialog([&](QWidget* w) {
            auto* dialog = qobject_cast<QDialog*>(w);
            ASSERT_NE(dialog, nullptr);
            auto* label = dialog->findChild<QLabel*>(QStringLiteral("Warntext"));
            ASSERT_NE(label, nullptr);
            // heightForWidth gives the height the wrapped text needs at the label's present width,
            // so a label at least that high cuts nothing off.
            EXPECT_GE(label->height(), label->heightForWidth(label->width()));
            EXPECT_GT(label->height(), 71);
            // The casts give both branches the common type QWidget*, without which the conditional
            // would not compile.
            QWidget* darunter = liste ? static_cast<QWidget*>(dialog->findChild<QTreeWidget*>())
                                      : static_cast<QWidget*>(dialog->findChild<QTextEdit*>());
            ASSERT_NE(darunter, nullptr);
            // QRect::bottom() is the last row inside the rectangle, top + height - 1, so at least
            // 11 rows stay free between label and widget.
            EXPECT_GE(darunter->y(), label->geometry().bottom() + 12);
            auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("OkButton"));
            EXPECT_GE(ok->y(), darunter->geometry().bottom());
            EXPECT_LE(ok->geometry().bottom(), dialog->height());
            ok->click();
            geprueft = true;
        });
        if (liste)
            Dialoge::WarnungMitListe(lang, QStringLiteral("Schüler"), {{QStringLiteral("Albers, Anna")}});
        else
            Modales::WarnungmitText(lang, QStringLiteral("Albers, Anna: Feld „Bemerkungen“"));
        EXPECT_TRUE(geprueft);
    }
    Aufraeumen();
}

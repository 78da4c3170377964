#pragma once

#include "core/DialogVertretung.h"
#include "ui/core/QtDialoge.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

// Answers the real message boxes the program shows (QtDialoge), as a user
// does: by a key or by a click on a button's caption. Each answer is queued
// before the call that asks; it acts on the next visible box and records its
// text. A box that the answer leaves open is closed with its default button,
// and so is a box no answer was queued for, once it has stayed open for a
// second: a wrong or a missing answer shows as a failure instead of a
// hanging test. Its end puts back the dialogs it found (a fixture's
// recorder).
class Meldungsfenster
{
public:
    Meldungsfenster()
        : zVertretung(std::make_shared<QtDialoge>())
    {
        zWache.setInterval(500);
        QObject::connect(&zWache, &QTimer::timeout, [] { Unbeantwortete(); });
        zWache.start();
    }
    Meldungsfenster(const Meldungsfenster&) = delete;
    Meldungsfenster& operator=(const Meldungsfenster&) = delete;

    // Presses the key (Escape, Return) in the next message box.
    void TasteSpaeter(Qt::Key taste)
    {
        Spaeter([this, taste](QMessageBox* box) {
            QTest::keyClick(box, taste);
            Offen(box, QStringLiteral("the key"));
        });
    }

    // Clicks the button with this caption in the next message box.
    void KnopfSpaeter(const QString& beschriftung)
    {
        Spaeter([this, beschriftung](QMessageBox* box) {
            for (QAbstractButton* knopf : box->buttons()) {
                if (knopf->text() == beschriftung) {
                    knopf->click();
                    return;
                }
            }
            ADD_FAILURE() << "no button " << beschriftung.toStdString() << " in: " << box->text().toStdString();
            Offen(box, beschriftung);
        });
    }

    // The texts of the boxes answered so far, in order, and their
    // explanations (the informative texts, empty for a plain message).
    QStringList Texte;
    QStringList Erklaerungen;
    // The button captions of the boxes answered so far, one list per box.
    QList<QStringList> Knoepfe;

private:
    DialogVertretung zVertretung;
    QTimer zWache;

    template <typename Antwort>
    void Spaeter(Antwort antwort)
    {
        // Several answers queued at once act on one box after the other: each
        // waits until a box is up that no earlier answer has taken.
        QTimer::singleShot(0, [this, antwort] { Versuchen(antwort, 0); });
    }

    template <typename Antwort>
    void Versuchen(Antwort antwort, int versuch)
    {
        QMessageBox* box = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible() && !b->property("beantwortet").toBool())
                box = b;
        if (box == nullptr) {
            if (versuch < 200)
                QTimer::singleShot(10, [this, antwort, versuch] { Versuchen(antwort, versuch + 1); });
            else
                ADD_FAILURE() << "no message box shown";
            return;
        }
        box->setProperty("beantwortet", true);
        Bild(box);
        Texte.append(box->text());
        Erklaerungen.append(box->informativeText());
        QStringList knoepfe;
        for (QAbstractButton* knopf : box->buttons())
            knoepfe.append(knopf->text());
        Knoepfe.append(knoepfe);
        antwort(box);
    }

    // With KUVRA_BILDER naming a folder, each box answered is first taken
    // from the screen into it (Frage-1.png, …), to look at the questions
    // under a real X server.
    static void Bild(QMessageBox* box)
    {
        const QString ordner = qEnvironmentVariable("KUVRA_BILDER");
        if (ordner.isEmpty() || !box->screen())
            return;
        static int nummer = 0;
        if (!QTest::qWaitForWindowExposed(box, 1000))
            return;
        QTest::qWait(100);
        box->screen()->grabWindow(box->winId()).save(QStringLiteral("%1/Frage-%2.png").arg(ordner).arg(++nummer));
    }

    // A box seen at two rounds of the watch without being taken by an answer
    // had none queued for it.
    static void Unbeantwortete()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (box == nullptr || !box->isVisible() || box->property("beantwortet").toBool())
                continue;
            if (!box->property("gesehen").toBool()) {
                box->setProperty("gesehen", true);
                continue;
            }
            box->setProperty("beantwortet", true);
            ADD_FAILURE() << "a message box no answer was queued for: " << box->text().toStdString();
            if (box->defaultButton() != nullptr)
                box->defaultButton()->click();
            else
                box->reject();
        }
    }

    static void Offen(QMessageBox* box, const QString& womit)
    {
        if (!box->isVisible())
            return;
        ADD_FAILURE() << womit.toStdString() << " left the box open: " << box->text().toStdString();
        if (box->defaultButton() != nullptr)
            box->defaultButton()->click();
        else
            box->reject();
    }
};

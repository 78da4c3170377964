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

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>

// Answers the real message boxes the program shows (QtDialoge), as a user
// does: by a key or by a click on a button's caption. Each answer is queued
// before the call that asks and names the box it is meant for by the box's
// text: it waits for a visible box of exactly that text, whatever else is
// shown first or however late its box comes on a loaded machine, and answers
// of one text take their boxes in the order they were queued. The texts of
// the boxes answered are recorded in the order answered. A box that the
// answer leaves open is closed with its default button, and so is a box no
// answer is waiting for, once it has stayed open for a second; an answer
// whose box never came is named when the helper ends: a wrong or a missing
// answer shows as a failure instead of a hanging test. Its end puts back the
// dialogs it found (a fixture's recorder).
class Meldungsfenster
{
public:
    Meldungsfenster()
        : zVertretung(std::make_shared<QtDialoge>())
    {
        Lebende().append(this);
        zWache.setInterval(500);
        QObject::connect(&zWache, &QTimer::timeout, [] { Unbeantwortete(); });
        zWache.start();
        zSuche.setInterval(10);
        QObject::connect(&zSuche, &QTimer::timeout, [this] { Suchen(); });
    }
    Meldungsfenster(const Meldungsfenster&) = delete;
    Meldungsfenster& operator=(const Meldungsfenster&) = delete;
    ~Meldungsfenster()
    {
        Lebende().removeAll(this);
        for (const Antwort& a : zAntworten)
            ADD_FAILURE() << "no message box of the text queued for: " << a.Text.toStdString();
    }

    // Presses the key (Escape, Return) in the box of this text.
    void TasteSpaeter(const QString& text, Qt::Key taste)
    {
        Spaeter(text, [this, taste](QMessageBox* box) {
            QTest::keyClick(box, taste);
            Offen(box, QStringLiteral("the key"));
        });
    }

    // Clicks the button with this caption in the box of this text.
    void KnopfSpaeter(const QString& text, const QString& beschriftung)
    {
        Spaeter(text, [this, beschriftung](QMessageBox* box) {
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
    struct Antwort
    {
        QString Text;
        std::function<void(QMessageBox*)> Tun;
    };

    DialogVertretung zVertretung;
    QTimer zWache;
    QTimer zSuche;
    std::deque<Antwort> zAntworten;

    // The helpers alive, so that the watch leaves alone a box one of them
    // waits for.
    static QList<Meldungsfenster*>& Lebende()
    {
        static QList<Meldungsfenster*> lebende;
        return lebende;
    }

    void Spaeter(const QString& text, std::function<void(QMessageBox*)> tun)
    {
        zAntworten.push_back(Antwort {text, std::move(tun)});
        zSuche.start();
    }

    // The first answer queued for the box's text, or end().
    std::deque<Antwort>::iterator Wartende(const QMessageBox* box)
    {
        return std::find_if(zAntworten.begin(), zAntworten.end(),
                            [box](const Antwort& a) { return a.Text == box->text(); });
    }

    // Each visible box not yet answered gets the first answer queued for its
    // text; the others wait for theirs.
    void Suchen()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (box == nullptr || !box->isVisible() || box->property("beantwortet").toBool())
                continue;
            const auto antwort = Wartende(box);
            if (antwort == zAntworten.end())
                continue;
            const std::function<void(QMessageBox*)> tun = antwort->Tun;
            zAntworten.erase(antwort);
            if (zAntworten.empty())
                zSuche.stop();
            box->setProperty("beantwortet", true);
            Bild(box);
            Texte.append(box->text());
            Erklaerungen.append(box->informativeText());
            QStringList knoepfe;
            for (QAbstractButton* knopf : box->buttons())
                knoepfe.append(knopf->text());
            Knoepfe.append(knoepfe);
            // The answer closes the box; a box the program shows next comes
            // at a later round.
            tun(box);
            return;
        }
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
            if (std::any_of(Lebende().begin(), Lebende().end(),
                            [box](Meldungsfenster* m) { return m->Wartende(box) != m->zAntworten.end(); }))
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

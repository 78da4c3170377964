/*
 * Builds the global state that the course-list commands read, and offers helpers to run a command,
 * find its window and work with tree rows by their labels. SetUp fills the data, points the lists
 * folder at a temporary directory and binds the commands; TearDown undoes this in an order that
 * lets the windows go before their data. A test usually calls Vorlagen, then Befehl, then Waehlen
 * or Baum on the returned window.
 */
#pragma once

// A document with a current blocking of half-year 1, a small rule set with
// markings, a teacher, and a lists folder of its own with course-list
// templates; the course list commands bound as at start-up.

#include "ui/controls/Regelwerk.h"

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Kursgruppenliste.h"
#include "blocking/Teilblockung.h"
#include "core/Nachrichtenzentrum.h"
#include "document/Datei.h"
#include "document/KUVRADaten.h"
#include "document/Lehrer.h"
#include "document/Lehrerliste.h"
#include "lists/Tabellendaten.h"
#include "support/DialogRecorder.h"
#include "ui/core/Menuebefehle.h"
#include "ui/lists/KurslistenAuswahl.h"
#include "ui/lists/KurslistenBaum.h"
#include "ui/lists/KurslistenBefehle.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTreeView>

#include <gtest/gtest.h>

#include <optional>

// Reports itself as open without a real file behind it.
class OffeneKurslistenDatei : public Datei
{
public:
    bool Geoeffnet() const override { return true; }
};

class Kurslistenfixtur : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Comes first: the lines below fill the global objects, which must not carry anything over
        // from another test.
        KUVRADaten::Init();
        regeln.emplace(QStringList {"D", "M", "E"});
        KUVRADaten::EinstellungProgramm->AktuellesHalbjahr = 1;
        KUVRADaten::aktuelleDatei = std::make_shared<OffeneKurslistenDatei>();
        KUVRADaten::alleLehrer->Einfuegen(std::make_shared<Lehrer>(QStringLiteral("MUE"), QStringLiteral("Müller")));
        KUVRADaten::alleBlockungen->Anfuegen(Blockung_(1, true));
        // A failed assertion here skips the test body, but TearDown still runs.
        ASSERT_TRUE(tmp.isValid());
        const QString ordner = tmp.filePath(QStringLiteral("Listen"));
        ASSERT_TRUE(QDir().mkpath(ordner));
        Tabellendaten::SetzeListenOrdner(ordner);
        // The callback reads tasten at each call, so a test can change the keys after binding.
        KurslistenBefehle::Binden([this] { return tasten; });
        KurslistenAuswahl::SetzeKurslistenOeffner({});
    }
    void TearDown() override
    {
        // Fenster returns a list of its own, so closing windows does not disturb the loop.
        for (KurslistenAuswahl* f : Fenster())
            f->close();
        // Deletes the closed windows now, while the data they show still exists.
        Aufraeumen();
        KurslistenAuswahl::SetzeKurslistenOeffner({});
        Menuebefehle::AnwendungsbindungenLoeschen();
        Tabellendaten::SetzeListenOrdner(QString());
        regeln.reset();
        KUVRADaten::Init();
    }

    // Part-blocking "Schiene" with D GK (courses 1 and 2, course 1 taught by
    // MUE) and M GK (one course), part-blocking "LK" with E LK (one course).
    static BlockungPtr Blockung_(qint64 halbjahr, bool aktuell)
    {
        auto b = std::make_shared<Blockung>(QStringLiteral("Plan"), halbjahr);
        b->Aktuell = aktuell;
        // Appends one part-blocking to b; each pair gives a subject and its number of courses, and
        // all groups share the one course type.
        const auto teil = [&](const char* name, std::vector<std::pair<const char*, qint64>> gruppen,
                              const char* art) {
            auto t = std::make_shared<Teilblockung>(QLatin1String(name), halbjahr, 2);
            for (const auto& [fach, kurse] : gruppen) {
                auto g = std::make_shared<Kursgruppe>();
                g->Fach = QLatin1String(fach);
                g->KursArt = QLatin1String(art);
                for (qint64 k = 1; k <= kurse; ++k) {
                    // Numbers start at 1, so subject "D" with two courses yields "D1" and "D2".
                    auto kurs = std::make_shared<KursDaten>(QStringLiteral("%1%2").arg(QLatin1String(fach)).arg(k), 2,
                                                            g->Fach);
                    if (g->Fach == QStringLiteral("D") && k == 1)
                        kurs->SetzeLehrerKuerzel(QStringLiteral("MUE"));
                    g->KursAnfuegen(kurs);
                }
                t->Kursgruppenliste->Anfuegen(g);
            }
            b->TeilBlockungAnfuegen(t);
        };
        teil("Schiene", {{"D", 2}, {"M", 1}}, "GK");
        teil("LK", {{"E", 1}}, "LK");
        return b;
    }

    // Writes course-list templates; the one named standard is marked so.
    void Vorlagen(const QStringList& namen, const QString& standard = QString())
    {
        Tabellendaten d;
        for (const QString& name : namen) {
            auto t = std::make_shared<EinfacheTabelle>(name, 3);
            // With the default empty standard no named template matches, which gives the state
            // without a standard template.
            t->Aktuell = name == standard;
            t->Geaendert();
            d.KLEinfuegen(t);
        }
        // Ends only this helper on failure; the calling test records the failure and runs on.
        ASSERT_TRUE(d.Speichern());
    }

    static QList<KurslistenAuswahl*> Fenster()
    {
        QList<KurslistenAuswahl*> liste;
        // Qt also lists hidden top-level widgets, so closed windows awaiting deletion are filtered
        // out by visibility.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<KurslistenAuswahl*>(w); f && f->isVisible())
                liste << f;
        return liste;
    }
    // Delivers pending deleteLater calls at once; processing ordinary events outside an event loop
    // would leave them waiting.
    static void Aufraeumen() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Runs a menu command and returns the one selection window it opened.
    KurslistenAuswahl* Befehl(const char* name)
    {
        const QList<KurslistenAuswahl*> vorher = Fenster();
        Menuebefehle::Ausfuehren(QLatin1String(name));
        Aufraeumen();
        KurslistenAuswahl* neu = nullptr;
        for (KurslistenAuswahl* f : Fenster())
            if (!vorher.contains(f))
                neu = neu ? nullptr : f;
        return Fenster().size() == vorher.size() + 1 ? neu : nullptr;
    }

    // The tree's rows as "label" lines, children indented.
    static QStringList Baum(const KurslistenAuswahl& f)
    {
        QStringList zeilen;
        const KurslistenBaum& m = *f.Kursbaum();
        for (const QModelIndex& i : m.AlleZeilen())
            zeilen << QString(2 * m.Zeile(i).Ebene, QLatin1Char(' ')) + i.data().toString();
        return zeilen;
    }
    static QModelIndex Zeile(const KurslistenAuswahl& f, const QString& text)
    {
        // The first exact match wins. A course in a closed group is not among the rows, so its
        // group must be expanded before the search.
        for (const QModelIndex& i : f.Kursbaum()->AlleZeilen())
            if (i.data().toString() == text)
                return i;
        return {};
    }
    static void Waehlen(const KurslistenAuswahl& f, const QStringList& texte)
    {
        for (const QString& t : texte)
            f.LBKurse()->selectionModel()->select(Zeile(f, t), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // Optional so that the rules can be created after Init in SetUp and released before Init in
    // TearDown.
    std::optional<Regelwerk::Fixture> regeln;
    QTemporaryDir tmp;
    DialogRecorderGuard rec;
    // Starts empty, meaning no key held.
    Qt::KeyboardModifiers tasten;
};

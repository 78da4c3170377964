#pragma once

// The rule-check windows' fixture: a rule file built in code with two
// regulation versions, the check lists the tests choose from, and a student
// list of the document; a dialog recorder and a recording student opener.

#include "student/Programmstart.h"
#include "student/PrueflingFixtur.h"

#include "core/Nachrichtenzentrum.h"
#include "core/Pruefsemaphore.h"
#include "document/BasisEinstellungen.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/Pruefliste.h"
#include "rules/Pruefungen.h"
#include "student/Basisdaten.h"
#include "student/Schueler.h"
#include "support/DialogRecorder.h"
#include "ui/checks/PruefFenster.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

class Prueffixtur : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ModuleNeu();
        dialoge = DialogRecorder::Installieren();
        datei = PrueflingFixtur::Regeldatei();
        apo = PrueflingFixtur::Version(*datei);
        apo->APOName = QStringLiteral("APO-GOSt");
        apo->AllePruefungen = std::make_shared<Menge>();
        using PrueflingFixtur::Liste;
        // List 1 "Laufbahn": one error, one hint, calls of lists 3 and 2; list
        // 2 a part of it, offered on its own in the tree; list 3 not offered,
        // so its results count for the list that calls it; list 4 a plain
        // list without "/".
        auto laufbahn = Liste(1, true,
                              {{"1=0", QStringLiteral("F Ein Fehler der Laufbahn.")},
                               {"1=0", QStringLiteral("W Ein Hinweis zur Laufbahn.")},
                               {"PRUEFE?(3)", QString()},
                               {"PRUEFE?(2)", QString()},
                               {"1=1", QStringLiteral("F Nie gemeldet.")}});
        laufbahn->Bezeichnung = QStringLiteral("Laufbahn");
        apo->PrueflistenEintragen(laufbahn);
        auto teil = Liste(2, true, {{"1=0", QStringLiteral("F Ein Fehler der Sprachen.")}});
        teil->Bezeichnung = QStringLiteral("Laufbahn/Pflichtfächer/Sprachen");
        apo->PrueflistenEintragen(teil);
        auto versteckt = Liste(3, false, {{"1=0", QStringLiteral("F Ein Fehler im Teil.")}});
        versteckt->Bezeichnung = QStringLiteral("Intern");
        apo->PrueflistenEintragen(versteckt);
        auto zulassung = Liste(4, true, {{"1=1", QStringLiteral("F Zulassung.")}});
        zulassung->Bezeichnung = QStringLiteral("Zulassung");
        apo->PrueflistenEintragen(zulassung);
        // A second version that one student follows.
        andere = std::make_shared<APOGost>();
        andere->APOVersion = 2;
        andere->APOName = QStringLiteral("Andere");
        andere->APOFaecher = std::make_shared<Menge>();
        datei->APO.push_back(andere);
        KUVRADaten::APODaten = datei;
        PruefFenster::SetzeSchuelerOeffner([this](qint64 position) { geoeffnet.append(position); });
    }

    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            w->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PruefFenster::SetzeSchuelerOeffner(nullptr);
        KUVRADaten::Zuruecksetzen();
    }

    // A student of the version, entered at its sorted place; its internal number.
    qint64 Neu(const QString& name, qint64 version = 1)
    {
        auto s = std::make_shared<Schueler>(version);
        s->Basis->Name = name;
        s->Basis->Vornamen = QStringLiteral("Vor");
        s->Basis->Rufname = QStringLiteral("Vor");
        KUVRADaten::alleSchueler->Ersetzen(0, s);
        return s->internID;
    }

    static std::shared_ptr<Schueler> Von(qint64 id) { return KUVRADaten::alleSchueler->LiefereSchuelerbyID(id); }

    static MengePtr Satz(std::initializer_list<qint64> ids)
    {
        auto m = std::make_shared<Menge>();
        for (qint64 id : ids)
            m->Einfuegen(id);
        return m;
    }

    std::shared_ptr<DialogRecorder> dialoge;
    std::shared_ptr<APODatei> datei;
    std::shared_ptr<APOGost> apo;
    std::shared_ptr<APOGost> andere;
    QList<qint64> geoeffnet;
};

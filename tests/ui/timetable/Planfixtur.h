/*
 * Gives the timetable tests a known document in the program's static data. SetUp resets that data
 * and fills in half-years, settings and two teachers. A test then calls Blockung() to add a
 * blocking and keeps the returned pointer, which is the document's own object; Kurs() and Plan()
 * lead from it to a course and its lessons. TearDown resets the data again, so a window that uses
 * it has to be gone by then.
 */
#pragma once

// A document with a small rule file (half-years "EF.1" to "Q2.2") and an
// active blocking built in code: part-blocking "Schiene" with four blocks,
// course groups D GK (courses 1 and 2 in block 3, course 3 in block 1) and
// M LK (course 1 in blocks 2 and 4), teachers for the courses.

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Kursgruppenliste.h"
#include "blocking/Stundenplan.h"
#include "blocking/Teilblockung.h"
#include "document/Datei.h"
#include "document/KUVRADaten.h"
#include "document/Lehrer.h"
#include "document/Lehrerliste.h"
#include "rules/APODatei.h"
#include "rules/Halbjahr.h"
#include "settings/ProgrammEinstellungen.h"
#include "support/DialogRecorder.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

// Lets failed expectations print a QString as quoted text. GoogleTest finds it by
// argument-dependent lookup, so it has to stay in the global namespace beside QString.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// A document file that counts as open, for the menu command.
class OffeneDatei : public Datei
{
public:
    bool Geoeffnet() const override { return true; }
};

class Planfixtur : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KUVRADaten::Zuruecksetzen();
        KUVRADaten::Init();
        auto apo = std::make_shared<APODatei>();
        const QStringList kuerzel = {QStringLiteral("SI"),   QStringLiteral("EF.1"), QStringLiteral("EF.2"),
                                     QStringLiteral("Q1.1"), QStringLiteral("Q1.2"), QStringLiteral("Q2.1"),
                                     QStringLiteral("Q2.2"), QStringLiteral("Abi")};
        // The position serves as ID: "SI" is 0, "EF.1" is 1 and "Q1.1" is 3, so AktuellesHalbjahr
        // = 1 below means "EF.1".
        for (qint64 h = 0; h < kuerzel.size(); ++h) {
            auto halbjahr = std::make_shared<Halbjahr>();
            halbjahr->ID = h;
            halbjahr->Kuerzel = kuerzel.at(h);
            apo->zHalbjahre.push_back(halbjahr);
        }
        KUVRADaten::APODaten = apo;
        KUVRADaten::EinstellungProgramm = std::make_shared<ProgrammEinstellungen>();
        KUVRADaten::EinstellungProgramm->AktuellesHalbjahr = 1;
        KUVRADaten::alleLehrer->Einfuegen(std::make_shared<Lehrer>(QStringLiteral("MEI"), QStringLiteral("Meier")));
        KUVRADaten::alleLehrer->Einfuegen(std::make_shared<Lehrer>(QStringLiteral("SCH"), QStringLiteral("Schulz")));
    }
    void TearDown() override { KUVRADaten::Zuruecksetzen(); }

    // The block set is written with a comma at both ends, as ",2,4,"; an empty lehrer gives a
    // course without a teacher.
    static KursDatenPtr NeuerKurs(const QString& bloecke, const QString& lehrer)
    {
        auto kurs = std::make_shared<KursDaten>();
        kurs->Bloecke->Setzen(bloecke);
        kurs->SetzeLehrerKuerzel(lehrer);
        return kurs;
    }

    // The blocking "Grundblockung" of the half-year, active unless told.
    static BlockungPtr Blockung(qint64 halbjahr = 1, bool aktuell = true)
    {
        // The leading :: is needed because the member function hides the class of the same name
        // here.
        auto b = std::make_shared<::Blockung>(QStringLiteral("Grundblockung"), halbjahr);
        b->Aktuell = aktuell;
        auto teil = std::make_shared<Teilblockung>(QStringLiteral("Schiene"), halbjahr, 4);
        auto d = std::make_shared<Kursgruppe>(QStringLiteral("D"), QString());
        d->KursArt = QStringLiteral("GK");
        d->KursAnfuegen(NeuerKurs(QStringLiteral(",3,"), QStringLiteral("MEI")));
        d->KursAnfuegen(NeuerKurs(QStringLiteral(",3,"), QStringLiteral("SCH")));
        d->KursAnfuegen(NeuerKurs(QStringLiteral(",1,"), QString()));
        auto m = std::make_shared<Kursgruppe>(QStringLiteral("M"), QString());
        m->KursArt = QStringLiteral("LK");
        m->KursAnfuegen(NeuerKurs(QStringLiteral(",2,4,"), QStringLiteral("SCH")));
        // The order of adding fixes the group numbers the tests use: D is 0, M is 1.
        teil->Kursgruppenliste->Anfuegen(d);
        teil->Kursgruppenliste->Anfuegen(m);
        b->TeilBlockungAnfuegen(teil);
        KUVRADaten::alleBlockungen->Anfuegen(b);
        return b;
    }

    // Part-blocking and group count from 0, the course from 1: Kurs(b, 0, 3) is D GK 3. Nothing is
    // checked here, so the numbers have to exist.
    static KursDatenPtr Kurs(const BlockungPtr& b, qint64 gruppe, qint64 kurs, qint64 teil = 0)
    {
        return b->TeilBlockungZeigen(teil)->KursgruppeZeigen(gruppe)->ZeigeKurs(kurs);
    }
    // An entry starts with version, block, day, lesson and room: "1*3*2*4**" is version 1, block
    // 3, Tuesday, lesson 4, no room. A plan without lessons gives ",".
    static QString Plan(const BlockungPtr& b, qint64 gruppe, qint64 kurs)
    {
        return Kurs(b, gruppe, kurs)->Plan->Ausgeben();
    }

    // Takes its answers from Antworten in order; with none queued, the question's default button
    // counts. As a member it outlives TearDown.
    DialogRecorderGuard rec;
};

/*
 * Builds the program state that the exam-planning tests run on. Each SetUp resets the static
 * KUVRADaten, fills it with an open document, lesson times, students and a blocking, and then adds
 * a plan holding one undated block. The tests change these same objects through blockung and plan,
 * and read the effects from the document's changed flag, a Klausurhoerer and the recorded dialogs.
 * TearDown resets the static state again, so nothing carries over to the next test.
 */
#pragma once

// A document for the exam-planning window: six students who write German,
// English and mathematics in half-year 3, the active blocking of half-year 3
// and one exam plan of it.

#include "support/DialogRecorder.h"

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Kursgruppenliste.h"
#include "blocking/Stundenplan.h"
#include "blocking/Teilblockung.h"
#include "core/Nachrichtenzentrum.h"
#include "document/Datei.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "exams/Klausurplanungen.h"
#include "settings/ProgrammEinstellungen.h"
#include "student/Basisdaten.h"
#include "student/FachDaten.h"
#include "student/Kurs.h"
#include "student/LaufbahnDaten.h"
#include "student/Schueler.h"

#include <gtest/gtest.h>

// An open document without a file behind it.
class OffeneDatei : public Datei
{
public:
    bool Geoeffnet() const override { return true; }
};

// Counts the exam-plan messages.
class Klausurhoerer : public Nachrichtenempfaenger
{
public:
    // Registration lasts exactly as long as the object, so no pointer to a dead listener stays
    // behind. A listener created in a test body counts from there, after SetUp has run.
    Klausurhoerer() { Nachrichtenzentrum::Anmelden(this); }
    ~Klausurhoerer() override { Nachrichtenzentrum::Abmelden(this); }
    QString FensterTitel() const override { return QStringLiteral("Hörer"); }
    void FensterNachVorne() override { }
    bool FensterSchliessen(bool) override { return true; }
    void MKlausurplanungGeaendert() override { ++Meldungen; }
    int Meldungen = 0;
};

class Klausurdokument : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Must come before anything is filled in: the data is static, and one test calls SetUp
        // again for each case of its loop.
        KUVRADaten::Zuruecksetzen();
        KUVRADaten::Init();
        KUVRADaten::aktuelleDatei = std::make_shared<OffeneDatei>();
        KUVRADaten::EinstellungProgramm->AktuellesHalbjahr = 3;
        for (qint64 s = 0; s <= 12; ++s) {
            // Lesson s starts at 8 + s o'clock, padded to two digits: lesson 0 is 08:00 to 08:45,
            // lesson 2 is 10:00 to 10:45. Expected exam times in the tests follow from this.
            KUVRADaten::EinstellungProgramm->PlanVon[size_t(s)] = QStringLiteral("%1:00").arg(8 + s, 2, 10, QChar('0'));
            KUVRADaten::EinstellungProgramm->PlanBis[size_t(s)] = QStringLiteral("%1:45").arg(8 + s, 2, 10, QChar('0'));
        }
        // Students 1 to 6 write D, E, M and PH in half-year 3; student 6 takes
        // BI without writing it.
        for (qint64 id = 1; id <= 6; ++id) {
            auto s = std::make_shared<Schueler>();
            s->internID = id;
            s->Basis->Name = QStringLiteral("Name%1").arg(id);
            s->Basis->Vornamen = QStringLiteral("Vor%1").arg(id);
            s->Basis->Rufname = QStringLiteral("Vor%1").arg(id);
            for (const char* fach : {"D", "E", "M", "PH", "BI"}) {
                auto f = std::make_shared<FachDaten>(6);
                f->Fachkuerzel = QLatin1String(fach);
                f->KursZeigen(3)->vorhanden = true;
                // The marking decides who counts as a writer. BI gets "1" for all six students, so
                // its course has no writers and is absent from the expected course tree.
                f->KursZeigen(3)->Markierung->Setzen(QLatin1String(fach) == QLatin1String("BI") ? QStringLiteral("1")
                                                                                                : QStringLiteral("5"));
                s->Laufbahn->FachdatenAnfuegen(f);
            }
            KUVRADaten::alleSchueler->Ersetzen(0, s);
        }
        // Part-blocking "Schiene 1" with three blocks: D 1 in blocks 2 and 3
        // (students 1, 2, 3), D 2 in none (4, 5, 6), E 1 in block 1 (1, 4),
        // M 1 in block 1 (4, 5), BI 1 in block 1 (6), PH 1 in block 2 (6).
        blockung = std::make_shared<Blockung>(QStringLiteral("Planung Q1.1"), 3);
        blockung->Aktuell = true;
        auto teil = std::make_shared<Teilblockung>(QStringLiteral("Schiene 1"), 3, 3);
        blockung->TeilBlockungAnfuegen(teil);
        for (qint64 b = 1; b <= 3; ++b)
            teil->BlockBezeichnungSetzen(b, QStringLiteral("Block %1").arg(b));
        // The order of these calls fixes the group indices the tests use: D 0, E 1, M 2, BI 3, PH
        // 4. A payload such as "0*2*1*" means part-blocking 0, group 2, course 1, which is M 1, so
        // new groups belong at the end.
        Gruppe(teil, "D", {{{2, 3}, {1, 2, 3}}, {{}, {4, 5, 6}}});
        Gruppe(teil, "E", {{{1}, {1, 4}}});
        Gruppe(teil, "M", {{{1}, {4, 5}}});
        Gruppe(teil, "BI", {{{1}, {6}}});
        Gruppe(teil, "PH", {{{2}, {6}}});
        KUVRADaten::alleBlockungen->Anfuegen(blockung);

        plan = std::make_shared<Klausurplanung>();
        // Has to match the half-year of the blocking above; with 5 the course tree stays empty and
        // a message appears.
        plan->Semester = 3;
        plan->Bezeichnung = QStringLiteral("Abitur");
        auto block = std::make_shared<Klausurblock>();
        block->Bezeichnung = QStringLiteral("Block A");
        plan->Einfuegen(block);
        KUVRADaten::alleKlausurplanungen->Einfuegen(plan);
        // Cleared last, so that a test sees only changes made after the setup.
        KUVRADaten::aktuelleDatei->Geaendert = false;
    }
    void TearDown() override { KUVRADaten::Zuruecksetzen(); }

    struct Kurs
    {
        // Empty for a course that lies in no block, such as D 2, which the tree lists under "nicht
        // geblockt".
        QList<qint64> bloecke;
        QList<qint64> schueler;
    };
    static void Gruppe(const TeilblockungPtr& teil, const char* fach, const QList<Kurs>& kurse)
    {
        auto g = std::make_shared<Kursgruppe>(QLatin1String(fach), QString());
        g->KursArt = QStringLiteral("GK");
        for (const Kurs& k : kurse) {
            auto daten = std::make_shared<KursDaten>(3, QLatin1String(fach));
            for (qint64 b : k.bloecke)
                daten->Bloecke->Einfuegen(b);
            for (qint64 s : k.schueler)
                daten->Schueler->Einfuegen(s);
            g->KursAnfuegen(daten);
        }
        teil->Kursgruppenliste->Anfuegen(g);
    }
    // Groups count from 0 but courses from 1: KursVon(1, 1) is E 1.
    KursDatenPtr KursVon(qint64 g, qint64 k) const
    {
        return blockung->TeilBlockungZeigen(0)->KursgruppeZeigen(g)->ZeigeKurs(k);
    }
    // A further block of the plan, dated on the day with lessons erste to letzte.
    KlausurblockPtr DatierterBlock(const QString& name, const QDate& tag, qint64 erste, qint64 letzte,
                                   const QList<QList<qint64>>& kurse)
    {
        auto block = std::make_shared<Klausurblock>();
        block->Bezeichnung = name;
        block->Termin->Datum = QDateTime(tag, QTime(0, 0));
        block->Termin->Gesetzt = true;
        block->Termin->ErsteStunde = erste;
        block->Termin->LetzteStunde = letzte;
        // Each entry holds part-blocking, group and course in that order, so {0, 2, 1} is M 1. All
        // three values are required.
        for (const auto& k : kurse)
            block->Einfuegen(std::make_shared<Klausurkurs>(3, k[0], k[1], k[2], blockung));
        // Keeps the current block current: it is remembered by pointer and looked up again after
        // the insertion, because its index may differ then. MaxKlausurblock is the last index, not
        // the count, hence the inclusive bound.
        const KlausurblockPtr vorher = plan->ZeigeAktuellenKlausurBlock();
        plan->Einfuegen(block);
        for (qint64 i = 0; i <= plan->MaxKlausurblock(); ++i)
            if (plan->ZeigeKlausurBlock(i) == vorher)
                plan->Aktuell = i;
        return block;
    }
    static bool Geaendert() { return KUVRADaten::aktuelleDatei->Geaendert; }

    BlockungPtr blockung;
    KlausurplanungPtr plan;
    // As a member it exists before SetUp and outlasts TearDown, so dialogs raised in either are
    // recorded too.
    DialogRecorderGuard rec;
};

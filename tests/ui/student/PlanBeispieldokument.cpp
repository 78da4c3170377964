// Writes a sample document for looking at the timetable and exam tabs by hand:
//   KUVRA_PLAN_DOKUMENT=/tmp/Plan.kvd build/tests/test_ui_student --gtest_filter=PlanBeispieldokument.*
// then build/kuvra /tmp/Plan.kvd. Without the variable the test is skipped.

#include "support/DialogRecorder.h"

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Kursgruppenliste.h"
#include "blocking/Teilblockung.h"
#include "document/BasisEinstellungen.h"
#include "document/KUVRADaten.h"
#include "document/Lehrer.h"
#include "document/Lehrerliste.h"
#include "document/Schuelerliste.h"
#include "exams/Klausurplanungen.h"
#include "student/FachDaten.h"
#include "student/Kurs.h"
#include "student/LaufbahnDaten.h"
#include "student/Schueler.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>

#include <gtest/gtest.h>

// Fills the process-wide lists of KUVRADaten in the order students, teachers, blocking, exam plan,
// then writes them in one go. The order matters for the later parts: courses refer to students by
// internID, and exam courses refer to groups by their position in the part-blocking.
TEST(PlanBeispieldokument, Schreiben)
{
    // An unset variable and one set to nothing both give an empty string, so either one skips the
    // test.
    const QString pfad = qEnvironmentVariable("KUVRA_PLAN_DOKUMENT");
    if (pfad.isEmpty())
        GTEST_SKIP() << "KUVRA_PLAN_DOKUMENT names the file to write";
    // Set up before the first document call so that messages raised while loading or writing are
    // collected and can be printed by the two assertions.
    DialogRecorderGuard rec;
    KUVRADaten::Zuruecksetzen();
    // The folder is taken relative to the test program, not the working directory: build/tests
    // leads to build/APO. It has to be set before APOLaden reads from it.
    KUVRADaten::SetzeAPOOrdner(QCoreApplication::applicationDirPath() + QStringLiteral("/../APO"));
    BasisEinstellungen::AktuelleAPOKennung = 129;
    KUVRADaten::Init();
    ASSERT_TRUE(KUVRADaten::APOLaden()) << rec->Meldungen.join('\n').toStdString();

    const QStringList namen = {"Albers", "Bergmann", "Celik", "Dietrich", "Engel", "Fischer"};
    const QStringList vornamen = {"Anna", "Ben", "Can", "Dana", "Emil", "Fiona"};
    const QStringList faecher = {"D", "E", "M", "PH", "BI", "GE"};
    for (int i = 0; i < namen.size(); ++i) {
        auto s = std::make_shared<Schueler>();
        s->Basis->Name = namen[i];
        s->Basis->Vornamen = vornamen[i];
        s->Basis->Rufname = vornamen[i];
        // Ids run from 1 (Albers) to 6 (Fischer). The course lists below are filled with these
        // numbers, so both must stay in step.
        s->internID = i + 1;
        for (const QString& fach : faecher) {
            auto f = std::make_shared<FachDaten>(6);
            f->Fachkuerzel = fach;
            for (qint64 h = 1; h <= 2; ++h) {
                const KursPtr kurs = f->KursZeigen(h);
                kurs->vorhanden = true;
                // Marking 5 makes a subject written. Biology gets it for even i only, that is for
                // the students with ids 1, 3 and 5; the other subjects are written for everyone.
                if (fach != QLatin1String("BI") || i % 2 == 0)
                    kurs->Markierung->Einfuegen(5);
            }
            s->Laufbahn->FachdatenAnfuegen(f);
        }
        KUVRADaten::alleSchueler->Ersetzen(0, s);
    }
    KUVRADaten::alleLehrer->Einfuegen(std::make_shared<Lehrer>(QStringLiteral("MÜL"), QStringLiteral("Müller")));
    KUVRADaten::alleLehrer->Einfuegen(std::make_shared<Lehrer>(QStringLiteral("SCH"), QStringLiteral("Schmidt")));

    // A current blocking of half-year 1 with two plan versions: version 2
    // moves physics from Thursday to Friday.
    auto b = std::make_shared<Blockung>(QStringLiteral("Planung EF.1"), 1);
    b->Aktuell = true;
    b->PlanVersionen = 2;
    auto teil = std::make_shared<Teilblockung>(QStringLiteral("EF"), 1, 6);
    for (qint64 k = 1; k <= 6; ++k)
        teil->BlockBezeichnungSetzen(k, QStringLiteral("Schiene %1").arg(k));
    b->TeilBlockungAnfuegen(teil);
    // One timetable entry of a group's first course; the second course's entry is derived from it.
    struct Stunde
    {
        qint64 version, tag, stunde;
        const char* raum;
    };
    // Adds a group with two courses in the same block. The first course gets the teacher, the
    // second stays without one, so both cases can be seen in the tabs.
    const auto gruppe = [&](const QString& fach, const QString& lehrer, qint64 block, const QList<Stunde>& stunden) {
        auto g = std::make_shared<Kursgruppe>(fach, QString());
        g->KursArt = QStringLiteral("GK");
        for (int n = 0; n < 2; ++n) {
            auto k = std::make_shared<KursDaten>(1, fach);
            k->Bloecke->Einfuegen(block);
            if (n == 0)
                k->SetzeLehrerKuerzel(lehrer);
            // Steps by two from 1 + n: course 1 holds ids 1, 3, 5 and course 2 holds 2, 4, 6.
            for (qint64 id = 1 + n; id <= namen.size(); id += 2)
                k->Schueler->Einfuegen(id);
            // Course 2 has its lessons two later on the same day and in the same room: German on
            // Monday is lesson 1 for course 1 and lesson 3 for course 2.
            for (const Stunde& s : stunden)
                k->Plan->Eintragen(
                    StundenplanDaten(s.version, block, s.tag, s.stunde + 2 * n, QString::fromUtf8(s.raum), QString()));
            g->KursAnfuegen(k);
        }
        for (qint64 id = 1; id <= namen.size(); ++id)
            g->FachSchueler->Einfuegen(id);
        // The call order fixes the positions used by the exam blocks: D is 0, E 1, M 2, PH 3, BI 4
        // and GE 5.
        teil->Kursgruppenliste->Anfuegen(g);
    };
    gruppe("D", "MÜL", 1, {{1, 1, 1, "104"}, {1, 3, 3, "104"}, {2, 1, 1, "104"}, {2, 3, 3, "104"}});
    gruppe("E", "SCH", 2, {{1, 2, 1, "B12"}, {1, 4, 5, ""}, {2, 2, 1, "B12"}, {2, 4, 5, ""}});
    gruppe("M", "MÜL", 3, {{1, 1, 5, "A3"}, {1, 5, 1, "A3"}, {2, 1, 5, "A3"}, {2, 5, 1, "A3"}});
    // In version 2 the lesson number moves as well, from 1 to 3, since mathematics already has
    // Friday lesson 1 for the same students.
    gruppe("PH", "", 4, {{1, 4, 1, "Phys"}, {2, 5, 3, "Phys"}});
    gruppe("BI", "SCH", 5, {{1, 2, 3, ""}, {2, 2, 3, ""}});
    // XYZ is not among the teachers inserted above, which gives a course whose teacher code has no
    // name to go with it.
    gruppe("GE", "XYZ", 6, {{1, 3, 1, "220"}, {2, 3, 1, "220"}});
    KUVRADaten::alleBlockungen->Anfuegen(b);

    // An exam plan of the coming weeks, with one block still undated.
    auto plan = std::make_shared<Klausurplanung>();
    plan->Bezeichnung = QStringLiteral("Erste Klausurphase");
    plan->Semester = 1;
    const QDate heute = QDate::currentDate();
    // Yields the Monday after today: on a Wednesday 8 - 3 adds 5 days, on a Sunday 1, and on a
    // Monday 7, never 0.
    const QDate montag = heute.addDays(8 - heute.dayOfWeek());
    // Each row holds the name, the day counted from that Monday, the first and last lesson and the
    // group positions. Day 8 is the Tuesday of the week after; -1 leaves the block undated.
    const QList<std::tuple<QString, int, qint64, qint64, QList<qint64>>> bloecke = {
        {"Deutsch/Englisch", 0, 3, 4, {0, 1}},
        {"Mathematik", 1, 1, 2, {2}},
        {"Naturwissenschaften", 8, 3, 3, {3, 4}},
        {"Geschichte", -1, 0, 0, {5}}};
    for (const auto& [name, tag, erste, letzte, gruppen] : bloecke) {
        auto block = std::make_shared<Klausurblock>();
        block->Bezeichnung = name;
        if (tag >= 0) {
            block->Termin->Datum = QDateTime(montag.addDays(tag), QTime(0, 0));
            block->Termin->Gesetzt = true;
            block->Termin->ErsteStunde = erste;
            block->Termin->LetzteStunde = letzte;
        }
        // Group positions count from 0 but courses from 1. Each group brings both its courses, so
        // the German and English block ends up with four.
        for (qint64 g : gruppen)
            for (qint64 k = 1; k <= 2; ++k)
                block->Einfuegen(std::make_shared<Klausurkurs>(1, 0, g, k, b));
        plan->Einfuegen(block);
    }
    KUVRADaten::alleKlausurplanungen->Einfuegen(plan);

    KUVRADaten::aktuelleDatei->DateiName = QFileInfo(pfad).fileName();
    ASSERT_TRUE(KUVRADaten::aktuelleDatei->SchreibeNach(pfad, false, QStringLiteral("Fehler")))
        << rec->Meldungen.join('\n').toStdString();
    // Lists, folder and settings are shared by the whole test program, so they are reset for the
    // tests that run afterwards.
    KUVRADaten::SetzeAPOOrdner(QString());
    KUVRADaten::Zuruecksetzen();
    BasisEinstellungen::Init();
}

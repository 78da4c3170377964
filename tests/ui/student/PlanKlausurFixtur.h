#pragma once

#include "SchuelerfensterFixtur.h"

#include "print/Aufzeichnung.h"

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Kursgruppenliste.h"
#include "blocking/Teilblockung.h"
#include "document/Lehrer.h"
#include "document/Lehrerliste.h"
#include "exams/Klausurplanungen.h"
#include "settings/ProgrammEinstellungen.h"
#include "student/FachDaten.h"
#include "student/Kurs.h"
#include "student/LaufbahnDaten.h"

#include <QDate>
#include <QDateTime>

// Two students (Albers 1, Bergmann 2), the teacher MÜL "Müller" and a
// current blocking of the current half-year with the part-blocking "Q1" of
// three blocks (block 3 named "B3"). Course groups, timetable entries and
// exam plans are added by each test.
class PlanKlausurTest : public SchuelerfensterTest
{
protected:
    void SetUp() override
    {
        SchuelerfensterTest::SetUp();
        Dialoge = TestDruckDialoge::Installieren();
        Dazu(QStringLiteral("Albers"), 1);
        Dazu(QStringLiteral("Bergmann"), 2);
        KUVRADaten::alleLehrer->Einfuegen(std::make_shared<Lehrer>(QStringLiteral("MÜL"), QStringLiteral("Müller")));
        halbjahr = KUVRADaten::AktuellesHalbjahr();
        blockung = std::make_shared<Blockung>(QStringLiteral("Planung"), halbjahr);
        blockung->Aktuell = true;
        teil = std::make_shared<Teilblockung>(QStringLiteral("Q1"), halbjahr, 3);
        teil->BlockBezeichnungSetzen(3, QStringLiteral("B3"));
        blockung->TeilBlockungAnfuegen(teil);
        KUVRADaten::alleBlockungen->Anfuegen(blockung);
    }
    void TearDown() override
    {
        TestDruckDialoge::Entfernen();
        SchuelerfensterTest::TearDown();
    }

    // A course group of the part-blocking with n courses; course k holds the
    // students of schueler[k - 1] (",1,").
    KursgruppePtr Gruppe(const QString& fach, const QString& art, const QStringList& schueler)
    {
        auto g = std::make_shared<Kursgruppe>(fach, QString());
        g->KursArt = art;
        for (const QString& s : schueler) {
            auto k = std::make_shared<KursDaten>(1, fach);
            *k->Schueler = Menge(s);
            g->KursAnfuegen(k);
        }
        teil->Kursgruppenliste->Anfuegen(g);
        return g;
    }
    static void Eintrag(const KursDatenPtr& kurs, qint64 version, qint64 block, qint64 tag, qint64 stunde,
                        const QString& raum = QString())
    {
        ASSERT_TRUE(kurs->Plan->Eintragen(StundenplanDaten(version, block, tag, stunde, raum, QString())));
    }

    // Gives the stored student the subject in the current half-year, written
    // (marking 5) or not.
    void Fach(qint64 position, const QString& fach, bool schriftlich)
    {
        const auto s = KUVRADaten::alleSchueler->Zeigen(position);
        FachDatenPtr f = s->Laufbahn->FindeFachdaten(fach);
        if (!f) {
            f = std::make_shared<FachDaten>(6);
            f->Fachkuerzel = fach;
            s->Laufbahn->FachdatenAnfuegen(f);
        }
        const KursPtr kurs = f->KursZeigen(halbjahr);
        kurs->vorhanden = true;
        if (schriftlich)
            kurs->Markierung->Einfuegen(5);
        else
            kurs->Markierung->Entnehmen(5);
        s->GeaendertReset();
    }

    // A block of a plan dated on the day (undated for a null date) for the
    // lessons, with exam courses of the current blocking (group positions,
    // course 1 each).
    KlausurblockPtr Block(Klausurplanung& plan, const QString& name, const QDateTime& tag, qint64 erste, qint64 letzte,
                          const QList<qint64>& gruppen)
    {
        auto block = std::make_shared<Klausurblock>();
        block->Bezeichnung = name;
        if (tag.isValid()) {
            block->Termin->Datum = tag;
            block->Termin->Gesetzt = true;
            block->Termin->ErsteStunde = erste;
            block->Termin->LetzteStunde = letzte;
        }
        for (qint64 g : gruppen)
            block->Einfuegen(std::make_shared<Klausurkurs>(halbjahr, 0, g, 1, blockung));
        plan.Einfuegen(block);
        return block;
    }
    KlausurplanungPtr Plan(const QString& name)
    {
        auto plan = std::make_shared<Klausurplanung>();
        plan->Bezeichnung = name;
        plan->Semester = halbjahr;
        KUVRADaten::alleKlausurplanungen->Einfuegen(plan);
        return plan;
    }
    // The Monday of next week and the days after it.
    static QDateTime NaechsteWoche(int tag)
    {
        const QDate heute = QDate::currentDate();
        return QDateTime(heute.addDays(8 - heute.dayOfWeek() + tag), QTime(0, 0));
    }
    static ProgrammEinstellungen& Einstellungen() { return *KUVRADaten::EinstellungProgramm; }
    // Points as the recording printer (300 dpi) measures them.
    static double P(double punkte) { return std::floor(300.0 / 72.0 * punkte); }

    qint64 halbjahr = 1;
    BlockungPtr blockung;
    TeilblockungPtr teil;
    std::shared_ptr<TestDruckDialoge> Dialoge;
};

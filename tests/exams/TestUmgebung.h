/*
 * Answers the lookups behind the exam records from data built in code. TestKlausurUmgebung serves
 * them from plain public containers. KlausurTest makes a fresh one for each test, fills in
 * half-years and lesson times, and installs it through the static Setzen until TearDown takes it
 * out again. A test enters its courses and writers there first and then builds blocks, as BlockMit
 * does in one step.
 */
#pragma once

// A small document for the exam records: courses of one blocking by their
// three numbers, the students who write, lesson times and timetable entries.

#include "blocking/Blockung.h"
#include "core/Datenstrom.h"
#include "exams/KlausurUmgebung.h"
#include "exams/Klausurplanungen.h"
#include "student/Schueler.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

class TestKlausurUmgebung : public KlausurUmgebung
{
public:
    std::shared_ptr<Blockung> AktuelleBlockung(const std::shared_ptr<Blockungen>&, qint64 halbjahr) const override
    {
        // The collection passed in plays no part. A half-year without an entry gives a null
        // pointer, and find leaves the map unchanged.
        const auto it = Blockungen.find(halbjahr);
        return it == Blockungen.end() ? nullptr : it->second;
    }
    bool Kurs(const Blockung&, qint64 t, qint64 g, qint64 k, KlausurKursQuelle& quelle) const override
    {
        // For an unknown course quelle stays as the caller passed it, so the return value has to
        // be checked first.
        const auto it = Kurse.find({t, g, k});
        if (it == Kurse.end())
            return false;
        quelle = it->second;
        return true;
    }
    bool SchreibtKlausur(qint64 id, const QString&, qint64) const override { return Schreiber.count(id) > 0; }
    // Asks a different set than the overload by number, so a test can let the two answers differ
    // for the same student.
    bool SchreibtKlausur(const Schueler& schueler, const QString&, const QString&, qint64) const override
    {
        return EinzelSchreiber.count(SchuelerID(schueler)) > 0;
    }
    qint64 SchuelerID(const Schueler& schueler) const override { return schueler.internID; }
    // QStringList::value gives an empty string for an index outside the list, so a lesson without
    // a time is no error.
    QString PlanVon(qint64 stunde) const override { return Von.value(stunde); }
    QString PlanBis(qint64 stunde) const override { return Bis.value(stunde); }
    qint64 AktuellesHalbjahr() const override { return Halbjahr; }
    QString HalbjahrKuerzel(qint64 halbjahr) const override
    {
        return halbjahr >= 1 && halbjahr <= 6 ? QStringLiteral("H%1").arg(halbjahr) : QString();
    }
    qint64 MaxKlausurenProWoche() const override { return Grenze; }
    qint64 BlockungsHalbjahr(const Blockung& blockung) const override { return blockung.Halbjahr; }
    qint64 PlanVersion(const Blockung&, qint64 kalenderwoche) const override
    {
        // With ZweiVersionen set, week 7 has version 2 and week 8 version 1; otherwise the answer
        // is 1.
        return ZweiVersionen && kalenderwoche % 2 != 0 ? 2 : 1;
    }
    std::vector<KlausurStundenKurs> KurseInStunde(const Blockung&, qint64 version, qint64 tag,
                                                  qint64 stunde) const override
    {
        std::vector<KlausurStundenKurs> ergebnis;
        // Matches come back in the order in which the test appended them to Plan, repeated entries
        // included.
        for (const auto& [v, t, s, kurs] : Plan)
            if (v == version && t == tag && s == stunde)
                ergebnis.push_back(kurs);
        return ergebnis;
    }

    // Course (t, g, k) of subject fach with the students ",1,2,...".
    void NeuerKurs(qint64 t, qint64 g, qint64 k, const QString& fach, const QString& schueler,
                   const QString& lehrer = QString())
    {
        KlausurKursQuelle quelle;
        quelle.Fach = fach;
        quelle.KursArt = QStringLiteral("GK");
        // The three numbers run together and are padded to 17 characters: (1, 0, 1) gives "K101"
        // and thirteen "x". Single-digit numbers keep the identifiers distinct.
        quelle.ID = QStringLiteral("K%1%2%3").arg(t).arg(g).arg(k).leftJustified(17, QLatin1Char('x'));
        quelle.Lehrer = lehrer;
        quelle.Schueler = Menge(schueler);
        Kurse[{t, g, k}] = quelle;
    }

    std::map<qint64, std::shared_ptr<Blockung>> Blockungen;
    std::map<std::tuple<qint64, qint64, qint64>, KlausurKursQuelle> Kurse;
    std::set<qint64> Schreiber;
    // The students who write by the update for one student.
    std::set<qint64> EinzelSchreiber;
    QStringList Von;
    QStringList Bis;
    qint64 Halbjahr = 3;
    qint64 Grenze = 3;
    bool ZweiVersionen = false;
    std::vector<std::tuple<qint64, qint64, qint64, KlausurStundenKurs>> Plan;
};

class KlausurTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        u = std::make_shared<TestKlausurUmgebung>();
        for (int h = 1; h <= 6; ++h) {
            auto blockung = std::make_shared<Blockung>(QStringLiteral("B%1").arg(h), h);
            blockung->Aktuell = true;
            u->Blockungen[h] = blockung;
        }
        // The list index is the lesson number, starting at 0: lesson 0 runs from 07:00 to 07:45,
        // lesson 12 from 19:00 to 19:45.
        for (int s = 0; s <= 12; ++s) {
            u->Von << QStringLiteral("%1:00").arg(7 + s, 2, 10, QLatin1Char('0'));
            u->Bis << QStringLiteral("%1:45").arg(7 + s, 2, 10, QLatin1Char('0'));
        }
        KlausurUmgebung::Setzen(u);
    }
    // The environment was installed through a static call, so it has to be taken out here or it
    // would reach into the next test.
    void TearDown() override { KlausurUmgebung::Setzen(nullptr); }

    static QDateTime Tag(int jahr, int monat, int tag) { return QDateTime(QDate(jahr, monat, tag), QTime(0, 0)); }

    // A block named name, dated on the day (undated for a null date) for
    // lessons erste to letzte.
    static KlausurblockPtr Block(const QString& name, const QDateTime& tag = QDateTime(), qint64 erste = 1,
                                 qint64 letzte = 2)
    {
        auto block = std::make_shared<Klausurblock>();
        block->Bezeichnung = name;
        // Without a valid date the Termin stays as constructed, and erste and letzte are ignored.
        if (tag.isValid()) {
            block->Termin->Datum = tag;
            block->Termin->Gesetzt = true;
            block->Termin->ErsteStunde = erste;
            block->Termin->LetzteStunde = letzte;
        }
        return block;
    }

    KlausurkursPtr Kurs(qint64 t, qint64 g, qint64 k, qint64 h = 3)
    {
        // h should be 1 to 6: for another number operator[] adds an empty pointer to the map and
        // passes it on.
        return std::make_shared<Klausurkurs>(h, t, g, k, u->Blockungen[h]);
    }

    // A block dated on the day whose writers are the students given (one
    // course (t, 0, 1) of those students each).
    KlausurblockPtr BlockMit(const QString& schueler, const QDateTime& tag, qint64 t)
    {
        u->NeuerKurs(t, 0, 1, QStringLiteral("F%1").arg(t), schueler);
        // Skipping empty parts matters for sets written like ",1,2,": the outer commas would
        // otherwise enter a student 0. Schreiber grows with each call, so a writer of one block
        // counts as a writer for later ones too.
        for (const QString& s : schueler.split(QLatin1Char(','), Qt::SkipEmptyParts))
            u->Schreiber.insert(s.toLongLong());
        auto block = Block(QStringLiteral("B%1").arg(t), tag);
        block->Einfuegen(Kurs(t, 0, 1));
        return block;
    }

    static QByteArray Abschnitt(const Klausurplanungen& plaene)
    {
        QByteArray bytes;
        Datenstrom strom(&bytes);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot stand in a
        // function with a result.
        EXPECT_TRUE(plaene.Speichern(strom));
        return bytes;
    }

    std::shared_ptr<TestKlausurUmgebung> u;
};

#include "rules/NotenFixtur.h"

#include "rules/APOFehler.h"
#include "student/Kurs.h"

#include <gtest/gtest.h>

TEST(KursNotenwert, BewertetDieNoteImNotensystemDesHalbjahrs)
{
    NotenFixtur::GeladeneDatei geladen(NotenFixtur::Standard());
    struct Fall
    {
        QString note;
        qint64 halbjahr;
        qint64 wert;
    };
    const Fall faelle[] = {
        {QStringLiteral("13"), 3, 13},
        {QStringLiteral("0"), 1, 0},
        // Position 0 uses the grade system of the secondary stage I.
        {QStringLiteral("2"), 0, 5},
        // The Abitur entry after the last course half-year.
        {QStringLiteral("15"), 7, 15},
        // A grade its system does not know, and no grade at all.
        {QStringLiteral("16"), 2, -100},
        {QString(), 2, -100},
    };
    for (const Fall& f : faelle) {
        Kurs kurs;
        kurs.Note = f.note;
        EXPECT_EQ(kurs.Notenwert(f.halbjahr), f.wert) << f.note.toStdString() << " in " << f.halbjahr;
    }
}

TEST(KursNotenwert, OhneAPODateiOderNotensystemErreichtDerFehlerDenAufrufer)
{
    Kurs kurs;
    kurs.Note = QStringLiteral("10");
    APOHalter::APODaten.reset();
    EXPECT_THROW(kurs.Notenwert(1), APOFehler);

    auto datei = NotenFixtur::Standard();
    NotenFixtur::HalbjahrAnfuegen(*datei, nullptr, 8);
    NotenFixtur::GeladeneDatei geladen(datei);
    EXPECT_THROW(kurs.Notenwert(8), APOFehler);
    EXPECT_THROW(kurs.Notenwert(9), APOFehler);
    EXPECT_THROW(kurs.Notenwert(-1), APOFehler);
    EXPECT_EQ(kurs.Notenwert(1), 10);
}

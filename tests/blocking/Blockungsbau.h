#pragma once

// Part-blockings built in code for the tests of the heuristic blocking, the
// distribution of students and their jobs: groups of subject students with
// courses given by blocks, redistribution flag and students.

#include "blocking/Teilblockung.h"

#include "TestUmgebung.h"

#include <string>

namespace Blockungsbau
{
struct K
{
    const char* bloecke = "";
    bool neu = true;
    const char* schueler = "";
};

// A group of subject students and courses (each of blockzahl blocks),
// appended to the part-blocking.
inline KursgruppePtr Gruppe(Teilblockung& t, const char* fach, const char* fachSchueler, std::initializer_list<K> kurse,
                            qint64 blockzahl = 1)
{
    auto g = std::make_shared<Kursgruppe>(QString::fromLatin1(fach), QStringLiteral("GK"), QString(), QString(),
                                          std::make_shared<Menge>(QStringLiteral("3")), 1,
                                          std::make_shared<Menge>(QString::fromLatin1(fachSchueler)), t.Blockzahl);
    g->SetzeBlockAnzahl(blockzahl);
    for (const K& k : kurse) {
        auto kurs = std::make_shared<KursDaten>(blockzahl, g->Fach);
        kurs->Bloecke->Setzen(Menge::Normalisiert(QString::fromLatin1(k.bloecke)));
        kurs->Schueler->Setzen(Menge::Normalisiert(QString::fromLatin1(k.schueler)));
        kurs->NeuVerteilen = k.neu;
        g->KursAnfuegen(kurs);
    }
    g->AendereKurszahl(g->Kurszahl());
    t.Kursgruppenliste->Anfuegen(g);
    return g;
}

// The occupancy as text: per block its students and course count.
inline std::string Belegung(const Teilblockung& t)
{
    std::string text;
    for (qint64 b = 1; b <= t.Blockzahl; ++b)
        text += std::to_string(b) + ":" + Text(t.SchuelerImBlock(b)) + "/" +
            std::to_string(t.AktuelleBlockVerteilung->BlockInformation(b)->Kurszahl) + " ";
    return text;
}
} // namespace Blockungsbau

using namespace Blockungsbau;

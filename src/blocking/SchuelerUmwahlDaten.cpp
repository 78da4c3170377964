/*
 * Decides for one student whether his subjects fit into distinct blocks and leaves the answer in
 * MussUmwaehlen. The constructor splits the groups into fixed courses, which occupy blocks at
 * once, and open subjects, which it collects in zFachInfoListe. PruefeUmwahl first forces subjects
 * with a single candidate and hands the rest to the recursive Moeglich. All steps share
 * zBlockBesetzt, which the search fills and clears again.
 */
#include "blocking/SchuelerUmwahlDaten.h"

#include <algorithm>

SchuelerUmwahlDaten::SchuelerUmwahlDaten(qint64 id, const Umwahlgrundlage& grundlage)
    : SchuelerID(id)
    , FreieBloecke(grundlage.Blockzahl)
    , zBlockBesetzt(static_cast<size_t>(grundlage.Blockzahl + 1), false)
    , zAnzahlBloecke(grundlage.Blockzahl)
{
    const QString schluessel = QString::number(id);
    for (const Umwahlgrundlage::Gruppe& gruppe : grundlage.Gruppen) {
        if (!gruppe.FachSchueler.contains(schluessel))
            continue;
        qint64 p = 0;
        // p is the fixed course counted from 1, or 0 for an open subject. A group's only course is
        // fixed even when it is marked NeuVerteilen, since there is no other to move to.
        if (gruppe.Kurse.size() == 1) {
            p = 1;
        } else {
            p = gruppe.KursDesSchuelers.value(schluessel, 0);
            if (p > 0 && gruppe.Kurse[static_cast<size_t>(p - 1)].NeuVerteilen)
                p = 0;
        }
        if (p >= 1) {
            const Umwahlgrundlage::Kurs& kurs = gruppe.Kurse[static_cast<size_t>(p - 1)];
            for (qint64 b : kurs.Bloecke) {
                // Two fixed courses in one block settle the answer. The early return leaves
                // FreieBloecke and BenoetigteBloecke counted only up to this course.
                if (zBlockBesetzt[static_cast<size_t>(b)]) {
                    MussUmwaehlen = true;
                    return;
                }
                zBlockBesetzt[static_cast<size_t>(b)] = true;
                --FreieBloecke;
            }
            // A fixed course may still lack blocks: with BlockAnzahl 3 and two blocks set, one
            // more free block is needed.
            BenoetigteBloecke += kurs.BlockAnzahl - static_cast<qint64>(kurs.Bloecke.size());
        } else {
            zFachInfoListe.emplace_back(gruppe);
            BenoetigteBloecke += gruppe.Blockzahl;
        }
    }
    if (FreieBloecke < BenoetigteBloecke) {
        MussUmwaehlen = true;
        return;
    }
    // Striking waits until the list of open subjects is complete; struck earlier, a block would
    // stay open for subjects added later.
    for (qint64 k = 1; k <= zAnzahlBloecke; ++k) {
        if (zBlockBesetzt[static_cast<size_t>(k)])
            StreicheBlock(k);
    }
    PruefeUmwahl();
}

void SchuelerUmwahlDaten::StreicheBlock(qint64 block)
{
    for (SchuelerFachInformation& fach : zFachInfoListe)
        fach.StreicheBlock(block);
}

void SchuelerUmwahlDaten::PruefeUmwahl()
{
    if (MussUmwaehlen)
        return;
    // Each forced course strikes blocks, which can leave another subject with one candidate, so
    // the passes repeat until one forces nothing.
    while (BearbeiteEinzelKurs()) {
    }
    if (MussUmwaehlen)
        return;
    MussUmwaehlen = !Moeglich(0);
}

bool SchuelerUmwahlDaten::BearbeiteEinzelKurs()
{
    bool gesetzt = false;
    for (SchuelerFachInformation& fach : zFachInfoListe) {
        if (fach.Gesetzt)
            continue;
        if (fach.RestKurszahl == 1) {
            fach.SetzeEinzelKurs();
            for (qint64 g : *fach.Bloecke[static_cast<size_t>(fach.KursNr)]) {
                zBlockBesetzt[static_cast<size_t>(g)] = true;
                --FreieBloecke;
                StreicheBlock(g);
            }
            gesetzt = true;
        } else if (fach.RestKurszahl == 0) {
            // False also ends the loop in PruefeUmwahl here, so MussUmwaehlen must be read
            // afterwards to tell a dead end from a finished pass.
            MussUmwaehlen = true;
            return false;
        }
    }
    return gesetzt;
}

qint64 SchuelerUmwahlDaten::SucheNaechstenKurs(qint64 k, const SchuelerFachInformation& fach) const
{
    for (++k; k <= fach.KursZahl; ++k) {
        if (!fach.KursMoeglich[static_cast<size_t>(k)])
            continue;
        bool frei = true;
        for (qint64 b : *fach.Bloecke[static_cast<size_t>(k)]) {
            if (zBlockBesetzt[static_cast<size_t>(b)]) {
                frei = false;
                break;
            }
        }
        if (frei)
            return k;
    }
    return 0;
}

bool SchuelerUmwahlDaten::Moeglich(size_t index)
{
    if (index >= zFachInfoListe.size())
        return true;
    const SchuelerFachInformation& fach = zFachInfoListe[index];
    if (fach.Gesetzt)
        return Moeglich(index + 1);
    // Two candidates in the same blocks leave the same rest to place: once
    // one has failed, the other fails too and is not tried.
    std::vector<const std::vector<qint64>*> versucht;
    for (qint64 k = SucheNaechstenKurs(0, fach); k > 0; k = SucheNaechstenKurs(k, fach)) {
        const std::vector<qint64>& bloecke = *fach.Bloecke[static_cast<size_t>(k)];
        if (std::any_of(versucht.begin(), versucht.end(), [&](const auto* v) { return *v == bloecke; }))
            continue;
        versucht.push_back(&bloecke);
        for (qint64 b : bloecke)
            zBlockBesetzt[static_cast<size_t>(b)] = true;
        const bool r = Moeglich(index + 1);
        // The blocks were all free before, as SucheNaechstenKurs offers no other course, so
        // clearing them restores the earlier state exactly.
        for (qint64 b : bloecke)
            zBlockBesetzt[static_cast<size_t>(b)] = false;
        if (r)
            return true;
    }
    return false;
}

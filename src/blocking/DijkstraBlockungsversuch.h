#pragma once

#include "blocking/AlleBlockmengenListen.h"
#include "blocking/DJKBlockgruppenListe.h"
#include "blocking/Knotenliste.h"
#include "blocking/Teilblockung.h"
#include "core/Auftrag.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

// The best-first search for blockings of one part-blocking under which no
// student must change a course choice. One level per course group, groups
// with fewer courses first; at each level every combination of the courses'
// candidate block sets becomes a node, judged by Moeglich; the admissible
// ones wait in the frontier, ascending by their course-change count, and the
// search always goes on with the front node. A node of the last level is a
// solution. The search stops at ten solutions or with an empty frontier and
// writes the first solution into the part-blocking; ZeigeLoesung writes the
// next one each time it is called.
//
// The search runs as a cooperative job, one node per slice, so the window
// shows its progress (the nodes built) and can cancel it. The number of
// combinations of a level grows as the product of C(unlocked blocks, blocks
// per course) over its courses (a group of 4 courses over 12 blocks has
// 18,974,736), so the search is bounded twice: by the number of nodes in the
// frontier and by the memory its live nodes and candidate lists hold (a node
// keeps its predecessors, and its sets grow with the students). When either
// limit is reached the run ends as failed with a message and the
// part-blocking stays as it was.
class DijkstraBlockungsversuch : public Auftrag
{
public:
    static constexpr qint64 Randgrenze = 1'000'000;
    static constexpr qint64 Speichergrenze = qint64(1) << 30;

    // Prepares the search: the search groups and the candidate lists of
    // every level, shuffled once; candidate lists beyond the memory limit are
    // not built, and the run then fails at once. Searches nothing.
    explicit DijkstraBlockungsversuch(const TeilblockungPtr& teilblockung, qint64 randgrenze = Randgrenze,
                                      qint64 speichergrenze = Speichergrenze);

    // Runs the whole search at once, then writes the first solution.
    void Blocke();
    // Writes the next solution into the part-blocking, after the last one
    // the first again; nothing without a solution.
    void ZeigeLoesung();

    qint64 AnzahlLoesungen() const { return Loesung.Anzahl(); }
    const Knotenliste& Loesungen() const { return Loesung; }
    const Knotenliste& Randknoten() const { return Rand; }
    const DJKBlockgruppenListe& Blockgruppen() const { return zBlockgruppenliste; }
    // The candidate lists of a level.
    const AlleBlockmengenListen& Blockmengen(qint64 ebene) const { return *zAlleBlockMengenListen[size_t(ebene)]; }
    // The nodes built so far.
    qint64 Knotenzahl() const { return zKnotenzahl; }
    // The estimated bytes the live nodes and the candidate lists hold.
    qint64 Speicher() const { return *zKonto + zKandidatenSpeicher; }

    // Every k-element set that extends the prefix by numbers taken from the
    // array at or after the start index, in lexicographic order of positions,
    // appended to the target.
    static void GenerateCombinations(const std::vector<qint64>& bloecke, qint64 k, qint64 start, const Menge& praefix,
                                     Blockmengenliste& ziel);

protected:
    bool Schritt() override;
    void Abschliessen(Ende ende) override;

private:
    void ErmittleAlleBlockmengen();
    // Begins building the nodes of the level below the predecessor (none at
    // level 0); each slice then builds one of them.
    void ErmittleBlockknoten(qint64 ebene, const DJKBlockGruppePtr& gruppe, const DJKBlockKnotenPtr& vorgaenger);
    void ErmittleStartknoten();
    void ErmittleRandknoten(const DJKBlockKnotenPtr& knoten);
    // Builds the next combination of the expansion under way, judges it and
    // puts it into the frontier when it is admissible.
    void NaechsterKnoten();

    Knotenliste Rand;
    DJKBlockgruppenListe zBlockgruppenliste;
    Knotenliste Loesung;
    qint64 zMaxUmwahlen = 0;
    TeilblockungPtr zTeilBlockung;
    qint64 zAnzahlLoesungen = 10;
    std::vector<std::shared_ptr<AlleBlockmengenListen>> zAlleBlockMengenListen;
    qint64 zLoesungNr = 0;

    qint64 zRandgrenze;
    qint64 zSpeichergrenze;
    // What the live nodes hold; every node books itself here while it lives.
    std::shared_ptr<qint64> zKonto = std::make_shared<qint64>(0);
    qint64 zKandidatenSpeicher = 0;
    bool zKandidatenZuGross = false;
    qint64 zKnotenzahl = 0;
    bool zGestartet = false;
    // The expansion under way: its level, group and predecessor, how many
    // combinations it has and how many are built.
    struct Erweiterung
    {
        qint64 ebene = -1;
        DJKBlockGruppePtr gruppe;
        DJKBlockKnotenPtr vorgaenger;
        qint64 anzahl = 0;
        qint64 gebaut = 0;
    };
    Erweiterung zErweiterung;
    bool zErweitert = false;
};

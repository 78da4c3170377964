/*
 * Searches best-first for a blocking, one course group per level and one small step per call. The
 * constructor sorts the groups into levels and prepares the candidate block sets of their courses.
 * Schritt then opens an expansion, has NaechsterKnoten build its nodes one at a time into Rand,
 * and afterwards takes the front node of Rand, which becomes a solution on the last level or is
 * expanded into the next. Abschliessen writes one solution into the part-blocking; until then the
 * course data stay as they were.
 */
#include "blocking/DijkstraBlockungsversuch.h"

#include "blocking/Blockmengen.h"
#include "blocking/SichereZahl.h"

#include <QLocale>

#include <algorithm>
#include <stdexcept>

namespace
{
// The estimated bytes of one candidate block set of k blocks in a list.
qint64 Kandidatenbytes(qint64 k)
{
    // The text is reckoned as one character plus three per block at two bytes each, so k = 3 adds
    // 20 bytes.
    return qint64(sizeof(Menge)) + 64 + 2 * (1 + 3 * std::max<qint64>(k, 0)) + qint64(sizeof(MengePtr));
}

// Only builds the exception; the caller throws it. The limit is shown in whole MB, rounded down.
std::runtime_error Speicherfehler(qint64 grenze)
{
    return std::runtime_error(QStringLiteral("Die Suche wurde abgebrochen, weil sie mehr als %1 MB Speicher "
                                             "belegen würde, ohne alle Möglichkeiten zu prüfen. Die Teilblockung "
                                             "bleibt unverändert.")
                                  .arg(QLocale(QLocale::German).toString(grenze / (1024 * 1024)))
                                  .toStdString());
}
} // namespace

DijkstraBlockungsversuch::DijkstraBlockungsversuch(const TeilblockungPtr& teilblockung, qint64 randgrenze,
                                                   qint64 speichergrenze)
    : zTeilBlockung(teilblockung)
    , zRandgrenze(randgrenze)
    , zSpeichergrenze(speichergrenze)
{
    const Kursgruppenliste& gruppen = *teilblockung->Kursgruppenliste;
    for (qint64 i = 0; i <= gruppen.MaxKursgruppe(); ++i)
        zBlockgruppenliste.EinfuegenNachKursZahl(
            std::make_shared<DJKBlockGruppe>(gruppen.LiefereKursgruppe(i), teilblockung->Blockzahl));
    // Must come after the last insertion: the candidate lists are indexed by level, and inserting
    // a group can shift the levels.
    ErmittleAlleBlockmengen();
}

// Extends praefix by blocks from position start onwards, so each set arises once, in ascending
// order: blocks 1, 2, 4 with k = 2 give {1,2}, {1,4}, {2,4}. With fewer than k blocks ziel gets
// nothing.
void DijkstraBlockungsversuch::GenerateCombinations(const std::vector<qint64>& bloecke, qint64 k, qint64 start,
                                                    const Menge& praefix, Blockmengenliste& ziel)
{
    if (praefix.Anzahl() == k) {
        ziel.Eintragen(praefix.Clone());
        return;
    }
    // A branch that can no longer reach k numbers adds nothing.
    const qint64 fehlen = k - praefix.Anzahl();
    for (qint64 i = start; i + fehlen <= qint64(bloecke.size()); ++i) {
        MengePtr neu = praefix.Clone();
        neu->Einfuegen(bloecke[size_t(i)]);
        GenerateCombinations(bloecke, k, i + 1, *neu, ziel);
    }
}

// Appends one entry per level, so that the index in zAlleBlockMengenListen equals the level. The
// memory estimate adds up over the courses of all levels, not per course.
void DijkstraBlockungsversuch::ErmittleAlleBlockmengen()
{
    for (qint64 ebene = 0; ebene <= zBlockgruppenliste.MaxGruppenNr(); ++ebene) {
        const DJKBlockGruppe& g = *zBlockgruppenliste.LiefereBlockgruppe(ebene);
        auto listen = std::make_shared<AlleBlockmengenListen>();
        for (qint64 j = 1; j <= g.Kurszahl(); ++j) {
            const DJKBlockKurs& kurs = *g.ZeigeBlockKurs(j);
            auto liste = std::make_shared<Blockmengenliste>();
            if (kurs.KursBloecke->Anzahl() != g.BlockZahl) {
                std::vector<qint64> frei;
                for (qint64 b = 1; b <= g.MaxBlockZahl; ++b) {
                    if (!kurs.zKursdaten->GesperrteBloecke->Enthalten(b))
                        frei.push_back(b);
                }
                // A course of many blocks among many has more candidate sets
                // than memory holds: they are counted before they are made.
                const qint64 bytes = SichereZahl::Produkt(SichereZahl::Binomial(qint64(frei.size()), g.BlockZahl),
                                                          Kandidatenbytes(g.BlockZahl));
                zKandidatenSpeicher = SichereZahl::Summe(zKandidatenSpeicher, bytes);
                // Returning here leaves the lists incomplete. The flag makes the first Schritt
                // throw before any level is looked up in them.
                if (zKandidatenSpeicher > zSpeichergrenze) {
                    zKandidatenZuGross = true;
                    return;
                }
                GenerateCombinations(frei, g.BlockZahl, 0, Menge(), *liste);
                liste->Shuffle();
            } else {
                // A course already in all its blocks keeps them, locked or not.
                liste->Eintragen(kurs.KursBloecke);
            }
            listen->Anfuegen(liste);
        }
        zAlleBlockMengenListen.push_back(listen);
    }
}

void DijkstraBlockungsversuch::Blocke()
{
    BisZumEnde();
}

void DijkstraBlockungsversuch::ErmittleStartknoten()
{
    ErmittleBlockknoten(0, zBlockgruppenliste.LiefereBlockgruppe(0), nullptr);
}

void DijkstraBlockungsversuch::ErmittleRandknoten(const DJKBlockKnotenPtr& knoten)
{
    const qint64 naechste = knoten->GruppenNr + 1;
    if (naechste <= zBlockgruppenliste.MaxGruppenNr())
        ErmittleBlockknoten(naechste, zBlockgruppenliste.LiefereBlockgruppe(naechste), knoten);
}

// Builds no node yet, only records the work for NaechsterKnoten. It overwrites zErweiterung, so
// the previous expansion must be finished; with no combinations zErweitert stays false and the
// level yields nothing.
void DijkstraBlockungsversuch::ErmittleBlockknoten(qint64 ebene, const DJKBlockGruppePtr& gruppe,
                                                   const DJKBlockKnotenPtr& vorgaenger)
{
    zErweiterung = {ebene, gruppe, vorgaenger, zAlleBlockMengenListen[size_t(ebene)]->AnzahlKombinationen(), 0};
    zErweitert = zErweiterung.anzahl > 0;
}

// Needs an open expansion. Builds one combination of candidate sets, one per course, and keeps the
// node only if Moeglich accepts it.
void DijkstraBlockungsversuch::NaechsterKnoten()
{
    Erweiterung& x = zErweiterung;
    const AlleBlockmengenListen& listen = *zAlleBlockMengenListen[size_t(x.ebene)];
    const qint64 n = x.gruppe->Kurszahl();
    // Moeglich removes and places students in the group's sets, so every node needs a fresh copy.
    DJKBlockGruppePtr kopie = x.gruppe->Clone();
    // The candidate lists step as an odometer whose fastest digit is the
    // first course; the first combination is where the cursors stand.
    bool uebertrag = x.gebaut > 0;
    for (qint64 i = 1; i <= n; ++i) {
        Blockmengenliste& liste = listen.Zeige(i);
        // The candidate lists serve all nodes of the level, and ZeigeLoesung hands a node's sets
        // to the course data, hence the clone.
        kopie->ZeigeBlockKurs(i)->KursBloecke = liste.NaechsteBlockMenge(uebertrag)->Clone();
        if (x.gebaut > 0)
            uebertrag = liste.Wechsel();
    }
    auto knoten = std::make_shared<DJKBlockKnoten>(x.ebene, kopie, x.vorgaenger);
    ++zKnotenzahl;
    SetzeStand(zKnotenzahl);
    if (knoten->Moeglich(zMaxUmwahlen)) {
        // Booked only after Moeglich, which changes the sets whose size is being estimated.
        knoten->Anrechnen(zKonto);
        Rand.Einfuegen(knoten);
        if (Speicher() > zSpeichergrenze)
            throw Speicherfehler(zSpeichergrenze);
        // Checked after the insertion: with a limit of 1000, the 1000th open node ends the search.
        if (Rand.Anzahl() >= zRandgrenze) {
            throw std::runtime_error(
                QStringLiteral("Die Suche wurde bei %1 offenen Knoten abgebrochen, ohne alle Möglichkeiten zu prüfen. "
                               "Die Teilblockung bleibt unverändert.")
                    .arg(QLocale(QLocale::German).toString(zRandgrenze))
                    .toStdString());
        }
    }
    if (++x.gebaut >= x.anzahl) {
        if (n > 0)
            listen.Zeige(n).Reset();
        zErweitert = false;
        // Also lets go of the predecessor, whose booked memory is returned once no other node
        // refers to it.
        x = {};
    }
}

// Returns whether another call has work to do. The first call only opens level 0; later calls
// finish a running expansion before they touch Rand again.
bool DijkstraBlockungsversuch::Schritt()
{
    if (!zGestartet) {
        zGestartet = true;
        if (zKandidatenZuGross)
            throw Speicherfehler(zSpeichergrenze);
        if (zBlockgruppenliste.MaxGruppenNr() < 0)
            return false;
        ErmittleStartknoten();
        return zErweitert;
    }
    if (zErweitert) {
        NaechsterKnoten();
        return zErweitert || (Rand.Anzahl() > 0 && Loesung.Anzahl() < zAnzahlLoesungen);
    }
    if (Rand.Anzahl() == 0 || Loesung.Anzahl() >= zAnzahlLoesungen)
        return false;
    // The local pointer keeps the node alive after its removal from Rand, until it is stored as a
    // solution or recorded as predecessor.
    const DJKBlockKnotenPtr vorn = Rand.LiefereBlockKnoten(0);
    Rand.Loeschen(0);
    // A node above the bound is dropped.
    if (vorn->UmwahlZahl <= zMaxUmwahlen) {
        if (vorn->GruppenNr == zBlockgruppenliste.MaxGruppenNr())
            Loesung.Anfuegen(vorn);
        else
            ErmittleRandknoten(vorn);
    }
    return zErweitert || (Rand.Anzahl() > 0 && Loesung.Anzahl() < zAnzahlLoesungen);
}

void DijkstraBlockungsversuch::Abschliessen(Ende ende)
{
    // A cancelled or failed search writes nothing.
    if (ende == Ende::Fertig)
        ZeigeLoesung();
}

// Writes the solution at zLoesungNr and moves on, so a further call writes the next one and starts
// over at 0 after the last.
void DijkstraBlockungsversuch::ZeigeLoesung()
{
    if (Loesung.Anzahl() == 0)
        return;
    if (zLoesungNr > Loesung.MaxBlockKnoten())
        zLoesungNr = 0;
    const DJKBlockKnotenPtr s = Loesung.LiefereBlockKnoten(zLoesungNr);
    Teilblockung& t = *zTeilBlockung;
    // The part-blocking takes the solution's sets themselves, not copies.
    t.Umwahlen = s->Umwahlen;
    // Emptied first, because the loop enters the courses of all levels anew.
    t.AktuelleBlockVerteilung->Zuruecksetzen();
    // A node holds only its own level's group, so the whole blocking is gathered by following the
    // predecessors back to level 0.
    for (DJKBlockKnoten* k = s.get(); k != nullptr; k = k->VonBlockKnoten.get()) {
        const DJKBlockGruppe& g = *k->zBlockGruppe;
        for (qint64 i = 1; i <= g.Kurszahl(); ++i) {
            const DJKBlockKurs& kurs = *g.ZeigeBlockKurs(i);
            kurs.zKursdaten->Bloecke = kurs.KursBloecke;
            kurs.zKursdaten->Schueler = kurs.KursSchueler;
            // Must follow the two assignments, since it is given the course data with the new
            // blocks and students.
            t.KursEintragen(*kurs.zKursdaten);
        }
    }
    ++zLoesungNr;
}

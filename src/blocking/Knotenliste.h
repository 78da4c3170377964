#pragma once

#include "blocking/DJKBlockKnoten.h"

#include <QtGlobal>

#include <deque>

// A list of search nodes, positions from 0. Filled by Einfuegen it stays
// ascending by course-change count, the newest first among equal counts; the
// search's frontier is one, its solutions another (filled by Anfuegen).
class Knotenliste
{
public:
    void Anfuegen(const DJKBlockKnotenPtr& knoten) { zBlockKnotenListe.push_back(knoten); }
    void Eintragen(const DJKBlockKnotenPtr& knoten) { Anfuegen(knoten); }
    // Before the first node whose count is at least the new node's; at the
    // end when every count is smaller.
    void Einfuegen(const DJKBlockKnotenPtr& knoten);
    void VornAnfuegen(const DJKBlockKnotenPtr& knoten) { zBlockKnotenListe.push_front(knoten); }
    void Leeren() { zBlockKnotenListe.clear(); }
    const DJKBlockKnotenPtr& LiefereBlockKnoten(qint64 i) const { return zBlockKnotenListe[size_t(i)]; }
    void Loeschen(qint64 i) { zBlockKnotenListe.erase(zBlockKnotenListe.begin() + i); }
    qint64 MaxBlockKnoten() const { return Anzahl() - 1; }
    qint64 Anzahl() const { return qint64(zBlockKnotenListe.size()); }

private:
    std::deque<DJKBlockKnotenPtr> zBlockKnotenListe;
};

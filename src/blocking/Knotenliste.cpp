/*
 * Finds the insertion place by a linear scan from the front: a new 3 goes into 1, 3, 5 at position
 * 1.
 */
#include "blocking/Knotenliste.h"

void Knotenliste::Einfuegen(const DJKBlockKnotenPtr& knoten)
{
    // MaxBlockKnoten is -1 here, and the check after the scan would read a node that does not
    // exist.
    if (zBlockKnotenListe.empty()) {
        Anfuegen(knoten);
        return;
    }
    const qint64 schluessel = knoten->UmwahlZahl;
    qint64 i = 0;
    while (i < MaxBlockKnoten() && LiefereBlockKnoten(i)->UmwahlZahl < schluessel)
        ++i;
    if (i == MaxBlockKnoten() && LiefereBlockKnoten(i)->UmwahlZahl < schluessel)
        Anfuegen(knoten);
    else
        zBlockKnotenListe.insert(zBlockKnotenListe.begin() + i, knoten);
}

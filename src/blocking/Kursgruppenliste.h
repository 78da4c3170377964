#pragma once

#include "blocking/Kursgruppe.h"

#include <QtGlobal>

#include <memory>
#include <vector>

class Datenstrom;

// The course groups of a part-blocking, positions from 0, kept in the order
// of the rule file's subjects as far as they were inserted by subject.
class Kursgruppenliste
{
public:
    Kursgruppenliste() = default;
    // Reads the groups of the part-blocking of the half-year.
    Kursgruppenliste(qint64 halbjahr, Datenstrom& strom, qint64 version);
    virtual ~Kursgruppenliste() = default;

    bool Speichern(Datenstrom& strom, bool anonym) const;
    // The groups' copies, in the same order.
    std::shared_ptr<Kursgruppenliste> Clone() const;
    // The groups' template copies, in the same order.
    std::shared_ptr<Kursgruppenliste> Vorlage() const;

    // Inserts the group before the first group whose subject comes at or
    // after its own in the rule file.
    void EinfuegenNachFach(const KursgruppePtr& gruppe);
    // Inserts every group again by subject, in the order they stand.
    void SortierenNachFach();
    virtual void Leeren() { zKursgruppenListe.clear(); }
    // The group at the position; nullptr outside 0 to MaxKursgruppe.
    KursgruppePtr LiefereKursgruppe(qint64 position) const;
    qint64 MaxKursgruppe() const { return static_cast<qint64>(zKursgruppenListe.size()) - 1; }
    void Anfuegen(const KursgruppePtr& gruppe);
    void Loeschen(qint64 position);
    // The highest block number of every group.
    void SetzeBlockzahl(qint64 anzahl);

protected:
    std::vector<KursgruppePtr> zKursgruppenListe;
};

using KursgruppenlistePtr = std::shared_ptr<Kursgruppenliste>;

#pragma once

#include <QtGlobal>

#include <vector>

// The seat literals of one student in a part-blocking's SAT model, in the
// order of their creation (group after group, course after course), each with
// its group index and global course number.
class MAPSchuelerKurse
{
public:
    explicit MAPSchuelerKurse(qint64 schuelerID)
        : zSchuelerID(schuelerID)
    {
    }

    void NeuerKurs(qint64 c, qint64 g, qint64 literal);
    // The seat literal for course j (from 1) of group g; 0 when the student has
    // no seat literal of that group.
    qint64 ZeigeVariable(qint64 g, qint64 j) const;
    qint64 Kurszahl() const { return static_cast<qint64>(zKursVariable.size()); }
    // By position, from 1.
    qint64 ZeigeVariable(qint64 position) const { return zKursVariable[static_cast<size_t>(position - 1)]; }
    qint64 ZeigeKursgruppenNummer(qint64 position) const
    {
        return zKursgruppenNummer[static_cast<size_t>(position - 1)];
    }
    qint64 ZeigeGlobaleKursNummer(qint64 position) const
    {
        return zGlobaleKursNummer[static_cast<size_t>(position - 1)];
    }
    qint64 SchuelerID() const { return zSchuelerID; }

private:
    std::vector<qint64> zKursgruppenNummer;
    std::vector<qint64> zKursVariable;
    qint64 zSchuelerID = 0;
    std::vector<qint64> zGlobaleKursNummer;
};

#include "blocking/MAPSchuelerKurse.h"

void MAPSchuelerKurse::NeuerKurs(qint64 c, qint64 g, qint64 literal)
{
    zGlobaleKursNummer.push_back(c);
    zKursgruppenNummer.push_back(g);
    zKursVariable.push_back(literal);
}

qint64 MAPSchuelerKurse::ZeigeVariable(qint64 g, qint64 j) const
{
    for (size_t i = 0; i < zKursgruppenNummer.size(); ++i) {
        if (zKursgruppenNummer[i] != g)
            continue;
        // The seats of a group stand together, one per course of the group.
        const size_t stelle = i + static_cast<size_t>(j) - 1;
        if (j < 1 || stelle >= zKursgruppenNummer.size() || zKursgruppenNummer[stelle] != g)
            return 0;
        return zKursVariable[stelle];
    }
    return 0;
}

#pragma once

#include <QtGlobal>

#include <vector>

class Codierer;

// The change literals u(s) of a part-blocking's SAT model, one per student of
// the document's student list: student s takes no course of the part-blocking
// and must change a course choice.
class MAPSchuelerUmwahlen
{
public:
    MAPSchuelerUmwahlen(Codierer& codierer, qint64 schuelerzahl);

    // At most m change literals are true while schalter is (always for 0);
    // nothing for a negative m (no limit).
    void Codieren(qint64 m, qint64 schalter = 0);
    const std::vector<qint64>& Literale() const { return zUmwahlSchueler; }
    qint64 ZeigeVariable(qint64 s) const { return zUmwahlSchueler[static_cast<size_t>(s - 1)]; }

private:
    std::vector<qint64> zUmwahlSchueler;
    Codierer& zCodierer;
};

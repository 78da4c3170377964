#include "rules/Kandidat.h"

Kandidat::Kandidat(qint64 fachNr, qint64 semester, qint64 wert)
    : FachNr(fachNr)
    , Semester(semester)
    , Wert(wert)
{
}

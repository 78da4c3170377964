#include "document/BasisEinstellungen.h"

namespace BasisEinstellungen
{
qint64 AktuelleAPOKennung = 1;
qint64 AktuelleAPODateiRelease = 0;
qint64 AktuelleAPODateiVersion = 2;
qint64 maxKlausurenProWoche = 3;

void Init()
{
    AktuelleAPOKennung = 1;
    AktuelleAPODateiRelease = 0;
    AktuelleAPODateiVersion = 2;
    maxKlausurenProWoche = 3;
}
} // namespace BasisEinstellungen

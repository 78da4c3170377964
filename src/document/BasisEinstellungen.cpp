#include "document/BasisEinstellungen.h"

#include "document/Security.h"

namespace BasisEinstellungen
{
qint64 AktuelleAPOKennung = 1;
qint64 AktuelleAPODateiRelease = 0;
qint64 AktuelleAPODateiVersion = 2;
qint64 maxKlausurenProWoche = 3;
std::shared_ptr<Security> sicherheit;

void Init()
{
    AktuelleAPOKennung = 1;
    AktuelleAPODateiRelease = 0;
    AktuelleAPODateiVersion = 2;
    maxKlausurenProWoche = 3;
    sicherheit = std::make_shared<Security>();
}
} // namespace BasisEinstellungen

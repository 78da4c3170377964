#include "document/BasisEinstellungen.h"

#include "document/Security.h"

namespace BasisEinstellungen
{
Basiswerte Werte;

void Init()
{
    Werte = Basiswerte {.sicherheit = std::make_shared<Security>()};
}
} // namespace BasisEinstellungen

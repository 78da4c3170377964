#include "document/APOAuswahlAnzeige.h"

namespace APOAuswahlAnzeige
{
namespace
{
std::function<void()>& Anzeige()
{
    static std::function<void()> anzeige;
    return anzeige;
}
} // namespace

void Setzen(std::function<void()> anzeige)
{
    Anzeige() = std::move(anzeige);
}

void Ausfuehren()
{
    const std::function<void()> anzeige = Anzeige();
    if (anzeige)
        anzeige();
}
} // namespace APOAuswahlAnzeige

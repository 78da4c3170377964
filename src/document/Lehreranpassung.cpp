#include "document/Lehreranpassung.h"

namespace Lehreranpassung
{
namespace
{
std::function<void()>& Anpassung()
{
    static std::function<void()> anpassung;
    return anpassung;
}
} // namespace

void Setzen(std::function<void()> anpassung)
{
    Anpassung() = std::move(anpassung);
}

void Ausfuehren()
{
    // A copy: the correction may install another one while it runs.
    const std::function<void()> anpassung = Anpassung();
    if (anpassung)
        anpassung();
}
} // namespace Lehreranpassung

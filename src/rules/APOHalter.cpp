#include "rules/APOHalter.h"

#include "rules/APODatei.h"

namespace APOHalter
{
std::shared_ptr<APODatei> APODaten;
} // namespace APOHalter

// The language levels of a regulation version: which level of the Common
// European Framework a student's language course has reached.

#include "rules/APOGost.h"

#include "rules/APODatei.h"
#include "rules/APOFehler.h"
#include "rules/APOHalter.h"
#include "rules/GeRBereich.h"
#include "rules/Notensystem.h"

#include <QStringList>

void APOGost::GeRBereichAnfuegen(const std::shared_ptr<GeRBereich>& g)
{
    if (g)
        zGeRBereich.push_back(g);
}

std::shared_ptr<GeRBereich> APOGost::GeRBereichZeigen(qint64 i) const
{
    if (i < 0 || i > GeRBereichMax())
        return nullptr;
    return zGeRBereich[static_cast<size_t>(i)];
}

qint64 APOGost::GeRBereichMax() const
{
    return static_cast<qint64>(zGeRBereich.size()) - 1;
}

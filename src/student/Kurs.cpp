#include "student/Kurs.h"

Kurs::Kurs()
    : Markierung(std::make_shared<Menge>(QStringLiteral("0")))
{
}

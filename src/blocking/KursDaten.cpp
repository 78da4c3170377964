#include "blocking/KursDaten.h"

KursDaten::KursDaten()
    : Bloecke(std::make_shared<Menge>())
    , Schueler(std::make_shared<Menge>())
{
}

/*
 * Installs the given dialog implementation on construction and restores its predecessor on
 * destruction.
 */
#include "core/DialogVertretung.h"

DialogVertretung::DialogVertretung(std::shared_ptr<DialogSchnittstelle> schnittstelle)
    : zVorher(Dialoge::Setzen(std::move(schnittstelle)))
{
}

DialogVertretung::~DialogVertretung()
{
    Dialoge::Setzen(std::move(zVorher));
}

/*
 * Passes true to the Aufklappliste base and adds no behaviour.
 */
#include "ui/controls/AufklapplisteEinzel.h"

AufklapplisteEinzel::AufklapplisteEinzel(QWidget* parent)
    : Aufklappliste(true, parent)
{
}

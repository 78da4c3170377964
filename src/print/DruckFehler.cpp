#include "print/DruckFehler.h"

DruckFehler::DruckFehler(const QString& meldung)
    : zMeldung(meldung)
    , zUtf8(meldung.toStdString())
{
}

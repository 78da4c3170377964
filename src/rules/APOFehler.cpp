#include "rules/APOFehler.h"

APOFehler::APOFehler(const QString& meldung)
    : zMeldung(meldung)
    , zUtf8(meldung.toStdString())
{
}

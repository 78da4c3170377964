#include "document/AustauschFehler.h"

AustauschFehler::AustauschFehler(Art art, const QString& meldung)
    : zArt(art)
    , zMeldung(meldung)
    , zUtf8(meldung.toStdString())
{
}

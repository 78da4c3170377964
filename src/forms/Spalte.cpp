/*
 * Reads and writes one column record as a fixed sequence of fields. The constructor also takes
 * older versions and leaves the fields they lack at their initial values, while Speichern writes
 * the full layout read for version 12. A change to the sequence has to be made in both, and in
 * MindestBytes.
 */
#include "forms/Spalte.h"

#include "core/Datenstrom.h"
#include "placeholders/FormularBausteine.h"

#include <algorithm>

namespace
{
// Values outside 0 to 255 are pulled to the nearer end, since QColor accepts no others.
int Komponente(Datenstrom& strom)
{
    return static_cast<int>(std::clamp<qint64>(strom.LeseInt16(), 0, 255));
}
} // namespace

Spalte::Spalte(qint64 version, Datenstrom& strom)
{
    Ausrichtung = strom.LeseInt16();
    Breite = strom.LeseInt16();
    Fett = strom.LeseBool();
    Kursiv = strom.LeseBool();
    Unterstrichen = strom.LeseBool();
    if (version >= 4)
        Markierung = strom.LeseBool();
    Kursinfo = strom.LesePString();
    if (version <= 5)
        // The current spelling may be longer; the record holds 255 bytes.
        Kursinfo = QString::fromUtf8(Datenstrom::Utf8Gekuerzt(FormularBausteine::KorrigiereString(Kursinfo), 255));
    if (version >= 12) {
        Transparent = strom.LeseBool();
        // Separate statements fix the read order; as constructor arguments the three reads could
        // run in any order.
        const int rot = Komponente(strom);
        const int gruen = Komponente(strom);
        const int blau = Komponente(strom);
        HintergrundFarbe = QColor(rot, gruen, blau);
    }
}

qint64 Spalte::MindestBytes(qint64 version)
{
    // Two Int16, three or four flags, the length byte, then in the newest
    // records a flag and three Int16.
    const qint64 kopf = 2 + 2 + 3 + (version >= 4 ? 1 : 0) + 1;
    // The string counts as empty: version 3 gives 8 bytes, version 4 gives 9 and version 12 gives
    // 16.
    return version >= 12 ? kopf + 1 + 6 : kopf;
}

bool Spalte::Speichern(Datenstrom& strom) const
{
    // The first failed write stops the chain and returns false.
    return strom.SchreibeInt16(static_cast<qint16>(Ausrichtung)) && strom.SchreibeInt16(static_cast<qint16>(Breite)) &&
        strom.SchreibeBool(Fett) && strom.SchreibeBool(Kursiv) && strom.SchreibeBool(Unterstrichen) &&
        strom.SchreibeBool(Markierung) && strom.SchreibePString(Kursinfo) && strom.SchreibeBool(Transparent) &&
        strom.SchreibeInt16(HintergrundFarbe.red()) && strom.SchreibeInt16(HintergrundFarbe.green()) &&
        strom.SchreibeInt16(HintergrundFarbe.blue());
}

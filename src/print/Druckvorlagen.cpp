#include "print/Druckvorlagen.h"

#include "lists/EinfacheTabelle.h"

#include <algorithm>

namespace Druckvorlagen
{
DruckListenVorlage AusTabelle(const EinfacheTabelle& tabelle)
{
    DruckListenVorlage vorlage;
    for (const EinfacheSpaltePtr& spalte : tabelle.Spalten())
        vorlage.Spalten.append(
            {std::max<qint64>(spalte->Breite, 1), static_cast<qint64>(spalte->Alignment()), spalte->Ueberschrift});
    vorlage.TabellenUeberschrift = tabelle.TabellenUeberschrift;
    vorlage.Schriftart = tabelle.Schriftart;
    vorlage.Schriftgroesse = tabelle.Schriftgroesse;
    vorlage.ReihenHoehe = tabelle.ReihenHoehe;
    vorlage.LinienVertikal = tabelle.LinienVertikal;
    vorlage.LinienHorizontal = tabelle.LinienHorizontal;
    return vorlage;
}
} // namespace Druckvorlagen

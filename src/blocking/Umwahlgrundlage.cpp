#include "blocking/Umwahlgrundlage.h"

#include "blocking/Blockmengen.h"
#include "blocking/Teilblockung.h"

#include <algorithm>

namespace
{
QString Schluessel(const QString& element)
{
    return element.trimmed().toLower();
}
} // namespace

Umwahlgrundlage::Umwahlgrundlage(const Teilblockung& teilblockung)
    : Blockzahl(std::max<qint64>(teilblockung.Blockzahl, 0))
{
    const qint64 letzte = teilblockung.KursgruppenMax();
    Gruppen.reserve(static_cast<size_t>(letzte + 1));
    for (qint64 j = 0; j <= letzte; ++j) {
        const KursgruppePtr quelle = teilblockung.KursgruppeZeigen(j);
        Gruppe gruppe;
        gruppe.Blockzahl = quelle->Blockzahl;
        for (const QString& s : Blockmengen::Elemente(*quelle->FachSchueler))
            gruppe.FachSchueler.insert(Schluessel(s));
        for (qint64 k = 1; k <= quelle->Kurszahl(); ++k) {
            const KursDatenPtr kurs = quelle->ZeigeKurs(k);
            gruppe.Kurse.push_back(
                {kurs->NeuVerteilen, kurs->BlockAnzahl, Blockmengen::Blocknummern(*kurs->Bloecke, Blockzahl)});
            for (const QString& s : Blockmengen::Elemente(*kurs->Schueler)) {
                const QString schluessel = Schluessel(s);
                if (!gruppe.KursDesSchuelers.contains(schluessel))
                    gruppe.KursDesSchuelers.insert(schluessel, k);
            }
        }
        Gruppen.push_back(std::move(gruppe));
    }
}

#include "ui/teachers/Lehrerimport.h"

#include "core/Datensatztrenner.h"
#include "document/Lehrer.h"
#include "document/Lehrerliste.h"

using Datensatztrenner::Feld;

namespace Lehrerimport
{
bool Ausfuehren(Lehrerliste& liste, const QStringList& datensaetze, const Lauf& lauf)
{
    if (lauf.KuerzelFeld < 0)
        return false;
    bool geaendert = false;
    for (const QString& satz : datensaetze) {
        const QString kurz = Feld(satz, lauf.Trenner, lauf.KuerzelFeld);
        if (kurz.isEmpty())
            continue;
        const QString name = lauf.NameFeld >= 0 ? Feld(satz, lauf.Trenner, lauf.NameFeld) : lauf.Vorgabename;
        if (const LehrerPtr lehrer = liste.KuerzelDoppelt(kurz)) {
            if (lauf.NameFeld >= 0 && lehrer->Name != name) {
                lehrer->Name = name;
                geaendert = true;
            }
        } else if (!lauf.NeueNichtImportieren) {
            liste.Einfuegen(std::make_shared<Lehrer>(kurz, name));
            geaendert = true;
        }
    }
    return geaendert;
}
} // namespace Lehrerimport

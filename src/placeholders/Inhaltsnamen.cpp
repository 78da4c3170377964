#include "placeholders/Inhaltsnamen.h"

#include "document/KUVRADaten.h"
#include "rules/APOGost.h"
#include "rules/Pruefliste.h"
#include "settings/TextBaustein.h"
#include "settings/Textdaten.h"

namespace Inhaltscodes
{
std::optional<QString> Eintragsname(qint64 rubrik, qint64 nummer, qint64 zeile, const QString& text,
                                    const APOGost* apo)
{
    if (rubrik == 8) {
        const std::shared_ptr<Pruefliste> p = apo ? apo->PrueflistenZeigenByID(nummer) : nullptr;
        if (!p)
            return std::nullopt;
        return p->Bezeichnung;
    }
    if (rubrik == 6 || rubrik == 7) {
        const TextdatenPtr& texte = rubrik == 6 ? KUVRADaten::Basistexte : KUVRADaten::Globaltexte;
        const TextBausteinPtr b = texte ? texte->ZeigeBaustein(zeile) : nullptr;
        if (!b)
            return std::nullopt;
        return b->Bezeichnung;
    }
    return text;
}
} // namespace Inhaltscodes

#include "ui/selection/Auswahlen.h"

#include "forms/Auswahlliste.h"
#include "ui/selection/SchuelerAuswahlDialog.h"

namespace
{
std::shared_ptr<Auswahlliste> Laufen(bool nurSchueler)
{
    auto liste = std::make_shared<Auswahlliste>();
    SchuelerAuswahlDialog dialog;
    if (nurSchueler)
        dialog.ErmittleAuswahlSchueler(liste);
    else
        dialog.ErmittleAuswahl(liste);
    dialog.exec();
    return liste;
}
} // namespace

namespace Auswahlen
{
std::shared_ptr<Auswahlliste> Auswahl()
{
    return Laufen(false);
}

MengePtr SchuelerAuswahl()
{
    const std::shared_ptr<Auswahlliste> liste = Laufen(true);
    return liste->Leer() ? std::make_shared<Menge>() : liste->ZeigeMenge(0);
}
} // namespace Auswahlen

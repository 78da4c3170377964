#include "ui/lists/Jahrgangsbefehle.h"

#include "core/Dialoge.h"
#include "lists/Tabellendaten.h"
#include "ui/core/Menuebefehle.h"
#include "ui/lists/Jahrgangslistenauswahl.h"

namespace Jahrgangsbefehle
{
namespace
{
bool Auswahl(bool drucken)
{
    // Every command reads the folder afresh.
    auto vorlagen = std::make_shared<Tabellendaten>();
    if (vorlagen->GLMaxTabellen() < 0) {
        Dialoge::Meldung(QStringLiteral("Im Ordner „Listen“ sind keine Vorlagen für Jahrgangslisten gespeichert."));
        return true;
    }
    new Jahrgangslistenauswahl(std::move(vorlagen), drucken);
    return true;
}
} // namespace

void Binden()
{
    Menuebefehle::BindenAnwendung(QStringLiteral("DatenJahrgangslisten"), &DatenJahrgangslisten);
    Menuebefehle::BindenAnwendung(QStringLiteral("DruckenJahrgangsliste"), &DruckenJahrgangsliste);
}

bool DatenJahrgangslisten()
{
    return Auswahl(false);
}

bool DruckenJahrgangsliste()
{
    return Auswahl(true);
}
} // namespace Jahrgangsbefehle

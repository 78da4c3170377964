#include "ui/exchange/Filtertabellenmodell.h"

#include "ui/core/Listenfeld.h"

Filtertabellenmodell* Filtertabellenmodell::Anzeigen(Listenfeld& liste, ListenModell* gezeigt, ImportFilter& filter,
                                                     std::function<void()> geaendert)
{
    auto* modell = dynamic_cast<Filtertabellenmodell*>(gezeigt);
    if (modell && modell->Spaltenzahl() == filter.Spaltenzahl()) {
        modell->Neuaufbau([] {});
    } else {
        // The columns of a list model are fixed: another column count takes a
        // new model.
        ListenModell* alt = liste.Modell();
        modell = new Filtertabellenmodell(filter, &liste);
        modell->Geaendert = geaendert;
        modell->Verschieben = [modell, &filter, geaendert](qint64 von, qint64 nach) {
            if (filter.Verschieben(von, nach)) {
                modell->Neuaufbau([] {});
                geaendert();
            }
        };
        liste.SetzeModell(modell);
        // A drop reaches the model from inside the old model's drag; it goes
        // once the events are done.
        if (alt)
            alt->deleteLater();
    }
    liste.SetzeSpaltenbreiten(filter.Spaltenbreiten());
    liste.resize(filter.Breite(), liste.height());
    return modell;
}

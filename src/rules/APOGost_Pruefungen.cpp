// The check lists and formulas of a regulation version.

#include "rules/APOGost.h"

#include "rules/Berechnung.h"
#include "rules/Pruefliste.h"

#include <stdexcept>

namespace
{
void Bereich(qint64 i, size_t anzahl, const char* was)
{
    if (i < 0 || static_cast<size_t>(i) >= anzahl)
        throw std::out_of_range(was);
}
} // namespace

qint64 APOGost::PruefListenMax() const
{
    return static_cast<qint64>(zPruefliste.size()) - 1;
}

void APOGost::PrueflistenEintragen(const std::shared_ptr<Pruefliste>& p)
{
    zPruefliste.push_back(p);
    // Lists with Anzeigen are checks of their own and are offered for selection.
    if (p->Anzeigen)
        AllePruefungen->Einfuegen(p->Id);
}

std::shared_ptr<Pruefliste> APOGost::PrueflistenZeigen(qint64 i) const
{
    Bereich(i, zPruefliste.size(), "APOGost: Position außerhalb der Prüflisten");
    return zPruefliste.at(static_cast<size_t>(i));
}

void APOGost::Prueflisteverschieben(qint64 von, qint64 nach)
{
    Bereich(von, zPruefliste.size(), "APOGost: Position außerhalb der Prüflisten");
    Bereich(nach, zPruefliste.size(), "APOGost: Position außerhalb der Prüflisten");
    const auto liste = zPruefliste.at(static_cast<size_t>(von));
    zPruefliste.erase(zPruefliste.begin() + von);
    zPruefliste.insert(zPruefliste.begin() + nach, liste);
}

void APOGost::PrueflisteLoeschen(qint64 i)
{
    Bereich(i, zPruefliste.size(), "APOGost: Position außerhalb der Prüflisten");
    zPruefliste.erase(zPruefliste.begin() + i);
}

std::shared_ptr<Pruefliste> APOGost::PrueflistenZeigenByID(qint64 nummer) const
{
    for (const auto& liste : zPruefliste) {
        if (liste->Id == nummer)
            return liste;
    }
    return nullptr;
}

qint64 APOGost::PruefIDZeigenByBezeichnung(const QString& name) const
{
    for (const auto& liste : zPruefliste) {
        if (QString::compare(liste->Bezeichnung, name, Qt::CaseInsensitive) == 0)
            return liste->Id;
    }
    return 0;
}

void APOGost::BerechnungAnfuegen(const std::shared_ptr<Berechnung>& b)
{
    zBerechnung.push_back(b);
}

std::shared_ptr<Berechnung> APOGost::BerechnungZeigen(qint64 nummer) const
{
    // Formulas alone are numbered from 1.
    Bereich(nummer - 1, zBerechnung.size(), "APOGost: Formelnummer außerhalb der Formeln");
    return zBerechnung.at(static_cast<size_t>(nummer - 1));
}

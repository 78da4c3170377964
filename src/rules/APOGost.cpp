#include "rules/APOGost.h"

#include "rules/Fachgruppe.h"

namespace
{
bool TextGleich(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}
} // namespace

APOGost::APOGost()
    : APOFaecher(std::make_shared<Menge>())
    , AllePruefungen(std::make_shared<Menge>())
    , APOFremdsprachenFort(std::make_shared<Menge>())
    , APOFremdsprachenNeu(std::make_shared<Menge>())
{
}

// --- Subject groups ---

void APOGost::FachgruppeAnfuegen(const std::shared_ptr<Fachgruppe>& gruppe)
{
    zFachgruppen.push_back(gruppe);
}

std::shared_ptr<Fachgruppe> APOGost::FachgruppeZeigen(qint64 id) const
{
    for (const auto& gruppe : zFachgruppen) {
        if (gruppe->ID == id) {
            return gruppe;
        }
    }
    return nullptr;
}

qint64 APOGost::FachgruppeMax() const
{
    return qint64(zFachgruppen.size()) - 1;
}

void APOGost::FachgruppeVerschieben(qint64 von, qint64 nach)
{
    auto gruppe = zFachgruppen.at(von);
    zFachgruppen.erase(zFachgruppen.begin() + von);
    zFachgruppen.insert(zFachgruppen.begin() + nach, gruppe);
}

bool APOGost::FachgruppeDoppelt(qint64 id) const
{
    return FachgruppeZeigen(id) != nullptr;
}

void APOGost::FachgruppeLoeschen(qint64 i)
{
    zFachgruppen.erase(zFachgruppen.begin() + i);
}

void APOGost::FachgruppenInit()
{
    zFachgruppen.clear();
}

void APOGost::BasisFachgruppeAnfuegen(const std::shared_ptr<Fachgruppe>& gruppe)
{
    // The reserved names of the regulation: the group's own set object becomes
    // the version's key set, so both always show the same subjects.
    const QString& name = gruppe->Bezeichnung;
    if (TextGleich(name, QStringLiteral("alle Fächer"))) {
        APOFaecher = gruppe->Faecher;
    } else if (TextGleich(name, QStringLiteral("Aufgabenfeld I"))) {
        APOAufgabenfeld[0] = gruppe->Faecher;
    } else if (TextGleich(name, QStringLiteral("Aufgabenfeld II"))) {
        APOAufgabenfeld[1] = gruppe->Faecher;
    } else if (TextGleich(name, QStringLiteral("Aufgabenfeld III"))) {
        APOAufgabenfeld[2] = gruppe->Faecher;
    } else if (TextGleich(name, QStringLiteral("Sonstige"))) {
        APOAufgabenfeld[3] = gruppe->Faecher;
    } else if (TextGleich(name, QStringLiteral("Fremdsprache fortgeführt"))) {
        APOFremdsprachenFort = gruppe->Faecher;
    } else if (TextGleich(name, QStringLiteral("Fremdsprache neu"))) {
        APOFremdsprachenNeu = gruppe->Faecher;
    }
    zBasisFachgruppen.push_back(gruppe);
}

qint64 APOGost::BasisFachgruppeMax() const
{
    return qint64(zBasisFachgruppen.size()) - 1;
}

std::shared_ptr<Fachgruppe> APOGost::BasisFachgruppeZeigen(qint64 i) const
{
    return zBasisFachgruppen.at(i);
}

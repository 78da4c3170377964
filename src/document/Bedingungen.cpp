#include "document/Bedingungen.h"

#include "core/Pruefsemaphore.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "rules/APOGost.h"
#include "rules/Pruefliste.h"
#include "student/Schueler.h"

#include <stdexcept>

namespace
{
const QString kKorrekt = QStringLiteral("korrekt");
const QString kFehlerhaft = QStringLiteral("fehlerhaft");

bool Gleich(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

template <typename T>
const T& Position(const std::vector<T>& liste, qint64 p)
{
    if (p < 1 || p > static_cast<qint64>(liste.size()))
        throw std::out_of_range("position outside the selection");
    return liste[static_cast<size_t>(p - 1)];
}
} // namespace

// --- Bedingung ------------------------------------------------------------------

Bedingung::Bedingung()
    : Bedingung(QString(), QString(), QString())
{
}

Bedingung::Bedingung(const QString& inhaltstyp, const QString& vergleicher, const QString& wert)
    : Inhaltstyp(inhaltstyp)
    , Vergleicher(vergleicher)
    , Wert(wert)
    , Schueler(std::make_shared<Menge>())
{
}

QString Bedingung::InnererCode() const
{
    return Inhaltstyp.size() < 2 ? QString() : Inhaltstyp.mid(1, Inhaltstyp.size() - 2);
}

bool Bedingung::IstPruefbedingung() const
{
    return InnererCode().startsWith(QStringLiteral("P:"), Qt::CaseInsensitive);
}

void Bedingung::ErzeugeSchuelerMenge(const std::shared_ptr<const APOGost>& apo)
{
    if (IstPruefbedingung()) {
        Bedingungspruefung lauf(InnererCode().mid(2), Vergleicher, apo);
        lauf.BisZumEnde();
        // A failed run (damaged rule data) selects nobody.
        Schueler = lauf.Ergebnis() ? lauf.Ergebnis() : std::make_shared<Menge>();
        return;
    }
    Schueler = KUVRADaten::alleSchueler->LiefereSchuelerUnterBedingung(InnererCode(), Vergleicher, Wert);
    if (!Schueler)
        Schueler = std::make_shared<Menge>();
}

// --- Bedingungspruefung ---------------------------------------------------------

Bedingungspruefung::Bedingungspruefung(const QString& liste, const QString& vergleicher,
                                       std::shared_ptr<const APOGost> apo, QObject* eltern)
    : Auftrag(eltern)
    , zListenname(liste)
    , zVergleicher(vergleicher)
    , zAPO(std::move(apo))
    , zGesammelt(std::make_shared<Menge>())
{
    zNummer = zAPO ? zAPO->PruefIDZeigenByBezeichnung(zListenname) : 0;
    // A name that names no check list of the version selects nobody and
    // checks nobody.
    if (zNummer == 0)
        return;
    const Schuelerliste& alle = *KUVRADaten::alleSchueler;
    for (qint64 i = 1; i <= alle.AnzahlSchueler(); ++i)
        zReihenfolge.append(alle.Zeigen(i)->internID);
}

Bedingungspruefung::~Bedingungspruefung() = default;

bool Bedingungspruefung::Schritt()
{
    if (zPosition >= zReihenfolge.size())
        return false;
    if (!zLauf) {
        // Damaged rule data throws here and fails the run with its text.
        Menge listen;
        listen.Einfuegen(zNummer);
        zLauf = std::make_unique<Pruefliste>(Pruefliste::HauptlisteName(), Pruefliste::HauptlisteNummer, listen, *zAPO);
    }
    const qint64 id = zReihenfolge.at(zPosition);
    const std::shared_ptr<Schueler> schueler = KUVRADaten::alleSchueler->LiefereSchuelerbyID(id);
    if (schueler) {
        QSemaphore& semaphore = Pruefsemaphore();
        // Another run holds the slot: try again with the next slice.
        if (!semaphore.tryAcquire())
            return true;
        qint64 fehler = 0;
        {
            const Pruefslot slot(semaphore);
            schueler->Pruefen(*zLauf, false);
            const MengePtr m = schueler->FehlermengeOhneWarnungen(zNummer);
            fehler = m ? m->Anzahl() : 0;
        }
        if ((Gleich(zVergleicher, kKorrekt) && fehler == 0) || (Gleich(zVergleicher, kFehlerhaft) && fehler > 0))
            zGesammelt->Einfuegen(id);
    }
    SetzeStand(++zPosition);
    return zPosition < zReihenfolge.size();
}

void Bedingungspruefung::Abschliessen(Ende ende)
{
    zErgebnis = ende == Ende::Fertig ? zGesammelt : nullptr;
}

// --- Bedingungsblock ------------------------------------------------------------

Bedingungsblock::Bedingungsblock()
    : zSchueler(std::make_shared<Menge>())
{
    NeueBedingungManuell();
    NeueBedingung();
}

BedingungPtr Bedingungsblock::LiefereBedingung(qint64 j) const
{
    return Position(zBedingung, j);
}

void Bedingungsblock::NeueBedingung()
{
    zBedingung.push_back(std::make_shared<Bedingung>());
}

void Bedingungsblock::NeueBedingungManuell()
{
    auto b = std::make_shared<Bedingung>();
    b->Schueler = KUVRADaten::alleSchueler->Schuelermenge();
    b->manuell = true;
    zBedingung.push_back(b);
}

MengePtr Bedingungsblock::LiefereSchuelerMenge()
{
    SchnittmengeBilden();
    return zSchueler;
}

void Bedingungsblock::SchnittmengeBilden()
{
    zSchueler->Leeren();
    zSchueler->MengeEinfuegen(*zBedingung.front()->Schueler);
    // The placeholder at the end takes no part.
    for (size_t j = 1; j + 1 < zBedingung.size(); ++j)
        zSchueler->Schnitt(*zBedingung[j]->Schueler);
}

void Bedingungsblock::LoescheBedingung(qint64 j)
{
    if (j <= 1 || j >= BedingungsAnzahl()) {
        Position(zBedingung, j); // a position outside the block is still refused
        return;
    }
    zBedingung.erase(zBedingung.begin() + (j - 1));
}

// --- AlleBedingungen ------------------------------------------------------------

AlleBedingungen::AlleBedingungen()
{
    NeuerBlock();
}

BedingungsblockPtr AlleBedingungen::LiefereBlock(qint64 k) const
{
    return Position(zBedingungsblock, k);
}

void AlleBedingungen::NeuerBlock()
{
    zBedingungsblock.push_back(std::make_shared<Bedingungsblock>());
}

void AlleBedingungen::Anpassen(const Menge& m)
{
    zBedingungsblock.clear();
    NeuerBlock();
    zBedingungsblock.front()->LiefereBedingung(1)->Schueler = m.Clone();
}

MengePtr AlleBedingungen::SchuelerWahl() const
{
    auto wahl = std::make_shared<Menge>();
    for (const BedingungsblockPtr& block : zBedingungsblock)
        wahl->MengeEinfuegen(*block->LiefereSchuelerMenge());
    return wahl;
}

void AlleBedingungen::LoescheBlock(qint64 k)
{
    Position(zBedingungsblock, k);
    zBedingungsblock.erase(zBedingungsblock.begin() + (k - 1));
    if (zBedingungsblock.empty())
        NeuerBlock();
}

void AlleBedingungen::LoescheBedingung(qint64 k, qint64 j)
{
    LiefereBlock(k)->LoescheBedingung(j);
}

#include "ui/exchange/StundenplanLauf.h"

#include "core/Dateilesen.h"

#include <QJsonObject>

#include <algorithm>

namespace
{
// The file is read up to 32 MB, as every import.
constexpr qint64 kHoechstens = 32 * 1024 * 1024;
// The shares of the counter: reading, parsing, then the elements.
constexpr qint64 kGelesen = 50;
constexpr qint64 kGeparst = 150;
} // namespace

StundenplanLauf::StundenplanLauf(BlockungPtr blockung, const QString& pfad, QObject* eltern)
    : Auftrag(eltern)
    , zBlockung(std::move(blockung))
    , zPfad(pfad)
{
}

StundenplanLauf::~StundenplanLauf() = default;

bool StundenplanLauf::Schritt()
{
    if (!zGelesen) {
        zGelesen = true;
        QString grund;
        if (!Dateilesen::Lesen(zPfad, kHoechstens, zBytes, grund)) {
            zMeldung = QStringLiteral("Die ausgewählte Datei konnte nicht geöffnet werden: \n") + grund;
            return false;
        }
        SetzeStand(kGelesen);
        return true;
    }
    if (!zImport) {
        QJsonObject dokument;
        const bool gelesen = Blockung::PlanDokumentLesen(zBytes, dokument, zMeldung);
        zBytes = QByteArray();
        if (!gelesen)
            return false;
        zImport = std::make_unique<Blockung::Planimport>(*zBlockung, dokument);
        SetzeStand(kGeparst);
        return zImport->Anzahl() > 0;
    }
    const bool weiter = zImport->Pruefen(kJeScheibe);
    SetzeStand(kGeparst + (kGesamt - kGeparst) * zImport->Geprueft() / std::max<qint64>(zImport->Anzahl(), 1));
    return weiter;
}

void StundenplanLauf::Abschliessen(Ende ende)
{
    // A cancelled or failed run drops what it read; the blocking was never touched.
    if (ende != Ende::Fertig) {
        zImport.reset();
        zBytes = QByteArray();
    }
}

bool StundenplanLauf::Uebernehmen()
{
    if (!zImport || !zMeldung.isEmpty())
        return false;
    return zImport->Uebernehmen();
}

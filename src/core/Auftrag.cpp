#include "core/Auftrag.h"

#include <exception>

Auftrag::Auftrag(QObject* eltern)
    : QObject(eltern)
{
    zTakt.setInterval(0);
    connect(&zTakt, &QTimer::timeout, this, &Auftrag::Scheibe);
}

Auftrag::~Auftrag() = default;

void Auftrag::Starten()
{
    if (zLaeuft || zBeendet)
        return;
    zLaeuft = true;
    zTakt.start();
}

void Auftrag::Abbrechen()
{
    if (zBeendet)
        return;
    Beenden(Ende::Abgebrochen);
}

Auftrag::Ende Auftrag::BisZumEnde()
{
    if (zBeendet)
        return zErgebnis;
    zLaeuft = true;
    zTakt.stop();
    while (!zBeendet && EineScheibe()) {
    }
    return zErgebnis;
}

bool Auftrag::NaechsteScheibe()
{
    if (zBeendet)
        return false;
    zLaeuft = true;
    return EineScheibe();
}

void Auftrag::Abschliessen(Ende) { }

void Auftrag::Scheibe()
{
    EineScheibe();
}

// One slice; false once the run has ended.
bool Auftrag::EineScheibe()
{
    bool weiter = false;
    try {
        weiter = Schritt();
    } catch (const std::exception& fehler) {
        zFehlertext = QString::fromUtf8(fehler.what());
        Beenden(Ende::Fehler);
        return false;
    } catch (...) {
        zFehlertext = QStringLiteral("Ein unbekannter Fehler ist aufgetreten.");
        Beenden(Ende::Fehler);
        return false;
    }
    // A slice may have cancelled its own run (a question answered with "Abbrechen").
    if (zBeendet)
        return false;
    emit Fortschritt(zStand);
    if (!weiter) {
        Beenden(Ende::Fertig);
        return false;
    }
    return true;
}

void Auftrag::Beenden(Ende ende)
{
    zTakt.stop();
    zLaeuft = false;
    zBeendet = true;
    zErgebnis = ende;
    Abschliessen(ende);
    emit Fertig(ende);
}

#include "ui/forms/Formularfenster.h"

void Formularfenster::InhalteAnlegen() { }

void Formularfenster::InhaltslistenErzeugen() { }

void Formularfenster::InhalteLoeschen() { }

void Formularfenster::InhalteZeigen(const QString& rubriken) { static_cast<void>(rubriken); }

void Formularfenster::BauSteineEintragen() { }

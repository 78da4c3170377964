#include "ui/forms/Formularfenster.h"

void Formularfenster::EigenschaftenAnlegen() { }

void Formularfenster::EigenschaftenInit() { }

void Formularfenster::EigenschaftenLoeschen() { }

void Formularfenster::EigenschaftenZeigen() { }

void Formularfenster::EigenschaftenEintragen(const QString& gruppen) { static_cast<void>(gruppen); }

void Formularfenster::EigenschaftenAussehenAnpassen() { }

void Formularfenster::EigenschaftenAussehenDraggen(qint64 dx, qint64 dy)
{
    static_cast<void>(dx);
    static_cast<void>(dy);
}

void Formularfenster::ListeTextAnpassen() { }

void Formularfenster::ListeMarkierungenAnwenden() { }

void Formularfenster::EigenschaftenTabelleAnpassen() { }

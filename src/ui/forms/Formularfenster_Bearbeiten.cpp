#include "ui/forms/Formularfenster.h"

#include <QTextEdit>

void Formularfenster::BearbeitenAnlegen() { }

void Formularfenster::AktuelleObjekteBearbeiten() { }

void Formularfenster::EditModus(Rechteck& objekt, const QString& panele)
{
    static_cast<void>(objekt);
    static_cast<void>(panele);
}

void Formularfenster::EditModusAus() { }

void Formularfenster::Loeschen() { }

void Formularfenster::Anpassen(const QString& eintrag) { static_cast<void>(eintrag); }

void Formularfenster::ObjektEbene(const QString& eintrag) { static_cast<void>(eintrag); }

void Formularfenster::TextEditieren(Textrechteck& objekt) { static_cast<void>(objekt); }

void Formularfenster::TextfeldSchliessen() { }

void Formularfenster::TextfeldPositionieren() { }

void Formularfenster::TextfeldAnpassen() { }

bool Formularfenster::TextfeldOffen() const
{
    return dasEditfeld && dasEditfeld->isVisible();
}

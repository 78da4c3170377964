#include "ui/settings/Sicherung.h"

#include "core/Dialoge.h"
#include "core/Modales.h"

Sicherung Speicherfrage(const QString& titel, const QString& frage, const QString& erklaerung)
{
    switch (Modales::JaNeinAbbrechen(titel, frage, erklaerung)) {
    case DialogKnopf::Standard: return Sicherung::Geschrieben;
    case DialogKnopf::Alternativ: return Sicherung::Verworfen;
    case DialogKnopf::Abbrechen: break;
    }
    return Sicherung::Abgebrochen;
}

Sicherung Speicherfrage(bool fragen, const QString& titel, const QString& frage, const QString& erklaerung)
{
    return fragen ? Speicherfrage(titel, frage, erklaerung) : Sicherung::Geschrieben;
}

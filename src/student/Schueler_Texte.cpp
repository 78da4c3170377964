// The student's texts following the document's text modules.

#include "student/Schueler.h"

#include "settings/Textdaten.h"
#include "student/Dokumentzugang.h"

qint64 Schueler::DokumentTextbausteineMax()
{
    const TextdatenPtr module = Dokumentzugang::Dokument().Basistexte();
    return module ? module->MaxBausteine() : -1;
}

void Schueler::BasisTexteAnpassen()
{
    // A fresh record holds one clear, empty block per current module; the
    // student's own texts move into it by the module's identifier, so they
    // survive renaming and moving of their module and go with a deleted one.
    auto neu = std::make_shared<SchuelerTextdaten>();
    for (qint64 i = 0; i <= TextBausteine->MaxBausteine(); ++i) {
        const SchuelerTextBausteinPtr alt = TextBausteine->ZeigeBaustein(i);
        if (!alt || !alt->Vorhanden)
            continue;
        const SchuelerTextBausteinPtr ziel = neu->ZeigeBausteinZurID(alt->ID);
        if (ziel) {
            ziel->Vorhanden = true;
            ziel->derText = alt->derText;
        }
    }
    TextBausteine = neu;
    GeaendertTexte();
}

// The student's texts following the document's text modules.

#include "student/Schueler.h"

qint64 Schueler::DokumentTextbausteineMax()
{
    // Minimal: the document's text modules are not part of the data module
    // yet; a student's texts are then taken as matching them.
    return -2;
}

void Schueler::BasisTexteAnpassen()
{
    // Minimal: without the document's text modules nothing can be matched,
    // and no text of the student is dropped.
    TextBausteine = TextBausteine->Clone();
    GeaendertTexte();
}

// The student's language list derived from the course path.

#include "student/Schueler.h"

// Minimal: the derivation of the languages from the course path arrives with
// the language rules of the student record; until then the list stays as the
// user or the document gave it.
void Schueler::ErmittleFremdsprachen()
{
}

void Schueler::ErmittleFremdsprachen(const QString&)
{
}

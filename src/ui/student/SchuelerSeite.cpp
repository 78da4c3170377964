/*
 * Supplies the defaults of a tab page: nothing is shown or printed, and leaving the tab is not
 * refused.
 */
#include "ui/student/SchuelerSeite.h"

// The flag is held by reference, so it must outlive the page; later changes to it show through
// InitLaeuft().
SchuelerSeite::SchuelerSeite(const QString& titel, const bool& initLaeuft, QWidget* parent)
    : QWidget(parent)
    , zTitel(titel)
    , zInitLaeuft(initLaeuft)
{
}

void SchuelerSeite::Zeigen(Schueler&) { }

bool SchuelerSeite::Uebernehmen()
{
    return true;
}

void SchuelerSeite::Drucken(Drucker&, Schueler&) { }

/*
 * Shows a pane with nothing to edit: Init sets the window's save picture and toolbar item and
 * resets the changed state.
 */
#include "ui/settings/LeereSeite.h"

#include "ui/settings/VorgabenProgramm.h"

// Only the pointers are kept, so both strings must outlive the page.
LeereSeite::LeereSeite(VorgabenProgramm& fenster, const char* toolItem, const char* speicherbild, QWidget* parent)
    : VorgabenSeite(fenster, parent)
    , zToolItem(toolItem)
    , zSpeicherbild(speicherbild)
{
}

void LeereSeite::Init()
{
    Fenster.zEintragen = true;
    Fenster.SpeicherbildSetzen(zSpeicherbild);
    Fenster.ToolbarToggle(QLatin1String(zToolItem));
    Fenster.NichtGeaendert();
    Fenster.zEintragen = false;
}

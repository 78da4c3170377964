#include "ui/forms/Formularfenster.h"

void Formularfenster::WerkzeugeAnlegen() { }

void Formularfenster::ToolbarInit() { }

void Formularfenster::ToolbarWechseln() { }

void Formularfenster::ToolbarAnpassen() { }

void Formularfenster::Klonen() { }

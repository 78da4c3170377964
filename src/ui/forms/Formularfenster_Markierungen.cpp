#include "ui/forms/Formularfenster.h"

void Formularfenster::MarkierungenBearbeiten() { }

#pragma once

#include "core/Datenstrom.h"

#include <QString>

class Basisdaten;

// The filter of an anonymised copy's free texts for a student alone: the
// student's surname, first names and call name become the copy's sample
// surname or first name, as Namenstabelle replaces names.
Datenstrom::Textfilter Namensersatz(const Basisdaten& basis, const QString& name, const QString& vorname);

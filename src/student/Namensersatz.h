#pragma once

#include "core/Datenstrom.h"

#include <QString>

class Basisdaten;

// The filter of an anonymised copy's free texts: every whole-word occurrence
// of the student's surname, first names and call name (and of the parts of
// hyphenated ones), in any letter case, becomes the copy's sample surname or
// first name. Longer names are replaced first, so "Anna-Lena" is replaced as
// one name before "Anna".
Datenstrom::Textfilter Namensersatz(const Basisdaten& basis, const QString& name, const QString& vorname);

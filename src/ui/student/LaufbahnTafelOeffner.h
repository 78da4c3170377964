#pragma once

// What the student window's area offers to a window of another area that
// shows a working copy of its own with the same panels (the forecast
// window): the course-path and admission panel, the Abitur and checking
// pages, the coupled single-student check window and the subject palette.
// Each of them works only on the copy it is shown and reaches its host
// through hooks and signals, never through the student window.
#include "ui/student/AbiturSeite.h"
#include "ui/student/FaecherPalette.h"
#include "ui/student/LaufbahnDruck.h"
#include "ui/student/LaufbahnTafel.h"
#include "ui/student/PruefFensterEinzel.h"
#include "ui/student/PruefenSeite.h"
#include "ui/student/SchuelerPruefergebnis.h"

namespace LaufbahnTafelOeffner
{
// Registers the pictures of the grid tools and their cursors ("ToolPfeillinks",
// "Tooltext", "popupcursor", "radiergummi", "zauberstab", ...) once, so that a
// window with the same toolbar shows them without a student window open.
void WerkzeugbilderRegistrieren();
} // namespace LaufbahnTafelOeffner

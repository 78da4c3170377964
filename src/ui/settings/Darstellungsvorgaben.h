#pragma once

#include "rules/MarkDarstellung.h"
#include "ui/settings/Sicherung.h"

#include <QList>

class APODatei;

// The pending edit of the markings pane: working copies of the rule data's
// display records, the subject markings and the course markings each in
// ascending ID order, and the step that writes them back, without widgets.
struct Darstellungsvorgaben
{
    QList<MarkDarstellungPtr> Fach;
    QList<MarkDarstellungPtr> Kurs;

    // Copies of every display record of the rule data, each in the list of
    // its kind; later edits of either side do not reach the other.
    static Darstellungsvorgaben Aus(const APODatei& apo);

    // Asks first when fragen is set; nothing is written on "Nein" (Verworfen)
    // or "Abbrechen" (Abgebrochen). Otherwise puts a copy of every working copy in place of the
    // rule data's record with its ID (one the rule data lacks is skipped),
    // announces the new styles and marks the document changed.
    Sicherung Speichern(APODatei& apo, bool fragen) const;
};

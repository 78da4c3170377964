#pragma once

#include "core/Menge.h"
#include "ui/settings/Sicherung.h"

#include <QList>
#include <QString>

class APODatei;

// The pending edit of the subjects pane, as its two lists show it, and the
// steps that compare it with the rule data's offer and write it back,
// without widgets. The offer is the set erlaubteFaecher of each half-year:
// 1 to HalbjahrMax the upper stage, 0 the lower stage's languages.
struct Fachangebot
{
    // The checked abbreviations of the half-years 1 to HalbjahrMax (element
    // k - 1 for half-year k).
    QList<Menge> Halbjahre;
    // The languages checked under "Sek I".
    Menge Sprachen;

    // The offer as the rule data holds it.
    static Fachangebot Aus(const APODatei& apo);

    // What saving finds, before anything is asked.
    struct Vergleich
    {
        // Half-years that lose subjects, as decimal texts, in ascending order.
        Menge Betroffen;
        bool Entfernt = false;
        bool Hinzugefuegt = false;
        // The explanation of the removal question, naming those half-years.
        QString Erklaerung;
        bool SprachenEntfernt = false;
        bool SprachenHinzugefuegt = false;
    };
    Vergleich Vergleichen(const APODatei& apo) const;

    // The saving step: asks before subjects or languages are removed, writes
    // the upper-stage sets and then the languages, each announced and marking
    // the document changed when it changed. The ordinary question comes first
    // when fragen is set; on its "Nein" (Verworfen) and "Abbrechen"
    // (Abgebrochen) nothing is written. "Nein" to a removal leaves out what
    // it asked about (all upper-stage sets, or the languages) and answers
    // Verworfen too, though the other part may be written: the caller shows
    // the stored offer again.
    Sicherung Speichern(APODatei& apo, bool fragen) const;
};

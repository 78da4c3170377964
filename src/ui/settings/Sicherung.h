#pragma once

#include <QString>

// What the save step of a settings pane came to: its edits written, dropped
// on "Nein", or kept on "Abbrechen", which stops what asked (the switch to
// another pane, the window's or the document's closing).
enum class Sicherung { Geschrieben, Verworfen, Abgebrochen };

// The save question of a settings pane with "Ja" (the default), "Nein" and
// "Abbrechen", which Escape answers too: Geschrieben for "Ja", which the
// caller goes on to write, Verworfen for "Nein", Abgebrochen for "Abbrechen".
Sicherung Speicherfrage(const QString& titel, const QString& frage, const QString& erklaerung = QString());
// The same question only when fragen is set; unasked it answers Geschrieben.
Sicherung Speicherfrage(bool fragen, const QString& titel, const QString& frage,
                        const QString& erklaerung = QString());

#pragma once

#include <QString>
#include <QtGlobal>

// The pressed button, declared in core/Dialoge.h.
enum class DialogKnopf;

// The modal questions and messages that many windows share. Every function
// asks through the dialog seam, so the model code that calls them runs
// headless, and waits for the answer.
namespace Modales
{
// The answer of the last new-page question: the chosen page position, or -1
// when the user cancelled; 0 until the first question.
extern qint64 SeitenNummer;

// A yes/no question whose default button is "Ja": true for "Ja".
bool JaNein(const QString& titel, const QString& nachricht, const QString& erklaerung);
// The same question with "Nein" as the default button: true for "Nein". Its
// callers go ahead with the questioned action when the result is false.
bool NeinJa(const QString& titel, const QString& nachricht, const QString& erklaerung);
// A yes/no question with a third button "Abbrechen", which Escape answers
// too; "Ja" is the default: Standard for "Ja", Alternativ for "Nein",
// Abbrechen for "Abbrechen".
DialogKnopf JaNeinAbbrechen(const QString& titel, const QString& nachricht, const QString& erklaerung);
// A save question asked where what asks cannot be stopped any more: "Ja" is
// the default, and Escape answers "Ja" too, the answer that loses nothing.
// True for "Ja".
bool JaNeinEscapeJa(const QString& titel, const QString& nachricht, const QString& erklaerung);

// The overall list's print scope: 1 only the selected students, 2 all
// students, 0 nothing.
qint64 NurAusgewaehlte();

// Where a new form page goes in a form of seitenZahl pages: 1 to
// seitenZahl + 1, or -1 when the user cancelled.
qint64 NeueSeiteDialog(qint64 seitenZahl);

// The message that the "APO" folder holds no rule file for the document's
// Abitur year, which follows from the document's rule-file identifier.
void KeineAPODatei(qint64 apoKennung);
// The text of that message (the Abitur year is 2000 plus the identifier modulo 100).
QString KeineAPODateiText(qint64 apoKennung);

// A warning with a longer extra text (one affected student per line, say).
void WarnungmitText(const QString& warnung, const QString& zusatz);
} // namespace Modales

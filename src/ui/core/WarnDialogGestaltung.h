#pragma once

#include <QFont>

class QDialog;
class QLabel;
class QPushButton;

// What the two warning windows share: the window itself, the warning label
// and the "OK" button, in the same places.
namespace WarnDialogGestaltung
{
constexpr int Breite = 385;
constexpr int Hoehe = 356;

// Title "Warnung", a title bar without close, minimise or maximise buttons,
// the initial size, modal; deleted when it closes.
void Fenster(QDialog& dialog);
// "OK", the default button, at the bottom right.
QPushButton* Knopf(QDialog& dialog);
// The warning label at the top, several lines, placeholder "Label:".
QLabel* Warnung(QDialog& dialog);
// The height of the designed warning label (71), or more where the text
// needs more at that width: a warning is shown whole, never cut at the
// label's foot; what lies below moves down by the difference.
constexpr int Warnhoehe = 71;
int WarnungHoehe(const QLabel& label, int breite);

QFont Schrift();
QFont KleineSystemschrift();
} // namespace WarnDialogGestaltung

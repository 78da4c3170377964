#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class Listenfeld;
class Listeninhalt;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The kinds of control of a window laid out from design data, each with the
// properties every window gives it when it is created: buttons that take no
// keyboard focus with black captions, bordered text fields with black text on
// white, labels in black on one line. Sizes are in points, drawn one point to
// one pixel, as the design measures them.
namespace Entwurf
{
// The system font at its default size, its small variant, and the named face
// at a size in points (on Linux "Arial" is Liberation Sans).
QFont Systemschrift(bool fett = false);
QFont KleineSystemschrift();
QFont Schrift(const QString& name, int punkte);

QPushButton* Knopf(QWidget* eltern, const QString& text);
QLineEdit* Textfeld(QWidget* eltern);
QLabel* Beschriftung(QWidget* eltern, const QString& text, const QFont& schrift = Systemschrift());
QGroupBox* Gruppe(QWidget* eltern, const QString& titel);

// Gives a list box a row-by-row model with the headings of its columns (the
// model is the list's child). Widths as the design writes them ("90,0,55");
// a column of width 0 is hidden and carries data only.
Listeninhalt* Spalten(Listenfeld* liste, const QStringList& ueberschriften, const QString& breiten);
} // namespace Entwurf

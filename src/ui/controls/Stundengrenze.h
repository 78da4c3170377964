#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

class QLineEdit;

// How a line edit that keeps hours of absence (the course box's fields, the
// hand-kept sums of the absences tab) reads what is typed into it: as the
// cells of the lists and of the student window read theirs. Keys are not
// filtered, so that a text is never turned into other hours while it is
// typed ("12,5" stays "12,5", never "125"); once the field is left, its
// whole text is read as every input reads typed hours (Feldgrenzen::
// GetippteStunden). What is no hours the record holds is refused as a cell
// refuses it: the beep, the stored hours back in the field with its text
// selected, and the field says why (Feldgrenzen::Stundengrund).
namespace Stundengrenze
{
// The hours the field's whole text gives; nothing once it is refused, the
// field showing gespeichert again.
std::optional<qint64> Lesen(QLineEdit& feld, qint64 gespeichert);
// Refuses what the field holds: the beep, gespeichert back in the field,
// selected, and the reason said; without one, a reason said before is
// cleared, as a cell refuses unexcused hours above the total.
void Ablehnen(QLineEdit& feld, qint64 gespeichert, const QString& grund = QString());
// The taken hours as the record keeps them ("2.7" as "2"); a reason said
// before is cleared.
void Zeigen(QLineEdit& feld, qint64 stunden);
} // namespace Stundengrenze

#pragma once

#include <QString>
#include <QtGlobal>

class Drucker;
class KursStatistikDaten;
class Schueler;

// The printouts of the course-path and admission tabs of a working copy: one
// page (more only for a course path longer than the paper) drawn on a page
// printer whose dialogs the caller has confirmed. Lengths are laid out in
// points and converted by the page printer; the cells look as on the screen
// (LaufbahnZelle). They read the copy and change none of its data.
namespace LaufbahnDruck
{
// "Laufbahndaten von ...": every subject by the six half-years and the
// weekly hours as the copy's hour statistics hold them.
// titel: the heading's words before the name.
void DruckeLaufbahn(Drucker& drucker, const Schueler& schueler,
                    const QString& titel = QStringLiteral("Laufbahndaten von "));
// "Zulassungsdaten von ...": the subjects of the qualification phase with
// their LK and GK figures, the creditable courses, the hours of the two
// years and the accounting table of block I. The copy's statistics are
// computed first, so the page shows what the tab does.
void DruckeZulassung(Drucker& drucker, Schueler& schueler,
                     const QString& titel = QStringLiteral("Zulassungsdaten von "));
// One cell: the subject (column 0) or its course of half-year h (column h)
// of the subject at the course-path position; fill and text, no borders.
void DruckeLaufbahnZelle(Drucker& drucker, const Schueler& schueler, qint64 position, qint64 spalte, qint64 x, qint64 y,
                         qint64 breite, qint64 hoehe);
// The block-I accounting table at x, y and the result line below it.
void DruckeAbrechnungstabelle(Drucker& drucker, const KursStatistikDaten& statistik, qint64 x, qint64 y,
                              qint64 beschriftungsbreite, qint64 spaltenbreite, qint64 zeilenhoehe);
} // namespace LaufbahnDruck

/*
 * Sets up a Dateidialog, built with false, for opening a timetable: button labels, start folder
 * and window title.
 */
#include "ui/controls/AustauschOeffnenDialog.h"

AustauschOeffnenDialog::AustauschOeffnenDialog(QWidget* parent)
    : Dateidialog(false, parent)
{
    SetzeKnoepfe(QStringLiteral("Abbrechen"), QStringLiteral("Öffnen"));
    SetzeOrdner(Dialoge::Startordner());
    setWindowTitle(QStringLiteral("Stundenplan öffnen"));
}

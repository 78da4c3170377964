/*
 * Sets up a Dateidialog, built with true, for saving: button labels, start folder, the suggested
 * name and the window title.
 */
#include "ui/controls/AustauschSpeichernDialog.h"

AustauschSpeichernDialog::AustauschSpeichernDialog(const QString& name, QWidget* parent)
    : Dateidialog(true, parent)
{
    SetzeKnoepfe(QStringLiteral("Abbrechen"), QStringLiteral("Speichern"));
    SetzeOrdner(Dialoge::Startordner());
    SetzeName(name);
    setWindowTitle(QStringLiteral("Exportdatei sichern"));
}

#include "ui/controls/FormularOeffnenDialog.h"

#include "core/Dateitypen.h"

FormularOeffnenDialog::FormularOeffnenDialog(QWidget* parent)
    : Dateidialog(false, parent)
{
    SetzeKnoepfe(QStringLiteral("Abbrechen"), QStringLiteral("Öffnen"));
    SetzeFilter(FilterVon(KUVRADateien::FormularDatei()));
    SetzeOrdner(ProgrammOrdner(QStringLiteral("Formulare")));
    SetzeHinweis(QStringLiteral("Bitte wählen Sie eine Formular-Datei aus."));
    setWindowTitle(QStringLiteral("Formular öffnen"));
}

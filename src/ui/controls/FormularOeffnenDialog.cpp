#include "ui/controls/FormularOeffnenDialog.h"

#include "core/Dateitypen.h"

#include <QDir>

FormularOeffnenDialog::FormularOeffnenDialog(QWidget* parent)
    : Dateidialog(false, parent)
{
    SetzeKnoepfe(QStringLiteral("Abbrechen"), QStringLiteral("Öffnen"));
    SetzeFilter(FilterVon(KUVRADateien::FormularDatei()));
    SetzeOrdner(QDir(ProgrammOrdner()).filePath(QStringLiteral("Formulare")));
    SetzeHinweis(QStringLiteral("Bitte wählen Sie eine Formular-Datei aus."));
    setWindowTitle(QStringLiteral("Formular öffnen"));
}

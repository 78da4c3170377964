#include "ui/controls/ExportschemaOeffnenDialog.h"

#include "core/Dateitypen.h"

#include <QDir>

ExportschemaOeffnenDialog::ExportschemaOeffnenDialog(QWidget* parent)
    : Dateidialog(false, parent)
{
    SetzeKnoepfe(QStringLiteral("Abbrechen"), QStringLiteral("Öffnen"));
    SetzeFilter(FilterVon(KUVRADateien::Exportschema()));
    SetzeOrdner(QDir(ProgrammOrdner()).filePath(QStringLiteral("Export")));
    SetzeHinweis(QStringLiteral("Bitte wählen Sie ein Exportschema aus."));
    setWindowTitle(QStringLiteral("Exportschema öffnen"));
}

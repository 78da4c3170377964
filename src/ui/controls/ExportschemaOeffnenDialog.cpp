#include "ui/controls/ExportschemaOeffnenDialog.h"

#include "core/Dateitypen.h"

ExportschemaOeffnenDialog::ExportschemaOeffnenDialog(QWidget* parent)
    : Dateidialog(false, parent)
{
    SetzeKnoepfe(QStringLiteral("Abbrechen"), QStringLiteral("Öffnen"));
    SetzeFilter(FilterVon(KUVRADateien::Exportschema()));
    SetzeOrdner(ProgrammOrdner(QStringLiteral("Export")));
    SetzeHinweis(QStringLiteral("Bitte wählen Sie ein Exportschema aus."));
    setWindowTitle(QStringLiteral("Exportschema öffnen"));
}

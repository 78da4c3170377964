#include "ui/controls/ExportschemaSpeichernDialog.h"

#include "core/Dateitypen.h"

ExportschemaSpeichernDialog::ExportschemaSpeichernDialog(const QString& name, QWidget* parent)
    : Dateidialog(true, parent)
{
    SetzeKnoepfe(QStringLiteral("Nicht speichern"), QStringLiteral("Speichern"));
    SetzeFilter(FilterVon(KUVRADateien::Exportschema()));
    SetzeOrdner(ProgrammOrdner(QStringLiteral("Export")));
    SetzeName(name);
    setWindowTitle(QStringLiteral("Exportschema speichern"));
}

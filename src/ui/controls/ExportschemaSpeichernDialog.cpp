#include "ui/controls/ExportschemaSpeichernDialog.h"

#include "core/Dateitypen.h"

#include <QDir>

ExportschemaSpeichernDialog::ExportschemaSpeichernDialog(const QString& name, QWidget* parent)
    : Dateidialog(true, parent)
{
    SetzeKnoepfe(QStringLiteral("Nicht speichern"), QStringLiteral("Speichern"));
    SetzeFilter(FilterVon(KUVRADateien::Exportschema()));
    SetzeOrdner(QDir(ProgrammOrdner()).filePath(QStringLiteral("Export")));
    SetzeName(name);
    setWindowTitle(QStringLiteral("Exportschema speichern"));
}

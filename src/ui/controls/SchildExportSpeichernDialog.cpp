#include "ui/controls/SchildExportSpeichernDialog.h"

#include "core/Dateitypen.h"

#include <QDir>

SchildExportSpeichernDialog::SchildExportSpeichernDialog(const QString& filter, const QString& name, QWidget* parent)
    : Dateidialog(true, parent)
{
    SetzeKnoepfe(QStringLiteral("Nicht speichern"), QStringLiteral("Speichern"));
    SetzeFilter(filter);
    SetzeOrdner(Dialoge::Startordner());
    SetzeName(name);
    setWindowTitle(QStringLiteral("SchILD-Export"));
}

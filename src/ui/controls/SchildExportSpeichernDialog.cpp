#include "ui/controls/SchildExportSpeichernDialog.h"

#include "core/Dateitypen.h"

#include <QDir>

SchildExportSpeichernDialog::SchildExportSpeichernDialog(const QString& filter, const QString& name, QWidget* parent,
                                                         const QString& titel, const QString& ordner)
    : Dateidialog(true, parent)
{
    SetzeKnoepfe(QStringLiteral("Nicht speichern"), QStringLiteral("Speichern"));
    SetzeFilter(filter);
    SetzeOrdner(ordner.isEmpty() ? Dialoge::Startordner() : ordner);
    SetzeName(name);
    setWindowTitle(titel);
}

#include "ui/controls/FormularSpeichernDialog.h"

#include "core/Dateitypen.h"

#include <QDir>

FormularSpeichernDialog::FormularSpeichernDialog(const QString& name, QWidget* parent)
    : Dateidialog(true, parent)
{
    SetzeKnoepfe(QStringLiteral("Nicht speichern"), QStringLiteral("Speichern"));
    SetzeFilter(FilterVon(KUVRADateien::FormularDatei()));
    SetzeOrdner(QDir(ProgrammOrdner()).filePath(QStringLiteral("Formulare")));
    SetzeName(name);
    setWindowTitle(QStringLiteral("Formular speichern"));
}

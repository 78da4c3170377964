#include "ui/controls/FormularSpeichernDialog.h"

#include "core/Dateitypen.h"

FormularSpeichernDialog::FormularSpeichernDialog(const QString& name, QWidget* parent)
    : Dateidialog(true, parent)
{
    SetzeKnoepfe(QStringLiteral("Nicht speichern"), QStringLiteral("Speichern"));
    SetzeFilter(FilterVon(KUVRADateien::FormularDatei()));
    SetzeOrdner(ProgrammOrdner(QStringLiteral("Formulare")));
    SetzeName(name);
    setWindowTitle(QStringLiteral("Formular speichern"));
}

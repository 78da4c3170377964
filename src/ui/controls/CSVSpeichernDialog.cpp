#include "ui/controls/CSVSpeichernDialog.h"

#include "core/Dateitypen.h"

#include <QDir>

CSVSpeichernDialog::CSVSpeichernDialog(const QString& name, QWidget* parent)
    : Dateidialog(true, parent)
{
    SetzeKnoepfe(QStringLiteral("Nicht speichern"), QStringLiteral("Speichern"));
    SetzeFilter(FilterVon(TextTypen::TextCSV()));
    SetzeOrdner(Dialoge::Startordner());
    SetzeName(name);
    setWindowTitle(QStringLiteral("CSV-Datei speichern"));
}

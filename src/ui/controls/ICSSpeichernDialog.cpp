#include "ui/controls/ICSSpeichernDialog.h"

#include "core/Dateitypen.h"

#include <QDir>

ICSSpeichernDialog::ICSSpeichernDialog(QWidget* parent)
    : Dateidialog(true, parent)
{
    SetzeKnoepfe(QStringLiteral("Nicht speichern"), QStringLiteral("Export"));
    SetzeFilter(FilterVon(FileTypeGruppe::ICSDatei()));
    SetzeOrdner(Dialoge::Startordner());
    SetzeName(QStringLiteral("Klausurtermine"));
    setWindowTitle(QStringLiteral("ICS-Datei speichern"));
}

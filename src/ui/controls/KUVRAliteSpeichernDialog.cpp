#include "ui/controls/KUVRAliteSpeichernDialog.h"

#include "core/Dateitypen.h"

KUVRAliteSpeichernDialog::KUVRAliteSpeichernDialog(QWidget* parent)
    : Dateidialog(true, parent)
{
    SetzeKnoepfe(QStringLiteral("Abbrechen"), QStringLiteral("Speichern"));
    SetzeFilter(FilterVon(KUVRADateien::KUVRAlite()));
    SetzeOrdner(Dialoge::Startordner());
    SetzeName(QStringLiteral("KUVRAlite.kvl"));
    setWindowTitle(QStringLiteral("KUVRAlite-Datei sichern"));
}

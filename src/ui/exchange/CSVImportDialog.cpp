#include "ui/exchange/CSVImportDialog.h"

#include "core/Dateitypen.h"

CSVImportDialog::CSVImportDialog(QWidget* parent)
    : Dateidialog(false, parent)
{
    SetzeKnoepfe(QStringLiteral("Abbrechen"), QStringLiteral("Öffnen"));
    SetzeFilter(Dateitypen::Filter({TextTypen::TextDAT(), TextTypen::TextPlain(), TextTypen::TextCSV()}));
    SetzeHinweis(QStringLiteral("Bitte wählen Sie die Textdatei mit den Schülerdaten aus."));
    setWindowTitle(QStringLiteral("CSV-Datei öffnen"));
}

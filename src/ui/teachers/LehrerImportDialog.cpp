/*
 * Sets up the shared file dialog for choosing a teacher file; captions, filter, hint and title are
 * fixed here, the rest comes from Dateidialog.
 */
#include "ui/teachers/LehrerImportDialog.h"

#include "core/Dateitypen.h"

LehrerImportDialog::LehrerImportDialog(QWidget* parent)
    : Dateidialog(false, parent)
{
    SetzeKnoepfe(QStringLiteral("Abbrechen"), QStringLiteral("Öffnen"));
    SetzeFilter(Dateitypen::Filter({TextTypen::TextPlain(), TextTypen::TextCSV(), TextTypen::TextDAT()}));
    SetzeHinweis(QStringLiteral("Bitte wählen Sie die Textdatei mit den Lehrerdaten aus."));
    setWindowTitle(QStringLiteral("Lehrerdaten importieren"));
}

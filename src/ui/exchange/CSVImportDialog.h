#pragma once

#include "ui/controls/Dateidialog.h"

// The open dialog of the CSV student import: ".dat", plain text and ".csv"
// files.
class CSVImportDialog : public Dateidialog
{
    Q_OBJECT
public:
    explicit CSVImportDialog(QWidget* parent = nullptr);
};

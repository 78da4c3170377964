#pragma once

#include "ui/controls/Dateidialog.h"

// The open dialog of a teacher import: plain text, ".csv" and ".dat" files.
class LehrerImportDialog : public Dateidialog
{
    Q_OBJECT
public:
    explicit LehrerImportDialog(QWidget* parent = nullptr);
};

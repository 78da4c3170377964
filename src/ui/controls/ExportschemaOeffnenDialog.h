#pragma once

#include "ui/controls/Dateidialog.h"

// The open dialog of an export schema, in the folder "Export" beside the
// program.
class ExportschemaOeffnenDialog : public Dateidialog
{
    Q_OBJECT

public:
    explicit ExportschemaOeffnenDialog(QWidget* parent = nullptr);
};

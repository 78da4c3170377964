#pragma once

#include "ui/controls/Dateidialog.h"

// The save dialog of an export schema, in the folder "Export" beside the
// program (whether it exists is not tested).
class ExportschemaSpeichernDialog : public Dateidialog
{
    Q_OBJECT

public:
    explicit ExportschemaSpeichernDialog(const QString& name, QWidget* parent = nullptr);
};

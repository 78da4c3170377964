#pragma once

#include "ui/controls/Dateidialog.h"

// The save dialog of the general export's delimited-text file, suggesting the
// export schema's name with ".csv".
class CSVSpeichernDialog : public Dateidialog
{
    Q_OBJECT

public:
    explicit CSVSpeichernDialog(const QString& name, QWidget* parent = nullptr);
};

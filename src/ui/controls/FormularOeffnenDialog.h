#pragma once

#include "ui/controls/Dateidialog.h"

// The open dialog of a form file, in the folder "Formulare" beside the
// program.
class FormularOeffnenDialog : public Dateidialog
{
    Q_OBJECT

public:
    explicit FormularOeffnenDialog(QWidget* parent = nullptr);
};

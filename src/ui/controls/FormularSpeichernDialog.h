#pragma once

#include "ui/controls/Dateidialog.h"

// The save dialog of a form file, in the folder "Formulare" beside the
// program, proposing the name given (the form's name with ".kvf").
class FormularSpeichernDialog : public Dateidialog
{
    Q_OBJECT

public:
    explicit FormularSpeichernDialog(const QString& name, QWidget* parent = nullptr);
};

#pragma once

#include "ui/controls/Dateidialog.h"

// The save dialog of the iCalendar file of the exam dates.
class ICSSpeichernDialog : public Dateidialog
{
    Q_OBJECT

public:
    explicit ICSSpeichernDialog(QWidget* parent = nullptr);
};

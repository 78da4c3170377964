#pragma once

#include "ui/controls/Dateidialog.h"

// The open dialog of the timetable program's answer: every file may be chosen.
class AustauschOeffnenDialog : public Dateidialog
{
    Q_OBJECT

public:
    explicit AustauschOeffnenDialog(QWidget* parent = nullptr);
};

#pragma once

#include "ui/controls/Dateidialog.h"

// The save dialog of an exchange document for the Velko or the timetable
// program: every file may be chosen, the document's default name is
// suggested.
class AustauschSpeichernDialog : public Dateidialog
{
    Q_OBJECT

public:
    explicit AustauschSpeichernDialog(const QString& name, QWidget* parent = nullptr);
};

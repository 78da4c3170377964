#pragma once

#include "ui/controls/Dateidialog.h"

// The save dialog of the light edition's input file: filtered to the file
// type "KUVRAlite-Datei", suggesting "KUVRAlite.kvl".
class KUVRAliteSpeichernDialog : public Dateidialog
{
    Q_OBJECT

public:
    explicit KUVRAliteSpeichernDialog(QWidget* parent = nullptr);
};

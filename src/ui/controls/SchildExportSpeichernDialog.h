#pragma once

#include "ui/controls/Dateidialog.h"

// The save dialog of the files of the SchILD export: the caller gives the
// name filter (of ".dat" or plain text, Dateidialog::FilterVon) unchanged and
// the file name, with or without extension; the title names the file
// ("SchILD-Export: Kurse"). It starts in the folder given, or in the start
// folder of the file dialogs when none is.
class SchildExportSpeichernDialog : public Dateidialog
{
    Q_OBJECT

public:
    SchildExportSpeichernDialog(const QString& filter, const QString& name, QWidget* parent = nullptr,
                                const QString& titel = QStringLiteral("SchILD-Export"),
                                const QString& ordner = QString());
};

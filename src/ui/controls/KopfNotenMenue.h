#pragma once

#include <QMenu>

// The pop-up menu of the four head-grade words, offered in the head-grade
// fields of the report card and of the report-card defaults. The words are
// those the report-card record turns into its stored digits "1" to "4".
class KopfNotenMenue : public QMenu
{
    Q_OBJECT

public:
    explicit KopfNotenMenue(QWidget* parent = nullptr);
};

#pragma once

#include <QMainWindow>

// The program's main window while no document is open.
class Hauptfenster : public QMainWindow
{
    Q_OBJECT
public:
    explicit Hauptfenster(QWidget* parent = nullptr);
};

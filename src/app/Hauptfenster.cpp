#include "app/Hauptfenster.h"

Hauptfenster::Hauptfenster(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("KUVRA"));
    resize(640, 400);
}

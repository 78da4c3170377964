#include "ui/controls/KopfNotenMenue.h"

KopfNotenMenue::KopfNotenMenue(QWidget* parent)
    : QMenu(parent)
{
    for (const char* wort : {"sehr gut", "gut", "befriedigend", "unbefriedigend"})
        addAction(QString::fromUtf8(wort));
}

#include "ui/blocking/SourceList.h"

SourceList::SourceList(QWidget* parent)
    : Listenfeld(parent)
{
}

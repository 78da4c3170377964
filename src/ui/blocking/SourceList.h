#pragma once

#include "ui/core/Listenfeld.h"

// The course list of the blocking page: the part-blocking's subjects with
// their courses still to be placed, from which courses are dragged into the
// blocks. The window that holds it handles its events; the list adds the
// kind of its own rows to the list-box adapter.
class SourceList : public Listenfeld
{
    Q_OBJECT
public:
    explicit SourceList(QWidget* parent = nullptr);
};

#pragma once

#include "ui/blocking/SourceListItem.h"

// A row of the blocking page's course list: a course group's heading
// (KursNr 0) or one of its courses still to be placed. FachNr is the group's
// position in the part-blocking's work list, from 0; KursNr the course's
// number in its group, from 1.
class SourceListItemBlockenKurse : public SourceListItem
{
public:
    using SourceListItem::SourceListItem;
    SourceListItemBlockenKurse(const QString& name, ItemTypes typ, qint64 fachNr, qint64 kursNr)
        : SourceListItem(name, typ)
        , FachNr(fachNr)
        , KursNr(kursNr)
    {
    }

    qint64 FachNr = 0;
    qint64 KursNr = 0;
};

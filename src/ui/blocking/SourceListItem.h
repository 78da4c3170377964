#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

// One row of a source list: its name and the kind of row it makes.
class SourceListItem
{
public:
    enum ItemTypes : qint64 { Heading = 0, Expandable = 1, Entry = 2 };

    SourceListItem(const QString& name, ItemTypes typ)
        : ItemName(name)
        , Itemtype(typ)
    {
    }
    virtual ~SourceListItem() = default;

    QString ItemName;
    ItemTypes Itemtype = Entry;
};

using SourceListItemPtr = std::shared_ptr<SourceListItem>;

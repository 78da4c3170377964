/*
 * Stores the rows as items with a flag that decides whether Item hands the item out; Art and Name
 * ignore the flag. Changing rows here does not notify the model, whose Neu announces a rebuild.
 */
#include "ui/blocking/SourceList.h"

#include "ui/blocking/SourceListModell.h"

SourceList::SourceList(QWidget* parent)
    : Listenfeld(parent)
    , zInhalt(new SourceListModell(*this))
{
}

void SourceList::Add(const SourceListItemPtr& item)
{
    zZeilen.push_back({item, false});
}

void SourceList::AddItem(const SourceListItemPtr& item)
{
    Add(item);
    // Add has just appended the row, so the last one is the one to flag.
    zZeilen.back().gehalten = true;
}

void SourceList::Leeren()
{
    zZeilen.clear();
}

SourceListItemPtr SourceList::Item(qint64 zeile) const
{
    if (zeile < 0 || zeile >= Anzahl() || !zZeilen[size_t(zeile)].gehalten)
        return nullptr;
    return zZeilen[size_t(zeile)].item;
}

SourceListItem::ItemTypes SourceList::Art(qint64 zeile) const
{
    // A row with a null item counts as an entry, like a row outside the list.
    return zeile >= 0 && zeile < Anzahl() && zZeilen[size_t(zeile)].item ? zZeilen[size_t(zeile)].item->Itemtype
                                                                         : SourceListItem::Entry;
}

QString SourceList::Name(qint64 zeile) const
{
    return zeile >= 0 && zeile < Anzahl() && zZeilen[size_t(zeile)].item ? zZeilen[size_t(zeile)].item->ItemName
                                                                         : QString();
}

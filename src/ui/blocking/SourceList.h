#pragma once

#include "ui/blocking/SourceListItem.h"
#include "ui/core/Listenfeld.h"

#include <QMimeData>

#include <functional>
#include <vector>

class SourceListModell;

// The course list of the blocking page: rows made from items (headings,
// expandable rows, entries), each row holding its item. Headings are moved
// by dragging them inside the list; what an entry's drag carries, and what a
// drop of other data does, the window says through the hooks.
class SourceList : public Listenfeld
{
    Q_OBJECT
public:
    explicit SourceList(QWidget* parent = nullptr);

    // Adds a row for the item at the end; AddItem keeps the item as the row's.
    void Add(const SourceListItemPtr& item);
    void AddItem(const SourceListItemPtr& item);
    void Leeren();
    // The item of a row added with AddItem; nullptr for any other row.
    SourceListItemPtr Item(qint64 zeile) const;
    qint64 Anzahl() const { return qint64(zZeilen.size()); }

    // The drag data of an entry row; nullptr lets the row only reorder.
    std::function<QMimeData*(qint64 zeile)> Ziehdaten;
    // A heading dragged from row von onto row nach.
    std::function<void(qint64 von, qint64 nach)> Umordnen;
    // Dropped data the list itself does not read; true when taken.
    std::function<bool(const QMimeData* daten)> Ablegen;
    // The formats Ablegen takes.
    QStringList Ablageformate;

    SourceListModell* Inhalt() const { return zInhalt; }

    // The kind of a row, whichever way it was added (Entry outside the list).
    SourceListItem::ItemTypes Art(qint64 zeile) const;
    QString Name(qint64 zeile) const;

private:
    struct Zeile
    {
        SourceListItemPtr item;
        bool gehalten = false;
    };
    std::vector<Zeile> zZeilen;
    SourceListModell* zInhalt = nullptr;
};

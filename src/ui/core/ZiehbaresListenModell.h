#pragma once

#include "ui/core/ListenModell.h"

#include <QMimeData>
#include <QStringList>
#include <QtGlobal>

#include <functional>

// A list model whose rows the user reorders by dragging them inside their
// own list. The list never moves a row itself: the drop reports the dragged
// row and its new position (in the list without it) to the owner, who moves
// the record and refills the list. A row drag carries its row in the format
// Zeilenformat, which only this list reads.
class ZiehbaresListenModell : public ListenModell
{
    Q_OBJECT
public:
    static const QString Zeilenformat;

    using ListenModell::ListenModell;

    // The owner's move: from row von to position nach.
    std::function<void(qint64 von, qint64 nach)> Verschieben;

    // The position a drop gives, as the list reports it (a row to insert
    // before, -1 for the end, or the row dropped onto), for a list of
    // zeilenzahl rows from which row von is taken out.
    static qint64 Zielposition(qint64 von, qint64 vorZeile, qint64 aufZeile, qint64 zeilenzahl);

    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction; }
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indizes) const override;
    bool canDropMimeData(const QMimeData* daten, Qt::DropAction aktion, int zeile, int spalte,
                         const QModelIndex& eltern) const override;
    bool dropMimeData(const QMimeData* daten, Qt::DropAction aktion, int zeile, int spalte,
                      const QModelIndex& eltern) override;

    // The row a drag of this list carries; -1 for any other data.
    qint64 GezogeneZeile(const QMimeData* daten) const;

protected:
    // Whether a drop may reorder the list now; the blocking list leaves drops
    // made with the Option key alone.
    virtual bool UmordnenErlaubt() const { return true; }
};

#pragma once

#include "ui/core/ZiehbaresListenModell.h"

class SourceList;

// The one-column model under a SourceList: a heading's cell is empty (the
// window paints its name), an expandable row or an entry shows its name.
class SourceListModell : public ZiehbaresListenModell
{
    Q_OBJECT
public:
    explicit SourceListModell(SourceList& liste);

    qint64 Zeilenzahl() const override;
    QString Text(qint64 zeile, qint64 spalte) const override;
    bool Aufklappbar(qint64 zeile) const override;

    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indizes) const override;
    bool canDropMimeData(const QMimeData* daten, Qt::DropAction aktion, int zeile, int spalte,
                         const QModelIndex& eltern) const override;
    bool dropMimeData(const QMimeData* daten, Qt::DropAction aktion, int zeile, int spalte,
                      const QModelIndex& eltern) override;

    // Announces that the rows were rebuilt.
    void Neu()
    {
        Neuaufbau([] {});
    }

private:
    SourceList& zListe;
};

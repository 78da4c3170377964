#pragma once

#include "ui/core/ZiehbaresListenModell.h"
#include "ui/core/ListenZeichner.h"

class BlockSteuerung;

// The list of blockings of the overview page, row i showing blocking i of the
// working copy: a marker column (a green dot for a half-year's current
// blocking), the name and the short name of the half-year. Rows are
// reordered by dragging; a drag begun with the Option key carries the
// blocking to a half-year slot instead ("kuvra.blockunginslot").
class BlockungslistenModell : public ZiehbaresListenModell, public ListenZeichner
{
    Q_OBJECT
public:
    enum Spalte { Marke = 0, Name = 1, Halbjahr = 2 };
    static const QString Slotformat;

    explicit BlockungslistenModell(const BlockSteuerung& steuerung, QObject* parent = nullptr);

    qint64 Zeilenzahl() const override;
    QString Text(qint64 zeile, qint64 spalte) const override;

    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indizes) const override;
    // The drag data of a row for the keys held at its start.
    QMimeData* Ziehdaten(qint64 zeile, Qt::KeyboardModifiers tasten) const;

    bool PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck,
                             QStyle::State zustand) override;
    bool PaintCellText(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck, QStyle::State zustand) override;

protected:
    bool UmordnenErlaubt() const override;

private:
    const BlockSteuerung& zSteuerung;
};

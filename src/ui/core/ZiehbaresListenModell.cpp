#include "ui/core/ZiehbaresListenModell.h"

#include <algorithm>

const QString ZiehbaresListenModell::Zeilenformat = QStringLiteral("application/x-kuvra-listenzeile");

qint64 ZiehbaresListenModell::Zielposition(qint64 von, qint64 vorZeile, qint64 aufZeile, qint64 zeilenzahl)
{
    qint64 nach = zeilenzahl - 1;
    if (aufZeile >= 0)
        nach = aufZeile;
    else if (vorZeile >= 0)
        nach = vorZeile > von ? vorZeile - 1 : vorZeile;
    return std::clamp<qint64>(nach, 0, std::max<qint64>(zeilenzahl - 1, 0));
}

Qt::ItemFlags ZiehbaresListenModell::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = ListenModell::flags(index);
    if (index.isValid())
        f |= Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    else
        f |= Qt::ItemIsDropEnabled;
    return f;
}

QStringList ZiehbaresListenModell::mimeTypes() const
{
    return {Zeilenformat};
}

QMimeData* ZiehbaresListenModell::mimeData(const QModelIndexList& indizes) const
{
    if (indizes.isEmpty())
        return nullptr;
    auto* daten = new QMimeData();
    // The list's own address travels along, so a row dragged from another
    // list is never taken for one of this list.
    daten->setData(Zeilenformat, QByteArray::number(quintptr(this)) + ':' + QByteArray::number(indizes.first().row()));
    return daten;
}

qint64 ZiehbaresListenModell::GezogeneZeile(const QMimeData* daten) const
{
    if (!daten || !daten->hasFormat(Zeilenformat))
        return -1;
    const QList<QByteArray> teile = daten->data(Zeilenformat).split(':');
    bool quelleOk = false;
    bool zeileOk = false;
    if (teile.size() != 2 || teile[0].toULongLong(&quelleOk) != quintptr(this) || !quelleOk)
        return -1;
    const qint64 zeile = teile[1].toLongLong(&zeileOk);
    return zeileOk && zeile >= 0 && zeile < Zeilenzahl() ? zeile : -1;
}

bool ZiehbaresListenModell::canDropMimeData(const QMimeData* daten, Qt::DropAction, int, int, const QModelIndex&) const
{
    return GezogeneZeile(daten) >= 0;
}

bool ZiehbaresListenModell::dropMimeData(const QMimeData* daten, Qt::DropAction, int zeile, int,
                                         const QModelIndex& eltern)
{
    const qint64 von = GezogeneZeile(daten);
    if (von < 0 || !UmordnenErlaubt())
        return false;
    const qint64 nach = Zielposition(von, zeile, eltern.isValid() ? eltern.row() : -1, Zeilenzahl());
    if (Verschieben)
        Verschieben(von, nach);
    // The owner has refilled the list; the view must not move rows itself.
    return false;
}

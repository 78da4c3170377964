/*
 * Presents the rows of the SourceList and routes its drags and drops, holding no rows itself. A
 * drag asks the Ziehdaten hook first and falls back to the row format. A drop goes to Ablegen if
 * it carries one of the Ablageformate, otherwise to Umordnen; changing the rows is left to these
 * hooks.
 */
#include "ui/blocking/SourceListModell.h"

#include "ui/blocking/SourceList.h"

namespace
{
QList<ListenSpalte> Spalten()
{
    return {ListenSpalte()};
}
} // namespace

SourceListModell::SourceListModell(SourceList& liste)
    : ZiehbaresListenModell(Spalten(), &liste)
    , zListe(liste)
{
}

qint64 SourceListModell::Zeilenzahl() const
{
    return zListe.Anzahl();
}

QString SourceListModell::Text(qint64 zeile, qint64) const
{
    return zListe.Art(zeile) != SourceListItem::Heading ? zListe.Name(zeile) : QString();
}

bool SourceListModell::Aufklappbar(qint64 zeile) const
{
    return zListe.Art(zeile) == SourceListItem::Expandable;
}

QStringList SourceListModell::mimeTypes() const
{
    // The list's formats are added to the inherited ones, so dragging rows within the list keeps
    // working.
    QStringList typen = ZiehbaresListenModell::mimeTypes();
    typen.append(zListe.Ablageformate);
    return typen;
}

QMimeData* SourceListModell::mimeData(const QModelIndexList& indizes) const
{
    if (indizes.isEmpty())
        return nullptr;
    const qint64 zeile = indizes.first().row();
    // The hook is asked for headings too; a null answer falls through to the rules below.
    if (zListe.Ziehdaten) {
        if (QMimeData* daten = zListe.Ziehdaten(zeile))
            return daten;
    }
    // An entry without data of its own does not move; only headings reorder.
    if (zListe.Art(zeile) == SourceListItem::Entry)
        return nullptr;
    return ZiehbaresListenModell::mimeData(indizes);
}

bool SourceListModell::canDropMimeData(const QMimeData* daten, Qt::DropAction aktion, int zeile, int spalte,
                                       const QModelIndex& eltern) const
{
    if (!daten)
        return false;
    // One matching format is enough, and the drop position plays no part in it.
    for (const QString& format : zListe.Ablageformate) {
        if (daten->hasFormat(format))
            return true;
    }
    return ZiehbaresListenModell::canDropMimeData(daten, aktion, zeile, spalte, eltern);
}

bool SourceListModell::dropMimeData(const QMimeData* daten, Qt::DropAction, int zeile, int, const QModelIndex& eltern)
{
    if (!daten)
        return false;
    for (const QString& format : zListe.Ablageformate) {
        if (daten->hasFormat(format)) {
            if (zListe.Ablegen)
                zListe.Ablegen(daten);
            // The view gets false whatever Ablegen answered, so it does not take the drop for a
            // move done by the model.
            return false;
        }
    }
    // A negative row means that the data holds no dragged row.
    const qint64 von = GezogeneZeile(daten);
    if (von < 0 || !zListe.Umordnen)
        return false;
    // The row under the drop names the target; below the last row, the last.
    qint64 nach = eltern.isValid() ? eltern.row() : zeile;
    // Without a valid parent the target is zeile, which Qt sets to -1 on open space. With five
    // rows, both -1 and 5 become row 4.
    if (nach < 0 || nach >= Zeilenzahl())
        nach = Zeilenzahl() - 1;
    zListe.Umordnen(von, nach);
    return false;
}

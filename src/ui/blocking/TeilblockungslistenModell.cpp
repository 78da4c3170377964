/*
 * Lists the part-blockings of whichever blocking the controller has selected, read through
 * zSteuerung at each call, so the rows follow a change of selection without copying. With no
 * blocking selected the list is empty. The controller must outlive the model.
 */
#include "ui/blocking/TeilblockungslistenModell.h"

#include "ui/blocking/BlockSteuerung.h"

namespace
{
QList<ListenSpalte> Spalten()
{
    ListenSpalte position;
    position.Ueberschrift = QStringLiteral(" ");
    position.Versteckt = true;
    ListenSpalte name;
    name.Ueberschrift = QStringLiteral("Bezeichnung");
    ListenSpalte bloecke;
    bloecke.Ueberschrift = QStringLiteral("Blöcke");
    bloecke.Ausrichtung = Qt::AlignCenter;
    return {position, name, bloecke};
}
} // namespace

TeilblockungslistenModell::TeilblockungslistenModell(const BlockSteuerung& steuerung, QObject* parent)
    : ZiehbaresListenModell(Spalten(), parent)
    , zSteuerung(steuerung)
{
}

qint64 TeilblockungslistenModell::Zeilenzahl() const
{
    // TeilBlockungMax is the last index, so a value of 1 gives two rows.
    return zSteuerung.zBlockung ? zSteuerung.zBlockung->TeilBlockungMax() + 1 : 0;
}

QString TeilblockungslistenModell::Text(qint64 zeile, qint64 spalte) const
{
    if (!zSteuerung.zBlockung)
        return {};
    const TeilblockungPtr t = zSteuerung.zBlockung->TeilBlockungZeigen(zeile);
    if (!t)
        return {};
    switch (spalte) {
    // The position is the row number itself, so after reordering it names the new place.
    case Position: return QString::number(zeile);
    case Name: return t->Bezeichnung;
    case Bloecke: return QString::number(t->Blockzahl);
    default: return {};
    }
}

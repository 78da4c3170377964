/*
 * Shows the courses of the current exam block and carries them by drag and drop. The model refills
 * its rows from the controller and packs a dragged row as its index together with the controller's
 * Zielstand at that moment. The view compares that value when a row is moved within the list and
 * passes it along when something arrives from the course tree, so a drag begun under another
 * Zielstand changes nothing. The view itself alters no data: the controller does the inserting and
 * moving.
 */
#include "ui/exams/Klausurkursliste.h"

#include "ui/exams/Klausursteuerung.h"

#include <QDragEnterEvent>
#include <QMimeData>

namespace
{
QList<ListenSpalte> Spalten()
{
    // The columns match the rows built by UpdateKlausurkurse: running number, course name, then
    // the numbers of Teilblockung, Kursgruppe and course. Those last three are kept but hidden.
    QList<ListenSpalte> spalten(5);
    spalten[0].Ausrichtung = Qt::AlignRight | Qt::AlignVCenter;
    for (int i = 2; i < 5; ++i)
        spalten[i].Versteckt = true;
    return spalten;
}

qint64 Stand(const QMimeData* daten)
{
    // Without the property the result is -1; converting the invalid variant directly would give 0.
    const QVariant stand = daten->property("Zielstand");
    return stand.isValid() ? stand.toLongLong() : -1;
}
} // namespace

Klausurkursmodell::Klausurkursmodell(Klausursteuerung& steuerung, QObject* parent)
    : Listeninhalt(Spalten(), parent)
    , zSteuerung(steuerung)
{
}

void Klausurkursmodell::Fuellen()
{
    Neuaufbau([this] {
        AllesLoeschen();
        for (const QStringList& zeile : zSteuerung.Klausurkurse())
            NeueZeile(zeile);
    });
}

Qt::ItemFlags Klausurkursmodell::flags(const QModelIndex& index) const
{
    // The invalid index stands for the area without rows, which takes drops but has nothing to
    // drag.
    Qt::ItemFlags f = Listeninhalt::flags(index) | Qt::ItemIsDropEnabled;
    if (index.isValid())
        f |= Qt::ItemIsDragEnabled;
    return f;
}

QStringList Klausurkursmodell::mimeTypes() const
{
    return {Klausursteuerung::TypKursAusBlock};
}

QMimeData* Klausurkursmodell::mimeData(const QModelIndexList& indexes) const
{
    if (indexes.isEmpty())
        return nullptr;
    auto* daten = new QMimeData();
    // Only the row of the first index travels, counted from 0: the third row is sent as "2".
    daten->setData(Klausursteuerung::TypKursAusBlock, QByteArray::number(indexes.first().row()));
    daten->setProperty("Zielstand", zSteuerung.Zielstand());
    return daten;
}

Klausurkursliste::Klausurkursliste(Klausursteuerung& steuerung, QWidget* parent)
    : Listenfeld(parent)
    , zSteuerung(steuerung)
{
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::CopyAction);
}

bool Klausurkursliste::Annehmbar(const QMimeData* daten) const
{
    return daten->hasFormat(Klausursteuerung::TypKurs) || daten->hasFormat(Klausursteuerung::TypKursblock) ||
        daten->hasFormat(Klausursteuerung::TypKursAusBlock);
}

void Klausurkursliste::dragEnterEvent(QDragEnterEvent* ereignis)
{
    if (Annehmbar(ereignis->mimeData()))
        ereignis->acceptProposedAction();
    else
        ereignis->ignore();
}

void Klausurkursliste::dragMoveEvent(QDragMoveEvent* ereignis)
{
    if (Annehmbar(ereignis->mimeData()))
        ereignis->acceptProposedAction();
    else
        ereignis->ignore();
}

void Klausurkursliste::dropEvent(QDropEvent* ereignis)
{
    const QMimeData* daten = ereignis->mimeData();
    // Reporting a copy keeps the source view from removing its dragged rows, as it would after a
    // move.
    ereignis->setDropAction(Qt::CopyAction);
    ereignis->accept();
    if (daten->hasFormat(Klausursteuerung::TypKursAusBlock)) {
        // A row of this list moved within it: to the row under the pointer,
        // or to the end below the last row.
        if (Stand(daten) != zSteuerung.Zielstand())
            return;
        const QModelIndex ziel = indexAt(ereignis->position().toPoint());
        // With four rows, a drop below them gives 3. An empty list gives -1, which KursVerschieben
        // refuses.
        const qint64 nach = ziel.isValid() ? ziel.row() : model()->rowCount() - 1;
        bool zahl = false;
        const qint64 von = daten->data(Klausursteuerung::TypKursAusBlock).toLongLong(&zahl);
        // The controller rebuilds the row texts during the move, so the row is selected only
        // afterwards, at its new index.
        if (zahl && zSteuerung.KursVerschieben(von, nach))
            ZeileAuswaehlen(nach);
        return;
    }
    for (const QString& typ : {Klausursteuerung::TypKurs, Klausursteuerung::TypKursblock})
        if (daten->hasFormat(typ)) {
            zSteuerung.KursAblegen(typ, QString::fromUtf8(daten->data(typ)), Stand(daten));
            return;
        }
}

#pragma once

#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"

class Klausursteuerung;

// The rows of the block list, dragged out as "kuvra.kursausklausurblock"
// with their index in the block.
class Klausurkursmodell : public Listeninhalt
{
    Q_OBJECT
public:
    Klausurkursmodell(Klausursteuerung& steuerung, QObject* parent);

    // Refills the rows from the controller.
    void Fuellen();

    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }

private:
    Klausursteuerung& zSteuerung;
};

// The block list: takes single courses and whole timetable blocks from the
// course tree and reorders its own rows.
class Klausurkursliste : public Listenfeld
{
    Q_OBJECT
public:
    Klausurkursliste(Klausursteuerung& steuerung, QWidget* parent);

protected:
    void dragEnterEvent(QDragEnterEvent* ereignis) override;
    void dragMoveEvent(QDragMoveEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;

private:
    bool Annehmbar(const QMimeData* daten) const;

    Klausursteuerung& zSteuerung;
};

#pragma once

#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"

#include <QPoint>
#include <QString>
#include <QTreeWidget>
#include <QtGlobal>

#include <functional>

class QMimeData;
class Stundenplanraster;

// The drag types of the blocks-and-courses list, dropped onto the grid.
namespace Plantypen
{
inline const QString Block = QStringLiteral("kuvra.planblock");
inline const QString Kurs = QStringLiteral("kuvra.plankurs");
} // namespace Plantypen

// The grid's table model: one row per lesson, column 0 the lesson number, the
// day cells without text; each day cell holds its set of marks (MarkenRolle),
// from which the window draws it.
class Rastermodell : public ListenModell
{
    Q_OBJECT
public:
    static constexpr int MarkenRolle = TiefeRolle + 8;

    Rastermodell(const Stundenplanraster& raster, QObject* parent);
    qint64 Zeilenzahl() const override;
    QString Text(qint64 zeile, qint64 spalte) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    const Stundenplanraster& zRaster;
};

// The timetable grid: a list box that takes the two drag types and hands
// the drop with its position in the viewport to the window.
class Stundenplangitter : public Listenfeld
{
    Q_OBJECT
public:
    explicit Stundenplangitter(QWidget* parent);
    std::function<void(const QMimeData*, const QPoint&)> BeimAblegen;

protected:
    void dragEnterEvent(QDragEnterEvent* ereignis) override;
    void dragMoveEvent(QDragMoveEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;
};

// The roles of a row of the blocks-and-courses list: the numbers that tie it
// to the working copy, as decimal texts, by the list's column numbers.
namespace Listenrolle
{
constexpr int Teil = Qt::UserRole + 1;   // part-blocking position
constexpr int Art = Qt::UserRole + 2;    // "0" part-blocking, "1" block, "2" course
constexpr int Block = Qt::UserRole + 3;  // block number; blocks of a part-blocking row
constexpr int Gruppe = Qt::UserRole + 4; // course-group position; course rows of a block row
constexpr int Kurs = Qt::UserRole + 5;   // course number
inline int Spalte(int spalte)
{
    return Qt::UserRole + spalte;
}
} // namespace Listenrolle

// The blocks-and-courses list. A row is dragged through the window, which
// gives its payload (or refuses); a press with the Control key goes to the
// window first.
class Blockliste : public QTreeWidget
{
    Q_OBJECT
public:
    explicit Blockliste(QWidget* parent);

    // The payload of a row, or nullptr for a row that is not dragged.
    std::function<QMimeData*(QTreeWidgetItem*)> Nutzlast;
    // A press with the Control key held; true consumes it.
    std::function<bool(QTreeWidgetItem*)> SteuerungKlick;
    // Where the centre of the drag's rectangle lies from the pointer; the
    // window reads it on the drop.
    QPoint ZiehVersatz() const { return zVersatz; }

    static constexpr int AblageBreite = 110;

protected:
    void mousePressEvent(QMouseEvent* ereignis) override;
    void startDrag(Qt::DropActions aktionen) override;

private:
    QPoint zGriff;
    QPoint zVersatz;
};

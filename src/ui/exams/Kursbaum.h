#pragma once

#include <QAbstractItemModel>
#include <QStyledItemDelegate>
#include <QTreeView>

#include <functional>

class Klausursteuerung;
struct Kursknoten;

// The course tree's item model over the controller's tree rows: part-blockings,
// their timetable blocks and "nicht geblockt", and the courses with their
// rating. The hidden cells of a row are roles.
class Kursbaummodell : public QAbstractItemModel
{
    Q_OBJECT
public:
    enum Rolle {
        ArtRolle = Qt::UserRole + 1, // 0 part-blocking, 1 block, 2 course
        TeilblockungRolle,
        BlockRolle,
        KursgruppeRolle,
        KursRolle,
        SchuelerRolle,
        OrdnerRolle,
        ZustandRolle,
    };

    explicit Kursbaummodell(Klausursteuerung& steuerung, QObject* parent = nullptr);

    // The row behind an index; nullptr for the root.
    const Kursknoten* Knoten(const QModelIndex& index) const;
    // Around the controller's rebuild of its tree, and after it rated the
    // courses anew.
    void Abbau();
    void Neuaufbau();
    // The children of an opened row, built anew from the blocking and the plan.
    void KinderNeu(const QModelIndex& index);
    void ZustaendeGeaendert();
    // The background of a row: white, or by the rating of a course row.
    static QColor Hintergrund(const Kursknoten& knoten);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    // Dropped rows are copied: the tree's rows stay until the window rebuilds it.
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }

private:
    void Geaendert(const QModelIndex& eltern);

    Klausursteuerung& zSteuerung;
};

// Paints column 0 in the row's colour, over the selection, with black text;
// part-blockings in bold.
class KursbaumDelegat : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The tree itself: a press opens or closes a folder row and explains yellow
// course rows; exam courses dragged out of the block list are dropped here.
class Kursbaumansicht : public QTreeView
{
    Q_OBJECT
public:
    explicit Kursbaumansicht(Klausursteuerung& steuerung, QWidget* parent = nullptr);

    // Chooses an entry of a pop-up menu; the window shows a menu, tests answer.
    std::function<QString(const QStringList&, const QPoint&)> MenueWahl;
    // Presses a row as a click would (the press handling of the tree).
    bool ZeileDruecken(const QModelIndex& index);
    // The context menu of the row at a point of the viewport.
    void Kontextmenue(const QPoint& punkt);
    // Opens every row of a freshly built tree without building them again.
    void AllesAufklappen();

protected:
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    void contextMenuEvent(QContextMenuEvent* ereignis) override;
    void dragEnterEvent(QDragEnterEvent* ereignis) override;
    void dragMoveEvent(QDragMoveEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;

private:
    void Aufgeklappt(const QModelIndex& index);

    Klausursteuerung& zSteuerung;
    // While the window opens rows itself, they are not built again.
    bool zSelbst = false;
};

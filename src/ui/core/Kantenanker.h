#pragma once

#include <QFlags>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSize>

#include <vector>

class QWidget;

// The locked edges of the controls of a window laid out from design data. A
// locked edge keeps its distance to the same edge of the control's parent
// when the parent changes size: locked left and right, the control stretches
// with its parent's width; locked right only, it moves with the right edge;
// likewise top and bottom. A control without locks keeps its place relative
// to its parent's top-left corner and is not recorded at all.
//
// The anchor applies each change of a parent's size to the present geometry
// of its children, so a control that the window's code moves or sizes at run
// time keeps following its locks from there.
class Kantenanker : public QObject
{
    Q_OBJECT
public:
    enum Kante { Links = 1, Oben = 2, Rechts = 4, Unten = 8 };
    Q_DECLARE_FLAGS(Kanten, Kante)

    explicit Kantenanker(QObject* parent = nullptr);

    // Records the control's locks; its parent's present size is the size the
    // control's geometry belongs to.
    void Binden(QWidget* steuerelement, Kanten kanten);
    Kanten KantenVon(const QWidget* steuerelement) const;
    // Brings every recorded control up to its parent's present size. The
    // anchor runs it on every resize of a recorded parent; hidden controls
    // get no resize events of their own, so the pass walks all parents,
    // outer ones first.
    void Anwenden();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    struct Gebunden
    {
        QPointer<QWidget> steuerelement;
        Kanten kanten;
    };
    struct Eltern
    {
        QSize groesse;
        std::vector<Gebunden> kinder;
    };
    void Anwenden(QWidget* eltern, Eltern& eintrag);

    // In the order of recording, so a parent comes before its own children.
    std::vector<QPointer<QWidget>> zReihenfolge;
    QHash<QObject*, Eltern> zEltern;
    bool zLaeuft = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Kantenanker::Kanten)

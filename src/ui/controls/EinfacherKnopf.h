#pragma once

#include <QWidget>
#include <QtGlobal>

// A small square button that draws one of five tool pictures scaled to its
// size: 1 add, 2 delete, 3 previous week, 4 today, 5 next week; any other
// kind shows only the outline. Disabled it is drawn at 30 % opacity. A
// release of the mouse button after a press on it raises Aktion, wherever the
// pointer then is.
class EinfacherKnopf : public QWidget
{
    Q_OBJECT

public:
    explicit EinfacherKnopf(QWidget* parent = nullptr);

    qint64 Typ() const { return zTyp; }
    void SetzeTyp(qint64 typ);
    // The picture's resource name of a kind; empty for any other kind.
    static QString Bildname(qint64 typ);

    QSize sizeHint() const override { return {30, 30}; }

signals:
    void Aktion();

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;

private:
    qint64 zTyp = 0;
    bool zGedrueckt = false;
};

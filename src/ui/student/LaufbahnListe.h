#pragma once

#include "ui/core/Listenfeld.h"

#include <QPoint>
#include <QtGlobal>

#include <functional>

// The grid of a course-path or admission tab: a list box whose presses carry
// their modifier keys to the panel, whose right-button press opens the
// cell's context menu instead of acting, and which reports the pointer's
// moves and its leaving for the tool cursor.
class LaufbahnListe : public Listenfeld
{
public:
    explicit LaufbahnListe(QWidget* parent = nullptr);

    // The modifiers of the press being handled.
    Qt::KeyboardModifiers Tasten() const { return zTasten; }

    std::function<void(qint64 zeile, qint64 spalte, const QPoint& global)> Kontextmenue;
    std::function<void(const QPoint& punkt)> MausBewegt;
    std::function<void()> MausVerlassen;

protected:
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void leaveEvent(QEvent* ereignis) override;
    void contextMenuEvent(QContextMenuEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;

private:
    Qt::KeyboardModifiers zTasten;
};

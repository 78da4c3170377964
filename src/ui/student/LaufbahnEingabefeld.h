#pragma once

#include <QLineEdit>
#include <QtGlobal>

#include <functional>

// The in-grid entry field of the course-path and admission grids: a
// single-line field laid over one cell. It remembers its cell (aktRow,
// aktColumn; column 0 for a subject code) and whether a key other than Tab
// and Return has reached it (Neu). Tab, Shift-Tab and Return never reach the
// text and never move the focus: they go to the grid (TabGedrueckt,
// ReturnGedrueckt), and so does the loss of the focus to another control.
class LaufbahnEingabefeld : public QLineEdit
{
public:
    explicit LaufbahnEingabefeld(QWidget* parent = nullptr);

    qint64 aktRow = 0;
    qint64 aktColumn = 0;
    bool Neu = false;

    std::function<void(bool rueckwaerts)> TabGedrueckt;
    std::function<void()> ReturnGedrueckt;
    std::function<void()> FokusVerloren;

protected:
    bool event(QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;
};

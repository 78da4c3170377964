#pragma once

#include <QList>
#include <QMenu>

class QAction;

// The Window menu ("Fenster") in one window's menu bar. It shows the message
// centre's one Window-menu model and follows every change of it: "Hilfe", a
// separator and one entry per registered window. Opening the menu lets the
// message centre enable the entries; choosing an entry brings its window to
// the front.
class FensterMenueAnsicht : public QMenu
{
    Q_OBJECT
public:
    explicit FensterMenueAnsicht(QWidget* parent = nullptr);

    // The action of window entry k, nullptr outside the entries.
    QAction* EintragAktion(qint64 k) const;

private:
    void Abgleichen();

    QList<QAction*> zEintraege;
};

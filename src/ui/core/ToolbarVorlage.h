#pragma once

#include <QToolBar>
#include <QtGlobal>

class QAction;

// The toolbar of every window that has one. It brings one fixed button, the
// help button "Hilfe"; the window inserts its own buttons in front of it (at
// index 0, the last of them first), so the help button stays the last one.
// The window reacts to Pressed: for "ToolItemHilfe" it opens the help page
// of its topic.
class ToolbarVorlage : public QToolBar
{
    Q_OBJECT
public:
    explicit ToolbarVorlage(QWidget* parent = nullptr);

    // The help button, owned by the toolbar.
    QAction* ToolItemHilfe = nullptr;

    // Inserts a button at a position counted from 0; a position beyond the
    // end appends it. The toolbar takes the button over.
    void AddButtonAt(qint64 position, QAction* button);
    void AddButton(QAction* button);
    // The button at a position; nullptr outside the toolbar.
    QAction* ButtonAt(qint64 position) const;
    qint64 Count() const;
    void RemoveButtonAt(qint64 position);

signals:
    void Pressed(QAction* item);
};

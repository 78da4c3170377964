#pragma once

#include <QToolBar>
#include <QtGlobal>

class QAction;
class QMainWindow;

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
    // Inserts the buttons, in their order, in front of the help button.
    void VorHilfeEinfuegen(const QList<QAction*>& knoepfe);

    // The toolbar "ToolbarWerkzeuge" at the top edge of the window; it does
    // not float.
    static ToolbarVorlage* Anlegen(QMainWindow* fenster);
    // Buttons for VorHilfeEinfuegen, owned by the toolbar. Knopf shows the
    // registered picture `bild` over its caption; a checkable one stays pressed.
    QAction* Knopf(const char* name, const QString& text, const char* bild, bool umschaltbar);
    // A dividing line between two groups of buttons.
    QAction* Trennstrich();
    // A gap that takes up the free width, so that what follows it stands at
    // the right edge.
    QAction* Dehnung();

signals:
    void Pressed(QAction* item);
};

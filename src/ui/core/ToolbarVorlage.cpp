/*
 * Provides a toolbar whose buttons are addressed by position and which starts out with a help
 * button at its end. Insertion goes through AddButtonAt, and a triggered action is passed on as
 * Pressed. Anlegen docks a new toolbar in a window; the factory methods only create actions, which
 * appear once they are inserted, for example with VorHilfeEinfuegen.
 */
#include "ui/core/ToolbarVorlage.h"

#include "ui/core/Bildressourcen.h"

#include <QAction>
#include <QIcon>
#include <QMainWindow>
#include <QSizePolicy>
#include <QWidgetAction>

ToolbarVorlage::ToolbarVorlage(QWidget* parent)
    : QToolBar(parent)
{
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setMovable(false);

    ToolItemHilfe = new QAction(this);
    ToolItemHilfe->setObjectName(QStringLiteral("ToolItemHilfe"));
    ToolItemHilfe->setText(QStringLiteral("Hilfe"));
    ToolItemHilfe->setEnabled(true);
    ToolItemHilfe->setToolTip(QString());
    ToolItemHilfe->setIcon(QIcon(Bildressourcen::Bild(QStringLiteral("ToolHilfe.png"))));
    AddButton(ToolItemHilfe);

    connect(this, &QToolBar::actionTriggered, this, &ToolbarVorlage::Pressed);
}

void ToolbarVorlage::AddButtonAt(qint64 position, QAction* button)
{
    if (button == nullptr)
        return;
    // Only an action without a parent is adopted; one that already has an owner keeps it, and that
    // owner decides its lifetime.
    if (button->parent() == nullptr)
        button->setParent(this);
    // A position without a button, negative ones included, gives null here, and the button is then
    // appended.
    QAction* vor = ButtonAt(position);
    if (vor != nullptr)
        insertAction(vor, button);
    else
        addAction(button);
}

void ToolbarVorlage::AddButton(QAction* button)
{
    AddButtonAt(Count(), button);
}

QAction* ToolbarVorlage::ButtonAt(qint64 position) const
{
    const QList<QAction*> knoepfe = actions();
    if (position < 0 || position >= knoepfe.size())
        return nullptr;
    return knoepfe.at(position);
}

qint64 ToolbarVorlage::Count() const
{
    return actions().size();
}

void ToolbarVorlage::RemoveButtonAt(qint64 position)
{
    // removeAction() takes the button off the bar without deleting it; its parent still owns it.
    if (QAction* knopf = ButtonAt(position))
        removeAction(knopf);
}

void ToolbarVorlage::VorHilfeEinfuegen(const QList<QAction*>& knoepfe)
{
    // Count() is read again for each button, which preserves their order. With only the help
    // button present, the first goes to position 0 and the second to 1, and help moves on to 2.
    for (QAction* knopf : knoepfe)
        AddButtonAt(Count() - 1, knopf);
}

ToolbarVorlage* ToolbarVorlage::Anlegen(QMainWindow* fenster)
{
    auto* leiste = new ToolbarVorlage(fenster);
    leiste->setObjectName(QStringLiteral("ToolbarWerkzeuge"));
    leiste->setFloatable(false);
    fenster->addToolBar(Qt::TopToolBarArea, leiste);
    return leiste;
}

QAction* ToolbarVorlage::Knopf(const char* name, const QString& text, const char* bild, bool umschaltbar)
{
    auto* a = new QAction(QIcon(Bildressourcen::Bild(QLatin1String(bild))), text, this);
    a->setObjectName(QLatin1String(name));
    a->setCheckable(umschaltbar);
    return a;
}

QAction* ToolbarVorlage::Trennstrich()
{
    auto* a = new QAction(this);
    a->setSeparator(true);
    return a;
}

QAction* ToolbarVorlage::Dehnung()
{
    auto* a = new QWidgetAction(this);
    auto* platz = new QWidget();
    platz->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The action takes ownership of the spacer widget, which is why that was created without a
    // parent.
    a->setDefaultWidget(platz);
    return a;
}

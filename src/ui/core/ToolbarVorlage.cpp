#include "ui/core/ToolbarVorlage.h"

#include "ui/core/Bildressourcen.h"

#include <QAction>
#include <QIcon>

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
    if (button->parent() == nullptr)
        button->setParent(this);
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
    if (QAction* knopf = ButtonAt(position))
        removeAction(knopf);
}

#pragma once

#include <QList>
#include <QString>

class QMenu;

// One entry of a pop-up menu as the menu models compute it: a choosable item
// with its caption and check mark, or a separator line. The caption is what
// the caller reads back from the chosen item.
struct MenueEintrag
{
    QString Text;
    bool Haken = false;
    bool Trenner = false;

    static MenueEintrag Punkt(const QString& text, bool haken = false) { return {text, haken, false}; }
    static MenueEintrag Linie() { return {QStringLiteral("-"), false, true}; }

    bool operator==(const MenueEintrag&) const = default;
};

// Appends the entries to the menu after its present items: separators as
// separator lines, items as actions, those with a check mark checkable and
// checked.
void MenueEintraegeAnfuegen(QMenu& menue, const QList<MenueEintrag>& eintraege);

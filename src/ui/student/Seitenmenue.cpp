/*
 * Keeps one program-wide answer function: Zeigen asks it first and runs the real menu, blocking
 * until it closes, only while that function is empty.
 */
#include "ui/student/Seitenmenue.h"

#include <QAction>
#include <QMenu>

namespace Seitenmenue
{
namespace
{
Auswahl& Installiert()
{
    static Auswahl auswahl;
    return auswahl;
}
} // namespace

void Setzen(Auswahl auswahl)
{
    Installiert() = std::move(auswahl);
}

std::optional<QString> Zeigen(QMenu& menue, const QPoint& wo)
{
    if (const Auswahl& auswahl = Installiert())
        return auswahl(menue, wo);
    if (QAction* eintrag = menue.exec(wo))
        return eintrag->text();
    return std::nullopt;
}
} // namespace Seitenmenue

// The controls of the blocking window, in their fixed creation order: four
// runs of 30, 30, 30 and 3 controls, every member of a control set counting
// as one. Places are window coordinates; locks name the edges that keep
// their distance to the parent's same edge.
#include "ui/blocking/BlockFenster.h"

#include "ui/blocking/SourceList.h"
#include "ui/controls/AuswahlListbox.h"
#include "ui/controls/MarkierungenListbox.h"
#include "ui/core/Entwurf.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Seitenpanel.h"
#include "ui/core/ToolbarVorlage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Entwurf;

namespace
{
constexpr Kantenanker::Kante L = Kantenanker::Links;
constexpr Kantenanker::Kante T = Kantenanker::Oben;
constexpr Kantenanker::Kante R = Kantenanker::Rechts;
constexpr Kantenanker::Kante B = Kantenanker::Unten;

constexpr QRect Platz(int links, int oben, int breite, int hoehe)
{
    return {links, oben, breite, hoehe};
}

} // namespace

void BlockFenster::_CreateControls0()
{
    e.Panel =
        Platzieren(new Seitenpanel({QStringLiteral("Blockungen"), QStringLiteral("Kurse"), QStringLiteral("Blocken"),
                                    QStringLiteral("Verteilen"), QStringLiteral("Schüler")},
                                   zInhalt),
                   "Panel", Platz(20, 0, 785, 516), L | T | R | B);
    e.Panel->setFont(Systemschrift());
    e.Panel->SeitenAnordnen();
    connect(e.Panel, &Seitenpanel::PanelChanged, this, [this] { Panel_PanelChanged(e.Panel); });
}

void BlockFenster::_CreateControls1() { }

void BlockFenster::_CreateControls2() { }

void BlockFenster::_CreateControls3() { }

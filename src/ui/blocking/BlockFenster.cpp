#include "ui/blocking/BlockFenster.h"

#include "ui/blocking/SourceList.h"
#include "ui/core/Seitenpanel.h"
#include "ui/core/ToolbarVorlage.h"

#include <QLayout>

BlockFenster::BlockFenster()
    : Nachrichtenfenster(QStringLiteral("Blocken"))
    , zAnker(new Kantenanker(this))
{
    _Layout();
    CreateControls();
    // The window opens at its design size, which is also its least size.
    layout()->activate();
    resize(minimumSize());
}

BlockFenster::~BlockFenster() = default;

void BlockFenster::_Layout()
{
    // A document window with title bar, close and minimise buttons; it never
    // maximises nor goes full screen.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    zInhalt = new QWidget(this);
    zInhalt->setObjectName(QStringLiteral("Inhalt"));
    zInhalt->setMinimumSize(Designbreite, Designhoehe);
    zInhalt->setMaximumSize(Hoechstmass, Hoechstmass);
    zInhalt->resize(Designbreite, Designhoehe);
    setCentralWidget(zInhalt);
    // The window follows its content's least and greatest size.
    layout()->setSizeConstraint(QLayout::SetMinAndMaxSize);
}

void BlockFenster::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    _CreateControls3();
}

QRect BlockFenster::Fensterrechteck(const QWidget* steuerelement) const
{
    if (steuerelement == nullptr)
        return {};
    const QWidget* eltern = steuerelement->parentWidget();
    const QPoint ursprung = eltern == zInhalt || eltern == nullptr ? QPoint() : eltern->mapTo(zInhalt, QPoint());
    return steuerelement->geometry().translated(ursprung);
}

Kantenanker::Kanten BlockFenster::Kanten(const QWidget* steuerelement) const
{
    return zAnker->KantenVon(steuerelement);
}

bool BlockFenster::MOrganisationsfensterGeoeffnet()
{
    return true;
}

void BlockFenster::PanelWechseln(qint64) { }

void BlockFenster::Panel_PanelChanged(Seitenpanel* panel)
{
    PanelWechseln(panel->SelectedPanelIndex());
}

QWidget* BlockFenster::Seite(qint64 seite) const
{
    return e.Panel->Seite(seite - 1);
}

void BlockFenster::PlatzierenIn(QWidget* steuerelement, const char* name, const QRect& fenster,
                                Kantenanker::Kanten kanten)
{
    steuerelement->setObjectName(QLatin1String(name));
    QWidget* eltern = steuerelement->parentWidget();
    const QPoint ursprung = eltern == zInhalt ? QPoint() : eltern->mapTo(zInhalt, QPoint());
    steuerelement->setGeometry(fenster.translated(-ursprung));
    zAnker->Binden(steuerelement, kanten);
}

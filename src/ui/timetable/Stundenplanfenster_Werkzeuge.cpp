// The timetable window's toolbar: the view switch, the three grid tools,
// emptying the shown version, the plan versions, saving and help.
#include "ui/timetable/Stundenplanfenster.h"

#include "core/Hilfsmittel.h"
#include "core/Modales.h"
#include "ui/core/Bildressourcen.h"
#include "ui/core/ToolbarVorlage.h"
#include "ui/timetable/Stundenplansteuerelemente.h"

#include <QAction>
#include <QComboBox>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QToolButton>
#include <QWidgetAction>

#include <utility>

namespace
{
// A small timetable: a frame with rows and columns.
void Raster(QPainter& p, const QColor& fuellung)
{
    p.setPen(QPen(QColor(0x303030), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3, 4, 26, 24));
    p.setBrush(fuellung);
    p.drawRect(QRectF(3, 4, 26, 6));
    for (int x : {11, 19})
        p.drawLine(QPointF(x + 0.5, 10), QPointF(x + 0.5, 28));
    for (int y : {16, 22})
        p.drawLine(QPointF(3, y + 0.5), QPointF(29, y + 0.5));
}

void Stift(QPainter& p, const QColor& farbe)
{
    p.save();
    p.translate(18, 16);
    p.rotate(45);
    p.setPen(QPen(QColor(0x303030), 1.2));
    p.setBrush(farbe);
    p.drawRect(QRectF(-3, -12, 6, 18));
    QPainterPath spitze;
    spitze.moveTo(-3, 6);
    spitze.lineTo(3, 6);
    spitze.lineTo(0, 11);
    spitze.closeSubpath();
    p.setBrush(QColor(0xf0d0a0));
    p.drawPath(spitze);
    p.restore();
}

void Registrieren()
{
    static bool fertig = false;
    if (fertig)
        return;
    fertig = true;
    const auto bild = [](const char* name, Bildressourcen::Zeichnung z) {
        Bildressourcen::RegistrierenGezeichnet(QLatin1String(name), std::move(z));
    };
    bild("ToolPlanKurse", [](QPainter& p) {
        Raster(p, QColor(0x3a7bd5));
        p.setPen(QPen(QColor(0x1d4e89), 2));
        for (int y : {13, 19, 25})
            p.drawLine(QPointF(13, y), QPointF(27, y));
    });
    bild("ToolPlanBloecke", [](QPainter& p) {
        Raster(p, QColor(0x3a7bd5));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xf5d33a));
        p.drawRect(QRectF(12, 11, 7, 5));
        p.drawRect(QRectF(20, 17, 9, 5));
    });
    bild("ToolPlanStift", [](QPainter& p) { Stift(p, QColor(0x3aa55a)); });
    bild("ToolPlanSetzen", [](QPainter& p) {
        p.setPen(QPen(QColor(0x303030), 1.2));
        p.setBrush(QColor(0xc8a060));
        p.drawRect(QRectF(7, 4, 18, 24));
        p.setBrush(QColor(0x303030));
        p.drawEllipse(QRectF(19, 15, 3, 3));
    });
    bild("ToolPlanRadieren", &Bildressourcen::Radiergummi);
    bild("ToolPlanLoeschen", [](QPainter& p) {
        Raster(p, QColor(0xa0a0a0));
        p.setPen(QPen(QColor(0xd03030), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 9), QPointF(26, 27));
        p.drawLine(QPointF(26, 9), QPointF(8, 27));
    });
    bild("ToolPlanVersion", [](QPainter& p) {
        p.setPen(QPen(QColor(0x303030), 1.2));
        p.setBrush(QColor(0xd8d8d8));
        p.drawRect(QRectF(9, 3, 20, 20));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3, 9, 20, 20));
        p.setPen(QPen(QColor(0x1d4e89), 2));
        for (int y : {15, 20, 25})
            p.drawLine(QPointF(6, y), QPointF(20, y));
    });
    bild("ToolPlanSichern", [](QPainter& p) {
        p.setPen(QPen(QColor(0x1d2f5a), 1.5));
        p.setBrush(QColor(0x3a5ba5));
        p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 5, 14, 8));
        p.drawRect(QRectF(8, 18, 16, 9));
    });
}

// A narrow fixed gap between two groups of buttons.
QAction* Luecke(QObject* eltern)
{
    auto* a = new QWidgetAction(eltern);
    auto* platz = new QWidget();
    platz->setFixedWidth(12);
    a->setDefaultWidget(platz);
    return a;
}
} // namespace

void Stundenplanfenster::ToolbarInit()
{
    Registrieren();
    ToolbarWerkzeuge = ToolbarVorlage::Anlegen(this);

    zToolPlan = ToolbarWerkzeuge->Knopf("ToolItemPlan", QStringLiteral("Kurse"), "ToolPlanKurse", false);
    zToolWerkzeugSetzen =
        ToolbarWerkzeuge->Knopf("ToolItemWerkzeugSetzen", QStringLiteral("Stunden setzen"), "ToolPlanStift", true);
    zToolWerkzeugRaum =
        ToolbarWerkzeuge->Knopf("ToolItemWerkzeugRaum", QStringLiteral("Räume setzen"), "ToolPlanSetzen", true);
    zToolWerkzeugRadieren = ToolbarWerkzeuge->Knopf("ToolItemWerkzeugRadieren", QStringLiteral("Stunden löschen"),
                                                    "ToolPlanRadieren", true);
    zToolLoeschen =
        ToolbarWerkzeuge->Knopf("ToolItemPlanLoeschen", QStringLiteral("Plan löschen"), "ToolPlanLoeschen", false);
    zToolVersionen =
        ToolbarWerkzeuge->Knopf("ToolItemPlanVersionen", QStringLiteral("Planversionen"), "ToolPlanVersion", false);
    zVersionsmenue = new QMenu(this);
    zMenueNeueVersion = zVersionsmenue->addAction(QStringLiteral("Neue Version"));
    zMenueVersionLoeschen = zVersionsmenue->addAction(QStringLiteral("Version löschen"));
    zMenueNeueVersion->setEnabled(false);
    zMenueVersionLoeschen->setEnabled(false);
    zToolVersionen->setMenu(zVersionsmenue);
    zToolSichern = ToolbarWerkzeuge->Knopf("ToolItemSichern", QStringLiteral("Sichern"), "ToolPlanSichern", false);
    zToolSichern->setEnabled(false);

    ToolbarWerkzeuge->VorHilfeEinfuegen({zToolPlan, Luecke(ToolbarWerkzeuge), zToolWerkzeugSetzen, zToolWerkzeugRaum,
                                         zToolWerkzeugRadieren, Luecke(ToolbarWerkzeuge), zToolLoeschen, zToolVersionen,
                                         ToolbarWerkzeuge->Dehnung(), zToolSichern, ToolbarWerkzeuge->Dehnung()});
    // The versions open their menu at once, like a pop-up button.
    if (auto* knopf = qobject_cast<QToolButton*>(ToolbarWerkzeuge->widgetForAction(zToolVersionen)))
        knopf->setPopupMode(QToolButton::InstantPopup);
    connect(ToolbarWerkzeuge, &ToolbarVorlage::Pressed, this, &Stundenplanfenster::ToolbarWerkzeuge_Pressed);
    connect(zVersionsmenue, &QMenu::triggered, this, &Stundenplanfenster::ToolbarWerkzeuge_MenuItemSelected);
}

void Stundenplanfenster::ToolbarToggle()
{
    if (zPlanKomplett) {
        zToolPlan->setText(QStringLiteral("Blöcke"));
        zToolPlan->setIcon(QIcon(Bildressourcen::Bild(QStringLiteral("ToolPlanBloecke"))));
    } else {
        zToolPlan->setText(QStringLiteral("Kurse"));
        zToolPlan->setIcon(QIcon(Bildressourcen::Bild(QStringLiteral("ToolPlanKurse"))));
    }
    zToolWerkzeugRaum->setChecked(zRaumEintragen);
    zToolWerkzeugRadieren->setChecked(zStundenLoeschen);
    zToolWerkzeugSetzen->setChecked(zStundenSetzen);
    const qint64 versionen = zBlockung ? zBlockung->PlanVersionen : 0;
    zMenueNeueVersion->setEnabled(versionen == 1);
    zMenueVersionLoeschen->setEnabled(versionen > 1);
}

void Stundenplanfenster::ToolbarWerkzeuge_Pressed(QAction* item)
{
    const QString name = item ? item->objectName() : QString();
    if (name == QLatin1String("ToolItemPlan")) {
        Ansichtwechseln();
    } else if (name == QLatin1String("ToolItemWerkzeugSetzen")) {
        zStundenSetzen = !zStundenSetzen;
        zRaumEintragen = zStundenLoeschen = false;
        ToolbarToggle();
    } else if (name == QLatin1String("ToolItemWerkzeugRaum")) {
        zStundenSetzen = zStundenLoeschen = false;
        zRaumEintragen = !zRaumEintragen;
        ToolbarToggle();
    } else if (name == QLatin1String("ToolItemWerkzeugRadieren")) {
        zRaumEintragen = zStundenSetzen = false;
        zStundenLoeschen = !zStundenLoeschen;
        ToolbarToggle();
    } else if (name == QLatin1String("ToolItemPlanLoeschen")) {
        PlanLoeschen();
    } else if (name == QLatin1String("ToolItemSichern")) {
        Sichern(false);
    } else if (name == QLatin1String("ToolItemHilfe")) {
        Hilfsmittel::ZeigeHilfe(QStringLiteral("organisation-stundenplan"));
    }
}

void Stundenplanfenster::Ansichtwechseln()
{
    zPlanKomplett = !zPlanKomplett;
    ToolbarToggle();
    HoeheFestlegen();
    if (zPlanKomplett) {
        ListBoxPlan->SetzeZeilenhoehe(int(zRaster.zZeilenHoehe));
        ListBoxPlan->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    } else {
        ListBoxPlan->SetzeZeilenhoehe(int(Stundenplanraster::MinZeilenhoehe));
        ListBoxPlan->verticalScrollBar()->setValue(0);
        ListBoxPlan->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    ListBoxPlan->viewport()->update();
}

void Stundenplanfenster::PlanLoeschen()
{
    // Return keeps the plan: "Nein" is the default.
    if (Modales::NeinJa(QStringLiteral("Plan löschen?"),
                        QStringLiteral("Soll der Stundenplan komplett entleert werden?"), QString()))
        return;
    // Without a working copy there is nothing to empty.
    if (!zBlockung)
        return;
    zRaster.PlanLeeren();
    Geaendert(true);
    zPlanKomplett = false;
    ToolbarToggle();
    UpdatePlan();
}

void Stundenplanfenster::NeueVersion()
{
    if (!zBlockung)
        return;
    const qint64 vorher = zBlockung->PlanVersionen;
    zBlockung->ErzeugeNeuePlanVersion(zPlanVersion);
    if (zBlockung->PlanVersionen == vorher)
        return;
    {
        const QSignalBlocker sperre(PopupVersion);
        PopupVersion->addItem(QStringLiteral("Version ") + QString::number(zBlockung->PlanVersionen));
        zPlanVersion = zBlockung->PlanVersionen;
        PopupVersion->setCurrentIndex(int(zPlanVersion - 1));
    }
    ZeigePlan();
    Geaendert(true);
    ToolbarToggle();
}

void Stundenplanfenster::VersionLoeschen()
{
    if (!zBlockung || zBlockung->PlanVersionen <= 1)
        return;
    zBlockung->LoeschePlanVersion(zPlanVersion);
    NeuerPlan();
    Geaendert(true);
    ToolbarToggle();
}

void Stundenplanfenster::ToolbarWerkzeuge_MenuItemSelected(QAction* eintrag)
{
    if (eintrag == zMenueNeueVersion)
        NeueVersion();
    else if (eintrag == zMenueVersionLoeschen)
        VersionLoeschen();
}

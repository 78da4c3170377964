#include "ui/settings/VorgabenProgramm.h"

#include "ui/core/Listenfeld.h"
#include "ui/core/Menuebefehle.h"
#include "ui/core/ToolbarVorlage.h"
#include "ui/settings/AllgemeinSeite.h"
#include "ui/settings/FaecherSeite.h"
#include "ui/settings/LernabschnittSeite.h"
#include "ui/settings/MailSeite.h"
#include "ui/settings/MarkierungenSeite.h"
#include "ui/settings/PasswortSeite.h"
#include "ui/settings/PortavoSeite.h"
#include "ui/settings/StundenSeite.h"
#include "ui/settings/StundenplanSeite.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QStackedWidget>


VorgabenProgramm::VorgabenProgramm()
    : Vorgabenrahmen(QStringLiteral("Einstellungen"),
                     QStringLiteral("Sollen die geänderten Programmvorgaben vor dem Schließen der Datei gesichert "
                                    "werden?"))
{
    // "ToolPlanBlock" saves with "ToolPlanSichern".
    BilderRegistrieren({
        {"ToolEinstellung", "E", 0x7a8fa6},
        {"ToolFaecher", "F", 0x3a7bd5},
        {"ToolStunden", "S", 0xe09a2c},
        {"ToolMarkierungen", "M", 0xc4473a},
        {"ToolPlanBlock", "P", 0x3aa55a, "ToolPlanSichern"},
        {"ToolPasswort", "*", 0x6b5aa8},
        {"ToolPortavo", "W", 0x2a9db0},
        {"ToolMail", "@", 0x8a6d3b},
    });
    setWindowFlags((windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) &
                   ~Qt::WindowMaximizeButtonHint);
    connect(ToolbarWerkzeuge, &ToolbarVorlage::Pressed, this, &VorgabenProgramm::ToolbarWerkzeuge_Pressed);

    PagePanelEinstellungen = new QStackedWidget(this);
    PagePanelEinstellungen->setObjectName(QStringLiteral("PagePanelEinstellungen"));
    PagePanelEinstellungen->setFixedSize(765, 416);
    setCentralWidget(PagePanelEinstellungen);
    SeiteAllgemein = new AllgemeinSeite(*this, PagePanelEinstellungen);
    SeiteFaecher = new FaecherSeite(*this, PagePanelEinstellungen);
    SeiteStunden = new StundenSeite(*this, PagePanelEinstellungen);
    SeiteMarkierungen = new MarkierungenSeite(*this, PagePanelEinstellungen);
    SeitePasswort = new PasswortSeite(*this, PagePanelEinstellungen);
    SeitePlan = new StundenplanSeite(*this, PagePanelEinstellungen);
    SeiteLernabschnitte = new LernabschnittSeite(*this, PagePanelEinstellungen);
    SeitePortavo = new PortavoSeite(*this, PagePanelEinstellungen);
    SeiteMail = new MailSeite(*this, PagePanelEinstellungen);
    zSeiten = {SeiteAllgemein,
               SeiteLernabschnitte,
               SeiteFaecher,
               SeiteStunden,
               SeiteMarkierungen,
               SeitePlan,
               SeitePasswort,
               SeitePortavo,
               SeiteMail};
    for (VorgabenSeite* seite : zSeiten)
        PagePanelEinstellungen->addWidget(seite);
    PagePanelEinstellungen->setCurrentIndex(0);
    connect(PagePanelEinstellungen, &QStackedWidget::currentChanged, this,
            [this](int seite) { PagePanelEinstellungen_PanelChanged(seite); });

    // No list of the window puts anything on the clipboard.
    Menuebefehle::BindeMenueEreignis(this, [this] {
        for (VorgabenSeite* seite : zSeiten) {
            for (Listenfeld* liste : seite->Listen()) {
                if (liste->hasFocus())
                    Menuebefehle::Freigeben(QStringLiteral("EditCopy"), false);
            }
        }
        if (VorgabenSeite* seite = SeiteZeigen(PagePanelEinstellungen->currentIndex()))
            seite->Menueereignis();
    });

    aktpanel = 0;
    ToolbarInit();
    zGeaendert = false;
    SeiteAllgemein->Init();
    zToolAllgemein->setChecked(true);

    adjustSize();
    setFixedSize(size());
    if (const QScreen* schirm = QGuiApplication::primaryScreen())
        move(schirm->availableGeometry().center() - rect().center());
}

VorgabenSeite* VorgabenProgramm::SeiteZeigen(qint64 seite) const
{
    return seite >= 0 && seite < zSeiten.size() ? zSeiten.at(seite) : nullptr;
}

void VorgabenProgramm::ToolbarInit()
{
    // Page order.
    KnoepfeAnlegen({{"ToolItemAllgemein", "Allgemein", "ToolEinstellung", "einstellung-allgemein"},
                    {"ToolItemLernabschnitte", "Lernabschnitte", "ToolEinstellung", "einstellung-lernabschnitte"},
                    {"ToolItemFach", "Fächer", "ToolFaecher", "einstellung-faecher"},
                    {"ToolItemStunden", "Stunden", "ToolStunden", "einstellung-stunden"},
                    {"ToolItemMarkierung", "Markierungen", "ToolMarkierungen", "einstellung-markierungen"},
                    {"ToolItemPlan", "Stundenplan", "ToolPlanBlock", "einstellung-stundenplan"},
                    {"ToolItemPasswort", "Passwort", "ToolPasswort", "einstellung-passwort"},
                    {"ToolItemPortavo", "Portavo", "ToolPortavo", "einstellung-portavo"},
                    {"ToolItemMail", "Mail", "ToolMail", "einstellung-mail"}},
                   "ToolEinstellungSichern");
    zToolAllgemein = zPaneKnoepfe.at(Allgemein);
    zToolLernabschnitte = zPaneKnoepfe.at(Lernabschnitte);
    zToolFach = zPaneKnoepfe.at(Fach);
    zToolStunden = zPaneKnoepfe.at(Stunden);
    zToolMarkierung = zPaneKnoepfe.at(Markierung);
    zToolPlan = zPaneKnoepfe.at(Plan);
    zToolPasswort = zPaneKnoepfe.at(Passwort);
    zToolPortavo = zPaneKnoepfe.at(Portavo);
    zToolMail = zPaneKnoepfe.at(Mail);
    // A fixed space before "Speichern", a flexible one before "Hilfe".
    QList<QAction*> knoepfe = zPaneKnoepfe;
    knoepfe << Abstand() << zToolSpeichern << ToolbarWerkzeuge->Dehnung();
    ToolbarWerkzeuge->VorHilfeEinfuegen(knoepfe);
}

void VorgabenProgramm::ToolbarToggle(const QString& name)
{
    const qint64 gedrueckt = PaneVon(name);
    if (gedrueckt < 0)
        return;
    for (qint64 seite = 0; seite < zPaneKnoepfe.size(); ++seite)
        zPaneKnoepfe.at(seite)->setChecked(seite == gedrueckt);
}

void VorgabenProgramm::ToolbarWerkzeuge_Pressed(QAction* item)
{
    if (!item)
        return;
    const qint64 seite = zPaneKnoepfe.indexOf(item);
    if (seite >= 0) {
        // A click has flipped the toggle button already: the button of the
        // pane on screen cannot be switched off.
        if (item->isChecked())
            ZeigeSeite(Seite(seite));
        else
            item->setChecked(true);
        return;
    }
    if (item == zToolSpeichern) {
        Speichern(false);
    } else if (item == ToolbarWerkzeuge->ToolItemHilfe) {
        HilfeZeigen();
    }
}

void VorgabenProgramm::PagePanelEinstellungen_PanelChanged(qint64 seite)
{
    if (seite == aktpanel)
        return;
    aktpanel = seite;
    if (VorgabenSeite* neu = SeiteZeigen(aktpanel))
        neu->Init();
}

bool VorgabenProgramm::Speichern(bool fragen)
{
    EingabenAbschliessen();
    VorgabenSeite* seite = SeiteZeigen(aktpanel);
    return seite ? seite->Speichern(aktpanel == Passwort ? true : fragen) : true;
}

void VorgabenProgramm::EingabenAbschliessen()
{
    if (VorgabenSeite* seite = SeiteZeigen(aktpanel))
        for (Listenfeld* liste : seite->Listen())
            liste->BearbeitungAbschliessen();
}

void VorgabenProgramm::ZeigeSeite(Seite seite)
{
    // The pane being left is saved while aktpanel still names it, before
    // the page panel turns: one that refuses ("Abbrechen", a faulty field)
    // stays on screen with its edits, its button pressed again.
    if (seite != aktpanel && !Speichern(true)) {
        if (aktpanel >= 0 && aktpanel < zPaneKnoepfe.size())
            ToolbarToggle(zPaneKnoepfe.at(aktpanel)->objectName());
        return;
    }
    PagePanelEinstellungen->setCurrentIndex(int(seite));
}

void VorgabenProgramm::MStundenplanGeaendert(qint64 halbjahr)
{
    if (aktpanel == Plan)
        SeitePlan->MStundenplanGeaendert(halbjahr);
}

#include "ui/settings/VorgabenProgramm.h"

#include "core/Hilfsmittel.h"
#include "core/Modales.h"
#include "ui/core/Bildressourcen.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Menuebefehle.h"
#include "ui/core/ToolbarVorlage.h"
#include "ui/settings/AllgemeinSeite.h"
#include "ui/settings/FaecherSeite.h"
#include "ui/settings/LernabschnittSeite.h"
#include "ui/settings/MarkierungenSeite.h"
#include "ui/settings/PasswortSeite.h"
#include "ui/settings/PortavoSeite.h"
#include "ui/settings/StundenSeite.h"
#include "ui/settings/StundenplanSeite.h"
#include "ui/settings/Vorgabenbild.h"

#include <QAction>
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QStackedWidget>
#include <QWidgetAction>

#include <iterator>

namespace
{
struct Pane
{
    const char* name;
    const char* text;
    const char* bild;
    const char* hilfe;
};

// Page order: the toolbar shows the pane buttons in it.
const Pane kPanes[] = {
    {"ToolItemAllgemein", "Allgemein", "ToolEinstellung", "einstellung-allgemein"},
    {"ToolItemLernabschnitte", "Lernabschnitte", "ToolEinstellung", "einstellung-lernabschnitte"},
    {"ToolItemFach", "Fächer", "ToolFaecher", "einstellung-faecher"},
    {"ToolItemStunden", "Stunden", "ToolStunden", "einstellung-stunden"},
    {"ToolItemMarkierung", "Markierungen", "ToolMarkierungen", "einstellung-markierungen"},
    {"ToolItemPlan", "Stundenplan", "ToolPlanBlock", "einstellung-stundenplan"},
    {"ToolItemPasswort", "Passwort", "ToolPasswort", "einstellung-passwort"},
    {"ToolItemPortavo", "Portavo", "ToolPortavo", "einstellung-portavo"},
};

bool Gleich(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

void BilderRegistrieren()
{
    static bool fertig = false;
    if (fertig)
        return;
    fertig = true;
    const struct
    {
        const char* name;
        QChar zeichen;
        QColor farbe;
    } bilder[] = {
        {"ToolEinstellung", u'E', QColor(0x7a8fa6)}, {"ToolFaecher", u'F', QColor(0x3a7bd5)},
        {"ToolStunden", u'S', QColor(0xe09a2c)},     {"ToolMarkierungen", u'M', QColor(0xc4473a)},
        {"ToolPlanBlock", u'P', QColor(0x3aa55a)},   {"ToolPasswort", u'*', QColor(0x6b5aa8)},
        {"ToolPortavo", u'W', QColor(0x2a9db0)},
    };
    for (const auto& b : bilder) {
        const QString z(b.zeichen);
        const QColor f = b.farbe;
        Bildressourcen::Registrieren(QLatin1String(b.name), [z, f] { return Vorgabenbild::Karte(z, f, false); });
        // The save pictures are named after the pane's ("ToolPlanBlock" saves with "ToolPlanSichern").
        QString sichern = QLatin1String(b.name);
        sichern = sichern == QLatin1String("ToolPlanBlock") ? QStringLiteral("ToolPlanSichern")
                                                            : sichern + QStringLiteral("Sichern");
        Bildressourcen::Registrieren(sichern, [z, f] { return Vorgabenbild::Karte(z, f, true); });
    }
}
} // namespace

VorgabenProgramm::VorgabenProgramm()
    : Nachrichtenfenster(QStringLiteral("Einstellungen"))
{
    BilderRegistrieren();
    setWindowFlags((windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) &
                   ~Qt::WindowMaximizeButtonHint);
    ToolbarWerkzeuge = ToolbarVorlage::Anlegen(this);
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
    zSeiten = {SeiteAllgemein,
               SeiteLernabschnitte,
               SeiteFaecher,
               SeiteStunden,
               SeiteMarkierungen,
               SeitePlan,
               SeitePasswort,
               SeitePortavo};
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
    QList<QAction*> knoepfe;
    for (const Pane& pane : kPanes) {
        QAction* knopf = ToolbarWerkzeuge->Knopf(pane.name, QString::fromUtf8(pane.text), pane.bild, true);
        zPaneKnoepfe.append(knopf);
        knoepfe.append(knopf);
    }
    zToolAllgemein = zPaneKnoepfe.at(Allgemein);
    zToolLernabschnitte = zPaneKnoepfe.at(Lernabschnitte);
    zToolFach = zPaneKnoepfe.at(Fach);
    zToolStunden = zPaneKnoepfe.at(Stunden);
    zToolMarkierung = zPaneKnoepfe.at(Markierung);
    zToolPlan = zPaneKnoepfe.at(Plan);
    zToolPasswort = zPaneKnoepfe.at(Passwort);
    zToolPortavo = zPaneKnoepfe.at(Portavo);
    zToolSpeichern =
        ToolbarWerkzeuge->Knopf("ToolItemSpeichern", QStringLiteral("Speichern"), "ToolEinstellungSichern", false);
    zToolSpeichern->setEnabled(false);
    // A fixed space before "Speichern", a flexible one before "Hilfe".
    auto* abstand = new QWidgetAction(ToolbarWerkzeuge);
    auto* platz = new QWidget();
    platz->setFixedWidth(16);
    abstand->setDefaultWidget(platz);
    knoepfe << abstand << zToolSpeichern << ToolbarWerkzeuge->Dehnung();
    ToolbarWerkzeuge->VorHilfeEinfuegen(knoepfe);
}

void VorgabenProgramm::ToolbarToggle(const QString& name)
{
    bool bekannt = false;
    for (const QAction* knopf : zPaneKnoepfe)
        bekannt = bekannt || Gleich(knopf->objectName(), name);
    if (!bekannt)
        return;
    for (QAction* knopf : zPaneKnoepfe)
        knopf->setChecked(Gleich(knopf->objectName(), name));
}

void VorgabenProgramm::Geaendert()
{
    zGeaendert = true;
    zToolSpeichern->setEnabled(true);
}

void VorgabenProgramm::NichtGeaendert()
{
    zGeaendert = false;
    zToolSpeichern->setEnabled(false);
}

void VorgabenProgramm::SpeicherbildSetzen(const char* bild)
{
    zToolSpeichern->setIcon(QIcon(Bildressourcen::Bild(QLatin1String(bild))));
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
            PagePanelEinstellungen->setCurrentIndex(int(seite));
        else
            item->setChecked(true);
        return;
    }
    if (item == zToolSpeichern) {
        Speichern(false);
    } else if (item == ToolbarWerkzeuge->ToolItemHilfe) {
        const qint64 aktuell = PagePanelEinstellungen->currentIndex();
        if (aktuell >= 0 && aktuell < qint64(std::size(kPanes)))
            Hilfsmittel::ZeigeHilfe(QLatin1String(kPanes[aktuell].hilfe));
    }
}

void VorgabenProgramm::PagePanelEinstellungen_PanelChanged(qint64 seite)
{
    if (seite == aktpanel)
        return;
    // The pane being left is saved while aktpanel still names it. A save that
    // refuses (a faulty time) turns back to its own page: the page selected
    // now is the one loaded, afresh.
    Speichern(true);
    aktpanel = PagePanelEinstellungen->currentIndex();
    if (VorgabenSeite* neu = SeiteZeigen(aktpanel))
        neu->Init();
}

void VorgabenProgramm::Speichern(bool fragen)
{
    if (VorgabenSeite* seite = SeiteZeigen(aktpanel))
        seite->Speichern(aktpanel == Passwort ? true : fragen);
}

void VorgabenProgramm::ZeigeFaecherauswahl()
{
    PagePanelEinstellungen->setCurrentIndex(Fach);
}

void VorgabenProgramm::ZeigeStundenzahl()
{
    PagePanelEinstellungen->setCurrentIndex(Stunden);
}

bool VorgabenProgramm::MFensterGesichert()
{
    if (!zGeaendert)
        return true;
    if (Modales::JaNein(QStringLiteral("Sichern"),
                        QStringLiteral("Sollen die geänderten Programmvorgaben vor dem Schließen der Datei gesichert "
                                       "werden?"),
                        QString()))
        Speichern(false);
    // The closing of the window that follows asks nothing more; the
    // document's closing is never stopped here.
    zGeaendert = false;
    return true;
}

void VorgabenProgramm::MStundenplanGeaendert(qint64 halbjahr)
{
    if (aktpanel == Plan)
        SeitePlan->MStundenplanGeaendert(halbjahr);
}

bool VorgabenProgramm::Event_CancelClosing(bool anwendungWirdBeendet)
{
    if (!anwendungWirdBeendet)
        Speichern(true);
    return false;
}

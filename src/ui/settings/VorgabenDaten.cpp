#include "ui/settings/VorgabenDaten.h"

#include "core/Hilfsmittel.h"
#include "core/Modales.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "ui/core/Bildressourcen.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Menuebefehle.h"
#include "ui/core/ToolbarVorlage.h"
#include "ui/settings/VorgabenAPOSeite.h"
#include "ui/settings/VorgabenKennungSeite.h"
#include "ui/settings/VorgabenZeugnisSeite.h"
#include "ui/settings/VorgabenZusatzSeite.h"
#include "ui/settings/Vorgabenbild.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <iterator>

namespace
{
struct Pane
{
    const char* name;
    const char* text;
    const char* bild;
    const char* speicherbild;
    const char* hilfe; // none on the additional-grade pane
};

// Page order.
const Pane kPanes[] = {
    {"ToolItemText", "Texte", "Tooltext", "TooltextSichern", "vorgaben-texte"},
    {"ToolItemGlobal", "Global", "Tooltext", "TooltextSichern", "vorgaben-texte"},
    {"ToolItemZeugnis", "Zeugnis", "Tooltext", "TooltextSichern", "vorgaben-texte"},
    {"ToolItemWennDann", "Wenn..Dann", "ToolWennDann", "ToolWennDannSichern", "vorgaben-wenn"},
    {"ToolItemAPO", "APO-Versionen", "ToolAPO", "ToolAPOSichern", "vorgaben-apo"},
    {"ToolItemKennung", "Kennung", "ToolKennung", "ToolKennungSichern", "vorgaben-kennung"},
    {"ToolItemZusatz", "Zusatznoten", "ToolNoten", "ToolNotenSichern", nullptr},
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
    const struct {
        const char* name;
        const char* zeichen;
        QColor farbe;
    } bilder[] = {
        {"Tooltext", "T", QColor(0x7a8fa6)},    {"ToolWennDann", "?", QColor(0x3a7bd5)},
        {"ToolAPO", "§", QColor(0xc4473a)},     {"ToolKennung", "ID", QColor(0x6b5aa8)},
        {"ToolNoten", "1+", QColor(0x3aa55a)},
    };
    for (const auto& b : bilder) {
        const QString z = QString::fromUtf8(b.zeichen);
        const QColor f = b.farbe;
        const QString name = QLatin1String(b.name);
        // "Tooltext" and "ToolNoten" are the student window's too: a picture
        // already shown keeps its look.
        if (Bildressourcen::Ladevorgaenge(name) == 0)
            Bildressourcen::Registrieren(name, [z, f] { return Vorgabenbild::Karte(z, f, false); });
        Bildressourcen::Registrieren(name + QStringLiteral("Sichern"), [z, f] { return Vorgabenbild::Karte(z, f, true); });
    }
}

// A line of the copied version list holds no tab or line break of its own.
QString Einzeilig(QString text)
{
    for (QChar& c : text) {
        if (c == u'\t' || c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    }
    return text;
}
} // namespace

VorgabenDaten::VorgabenDaten()
    : Nachrichtenfenster(QStringLiteral("Vorgaben - Daten"))
{
    BilderRegistrieren();
    setWindowFlags((windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                    Qt::WindowCloseButtonHint) &
                   ~Qt::WindowFullscreenButtonHint);
    zEintragen = true;
    ToolbarWerkzeuge = ToolbarVorlage::Anlegen(this);
    connect(ToolbarWerkzeuge, &ToolbarVorlage::Pressed, this, &VorgabenDaten::ToolbarWerkzeuge_Pressed);

    // The page panel lies 4 points below the toolbar and takes the rest of
    // the window's height.
    auto* inhalt = new QWidget(this);
    auto* anordnung = new QVBoxLayout(inhalt);
    anordnung->setContentsMargins(0, 4, 0, 0);
    anordnung->setSpacing(0);
    PagePanelEinstellungen = new QStackedWidget(inhalt);
    PagePanelEinstellungen->setObjectName(QStringLiteral("PagePanelEinstellungen"));
    anordnung->addWidget(PagePanelEinstellungen);
    setCentralWidget(inhalt);

    SeiteZeugnis = new VorgabenZeugnisSeite(*this, PagePanelEinstellungen);
    SeiteAPO = new VorgabenAPOSeite(*this, PagePanelEinstellungen);
    SeiteKennung = new VorgabenKennungSeite(*this, PagePanelEinstellungen);
    SeiteZusatz = new VorgabenZusatzSeite(*this, PagePanelEinstellungen);
    zSeiten = {new VorgabenDatenSeite(*this, PagePanelEinstellungen),
               new VorgabenDatenSeite(*this, PagePanelEinstellungen),
               SeiteZeugnis,
               new VorgabenDatenSeite(*this, PagePanelEinstellungen),
               SeiteAPO,
               SeiteKennung,
               SeiteZusatz};
    for (VorgabenDatenSeite* seite : zSeiten)
        PagePanelEinstellungen->addWidget(seite);
    PagePanelEinstellungen->setCurrentIndex(0);
    connect(PagePanelEinstellungen, &QStackedWidget::currentChanged, this,
            [this](int seite) { PagePanelEinstellungen_PanelChanged(seite); });

    Menuebefehle::Binden(this, QStringLiteral("EditCopySpezial"), [this] { return _EditCopySpezial_Action(); });
    Menuebefehle::Binden(this, QStringLiteral("EditSelectAllSpezial"),
                         [this] { return _EditSelectAllSpezial_Action(); });
    // The menu bar being prepared while a list has the focus: only the version
    // list copies, through the window-handled item.
    Menuebefehle::BindeMenueEreignis(this, [this] {
        if (SeiteAPO->APOListe->hasFocus()) {
            Menuebefehle::Freigeben(QStringLiteral("EditCopySpezial"), !SeiteAPO->APOListe->AusgewaehlteZeilen().isEmpty());
            Menuebefehle::Freigeben(QStringLiteral("EditSelectAllSpezial"), true);
        }
        if (SeiteKennung->ListboxKennung->hasFocus() || SeiteZusatz->ListBoxZusatzdaten->hasFocus())
            Menuebefehle::Freigeben(QStringLiteral("EditCopy"), false);
        // The identifier list shows the window-handled items too, but they
        // act on the version list only.
        if (SeiteKennung->ListboxKennung->hasFocus()) {
            Menuebefehle::Freigeben(QStringLiteral("EditCopySpezial"), false);
            Menuebefehle::Freigeben(QStringLiteral("EditSelectAllSpezial"), false);
        }
    });

    aktpanel = 0;
    ToolbarInit();
    zGeaendert = false;
    zAPOGeaendert = false;
    zAPODatei = KUVRADaten::APODaten;
    zAktuelleAPO = zAPODatei && !zAPODatei->APO.empty() ? zAPODatei->APO.front() : nullptr;
    zSeiten.at(Texte)->Init();
    zToolText->setChecked(true);
    zEintragen = false;

    const int toolbar = ToolbarWerkzeuge->sizeHint().height();
    setMinimumSize(kBreite, toolbar + 320);
    setMaximumSize(kBreite, toolbar + 32000);
    resize(kBreite, toolbar + 4 + kSeitenhoehe);
}

VorgabenDatenSeite* VorgabenDaten::SeiteZeigen(qint64 seite) const
{
    return seite >= 0 && seite < zSeiten.size() ? zSeiten.at(seite) : nullptr;
}

void VorgabenDaten::ToolbarInit()
{
    for (const Pane& pane : kPanes)
        zPaneKnoepfe.append(ToolbarWerkzeuge->Knopf(pane.name, QString::fromUtf8(pane.text), pane.bild, true));
    zToolText = zPaneKnoepfe.at(Texte);
    zToolGlobal = zPaneKnoepfe.at(Global);
    zToolZeugnis = zPaneKnoepfe.at(Zeugnis);
    zToolWennDann = zPaneKnoepfe.at(WennDann);
    zToolAPO = zPaneKnoepfe.at(APO);
    zToolKennung = zPaneKnoepfe.at(Kennung);
    zToolZusatz = zPaneKnoepfe.at(Zusatz);
    zToolSpeichern = ToolbarWerkzeuge->Knopf("ToolItemSpeichern", QStringLiteral("Speichern"), "TooltextSichern", false);
    zToolSpeichern->setEnabled(false);
    // Fixed spaces around the student panes' buttons, a flexible one before
    // "Hilfe".
    const auto abstand = [this] {
        auto* a = new QWidgetAction(ToolbarWerkzeuge);
        auto* platz = new QWidget();
        platz->setFixedWidth(16);
        a->setDefaultWidget(platz);
        return a;
    };
    ToolbarWerkzeuge->VorHilfeEinfuegen({zToolText, zToolGlobal, zToolZeugnis, zToolWennDann, zToolZusatz, abstand(),
                                         zToolAPO, zToolKennung, abstand(), zToolSpeichern,
                                         ToolbarWerkzeuge->Dehnung()});
}

void VorgabenDaten::ToolbarToggle(const QString& name)
{
    for (QAction* knopf : zPaneKnoepfe) {
        if (!Gleich(knopf->objectName(), name))
            knopf->setChecked(false);
    }
}

void VorgabenDaten::Geaendert()
{
    zGeaendert = true;
    zToolSpeichern->setEnabled(true);
}

void VorgabenDaten::GeaendertAPO()
{
    Geaendert();
    zAPOGeaendert = true;
}

void VorgabenDaten::NichtGeaendert()
{
    zGeaendert = false;
    zAPOGeaendert = false;
    zToolSpeichern->setEnabled(false);
}

void VorgabenDaten::SpeicherbildSetzen(const char* bild)
{
    zToolSpeichern->setIcon(QIcon(Bildressourcen::Bild(QLatin1String(bild))));
}

void VorgabenDaten::ToolbarWerkzeuge_Pressed(QAction* item)
{
    if (!item)
        return;
    const QString name = item->objectName();
    for (qint64 seite = 0; seite < zPaneKnoepfe.size(); ++seite) {
        if (!Gleich(zPaneKnoepfe.at(seite)->objectName(), name))
            continue;
        // The click has flipped the toggle already.
        if (!item->isChecked())
            item->setChecked(true);
        else if (Speichern(true))
            PagePanelEinstellungen->setCurrentIndex(int(seite));
        else
            item->setChecked(false);
        return;
    }
    if (Gleich(name, QStringLiteral("ToolItemSpeichern"))) {
        Speichern(false);
    } else if (Gleich(name, QStringLiteral("ToolItemHilfe"))) {
        const qint64 aktuell = PagePanelEinstellungen->currentIndex();
        if (aktuell >= 0 && aktuell < qint64(std::size(kPanes)) && kPanes[aktuell].hilfe)
            Hilfsmittel::ZeigeHilfe(QLatin1String(kPanes[aktuell].hilfe));
    }
}

void VorgabenDaten::PagePanelEinstellungen_PanelChanged(qint64 seite)
{
    if (seite < 0 || seite >= qint64(std::size(kPanes)))
        return;
    if (seite == APO)
        zAPODatei = KUVRADaten::APODaten;
    SpeicherbildSetzen(kPanes[seite].speicherbild);
    ToolbarToggle(QLatin1String(kPanes[seite].name));
    aktpanel = seite;
    zSeiten.at(seite)->Init();
}

bool VorgabenDaten::Speichern(bool fragen)
{
    if (!zGeaendert)
        return true;
    VorgabenDatenSeite* seite = SeiteZeigen(aktpanel);
    return seite ? seite->Speichern(fragen) : true;
}

void VorgabenDaten::ZeigeAPOauswahl()
{
    if (PagePanelEinstellungen->currentIndex() == APO)
        PagePanelEinstellungen_PanelChanged(APO);
    else
        PagePanelEinstellungen->setCurrentIndex(APO);
}

bool VorgabenDaten::MFensterGesichert()
{
    if (!zGeaendert)
        return true;
    if (Modales::JaNein(QStringLiteral("Sichern"),
                        QStringLiteral("Sollen die geänderten Vorgaben zu den Schülerdaten vor dem Schließen der Datei "
                                       "gesichert werden?"),
                        QString()))
        return Speichern(false);
    zGeaendert = false;
    return true;
}

bool VorgabenDaten::Event_CancelClosing(bool anwendungWirdBeendet)
{
    if (anwendungWirdBeendet)
        return false;
    return !Speichern(true);
}

void VorgabenDaten::MSchuelerGeaendert(qint64, qint64)
{
    if (aktpanel == APO)
        SeiteAPO->UpdateAPOliste(false);
    else if (aktpanel == Kennung)
        SeiteKennung->Init();
}

void VorgabenDaten::MSchuelerImportiert(const Menge&)
{
    MSchuelerGeaendert(0, 0);
}

bool VorgabenDaten::_EditCopySpezial_Action()
{
    const Listeninhalt* liste = SeiteAPO->Inhalt;
    QString text;
    for (qint64 zeile : SeiteAPO->APOListe->AusgewaehlteZeilen())
        text += Einzeilig(liste->Zelle(zeile, 0)) + u'\t' + Einzeilig(liste->Zelle(zeile, 2)) + u'\n';
    QGuiApplication::clipboard()->setText(text);
    return true;
}

bool VorgabenDaten::_EditSelectAllSpezial_Action()
{
    SeiteAPO->APOListe->selectAll();
    return true;
}

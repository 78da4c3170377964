/*
 * Builds the frame of the blocking window, switches between its pages and keeps sizes and
 * positions in step. The constructor first creates the content area, then the controls, then the
 * wiring of each page. After that, PanelWechseln is the hub: it fills the chosen page from the
 * controller's selection and ends by refreshing the student count. While it runs, zEintragen is
 * raised so that the handlers of the controls being filled stay idle. The placing helpers convert
 * between window coordinates and those of a control's parent.
 */
#include "ui/blocking/BlockFenster.h"

#include "blocking/Blockung.h"
#include "ui/blocking/BlockSteuerung.h"
#include "ui/blocking/BlockungsUebersicht.h"
#include "ui/blocking/BlockungslistenModell.h"
#include "ui/blocking/SourceList.h"
#include "ui/blocking/TeilblockungslistenModell.h"
#include "ui/core/Fensterabbau.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Seitenpanel.h"
#include "ui/core/ToolbarVorlage.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>

// The order matters: _Layout creates zInhalt, which placing the controls relies on, and the set-up
// steps need the controls to exist.
BlockFenster::BlockFenster()
    : Nachrichtenfenster(QStringLiteral("Blocken"))
    , zAnker(new Kantenanker(this))
{
    _Layout();
    CreateControls();
    zBlockSpalten = e.ListBoxBloecke->Modell() ? e.ListBoxBloecke->Modell()->Spaltenzahl() : 0;
    UebersichtEinrichten();
    KurseEinrichten();
    BlockenEinrichten();
    BlockrasterEinrichten();
    UmwahllisteEinrichten();
    ToolbarInit();
    AddMenuHandlers();
    VerteilenEinrichten();
    BlockungenEintragen();
    // The window opens at its design size, which is also its least size.
    layout()->activate();
    // Activating the layout first hands the content's least size to the window, which
    // minimumSize() then returns.
    resize(minimumSize());
}

#include "ui/blocking/Rueckrufzeichner.h"

// The overviews are closed in the destructor's body because the controller, a member, still exists
// there; members are destroyed only afterwards.
BlockFenster::~BlockFenster()
{
    Fensterabbau::FokusAbgeben(this);
    // Whether the window was closed with or without saving, its working
    // copy goes with it, and with it what its overviews show.
    for (const QPointer<BlockungsUebersicht>& fenster : zUebersichten) {
        // A QPointer turns null once its overview has been destroyed, so those already gone are
        // skipped.
        if (fenster)
            fenster->FensterSchliessen(true);
    }
}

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

// A widget's geometry is relative to its parent, so the parent's offset inside the content area is
// added: a control at (10, 20) in a group box at (100, 50) yields (110, 70). A null control yields
// an empty rectangle.
QRect BlockFenster::Fensterrechteck(const QWidget* steuerelement) const
{
    if (steuerelement == nullptr)
        return {};
    const QWidget* eltern = steuerelement->parentWidget();
    // mapTo requires zInhalt to be an ancestor of the parent.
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

// Needs a selected blocking, which PanelWechseln makes sure of before filling pages 2 and 3. With
// a part-blocking of 12 blocks the text ends in its name and " - 12 Blöcke"; without a
// part-blocking it ends after the dash.
QString BlockFenster::BlockInfo(bool mitBlockzahl) const
{
    const BlockSteuerung& s = *zSteuerung;
    QString text = s.zBlockung->Bezeichnung + QStringLiteral(" (") +
        BlockSteuerung::HalbjahrKuerzel(s.zBlockung->Halbjahr) + QStringLiteral(") - ");
    if (s.zTeilblockung) {
        text += s.zTeilblockung->Bezeichnung;
        if (mitBlockzahl)
            text += QStringLiteral(" - ") + QString::number(s.zTeilblockung->Blockzahl) + QStringLiteral(" Blöcke");
    }
    return text;
}

void BlockFenster::PanelWechseln(qint64 seite)
{
    // The earlier value is put back at the end instead of false, because calls nest: the fallback
    // below calls this method again, and a caller may already be filling controls.
    const bool vorher = zEintragen;
    zEintragen = true;
    const BlockSteuerung& s = *zSteuerung;
    if (seite == 0) {
        TeilblockungWechseln(s.zAktTeilblockung);
        e.CheckBoxNurTeilblockung->setVisible(true);
        UpdateUmwahlliste(false);
    } else if (seite >= 1 && seite <= 4 && !s.zBlockung) {
        // The other pages show the selected blocking; without one the
        // overview comes back, silently.
        e.Panel->SetzeSelectedPanelIndex(0);
        // The nested call goes no deeper, since page 0 takes the first branch and needs no
        // blocking. If the panel did not move to page 0, nothing is filled.
        if (e.Panel->SelectedPanelIndex() == 0)
            PanelWechseln(0);
    } else if (seite == 1) {
        KursseiteZeigen();
        e.CheckBoxNurTeilblockung->setVisible(true);
        UpdateUmwahlliste(false);
    } else if (seite == 2) {
        e.StaticBlockInfoBlocken->setText(BlockInfo(true));
        if (s.zTeilblockung)
            s.zTeilblockung->BlockungVorbereiten();
        BlocklisteErzeugen();
        BlockdatenEintragen();
        KursListeEintragen();
        e.CheckBoxNurTeilblockung->setVisible(true);
        UpdateUmwahlliste(false);
    } else if (seite == 3) {
        UpdateVerteilliste();
        e.StaticBlockInfoVerteilen->setText(BlockInfo(false));
        UpdateVerteilenKurse();
        e.CheckBoxNurTeilblockung->setVisible(true);
        UpdateUmwahlliste(false);
    } else if (seite == 4) {
        // The students page covers the whole blocking: the box is hidden and the course-change
        // list is asked for everything.
        e.CheckBoxNurTeilblockung->setVisible(false);
        UpdateUmwahlliste(true);
        OrganisationsdatenEintragen();
    }
    // Must follow the branches, because the count depends on whether they left the box visible.
    SchuelerzahlEintragen();
    zEintragen = vorher;
}

void BlockFenster::SchuelerzahlEintragen()
{
    // isVisibleTo ignores whether the window itself is on screen yet, where isVisible would be
    // false until then. A box that is ticked but hidden does not count.
    const bool nurTeil = e.CheckBoxNurTeilblockung->isVisibleTo(this) && e.CheckBoxNurTeilblockung->isChecked();
    e.LabelSchuelerzahl->setText(zSteuerung->SchuelerDurchschnitt(nurTeil));
}

// The queued call has this window as its context, so Qt drops it if the window is destroyed first.
void BlockFenster::resizeEvent(QResizeEvent* ereignis)
{
    Nachrichtenfenster::resizeEvent(ereignis);
    // After the locked edges have followed the new size.
    QTimer::singleShot(0, this, &BlockFenster::Event_Resizing);
}

void BlockFenster::Event_Resizing()
{
    const TeilblockungPtr t = zSteuerung ? zSteuerung->zTeilblockung : nullptr;
    if (!t)
        return;
    // The block grid follows the panel through its own resize filter.
    const qint64 breite = e.Panel->width();
    const qint64 spalten = e.ListBoxVerteilenZahlen->Modell() ? e.ListBoxVerteilenZahlen->Modell()->Spaltenzahl() : 0;
    // Each column takes 30 pixels, limited by the panel. At a panel width of 1000, 10 columns give
    // 345 + 18 = 363, while 20 columns would need 645 and are cut to 475 + 18 = 493.
    e.ListBoxVerteilenZahlen->resize(int(std::min<qint64>(spalten * 30 + 45, breite - 525) + 18),
                                     e.ListBoxVerteilenZahlen->height());
}

void BlockFenster::Panel_PanelChanged(Seitenpanel* panel)
{
    PanelWechseln(panel->SelectedPanelIndex());
}

// Counts pages from 1, unlike PanelWechseln: page 1 here is the panel's index 0.
QWidget* BlockFenster::Seite(qint64 seite) const
{
    return e.Panel->Seite(seite - 1);
}

// The reverse of Fensterrechteck: window position (110, 70) in a parent at (100, 50) becomes (10,
// 20). The parent must exist and already have its final place, or the offset subtracted here would
// be wrong.
void BlockFenster::PlatzierenIn(QWidget* steuerelement, const char* name, const QRect& fenster,
                                Kantenanker::Kanten kanten)
{
    steuerelement->setObjectName(QLatin1String(name));
    QWidget* eltern = steuerelement->parentWidget();
    const QPoint ursprung = eltern == zInhalt ? QPoint() : eltern->mapTo(zInhalt, QPoint());
    steuerelement->setGeometry(fenster.translated(-ursprung));
    zAnker->Binden(steuerelement, kanten);
}
